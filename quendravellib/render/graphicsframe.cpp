// The graphics object's frame cycle, device loss and recovery, default render states, fog,
// gamma and the screenshot.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/bmptexturereader.h"
#include "render/color.h"
#include "render/deviceresource.h"
#include "render/graphics.h"
#include "render/materialinfo.h"
#include "render/objecttype.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/graphicssettings.h"

namespace
{
// Counts since the last BeginFrame, shared by the whole program because they sit at file scope and
// not in the graphics object. CountSceneObject and CountScreenObject raise them, and only
// BeginFrame sets them back to zero.
std::uint32_t s_iSceneObjectsDrawn = 0;
std::uint32_t s_iScreenObjectsDrawn = 0;

void RealSleep(int iMilliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(iMilliseconds)); }

std::uint32_t RealMilliseconds()
{
    // The first call fixes the zero point, so readings are only good for differences. The 32-bit
    // value wraps after about 49.7 days.
    static const auto s_start = std::chrono::steady_clock::now();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s_start).count());
}

// Every wait and clock reading in this file goes through these two pointers, so a caller can
// replace them to run without real time. The setters turn null into the real function, which keeps
// the pointers callable.
CGraphics::FSleep s_pSleep = &RealSleep;
CGraphics::FMilliseconds s_pMilliseconds = &RealMilliseconds;

// Indexes into _aiFpsCount and _aiFpsLast. Each way of rendering counts its own frames, but all of
// them write the same _Fps.
enum
{
    _FPS_RENDER_ = 0,
    _FPS_VIEW_ = 1,
    _FPS_ALL_VIEWS_ = 2
};
}

void CGraphics::SleepFor(int iMilliseconds) { s_pSleep(iMilliseconds); }

void CGraphics::SetSleep(FSleep pSleep) { s_pSleep = pSleep != nullptr ? pSleep : &RealSleep; }

void CGraphics::SetMillisecondClock(FMilliseconds pClock) { s_pMilliseconds = pClock != nullptr ? pClock : &RealMilliseconds; }

std::uint32_t CGraphics::GetSceneObjectsDrawn() { return s_iSceneObjectsDrawn; }

std::uint32_t CGraphics::GetScreenObjectsDrawn() { return s_iScreenObjectsDrawn; }

void CGraphics::CountSceneObject() { ++s_iSceneObjectsDrawn; }

void CGraphics::CountScreenObject() { ++s_iScreenObjectsDrawn; }

// Opens a device scene that EndFrame must close. With bClear the target becomes opaque black and
// the depth 1.0, the far end; without it the earlier contents stay, which lets several scenes
// build up one picture.
void CGraphics::BeginFrame(bool bClear)
{
    s_iSceneObjectsDrawn = 0;
    s_iScreenObjectsDrawn = 0;
    _pDevice->BeginScene();
    if (bClear)
        _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0);
}

void CGraphics::Clear() { _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0); }

void CGraphics::ClearToColor(std::int32_t iRed, std::int32_t iGreen, std::int32_t iBlue)
{
    // Only the low eight bits of each channel count, so values wrap and are not clamped: 255, 128,
    // 0 gives 0xFFFF8000, while 256 turns into 0.
    const std::uint32_t iColor = 0xFF000000u | ((static_cast<std::uint32_t>(iRed) & 0xFF) << 16)
                               | ((static_cast<std::uint32_t>(iGreen) & 0xFF) << 8)
                               | (static_cast<std::uint32_t>(iBlue) & 0xFF);
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, iColor, 1.0f, 0);
}

void CGraphics::ClearDepth() { _pDevice->Clear(0, nullptr, _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0); }

void CGraphics::EndFrame() { _pDevice->EndScene(); }

EDeviceResult CGraphics::Present() { return PresentFrame(true); }

EDeviceResult CGraphics::PresentNow() { return PresentFrame(false); }

// The second half of Present, which hands the frame over as deferred. After a loss there is
// nothing to show and the call does nothing.
void CGraphics::ShowPresentedFrame()
{
    if (_DeviceOk)
        _pDevice->ShowDeferredFrame();
}

EDeviceResult CGraphics::PresentFrame(bool bDeferred)
{
    // The frame counts even when the device is lost and nothing is presented. Such a skipped frame
    // returns _DEVICE_OK_, so callers learn of a lasting loss from CheckDevice and not from this
    // result.
    ++_FrameCount;
    if (!_DeviceOk)
        return _DEVICE_OK_;
    const EDeviceResult eResult = bDeferred ? _pDevice->PresentDeferred() : _pDevice->Present();
    // From here on presents are skipped until CheckDevice or a successful reset sets the flag
    // again.
    if (eResult == _DEVICE_LOST_)
        _DeviceOk = false;
    return eResult;
}

