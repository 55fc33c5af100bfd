// The bitmap font's text drawn into a texture: the text wrapped to a width, a box around it,
// a render-target texture of power-of-two sides (kept while its size fits), an optional
// nine-slice background, then the glyphs, one strip each.
#include "render/bitmapfonttype.h"

#include <algorithm>
#include <string>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "render/devicebuffer.h"
#include "render/devicetexture.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/textlayout.h"
#include "render/texttarget.h"
#include "render/texturehandler.h"

namespace
{
// The background's 54 vertices: nine cells of two triangles over the box.
void BuildBackground(STextPlainVertex* pOut, std::int32_t tw, std::int32_t th, std::int32_t bw, std::int32_t bh,
                     std::int32_t bx, std::int32_t by, std::int32_t Ph)
{
    // Texture coordinates count against the power-of-two side that holds the picture, not the
    // picture's own side: a picture 100 wide is taken to lie in a texture 128 wide, so its right
    // edge is at 100 / 128 = 0.78.
    const float pw = static_cast<float>(NextPowerOfTwo(static_cast<std::uint32_t>(std::max(1, bw))));
    const float ph = static_cast<float>(NextPowerOfTwo(static_cast<std::uint32_t>(std::max(1, bh))));
    // The cuts of the grid. The outer cells keep the border's size and the middle ones stretch:
    // with tw = 200 and bx = 10 the x cuts are 0, 10, 188 and 198. y runs upwards, so the top row
    // starts at Ph.
    const float afX[4] = {0.0f, static_cast<float>(bx), static_cast<float>(tw - 2 - bx), static_cast<float>(tw - 2)};
    const float afY[4] = {static_cast<float>(Ph), static_cast<float>(Ph - by), static_cast<float>(Ph - th + 2 + by),
                          static_cast<float>(Ph - th + 2)};
    const float afU[4] = {0.0f, bx / pw, bw / pw - bx / pw, bw / pw};
    const float afV[4] = {0.0f, by / ph, bh / ph - by / ph, bh / ph};
    std::size_t n = 0;
    const auto Put = [&](int c, int r) {
        // The half pixel puts texel centres on pixel centres under Direct3D 9 rasterisation;
        // without it the picture would blur.
        pOut[n++] = {afX[c] - 0.5f, afY[r] - 0.5f, 0.5f, afU[c], afV[r]};
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            // Row r is the upper one (larger y), r + 1 the lower.
            Put(c, r + 1);
            Put(c, r);
            Put(c + 1, r + 1);
            // Both triangles of a cell run clockwise with y up, so culling treats them alike.
            Put(c + 1, r + 1);
            Put(c, r);
            Put(c + 1, r);
        }
}
}

