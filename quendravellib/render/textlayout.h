// What the bitmap font's drawing routines share: the coloured glyph vertex, a glyph's cell
// in the texture, the off-centre orthographic projection and the length of an escape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/string.h"
#include "render/matrix4.h"

struct CBitmapGlyph;
class CColor;

// The working state of a layout pass: the laid-out text, the pending word, the widths of
// the current line and of the pending word, and the line widths found so far.
struct STextLayout
{
    std::string sLaid;
    std::string sWord;
    std::vector<std::int32_t> aiLines;
    std::int32_t iLine = 0;
    std::int32_t iWord = 0;

    explicit STextLayout(std::size_t iLength) { sLaid.reserve(iLength + iLength / 2 + 64); }
    // The pending word into the laid-out text, and a new word begun.
    void TakeWord()
    {
        sLaid += sWord;
        sWord.clear();
        iWord = 0;
    }
    // A line break before the pending word: the line so far ends without it, the word opens
    // the next one.
    void BreakBeforeWord()
    {
        sLaid.push_back('\n');
        aiLines.push_back(iLine - iWord);
        iLine = iWord;
    }
};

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

// A glyph's quad at the pen (x, y the line's top, y up), moved by the shift in x and y, and
// its cell.
struct STextQuad
{
    float fLeft;
    float fRight;
    float fTop;
    float fBottom;
    STextCell cell;
};
STextQuad TextQuad(const CBitmapGlyph& glyph, std::int32_t x, std::int32_t y, float fShift, std::int32_t iTextureWidth,
                   std::int32_t iTextureHeight);
// The text without leading and trailing blanks, tabs and line feeds; empty when it has
// nothing else.
CString TrimText(const CString& sText);
// The characters an escape at i takes after it: 1 for a colour code, 3 for a tag, fewer
// when the text ends first; 0 for any other character.
std::size_t TextEscapeLength(const CString& sText, std::size_t i);
// At an escape of the text routines that know tags and the currency: the characters the
// escape takes go to the pending word and the width it takes to the line; true when the
// character at i was one (i then at its last character).
bool TakeLayoutEscape(const CString& sText, std::size_t& i, STextLayout& layout);
// At a colour escape: the code's colour (null when the code is unknown or missing), i past
// the code.
const CColor* TakeColorCode(const CString& sText, std::size_t& i);
// At a tag escape: its up to three characters and a zero into aTag, i past them.
void TakeTag(const CString& sText, std::size_t& i, char (&aTag)[4]);
