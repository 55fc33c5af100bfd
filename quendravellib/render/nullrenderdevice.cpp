/*
 * Stands in for a graphics device by writing operations to the list _aCalls and keeping just
 * enough state to answer questions about them. An operation is recorded before its arguments are
 * checked, so a refused request shows in the list too. State setters then pass their values to
 * CRenderDevice, draws stop at the record, and creators return objects whose contents stay in
 * memory. ReadPixels reads the bound target if there is one, otherwise the back buffer that Clear
 * and WriteBackBufferPixel fill. Effects write to the same list through a reference to the device,
 * so they must not be used after it is destroyed.
 */
#include "render/nullrenderdevice.h"

#include <algorithm>

#include "render/devicebuffer.h"
#include "render/devicetexture.h"
#include "render/effect.h"

namespace
{
// The concrete texture behind CreateTexture, CreateVolumeTexture and CreateDepthStencilSurface;
// the kind passed in tells the three uses apart, and SetRenderTarget and SetDepthStencilSurface
// test it later.
class CNullTexture : public CDeviceTexture
{
public:
    CNullTexture(ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth,
                 std::uint32_t iLevels, ETextureFormat eFormat)
        : CDeviceTexture(eKind, iWidth, iHeight, iDepth, iLevels, eFormat)
    {
    }

protected:
    // There is no hardware copy to update; ReadPixels takes its pixels straight from the texels
    // that CDeviceTexture holds.
    void Upload() override {}
};

// One class serves vertex and index buffers. Each creator fills the constructor argument that its
// kind does not have with a fixed value.
class CNullBuffer : public CDeviceBuffer
{
public:
    CNullBuffer(EKind eKind, std::uint32_t iSize, std::uint32_t iUsage, std::uint32_t iFormat, EIndexFormat eIndexFormat)
        : CDeviceBuffer(eKind, iSize, iUsage, iFormat, eIndexFormat)
    {
    }

protected:
    void Upload() override {}
};

// Puts pass changes and device-reset notices into the device's own list, so a test can check their
// order against the draws and state changes around them.
class CNullEffect : public CEffect
{
public:
    CNullEffect(CNullRenderDevice& device, const CEffectDescription& description, CEffectParameters* pShared)
        : CEffect(device, description, pShared), _nullDevice(device)
    {
    }

    void OnLostDevice() override { _nullDevice.Record("EffectOnLostDevice"); }
    void OnResetDevice() override { _nullDevice.Record("EffectOnResetDevice"); }

protected:
    void BindPass(std::int32_t iTechnique, std::uint32_t iPass) override
    {
        // The technique is signed but the list holds unsigned values, so a technique of -1 would
        // be recorded as 4294967295.
        _nullDevice.Record("EffectPass", {static_cast<std::uint32_t>(iTechnique), iPass});
    }
    void UnbindPasses() override { _nullDevice.Record("EffectEnd"); }

private:
    // Not owned. It repeats the constructor's device under its full type because Record belongs to
    // CNullRenderDevice, not to the base class.
    CNullRenderDevice& _nullDevice;
};
}

// Both results and the cooperative level start as success, so a test sets only the failures it
// wants. The back buffer starts with every pixel 0, and its size is widened before multiplying so
// that large sizes do not wrap at 32 bits.
CNullRenderDevice::CNullRenderDevice(std::uint32_t iWidth, std::uint32_t iHeight)
    : _eCooperativeLevel(_DEVICE_OK_),
      _ePresentResult(_DEVICE_OK_),
      _eResetResult(_DEVICE_OK_),
      _bCreationFails(false),
      _eDisplayFormat(_FMT_X8R8G8B8_),
      _iSceneDepth(0),
      _iWidth(iWidth),
      _iHeight(iHeight),
      _aBackBuffer(static_cast<std::size_t>(iWidth) * iHeight, 0u),
      _pTarget(nullptr),
      _pDepthSurface(nullptr),
      _bFloatTargets(false)
{
    // Colour and depth of the back buffer.
    AccountBackBuffer(static_cast<std::uint64_t>(iWidth) * iHeight * 8);
    SViewport viewport;
    viewport._iWidth = iWidth;
    viewport._iHeight = iHeight;
    // The qualified call skips this class's override, so the starting viewport is stored without a
    // SetViewport entry in the list.
    CRenderDevice::SetViewport(viewport);
}

