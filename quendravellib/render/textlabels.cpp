// The bitmap font's text in the world: a one-line label drawn at once, and the triangles of a
// centred label of several lines for a caller that keeps and draws them itself. A font pixel
// is 0.05 world units times the caller's scale, along the right and up axes.
#include "render/bitmapfonttype.h"

#include <algorithm>
#include <array>
#include <string>

#include "render/devicetexture.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/textlayout.h"
#include "render/texturehandler.h"
#include "render/vector3.h"

namespace
{
constexpr float WORLD_PER_PIXEL = 0.05f;
// The line's top in font pixels above the label's position. A glyph with yOffset 3 and height 10
// spans from 12 down to 2.
constexpr std::int32_t LABEL_TOP = 15;

// fScale is world units per font pixel here: callers pass a factor that already holds
// WORLD_PER_PIXEL.
CVector3 WorldPoint(const CVector3& position, const CVector3& up, const CVector3& right, float fScale, float px, float py)
{
    return position + right * (px * fScale) + up * (py * fScale);
}
}

// Works in two passes: the first lays the text out and finds the widest line, the second walks the
// laid-out text and emits one quad for each visible glyph. The second pass has no line handling: a
// line feed without a glyph is skipped, so the pen runs on along one line. Alignment 2 centres the
// label on the position; other values start it there.
void CBitmapFontType::DrawText3D(const CString& sText, std::int32_t iAlignment, std::int32_t iMaxWidth,
                                 const CVector3* pPosition, const CVector3* pUp, const CVector3* pRight, float fScale,
                                 float fAlpha)
{
    if (sText.IsEmpty() || pPosition == nullptr || pUp == nullptr || pRight == nullptr || _pGraphics == nullptr ||
        _pGraphics->GetDevice() == nullptr)
        return;
    CRenderDevice& device = *_pGraphics->GetDevice();
    const std::int32_t iMax = iMaxWidth != 0 ? iMaxWidth : 320;

    // The wrapping only decides the width the label is centred by.
    const std::size_t iLength = sText.Length();
    STextLayout layout(iLength);
    // References into the layout, so TakeWord and BreakBeforeWord change these same counters.
    std::int32_t& iLine = layout.iLine;
    std::int32_t& iWord = layout.iWord;
    std::int32_t iWidest = 0;
    for (std::size_t i = 0; i < iLength; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sText.GetAt(i));
        layout.sWord.push_back(static_cast<char>(c));
        if (c == _COLOR_ESCAPE_)
        {
            // The escape and its code join the pending word without adding width. An escape that
            // ends the text has no code to take.
            if (TextEscapeLength(sText, i) == 1)
                layout.sWord.push_back(sText.GetAt(++i));
            continue;
        }
        if (const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c))
        {
            const std::int32_t iAdvance = Advance(sText, i);
            iLine += iAdvance;
            iWord += iAdvance;
            // A glyph of height 0 is a blank and ends a word; its own advance is already in both
            // counters. With a limit of 320, a line at 300 and a word of 40 with its blank, iLine
            // is 340: the word moves down and the new line starts at 40.
            if (pGlyph->height == 0)
            {
                if (iLine > iMax)
                    layout.BreakBeforeWord();
                layout.TakeWord();
                iWidest = std::max(iWidest, iLine);
            }
        }
        else if (c == '\n' || c == '\r')
        {
            iWidest = std::max(iWidest, iLine);
            layout.TakeWord();
            iLine = 0;
        }
    }
    // The last word has no blank after it, so it is taken here, without a wrap test.
    layout.TakeWord();
    iWidest = std::max(iWidest, iLine);

    CDeviceTexture* pFontTexture = _pGraphics->GetTextureHandler().GetTexture(_TextureId);
    device.SetTexture(0, pFontTexture);
    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_ANISOTROPIC_);
    device.SetRenderState(_RS_LIGHTING_, 0);
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_DIFFUSE_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_DIFFUSE_);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetRenderState(_RS_ALPHATESTENABLE_, 1);

    // The fraction is cut off: 0.5 gives 127.5 and so the byte 127.
    const std::uint32_t iAlphaByte = static_cast<std::uint32_t>(static_cast<std::int32_t>(fAlpha * 255.0f)) & 0xFFu;
    // The caller's alpha replaces the colour's own, for the font's colour and for colour codes
    // alike.
    const auto WithAlpha = [&](std::uint32_t iColor) { return (iColor & 0x00FFFFFFu) | (iAlphaByte << 24); };
    std::uint32_t iColor = WithAlpha(_PackedColor);
    const float k = WORLD_PER_PIXEL * fScale;
    // The minus applies before the division, which cuts towards zero: a width of 101 starts the
    // pen at -50.
    std::int32_t x = iAlignment == 2 ? -iWidest / 2 : 0;

    // Drawn in batches, so a label of any length stays within the array.
    std::array<STextVertex, _LABEL_BATCH_GLYPHS_ * 6> aVertices;
    std::size_t iGlyphs = 0;
    // Draws the waiting glyphs, two triangles each, and empties the batch. It does nothing on an
    // empty batch, so the closing call is harmless after an exactly full one.
    const auto Flush = [&]() {
        if (iGlyphs == 0)
            return;
        device.SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_ | _FVF_TEX1_);
        device.DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(iGlyphs * 2), aVertices.data(),
                               sizeof(STextVertex));
        iGlyphs = 0;
    };
    const CString sLaidText(layout.sLaid);
    for (std::size_t i = 0; i < sLaidText.Length(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sLaidText.GetAt(i));
        if (c == _COLOR_ESCAPE_)
        {
            // An unknown or missing code keeps the current colour. TakeColorCode leaves i on the
            // code character, so the loop steps past it.
            if (const CColor* pColor = TakeColorCode(sLaidText, i))
                iColor = WithAlpha(pColor->ToARGB());
            continue;
        }
        const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c);
        if (pGlyph == nullptr)
            continue;
        if (pGlyph->height < 1)
        {
            x += pGlyph->xAdvance;
            continue;
        }
        const auto [fLeft, fRight, fTop, fBottom, cell] =
            TextQuad(*pGlyph, x, LABEL_TOP, 0.0f, _TextureWidth, _TextureHeight);
        const auto Put = [&](STextVertex& vertex, float px, float py, float u, float v) {
            const CVector3 point = WorldPoint(*pPosition, *pUp, *pRight, k, px, py);
            vertex = {point.x, point.y, point.z, iColor, u, v};
        };
        STextVertex* p = &aVertices[iGlyphs * 6];
        Put(p[0], fLeft, fBottom, cell.fULeft, cell.fVBottom);
        Put(p[1], fRight, fBottom, cell.fURight, cell.fVBottom);
        Put(p[2], fLeft, fTop, cell.fULeft, cell.fVTop);
        Put(p[3], fRight, fTop, cell.fURight, cell.fVTop);
        // The quad is split along the diagonal from bottom right to top left. The two triangles
        // wind opposite ways, so both show only while culling is off.
        p[4] = p[1];
        p[5] = p[2];
        if (++iGlyphs == _LABEL_BATCH_GLYPHS_)
            Flush();
        x += Advance(sLaidText, i);
    }
    Flush();

    // The stage goes back to fixed values, not to saved ones. Lighting stays off, and blending and
    // the alpha test stay on, after the call.
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
}

