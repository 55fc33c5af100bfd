/*
 * Draws and measures text in one font read from the engine's script files. PostRead opens the face
 * once the tokens are in and packs its glyphs into a texture, the atlas; text then becomes quads
 * that AddTextQuads collects in the graphics object's shared batch and DrawQuads sends to the
 * device. DrawScreenText does this straight to the current target, CreateTextTexture into a
 * texture of its own, optionally over a background. The measuring methods ask the face alone, so
 * they work without a device. A face that did not open makes drawing and measuring return early,
 * after one logged line.
 */
#include "render/fonttype.h"

#include <algorithm>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "foundation/persistentreader.h"
#include "render/devicetexture.h"
#include "render/glyphbatch.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/spritevertex.h"
#include "render/texttarget.h"

namespace
{
// The width is fixed, and glyphs are packed in rows up to the height limit below.
constexpr std::int32_t s_iAtlasWidth = 512;
constexpr std::int32_t s_iMaxAtlasHeight = 2048;
// Wide enough for any line: measuring without a box.
constexpr std::int32_t s_iUnbounded = 1 << 24;
// The height the text wrapper is given: a text box is not cut by its height.
constexpr std::int32_t s_iWrapHeight = 2000;

// One wrapper for the whole program, shared by every font.
CFontType::FTextWrapper s_pTextWrapper = nullptr;

std::int32_t PowerOfTwo(std::int32_t iValue)
{
    // Zero and negative sizes are raised to 1 before the rounding; 300 gives 512.
    return static_cast<std::int32_t>(NextPowerOfTwo(static_cast<std::uint32_t>(std::max(1, iValue))));
}

// Truncates instead of rounding, so 0.5 becomes 127. Expects 0 to 1: only the low byte is kept, so
// a larger value would wrap and not saturate.
std::uint32_t Channel(float fValue) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(fValue * 255.0f)) & 0xFF; }

std::uint32_t Pack(const CColor& color)
{
    return (Channel(color.GetAlpha()) << 24) | (Channel(color.GetRed()) << 16) | (Channel(color.GetGreen()) << 8)
         | Channel(color.GetBlue());
}
}

// The device is fetched once here and kept; without a graphics object the font has none. A suffix
// width of -1 means not measured yet, since 0 could be a real width.
CFontType::CFontType(CGraphics* pGraphics)
    : _pDevice(pGraphics != nullptr ? pGraphics->GetDevice() : nullptr),
      _pGraphics(pGraphics),
      _Height(0),
      _PackedColor(0xFFFFFFFFu),
      _SavedPackedColor(0xFFFFFFFFu),
      _SuffixWidth(-1),
      _pAtlas(nullptr),
      _FailureTold(false)
{
}

CFontType::~CFontType() { ReleaseAtlas(); }

void CFontType::Write(CPersistentWriter&) const {}

void CFontType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FONTNAME_:
        reader.ReadString(_FaceName);
        break;
    case _KEYWORD_HEIGHT_:
        reader.ReadUnsigned(_Height);
        break;
    case _KEYWORD_CHARSET_:
        reader.ReadString(_CharSet);
        break;
    case _KEYWORD_COLOR_:
    {
        // Read as a signed number and cast back, which keeps the 32 bits of a packed ARGB value. A
        // failed read leaves the colour as it was.
        std::int32_t iColor = 0;
        if (reader.ReadInt(iColor))
            _PackedColor = static_cast<std::uint32_t>(iColor);
        break;
    }
    default:
        CMaterialInfo::HandleToken(reader, iKey);
        break;
    }
}

