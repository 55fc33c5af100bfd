/*
 * Draws the two inline icons as textured quads built on the stack for each call. The static
 * builders turn a pen position into four corners, and the draw methods check what they depend on,
 * bind texture and format and send the corners as a fan of two triangles. The coin texture is held
 * from constructor to destructor, while the flag texture is asked from the atlas at each draw.
 */
#include "maprender/qevbitmapfonttype.h"

#include "database/countrydatabase.h"
#include "maprender/flagatlas.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"

CQevBitmapFontType::CQevBitmapFontType(CGraphics* pGraphics, const CFlagAtlas* pAtlas)
    : CBitmapFontType(pGraphics), _pQevGraphics(pGraphics), _pAtlas(pAtlas), _iGoldTexture(-1)
{
    if (_pQevGraphics != nullptr)
        _iGoldTexture = _pQevGraphics->GetTextureHandler().LoadTexture(_GOLD_ICON_, true);
}

CQevBitmapFontType::~CQevBitmapFontType()
{
    // An id of -1 means that nothing was loaded, so there is nothing to give back.
    if (_iGoldTexture != -1 && _pQevGraphics != nullptr)
        _pQevGraphics->GetTextureHandler().ReleaseTexture(_iGoldTexture);
}

void CQevBitmapFontType::BuildFlagIcon(std::int32_t x, std::int32_t y, float fU, float fV, float fUEnd, float fVEnd,
                                       CSpriteVertex aVertices[4])
{
    // With y growing upwards, a pen at (100, 50) gives x from 99.5 to 122.5 and y from 46.5 down
    // to 35.5. The corners run top left, bottom left, bottom right, top right, the order a fan
    // needs, and fV belongs to the top edge.
    const float fX = static_cast<float>(x);
    const float fY = static_cast<float>(y - 3);
    aVertices[0] = {fX - 0.5f, fY - 0.5f, 0.0f, fU, fV};
    aVertices[1] = {fX - 0.5f, fY - 11.5f, 0.0f, fU, fVEnd};
    aVertices[2] = {fX + 22.5f, fY - 11.5f, 0.0f, fUEnd, fVEnd};
    aVertices[3] = {fX + 22.5f, fY - 0.5f, 0.0f, fUEnd, fV};
}

void CQevBitmapFontType::BuildGoldIcon(std::int32_t x, std::int32_t y, CSpriteVertex aVertices[4])
{
    // A pen at (100, 50) gives x from 99.5 to 114.5 and y from 49.5 down to 34.5, with the whole
    // texture across it.
    const float fX = static_cast<float>(x);
    const float fY = static_cast<float>(y);
    aVertices[0] = {fX - 0.5f, fY - 0.5f, 0.0f, 0.0f, 0.0f};
    aVertices[1] = {fX - 0.5f, fY - 15.5f, 0.0f, 0.0f, 1.0f};
    aVertices[2] = {fX + 14.5f, fY - 15.5f, 0.0f, 1.0f, 1.0f};
    aVertices[3] = {fX + 14.5f, fY - 0.5f, 0.0f, 1.0f, 0.0f};
}

void CQevBitmapFontType::DrawTagIcon(const char* pTag, std::int32_t x, std::int32_t y)
{
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    if (_pQevGraphics == nullptr || _pQevGraphics->GetDevice() == nullptr || _pAtlas == nullptr || pCountries == nullptr
        || pTag == nullptr)
        return;
    const CCountryTag tag = pCountries->FindTag(pTag);
    if (tag.IsNull())
        return;
    const CVector2 cell = _pAtlas->GetFlagUV(tag.GetIndex());
    const CIntPair grid = _pAtlas->GetGridSize();
    // Keeps the divisions below from dividing by zero when the atlas has no cells.
    if (grid.x <= 0 || grid.y <= 0)
        return;
    CSpriteVertex aVertices[4];
    // The far texture corner is one cell on: with 16 columns a flag is 1 / 16 = 0.0625 wide in u.
    BuildFlagIcon(x, y, cell.x, cell.y, cell.x + 1.0f / static_cast<float>(grid.x),
                  cell.y + 1.0f / static_cast<float>(grid.y), aVertices);
    CRenderDevice& device = *_pQevGraphics->GetDevice();
    device.SetTexture(0, _pAtlas->GetTexture());
    device.SetFVF(CSpriteVertex::_FORMAT_);
    device.DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aVertices, sizeof(CSpriteVertex));
}

void CQevBitmapFontType::DrawCurrencyIcon(std::int32_t, std::int32_t x, std::int32_t y)
{
    if (_pQevGraphics == nullptr || _pQevGraphics->GetDevice() == nullptr)
        return;
    CSpriteVertex aVertices[4];
    BuildGoldIcon(x, y, aVertices);
    CRenderDevice& device = *_pQevGraphics->GetDevice();
    device.SetTexture(0, _pQevGraphics->GetTextureHandler().GetTexture(_iGoldTexture));
    device.SetFVF(CSpriteVertex::_FORMAT_);
    device.DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aVertices, sizeof(CSpriteVertex));
}