// Writes six vertices of five floats (position, then u and v) for each visible glyph and returns
// the number of vertices, not of glyphs or floats. pOut is not bounded here, so the caller must
// provide 30 floats for every character that can show. No device is touched.
std::int32_t CBitmapFontType::BuildLabelVertices(float* pOut, const CString& sText, const CVector3* pPosition,
                                                 const CVector3* pUp, const CVector3* pRight, float fScale)
{
    if (sText.IsEmpty() || pOut == nullptr || pPosition == nullptr || pUp == nullptr || pRight == nullptr)
        return 0;
    // No markup here: every character is a glyph or nothing.
    const std::size_t iLength = sText.Length();
    STextLayout layout(iLength);
    std::int32_t& iLine = layout.iLine;
    std::int32_t& iWord = layout.iWord;
    std::vector<std::int32_t>& aiLines = layout.aiLines;
    // Text past the line limit is left out. The line still open is added after the loop, so
    // aiLines can hold one entry more than _MAX_LINES_.
    for (std::size_t i = 0; i < iLength && aiLines.size() < _MAX_LINES_; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sText.GetAt(i));
        layout.sWord.push_back(static_cast<char>(c));
        if (const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c))
        {
            const std::int32_t iAdvance = Advance(sText, i);
            iLine += iAdvance;
            iWord += iAdvance;
            if (pGlyph->height == 0)
            {
                // The wrap width is fixed at 320 font pixels. BreakBeforeWord adds a line feed and
                // a width together, which keeps aiLines in step with the breaks in sLaid.
                if (iLine > 320)
                    layout.BreakBeforeWord();
                layout.TakeWord();
            }
        }
        else if (c == '\n' || c == '\r')
        {
            // The break character is already in the pending word, so it reaches sLaid here and
            // gets its own width entry. A carriage return followed by a line feed therefore counts
            // as two breaks.
            layout.TakeWord();
            aiLines.push_back(iLine);
            iLine = 0;
        }
    }
    layout.TakeWord();
    // The last line is added even when it is empty, so front() below has an element.
    aiLines.push_back(iLine);

    const std::int32_t iLineHeight = _Glyphs.GetLineHeight();
    // The pen starts at the top of the block and drops one line per break. Three lines of height
    // 16 have their tops at 48, 32 and 16, so the block stands on the position.
    std::int32_t y = iLineHeight * static_cast<std::int32_t>(aiLines.size());
    std::int32_t x = -aiLines.front() / 2;
    const float k = WORLD_PER_PIXEL * fScale;
    std::int32_t iCount = 0;
    std::size_t iEntry = 0;
    const CString sLaidText(layout.sLaid);
    for (std::size_t i = 0; i < sLaidText.Length(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sLaidText.GetAt(i));
        if (const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c))
        {
            if (pGlyph->height < 1)
            {
                x += pGlyph->xAdvance;
                continue;
            }
            const auto [fLeft, fRight, fTop, fBottom, cell] =
                TextQuad(*pGlyph, x, y, 0.0f, _TextureWidth, _TextureHeight);
            const auto Put = [&](float px, float py, float u, float v) {
                const CVector3 point = WorldPoint(*pPosition, *pUp, *pRight, k, px, py);
                float* p = pOut + static_cast<std::size_t>(iCount) * 5;
                p[0] = point.x;
                p[1] = point.y;
                p[2] = point.z;
                p[3] = u;
                p[4] = v;
                ++iCount;
            };
            Put(fLeft, fBottom, cell.fULeft, cell.fVBottom);
            Put(fRight, fBottom, cell.fURight, cell.fVBottom);
            Put(fLeft, fTop, cell.fULeft, cell.fVTop);
            Put(fRight, fTop, cell.fURight, cell.fVTop);
            Put(fRight, fBottom, cell.fURight, cell.fVBottom);
            Put(fLeft, fTop, cell.fULeft, cell.fVTop);
            x += Advance(sLaidText, i);
        }
        else if (c == '\n' || c == '\r')
        {
            ++iEntry;
            // Each line is centred by its own width, unlike the one-line label, which uses the
            // widest.
            x = iEntry < aiLines.size() ? -aiLines[iEntry] / 2 : 0;
            y -= iLineHeight;
        }
    }
    return iCount;
}