void CFontType::PostRead()
{
    // The object may be read again, so what was derived from the previous face goes first: the
    // atlas, the suffix width and the mark that a failure was logged.
    ReleaseAtlas();
    _SuffixWidth = -1;
    _FailureTold = false;
    const CString sFace = _FaceName.SubString(0, _MAX_FACE_NAME_);
    bool bKnown = false;
    // Called for bKnown alone; Open repeats the lookup and arrives at the same file.
    CFontFace::GetFaceFile(sFace, bKnown);
    if (!bKnown)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Font \"" << _Name << "\": no face of the family \"" << sFace << "\"; DejaVu Sans stands in."
            << std::endl;
    // Only this copy is limited. _Height keeps the value read, which GetHeight goes on reporting.
    std::uint32_t iHeight = _Height;
    if (iHeight > _MAX_HEIGHT_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Font \"" << _Name << "\": a height of " << _Height << " is drawn at " << _MAX_HEIGHT_ << "." << std::endl;
        iHeight = _MAX_HEIGHT_;
    }
    // On failure Usable is called just for the line it logs. A height of 0 ends there too, as Open
    // refuses it.
    if (_Face.Open(sFace, static_cast<std::int32_t>(iHeight)))
        BuildAtlas();
    else
        Usable();
}

// The guard of the drawing and measuring methods. It logs the failure the first time and stays
// silent until PostRead clears the mark, so text drawn each frame does not fill the log.
bool CFontType::Usable()
{
    if (_Face.IsOpen())
        return true;
    if (!_FailureTold)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Font \"" << _Name << "\": the face \"" << _FaceName << "\" at height " << _Height
            << " cannot be opened; the font draws and measures nothing." << std::endl;
    _FailureTold = true;
    return false;
}

void CFontType::ReleaseAtlas()
{
    if (_pAtlas != nullptr)
        _pAtlas->Release();
    _pAtlas = nullptr;
    // Must go with the texture: AddTextQuads makes a quad for each cell marked as in the atlas.
    _aCells.fill(SCell());
}

// Works in two passes, because texture coordinates need the final height: the first places the
// glyphs, the second copies their coverage and sets the coordinates. A glyph that finds no place
// has no cell and is not drawn, but still moves the pen by its advance.
void CFontType::BuildAtlas()
{
    if (_pDevice == nullptr)
        return;
    // Shelves of the glyphs in code order, a texel apart.
    struct SPlace
    {
        std::int32_t x, y;
    };
    std::array<SPlace, 256> aPlaces{};
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t iShelf = 0;
    // Codes up to the blank at 32 get no cell and serve only as advances.
    for (int c = 33; c < 256; ++c)
    {
        std::int32_t iLeft = 0, iTop = 0, iWidth = 0, iHeight = 0;
        if (_Face.GetGlyphBitmap(static_cast<unsigned char>(c), iLeft, iTop, iWidth, iHeight) == nullptr)
            continue;
        if (iWidth + 1 > s_iAtlasWidth)
            continue;
        // The spare texel keeps neighbours from bleeding into each other. With x at 500 a glyph 20
        // wide would need 521 of 512 texels, so it opens a new shelf below the tallest glyph of
        // the current one.
        if (x + iWidth + 1 > s_iAtlasWidth)
        {
            x = 0;
            y += iShelf;
            iShelf = 0;
        }
        // The atlas is full: this code and the higher ones stay without cells.
        if (y + iHeight + 1 > s_iMaxAtlasHeight)
            break;
        aPlaces[c] = SPlace{x, y};
        SCell& cell = _aCells[c];
        cell.bInAtlas = true;
        cell.iLeft = iLeft;
        cell.iTop = iTop;
        cell.iWidth = iWidth;
        cell.iHeight = iHeight;
        x += iWidth + 1;
        iShelf = std::max(iShelf, iHeight + 1);
    }
    // y + iShelf is the lower edge of the last shelf; with no glyph placed it is 0 and the height
    // becomes 1.
    const std::int32_t iAtlasHeight = PowerOfTwo(y + iShelf);
    _pAtlas = _pDevice->CreateTexture(s_iAtlasWidth, static_cast<std::uint32_t>(iAtlasHeight), 1, _TEXTURE_2D_,
                                      _FMT_A8R8G8B8_);
    if (_pAtlas == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Font \"" << _Name << "\": no glyph texture of " << s_iAtlasWidth << " x " << iAtlasHeight
            << " could be made." << std::endl;
        // The first pass has already marked cells; without a texture they must not count as
        // drawable.
        _aCells.fill(SCell());
        return;
    }
    std::uint32_t* pTexels = _pAtlas->Lock();
    // Colour is white in each texel and the shape lies in alpha alone, so filtering at a glyph's
    // edge brings in no dark fringe and the vertex colour decides the tint.
    std::fill(pTexels, pTexels + static_cast<std::size_t>(s_iAtlasWidth) * iAtlasHeight, 0x00FFFFFFu);
    for (int c = 33; c < 256; ++c)
    {
        SCell& cell = _aCells[c];
        if (!cell.bInAtlas)
            continue;
        std::int32_t iLeft = 0, iTop = 0, iWidth = 0, iHeight = 0;
        // Served from the face's glyph cache, so size and coverage match what the first pass
        // placed.
        const std::uint8_t* pCoverage = _Face.GetGlyphBitmap(static_cast<unsigned char>(c), iLeft, iTop, iWidth, iHeight);
        for (std::int32_t row = 0; row < iHeight; ++row)
            for (std::int32_t col = 0; col < iWidth; ++col)
                pTexels[static_cast<std::size_t>(aPlaces[c].y + row) * s_iAtlasWidth + aPlaces[c].x + col] =
                    (static_cast<std::uint32_t>(pCoverage[static_cast<std::size_t>(row) * iWidth + col]) << 24)
                    | 0x00FFFFFFu;
        // Edges as fractions of the atlas: a glyph at x 64 has u0 = 64 / 512 = 0.125.
        cell.u0 = static_cast<float>(aPlaces[c].x) / s_iAtlasWidth;
        cell.v0 = static_cast<float>(aPlaces[c].y) / static_cast<float>(iAtlasHeight);
        cell.u1 = static_cast<float>(aPlaces[c].x + iWidth) / s_iAtlasWidth;
        cell.v1 = static_cast<float>(aPlaces[c].y + iHeight) / static_cast<float>(iAtlasHeight);
    }
    _pAtlas->Unlock();
}

