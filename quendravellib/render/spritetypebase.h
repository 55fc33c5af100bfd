// CSpriteTypeBase: the base of the 2D types that container objects are drawn with: their
// size, and the pixel-exact hit test of their texture. The sprite types of the interface
// fill these in; the base has no size and no pixel that stops a hit.
#pragma once

#include "render/objecttype.h"
#include "render/vector2.h"

class CSpriteTypeBase : public CObjectType
{
public:
    CSpriteTypeBase();
    ~CSpriteTypeBase() override;

    virtual CPoint16Value GetSize();
    // Whether the point lies in the type's rectangle placed at the origin with the scale.
    virtual bool IsInside(const CVector2& point, const CVector2& origin, float fScale);
    // Whether the texel at the point (relative to the top-left corner) of the frame lets
    // a hit through.
    virtual bool IsTransparentAt(const CVector2& point, std::uint16_t iFrame);
};
