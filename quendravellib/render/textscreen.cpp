// The bitmap font's screen text: a word-wrapped block placed by orientation and alignment,
// drawn in screen pixels (y up from the bottom edge) from one batch shared by all bitmap
// fonts, drawn whenever it holds _BATCH_FLUSH_ glyphs.
#include "render/bitmapfonttype.h"

#include <algorithm>
#include <array>
#include <string>

#include "render/devicetexture.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/textlayout.h"
#include "render/texturehandler.h"
#include "render/vector4.h"

namespace
{
// Holds glyphs only during one DrawScreenText call, which draws the rest before it returns. As all
// fonts share it, two texts must not be built at the same time. _BATCH_FLUSH_ must not exceed
// _BATCH_GLYPHS_, or the writes would pass its end.
std::array<STextVertex, CBitmapFontType::_BATCH_GLYPHS_ * 6> s_aBatch;
}

// For row vectors: the translation stands in the fourth row. With left 0 and right 800, x = 0 maps
// to -1 and x = 800 to 2 - 1 = 1. Opposite sides must differ, as each difference is a divisor.
CMatrix4 TextOrthoOffCenter(float fLeft, float fRight, float fBottom, float fTop, float fNear, float fFar)
{
    CMatrix4 result;
    result.FromRows(CVector4(2.0f / (fRight - fLeft), 0.0f, 0.0f, 0.0f), CVector4(0.0f, 2.0f / (fTop - fBottom), 0.0f, 0.0f),
                    CVector4(0.0f, 0.0f, 1.0f / (fFar - fNear), 0.0f),
                    CVector4((fLeft + fRight) / (fLeft - fRight), (fTop + fBottom) / (fBottom - fTop),
                             fNear / (fNear - fFar), 1.0f));
    return result;
}

// Turns the glyph's texel rectangle into fractions of the texture: x 64 and width 16 in a texture
// 256 wide give 0.25 to 0.3125. A size of 0 is read as 1, which keeps the division defined.
STextCell TextCell(const CBitmapGlyph& glyph, std::int32_t iTextureWidth, std::int32_t iTextureHeight)
{
    const float fWidth = static_cast<float>(std::max(1, iTextureWidth));
    const float fHeight = static_cast<float>(std::max(1, iTextureHeight));
    STextCell cell;
    cell.fULeft = static_cast<float>(glyph.x) / fWidth;
    cell.fURight = static_cast<float>(glyph.x + glyph.width) / fWidth;
    cell.fVTop = static_cast<float>(glyph.y) / fHeight;
    cell.fVBottom = static_cast<float>(glyph.y + glyph.height) / fHeight;
    return cell;
}

CString TrimText(const CString& sText)
{
    const CString sTrimmed = sText.Trim();
    // The loop looks for one character that is not blank. Finding none means the text was all
    // blanks, and the result is empty; a carriage return counts as content.
    for (std::size_t i = 0; i < sTrimmed.Length(); ++i)
    {
        const char c = sTrimmed.GetAt(i);
        if (c != ' ' && c != '\t' && c != '\n')
            return sTrimmed;
    }
    return CString();
}

// The font's offsets run downwards while y runs up, so yOffset and height are subtracted. With y
// 100, yOffset 3, height 10 and a shift of 0.5, the top is 97.5 and the bottom 87.5.
STextQuad TextQuad(const CBitmapGlyph& glyph, std::int32_t x, std::int32_t y, float fShift, std::int32_t iTextureWidth,
                   std::int32_t iTextureHeight)
{
    STextQuad quad;
    quad.fLeft = static_cast<float>(x + glyph.xOffset) + fShift;
    quad.fRight = quad.fLeft + static_cast<float>(glyph.width);
    quad.fTop = static_cast<float>(y - glyph.yOffset) + fShift;
    quad.fBottom = quad.fTop - static_cast<float>(glyph.height);
    quad.cell = TextCell(glyph, iTextureWidth, iTextureHeight);
    return quad;
}