CIntPair CFontType::Measure(const CString& sText, std::int32_t iWidth, std::uint32_t iFlags)
{
    return _Face.Measure(sText, iWidth, iFlags);
}

void CFontType::SetTextWrapper(FTextWrapper pWrapper) { s_pTextWrapper = pWrapper; }

CFontType::FTextWrapper CFontType::GetTextWrapper() { return s_pTextWrapper; }

// Places lines exactly as CFontFace::Draw does, but adds quads instead of blending texels. A
// change to the placement in one has to be made in the other, or the two would put the same text
// in different spots.
void CFontType::AddTextQuads(CGlyphBatch& batch, const CString& sText, std::int32_t iLeft, std::int32_t iTop,
                             std::int32_t iRight, std::int32_t iBottom, std::uint32_t iFlags, std::uint32_t iColor)
{
    const std::vector<std::string> aLines = _Face.Layout(sText, iRight - iLeft, iFlags);
    const std::int32_t iLineHeight = _Face.GetLineHeight();
    std::int32_t y = iTop;
    if ((iFlags & CFontFace::_VERTICAL_CENTRE_) != 0)
        y = iTop + (iBottom - iTop - iLineHeight * static_cast<std::int32_t>(aLines.size())) / 2;
    for (const std::string& sLine : aLines)
    {
        const std::int32_t iWidth = _Face.GetLineWidth(sLine);
        std::int32_t x = iLeft;
        if ((iFlags & CFontFace::_CENTRE_) != 0)
            x = iLeft + (iRight - iLeft - iWidth) / 2;
        else if ((iFlags & CFontFace::_RIGHT_) != 0)
            x = iRight - iWidth;
        const std::int32_t iBaseline = y + _Face.GetAscent();
        for (std::size_t i = 0; i < sLine.size(); ++i)
        {
            const SCell& cell = _aCells[static_cast<unsigned char>(sLine[i])];
            if (cell.bInAtlas)
            {
                // Texel centres on pixel centres.
                const float x0 = static_cast<float>(x + cell.iLeft) - 0.5f;
                // y runs downwards here, so the glyph's height above the baseline is subtracted.
                const float y0 = static_cast<float>(iBaseline - cell.iTop) - 0.5f;
                batch.AddQuad(x0, y0, x0 + static_cast<float>(cell.iWidth), y0 + static_cast<float>(cell.iHeight),
                              cell.u0, cell.v0, cell.u1, cell.v1, iColor);
            }
            x += _Face.Advance(sLine, i);
        }
        y += iLineHeight;
    }
}

