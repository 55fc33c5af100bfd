/*
 * Keeps the state side of a render device: setters store into plain arrays and members, getters
 * read them back, and drawing is left to derived classes. Indices out of range are ignored on
 * writing and answered with a fallback on reading. Bound textures and buffers are held by
 * reference count, and Rebind is the one place where those counts change. ResetStates puts the
 * states back to their defaults and drops the bindings, while the gamma ramp and the memory
 * account live on. The static helpers work out vertex and texel sizes, and the Account methods
 * book the bytes of resources in the shared memory account.
 */
#include "render/renderdevice.h"

#include "render/devicebuffer.h"
#include "render/devicetexture.h"

namespace
{
// Moves a slot's reference from its old object to the new one; either may be null. The new object
// is referenced before the old one is released, so it survives even if the old one held the last
// other reference to it.
template <typename T>
void Rebind(T*& pSlot, T* pNew)
{
    if (pNew == pSlot)
        return;
    if (pNew != nullptr)
        pNew->AddRef();
    if (pSlot != nullptr)
        pSlot->Release();
    pSlot = pNew;
}
}

CRenderDevice::CRenderDevice()
    : _apTextures{},
      _iFormat(0),
      _pStream(nullptr),
      _iStreamOffset(0),
      _iStreamStride(0),
      _pIndices(nullptr),
      _pMemory(std::make_shared<CDeviceMemory>()),
      _iBackBufferBytes(0)
{
    // ResetStates ends up in UnbindAll, which releases whatever the slots hold, so the
    // initialisers above must have set the pointers to null first.
    ResetStates();
    for (std::uint32_t i = 0; i < 256; ++i)
    {
        // Multiplying by 257 spreads 0..255 evenly over the full 16 bits: 0 stays 0, 128 becomes
        // 32896 and 255 becomes 65535, a ramp that changes nothing.
        const std::uint16_t iValue = static_cast<std::uint16_t>(i * 257);
        _gammaRamp._aiRed[i] = iValue;
        _gammaRamp._aiGreen[i] = iValue;
        _gammaRamp._aiBlue[i] = iValue;
    }
}

CRenderDevice::~CRenderDevice() { UnbindAll(); }

EDeviceResult CRenderDevice::PresentDeferred() { return Present(); }

void CRenderDevice::ShowDeferredFrame() {}

void CRenderDevice::UnbindAll()
{
    // The loop variable is a reference to the slot, so the slot itself becomes null and a second
    // UnbindAll finds nothing to release. The type is spelled out because it cannot be deduced
    // from nullptr.
    for (CDeviceTexture*& pTexture : _apTextures)
        Rebind<CDeviceTexture>(pTexture, nullptr);
    Rebind<CDeviceBuffer>(_pStream, nullptr);
    Rebind<CDeviceBuffer>(_pIndices, nullptr);
}