CNullRenderDevice::~CNullRenderDevice()
{
    // Gives back the references that SetRenderTarget and SetDepthStencilSurface took with AddRef.
    // The members are destroyed only after this body, so the call list still exists while
    // UnbindAll runs.
    if (_pTarget != nullptr)
        _pTarget->Release();
    if (_pDepthSurface != nullptr)
        _pDepthSurface->Release();
    UnbindAll();
}

void CNullRenderDevice::Record(const CString& sName, std::vector<std::uint32_t> aiArgs)
{
    // The list grows until ClearCalls. Adding an entry can move the storage, so iterators and
    // element references taken from the unfiltered GetCalls() do not survive the next recorded
    // call.
    _aCalls.push_back(SCall{sName, std::move(aiArgs)});
}

std::vector<CNullRenderDevice::SCall> CNullRenderDevice::GetCalls(const CString& sName) const
{
    // The matches are copied, so the result stays valid when more calls are recorded or the list
    // is cleared. The name must match exactly; an unknown name gives an empty list.
    std::vector<SCall> aCalls;
    for (const SCall& call : _aCalls)
        if (call._sName == sName)
            aCalls.push_back(call);
    return aCalls;
}

std::size_t CNullRenderDevice::CountCalls(const CString& sName) const
{
    // Counts in place, without the copies that GetCalls(sName).size() would make.
    std::size_t iCount = 0;
    for (const SCall& call : _aCalls)
        if (call._sName == sName)
            ++iCount;
    return iCount;
}

// Each queued result answers one call. After two are queued, the next two TestCooperativeLevel
// calls use them in that order and the third gets _eCooperativeLevel.
void CNullRenderDevice::QueueCooperativeLevel(EDeviceResult eResult) { _aCooperativeQueue.push_back(eResult); }

EDeviceResult CNullRenderDevice::BeginScene()
{
    Record("BeginScene");
    // The depth is counted but not enforced: two begins in a row give 2, and both succeed. A test
    // checks the pairing through GetSceneDepth.
    ++_iSceneDepth;
    return _DEVICE_OK_;
}

EDeviceResult CNullRenderDevice::EndScene()
{
    Record("EndScene");
    // The counter is signed, so an EndScene without a BeginScene shows as -1 instead of wrapping
    // to a huge value.
    --_iSceneDepth;
    return _DEVICE_OK_;
}

EDeviceResult CNullRenderDevice::Clear(std::uint32_t iRectCount, const SDeviceRect*, std::uint32_t iFlags,
                                       std::uint32_t iColor, float fZ, std::uint32_t iStencil)
{
    // The depth is stored through FloatToStateBits because the list holds whole numbers; compare
    // it with a value converted the same way. Only the number of rectangles is recorded, and a
    // colour clear fills the whole back buffer. While a render target is bound, neither the back
    // buffer nor the target's texels change.
    Record("Clear", {iRectCount, iFlags, iColor, FloatToStateBits(fZ), iStencil});
    // Over the raw pixels: through the vector's iterators an unoptimised build makes calls for
    // every pixel, a tenth of an in-game test's time.
    if ((iFlags & _CLEAR_TARGET_) != 0 && _pTarget == nullptr)
        std::fill_n(_aBackBuffer.data(), _aBackBuffer.size(), iColor);
    return _DEVICE_OK_;
}

EDeviceResult CNullRenderDevice::Present()
{
    // Recorded whatever the answer is, so CountCalls also counts presents that were set to fail.
    Record("Present");
    return _ePresentResult;
}

EDeviceResult CNullRenderDevice::TestCooperativeLevel()
{
    Record("TestCooperativeLevel");
    if (!_aCooperativeQueue.empty())
    {
        // Copied out first, because pop_front destroys the element that front refers to.
        const EDeviceResult eResult = _aCooperativeQueue.front();
        _aCooperativeQueue.pop_front();
        return eResult;
    }
    return _eCooperativeLevel;
}