void CFontType::DrawQuads(CRenderDevice& device, CGlyphBatch& batch)
{
    if (batch.GetQuadCount() == 0 || _pAtlas == nullptr)
    {
        // The batch is shared through the graphics object; quads left in it would turn up in the
        // next text drawn.
        batch.Clear();
        return;
    }
    // The atlas's coverage times the glyphs' colour.
    if (_pGraphics != nullptr)
        _pGraphics->ResetTextureStages();
    batch.Draw(device, _pAtlas);
}

void CFontType::DrawScreenText(const CString& sText, std::int32_t iAlignment, std::int32_t iOrientation,
                               CIntPair position, CIntPair size, std::int32_t iBorderX, std::int32_t iBorderY,
                               CIntPair& referenceArea)
{
    if (!Usable() || _pDevice == nullptr || _pGraphics == nullptr)
        return;
    const CIntPair screen = _pGraphics->GetScreenSize();
    // A reference area of 0 x 0 is replaced by the screen size, and the caller receives that
    // value.
    if (referenceArea.x == 0 && referenceArea.y == 0)
        referenceArea = screen;
    std::int32_t l = 0, t = 0, r = 0, b = 0;
    // Without a width the text gets the whole screen width from the top left corner; position and
    // border are not used.
    if (size.x == 0)
    {
        r = screen.x;
        b = referenceArea.y;
    }
    else if (iOrientation == 0 || iOrientation == 2 || iOrientation == 4)
    {
        l = position.x + iBorderX;
        t = position.y + iBorderY;
        r = position.x + size.x - iBorderX;
        b = position.y + size.y - iBorderY;
        // Orientation 4 moves the box by half the reference area, orientation 2 by its full
        // height, orientation 0 not at all. For 800 x 600 that is (400, 300), (0, 600) and (0, 0).
        const std::int32_t dx = iOrientation == 4 ? referenceArea.x / 2 : 0;
        const std::int32_t dy = iOrientation == 2 ? referenceArea.y : iOrientation == 4 ? referenceArea.y / 2 : 0;
        l += dx;
        r += dx;
        t += dy;
        b += dy;
    }
    std::uint32_t iFlags = CFontFace::_WORD_BREAK_;
    // Orientation 4 centres both ways and overrides the alignment; otherwise 1 means right, 2
    // centred and other values left.
    if (iOrientation == 4)
        iFlags |= CFontFace::_CENTRE_ | CFontFace::_VERTICAL_CENTRE_;
    else if (iAlignment == 1)
        iFlags |= CFontFace::_RIGHT_;
    else if (iAlignment == 2)
        iFlags |= CFontFace::_CENTRE_;
    CGlyphBatch& batch = _pGraphics->GetGlyphBatch();
    batch.Clear();
    AddTextQuads(batch, sText, l, t, r, b, iFlags, _PackedColor);
    CRenderDevice& device = *_pDevice;
    // The four states changed below are read first and put back after drawing, so whatever is
    // drawn next finds them as they were.
    const std::uint32_t iBlend = device.GetRenderState(_RS_ALPHABLENDENABLE_);
    const std::uint32_t iSource = device.GetRenderState(_RS_SRCBLEND_);
    const std::uint32_t iDestination = device.GetRenderState(_RS_DESTBLEND_);
    const std::uint32_t iDepth = device.GetRenderState(_RS_ZENABLE_);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    // Screen text lies over the scene whatever its depth.
    device.SetRenderState(_RS_ZENABLE_, 0);
    DrawQuads(device, batch);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, iBlend);
    device.SetRenderState(_RS_SRCBLEND_, iSource);
    device.SetRenderState(_RS_DESTBLEND_, iDestination);
    device.SetRenderState(_RS_ZENABLE_, iDepth);
}