// Writes the members directly and not through the virtual setters, so a back end's overrides do
// not run; a back end that mirrors states elsewhere has to bring its copy up to date itself.
void CRenderDevice::ResetStates()
{
    // The device's own defaults.
    for (std::uint32_t& iState : _aiRenderStates)
        iState = 0;
    _aiRenderStates[_RS_ZENABLE_] = 1;
    _aiRenderStates[_RS_ZWRITEENABLE_] = 1;
    _aiRenderStates[_RS_ZFUNC_] = _CMP_LESSEQUAL_;
    _aiRenderStates[_RS_SRCBLEND_] = _BLEND_ONE_;
    _aiRenderStates[_RS_DESTBLEND_] = _BLEND_ZERO_;
    _aiRenderStates[_RS_ALPHAFUNC_] = _CMP_ALWAYS_;
    _aiRenderStates[_RS_CULLMODE_] = _CULL_CCW_;
    _aiRenderStates[_RS_FILLMODE_] = _FILL_SOLID_;
    _aiRenderStates[_RS_LIGHTING_] = 1;
    _aiRenderStates[_RS_TEXTUREFACTOR_] = 0xFFFFFFFFu;
    // Float-valued states share the 32-bit array with the integer ones, so they are stored as
    // bits.
    _aiRenderStates[_RS_FOGSTART_] = FloatToStateBits(0.0f);
    _aiRenderStates[_RS_FOGEND_] = FloatToStateBits(1.0f);
    _aiRenderStates[_RS_FOGDENSITY_] = FloatToStateBits(1.0f);
    _aiRenderStates[_RS_COLORWRITEENABLE_] = 0xF;
    _aiRenderStates[_RS_POINTSIZE_] = FloatToStateBits(1.0f);
    _aiRenderStates[_RS_POINTSIZE_MIN_] = FloatToStateBits(1.0f);
    _aiRenderStates[_RS_POINTSCALE_A_] = FloatToStateBits(1.0f);
    for (std::uint32_t iStage = 0; iStage < _MAX_TEXTURE_STAGES_; ++iStage)
    {
        std::uint32_t* aiStage = _aaiStageStates[iStage];
        // Only stage 0 starts enabled; the other stages start with both colour and alpha
        // operations disabled.
        aiStage[_TSS_COLOROP_] = iStage == 0 ? _TOP_MODULATE_ : _TOP_DISABLE_;
        aiStage[_TSS_COLORARG1_] = _TA_TEXTURE_;
        aiStage[_TSS_COLORARG2_] = _TA_CURRENT_;
        aiStage[_TSS_ALPHAOP_] = iStage == 0 ? _TOP_SELECTARG1_ : _TOP_DISABLE_;
        aiStage[_TSS_ALPHAARG1_] = _TA_TEXTURE_;
        aiStage[_TSS_ALPHAARG2_] = _TA_CURRENT_;
        aiStage[_TSS_TEXCOORDINDEX_] = iStage;
        aiStage[_TSS_TEXTURETRANSFORMFLAGS_] = _TTFF_DISABLE_;
        std::uint32_t* aiSampler = _aaiSamplerStates[iStage];
        aiSampler[_SAMP_ADDRESSU_] = _TADDRESS_WRAP_;
        aiSampler[_SAMP_ADDRESSV_] = _TADDRESS_WRAP_;
        aiSampler[_SAMP_ADDRESSW_] = _TADDRESS_WRAP_;
        aiSampler[_SAMP_MAGFILTER_] = _TEXF_POINT_;
        aiSampler[_SAMP_MINFILTER_] = _TEXF_POINT_;
        aiSampler[_SAMP_MIPFILTER_] = _TEXF_NONE_;
        aiSampler[_SAMP_MAXANISOTROPY_] = 1;
    }
    for (CMatrix4& transform : _aTransforms)
        transform = CMatrix4();
    _viewport = SViewport();
    _scissor = SDeviceRect();
    _material = SMaterial();
    // The lights and their flags are cleared together, since the two vectors must keep the same
    // length.
    _aLights.clear();
    _abLightEnabled.clear();
    UnbindAll();
    _iFormat = 0;
    _iStreamOffset = 0;
    _iStreamStride = 0;
}

void CRenderDevice::SetRenderState(ERenderState eState, std::uint32_t iValue)
{
    if (eState < _RS_COUNT_)
        _aiRenderStates[eState] = iValue;
}

std::uint32_t CRenderDevice::GetRenderState(ERenderState eState) const
{
    return eState < _RS_COUNT_ ? _aiRenderStates[eState] : 0;
}

void CRenderDevice::SetTextureStageState(std::uint32_t iStage, ETextureStageState eState, std::uint32_t iValue)
{
    if (iStage < _MAX_TEXTURE_STAGES_ && eState < _TSS_COUNT_)
        _aaiStageStates[iStage][eState] = iValue;
}

std::uint32_t CRenderDevice::GetTextureStageState(std::uint32_t iStage, ETextureStageState eState) const
{
    return iStage < _MAX_TEXTURE_STAGES_ && eState < _TSS_COUNT_ ? _aaiStageStates[iStage][eState] : 0;
}

void CRenderDevice::SetSamplerState(std::uint32_t iSampler, ESamplerState eState, std::uint32_t iValue)
{
    if (iSampler < _MAX_TEXTURE_STAGES_ && eState < _SAMP_COUNT_)
        _aaiSamplerStates[iSampler][eState] = iValue;
}

std::uint32_t CRenderDevice::GetSamplerState(std::uint32_t iSampler, ESamplerState eState) const
{
    return iSampler < _MAX_TEXTURE_STAGES_ && eState < _SAMP_COUNT_ ? _aaiSamplerStates[iSampler][eState] : 0;
}

void CRenderDevice::SetTransform(ETransform eTransform, const CMatrix4& matrix)
{
    if (eTransform < _TS_COUNT_)
        _aTransforms[eTransform] = matrix;
}

const CMatrix4& CRenderDevice::GetTransform(ETransform eTransform) const
{
    // A reference has to be returned, so an unknown transform gets the world matrix. The reference
    // is to the stored matrix and shows later SetTransform calls.
    return _aTransforms[eTransform < _TS_COUNT_ ? eTransform : _TS_WORLD_];
}