std::size_t TextEscapeLength(const CString& sText, std::size_t i)
{
    // i must be an index within the text; at or past its end this unsigned difference would wrap
    // round. A tag escape with two characters left gives 2.
    const std::size_t iLeft = sText.Length() - i - 1;
    const unsigned char c = static_cast<unsigned char>(sText.GetAt(i));
    if (c == CBitmapFontType::_COLOR_ESCAPE_)
        return std::min<std::size_t>(1, iLeft);
    if (c == CBitmapFontType::_TAG_ESCAPE_)
        return std::min<std::size_t>(3, iLeft);
    return 0;
}

// The caller has already put the escape character itself into the pending word, so just the
// characters after it are added here.
bool TakeLayoutEscape(const CString& sText, std::size_t& i, STextLayout& layout)
{
    const unsigned char c = static_cast<unsigned char>(sText.GetAt(i));
    if (c == CBitmapFontType::_COLOR_ESCAPE_ || c == CBitmapFontType::_TAG_ESCAPE_)
    {
        const std::size_t iSkip = TextEscapeLength(sText, i);
        layout.sWord.append(sText.CStr() + i + 1, iSkip);
        i += iSkip;
        // The width added must equal the pen's step for the icon in DrawScreenText, or centred and
        // right aligned lines would shift; the same holds for the 16 of the currency sign.
        if (c == CBitmapFontType::_TAG_ESCAPE_)
            layout.iLine += 24;
        return true;
    }
    if (c == CBitmapFontType::_CURRENCY_ESCAPE_)
    {
        layout.iLine += 16;
        return true;
    }
    return false;
}

const CColor* TakeColorCode(const CString& sText, std::size_t& i)
{
    if (TextEscapeLength(sText, i) != 1)
        return nullptr;
    // i moves on to the code character even when the code is unknown, so a bad code is swallowed
    // and not drawn as a glyph.
    return CBitmapFontType::FindColorCode(sText.GetAt(++i));
}

void TakeTag(const CString& sText, std::size_t& i, char (&aTag)[4])
{
    const std::size_t iSkip = TextEscapeLength(sText, i);
    // Places without a character are filled with zeros. At most three are copied, so the fourth is
    // zero and the tag is terminated.
    for (std::size_t j = 0; j < 4; ++j)
        aTag[j] = j < iSkip ? sText.GetAt(i + 1 + j) : '\0';
    i += iSkip;
}

// Sets texture and vertex format for every batch, so it does not depend on what was bound since
// the last one. It uses _pGraphics unchecked; DrawScreenText tests it first.
void CBitmapFontType::DrawBatch(CRenderDevice& device, const void* pVertices, std::size_t iGlyphs)
{
    if (iGlyphs == 0)
        return;
    device.SetTexture(0, _pGraphics->GetTextureHandler().GetTexture(_TextureId));
    device.SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_ | _FVF_TEX1_);
    device.DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(iGlyphs * 2), pVertices, sizeof(STextVertex));
}