// Takes over pOld: it is either reused and returned or released, so the caller must replace its
// pointer with the result, which may be null. boxSize goes in as the background's size and comes
// out as the text's; textureSize receives the power-of-two size of the texture. iFormat serves as
// the number of copies side by side, and bOption selects a background cut into nine parts.
CDeviceTexture* CFontType::CreateTextTexture(CDeviceTexture* pOld, CIntPair& textureSize, CIntPair& boxSize,
                                             const CString& sGiven, CDeviceTexture* pBackground,
                                             std::int32_t iMaxWidth, std::int32_t iFixedHeight,
                                             const CIntPair& border, std::int32_t iAlignment, bool bFixedSize,
                                             std::int32_t iFormat, bool bOption)
{
    if (!Usable() || _pDevice == nullptr || _pGraphics == nullptr)
    {
        // Released on this path as well, so the caller's old pointer is spent whatever the
        // outcome.
        if (pOld != nullptr)
            pOld->Release();
        return nullptr;
    }
    CRenderDevice& device = *_pDevice;
    const std::int32_t mx = border.x;
    const std::int32_t my = border.y;
    const bool bNinePatch = bOption;
    const std::int32_t iRepeat = std::max(1, iFormat);
    std::int32_t iWidth = iMaxWidth;
    std::int32_t iHeight = iFixedHeight;
    bool bFit = bFixedSize;
    // Width and height both given count as a fixed size, whatever bFixedSize says.
    if (iMaxWidth != 0 && iFixedHeight != 0)
        bFit = true;
    // A missing size becomes the border plus one, which keeps the box from being empty.
    if (iWidth == 0)
        iWidth = mx + 1;
    if (iHeight == 0)
        iHeight = my + 1;

    // The format: word break (no clipping is ever done), then the placement.
    std::uint32_t iFlags = iMaxWidth == 0 && iFixedHeight != 0 ? 0u : CFontFace::_WORD_BREAK_;
    // Order matters from here on: a fixed size sets word break, a plain background or none
    // replaces that with centring both ways, and the alignment has the last word on the horizontal
    // placement. Vertical centring survives it.
    if (bFit)
        iFlags = CFontFace::_WORD_BREAK_;
    if (!bNinePatch)
        iFlags = CFontFace::_CENTRE_ | CFontFace::_VERTICAL_CENTRE_ | CFontFace::_WORD_BREAK_;
    if (iAlignment == 0)
        iFlags &= ~static_cast<std::uint32_t>(CFontFace::_CENTRE_ | CFontFace::_RIGHT_);
    else if (iAlignment == 1)
        iFlags = (iFlags & ~static_cast<std::uint32_t>(CFontFace::_CENTRE_)) | CFontFace::_RIGHT_;
    else if (iAlignment == 2)
        iFlags = (iFlags & ~static_cast<std::uint32_t>(CFontFace::_RIGHT_)) | CFontFace::_CENTRE_;

    // A text with a width is laid out by the text wrapper when there is one.
    CString sText = sGiven;
    // The wrapper gets three borders less than the width while measuring below takes off two. At
    // width 200 and border 10 that is 170 against 180, so lines it breaks at 170 are not broken a
    // second time.
    if ((iFlags & CFontFace::_WORD_BREAK_) != 0 && iMaxWidth != 0 && s_pTextWrapper != nullptr && !sText.IsEmpty())
        sText = s_pTextWrapper(*this, sText, iWidth - 3 * mx, s_iWrapHeight);

    // The text's size and the rectangle it is drawn in.
    std::int32_t iMeasuredRight = iWidth - mx;
    std::int32_t iMeasuredBottom = iHeight - my;
    // Empty text keeps the values above, so the result has the size of the requested box.
    if (!sText.IsEmpty())
    {
        const CIntPair measured = Measure(sText, iWidth - 2 * mx, iFlags);
        iMeasuredRight = mx + measured.x;
        iMeasuredBottom = my + measured.y;
    }
    CIntPair textSize;
    std::int32_t iDrawRight = 0;
    std::int32_t iDrawBottom = 0;
    if (!bFit)
    {
        // The size follows the text: a block of 100 x 20 with border (4, 2) ends at (104, 22) and
        // gives 112 x 26.
        textSize = CIntPair(iMeasuredRight + 2 * mx, iMeasuredBottom + 2 * my);
        iDrawRight = textSize.x;
        iDrawBottom = textSize.y;
    }
    else
    {
        // The size follows the box and grows in height alone. Box 200 x 50 with border (10, 5)
        // gives 190 x 45; a block 60 high ends at 65, past 45, so the height becomes 70 and
        // drawing ends at 180 and 65.
        textSize = CIntPair(iWidth - mx, iHeight - my);
        if (iMeasuredBottom > iHeight - my)
            textSize.y = iMeasuredBottom + my;
        iDrawRight = textSize.x - mx;
        iDrawBottom = textSize.y - my;
    }
    // Saved before the next line overwrites it; the nine-part background needs its own size
    // further down.
    const CIntPair backgroundSize = boxSize;
    boxSize = textSize;

    // Copies side by side need the room of all of them.
    const bool bWide = pBackground != nullptr && (bNinePatch || iRepeat > 1);
    // Three copies of a text 100 wide need 300 texels and get 512.
    const std::int32_t iTextureWidth = PowerOfTwo(bWide ? textSize.x * iRepeat : textSize.x);
    const std::int32_t iTextureHeight = PowerOfTwo(textSize.y);
    textureSize = CIntPair(iTextureWidth, iTextureHeight);
    CDeviceTexture* pTexture = pOld;
    // The old texture is reused only when both sides match exactly; otherwise it is released here
    // and a new one is made.
    if (pTexture != nullptr && (pTexture->GetWidth() != static_cast<std::uint32_t>(iTextureWidth)
                                || pTexture->GetHeight() != static_cast<std::uint32_t>(iTextureHeight)))
    {
        pTexture->Release();
        pTexture = nullptr;
    }
    if (pTexture == nullptr)
    {
        pTexture = device.CreateTexture(static_cast<std::uint32_t>(iTextureWidth),
                                        static_cast<std::uint32_t>(iTextureHeight), 1, _TEXTURE_RENDER_TARGET_,
                                        _FMT_A8R8G8B8_);
        if (pTexture == nullptr)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Font \"" << _Name << "\": no text texture of " << iTextureWidth << " x " << iTextureHeight
                << " could be made" << std::endl;
            return nullptr;
        }
    }

    // The glyphs lie behind the background's depth: the target's own depth buffer is not
    // used. The caller's target and transforms come back, so a text made in the middle of
    // a pass leaves the rest of the pass as it was.
    CTextTarget target(device);
    if (!target.Begin(pTexture))
        return pTexture;
    CGlyphBatch& batch = _pGraphics->GetGlyphBatch();
    batch.Clear();
    if (pBackground == nullptr)
    {
        // Without a background there is one copy of the text, whatever the repeat count.
        device.Clear(0, nullptr, _CLEAR_TARGET_, _TEXT_CLEAR_, 1.0f, 0);
        if (!sText.IsEmpty())
        {
            device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
            AddTextQuads(batch, sText, mx, my, iDrawRight, iDrawBottom, iFlags, _PackedColor);
            DrawQuads(device, batch);
        }
        // End belongs on each path after a successful Begin, since it brings back the caller's
        // target and transforms.
        target.End();
        return pTexture;
    }

    device.Clear(0, nullptr, _CLEAR_TARGET_, 0x00000000u, 1.0f, 0);
    device.SetTransform(_TS_WORLD_, CMatrix4());
    device.SetTransform(_TS_VIEW_, CMatrix4());
    // One unit is one texel, with the origin in the middle and y upwards. The left edge is
    // therefore -W / 2 and the top edge H / 2, which the vertices below rely on.
    device.SetTransform(_TS_PROJECTION_, CMatrix4::OrthoLH(static_cast<float>(iTextureWidth),
                                                           static_cast<float>(iTextureHeight), 0.0f, 1.0f));
    device.SetTexture(0, pBackground);
    device.SetRenderState(_RS_LIGHTING_, 0);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    // One and zero copy the background with its alpha unchanged instead of mixing it with the
    // cleared target.
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_ONE_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_ZERO_);
    device.SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
    device.SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_POINT_);
    // Stage 0 passes the texture's colour and alpha through untouched, and stage 1 is switched off
    // so that nothing set earlier joins in.
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_SELECTARG1_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_SELECTARG1_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(1, _TSS_COLOROP_, _TOP_DISABLE_);
    device.SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);
    std::vector<CSpriteVertex> aBackground;
    const float W = static_cast<float>(iTextureWidth);
    const float H = static_cast<float>(iTextureHeight);
    // Adds one rectangle as two triangles. The depth of 0.5 lies inside the projection's range of
    // 0 to 1.
    const auto Cell = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        // (left bottom, left top, right bottom) and (right bottom, left top, right top).
        aBackground.push_back({x0, y1, 0.5f, u0, v1});
        aBackground.push_back({x0, y0, 0.5f, u0, v0});
        aBackground.push_back({x1, y1, 0.5f, u1, v1});
        aBackground.push_back({x1, y1, 0.5f, u1, v1});
        aBackground.push_back({x0, y0, 0.5f, u0, v0});
        aBackground.push_back({x1, y0, 0.5f, u1, v0});
    };
    // The plain background is stretched over the whole texture, including the part added by
    // rounding up to a power of two.
    if (!bNinePatch)
        Cell(-W / 2.0f, H / 2.0f, W / 2.0f, -H / 2.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    else
    {
        const float w = static_cast<float>(textSize.x);
        const float h = static_cast<float>(textSize.y);
        const float cx = static_cast<float>(mx);
        const float cy = static_cast<float>(my);
        // The background's coordinates are fractions of its own texture, whose sides are taken to
        // be its size rounded up.
        const float pw = static_cast<float>(PowerOfTwo(backgroundSize.x));
        const float ph = static_cast<float>(PowerOfTwo(backgroundSize.y));
        const float bw = static_cast<float>(backgroundSize.x);
        const float bh = static_cast<float>(backgroundSize.y);
        // Corners keep the size of the border, edges stretch one way and the middle both ways.
        // With W 256, text width 200 and border 10 the columns lie at -128, -118, 62 and 72; a
        // background 100 wide in 128 texels is cut at 0, 0.078, 0.703 and 0.781.
        const float afX[4] = {-W / 2.0f, -W / 2.0f + cx, -W / 2.0f + w - cx, -W / 2.0f + w};
        const float afY[4] = {H / 2.0f, H / 2.0f - cy, H / 2.0f - h + cy, H / 2.0f - h};
        const float afU[4] = {0.0f, cx / pw, bw / pw - cx / pw, bw / pw};
        const float afV[4] = {0.0f, cy / ph, bh / ph - cy / ph, bh / ph};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                Cell(afX[col], afY[row], afX[col + 1], afY[row + 1], afU[col], afV[row], afU[col + 1], afV[row + 1]);
    }
    device.SetFVF(CSpriteVertex::_FORMAT_);
    // Three vertices a triangle: 2 triangles for the plain background, 18 for the nine parts.
    device.DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(aBackground.size() / 3), aBackground.data(),
                           sizeof(CSpriteVertex));
    device.SetTexture(0, nullptr);
    // Back from copying to blending, so that the glyphs mix with the background by their coverage.
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    // The copies go into one batch, each moved right by another iWidth, and are drawn in one go.
    // Empty text adds none, and DrawQuads then just clears the batch.
    for (std::int32_t i = 0; i < iRepeat && !sText.IsEmpty(); ++i)
        AddTextQuads(batch, sText, mx + i * iWidth, my, iDrawRight + i * iWidth, iDrawBottom, iFlags, _PackedColor);
    DrawQuads(device, batch);
    target.End();
    // With no quads DrawQuads returns before its own reset, so the stages set for the background
    // are undone here.
    _pGraphics->ResetTextureStages();
    return pTexture;
}

