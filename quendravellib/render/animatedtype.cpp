/*
 * Loads one vertex animation, keeps its frames in a single vertex buffer and draws the frame that
 * SetAnimationTime last selected. Control runs from Read through Load to LoadAnimation, which
 * fills _animation from the cache or the text; the AddRef that raises the count to 1 builds the
 * buffers from it and the last Release drops them. _iCurrentFrame and _renderMatrix are shared by
 * all instances, so a caller sets time and matrix directly before its own draw or locator query.
 * Drawing goes through the effect, or through fixed-function states in RenderInstance when there
 * is none.
 */
#include "render/animatedtype.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "render/animatedobject.h"
#include "render/animationframe.h"
#include "render/camera.h"
#include "render/devicebuffer.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/light.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "shell/systemfactory.h"

namespace
{
const char* const _EFFECT_FILE_ = "gfx\\FX\\specular.fx";

// The ray origin + t direction (t >= 0) against the box between the corners.
bool RayMeetsBox(const float afOrigin[3], const float afDirection[3], const CVector4& minimum, const CVector4& maximum)
{
    const float afMin[3] = {minimum.x, minimum.y, minimum.z};
    const float afMax[3] = {maximum.x, maximum.y, maximum.z};
    // fNear to fFar is the part of the ray inside the slabs tested so far; starting at 0 drops
    // what lies behind the origin. With origin x -5, direction 1 and a box from -1 to 1 the x slab
    // gives 4 to 6; a y slab of 7 to 9 then makes fNear 7 and fFar 6, a miss.
    float fNear = 0.0f;
    float fFar = INFINITY;
    for (int i = 0; i < 3; ++i)
    {
        // A ray parallel to this pair of faces never crosses them, so the origin alone decides;
        // dividing by zero below would give infinities or, on a face, a NaN.
        if (afDirection[i] == 0.0f)
        {
            if (afOrigin[i] < afMin[i] || afOrigin[i] > afMax[i])
                return false;
            continue;
        }
        float fFirst = (afMin[i] - afOrigin[i]) / afDirection[i];
        float fSecond = (afMax[i] - afOrigin[i]) / afDirection[i];
        if (fFirst > fSecond)
            std::swap(fFirst, fSecond);
        fNear = std::max(fNear, fFirst);
        fFar = std::min(fFar, fSecond);
        if (fNear > fFar)
            return false;
    }
    return true;
}

// A relative name without a ".." component: its cache stays below the user folder.
bool CanHoldCache(const CString& sName)
{
    if (sName.IsEmpty() || CHostPath::IsAbsolute(sName))
        return false;
    // Both separators count, so gfx\..\walk.zyva is refused. Only a whole component of two dots
    // refuses; a name such as walk..old.zyva passes.
    CString sPath = sName;
    sPath.ReplaceChar('\\', '/');
    for (const CString& sPart : sPath.Split('/'))
        if (sPart == "..")
            return false;
    return true;
}

CVector4 Color(const SColorValue& color) { return CVector4(color.r, color.g, color.b, color.a); }

std::filesystem::file_time_type WriteTime(const CString& sPath, bool& bFound)
{
    // The error_code overload reports a missing or unreadable file instead of throwing. The
    // returned time means nothing unless bFound is true.
    std::error_code error;
    const std::filesystem::file_time_type time =
        std::filesystem::last_write_time(CHostPath::ForReading(sPath).ToStdString(), error);
    bFound = !error;
    return time;
}
}

CAnimatedType::CAnimatedType(CGraphics* pGraphics)
    : _pGraphics(pGraphics),
      _pDevice(nullptr),
      _bTypeFlag(false),
      _pVertexBuffer(nullptr),
      _pIndexBuffer(nullptr),
      _fAnimationTime(0.0f),
      _iCurrentFrame(0),
      _fTriangleCount(0.0f),
      _fVertexCount(0.0f),
      _iFrameCount(0),
      _pEffect(nullptr),
      _pLight(nullptr)
{
    // The corners start crossed over so that the first vertex sets both: x 3 gives max(-10000, 3)
    // and min(10000, 3), each 3.
    _BoxMax = CVector4(-10000.0f, -10000.0f, -1000.0f, 0.0f);
    _BoxMin = CVector4(10000.0f, 10000.0f, 1000.0f, 0.0f);
    if (_pGraphics != nullptr)
        _pLight = _pGraphics->CreateLight("MapSetLight");
    if (_pLight != nullptr)
        _pLight->Hide();
    _random.Seed(42);
}