// A word is collected until a blank, a line break or the end of the text closes it, and only then
// is it decided whether it stays on the line. A single word wider than the limit is therefore not
// cut. aiLineWidths is replaced and gets at least one entry even for empty text; CreateTextTexture
// relies on that when it takes the widest and the first line.
CString CBitmapFontType::LayOutLines(const CString& sText, std::int32_t iMaxWidth, const CIntPair& border,
                                     std::vector<std::int32_t>& aiLineWidths) const
{
    const std::int32_t iMax = iMaxWidth != 0 ? iMaxWidth : 320;
    const std::uint32_t bx2 = static_cast<std::uint32_t>(2 * border.x);
    // Both side borders count towards the limit, and reaching it exactly is already too wide: with
    // iMax 320 and border.x 10 a line of 299 fits and one of 300 does not. The two modes are exact
    // opposites.
    const auto Reaches = [&](std::int32_t iLine, bool bOrEqual) {
        const std::uint32_t iLeft = static_cast<std::uint32_t>(iLine) + bx2;
        return bOrEqual ? iLeft >= static_cast<std::uint32_t>(iMax) : iLeft < static_cast<std::uint32_t>(iMax);
    };
    const std::size_t iLength = sText.Length();
    STextLayout layout(iLength);
    std::int32_t& iLine = layout.iLine;
    std::int32_t& iWord = layout.iWord;
    std::vector<std::int32_t>& aiLines = layout.aiLines;
    // Once the line limit is reached the remaining characters are dropped, but the closing line
    // after the loop is still added.
    for (std::size_t i = 0; i < iLength && aiLines.size() < _MAX_LINES_; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sText.GetAt(i));
        layout.sWord.push_back(static_cast<char>(c));
        if (TakeLayoutEscape(sText, i, layout))
            continue;
        // The glyph lookup comes before the test for line breaks, so a break character ends a line
        // only if the font has no glyph for it. Other characters without a glyph add no width.
        if (const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c))
        {
            const std::int32_t iAdvance = Advance(sText, i);
            iLine += iAdvance;
            iWord += iAdvance;
            // A glyph without height is a blank and closes the word. Its advance is already in
            // iLine: with a limit of 300, a line of 250 plus a word of 45 and a blank of 6 gives
            // 301, so the word moves down.
            if (pGlyph->height == 0)
            {
                if (Reaches(iLine, true))
                    layout.BreakBeforeWord();
                layout.TakeWord();
            }
        }
        else if (c == '\n' || c == '\r')
        {
            if (Reaches(iLine, false))
                aiLines.push_back(iLine);
            else
            {
                // The word that overflows gets a line of its own, which the break ends.
                layout.BreakBeforeWord();
                aiLines.push_back(iWord);
            }
            layout.TakeWord();
            iLine = 0;
        }
    }
    // The end of the text closes the last word, which gets the same width test as at a blank.
    if (Reaches(iLine, true))
        layout.BreakBeforeWord();
    layout.TakeWord();
    aiLines.push_back(iLine);
    aiLineWidths = std::move(aiLines);
    return CString(layout.sLaid);
}