std::int32_t CFontType::GetTextHeight(const CString& sText)
{
    if (sText.IsEmpty() || !Usable())
        return 0;
    // No word break, so the height is the number of lines ended by breaks times the line height:
    // "a\nb" counts two.
    return Measure(sText, s_iUnbounded, 0).y;
}

std::int32_t CFontType::GetTextWidth(const CString& sText)
{
    if (sText.IsEmpty() || !Usable())
        return 0;
    // Measured once for each face and kept; PostRead sets it back to -1 because the next face may
    // differ.
    if (_SuffixWidth < 0)
        _SuffixWidth = Measure("d", s_iUnbounded, 0).x;
    // A "d" is appended and its width taken off again: 48 with it and 8 for the "d" alone give 40.
    // Kerning between the last character and the "d" stays in the result. The text is cut to 4095
    // characters, 4096 with the suffix.
    const CString sMeasured = sText.SubString(0, 4095) + "d";
    return std::max(0, Measure(sMeasured, s_iUnbounded, 0).x - _SuffixWidth);
}

void CFontType::MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths)
{
    // There is one entry for each byte even when the face is closed; the entries then keep their
    // default values.
    aWidths.assign(sLine.Length(), SCharacterWidth());
    if (!Usable())
        return;
    const std::string& s = sLine.ToStdString();
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        aWidths[i].iAdvance = _Face.GetGlyphAdvance(c);
        // Advance includes the kerning to the next character, so the difference is the kerning
        // alone, 0 for the last one. Both parts added over the line give GetLineWidth.
        aWidths[i].iKerning = _Face.Advance(s, i) - aWidths[i].iAdvance;
        aWidths[i].bBlank = c == ' ';
    }
}

