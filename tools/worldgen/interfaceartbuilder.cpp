/*
 * Turns a text list of shapes into finished textures in memory, then writes each one as a picture.
 * Reading goes line by line: a "texture" statement opens a blank canvas, and each shape after it
 * paints over what that canvas already holds, so the order of lines decides what stays visible.
 * Sources read one after another add to the same list, which Write walks without changing. Read
 * must therefore come first; Write with nothing read writes nothing.
 */
#include "interfaceartbuilder.h"

#include <algorithm>
#include <cmath>

#include "worldfiles.h"

namespace fs = std::filesystem;
using namespace WorldFiles;

namespace
{
// Packs four words, in the order red, green, blue, alpha, into one ARGB value: "255 128 0 255"
// becomes 0xFFFF8000. It indexes the words unchecked, so the caller must have tested their number
// first.
uint32_t Colour(const std::vector<std::string>& asWords, size_t iFirst, const std::string& sWhere)
{
    uint32_t iColour = 0;
    const int aiShift[4] = {16, 8, 0, 24};   // red, green, blue, alpha
    for (size_t i = 0; i < 4; ++i)
    {
        const double fValue = ToDouble(asWords[iFirst + i], sWhere);
        // The range is tested before the cast below, since converting a negative double to an
        // unsigned integer is undefined. Comparing with the floor turns away fractions such as
        // 12.5.
        if (fValue < 0 || fValue > 255 || fValue != std::floor(fValue))
            Fail(sWhere + ": a colour channel is a whole number from 0 to 255");
        iColour |= uint32_t(fValue) << aiShift[i];
    }
    return iColour;
}
}

void CInterfaceArtBuilder::Read(const fs::path& source)
{
    if (!fs::exists(source))
        return;
    Read(ReadLines(source), source.filename().string());
}