CAnimatedType::~CAnimatedType() { ReleaseBuffers(); }

void CAnimatedType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_XFILE_)
        reader.ReadString(_sXFile);
    else
        CObjectType::HandleToken(reader, iKey);
}

void CAnimatedType::Read(CPersistentReader& reader)
{
    C3DObjectType::Read(reader);
    if (_pGraphics != nullptr && !IsLoaded())
        Load(_pGraphics);
}

CString CAnimatedType::GetCacheFile() const { return _sXFile + "b"; }

void CAnimatedType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    if (pGraphics == nullptr)
        return;
    _pGraphics = pGraphics;
    _pTextureHandler = &pGraphics->GetTextureHandler();
    _pDevice = pGraphics->GetDevice();
    LoadAnimation(pGraphics);
    if (_sXFile.IsEmpty())
        return;
    CEffectHandler& effects = pGraphics->GetEffectHandler();
    _pEffect = effects.GetEffect(effects.LoadEffect(_EFFECT_FILE_, "spec", _pDevice));
}

void CAnimatedType::LoadAnimation(CGraphics*)
{
    // _iFrameCount stays 0 until CreateBuffers counts the frames, so SetAnimationTime selects
    // frame 0 until then.
    _iCurrentFrame = 0;
    _iFrameCount = 0;
    if (_sXFile.IsEmpty())
        return;
    const CString sCache = GetCacheFile();
    if (!CanHoldCache(_sXFile))
    {
        // A data file names the text; a cache beside it would be written anywhere.
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Animation " << _sXFile << " is not cached: its name leaves the game's folders" << std::endl;
        _animation.ReadTextFile(_sXFile);
        return;
    }
    if (GetSystemFactory()->FileExists(sCache))
    {
        bool bTextFound = false;
        bool bCacheFound = false;
        const std::filesystem::file_time_type textTime = WriteTime(_sXFile, bTextFound);
        const std::filesystem::file_time_type cacheTime = WriteTime(sCache, bCacheFound);
        // The cache is refused only when both times are known and it is strictly older. Equal
        // times pass, and a cache whose text is missing is still read. A failed read falls through
        // to the text below.
        if (bTextFound && bCacheFound && cacheTime < textTime)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Animation cache " << sCache << " refused: it is older than " << _sXFile << std::endl;
        else if (_animation.ReadZyvabFile(sCache))
            return;
    }
    if (_animation.ReadTextFile(_sXFile))
        WriteZyvabFile();
}

void CAnimatedType::WriteZyvabFile() { _animation.WriteZyvabFile(GetCacheFile()); }

void CAnimatedType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    _iCurrentFrame = 0;
    _iFrameCount = 0;
    _animation.Clear();
}

void CAnimatedType::AddRef()
{
    C3DObjectType::AddRef();
    if (_RefCount == 1)
        CreateBuffers();
}

std::int32_t CAnimatedType::Release()
{
    const std::int32_t iLeft = C3DObjectType::Release();
    if (iLeft == 0)
        ReleaseBuffers();
    return iLeft;
}

void CAnimatedType::OnLostDevice()
{
    // The reference count is left alone, so OnResetDevice can tell that the buffers are wanted
    // again.
    if (_RefCount > 0)
        ReleaseBuffers();
}

void CAnimatedType::OnResetDevice()
{
    if (_RefCount >= 1)
        CreateBuffers();
}