std::int32_t CFontType::GetHeight() { return static_cast<std::int32_t>(_Height); }

std::int32_t CFontType::GetLineHeight() { return _Face.GetLineHeight(); }

// Shortens a text until it fits, with "..." at its end. sOut is written only when a shortened text
// was found; it stays as it was when the whole text fits and when nothing does, so the caller sets
// it beforehand.
void CFontType::FitText(const CString& sText, CString& sOut, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                        const CIntPair& border)
{
    if (sText.IsEmpty() || !Usable())
        return;
    // The box (mx, my) to (width - 2 mx, height - my + 50); a text fits when its wrapped
    // block ends at or above height - my.
    const std::int32_t iBoxWidth = iMaxWidth - 3 * border.x;
    const auto Fits = [&](const CString& sCandidate) {
        // The border counts above and below: with border 5 and height 60 a block of up to 50 fits.
        return border.y + Measure(sCandidate, iBoxWidth, CFontFace::_WORD_BREAK_).y <= iMaxHeight - border.y;
    };
    if (Fits(sText))
        return;
    // Tries the longest candidate first: ten characters start with eight plus the dots. Each step
    // lays the text out again, so long texts cost many measurements. Stopping at 2 also keeps the
    // unsigned counter from passing zero.
    for (std::size_t n = sText.Length() >= 2 ? sText.Length() - 2 : 0; n >= 2; --n)
    {
        const CString sCandidate = sText.SubString(0, n) + "...";
        if (Fits(sCandidate))
        {
            sOut = sCandidate;
            return;
        }
    }
}

