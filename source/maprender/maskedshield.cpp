/*
 * Draws one country's flag in the outline of a shield and the frame over it. The shield holds the
 * country and the atlas, while the shared type holds the textures, the sizes and the effect. For
 * each draw the country's tag is turned into a cell of the atlas, the type draws the flag through
 * its mask, and the shield then draws the frame itself.
 */
#include "maprender/maskedshield.h"

#include "database/countrydatabase.h"
#include "maprender/flagatlas.h"
#include "maprender/maskedshieldtype.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/spritevertex.h"
#include "render/texturehandler.h"

namespace
{
// Without a country database the tag is a default one, so a shield can be made before the database
// exists.
CCountryTag FindCountry(const char* pTag)
{
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    return pCountries != nullptr ? pCountries->FindTag(pTag) : CCountryTag();
}
}

CMaskedShield::CMaskedShield(CGraphics*, const CCountryTag& country, CMaskedShieldType* pType,
                             const CFlagAtlas* pAtlas, const CPoint16Value& referenceSize)
    : CSpriteGroup(referenceSize, pType), _pShieldType(pType), _Country(country),
      _pAtlas(pAtlas), _iCountryIndex(country.GetIndex())
{
}

CMaskedShield::CMaskedShield(CGraphics* pGraphics, CMaskedShieldType* pType, const CFlagAtlas* pAtlas,
                             const CPoint16Value& referenceSize)
    : CMaskedShield(pGraphics, FindCountry("SWE"), pType, pAtlas, referenceSize)
{
}

CMaskedShield::~CMaskedShield() = default;

// The index is kept as given even when no tag is found for it, so GetOwner answers what was set,
// while the flag follows the tag.
void CMaskedShield::SetOwner(std::int32_t iCountryIndex)
{
    _iCountryIndex = iCountryIndex;
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    _Country = pCountries != nullptr ? pCountries->GetTag(iCountryIndex) : CCountryTag();
}

std::int32_t CMaskedShield::GetOwner() { return _iCountryIndex; }

// The cell is picked by the tag's index and not by the stored country index. Without an atlas the
// result is a default vector.
CVector4 CMaskedShield::GetFlagCoords() const
{
    if (_pAtlas == nullptr)
        return CVector4();
    const CIntPair grid = _pAtlas->GetGridSize();
    const CVector2 cell = _pAtlas->GetFlagUV(_Country.GetIndex());
    return CVector4(static_cast<float>(grid.x), static_cast<float>(grid.y), cell.x, cell.y);
}

// The image fills only a part of its texture, and v runs upwards: the top corners take gv and the
// bottom ones 0. A frame of 40 by 50 in a 64 by 64 texture gives gu 0.625 and gv 0.78125.
void CMaskedShield::BuildFrameQuad(const CIntPair& frameSize, CSpriteVertex aVertices[4])
{
    const float W = static_cast<float>(frameSize.x);
    const float H = static_cast<float>(frameSize.y);
    const float gu = CMaskedShieldType::TextureFraction(frameSize.x);
    const float gv = CMaskedShieldType::TextureFraction(frameSize.y);
    aVertices[0] = {0.0f, 0.0f, 1.0f, 0.0f, gv};
    aVertices[1] = {0.0f, H, 1.0f, 0.0f, 0.0f};
    aVertices[2] = {W, H, 1.0f, gu, 0.0f};
    aVertices[3] = {W, 0.0f, 1.0f, gu, gv};
}

void CMaskedShield::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float,
                           std::uint16_t iFrame, std::int32_t)
{
    if (pGraphics == nullptr || pDevice == nullptr || _pShieldType == nullptr)
        return;
    Update();
    // Both depth states are read before they are changed, so that they can be put back at the end.
    const std::uint32_t iDepthTest = pDevice->GetRenderState(_RS_ZENABLE_);
    const std::uint32_t iDepthWrite = pDevice->GetRenderState(_RS_ZWRITEENABLE_);
    pDevice->SetRenderState(_RS_ZENABLE_, 0);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 0);

    // The flag has to be drawn before the frame, since with depth tests off the later draw covers
    // the earlier. Without a world matrix from the caller the shield's own is used.
    _pShieldType->DrawMasked(*pGraphics, *pDevice, pWorld != nullptr ? *pWorld : _WorldMatrix,
                             _pAtlas != nullptr ? _pAtlas->GetTexture() : nullptr, GetFlagCoords(), iFrame);

    CSpriteVertex aFrame[4];
    BuildFrameQuad(_pShieldType->GetFrameSize(), aFrame);
    pDevice->SetTexture(0, pGraphics->GetTextureHandler().GetTexture(_pShieldType->GetFrameTextureId()));
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetFVF(CSpriteVertex::_FORMAT_);
    // Two triangles of the fan use the four corners.
    pDevice->DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aFrame, sizeof(CSpriteVertex));
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);

    pDevice->SetRenderState(_RS_ZENABLE_, iDepthTest);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, iDepthWrite);
}