// Averages over a window of just more than a second, then starts a new one. With 61 calls in 1016
// ms, _Fps becomes 61000 / 1016, about 60.04. Until the window closes, _Fps keeps its former
// value.
void CGraphics::CountFps(std::uint32_t& iCount, std::uint32_t& iLast)
{
    const std::uint32_t iNow = s_pMilliseconds();
    ++iCount;
    // Unsigned subtraction gives the right span even when the clock has wrapped between the two
    // readings.
    const std::uint32_t iElapsed = iNow - iLast;
    if (iElapsed > 1000)
    {
        _Fps = static_cast<float>(static_cast<std::int32_t>(iCount * 1000)) / static_cast<float>(iElapsed);
        iCount = 0;
        iLast = iNow;
    }
}

// Draws one scene without presenting it. With bWrapInScene false the caller must have called
// BeginFrame already and must call EndFrame afterwards.
void CGraphics::Render(CRenderView* pView, CScene* pScene, bool bWrapInScene)
{
    if (bWrapInScene)
        BeginFrame(false);
    RenderObjects(pView, pScene);
    if (bWrapInScene)
        EndFrame();
    CountFps(_aiFpsCount[_FPS_RENDER_], _aiFpsLast[_FPS_RENDER_]);
}

void CGraphics::RenderViewAndPresent(CRenderView* pView)
{
    Clear();
    for (CScene* pScene : pView->GetScenes())
    {
        // Passes false because the one Clear above serves all scenes. The drawn-object counters
        // restart here, so they cover one scene and not the whole view.
        BeginFrame(false);
        RenderObjects(pView, pScene);
        EndFrame();
    }
    CountFps(_aiFpsCount[_FPS_VIEW_], _aiFpsLast[_FPS_VIEW_]);
    Present();
}

void CGraphics::RenderAllViewsAndPresent()
{
    Clear();
    for (CRenderView* pView : _RenderViews)
        for (CScene* pScene : pView->GetScenes())
        {
            BeginFrame(false);
            // Depth is wiped for each scene while colour stays, so a later scene or view covers
            // earlier ones whatever their distances.
            ClearDepth();
            RenderObjects(pView, pScene);
            EndFrame();
        }
    RenderScreen(true);
    CountFps(_aiFpsCount[_FPS_ALL_VIEWS_], _aiFpsLast[_FPS_ALL_VIEWS_]);
    Present();
}

void CGraphics::SetZEnable(bool bOn) { _pDevice->SetRenderState(_RS_ZENABLE_, bOn ? 1 : 0); }

void CGraphics::SetZWriteEnable(bool bOn) { _pDevice->SetRenderState(_RS_ZWRITEENABLE_, bOn ? 1 : 0); }

void CGraphics::SetWorldTransform(const CMatrix4* pMatrix) { _pDevice->SetTransform(_TS_WORLD_, *pMatrix); }

void CGraphics::SetWireframe(bool bOn)
{
    // Remembered because a reset loses the device's fill mode; SetDefaultRenderStates puts it back
    // from this flag.
    _Wireframe = bOn;
    _pDevice->SetRenderState(_RS_FILLMODE_, bOn ? _FILL_WIREFRAME_ : _FILL_SOLID_);
}

void CGraphics::SetAmbientColor(float fRed, float fGreen, float fBlue, float fAlpha)
{
    _AmbientColor[0] = fRed;
    _AmbientColor[1] = fGreen;
    _AmbientColor[2] = fBlue;
    _AmbientColor[3] = fAlpha;
}

// Must run before each device reset, since Direct3D refuses to reset while default-pool resources
// are held. RestoreDeviceDependents is the counterpart. Null entries in the maps are skipped.
void CGraphics::ReleaseDeviceDependents()
{
    for (auto& entry : _Fonts)
        if (entry.second != nullptr)
            entry.second->OnLostDevice();
    _EffectHandler.OnLostDevice();
    if (_ShadowsSupported)
        ReleaseShadowMap();
    for (auto& entry : _SpriteTypes)
        if (entry.second != nullptr)
            entry.second->OnLostDevice();
    for (auto& entry : _ObjectTypes)
        if (entry.second != nullptr)
            entry.second->OnLostDevice();
    // A resource may unregister another while it is told; walk a copy.
    const std::vector<CDeviceResource*> aResources = _DeviceResources;
    // A resource unregistered during this walk is still called from the copy, so it has to stay
    // alive until the walk ends.
    for (CDeviceResource* pResource : aResources)
        pResource->OnLostDevice();
    // Let go last here and taken back first on restore, so the dependents are told while the
    // targets are held.
    ReleaseRenderTargets();
}

