/*
 * Wraps a FreeType face: it opens a font file at a pixel height, measures text and blends it into
 * 32-bit texels. Open reads the file into memory that the face keeps using, and GetGlyph renders a
 * character on first use into a cache of 256 entries from which measuring and drawing both work.
 * Measure and Draw break text with the same Layout, so equal widths and flags give equal lines.
 * Close drops the face, its bytes and the cache, while the library handle stays for the next Open
 * until the destructor.
 */
#include "render/fontface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>

#include "foundation/codepoint1252.h"
#include "foundation/hostpath.h"

namespace
{
struct SFamilyFace
{
    const char* pFamily;
    const char* pFile;
};

// The families the interface files and the engine name, and the shipped faces for them.
const SFamilyFace s_aFaces[] = {
    {"DejaVu Sans", "DejaVuSans.ttf"},
    {"DejaVu Sans Bold", "DejaVuSans-Bold.ttf"},
    {"DejaVu Serif", "DejaVuSerif.ttf"},
};

const char* const s_pFallbackFile = "DejaVuSans.ttf";

FT_Library Library(void* p) { return static_cast<FT_Library>(p); }
FT_Face Face(void* p) { return static_cast<FT_Face>(p); }

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// Source over destination, both not premultiplied.
std::uint32_t Blend(std::uint32_t iDst, std::uint32_t iColor, std::uint32_t iCoverage)
{
    // Colour alpha times coverage, rounded to the nearest step of 255: alpha 128 at coverage 128
    // gives 16511 / 255 = 64.
    const std::uint32_t sa = ((iColor >> 24) * iCoverage + 127) / 255;
    if (sa == 0)
        return iDst;
    const std::uint32_t da = iDst >> 24;
    // At least sa, hence not zero, so the division by oa below is defined.
    const std::uint32_t oa = sa + (da * (255 - sa) + 127) / 255;
    std::uint32_t iOut = oa << 24;
    for (int iShift = 0; iShift <= 16; iShift += 8)
    {
        const std::uint32_t s = (iColor >> iShift) & 0xFF;
        const std::uint32_t d = (iDst >> iShift) & 0xFF;
        // Each product is at most 255 cubed, about 16.6 million, so the sum fits 32 bits. White at
        // sa 128 over opaque black has oa 255 and gives 8355712 / 65025 = 128.
        const std::uint32_t o = (s * sa * 255 + d * da * (255 - sa) + oa * 255 / 2) / (oa * 255);
        iOut |= std::min<std::uint32_t>(o, 255) << iShift;
    }
    return iOut;
}
}

CFontFace::CFontFace() : _pLibrary(nullptr), _pFace(nullptr), _LineHeight(0), _Ascent(0), _HasKerning(false) {}

CFontFace::~CFontFace()
{
    // The face goes before the library, because FT_Done_FreeType would destroy the faces that
    // still belong to it.
    Close();
    if (_pLibrary != nullptr)
        FT_Done_FreeType(Library(_pLibrary));
}

CString CFontFace::GetFaceFile(const CString& sFamily, bool& bKnown)
{
    for (const SFamilyFace& face : s_aFaces)
        if (sFamily == face.pFamily)
        {
            bKnown = true;
            return face.pFile;
        }
    // A miss still returns a file that can be opened, so bKnown is the one sign of the
    // substitution.
    bKnown = false;
    return s_pFallbackFile;
}

void CFontFace::Close()
{
    if (_pFace != nullptr)
        FT_Done_Face(Face(_pFace));
    _pFace = nullptr;
    // The face reads from these bytes, so they may be freed only after FT_Done_Face.
    _aFile.clear();
    _LineHeight = 0;
    _Ascent = 0;
    _HasKerning = false;
    // Cached bitmaps and advances belong to the old face and height; kept, they would be served
    // for the next one.
    for (SGlyph& glyph : _aGlyphs)
        glyph = SGlyph();
}