EDeviceResult CNullRenderDevice::Reset(SPresentParameters& parameters)
{
    Record("Reset", {parameters._iBackBufferWidth, parameters._iBackBufferHeight, parameters._bWindowed ? 1u : 0u,
                     parameters._iFullScreenRefreshRate, parameters._iPresentationInterval});
    // Kept before the result is looked at, so GetLastResetParameters also shows what a failed
    // reset asked for. A failure returns with the bound surfaces and the states untouched.
    _lastReset = parameters;
    if (_eResetResult != _DEVICE_OK_)
        return _eResetResult;
    // Both calls record themselves, so a successful reset is followed in the list by
    // SetRenderTarget and SetDepthStencilSurface, each with argument 0. They also drop the
    // device's references to the old surfaces.
    SetRenderTarget(nullptr);
    SetDepthStencilSurface(nullptr);
    ResetStates();
    return _DEVICE_OK_;
}

void CNullRenderDevice::SetRenderState(ERenderState eState, std::uint32_t iValue)
{
    // Nothing is filtered here: setting the same value twice gives two entries, which lets a test
    // count redundant state changes.
    Record("SetRenderState", {eState, iValue});
    CRenderDevice::SetRenderState(eState, iValue);
}

void CNullRenderDevice::SetTextureStageState(std::uint32_t iStage, ETextureStageState eState, std::uint32_t iValue)
{
    Record("SetTextureStageState", {iStage, eState, iValue});
    CRenderDevice::SetTextureStageState(iStage, eState, iValue);
}

void CNullRenderDevice::SetSamplerState(std::uint32_t iSampler, ESamplerState eState, std::uint32_t iValue)
{
    Record("SetSamplerState", {iSampler, eState, iValue});
    CRenderDevice::SetSamplerState(iSampler, eState, iValue);
}

void CNullRenderDevice::SetTransform(ETransform eTransform, const CMatrix4& matrix)
{
    // Only the transform's kind is recorded; the matrix itself goes to the base class alone.
    Record("SetTransform", {eTransform});
    CRenderDevice::SetTransform(eTransform, matrix);
}

void CNullRenderDevice::SetViewport(const SViewport& viewport)
{
    Record("SetViewport", {viewport._iX, viewport._iY, viewport._iWidth, viewport._iHeight});
    CRenderDevice::SetViewport(viewport);
}

void CNullRenderDevice::SetScissorRect(const SDeviceRect& rect)
{
    // The edges are signed, so a left edge of -1 is recorded as 4294967295.
    Record("SetScissorRect", {static_cast<std::uint32_t>(rect._iLeft), static_cast<std::uint32_t>(rect._iTop),
                              static_cast<std::uint32_t>(rect._iRight), static_cast<std::uint32_t>(rect._iBottom)});
    CRenderDevice::SetScissorRect(rect);
}

void CNullRenderDevice::SetMaterial(const SMaterial& material)
{
    Record("SetMaterial");
    CRenderDevice::SetMaterial(material);
}

void CNullRenderDevice::SetLight(std::uint32_t iIndex, const SLight& light)
{
    // The light's values are not in the list, only its index; likewise SetMaterial records just
    // its name.
    Record("SetLight", {iIndex});
    CRenderDevice::SetLight(iIndex, light);
}

void CNullRenderDevice::LightEnable(std::uint32_t iIndex, bool bEnable)
{
    Record("LightEnable", {iIndex, bEnable ? 1u : 0u});
    CRenderDevice::LightEnable(iIndex, bEnable);
}

void CNullRenderDevice::SetTexture(std::uint32_t iStage, CDeviceTexture* pTexture)
{
    // Pointers are recorded as 1 for an object and 0 for null, here and in the other calls that
    // take one. The list therefore shows that something was bound, not which object.
    Record("SetTexture", {iStage, pTexture != nullptr ? 1u : 0u});
    CRenderDevice::SetTexture(iStage, pTexture);
}

