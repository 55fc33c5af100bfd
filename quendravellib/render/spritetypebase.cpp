#include "render/spritetypebase.h"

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
