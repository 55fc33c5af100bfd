// fontgen <fonts.txt> <face folder> <out folder>: makes the game's bitmap fonts from free
// faces. Each line of the list, "<name> <face file> <pixel height>", gives <name>.tga (32 bits,
// white, coverage in alpha, sides powers of two, glyphs packed in code order) and <name>.fnt,
// the descriptor the bitmap font reads by position (see the font's reader): the info and
// common lines, one char record of nine statements per byte 32 to 255 that has a glyph in
// code page 1252, blanks with height 0, then the face's kerning pairs. Nothing depends on the
// clock or the machine: the same list and FreeType give the same bytes.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "worldfiles.h"

namespace
{
// Code page 1252's 0x80 to 0x9F; 0 where the code page defines no character.
const std::uint32_t s_aiHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

std::uint32_t CodePoint(int iByte)
{
    if (iByte >= 0x80 && iByte < 0xA0)
        return s_aiHighControls[iByte - 0x80];
    return static_cast<std::uint32_t>(iByte);
}

struct SGlyph
{
    int iId = 0;
    FT_UInt iIndex = 0;
    int x = 0;
    int y = 0;
    int iWidth = 0;
    int iHeight = 0;
    int iXOffset = 0;
    int iYOffset = 0;
    int iXAdvance = 0;
    std::vector<std::uint8_t> aCoverage;   // iWidth x iHeight, rows from the top
};

struct SFontLine
{
    std::string sName;
    std::string sFace;
    int iHeight = 0;
};

bool Fail(const std::string& sMessage)
{
    std::fprintf(stderr, "fontgen: %s\n", sMessage.c_str());
    return false;
}

std::uint32_t NextPowerOfTwo(std::uint32_t n)
{
    std::uint32_t p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

// Rows of cells left to right with one texel between them; the height used.
int Pack(std::vector<SGlyph>& aGlyphs, int iWidth)
{
    int x = 1;
    int y = 1;
    int iRow = 0;
    for (SGlyph& glyph : aGlyphs)
    {
        if (glyph.iHeight == 0)
            continue;
        if (x + glyph.iWidth + 1 > iWidth)
        {
            x = 1;
            y += iRow + 1;
            iRow = 0;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.iWidth + 1;
        iRow = std::max(iRow, glyph.iHeight);
    }
    return y + iRow + 1;
}

bool MakeFont(FT_Library library, const SFontLine& line, const std::string& sFaceFolder, const std::string& sOut)
{
    const std::string sFacePath = sFaceFolder + "/" + line.sFace;
    FT_Face face = nullptr;
    if (FT_New_Face(library, sFacePath.c_str(), 0, &face) != 0)
        return Fail("cannot open the face " + sFacePath);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(line.iHeight)) != 0)
    {
        FT_Done_Face(face);
        return Fail("the face " + sFacePath + " has no size " + std::to_string(line.iHeight));
    }
    const int iBase = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int iLineHeight = static_cast<int>((face->size->metrics.height + 63) >> 6);

    std::vector<SGlyph> aGlyphs;
    for (int iByte = 32; iByte <= 255; ++iByte)
    {
        const std::uint32_t iCode = CodePoint(iByte);
        if (iCode == 0)
            continue;
        const FT_UInt iIndex = FT_Get_Char_Index(face, iCode);
        if (iIndex == 0 && iByte != 32 && iByte != 0xA0)
            continue;
        if (FT_Load_Glyph(face, iIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
            continue;
        const FT_GlyphSlot slot = face->glyph;
        SGlyph glyph;
        glyph.iId = iByte;
        glyph.iIndex = iIndex;
        glyph.iXAdvance = static_cast<int>((slot->advance.x + 32) >> 6);
        const FT_Bitmap& bitmap = slot->bitmap;
        // The word boundary of every layout: blanks keep their advance only.
        const bool bBlank = iByte == 32 || iByte == 0xA0 || bitmap.width == 0 || bitmap.rows == 0;
        if (!bBlank)
        {
            glyph.iWidth = static_cast<int>(bitmap.width);
            glyph.iHeight = static_cast<int>(bitmap.rows);
            glyph.iXOffset = slot->bitmap_left;
            glyph.iYOffset = iBase - slot->bitmap_top;
            glyph.aCoverage.resize(static_cast<std::size_t>(glyph.iWidth) * glyph.iHeight);
            for (int r = 0; r < glyph.iHeight; ++r)
                for (int c = 0; c < glyph.iWidth; ++c)
                    glyph.aCoverage[static_cast<std::size_t>(r) * glyph.iWidth + c] =
                        bitmap.buffer[r * bitmap.pitch + c];
        }
        aGlyphs.push_back(std::move(glyph));
    }

    // The narrowest power-of-two width whose packed height fits in a square or a 1:2 strip.
    int iWidth = 64;
    int iUsed = Pack(aGlyphs, iWidth);
    while (static_cast<int>(NextPowerOfTwo(static_cast<std::uint32_t>(iUsed))) > iWidth && iWidth < 4096)
    {
        iWidth *= 2;
        iUsed = Pack(aGlyphs, iWidth);
    }
    const int iHeight = static_cast<int>(NextPowerOfTwo(static_cast<std::uint32_t>(iUsed)));

    std::vector<std::uint8_t> aAlpha(static_cast<std::size_t>(iWidth) * iHeight, 0);
    for (const SGlyph& glyph : aGlyphs)
        for (int r = 0; r < glyph.iHeight; ++r)
            for (int c = 0; c < glyph.iWidth; ++c)
                aAlpha[static_cast<std::size_t>(glyph.y + r) * iWidth + glyph.x + c] =
                    glyph.aCoverage[static_cast<std::size_t>(r) * glyph.iWidth + c];
    // White, the coverage in alpha.
    std::vector<std::uint32_t> aTexels;
    aTexels.reserve(aAlpha.size());
    for (std::uint8_t iAlpha : aAlpha)
        aTexels.push_back((static_cast<std::uint32_t>(iAlpha) << 24) | 0x00FFFFFFu);

    std::ostringstream fnt;
    fnt << "info face=\"" << (face->family_name != nullptr ? face->family_name : line.sFace.c_str())
        << "\" size=" << line.iHeight << " bold=0 italic=0 charset=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
        << " spacing=1,1\n";
    fnt << "common lineHeight=" << iLineHeight << " base=" << iBase << " scaleW=" << iWidth << " scaleH=" << iHeight
        << " pages=1\n";
    for (const SGlyph& glyph : aGlyphs)
        fnt << "char id=" << glyph.iId << " x=" << glyph.x << " y=" << glyph.y << " width=" << glyph.iWidth
            << " height=" << glyph.iHeight << " xoffset=" << glyph.iXOffset << " yoffset=" << glyph.iYOffset
            << " xadvance=" << glyph.iXAdvance << " page=0\n";
    if (FT_HAS_KERNING(face))
        for (const SGlyph& first : aGlyphs)
            for (const SGlyph& second : aGlyphs)
            {
                FT_Vector kerning;
                if (FT_Get_Kerning(face, first.iIndex, second.iIndex, FT_KERNING_DEFAULT, &kerning) != 0)
                    continue;
                const int iAmount = static_cast<int>(kerning.x >= 0 ? (kerning.x + 32) >> 6 : -((-kerning.x + 32) >> 6));
                if (iAmount != 0)
                    fnt << "kerning first=" << first.iId << " second=" << second.iId << " amount=" << iAmount << "\n";
            }
    FT_Done_Face(face);
    WorldFiles::WriteFile(sOut + "/" + line.sName + ".tga",
                          WorldFiles::MakeTga32(static_cast<std::uint32_t>(iWidth), static_cast<std::uint32_t>(iHeight), aTexels));
    WorldFiles::WriteFile(sOut + "/" + line.sName + ".fnt", fnt.str());
    return true;
}

// Blank lines and lines from '#' on are skipped.
bool ReadList(const std::string& sPath, std::vector<SFontLine>& aLines)
{
    std::ifstream stream(sPath);
    if (!stream)
        return Fail("cannot read " + sPath);
    std::string sLine;
    int iLine = 0;
    while (std::getline(stream, sLine))
    {
        ++iLine;
        const std::size_t iHash = sLine.find('#');
        if (iHash != std::string::npos)
            sLine.erase(iHash);
        std::istringstream words(sLine);
        SFontLine line;
        if (!(words >> line.sName))
            continue;
        std::string sRest;
        if (!(words >> line.sFace >> line.iHeight) || (words >> sRest) || line.iHeight < 4 || line.iHeight > 256 ||
            line.sName.find_first_of("/\\.") != std::string::npos || line.sFace.find_first_of("/\\") != std::string::npos)
            return Fail(sPath + ":" + std::to_string(iLine) + ": want \"<name> <face file> <pixel height 4 to 256>\"");
        aLines.push_back(line);
    }
    return true;
}
}

int main(int argc, char** argv)
{
    WorldFiles::SetProgramName("fontgen");
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: fontgen <fonts.txt> <face folder> <out folder>\n");
        return 2;
    }
    std::vector<SFontLine> aLines;
    if (!ReadList(argv[1], aLines))
        return 1;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return Fail("cannot start FreeType") ? 0 : 1;
    bool bGood = true;
    for (const SFontLine& line : aLines)
        bGood = MakeFont(library, line, argv[2], argv[3]) && bGood;
    FT_Done_FreeType(library);
    return bGood ? 0 : 1;
}