void CRenderDevice::SetViewport(const SViewport& viewport) { _viewport = viewport; }

void CRenderDevice::SetScissorRect(const SDeviceRect& rect) { _scissor = rect; }

void CRenderDevice::SetMaterial(const SMaterial& material) { _material = material; }

void CRenderDevice::SetLight(std::uint32_t iIndex, const SLight& light)
{
    // Indices far beyond what any scene lights are refused rather than allocated.
    if (iIndex >= 1024)
        return;
    if (iIndex >= _aLights.size())
    {
        // Fills any gap with default lights: setting light 5 on an empty list makes six entries,
        // all disabled. An existing light keeps its enabled flag when it is set again.
        _aLights.resize(iIndex + 1);
        _abLightEnabled.resize(iIndex + 1, false);
    }
    _aLights[iIndex] = light;
}

void CRenderDevice::LightEnable(std::uint32_t iIndex, bool bEnable)
{
    if (iIndex >= 1024)
        return;
    if (iIndex >= _aLights.size())
    {
        // A light enabled before it was set is the device's default white directional light.
        SLight light;
        light._eType = _LIGHT_DIRECTIONAL_;
        light._diffuse = SColorValue{1.0f, 1.0f, 1.0f, 0.0f};
        light._direction = CVector3(0.0f, 0.0f, 1.0f);
        // Gap entries get the same white light: enabling 3 on an empty list creates 0 to 3, of
        // which only 3 is on.
        _aLights.resize(iIndex + 1, light);
        _abLightEnabled.resize(iIndex + 1, false);
    }
    _abLightEnabled[iIndex] = bEnable;
}

const SLight* CRenderDevice::GetLight(std::uint32_t iIndex) const
{
    // The pointer goes into the vector, so it is valid only until SetLight or LightEnable grows
    // the list or ResetStates clears it.
    return iIndex < _aLights.size() ? &_aLights[iIndex] : nullptr;
}

bool CRenderDevice::IsLightEnabled(std::uint32_t iIndex) const
{
    return iIndex < _abLightEnabled.size() && _abLightEnabled[iIndex];
}

void CRenderDevice::SetTexture(std::uint32_t iStage, CDeviceTexture* pTexture)
{
    // The device takes a reference of its own; the caller's reference stays the caller's to
    // release.
    if (iStage < _MAX_TEXTURE_STAGES_)
        Rebind(_apTextures[iStage], pTexture);
}

CDeviceTexture* CRenderDevice::GetTexture(std::uint32_t iStage) const
{
    return iStage < _MAX_TEXTURE_STAGES_ ? _apTextures[iStage] : nullptr;
}

void CRenderDevice::SetFVF(std::uint32_t iFormat) { _iFormat = iFormat; }

void CRenderDevice::SetStreamSource(std::uint32_t iStream, CDeviceBuffer* pBuffer, std::uint32_t iOffset,
                                    std::uint32_t iStride)
{
    // Only stream 0 is kept; a call for another stream leaves the buffer, offset and stride as
    // they were.
    if (iStream != 0)
        return;
    Rebind(_pStream, pBuffer);
    _iStreamOffset = iOffset;
    _iStreamStride = iStride;
}

void CRenderDevice::SetIndices(CDeviceBuffer* pBuffer) { Rebind(_pIndices, pBuffer); }

void CRenderDevice::SetGammaRamp(const SGammaRamp& ramp) { _gammaRamp = ramp; }

// Adds up the parts the format's flags name. A position of three floats, a normal and one set of
// two texture coordinates take 12 + 12 + 8 = 32 bytes.
std::uint32_t CRenderDevice::GetVertexSize(std::uint32_t iFormat)
{
    std::uint32_t iSize = 0;
    switch (iFormat & _FVF_POSITION_MASK_)
    {
    case _FVF_XYZ_:
        iSize = 12;
        break;
    case _FVF_XYZRHW_:
        iSize = 16;
        break;
    default:
        return 0;
    }
    if ((iFormat & _FVF_NORMAL_) != 0)
        iSize += 12;
    if ((iFormat & _FVF_DIFFUSE_) != 0)
        iSize += 4;
    if ((iFormat & _FVF_SPECULAR_) != 0)
        iSize += 4;
    const std::uint32_t iSets = (iFormat & _FVF_TEXCOUNT_MASK_) >> _FVF_TEXCOUNT_SHIFT_;
    // Each set has a two-bit size code from bit 16 up, so eight sets use up the 32 bits; the limit
    // keeps a larger count from shifting past them.
    for (std::uint32_t iSet = 0; iSet < iSets && iSet < 8; ++iSet)
    {
        // Indexed by the code, which is not the number of floats itself: code 0 means two floats
        // and code 3 means one.
        static const std::uint32_t s_aiFloats[4] = {2, 3, 4, 1};
        iSize += 4 * s_aiFloats[(iFormat >> (16 + iSet * 2)) & 3];
    }
    return iSize;
}

