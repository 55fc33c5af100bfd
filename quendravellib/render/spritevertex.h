// CSpriteVertex: the vertex of the interface sprites: a position and one texture
// coordinate, 20 bytes, drawn with _FVF_XYZ_ | _FVF_TEX1_.
#pragma once

#include <cstdint>

#include "render/devicetypes.h"

struct CSpriteVertex
{
    static constexpr std::uint32_t _FORMAT_ = _FVF_XYZ_ | _FVF_TEX1_;

    float x;
    float y;
    float z;
    float u;
    float v;
};

static_assert(sizeof(CSpriteVertex) == 20, "the sprite vertex is drawn with a stride of 20");
