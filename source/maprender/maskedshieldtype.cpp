/*
 * Loads the frame and mask textures and the effect that the shields of one type share, answers
 * size and hit questions from them, and draws the flag through the mask. Reading the definition
 * stores only file names; Load turns them into ids, sizes and the mask's offset, and
 * CreateInstance calls it if that has not happened yet. The frame texture's id tells whether the
 * type is loaded. Drawing and hit tests use the same offset, so the clickable part matches the
 * visible one.
 */
#include "maprender/maskedshieldtype.h"

#include <algorithm>

#include "foundation/keywords.h"
#include "foundation/mathhelpers.h"
#include "foundation/persistentreader.h"
#include "maprender/maskedshield.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"

// The ids of -1 mark the textures as not loaded, which Load, Unload and CreateInstance test.
CMaskedShieldType::CMaskedShieldType(CGraphics* pGraphics, const CFlagAtlas* pAtlas)
    : CSpriteType(pGraphics), _pGraphics(pGraphics), _MaskTextureId(-1), _FrameTextureId(-1), _EffectId(0),
      _pEffect(nullptr), _pAtlas(pAtlas)
{
}

// The textures are given back here too. After an earlier Unload the ids are -1, so nothing is
// released twice.
CMaskedShieldType::~CMaskedShieldType() { Unload(_pGraphics); }

// The first texture file is the frame and the second the mask. Keys not known here go on to the
// base type.
void CMaskedShieldType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TEXTUREFILE1_: reader.ReadString(_FrameFile); break;
    case _KEYWORD_TEXTUREFILE2_: reader.ReadString(_MaskFile); break;
    case _KEYWORD_EFFECTFILE_: reader.ReadString(_ShieldEffectFile); break;
    default: CSpriteType::HandleToken(reader, iKey); break;
    }
}

void CMaskedShieldType::Load(CGraphics* pGraphics)
{
    // The base class is told on every call, but the textures are loaded once. They come from the
    // graphics given to the constructor, not from the argument, and Unload releases them there as
    // well.
    CObjectType::Load(pGraphics);
    if (_pGraphics == nullptr || _FrameTextureId >= 0)
        return;
    _pTextureHandler = &_pGraphics->GetTextureHandler();
    _MaskTextureId = _pTextureHandler->LoadTexture(_MaskFile, true);
    _FrameTextureId = _pTextureHandler->LoadTexture(_FrameFile, true);
    _MaskSize = _pTextureHandler->GetTextureSize(_MaskTextureId);
    _FrameSize = _pTextureHandler->GetTextureSize(_FrameTextureId);
    // Known before the first draw, so hits ask the right texels from the start.
    _MaskOffset = ComputeMaskOffset(_FrameSize, _MaskSize);
    // Without an effect file or a device the type still has its sizes and hits, and only the
    // masked flag is not drawn.
    if (!_ShieldEffectFile.IsEmpty() && _pGraphics->GetDevice() != nullptr)
    {
        CEffectHandler& effects = _pGraphics->GetEffectHandler();
        _EffectId = effects.LoadEffect(_ShieldEffectFile, _ShieldEffectFile, _pGraphics->GetDevice());
        _pEffect = effects.GetEffect(_EffectId);
    }
}

void CMaskedShieldType::Unload(CGraphics* pGraphics)
{
    CObjectType::Unload(pGraphics);
    if (_pGraphics != nullptr)
    {
        if (_MaskTextureId >= 0)
            _pGraphics->GetTextureHandler().ReleaseTexture(_MaskTextureId);
        if (_FrameTextureId >= 0)
            _pGraphics->GetTextureHandler().ReleaseTexture(_FrameTextureId);
    }
    // Setting the ids back to -1 lets a later Load start again. The effect is only let go of,
    // since its cache owns it.
    _MaskTextureId = _FrameTextureId = -1;
    _MaskSize = _FrameSize = CIntPair();
    _EffectId = 0;
    _pEffect = nullptr;
}

void CMaskedShieldType::AddRef() { CObjectType::AddRef(); }

std::int32_t CMaskedShieldType::Release() { return CObjectType::Release(); }

// The border itself is outside: a frame 40 wide at x 100 takes points above 100 and below 140.
bool CMaskedShieldType::IsInside(const CVector2& point, const CVector2& origin, float)
{
    return origin.x < point.x && point.x < origin.x + static_cast<float>(_FrameSize.x) && origin.y < point.y
        && point.y < origin.y + static_cast<float>(_FrameSize.y);
}

// The size comes from the frame texture, so it is known only after Load.
CPoint16Value CMaskedShieldType::GetSize()
{
    return CPoint16Value{static_cast<std::uint16_t>(_FrameSize.x), static_cast<std::uint16_t>(_FrameSize.y)};
}

// Texels lie row by row, with alpha in the top 8 bits. A missing texture, a missing copy in memory
// or a point outside gives 0, which callers read as transparent.
std::uint32_t CMaskedShieldType::AlphaAt(std::int32_t iTextureId, std::int32_t x, std::int32_t y) const
{
    const CDeviceTexture* pTexture = _pGraphics != nullptr ? _pGraphics->GetTextureHandler().GetTexture(iTextureId) : nullptr;
    if (pTexture == nullptr || pTexture->GetTexels() == nullptr || x < 0 || y < 0
        || static_cast<std::uint32_t>(x) >= pTexture->GetWidth() || static_cast<std::uint32_t>(y) >= pTexture->GetHeight())
        return 0;
    return pTexture->GetTexels()[static_cast<std::size_t>(y) * pTexture->GetWidth() + static_cast<std::size_t>(x)] >> 24;
}