std::uint32_t CRenderDevice::GetVertexCount(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount)
{
    // Without this, an empty strip or fan would still ask for one or two vertices.
    if (iPrimitiveCount == 0)
        return 0;
    const std::uint64_t iCount = iPrimitiveCount;
    std::uint64_t iVertices = 0;
    switch (ePrimitive)
    {
    case _PT_POINTLIST_:
        iVertices = iCount;
        break;
    case _PT_LINELIST_:
        iVertices = iCount * 2;
        break;
    case _PT_LINESTRIP_:
        iVertices = iCount + 1;
        break;
    case _PT_TRIANGLELIST_:
        iVertices = iCount * 3;
        break;
    case _PT_TRIANGLESTRIP_:
    case _PT_TRIANGLEFAN_:
        iVertices = iCount + 2;
        break;
    }
    // The sum is made in 64 bits and clamped, so a huge count cannot wrap to a small one:
    // 0x80000000 lines of a list need 2^32 vertices and give 0xFFFFFFFF. A primitive type outside
    // the switch gives 0.
    return iVertices > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(iVertices);
}

std::uint32_t CRenderDevice::GetTexelBytes(ETextureFormat eFormat)
{
    // Every other format is kept as 8-bit ARGB.
    return eFormat == _FMT_R16F_ || eFormat == _FMT_D16_ ? 2u : 4u;
}

void CRenderDevice::AccountTexture(CDeviceTexture* pTexture, std::uint64_t iExtraBytes)
{
    if (pTexture == nullptr)
        return;
    std::uint64_t iWidth = pTexture->GetWidth();
    std::uint64_t iHeight = pTexture->GetHeight();
    std::uint64_t iDepth = pTexture->GetDepth();
    // Any level count other than 1, zero included, is charged as a full chain down to 1 x 1 x 1;
    // targets and depth surfaces are charged for one level.
    const bool bChain = pTexture->GetLevelCount() != 1 && pTexture->GetKind() != _TEXTURE_RENDER_TARGET_
                     && pTexture->GetKind() != _TEXTURE_DEPTH_STENCIL_;
    std::uint64_t iTexels = 0;
    for (;;)
    {
        iTexels += iWidth * iHeight * iDepth;
        if (!bChain || (iWidth == 1 && iHeight == 1 && iDepth == 1))
            break;
        // Each side halves, rounding down, but stops at 1, so the loop ends for any size. A 4 x 2
        // x 1 texture counts 8 + 2 + 1 = 11 texels, or 44 bytes at four bytes each.
        iWidth = iWidth > 1 ? iWidth / 2 : 1;
        iHeight = iHeight > 1 ? iHeight / 2 : 1;
        iDepth = iDepth > 1 ? iDepth / 2 : 1;
    }
    CDeviceMemory::EKind eKind = CDeviceMemory::_TEXTURE_;
    if (pTexture->GetKind() == _TEXTURE_VOLUME_)
        eKind = CDeviceMemory::_VOLUME_TEXTURE_;
    else if (pTexture->GetKind() == _TEXTURE_RENDER_TARGET_ || pTexture->GetKind() == _TEXTURE_DEPTH_STENCIL_)
        eKind = CDeviceMemory::_SURFACE_;
    pTexture->SetMemoryAccount(_pMemory, eKind, iTexels * GetTexelBytes(pTexture->GetFormat()) + iExtraBytes);
}

void CRenderDevice::AccountBuffer(CDeviceBuffer* pBuffer)
{
    if (pBuffer != nullptr)
        pBuffer->SetMemoryAccount(_pMemory,
                                  pBuffer->GetKind() == CDeviceBuffer::_KIND_INDEX_ ? CDeviceMemory::_INDEX_BUFFER_
                                                                                    : CDeviceMemory::_VERTEX_BUFFER_,
                                  pBuffer->GetSize());
}

void CRenderDevice::AccountBackBuffer(std::uint64_t iBytes)
{
    // The old amount must come off before the member is overwritten; on the first call it is zero.
    _pMemory->Remove(CDeviceMemory::_SURFACE_, _iBackBufferBytes);
    _iBackBufferBytes = iBytes;
    _pMemory->Add(CDeviceMemory::_SURFACE_, _iBackBufferBytes);
}