void CAnimatedType::CreateBuffers()
{
    ReleaseBuffers();
    const std::vector<CAnimationFrame*>& aFrames = _animation.GetFrames();
    _iFrameCount = static_cast<std::int32_t>(aFrames.size());
    if (aFrames.empty() || _pDevice == nullptr)
        return;
    const CAnimationFrame& first = *aFrames.front();
    _fTriangleCount = static_cast<float>(first.GetNoOfTriangles());
    const std::uint32_t iVertices = static_cast<std::uint32_t>(first.GetVertexCount());
    _fVertexCount = static_cast<float>(iVertices);
    // The product is formed in 64 bits so that the limit test sees its true size before it is
    // narrowed: 50000 vertices x 3000 frames x 32 bytes is 4800000000, above 4294967295, and no
    // buffer is made.
    const std::uint64_t iSize = static_cast<std::uint64_t>(iVertices) * aFrames.size() * _VERTEX_SIZE_;
    const std::uint32_t iIndexSize = static_cast<std::uint32_t>(first.GetIndices().size() * 2);
    if (iSize == 0 || iSize > 0xFFFFFFFFu || iIndexSize == 0)
        return;
    _pVertexBuffer = _pDevice->CreateVertexBuffer(static_cast<std::uint32_t>(iSize), _USAGE_DYNAMIC_ | _USAGE_WRITEONLY_,
                                                  _VERTEX_FORMAT_);
    _pIndexBuffer = _pDevice->CreateIndexBuffer(iIndexSize, _USAGE_DYNAMIC_ | _USAGE_WRITEONLY_, _INDEX_16_);
    std::uint8_t* pVertices = _pVertexBuffer != nullptr ? _pVertexBuffer->Lock(0, 0) : nullptr;
    std::uint8_t* pIndices = _pIndexBuffer != nullptr ? _pIndexBuffer->Lock(0, 0) : nullptr;
    // BindCurrentFrame needs both buffers, so if either cannot be created or locked both are given
    // back and nothing is drawn.
    if (pVertices == nullptr || pIndices == nullptr)
    {
        ReleaseBuffers();
        return;
    }
    float* pOut = reinterpret_cast<float*>(pVertices);
    for (const CAnimationFrame* pFrame : aFrames)
    {
        const std::vector<float>& aValues = pFrame->GetVertices();
        // Every frame has frame 0's vertex count (the animation refuses others).
        for (std::uint32_t i = 0; i < iVertices; ++i)
        {
            // Nine floats in, eight out: v[3] is not copied, and eight floats of four bytes make
            // the 32 of _VERTEX_SIZE_. Position and normal are both mirrored in x so that they
            // still agree. For x 2 and a v coordinate of 0.25 the buffer gets -2 and 0.75.
            const float* v = &aValues[static_cast<std::size_t>(i) * 9];
            const float afVertex[8] = {-v[0], v[1], v[2], -v[4], v[5], v[6], v[7], 1.0f - v[8]};
            std::memcpy(pOut, afVertex, sizeof(afVertex));
            pOut += 8;
            // The bounds use the mirrored x, as drawn, and gather every frame, so Pick tests the
            // space of the whole animation and not the current pose.
            _BoxMax = CVector4(std::max(_BoxMax.x, -v[0]), std::max(_BoxMax.y, v[1]), std::max(_BoxMax.z, v[2]), 0.0f);
            _BoxMin = CVector4(std::min(_BoxMin.x, -v[0]), std::min(_BoxMin.y, v[1]), std::min(_BoxMin.z, v[2]), 0.0f);
        }
    }
    _pVertexBuffer->Unlock();
    std::memcpy(pIndices, first.GetIndices().data(), iIndexSize);
    _pIndexBuffer->Unlock();
}

void CAnimatedType::ReleaseBuffers()
{
    // Clearing the pointers afterwards makes a second call do nothing, so the destructor can
    // follow a last Release.
    if (_pVertexBuffer != nullptr)
        _pVertexBuffer->Release();
    if (_pIndexBuffer != nullptr)
        _pIndexBuffer->Release();
    _pVertexBuffer = nullptr;
    _pIndexBuffer = nullptr;
}