// The mask is asked first, and one texel with any alpha is enough to stop the click. The frame
// decides only where the mask gives no hit.
bool CMaskedShieldType::IsTransparentAt(const CVector2& point, std::uint16_t)
{
    if (IsAlwaysTransparent())
        return true;
    const std::int32_t x = static_cast<std::int32_t>(point.x);
    const std::int32_t y = static_cast<std::int32_t>(point.y);
    // The point is moved from the frame's coordinates to the mask's: with a frame 40 wide and a
    // mask 30 wide the offset is 5, so x 12 asks mask column 7.
    const std::int32_t qx = std::max(0, x - _MaskOffset.x);
    const std::int32_t qy = std::max(0, y - _MaskOffset.y);
    if (qx < _MaskSize.x && qy < _MaskSize.y && AlphaAt(_MaskTextureId, qx, qy) != 0)
        return false;
    if (x < 0 || y < 0 || x >= _FrameSize.x || y >= _FrameSize.y)
        return true;
    return AlphaAt(_FrameTextureId, x, y) == 0;
}

CGraphicsObject* CMaskedShieldType::CreateInstance(const CPoint16Value& screenSize)
{
    // A type read from the interface files is loaded on its first use: its size and its hits
    // come from the textures.
    if (_FrameTextureId < 0)
        Load(_pGraphics);
    return new CMaskedShield(_pGraphics, this, _pAtlas, screenSize);
}

const char* CMaskedShieldType::GetTechniqueName(std::int32_t iState)
{
    switch (iState)
    {
    case 2: return "down";
    case 3: return "over";
    case 4: return "disable";
    default: return "tec0";
    }
}

CIntPair CMaskedShieldType::ComputeMaskOffset(const CIntPair& frameSize, const CIntPair& maskSize)
{
    // The cast cuts towards zero: a frame of 45 and a mask of 40 give 2, and a mask 5 larger than
    // the frame gives -2.
    return CIntPair(static_cast<std::int32_t>(static_cast<float>(frameSize.x - maskSize.x) * 0.5f),
                    static_cast<std::int32_t>(static_cast<float>(frameSize.y - maskSize.y) * 0.5f));
}

float CMaskedShieldType::TextureFraction(std::int32_t iSide)
{
    // Sides of 0 or less are caught before the cast to unsigned, which would turn a negative side
    // into a huge one.
    if (iSide <= 0)
        return 0.0f;
    // A side of 48 lies in a texture of 64 and gives 0.75.
    return static_cast<float>(iSide) / static_cast<float>(NextPowerOfTwo(static_cast<std::uint32_t>(iSide)));
}

// Each corner has two sets of coordinates. The flag's run over the full 0 to 1, while the mask's
// stop at the part of the texture its image fills. In both v is greatest at the top. A 48 by 48
// mask at (8, 6) spans (8, 6) to (56, 54), with mask coordinates up to 0.75.
void CMaskedShieldType::BuildMaskQuad(const CIntPair& offset, const CIntPair& maskSize, SMaskVertex aVertices[4])
{
    const float ox = static_cast<float>(offset.x);
    const float oy = static_cast<float>(offset.y);
    const float w = static_cast<float>(maskSize.x);
    const float h = static_cast<float>(maskSize.y);
    const float fu = TextureFraction(maskSize.x);
    const float fv = TextureFraction(maskSize.y);
    aVertices[0] = {ox, oy, 1.0f, 0.0f, 1.0f, 0.0f, fv};
    aVertices[1] = {ox, oy + h, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    aVertices[2] = {ox + w, oy + h, 1.0f, 1.0f, 0.0f, fu, 0.0f};
    aVertices[3] = {ox + w, oy, 1.0f, 1.0f, 1.0f, fu, fv};
}

void CMaskedShieldType::DrawMasked(CGraphics& graphics, CRenderDevice& device, const CMatrix4& world,
                                   CDeviceTexture* pPicture, const CVector4& flagCoords, std::int32_t iState)
{
    _MaskOffset = ComputeMaskOffset(_FrameSize, _MaskSize);
    // Without an effect no flag is drawn, but the caller still draws its frame.
    if (_pEffect == nullptr)
        return;
    _pEffect->SetTechnique(_pEffect->GetTechniqueByName(GetTechniqueName(iState)));
    const CIntPair screen = graphics.GetScreenSize();
    // The quad is in screen units, so the world matrix comes first and the projection over the
    // screen's size after it.
    _pEffect->SetMatrix("WorldViewProjectionMatrix",
                        world * CMatrix4::OrthoRH(static_cast<float>(screen.x), static_cast<float>(screen.y), 0.0f, 1.0f));
    _pEffect->SetTexture("tex0", pPicture);
    _pEffect->SetTexture("tex1", graphics.GetTextureHandler().GetTexture(_MaskTextureId));
    _pEffect->SetVector("FlagCoords", flagCoords);
    SMaskVertex aVertices[4];
    BuildMaskQuad(_MaskOffset, _MaskSize, aVertices);
    std::uint32_t iPasses = 0;
    // End is called only after a Begin that succeeded, whether or not the pass could be started.
    // Only the first pass is drawn.
    if (_pEffect->Begin(&iPasses, 0) == _DEVICE_OK_)
    {
        if (iPasses > 0 && _pEffect->Pass(0) == _DEVICE_OK_)
        {
            device.SetFVF(_MASK_FORMAT_);
            device.DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aVertices, sizeof(SMaskVertex));
        }
        _pEffect->End();
    }
    // The parameter table outlives the textures.
    _pEffect->SetTexture("tex0", nullptr);
    // Both textures are taken out on the failing paths too, so the effect keeps no pointer to a
    // texture that Unload may release.
    _pEffect->SetTexture("tex1", nullptr);
}