void CNullRenderDevice::SetFVF(std::uint32_t iFormat)
{
    Record("SetFVF", {iFormat});
    CRenderDevice::SetFVF(iFormat);
}

void CNullRenderDevice::SetStreamSource(std::uint32_t iStream, CDeviceBuffer* pBuffer, std::uint32_t iOffset,
                                        std::uint32_t iStride)
{
    Record("SetStreamSource", {iStream, pBuffer != nullptr ? 1u : 0u, iOffset, iStride});
    CRenderDevice::SetStreamSource(iStream, pBuffer, iOffset, iStride);
}

void CNullRenderDevice::SetIndices(CDeviceBuffer* pBuffer)
{
    Record("SetIndices", {pBuffer != nullptr ? 1u : 0u});
    CRenderDevice::SetIndices(pBuffer);
}

void CNullRenderDevice::SetGammaRamp(const SGammaRamp& ramp)
{
    Record("SetGammaRamp");
    CRenderDevice::SetGammaRamp(ramp);
}

EDeviceResult CNullRenderDevice::DrawPrimitive(EPrimitive ePrimitive, std::uint32_t iStartVertex,
                                               std::uint32_t iPrimitiveCount)
{
    // Succeeds for any arguments and does not look at the scene depth or the bound buffers.
    Record("DrawPrimitive", {ePrimitive, iStartVertex, iPrimitiveCount});
    return _DEVICE_OK_;
}

EDeviceResult CNullRenderDevice::DrawIndexedPrimitive(EPrimitive ePrimitive, std::int32_t iBaseVertex,
                                                      std::uint32_t iMinIndex, std::uint32_t iVertexCount,
                                                      std::uint32_t iStartIndex, std::uint32_t iPrimitiveCount)
{
    // The base vertex may be negative: -4 is recorded as 4294967292, and a cast back to a signed
    // value restores it.
    Record("DrawIndexedPrimitive", {ePrimitive, static_cast<std::uint32_t>(iBaseVertex), iMinIndex, iVertexCount,
                                    iStartIndex, iPrimitiveCount});
    return _DEVICE_OK_;
}

EDeviceResult CNullRenderDevice::DrawPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount, const void*,
                                                 std::uint32_t iStride)
{
    // The vertex data is neither read nor recorded, so a test can check the counts and stride but
    // not the vertices.
    Record("DrawPrimitiveUP", {ePrimitive, iPrimitiveCount, iStride});
    return _DEVICE_OK_;
}

EDeviceResult CNullRenderDevice::DrawIndexedPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iMinIndex,
                                                        std::uint32_t iVertexCount, std::uint32_t iPrimitiveCount,
                                                        const void*, EIndexFormat eIndexFormat, const void*,
                                                        std::uint32_t iStride)
{
    Record("DrawIndexedPrimitiveUP", {ePrimitive, iMinIndex, iVertexCount, iPrimitiveCount, eIndexFormat, iStride});
    return _DEVICE_OK_;
}

CDeviceTexture* CNullRenderDevice::CreateTexture(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iLevels,
                                                 ETextureKind eKind, ETextureFormat eFormat)
{
    Record("CreateTexture", {iWidth, iHeight, iLevels, eKind, eFormat});
    // Depth surfaces have their own creator and are refused here, which also rules out the depth
    // formats, since IsFormatSupported accepts them for that kind alone. _FMT_UNKNOWN_ skips the
    // format check because IsFormatSupported would answer false for it. A _FMT_R32F_ render target
    // gives null until SetFloatTargets(true).
    if (_bCreationFails || iWidth == 0 || iHeight == 0 || iWidth > _caps._iMaxTextureWidth
        || iHeight > _caps._iMaxTextureHeight || eKind == _TEXTURE_DEPTH_STENCIL_
        || (eFormat != _FMT_UNKNOWN_ && !IsFormatSupported(eKind, eFormat)))
        return nullptr;
    CNullTexture* pTexture = new CNullTexture(eKind, iWidth, iHeight, 1, iLevels, eFormat);
    AccountTexture(pTexture, 0);
    return pTexture;
}