void CAnimatedType::SetAnimationTime(float fTime)
{
    float fFrames = _animation.GetSpeed() * fTime;
    // Written as a negation so that a NaN also becomes 0; a plain test for below 0 would let it
    // through to the integer conversion.
    if (!(fFrames >= 0.0f))
        fFrames = 0.0f;
    _fAnimationTime = fFrames;
    // Time wraps, so the animation loops: speed 30 and time 0.5 give 15, and with 12 frames that
    // is frame 3. _fAnimationTime keeps the unwrapped 15.
    if (fFrames < 1.0f || _iFrameCount <= 0)
        _iCurrentFrame = 0;
    else
        _iCurrentFrame = static_cast<std::int32_t>(std::fmod(std::trunc(fFrames), static_cast<float>(_iFrameCount)));
}

bool CAnimatedType::BindCurrentFrame(CRenderDevice& device)
{
    if (_pVertexBuffer == nullptr || _pIndexBuffer == nullptr)
        return false;
    // The frame is chosen by where the stream starts: frame 3 of 100 vertices begins at 3 x 32 x
    // 100 = 9600 bytes. The indices count from 0 within each frame, so they stay the same.
    const float fOffset = static_cast<float>(_iCurrentFrame) * static_cast<float>(_VERTEX_SIZE_) * _fVertexCount;
    device.SetStreamSource(0, _pVertexBuffer, static_cast<std::uint32_t>(fOffset), _VERTEX_SIZE_);
    device.SetFVF(_VERTEX_FORMAT_);
    device.SetIndices(_pIndexBuffer);
    return true;
}

void CAnimatedType::DrawTriangles(CRenderDevice& device)
{
    device.DrawIndexedPrimitive(_PT_TRIANGLELIST_, 0, 0, static_cast<std::uint32_t>(_fVertexCount), 0,
                                static_cast<std::uint32_t>(_fTriangleCount));
}

void CAnimatedType::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    RenderInstance(pDevice, nullptr);
}

void CAnimatedType::UpdateType(float, std::int32_t)
{
    if (_pDevice != nullptr && BindCurrentFrame(*_pDevice))
        DrawTriangles(*_pDevice);
}

void CAnimatedType::SetEffectParameters(CRenderDevice& device)
{
    // The caller must have checked _pEffect. The device's transforms are only the fallback; a
    // current view replaces them with its camera's matrices.
    CMatrix4 view = device.GetTransform(_TS_VIEW_);
    CMatrix4 projection = device.GetTransform(_TS_PROJECTION_);
    CVector3 eye;
    if (CRenderView* pView = _pGraphics != nullptr ? _pGraphics->GetCurrentView() : nullptr)
    {
        view = *pView->GetCamera()->GetViewMatrix();
        projection = *pView->GetCamera()->GetProjectionMatrix();
        eye = pView->GetCamera()->GetEye();
    }
    else
    {
        // No view draws: the eye is where the view matrix puts the origin of view space.
        CMatrix4 inverse = view;
        // A view matrix that only moves by (0, 0, 10) has an inverse with translation (0, 0, -10),
        // which is the eye. If the inversion fails, eye keeps its default.
        if (inverse.Invert())
            eye = inverse.GetTranslation();
    }
    _pEffect->SetMatrix("WorldViewProjectionMatrix", _renderMatrix * view * projection);
    _pEffect->SetMatrix("WorldViewMatrix", _renderMatrix * view);
    _pEffect->SetMatrix("WorldMatrix", _renderMatrix);
    SLight light;
    CVector3 direction(0.0f, -1.0f, 0.0f);
    if (_pLight != nullptr)
    {
        _pLight->GetLight(&light);
        _pLight->GetLightDirection(&direction);
    }
    const CVector3 normal = direction.Normalized();
    _pEffect->SetVector("LightDirection", CVector4(normal.x, normal.y, normal.z, 0.0f));
    _pEffect->SetVector("LightColor", Color(light._diffuse));
    _pEffect->SetVector("LightAmbient", Color(light._ambient));
    _pEffect->SetVector("CameraPosition", CVector4(eye.x, eye.y, eye.z, 1.0f));
}