void CGraphics::RestoreDeviceDependents(bool bDefaultStatesFirst)
{
    AcquireRenderTargets();
    for (auto& entry : _Fonts)
        if (entry.second != nullptr)
            entry.second->OnResetDevice();
    _EffectHandler.OnResetDevice();
    // ResetDevice sets the default states before the shadow map is made again, the
    // recovery of CheckDevice after it.
    if (bDefaultStatesFirst)
        SetDefaultRenderStates();
    if (_ShadowsSupported)
        CreateShadowMap();
    if (!bDefaultStatesFirst)
        SetDefaultRenderStates();
    for (auto& entry : _SpriteTypes)
        if (entry.second != nullptr)
            entry.second->OnResetDevice();
    for (auto& entry : _ObjectTypes)
        if (entry.second != nullptr)
            entry.second->OnResetDevice();
    const std::vector<CDeviceResource*> aResources = _DeviceResources;
    for (CDeviceResource* pResource : aResources)
        pResource->OnResetDevice();
    _DeviceWasReset = true;
    _DeviceOk = true;
    // Set once more because the callbacks above may have changed device states while rebuilding.
    SetDefaultRenderStates();
}

// Meant to be called repeatedly, as recovery takes several calls: the first failure waits and
// marks the loss, a later one resets, and the next successful test returns true. Draw only on
// true.
bool CGraphics::CheckDevice()
{
    const EDeviceResult eResult = _pDevice->TestCooperativeLevel();
    if (eResult == _DEVICE_OK_)
    {
        _DeviceOk = true;
        return true;
    }
    if (_DeviceOk)
    {
        s_pSleep(1000);
        _DeviceOk = false;
        return false;
    }
    // Any other result means the device cannot be reset yet, so the dependents are left alone and
    // the next call tries again.
    if (eResult != _DEVICE_NOT_RESET_)
        return false;
    ReleaseDeviceDependents();
    if (_pDevice->Reset(_PresentParameters) != _DEVICE_OK_)
        return false;
    RestoreDeviceDependents(false);
    // Still false after a successful recovery, although _DeviceOk is already set; the caller skips
    // this frame.
    return false;
}

// Changes mode by editing _PresentParameters, which CheckDevice reuses, so a later recovery comes
// back in the same mode. In windowed mode aiSize and iRefreshRate are ignored and the stored back
// buffer size stays.
void CGraphics::ResetDevice(const std::int32_t aiSize[2], std::int32_t iRefreshRate, bool bFullScreen)
{
    ReleaseDeviceDependents();
    if (bFullScreen)
    {
        _PresentParameters._bWindowed = false;
        _PresentParameters._iFullScreenRefreshRate = static_cast<std::uint32_t>(iRefreshRate);
        _PresentParameters._iBackBufferWidth = static_cast<std::uint32_t>(aiSize[0]);
        _PresentParameters._iBackBufferHeight = static_cast<std::uint32_t>(aiSize[1]);
    }
    else
    {
        _PresentParameters._bWindowed = true;
        _PresentParameters._iFullScreenRefreshRate = 0;
    }
    _PresentParameters._iPresentationInterval =
        _pSettings->GetVsync() ? _PRESENT_INTERVAL_ONE_ : _PRESENT_INTERVAL_IMMEDIATE_;
    const EDeviceResult eResult = _pDevice->Reset(_PresentParameters);
    if (eResult != _DEVICE_OK_)
    {
        CLogStream(CString("graphics"), __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Reset failed.  HRESULT: " << static_cast<std::int32_t>(eResult) << "   " << GetDeviceResultText(eResult)
            << std::endl;
        return;
    }
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "Reset occurred." << std::endl;
    RestoreDeviceDependents(true);
}

// Keeps the bare pointer without owning it, so a resource must unregister before it is destroyed.
// Duplicates are not filtered: one registered twice is told twice and needs two calls to
// UnregisterDeviceResource, which removes the first match and ignores unknown pointers.
void CGraphics::RegisterDeviceResource(CDeviceResource* pResource) { _DeviceResources.push_back(pResource); }

void CGraphics::UnregisterDeviceResource(CDeviceResource* pResource)
{
    const auto it = std::find(_DeviceResources.begin(), _DeviceResources.end(), pResource);
    if (it != _DeviceResources.end())
        _DeviceResources.erase(it);
}

void CGraphics::AcquireRenderTargets() { _bBackBufferAcquired = true; }

void CGraphics::ReleaseRenderTargets() { _bBackBufferAcquired = false; }

bool CGraphics::SaveScreenshot(CString sFileName)
{
    std::vector<std::uint32_t> aPixels;
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    if (_pDevice == nullptr || !_pDevice->ReadPixels(aPixels, iWidth, iHeight))
        return false;
    const std::vector<std::uint8_t> aBytes = CBmpTextureReader::Write(aPixels, iWidth, iHeight);
    const CString sPath = CHostPath::ForWriting(sFileName);
    // An output stream creates the file but no folders, so they must exist before it opens.
    CHostPath::CreateFolders(sPath);
    std::ofstream stream(sPath.CStr(), std::ios::binary | std::ios::trunc);
    if (!stream)
        return false;
    stream.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    return static_cast<bool>(stream);
}

void CGraphics::SetBackBufferPixel(const CColor& color, const CIntPair& position)
{
    // Negative positions are dropped before the casts below, which would turn -1 into 4294967295.
    if (_pDevice == nullptr || position.x < 0 || position.y < 0)
        return;
    std::uint32_t iValue = color.Pack(static_cast<std::uint32_t>(_BlueBits), static_cast<std::uint32_t>(_GreenBits),
                                      static_cast<std::uint32_t>(_RedBits), static_cast<std::uint32_t>(_AlphaBits));
    // Two-byte formats keep the low 16 bits of the packed colour, four-byte formats take all of
    // it, and other sizes write nothing.
    if (_BytesPerPixel == 2)
        iValue &= 0xFFFFu;
    else if (_BytesPerPixel != 4)
        return;
    _pDevice->WriteBackBufferPixel(static_cast<std::uint32_t>(position.x), static_cast<std::uint32_t>(position.y), iValue);
}

void CGraphics::SetDefaultRenderStates()
{
    CRenderDevice& device = *_pDevice;
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetRenderState(_RS_ALPHATESTENABLE_, 1);
    device.SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
    device.SetRenderState(_RS_LIGHTING_, 0);
    device.SetRenderState(_RS_DITHERENABLE_, 0);
    // Together with the next line, pixels with alpha 8 or more are drawn and those with 0 to 7 are
    // dropped.
    device.SetRenderState(_RS_ALPHAREF_, 8);
    device.SetRenderState(_RS_ALPHAFUNC_, _CMP_GREATEREQUAL_);
    device.SetTextureStageState(0, _TSS_TEXCOORDINDEX_, 0);
    // Blending is on, but one and zero make the source replace the target. A draw that wants
    // transparency needs to set only the factors.
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_ONE_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_ZERO_);
    SMaterial material;
    material._diffuse = SColorValue{1.0f, 1.0f, 1.0f, 1.0f};
    material._ambient = SColorValue{1.0f, 1.0f, 1.0f, 1.0f};
    material._specular = SColorValue{1.0f, 1.0f, 1.0f, 1.0f};
    material._emissive = SColorValue{0.0f, 0.0f, 0.0f, 1.0f};
    material._fPower = 1.0f;
    device.SetMaterial(material);
    device.SetRenderState(_RS_FILLMODE_, _Wireframe ? _FILL_WIREFRAME_ : _FILL_SOLID_);
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
    // Disabling stage 1 ends the texture chain, so only stage 0 has an effect until something
    // enables it.
    device.SetTextureStageState(1, _TSS_COLOROP_, _TOP_DISABLE_);
    device.SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);
}

