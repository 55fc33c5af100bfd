/*
 * Gives the 2D types their neutral defaults and two shared helpers that load and give back a
 * cached texture. The rectangle test asks the virtual GetSize, so a derived type that overrides
 * the size gets a working hit test with it.
 */
#include "render/spritetypebase.h"

#include "render/graphics.h"

CSpriteTypeBase::CSpriteTypeBase() = default;

CSpriteTypeBase::~CSpriteTypeBase() = default;

bool CSpriteTypeBase::IsInside(const CVector2& point, const CVector2& origin, float fScale)
{
    const CPoint16Value size = GetSize();
    return point.x >= origin.x && point.y >= origin.y && point.x <= origin.x + size.x * fScale
        && point.y <= origin.y + size.y * fScale;
}

CPoint16Value CSpriteTypeBase::GetSize() { return CPoint16Value{}; }

bool CSpriteTypeBase::IsTransparentAt(const CVector2&, std::uint16_t) { return false; }

std::int32_t CSpriteTypeBase::GetEffectId() { return -1; }

void CSpriteTypeBase::SetTransparencyCheck(bool) {}

void CSpriteTypeBase::SetAlwaysTransparent() {}

void CSpriteTypeBase::LoadTypeTexture(CGraphics& graphics, const CString& sFile, std::int32_t& iId,
                                      CDeviceTexture*& pTexture, CIntPair& size)
{
    CTextureHandler& textures = graphics.GetTextureHandler();
    const std::int32_t iNew = textures.LoadTexture(sFile, true);
    if (iNew < 0)
        return;
    // The new slot is taken before the old one is given back, so loading the same file again does
    // not drop its last reference in between.
    if (iId >= 0)
        textures.ReleaseTexture(iId);
    iId = iNew;
    pTexture = textures.GetTexture(iNew);
    size = textures.GetTextureSize(iNew);
}

void CSpriteTypeBase::ReleaseTypeTexture(CGraphics* pGraphics, std::int32_t& iId, CDeviceTexture*& pTexture)
{
    if (iId >= 0 && pGraphics != nullptr)
        pGraphics->GetTextureHandler().ReleaseTexture(iId);
    iId = -1;
    pTexture = nullptr;
}