CDeviceTexture* CNullRenderDevice::CreateVolumeTexture(std::uint32_t iWidth, std::uint32_t iHeight,
                                                       std::uint32_t iDepth, ETextureFormat eFormat)
{
    Record("CreateVolumeTexture", {iWidth, iHeight, iDepth, eFormat});
    // The limit is fixed and does not follow SetCaps: a side of 2048 passes and 2049 gives null.
    // The format is not checked, and the texture is made with one level.
    if (_bCreationFails || iWidth == 0 || iHeight == 0 || iDepth == 0 || iWidth > 2048 || iHeight > 2048
        || iDepth > 2048)
        return nullptr;
    CNullTexture* pTexture = new CNullTexture(_TEXTURE_VOLUME_, iWidth, iHeight, iDepth, 1, eFormat);
    AccountTexture(pTexture, 0);
    return pTexture;
}

CDeviceBuffer* CNullRenderDevice::CreateVertexBuffer(std::uint32_t iSize, std::uint32_t iUsage, std::uint32_t iFormat)
{
    Record("CreateVertexBuffer", {iSize, iUsage, iFormat});
    if (_bCreationFails || iSize == 0)
        return nullptr;
    // A vertex buffer request names no index format, so _INDEX_16_ only fills the constructor's
    // argument.
    CNullBuffer* pBuffer = new CNullBuffer(CDeviceBuffer::_KIND_VERTEX_, iSize, iUsage, iFormat, _INDEX_16_);
    AccountBuffer(pBuffer);
    return pBuffer;
}

CDeviceBuffer* CNullRenderDevice::CreateIndexBuffer(std::uint32_t iSize, std::uint32_t iUsage, EIndexFormat eFormat)
{
    Record("CreateIndexBuffer", {iSize, iUsage, eFormat});
    if (_bCreationFails || iSize == 0)
        return nullptr;
    // The 0 stands in the place of the vertex format, which an index buffer request does not have.
    CNullBuffer* pBuffer = new CNullBuffer(CDeviceBuffer::_KIND_INDEX_, iSize, iUsage, 0, eFormat);
    AccountBuffer(pBuffer);
    return pBuffer;
}

CEffect* CNullRenderDevice::CreateEffect(const CEffectDescription& description, CEffectParameters* pSharedParameters,
                                         CString& sErrors)
{
    Record("CreateEffect", {pSharedParameters != nullptr ? 1u : 0u});
    if (_bCreationFails)
    {
        // The text is written only on this path; after a success sErrors still holds whatever the
        // caller had in it.
        sErrors = "the device makes no effects";
        return nullptr;
    }
    return new CNullEffect(*this, description, pSharedParameters);
}

EDeviceResult CNullRenderDevice::SetRenderTarget(CDeviceTexture* pTarget)
{
    Record("SetRenderTarget", {pTarget != nullptr ? 1u : 0u});
    // The kind is checked before anything changes, so a refused texture leaves the earlier target
    // bound and its reference held.
    if (pTarget != nullptr && pTarget->GetKind() != _TEXTURE_RENDER_TARGET_)
        return _DEVICE_INVALID_CALL_;
    // The new target gains its reference before the old one loses its own. If the same texture is
    // set again and the device holds its last reference, releasing first would destroy it while it
    // is still needed.
    if (pTarget != nullptr)
        pTarget->AddRef();
    if (_pTarget != nullptr)
        _pTarget->Release();
    _pTarget = pTarget;
    return _DEVICE_OK_;
}

// Adds no reference; a caller that keeps the pointer beyond the next target change needs its own
// AddRef.
CDeviceTexture* CNullRenderDevice::GetRenderTarget() const { return _pTarget; }