bool CFontFace::Open(const CString& sFamily, std::int32_t iCellHeight)
{
    // Closing comes before the checks, so a refused height also leaves no old face behind.
    Close();
    if (iCellHeight <= 0 || iCellHeight > 1024)
        return false;
    if (_pLibrary == nullptr)
    {
        FT_Library pLibrary = nullptr;
        if (FT_Init_FreeType(&pLibrary) != 0)
            return false;
        _pLibrary = pLibrary;
    }
    bool bKnown = false;
    const CString sPath = CHostPath::ForReading(CString("gfx/fonts/") + GetFaceFile(sFamily, bKnown));
    std::ifstream stream(sPath.CStr(), std::ios::binary);
    if (!stream)
        return false;
    stream.seekg(0, std::ios::end);
    const std::streamoff iSize = stream.tellg();
    // A failed tellg gives -1 and is caught here together with the empty file.
    if (iSize <= 0 || static_cast<std::uint64_t>(iSize) > _MAX_FILE_BYTES_)
        return false;
    stream.seekg(0, std::ios::beg);
    // FT_New_Memory_Face does not copy the bytes, so this vector must not be resized while the
    // face is open.
    _aFile.resize(static_cast<std::size_t>(iSize));
    if (!stream.read(reinterpret_cast<char*>(_aFile.data()), iSize))
    {
        _aFile.clear();
        return false;
    }
    FT_Face pFace = nullptr;
    if (FT_New_Memory_Face(Library(_pLibrary), _aFile.data(), static_cast<FT_Long>(_aFile.size()), 0, &pFace) != 0)
    {
        _aFile.clear();
        return false;
    }
    FT_Size_RequestRec request = {};
    // A cell request scales ascender minus descender to the height, where a nominal request would
    // scale the em square. The height is in 64ths of a pixel, so 16 pixels become 1024; the width
    // left at 0 follows the same scale.
    request.type = FT_SIZE_REQUEST_TYPE_CELL;
    request.height = static_cast<FT_Long>(iCellHeight) * 64;
    if (!FT_IS_SCALABLE(pFace) || FT_Request_Size(pFace, &request) != 0)
    {
        FT_Done_Face(pFace);
        _aFile.clear();
        return false;
    }
    // Stored only after each step has succeeded, so IsOpen means that the face is loaded and
    // sized.
    _pFace = pFace;
    // Metrics are in 64ths of a pixel; adding 32 before the shift rounds to the nearest: 844
    // becomes 876 >> 6 = 13. The descender is negative, so subtracting it below adds to the
    // height.
    _Ascent = static_cast<std::int32_t>((pFace->size->metrics.ascender + 32) >> 6);
    _LineHeight = static_cast<std::int32_t>((pFace->size->metrics.ascender - pFace->size->metrics.descender + 32) >> 6);
    _HasKerning = FT_HAS_KERNING(pFace);
    return true;
}

