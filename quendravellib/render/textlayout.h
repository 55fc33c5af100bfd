// What the bitmap font's drawing routines share: the coloured glyph vertex, a glyph's cell
// in the texture, the off-centre orthographic projection and the length of an escape.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/string.h"
#include "render/matrix4.h"

struct CBitmapGlyph;

// Position, packed ARGB colour, texture coordinates: 24 bytes.
struct STextVertex
{
    float x;
    float y;
    float z;
    std::uint32_t iColor;
    float u;
    float v;
};

// Position and texture coordinates: 20 bytes.
struct STextPlainVertex
{
    float x;
    float y;
    float z;
    float u;
    float v;
};

struct STextCell
{
    float fULeft = 0.0f;
    float fURight = 0.0f;
    float fVTop = 0.0f;
    float fVBottom = 0.0f;
};

// Left-handed, x from left to right and y from bottom to top over the volume.
CMatrix4 TextOrthoOffCenter(float fLeft, float fRight, float fBottom, float fTop, float fNear, float fFar);
STextCell TextCell(const CBitmapGlyph& glyph, std::int32_t iTextureWidth, std::int32_t iTextureHeight);
// The text without leading and trailing blanks, tabs and line feeds; empty when it has
// nothing else.
CString TrimText(const CString& sText);
// The characters an escape at i takes after it: 1 for a colour code, 3 for a tag, fewer
// when the text ends first; 0 for any other character.
std::size_t TextEscapeLength(const CString& sText, std::size_t i);
