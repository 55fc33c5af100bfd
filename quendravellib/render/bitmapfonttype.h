// CBitmapFontType: a font drawn from a glyph texture (gfx/fonts/<fontName>.tga) and a glyph
// table read from its descriptor (gfx/fonts/<fontName>.fnt), the `bitmapfont` entry of the
// interface description files. It measures, fits and draws the game's 8-bit texts with their
// markup: 0xA7 and a code character switch the colour, '@' and three characters stand for a
// tag icon (24 pixels), 0xA4 for the currency icon (16 pixels), line feed and carriage
// return break lines, a glyph of height 0 is a blank (the word boundary), other characters
// without a glyph take no room.
//
// The descriptor is read by position, not by key names (ReadDescriptor); it is outside
// input, so it is bounded: at most _MAX_DESCRIPTOR_BYTES_, _MAX_GLYPH_RECORDS_ char records
// and _MAX_KERNING_PAIRS_ kerning pairs, and a short file keeps what was read.
//
// The colour codes are one list shared by all bitmap fonts: every `colorcodes` block appends
// to it, the first definition of a code wins, and the list lives until the graphics object
// goes (ClearColorCodes). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/string.h"
#include "render/color.h"
#include "render/materialinfo.h"

class CGraphics;
class CRenderDevice;

struct CKerningPair
{
    std::uint32_t second = 0;
    std::int32_t amount = 0;
};

struct CBitmapGlyph
{
    std::int32_t x = 0;          // cell's top-left texel, rows counted down from the top
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;     // 0: a blank
    std::int32_t xOffset = 0;    // pen to the cell's left edge
    std::int32_t yOffset = 0;    // line's top edge down to the cell's top edge
    std::int32_t xAdvance = 0;
    std::vector<CKerningPair> _Kerning;   // file order; the first match counts
};

class CBitmapGlyphTable
{
public:
    CBitmapGlyphTable();
    ~CBitmapGlyphTable();
    CBitmapGlyphTable(const CBitmapGlyphTable&) = delete;
    CBitmapGlyphTable& operator=(const CBitmapGlyphTable&) = delete;

    const CBitmapGlyph* GetGlyph(unsigned char c) const { return _apGlyphs[c].get(); }
    CBitmapGlyph* GetGlyph(unsigned char c) { return _apGlyphs[c].get(); }
    // The table takes the record; an earlier one of the code goes.
    void SetGlyph(unsigned char c, std::unique_ptr<CBitmapGlyph> pGlyph);
    std::int32_t GetLineHeight() const { return _LineHeight; }
    void SetLineHeight(std::int32_t iHeight) { _LineHeight = iHeight; }
    void Clear();

private:
    std::array<std::unique_ptr<CBitmapGlyph>, 256> _apGlyphs;
    std::int32_t _LineHeight;
};

struct CColorCode
{
    char code = 0;
    CColor color;
};

class CBitmapFontType : public CMaterialInfo
{
public:
    static constexpr std::uint32_t _MAX_DESCRIPTOR_BYTES_ = 1u << 20;
    static constexpr std::int32_t _MAX_GLYPH_RECORDS_ = 256;
    static constexpr std::int32_t _MAX_KERNING_PAIRS_ = 16384;
    // Sizes, offsets, advances, kerning amounts and the line height are held within this.
    static constexpr std::int32_t _MAX_METRIC_ = 1024;
    // Line entries a layout keeps; the rest of a longer text is dropped.
    static constexpr std::size_t _MAX_LINES_ = 55;
    // Glyphs of the screen batch, and the count at which it is drawn.
    static constexpr std::size_t _BATCH_GLYPHS_ = 100;
    static constexpr std::size_t _BATCH_FLUSH_ = 94;
    // World labels are drawn in batches of this many glyphs.
    static constexpr std::size_t _LABEL_BATCH_GLYPHS_ = 50;

    static constexpr unsigned char _COLOR_ESCAPE_ = 0xA7;
    static constexpr unsigned char _TAG_ESCAPE_ = 0x40;
    static constexpr unsigned char _CURRENCY_ESCAPE_ = 0xA4;

    // Screen placements of DrawScreenText (the GUI's orientation values).
    enum EOrientation : std::int32_t
    {
        UPPER_LEFT = 0,
        UPPER_RIGHT = 1,
        LOWER_LEFT = 2,
        LOWER_RIGHT = 3,
        CENTER = 4,
        CENTER_UP = 5,
        CENTER_DOWN = 6
    };