// Returns a reference into a fixed array, which stays valid while further glyphs are loaded; Close
// resets the entry's contents.
const CFontFace::SGlyph& CFontFace::GetGlyph(unsigned char c) const
{
    SGlyph& glyph = _aGlyphs[c];
    if (glyph.bLoaded || _pFace == nullptr)
        return glyph;
    // Marked before the tests, so a character without a glyph is looked up once and then stays an
    // entry of zero size and advance.
    glyph.bLoaded = true;
    const std::uint32_t iCodePoint = CodePointOf1252(c);
    FT_Face pFace = Face(_pFace);
    if (iCodePoint == 0 || IsBreak(static_cast<char>(c)))
        return glyph;
    glyph.iIndex = FT_Get_Char_Index(pFace, iCodePoint);
    if (glyph.iIndex == 0 || FT_Load_Glyph(pFace, glyph.iIndex, FT_LOAD_RENDER) != 0)
        return glyph;
    const FT_GlyphSlot pSlot = pFace->glyph;
    // Taken before the bitmap test, so a blank, which has no bitmap, still moves the pen.
    glyph.iAdvance = static_cast<std::int32_t>((pSlot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = pSlot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr)
        return glyph;
    glyph.iLeft = pSlot->bitmap_left;
    glyph.iTop = pSlot->bitmap_top;
    glyph.iWidth = static_cast<std::int32_t>(bitmap.width);
    glyph.iHeight = static_cast<std::int32_t>(bitmap.rows);
    // The glyph slot is overwritten by the next load, so the coverage is copied out.
    glyph.aCoverage.resize(static_cast<std::size_t>(glyph.iWidth) * glyph.iHeight);
    for (std::int32_t y = 0; y < glyph.iHeight; ++y)
    {
        // The distance between FreeType's rows is the pitch, which may exceed the width; the copy
        // is packed without gaps.
        const unsigned char* pRow = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy_n(pRow, glyph.iWidth, glyph.aCoverage.data() + static_cast<std::size_t>(y) * glyph.iWidth);
    }
    return glyph;
}

const std::uint8_t* CFontFace::GetGlyphBitmap(unsigned char c, std::int32_t& iLeft, std::int32_t& iTop,
                                              std::int32_t& iWidth, std::int32_t& iHeight) const
{
    const SGlyph& glyph = GetGlyph(c);
    iLeft = glyph.iLeft;
    iTop = glyph.iTop;
    iWidth = glyph.iWidth;
    iHeight = glyph.iHeight;
    return glyph.aCoverage.empty() ? nullptr : glyph.aCoverage.data();
}

std::int32_t CFontFace::GetGlyphAdvance(unsigned char c) const { return GetGlyph(c).iAdvance; }

std::int32_t CFontFace::Advance(const std::string& sText, std::size_t i) const
{
    const SGlyph& glyph = GetGlyph(static_cast<unsigned char>(sText[i]));
    std::int32_t iAdvance = glyph.iAdvance;
    // Index 0 means no glyph, and the last character has no successor; both keep the plain
    // advance.
    if (_HasKerning && i + 1 < sText.size() && glyph.iIndex != 0)
    {
        const SGlyph& next = GetGlyph(static_cast<unsigned char>(sText[i + 1]));
        FT_Vector kerning = {};
        if (next.iIndex != 0 && FT_Get_Kerning(Face(_pFace), glyph.iIndex, next.iIndex, FT_KERNING_DEFAULT, &kerning) == 0)
            iAdvance += static_cast<std::int32_t>((kerning.x + 32) >> 6);
    }
    return iAdvance;
}

std::int32_t CFontFace::GetLineWidth(const std::string& sLine) const
{
    std::int32_t iWidth = 0;
    for (std::size_t i = 0; i < sLine.size(); ++i)
        iWidth += Advance(sLine, i);
    return iWidth;
}

// Lines end at breaks in the text, so an empty text gives one empty line and "a\n" gives "a" and
// an empty line. The width matters only with _WORD_BREAK_.
std::vector<std::string> CFontFace::Layout(const CString& sText, std::int32_t iWidth, std::uint32_t iFlags) const
{
    const std::string& s = sText.ToStdString();
    std::vector<std::string> aLines;
    std::size_t iStart = 0;
    while (true)
    {
        std::size_t iEnd = iStart;
        while (iEnd < s.size() && !IsBreak(s[iEnd]))
            ++iEnd;
        const std::string sParagraph = s.substr(iStart, iEnd - iStart);
        if ((iFlags & _WORD_BREAK_) == 0)
            aLines.push_back(sParagraph);
        else
        {
            // Greedy: each word joins the line while the line still fits.
            std::string sLine;
            std::size_t i = 0;
            while (i < sParagraph.size())
            {
                // From i to j run the blanks, from j to k the word. When "cd" of "ab  cd" does not
                // fit, "ab" is stored and the new line starts with "cd"; the blanks between them
                // are dropped.
                std::size_t j = i;
                while (j < sParagraph.size() && sParagraph[j] == ' ')
                    ++j;
                std::size_t k = j;
                while (k < sParagraph.size() && sParagraph[k] != ' ')
                    ++k;
                const std::string sWith = sLine + sParagraph.substr(i, k - i);
                // An empty line takes its word however wide, so no empty line precedes an overlong
                // word. Trailing blanks (k equal to j) never start a line.
                if (!sLine.empty() && k > j && GetLineWidth(sWith) > iWidth)
                {
                    aLines.push_back(sLine);
                    sLine = sParagraph.substr(j, k - j);
                }
                else
                    sLine = sWith;
                i = k;
            }
            // Pushed even when empty, so a blank paragraph keeps its line height.
            aLines.push_back(sLine);
        }
        if (iEnd >= s.size())
            break;
        // A carriage return and a line feed together end one line.
        iStart = iEnd + (s[iEnd] == '\r' && iEnd + 1 < s.size() && s[iEnd + 1] == '\n' ? 2 : 1);
    }
    return aLines;
}

CIntPair CFontFace::Measure(const CString& sText, std::int32_t iWidth, std::uint32_t iFlags) const
{
    // Layout would return one empty line here; the test makes empty text measure 0 x 0 instead.
    if (_pFace == nullptr || sText.IsEmpty())
        return CIntPair();
    const std::vector<std::string> aLines = Layout(sText, iWidth, iFlags);
    std::int32_t iWidest = 0;
    for (const std::string& sLine : aLines)
        iWidest = std::max(iWidest, GetLineWidth(sLine));
    return CIntPair(iWidest, _LineHeight * static_cast<std::int32_t>(aLines.size()));
}

void CFontFace::Draw(std::uint32_t* pTexels, std::int32_t iTexelWidth, std::int32_t iTexelHeight, std::int32_t iLeft,
                     std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom, const CString& sText,
                     std::uint32_t iFlags, std::uint32_t iColor) const
{
    if (_pFace == nullptr || pTexels == nullptr || sText.IsEmpty())
        return;
    const std::vector<std::string> aLines = Layout(sText, iRight - iLeft, iFlags);
    const std::int32_t iBlock = _LineHeight * static_cast<std::int32_t>(aLines.size());
    std::int32_t y = iTop;
    // A block of 40 in a box of 100 starts 30 below the top; a block taller than the box starts
    // above it.
    if ((iFlags & _VERTICAL_CENTRE_) != 0)
        y = iTop + (iBottom - iTop - iBlock) / 2;
    for (const std::string& sLine : aLines)
    {
        const std::int32_t iWidth = GetLineWidth(sLine);
        std::int32_t x = iLeft;
        if ((iFlags & _CENTRE_) != 0)
            x = iLeft + (iRight - iLeft - iWidth) / 2;
        else if ((iFlags & _RIGHT_) != 0)
            x = iRight - iWidth;
        // The ascent leads from the line's top to the baseline, and iTop of a glyph is counted
        // upwards from there.
        const std::int32_t iBaseline = y + _Ascent;
        for (std::size_t i = 0; i < sLine.size(); ++i)
        {
            const SGlyph& glyph = GetGlyph(static_cast<unsigned char>(sLine[i]));
            const std::int32_t gx = x + glyph.iLeft;
            const std::int32_t gy = iBaseline - glyph.iTop;
            for (std::int32_t row = 0; row < glyph.iHeight; ++row)
            {
                const std::int32_t ty = gy + row;
                // Clipping is against the texel array; the rectangle only places the text, so
                // glyphs may reach past it.
                if (ty < 0 || ty >= iTexelHeight)
                    continue;
                for (std::int32_t col = 0; col < glyph.iWidth; ++col)
                {
                    const std::int32_t tx = gx + col;
                    const std::uint8_t c = glyph.aCoverage[static_cast<std::size_t>(row) * glyph.iWidth + col];
                    if (tx < 0 || tx >= iTexelWidth || c == 0)
                        continue;
                    std::uint32_t& iTexel = pTexels[static_cast<std::size_t>(ty) * iTexelWidth + tx];
                    iTexel = Blend(iTexel, iColor, c);
                }
            }
            // The same step GetLineWidth adds up, so centred and right-aligned lines end where
            // they were measured to end.
            x += Advance(sLine, i);
        }
        y += _LineHeight;
    }
}