CDeviceTexture* CNullRenderDevice::CreateDepthStencilSurface(std::uint32_t iWidth, std::uint32_t iHeight,
                                                             ETextureFormat eFormat)
{
    Record("CreateDepthStencilSurface", {iWidth, iHeight, eFormat});
    // Accepts the same two formats that IsFormatSupported reports for depth surfaces, so the two
    // lists must change together.
    if (_bCreationFails || iWidth == 0 || iHeight == 0 || iWidth > _caps._iMaxTextureWidth
        || iHeight > _caps._iMaxTextureHeight || (eFormat != _FMT_D16_ && eFormat != _FMT_D24X8_))
        return nullptr;
    CNullTexture* pSurface = new CNullTexture(_TEXTURE_DEPTH_STENCIL_, iWidth, iHeight, 1, 1, eFormat);
    AccountTexture(pSurface, 0);
    return pSurface;
}

EDeviceResult CNullRenderDevice::SetDepthStencilSurface(CDeviceTexture* pSurface)
{
    Record("SetDepthStencilSurface", {pSurface != nullptr ? 1u : 0u});
    if (pSurface != nullptr && pSurface->GetKind() != _TEXTURE_DEPTH_STENCIL_)
        return _DEVICE_INVALID_CALL_;
    // AddRef comes before Release for the same reason as in SetRenderTarget: setting the current
    // surface again must not destroy it.
    if (pSurface != nullptr)
        pSurface->AddRef();
    if (_pDepthSurface != nullptr)
        _pDepthSurface->Release();
    _pDepthSurface = pSurface;
    return _DEVICE_OK_;
}

CDeviceTexture* CNullRenderDevice::GetDepthStencilSurface() const { return _pDepthSurface; }

bool CNullRenderDevice::IsFormatSupported(ETextureKind eKind, ETextureFormat eFormat) const
{
    // The formats fall into three groups. The float formats need a render target and the test's
    // switch, the depth formats need the depth kind, and the rest suit any kind except depth. A
    // float format with the depth kind is therefore false even when the switch is on.
    if (eFormat == _FMT_R16F_ || eFormat == _FMT_R32F_)
        return eKind == _TEXTURE_RENDER_TARGET_ && _bFloatTargets;
    if (eFormat == _FMT_D16_ || eFormat == _FMT_D24X8_)
        return eKind == _TEXTURE_DEPTH_STENCIL_;
    return eKind != _TEXTURE_DEPTH_STENCIL_ && eFormat != _FMT_UNKNOWN_;
}

bool CNullRenderDevice::ReadPixels(std::vector<std::uint32_t>& aPixels, std::uint32_t& iWidth, std::uint32_t& iHeight)
{
    if (_pTarget != nullptr)
    {
        iWidth = _pTarget->GetWidth();
        iHeight = _pTarget->GetHeight();
        // The caller's vector is replaced and resized to width times height. The product is formed
        // in size_t so that it does not wrap at 32 bits.
        aPixels.assign(_pTarget->GetTexels(), _pTarget->GetTexels() + static_cast<std::size_t>(iWidth) * iHeight);
        return true;
    }
    iWidth = _iWidth;
    iHeight = _iHeight;
    aPixels = _aBackBuffer;
    return true;
}

bool CNullRenderDevice::WriteBackBufferPixel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iValue)
{
    Record("WriteBackBufferPixel", {iX, iY, iValue});
    // Both coordinates need the test: with a width of 1024, x = 1024 and y = 0 would otherwise
    // land on the first pixel of row 1.
    if (iX >= _iWidth || iY >= _iHeight)
        return false;
    // Rows follow one another from the top index, so with a width of 1024 the pixel (3, 2) is
    // element 2 * 1024 + 3 = 2051. The write goes to the back buffer even while a render target is
    // bound, and ReadPixels shows it only once the target is unset.
    _aBackBuffer[static_cast<std::size_t>(iY) * _iWidth + iX] = iValue;
    return true;
}

void CNullRenderDevice::GetBackBufferSize(std::uint32_t& iWidth, std::uint32_t& iHeight) const
{
    // The size given at construction, even while a render target of another size is bound.
    iWidth = _iWidth;
    iHeight = _iHeight;
}

SDeviceCaps CNullRenderDevice::GetCaps() const { return _caps; }

ETextureFormat CNullRenderDevice::GetDisplayFormat() const { return _eDisplayFormat; }