// Takes over the caller's reference to pOld: it is either released or returned, so the caller must
// replace its pointer with the result, null included. boxSize goes in as the size of the
// background picture and comes out as the text's box.
CDeviceTexture* CBitmapFontType::CreateTextTexture(CDeviceTexture* pOld, CIntPair& textureSize, CIntPair& boxSize,
                                                   const CString& sText, CDeviceTexture* pBackground,
                                                   std::int32_t iMaxWidth, std::int32_t iFixedHeight,
                                                   const CIntPair& border, std::int32_t iAlignment, bool bFixedSize,
                                                   std::int32_t, bool)
{
    const CString sTrimmed = TrimText(sText);
    CRenderDevice* pDevice = _pGraphics != nullptr ? _pGraphics->GetDevice() : nullptr;
    if ((sTrimmed.IsEmpty() && pBackground == nullptr) || pDevice == nullptr)
    {
        if (pOld != nullptr)
            pOld->Release();
        return nullptr;
    }
    CRenderDevice& device = *pDevice;
    std::int32_t iMax = iMaxWidth;
    bool bFixed = bFixedSize;
    // With no width given, a height alone does not make the box fixed; a width and a height
    // together do, even when bFixedSize is false.
    if (iMax == 0)
        iMax = 320;
    else if (iFixedHeight != 0)
        bFixed = true;

    // Layout.
    std::vector<std::int32_t> aiLines;
    const CString sLaidText = LayOutLines(sTrimmed, iMax, border, aiLines);
    const std::int32_t iLineHeight = _Glyphs.GetLineHeight();
    const std::int32_t iTextWidth = *std::max_element(aiLines.begin(), aiLines.end());
    const std::int32_t iTextHeight = iLineHeight * static_cast<std::int32_t>(aiLines.size());

    // The box and the texture's sides.
    const CIntPair backgroundSize = boxSize;
    std::int32_t W = 0;
    std::int32_t H = 0;
    if (!bFixed)
    {
        // The box shrinks to the text: a widest line of 180 with border.x 10 gives W = 200 and a
        // texture 256 wide.
        W = iTextWidth + 2 * border.x;
        H = iTextHeight + 2 * border.y;
        boxSize = CIntPair(W, H);
    }
    else
    {
        // The texture is sized from the full W and H, while the reported box is smaller by one
        // border: width 300, height 100 and a border of 10 by 8 give a 512 x 128 texture and a 290
        // x 92 box.
        W = iMax;
        H = iFixedHeight != 0 ? iFixedHeight : iTextHeight + 2 * border.y;
        boxSize = iFixedHeight != 0 ? CIntPair(W - border.x, iFixedHeight - border.y) : CIntPair(W - border.x, H);
    }
    const std::int32_t Pw = static_cast<std::int32_t>(NextPowerOfTwo(static_cast<std::uint32_t>(std::max(1, W))));
    const std::int32_t Ph = static_cast<std::int32_t>(NextPowerOfTwo(static_cast<std::uint32_t>(std::max(1, H))));
    textureSize = CIntPair(Pw, Ph);

    CDeviceTexture* pTexture = pOld;
    // The old texture is kept only if both sides match exactly; a larger one is replaced too.
    if (pTexture != nullptr && (pTexture->GetWidth() != static_cast<std::uint32_t>(Pw) ||
                                pTexture->GetHeight() != static_cast<std::uint32_t>(Ph)))
    {
        pTexture->Release();
        pTexture = nullptr;
    }
    if (pTexture == nullptr)
    {
        pTexture = device.CreateTexture(static_cast<std::uint32_t>(Pw), static_cast<std::uint32_t>(Ph), 1,
                                        _TEXTURE_RENDER_TARGET_, _FMT_A8R8G8B8_);
        if (pTexture == nullptr)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Bitmap font \"" << _Name << "\": no text texture of " << Pw << " x " << Ph << " could be made"
                << std::endl;
            return nullptr;
        }
    }

    // Drawn without a depth buffer; the caller's target and transforms come back after.
    CTextTarget target(device);
    // The two stage states get fixed values, not the ones the caller had. Since End works only
    // once, Restore may also follow a failed Begin.
    const auto Restore = [&]() {
        target.End();
        device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
        device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    };
    if (!target.Begin(pTexture))
    {
        Restore();
        return pTexture;
    }
    // The clear colour has alpha 0, so whatever nothing is drawn over stays transparent.
    device.Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_ | _CLEAR_STENCIL_, 0x00FFFF99u, 1.0f, 0);
    device.SetTransform(_TS_WORLD_, CMatrix4());
    device.SetTransform(_TS_VIEW_, CMatrix4());
    // One unit is one pixel, with y = 0 at the bottom and Ph at the top, so lines further down
    // have a smaller y.
    device.SetTransform(_TS_PROJECTION_,
                        TextOrthoOffCenter(0.0f, static_cast<float>(Pw), 0.0f, static_cast<float>(Ph), 0.0f, 1.0f));

    if (pBackground != nullptr)
    {
        device.SetTexture(0, pBackground);
        // With blending off, the background's own alpha is written into the texture instead of
        // being mixed with the cleared colour.
        device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
        CDeviceBuffer* pBuffer = device.CreateVertexBuffer(54 * sizeof(STextPlainVertex), _USAGE_WRITEONLY_,
                                                           _FVF_XYZ_ | _FVF_TEX1_);
        std::uint8_t* pBytes = pBuffer != nullptr ? pBuffer->Lock(0, 0) : nullptr;
        if (pBytes == nullptr)
        {
            // No half-drawn texture goes back to the caller.
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Bitmap font \"" << _Name << "\": no buffer for the text's background" << std::endl;
            if (pBuffer != nullptr)
                pBuffer->Release();
            device.SetTexture(0, nullptr);
            // The caller's target goes back on the device before the texture is released.
            Restore();
            pTexture->Release();
            return nullptr;
        }
        {
            BuildBackground(reinterpret_cast<STextPlainVertex*>(pBytes), boxSize.x, boxSize.y, backgroundSize.x,
                            backgroundSize.y, border.x, border.y, Ph);
            pBuffer->Unlock();
            device.SetFVF(_FVF_XYZ_ | _FVF_TEX1_);
            device.SetStreamSource(0, pBuffer, 0, sizeof(STextPlainVertex));
            device.DrawPrimitive(_PT_TRIANGLELIST_, 0, 18);
            device.SetStreamSource(0, nullptr, 0, 0);
        }
        pBuffer->Release();
    }

    CDeviceTexture* pFontTexture = _pGraphics->GetTextureHandler().GetTexture(_TextureId);
    // Colour is the font texture times the texture factor, which carries the text colour; alpha
    // comes from the font texture alone, so the alpha of _PackedColor has no effect. Set after the
    // background is drawn, so that the text colour does not tint it.
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_TFACTOR_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_SELECTARG1_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetRenderState(_RS_TEXTUREFACTOR_, _PackedColor);
    device.SetTexture(0, pFontTexture);

    // The pen and the anchor lines start from.
    const std::int32_t iFirst = aiLines.front();
    std::int32_t x = border.x;
    std::int32_t iAnchor = border.x;
    // Alignment 2 centres and 1 aligns right, in a fixed box only. With W = 300, border.x 10 and a
    // first line of 120, centring starts at 150 - 60 = 90 and right alignment at 289 - 120 = 169.
    if (bFixed && iAlignment == 2)
    {
        iAnchor = W / 2;
        x = iAnchor - iFirst / 2;
    }
    else if (bFixed && iAlignment == 1)
    {
        iAnchor = W - border.x - 1;
        x = iAnchor - iFirst;
    }
    std::int32_t y = Ph - border.y;
    // Centres the text block vertically over the background: Ph = 128, H = 100 and a text height
    // of 32 give 128 - 34 = 94.
    if (bFixed && pBackground != nullptr)
        y = Ph - (H - iTextHeight) / 2;

    std::size_t k = 0;
    for (std::size_t i = 0; i < sLaidText.Length(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sLaidText.GetAt(i));
        if (c == _COLOR_ESCAPE_)
        {
            // A null result leaves the current colour in force; a new one lasts until the next
            // code.
            if (const CColor* pColor = TakeColorCode(sLaidText, i))
                device.SetRenderState(_RS_TEXTUREFACTOR_, pColor->ToARGB());
            continue;
        }
        if (c == _TAG_ESCAPE_)
        {
            char aTag[4];
            TakeTag(sLaidText, i, aTag);
            DrawTagIcon(aTag, x, y);
            // The font texture is bound again after an icon, because the next glyph samples stage
            // 0. The step that follows must equal the width the layout counted for the tag, or
            // aligned lines shift.
            device.SetTexture(0, pFontTexture);
            x += 24;
            continue;
        }
        if (c == _CURRENCY_ESCAPE_)
        {
            DrawCurrencyIcon(0, x, y);
            device.SetTexture(0, pFontTexture);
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
            const STextPlainVertex aQuad[4] = {{fLeft, fBottom, 1.0f, cell.fULeft, cell.fVBottom},
                                               {fRight, fBottom, 1.0f, cell.fURight, cell.fVBottom},
                                               {fLeft, fTop, 1.0f, cell.fULeft, cell.fVTop},
                                               {fRight, fTop, 1.0f, cell.fURight, cell.fVTop}};
            device.SetFVF(_FVF_XYZ_ | _FVF_TEX1_);
            device.DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aQuad, sizeof(STextPlainVertex));
            x += Advance(sLaidText, i);
            continue;
        }
        if (c == '\n' || c == '\r')
        {
            ++k;
            // k follows the breaks in the laid text, so each needs its entry in aiLines; past the
            // end the width counts as 0. A centred second line of 80 in a box of 300 starts at 150
            // - 40 = 110.
            const std::int32_t iEntry = k < aiLines.size() ? aiLines[k] : 0;
            if (!bFixed)
                x = border.x;
            else
                x = iAlignment == 2 ? iAnchor - iEntry / 2 : iAlignment == 1 ? iAnchor - iEntry : iAnchor;
            y -= iLineHeight;
        }
    }
    device.SetTexture(0, nullptr);
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    // Has to run before the return, so that the texture is no longer the render target when the
    // caller draws with it.
    Restore();
    return pTexture;
}