void CInterfaceArtBuilder::Read(const std::vector<std::string>& asLines, const std::string& sSource)
{
    // Null until this source's first texture statement, so a source cannot go on painting a
    // texture left over from an earlier call.
    STexture* pTexture = nullptr;
    for (size_t iLine = 0; iLine < asLines.size(); ++iLine)
    {
        if (asLines[iLine].empty())
            continue;
        const std::string sWhere = sSource + ":" + std::to_string(iLine + 1);
        const std::vector<std::string> asWords = Words(asLines[iLine]);
        const std::string& sVerb = asWords[0];
        // Reads a pixel value, which may be negative so that a shape can start off the canvas. The
        // limit of 4096 also keeps sums such as x + w, at most 8192, far from overflowing an int.
        const auto number = [&](size_t i) {
            const double fValue = ToDouble(asWords[i], sWhere);
            if (fValue != std::floor(fValue) || std::fabs(fValue) > 4096)
                Fail(sWhere + ": \"" + asWords[i] + "\" is no whole number of pixels");
            return int(fValue);
        };
        // The count includes the verb itself: a rect needs 9 words, being the verb, four for its
        // place and size and four for its colour. Each branch must call this before number or
        // Colour, which index the words, and before paint, which follows pTexture.
        const auto need = [&](size_t iCount) {
            if (asWords.size() != iCount)
                Fail(sWhere + ": \"" + sVerb + "\" takes " + std::to_string(iCount - 1) + " values");
            if (sVerb != "texture" && pTexture == nullptr)
                Fail(sWhere + ": \"" + sVerb + "\" before any texture");
        };
        // Visits the box from x0, y0 up to but not including x1, y1, cut to the canvas, and asks
        // the shape's own test about each texel. The colour replaces the old texel, alpha
        // included, with no blending; a shape with alpha 0 therefore cuts a clear hole into what
        // was painted before.
        const auto paint = [&](int x0, int y0, int x1, int y1, uint32_t iColour, auto inside) {
            for (int y = std::max(0, y0); y < std::min(int(pTexture->_iHeight), y1); ++y)
                for (int x = std::max(0, x0); x < std::min(int(pTexture->_iWidth), x1); ++x)
                    if (inside(x, y))
                        pTexture->_aTexels[size_t(y) * pTexture->_iWidth + size_t(x)] = iColour;
        };
        if (sVerb == "texture")
        {
            need(4);
            // The length test stands before the substr calls so that size() - 4 cannot wrap below
            // zero. It also refuses a bare ".tga", which has no name before the ending.
            if (asWords[1].find('/') != std::string::npos || asWords[1].find("..") != std::string::npos
                || asWords[1].size() < 5
                || (asWords[1].substr(asWords[1].size() - 4) != ".tga" && asWords[1].substr(asWords[1].size() - 4) != ".dds"))
                Fail(sWhere + ": a texture is a plain file name ending in .tga or .dds");
            const int iWidth = number(2);
            const int iHeight = number(3);
            // The signs are tested first because the power-of-two test works on the value cast to
            // unsigned.
            if (iWidth <= 0 || iHeight <= 0 || iWidth > 1024 || iHeight > 1024 || !IsPowerOfTwo(uint32_t(iWidth))
                || !IsPowerOfTwo(uint32_t(iHeight)))
                Fail(sWhere + ": texture sides are powers of two up to 1024");
            // Growing the vector may move the textures already in it, so pTexture is taken again
            // from the new last element and no older pointer is kept.
            _aTextures.push_back(STexture());
            pTexture = &_aTextures.back();
            pTexture->_sFile = asWords[1];
            pTexture->_iWidth = uint32_t(iWidth);
            pTexture->_iHeight = uint32_t(iHeight);
            // All texels start at zero, which is fully transparent; whatever no shape covers stays
            // clear.
            pTexture->_aTexels.assign(size_t(iWidth) * size_t(iHeight), 0);
        }
        else if (sVerb == "rect")
        {
            need(9);
            const int x = number(1), y = number(2), w = number(3), h = number(4);
            paint(x, y, x + w, y + h, Colour(asWords, 5, sWhere), [](int, int) { return true; });
        }
        else if (sVerb == "outline")
        {
            need(10);
            const int x = number(1), y = number(2), w = number(3), h = number(4), t = number(5);
            // The band lies inside the rectangle: with x = 0, w = 10 and t = 2 it takes columns 0,
            // 1, 8 and 9. Once t reaches half of a side the whole rectangle is filled.
            paint(x, y, x + w, y + h, Colour(asWords, 6, sWhere), [&](int px, int py) {
                return px < x + t || py < y + t || px >= x + w - t || py >= y + h - t;
            });
        }
        else if (sVerb == "checker")
        {
            need(14);
            const int x = number(1), y = number(2), w = number(3), h = number(4), c = number(5);
            // The cell size divides below, so zero has to be stopped here.
            if (c <= 0)
                Fail(sWhere + ": a checker's cell has a size");
            const uint32_t iFirst = Colour(asWords, 6, sWhere);
            const uint32_t iSecond = Colour(asWords, 10, sWhere);
            // Has its own loop because paint lays down a single colour. Cells are counted from the
            // rectangle's corner, not the canvas's, so a cut-off checker keeps its pattern: with x
            // = -4 and c = 8, canvas column 0 is offset 4 in cell 0 and column 4 starts cell 1.
            // Even sums of the two cell numbers take the first colour.
            for (int py = std::max(0, y); py < std::min(int(pTexture->_iHeight), y + h); ++py)
                for (int px = std::max(0, x); px < std::min(int(pTexture->_iWidth), x + w); ++px)
                    pTexture->_aTexels[size_t(py) * pTexture->_iWidth + size_t(px)] =
                        (((px - x) / c + (py - y) / c) % 2 == 0) ? iFirst : iSecond;
        }
        else if (sVerb == "disc")
        {
            need(8);
            // The centre is a corner between texels, not a texel, so the disc is 2r texels wide: r
            // = 1 paints the four texels around the point, each centre 0.5 away in both
            // directions.
            const int cx = number(1), cy = number(2), r = number(3);
            // Texel centres within the radius.
            paint(cx - r, cy - r, cx + r, cy + r, Colour(asWords, 4, sWhere), [&](int px, int py) {
                const double dx = px + 0.5 - cx;
                const double dy = py + 0.5 - cy;
                return dx * dx + dy * dy <= double(r) * r;
            });
        }
        else if (sVerb == "triangle")
        {
            need(11);
            const int ax = number(1), ay = number(2), bx = number(3), by = number(4), cx = number(5), cy = number(6);
            // Texel centres inside the triangle or on its edges, whichever way it winds.
            const auto side = [](double px, double py, int x0, int y0, int x1, int y1) {
                // The sign tells on which side of the line from the first to the second corner the
                // point lies; zero is on the line.
                return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
            };
            paint(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}) + 1,
                  std::max({ay, by, cy}) + 1, Colour(asWords, 7, sWhere), [&](int px, int py) {
                      const double x = px + 0.5, y = py + 0.5;
                      const double d0 = side(x, y, ax, ay, bx, by);
                      const double d1 = side(x, y, bx, by, cx, cy);
                      const double d2 = side(x, y, cx, cy, ax, ay);
                      // Inside means that no two signs disagree. For corners (0,0), (4,0), (0,4),
                      // texel (0,0) gives 2, 12 and 2 and is painted, while texel (3,3) gives 14,
                      // -12 and 14 and is not.
                      return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
                  });
        }
        else
            Fail(sWhere + ": unknown statement \"" + sVerb + "\"");
    }
}

void CInterfaceArtBuilder::Write(const fs::path& gameDir) const
{
    for (const STexture& texture : _aTextures)
    {
        // Taking the last four characters relies on Read having refused shorter names.
        const bool bDds = texture._sFile.substr(texture._sFile.size() - 4) == ".dds";
        WriteFile(gameDir / _Folder / texture._sFile, bDds ? MakeDds32(texture._iWidth, texture._iHeight, texture._aTexels)
                                                           : MakeTga32(texture._iWidth, texture._iHeight, texture._aTexels));
    }
}