// Returns the height of the wrapped block without borders. On 0 for empty text or a closed face,
// size is left untouched.
std::int32_t CFontType::MeasureTextBlock(const CString& sText, std::int32_t iMaxWidth, std::int32_t,
                                         const CIntPair& border, CPoint16Value& size)
{
    if (sText.IsEmpty() || !Usable())
        return 0;
    const CIntPair measured = Measure(sText, iMaxWidth - 3 * border.x, CFontFace::_WORD_BREAK_);
    // Both sides are narrowed to 16 bits, so they hold up to 65535.
    size = CPoint16Value{static_cast<std::uint16_t>(measured.x), static_cast<std::uint16_t>(measured.y)};
    return measured.y;
}

// Remembers one colour only: a second SetColor before RestoreColor replaces the saved one, so
// calls cannot be nested.
void CFontType::SetColor(const CColor& color)
{
    _SavedPackedColor = _PackedColor;
    _SavedColor = _Color;
    _Color = color;
    _PackedColor = Pack(color);
}

// Unpacked from _PackedColor, not taken from _Color, because a colour read from a script sets just
// the packed value. The result is in steps of 1 / 255.
CColor CFontType::GetColor() const
{
    const auto Component = [&](int iShift) { return static_cast<float>((_PackedColor >> iShift) & 0xFF) / 255.0f; };
    return CColor(Component(16), Component(8), Component(0), Component(24));
}

// The saved colour is kept, so restoring twice gives the same colour as restoring once.
void CFontType::RestoreColor()
{
    _PackedColor = _SavedPackedColor;
    _Color = _SavedColor;
}
