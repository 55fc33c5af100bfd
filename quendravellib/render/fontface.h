// CFontFace: a scalable face of the game folder's gfx/fonts/ (FreeType), opened at a cell
// height in pixels (ascender to descender), that lays out, measures and draws the engine's
// code page 1252 text into 32-bit texels. The face a family name stands for is one of the
// shipped faces; a family it does not know opens DejaVu Sans, and the caller is told.
//
// Layout: lines end at line feeds and carriage returns; with _WORD_BREAK_ a line is also
// broken at the blank before a word that would reach past the width (a word wider than the
// width keeps a line of its own). Drawing places the lines left, centred or right in the
// rectangle, and the block at its top or centred with _VERTICAL_CENTRE_; glyphs are blended
// over the texels in the colour, their coverage in alpha, and clipped to the texels.
//
// The face file is outside input: it is read whole (at most 32 MiB), and a file FreeType
// refuses leaves the face closed, so it measures 0 and draws nothing. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/string.h"

class CFontFace
{
public:
    enum EFlags : std::uint32_t
    {
        _LEFT_ = 0x0,
        _CENTRE_ = 0x1,
        _RIGHT_ = 0x2,
        _VERTICAL_CENTRE_ = 0x4,
        _WORD_BREAK_ = 0x10
    };
    static constexpr std::size_t _MAX_FILE_BYTES_ = 32u << 20;

    CFontFace();
    ~CFontFace();
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;

    // The shipped face file of a family name ("DejaVuSans.ttf"); bKnown false when the name
    // is none of those the faces stand for.
    static CString GetFaceFile(const CString& sFamily, bool& bKnown);
    // The family's face at the cell height, read from gfx/fonts/; false when it cannot be
    // opened (the face is then closed).
    bool Open(const CString& sFamily, std::int32_t iCellHeight);
    bool IsOpen() const;
    void Close();

    std::int32_t GetLineHeight() const;
    std::int32_t GetAscent() const;
    // A character's coverage (rows from the top, width x height bytes; null for none) and
    // where it stands: its left edge from the pen and its top edge above the baseline.
    const std::uint8_t* GetGlyphBitmap(unsigned char c, std::int32_t& iLeft, std::int32_t& iTop, std::int32_t& iWidth,
                                       std::int32_t& iHeight) const;
    // The pen's move past the character, without kerning.
    std::int32_t GetGlyphAdvance(unsigned char c) const;
    // The pen's move past the character at i, with the kerning to the next one.
    std::int32_t Advance(const std::string& sText, std::size_t i) const;
    std::int32_t GetLineWidth(const std::string& sLine) const;
    // The lines of the text as drawn in a box of that width.
    std::vector<std::string> Layout(const CString& sText, std::int32_t iWidth, std::uint32_t iFlags) const;
    // The width of the widest line and the height of all lines.
    CIntPair Measure(const CString& sText, std::int32_t iWidth, std::uint32_t iFlags) const;
    // The text into the rectangle [left, right) x [top, bottom) of texels of the size, rows
    // from the top, in the packed ARGB colour.
    void Draw(std::uint32_t* pTexels, std::int32_t iTexelWidth, std::int32_t iTexelHeight, std::int32_t iLeft,
              std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom, const CString& sText, std::uint32_t iFlags,
              std::uint32_t iColor) const;

private:
    struct SGlyph
    {
        bool bLoaded = false;
        std::uint32_t iIndex = 0;          // the face's glyph index
        std::int32_t iLeft = 0;            // pen to the bitmap's left edge
        std::int32_t iTop = 0;             // baseline up to the bitmap's top edge
        std::int32_t iAdvance = 0;
        std::int32_t iWidth = 0;
        std::int32_t iHeight = 0;
        std::vector<std::uint8_t> aCoverage;   // rows from the top
    };

    const SGlyph& GetGlyph(unsigned char c) const;

    void* _pLibrary;                      // FT_Library
    void* _pFace;                         // FT_Face
    std::vector<std::uint8_t> _aFile;     // the face file, kept while the face is open
    std::int32_t _LineHeight;
    std::int32_t _Ascent;
    bool _HasKerning;
    mutable std::array<SGlyph, 256> _aGlyphs;   // loaded on first use
};

inline bool CFontFace::IsOpen() const { return _pFace != nullptr; }
inline std::int32_t CFontFace::GetLineHeight() const { return _LineHeight; }
inline std::int32_t CFontFace::GetAscent() const { return _Ascent; }