void CGraphics::SetFog(std::uint32_t iColor, EFogMode eMode, bool bRangeFog, float fDensity, float fStart, float fEnd)
{
    CRenderDevice& device = *_pDevice;
    device.SetRenderState(_RS_FOGENABLE_, 1);
    device.SetRenderState(_RS_FOGCOLOR_, iColor);
    if (eMode != _FOG_LINEAR_)
    {
        device.SetRenderState(_RS_FOGVERTEXMODE_, eMode);
        device.SetRenderState(_RS_FOGDENSITY_, FloatToStateBits(fDensity));
    }
    else
    {
        device.SetRenderState(_RS_FOGVERTEXMODE_, _FOG_LINEAR_);
        device.SetRenderState(_RS_FOGSTART_, FloatToStateBits(fStart));
        device.SetRenderState(_RS_FOGEND_, FloatToStateBits(fEnd));
    }
    if (bRangeFog)
        device.SetRenderState(_RS_RANGEFOGENABLE_, 1);
}

void CGraphics::SetGamma(float fGamma)
{
    // With the arguments in this order a NaN ends up as 0.1.
    const float fClamped = std::min(1.9f, std::max(0.1f, fGamma));
    const std::int64_t iStep = static_cast<std::int64_t>(fClamped * 65535.0f);
    SGammaRamp ramp;
    for (std::int64_t i = 0; i < 256; ++i)
    {
        // A straight line scaled by fGamma, not a power curve. At 1.0 entry 128 is 128 * 65535 /
        // 255 = 32896; at 1.9 the entries from 135 up are capped at 65535. The 64-bit product
        // leaves ample room before the division.
        const std::int64_t iValue = std::min<std::int64_t>(65535, std::max<std::int64_t>(0, (i * iStep) / 255));
        ramp._aiRed[i] = ramp._aiGreen[i] = ramp._aiBlue[i] = static_cast<std::uint16_t>(iValue);
    }
    _pDevice->SetGammaRamp(ramp);
}