void CAnimatedType::RenderInstance(CRenderDevice* pDevice, CDeviceTexture* pTexture)
{
    if (pDevice == nullptr || !BindCurrentFrame(*pDevice))
        return;
    if (_pEffect == nullptr)
    {
        // Stage 0 multiplies the texture by the incoming colour but takes alpha from that colour
        // alone, so the texture's alpha has no influence. _renderMatrix is not used on this path;
        // the world transform the device already holds applies.
        pDevice->SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
        pDevice->SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
        pDevice->SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
        pDevice->SetTextureStageState(1, _TSS_COLOROP_, _TOP_DISABLE_);
        pDevice->SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_SELECTARG2_);
        pDevice->SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
        pDevice->SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
        pDevice->SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);
        pDevice->SetTexture(0, pTexture);
        DrawTriangles(*pDevice);
        pDevice->SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
        pDevice->SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);
        return;
    }
    _pEffect->SetTexture("tex0", pTexture);
    DrawWithEffect(*pDevice, "spec");
}

void CAnimatedType::DrawWithEffect(CRenderDevice& device, const char* pTechnique)
{
    // Blending is off while the passes draw and is set to 1 afterwards whatever it was before,
    // even when Begin fails.
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    _pEffect->SetTechnique(_pEffect->GetTechniqueByName(pTechnique));
    SetEffectParameters(device);
    std::uint32_t iPasses = 0;
    if (_pEffect->Begin(&iPasses, 0) == _DEVICE_OK_)
    {
        for (std::uint32_t i = 0; i < iPasses; ++i)
            if (_pEffect->Pass(i) == _DEVICE_OK_)
                DrawTriangles(device);
        _pEffect->End();
    }
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
}

void CAnimatedType::RenderInstanceColored(const CVector4& color1, const CVector4& color2, const CVector4& color3,
                                          CDeviceTexture* pTexture0, CDeviceTexture* pTexture1)
{
    CRenderDevice* pDevice = _pGraphics != nullptr ? _pGraphics->GetDevice() : nullptr;
    if (pDevice == nullptr || !BindCurrentFrame(*pDevice) || _pEffect == nullptr)
        return;
    _pEffect->SetTexture("tex0", pTexture0);
    _pEffect->SetTexture("tex1", pTexture1);
    _pEffect->SetVector("Color1", color1);
    _pEffect->SetVector("Color2", color2);
    _pEffect->SetVector("Color3", color3);
    DrawWithEffect(*pDevice, "spec_color");
}

CGraphicsObject* CAnimatedType::CreateInstance() { return new CAnimatedObject(_pGraphics, this, _pTextureHandler); }

float CAnimatedType::Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY,
                          float fDirectionZ, CVector3*, std::int32_t)
{
    const float afOrigin[3] = {fOriginX, fOriginY, fOriginZ};
    const float afDirection[3] = {fDirectionX, fDirectionY, fDirectionZ};
    // The result is a yes or no, not a distance, so it cannot order several hits by depth. The ray
    // must be in the type's own space, and the CVector3 argument is never written.
    return RayMeetsBox(afOrigin, afDirection, _BoxMin, _BoxMax) ? 1.0f : -1.0f;
}

float CAnimatedType::GetRandomValue() { return _random.NextFloat(); }

bool CAnimatedType::HasLocator(const CString& sName) const
{
    const std::vector<CAnimationFrame*>& aFrames = _animation.GetFrames();
    // The index was worked out from the buffers' frame count, so it is checked against the
    // animation's own list, which Unload empties. Each frame has its own locators, so the answer
    // can change with the time.
    if (_iCurrentFrame < 0 || static_cast<std::size_t>(_iCurrentFrame) >= aFrames.size())
        return false;
    return aFrames[static_cast<std::size_t>(_iCurrentFrame)]->GetLocators().count(sName) != 0;
}

const CMatrix4& CAnimatedType::GetLocatorMatrix(const CString& sName) const
{
    const std::vector<CAnimationFrame*>& aFrames = _animation.GetFrames();
    if (_iCurrentFrame < 0 || static_cast<std::size_t>(_iCurrentFrame) >= aFrames.size())
        return _defaultLocator;
    const CAnimationFrame::CLocators& locators = aFrames[static_cast<std::size_t>(_iCurrentFrame)]->GetLocators();
    const auto it = locators.find(sName);
    // The reference points into the frame or at _defaultLocator, so it must not be kept past an
    // Unload or a new load.
    return it != locators.end() ? it->second : _defaultLocator;
}