    explicit CBitmapFontType(CGraphics* pGraphics);
    ~CBitmapFontType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void PostRead() override;

    CDeviceTexture* CreateTextTexture(CDeviceTexture* pOld, CIntPair& textureSize, CIntPair& boxSize,
                                      const CString& sText, CDeviceTexture* pBackground, std::int32_t iMaxWidth,
                                      std::int32_t iFixedHeight, const CIntPair& border, std::int32_t iAlignment,
                                      bool bFixedSize, std::int32_t iFormat, bool bOption) override;
    void DrawText3D(const CString& sText, std::int32_t iAlignment, std::int32_t iMaxWidth, const CVector3* pPosition,
                    const CVector3* pUp, const CVector3* pRight, float fScale, float fAlpha) override;
    void DrawScreenText(const CString& sText, std::int32_t iAlignment, std::int32_t iOrientation, CIntPair position,
                        CIntPair size, std::int32_t iBorderX, std::int32_t iBorderY,
                        CIntPair& referenceArea) override;
    std::int32_t GetTextHeight(const CString& sText) override;
    std::int32_t GetTextWidth(const CString& sText) override;
    // An escape's width goes to its first character; the kerning is the advance rule's.
    void MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths) override;
    std::int32_t GetHeight() override;
    // The descriptor's line height (GetHeight stays 0).
    std::int32_t GetLineHeight() override;
    void FitText(const CString& sText, CString& sOut, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                 const CIntPair& border) override;
    std::int32_t MeasureTextBlock(const CString& sText, std::int32_t iMaxWidth, std::int32_t iUnused,
                                  const CIntPair& border, CPoint16Value& size) override;
    // A trimmed text laid out as a text texture lays it out in a box of that width (0 for 320)
    // and border: the text with line feeds at its breaks, and the width of every line.
    CString LayOutLines(const CString& sText, std::int32_t iMaxWidth, const CIntPair& border,
                        std::vector<std::int32_t>& aiLineWidths) const;
    void SetColor(const CColor& color) override;
    CColor GetColor() const override;
    void RestoreColor() override;

    // The icon hooks: the text routines call them at the pen and bind the font texture again
    // after. Empty here; the game's font draws the icons.
    virtual void DrawTagIcon(const char* pTag, std::int32_t x, std::int32_t y);
    virtual void DrawCurrencyIcon(std::int32_t iUnused, std::int32_t x, std::int32_t y);

    // Six vertices (x, y, z, u, v) per visible glyph of a centred label of up to 320 pixels a
    // line into pOut (room for six per character of the text); the count written.
    std::int32_t BuildLabelVertices(float* pOut, const CString& sText, const CVector3* pPosition, const CVector3* pUp,
                                    const CVector3* pRight, float fScale);

    // The descriptor's bytes into the glyph table (cleared first), by position.
    static void ReadDescriptor(const char* pData, std::size_t iSize, CBitmapGlyphTable& glyphs);

    std::int32_t GetTextureId() const { return _TextureId; }
    const CBitmapGlyphTable& GetGlyphs() const { return _Glyphs; }
    CBitmapGlyphTable& GetGlyphs() { return _Glyphs; }
    const CString& GetFontName() const { return _FontName; }
    std::uint32_t GetPackedColor() const { return _PackedColor; }
    CIntPair GetTextureSize() const { return CIntPair(_TextureWidth, _TextureHeight); }

    static const std::vector<CColorCode>& GetColorCodes();
    // The first code's colour; null when the code is unknown.
    static const CColor* FindColorCode(char cCode);
    static void ClearColorCodes();

private:
    // The width a character adds: its advance and the kerning with the next character; 0
    // for a character without a glyph.
    std::int32_t Advance(const CString& sText, std::size_t i) const;
    void DrawBatch(CRenderDevice& device, const void* pVertices, std::size_t iGlyphs);

    CGraphics* _pGraphics;
    std::int32_t _ScreenWidth;
    std::int32_t _ScreenHeight;
    std::uint32_t _PackedColor;
    std::uint32_t _SavedPackedColor;
    CColor _Color;
    CColor _SavedColor;
    CString _FontName;
    CBitmapGlyphTable _Glyphs;
    std::int32_t _TextureId;
    std::int32_t _TextureWidth;
    std::int32_t _TextureHeight;

    static std::vector<CColorCode> s_ColorCodes;
};

// The text without colour escapes: each 0xA7 and the character after it go.
CString StripColorCodes(const CString& sText);