// Lays the text out into sLaid with one width per line, places the first line and the anchor, then
// walks sLaid and fills the batch. referenceArea receives the screen size even when nothing is
// drawn.
void CBitmapFontType::DrawScreenText(const CString& sText, std::int32_t iAlignment, std::int32_t iOrientation,
                                     CIntPair position, CIntPair size, std::int32_t iBorderX, std::int32_t iBorderY,
                                     CIntPair& referenceArea)
{
    referenceArea = CIntPair(_ScreenWidth, _ScreenHeight);
    const CString sTrimmed = TrimText(sText);
    if (sTrimmed.IsEmpty() || _pGraphics == nullptr || _pGraphics->GetDevice() == nullptr)
        return;
    CRenderDevice& device = *_pGraphics->GetDevice();
    // Both matrices are put back at the end. The early return stands before the first change, so
    // no path leaves the screen projection set.
    const CMatrix4 savedWorld = device.GetTransform(_TS_WORLD_);
    const CMatrix4 savedProjection = device.GetTransform(_TS_PROJECTION_);
    device.SetTransform(_TS_WORLD_, CMatrix4());
    device.SetTransform(_TS_PROJECTION_, TextOrthoOffCenter(0.0f, static_cast<float>(_ScreenWidth), 0.0f,
                                                            static_cast<float>(_ScreenHeight), 0.0f, 1.0f));
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_DIFFUSE_);
    device.SetTextureStageState(1, _TSS_COLOROP_, _TOP_DISABLE_);
    // Alpha comes from the texture alone, so the alpha byte of the text colour has no effect here,
    // unlike in DrawText3D.
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_SELECTARG1_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);

    // A width of 0 means no box: the text wraps at 320 and the position is not used.
    const bool bNoWidth = size.x == 0;
    const std::int32_t iMax = bNoWidth ? 320 : size.x;
    const std::int32_t bx2 = 2 * iBorderX;

    // Layout: the text with line feeds where it wraps, and the width of every line.
    const std::size_t iLength = sTrimmed.Length();
    STextLayout layout(iLength);
    std::int32_t& iLine = layout.iLine;
    std::int32_t& iWord = layout.iWord;
    std::vector<std::int32_t>& aiLines = layout.aiLines;
    std::int32_t iWidest = 0;
    for (std::size_t i = 0; i < iLength && aiLines.size() < _MAX_LINES_; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sTrimmed.GetAt(i));
        layout.sWord.push_back(static_cast<char>(c));
        if (TakeLayoutEscape(sTrimmed, i, layout))
            continue;
        if (const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c))
        {
            const std::int32_t iAdvance = Advance(sTrimmed, i);
            iLine += iAdvance;
            iWord += iAdvance;
            if (pGlyph->height == 0)
            {
                // The line breaks when it reaches the width less both borders: with a width of 200
                // and a border of 10, at 180. The blank's own advance counts too.
                if (iLine + bx2 >= iMax)
                    layout.BreakBeforeWord();
                layout.TakeWord();
                iWidest = std::max(iWidest, iLine);
            }
            else if (iLine + bx2 >= iMax && iWord > 50)
            {
                layout.BreakBeforeWord();
                layout.TakeWord();
                iWidest = iMax - bx2;
            }
        }
        else if (c == '\n' || c == '\r')
        {
            // The break character goes into sLaid with the word and one width is added for it, so
            // the draw pass can count breaks to find a line's width.
            iWidest = std::max(iWidest, iLine);
            layout.TakeWord();
            aiLines.push_back(iLine);
            iLine = 0;
        }
    }
    if (iWord > iMax)
    {
        iLine = iWord;
        layout.TakeWord();
    }
    else
    {
        // The loop tests at blanks or in long words, so a short last word gets its wrap test here.
        if (iLine + bx2 > iMax)
            layout.BreakBeforeWord();
        layout.TakeWord();
    }
    iWidest = std::max(iWidest, iLine);
    // Added even for an empty last line, so front() below is valid.
    aiLines.push_back(iLine);
    const std::int32_t iLineHeight = _Glyphs.GetLineHeight();
    const std::int32_t iBlockHeight = iLineHeight * static_cast<std::int32_t>(aiLines.size()) + 2 * iBorderY;

    // Placement of the first line's pen and of the anchor every line starts from.
    const std::int32_t W = referenceArea.x;
    const std::int32_t H = referenceArea.y;
    const std::int32_t iFirst = aiLines.front();
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t iAnchor = 0;
    if (bNoWidth)
    {
        y = H / 2 - iBlockHeight / 2;
        iAnchor = W / 2;
        x = W / 2 - iFirst / 2;
    }
    else if (iOrientation == UPPER_LEFT)
    {
        // position.y counts down from the top edge: a height of 600, a position of 20 and a border
        // of 5 put the first line's top at 575.
        y = H - position.y - iBorderY;
        if (iAlignment == 0)
            iAnchor = x = position.x + iBorderX;
        else if (iAlignment == 2)
        {
            iAnchor = position.x + iBorderX + iMax / 2;
            x = iAnchor - iFirst / 2;
        }
        else
        {
            // Lines end at the right edge of the box. With position.x 100, a width of 200 and a
            // first line of 80, the pen starts at 220 and the line ends at 300.
            iAnchor = position.x + iMax;
            x = iAnchor - iFirst;
        }
    }
    else if (iOrientation == LOWER_LEFT)
    {
        // Offsets are negative above the bottom edge: a position.y of -50 with a border of 5 gives
        // 45.
        y = -(position.y + iBorderY);
        if (iAlignment == 0)
            iAnchor = x = position.x;
        else if (iAlignment == 2)
        {
            // Centred lines lie around position.x itself here, not around the middle of the box.
            iAnchor = position.x;
            x = position.x - iFirst / 2;
        }
        else
        {
            iAnchor = position.x + iMax;
            x = iAnchor - iFirst;
        }
    }
    else if (iOrientation == CENTER)
    {
        // The position is an offset from the middle of the screen, with positive y going down: a
        // height of 600 and a position.y of 100 give 200.
        y = H / 2 - position.y;
        iAnchor = W / 2 + position.x;
        // Right aligned, every line ends at the anchor.
        x = iAlignment == 0 ? iAnchor : iAlignment == 2 ? iAnchor - iFirst / 2 : iAnchor - iFirst;
    }
    else
    {
        y = iBorderY;
        iAnchor = x = iBorderX;
    }

    device.SetRenderState(_RS_ALPHATESTENABLE_, 1);
    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_ANISOTROPIC_);
    std::uint32_t iColor = _PackedColor;
    std::size_t iBatch = 0;
    std::size_t k = 0;
    const CString sLaidText(layout.sLaid);
    for (std::size_t i = 0; i < sLaidText.Length(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sLaidText.GetAt(i));
        if (c == _COLOR_ESCAPE_)
        {
            if (const CColor* pColor = TakeColorCode(sLaidText, i))
                iColor = pColor->ToARGB();
            continue;
        }
        if (c == _TAG_ESCAPE_)
        {
            char aTag[4];
            // TakeTag leaves i on the tag's last character, so no part of the tag is drawn as
            // text.
            TakeTag(sLaidText, i, aTag);
            device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
            DrawTagIcon(aTag, x, y);
            x += 24;
            continue;
        }
        if (c == _CURRENCY_ESCAPE_)
        {
            DrawCurrencyIcon(0, x, y);
            x += 16;
            continue;
        }
        if (const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c))
        {
            if (pGlyph->height < 1)
            {
                x += pGlyph->xAdvance;
                continue;
            }
            const auto [fLeft, fRight, fTop, fBottom, cell] =
                TextQuad(*pGlyph, x, y, 0.5f, _TextureWidth, _TextureHeight);
            STextVertex* p = &s_aBatch[iBatch * 6];
            // A z of 1 lies on the far plane of the projection set above, still within its volume.
            // The corners run in the same order as in DrawText3D.
            p[0] = {fLeft, fBottom, 1.0f, iColor, cell.fULeft, cell.fVBottom};
            p[1] = {fRight, fBottom, 1.0f, iColor, cell.fURight, cell.fVBottom};
            p[2] = {fLeft, fTop, 1.0f, iColor, cell.fULeft, cell.fVTop};
            p[3] = {fRight, fTop, 1.0f, iColor, cell.fURight, cell.fVTop};
            p[4] = p[1];
            p[5] = p[2];
            // Drawing at the limit frees the array for the next glyph, so the length of the text
            // is not bounded by it.
            if (++iBatch == _BATCH_FLUSH_)
            {
                DrawBatch(device, s_aBatch.data(), iBatch);
                iBatch = 0;
            }
            x += Advance(sLaidText, i);
            continue;
        }
        if (c == '\n' || c == '\r')
        {
            ++k;
            const std::int32_t iEntry = k < aiLines.size() ? aiLines[k] : 0;
            // Each line starts from the anchor by its own width. With the anchor at 400 and a
            // width of 120, a centred line starts at 340, a left aligned one at 400 and a right
            // aligned one at 280.
            x = iAlignment == 2 ? iAnchor - iEntry / 2 : iAlignment == 0 ? iAnchor : iAnchor - iEntry;
            y -= iLineHeight;
        }
    }
    // The remaining glyphs must be drawn before the states and matrices below change, as their
    // vertices are in screen pixels.
    DrawBatch(device, s_aBatch.data(), iBatch);

    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    device.SetTransform(_TS_WORLD_, savedWorld);
    device.SetTransform(_TS_PROJECTION_, savedProjection);
}
