/*
 * Runs a small paint language: the source names textures, and the statements below each name paint
 * it. Read checks the lines and turns them into steps; Write replays a texture's steps in source
 * order over one buffer of 0xAARRGGBB texels, so a later step covers or alters what earlier ones
 * left. Some steps sample the terrain and topology bitmaps, which Write loads once for all
 * textures. The steps index their values without checks of their own and depend on Read having
 * matched the counts first.
 */
#include "maptexturebuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "worldfiles.h"

namespace fs = std::filesystem;
using namespace WorldFiles;

namespace
{
// The values each verb takes after its name.
const std::map<std::string, size_t>& ValueCounts()
{
    // A new verb needs an entry here and a branch in Write: Read refuses a verb that is not
    // listed, and Write passes over one it has no branch for. The count is what lets Write index
    // the values, so "watermap" with 9 may use v[8].
    static const std::map<std::string, size_t> s_counts = {
        {"fill", 4}, {"noise", 3}, {"stripes", 6}, {"rect", 8}, {"disc", 7}, {"blur", 1},
        {"colormap", 0}, {"minimap", 0}, {"watermap", 9}, {"alphaatlas", 0}, {"treeatlas", 4}};
    return s_counts;
}

// Rounds, then clamps: 254.6 and 300 both give 255, and -20 gives 0. Steps may therefore compute
// colours outside the range and leave the limiting to this function.
uint8_t Channel(double f) { return uint8_t(std::clamp(std::lround(f), 0L, 255L)); }

// Packs alpha into the top byte, then red, green and blue, so opaque red is 0xFFFF0000. The
// channels lambda in Write takes texels apart in the same order; the two have to change together.
uint32_t Argb(double r, double g, double b, double a)
{
    return (uint32_t(Channel(a)) << 24) | (uint32_t(Channel(r)) << 16) | (uint32_t(Channel(g)) << 8) | Channel(b);
}

// An 8-bit bitmap as worldgen writes it: its size, palette and rows from the top.
struct SBitmap8
{
    int _iWidth = 0;
    int _iHeight = 0;
    std::vector<uint32_t> _aPalette;
    std::vector<uint8_t> _aPixels;
    // Does no range check: callers bring x and y inside the bitmap first.
    uint8_t At(int x, int y) const { return _aPixels[size_t(y) * size_t(_iWidth) + size_t(x)]; }
};

// Reads four bytes, lowest first: 00 08 00 00 is 2048. Each byte is widened before its shift, as a
// plain uint8_t would be promoted to a signed int. The caller makes sure that i + 3 is inside the
// vector.
uint32_t Get32(const std::vector<uint8_t>& v, size_t i)
{
    return uint32_t(v[i]) | (uint32_t(v[i + 1]) << 8) | (uint32_t(v[i + 2]) << 16) | (uint32_t(v[i + 3]) << 24);
}

SBitmap8 ReadBitmap8(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    const std::vector<uint8_t> aBytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // 54 bytes of headers and 256 palette entries of 4 bytes make 1078, the least a file can hold.
    // Testing the size first allows the other bytes to be read in the same condition; a file that
    // cannot be opened gives no bytes and fails here too.
    if (aBytes.size() < 54 + 1024 || aBytes[0] != 'B' || aBytes[1] != 'M' || (aBytes[28] | (aBytes[29] << 8)) != 8)
        Fail(path.string() + " is no 8-bit bitmap");
    SBitmap8 bitmap;
    const uint32_t iOffset = Get32(aBytes, 10);
    bitmap._iWidth = int(Get32(aBytes, 18));
    bitmap._iHeight = int(Get32(aBytes, 22));
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 takes 8.
    const size_t iRow = (size_t(bitmap._iWidth) + 3) & ~size_t(3);
    // A bitmap stored top row first has a negative height and is refused here, since the copy
    // below takes the rows as stored from the bottom.
    if (bitmap._iWidth <= 0 || bitmap._iHeight <= 0 || iOffset + iRow * size_t(bitmap._iHeight) > aBytes.size())
        Fail(path.string() + " is cut short");
    // Entries are stored as blue, green, red and a spare byte, so the read gives 0x00RRGGBB once
    // the mask has dropped the spare one.
    for (size_t i = 0; i < 256; ++i)
        bitmap._aPalette.push_back(Get32(aBytes, 54 + i * 4) & 0xFFFFFF);
    bitmap._aPixels.resize(size_t(bitmap._iWidth) * size_t(bitmap._iHeight));
    // Turns the picture over: with 4 rows, y = 0 comes from stored row 3. The padding is left
    // behind.
    for (int y = 0; y < bitmap._iHeight; ++y)
        std::copy_n(aBytes.begin() + long(iOffset + iRow * size_t(bitmap._iHeight - 1 - y)), bitmap._iWidth,
                    bitmap._aPixels.begin() + long(size_t(y) * size_t(bitmap._iWidth)));
    return bitmap;
}

// A value in 0..1 for a lattice point, the same for the same seed everywhere.
double Lattice(uint32_t x, uint32_t y, uint32_t iSeed)
{
    // The mixing relies on unsigned overflow wrapping round; with signed integers it would be
    // undefined.
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ iSeed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return double(h & 0xFFFF) / 65535.0;
}

// Smooth noise over lattice cells of a size, wrapping at the texture's sides.
double TileNoise(uint32_t x, uint32_t y, uint32_t iWidth, uint32_t iHeight, uint32_t iCell, uint32_t iSeed)
{
    // At least one cell, so the modulos below never divide by zero. Opposite sides join without a
    // seam when iCell divides them: with a width of 256 and cells of 32, x = 250 lies in cell 7
    // and blends towards lattice column 0, where x = 0 starts.
    const uint32_t iCellsX = std::max(1u, iWidth / iCell);
    const uint32_t iCellsY = std::max(1u, iHeight / iCell);
    const double fX = double(x) / double(iCell);
    const double fY = double(y) / double(iCell);
    const uint32_t x0 = uint32_t(fX) % iCellsX, y0 = uint32_t(fY) % iCellsY;
    const uint32_t x1 = (x0 + 1) % iCellsX, y1 = (y0 + 1) % iCellsY;
    const double tx = fX - std::floor(fX), ty = fY - std::floor(fY);
    // Eases the blend so that its slope is zero at the lattice points; a straight blend would show
    // creases along the cells. A tx of 0.25 becomes 0.15625.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double top = Lattice(x0, y0, iSeed) * (1 - sx) + Lattice(x1, y0, iSeed) * sx;
    const double bottom = Lattice(x0, y1, iSeed) * (1 - sx) + Lattice(x1, y1, iSeed) * sx;
    return top * (1 - sy) + bottom * sy;
}
}

// The map pixel a texel of a texture over 2048 x 1024 map pixels stands for.
int MapColumn(uint32_t x, uint32_t iWidth, int iMapWidth)
{
    // In a texture 1024 wide, x = 800 stands for column 1600, which a map 1500 wide wraps to 100.
    return int(uint64_t(x) * 2048u / iWidth) % std::max(1, iMapWidth);
}

int MapRow(uint32_t y, uint32_t iHeight, int iMapHeight)
{
    // In a texture 512 high, y = 400 stands for row 800, which a map 700 high holds at 699.
    return std::min(int(uint64_t(y) * 1024u / iHeight), std::max(1, iMapHeight) - 1);
}

// A tree kind's atlas: 8 columns by 4 rows. Columns 0 to 3 are the crown layers from the
// lowest (the trunk's shadow) to the top, columns 4 to 7 the same in winter; the rows are the
// four shades a terrain's colour positions pick. Shape 0 is a round crown, 1 a cone of
// shrinking layers, 2 a star of fronds. Outside a layer the texels are transparent.
void PaintTreeAtlas(std::vector<uint32_t>& aTexels, uint32_t W, uint32_t H, const std::vector<double>& v)
{
    const uint32_t cw = W / 8, ch = H / 4;
    // One row for each shape, one column for each layer, where 1 is half a cell. Staying below 1
    // leaves a transparent rim between neighbouring cells at the middle of their sides.
    static const double s_afRadius[3][4] = {{0.35, 0.95, 0.8, 0.55}, {0.3, 0.95, 0.7, 0.45}, {0.25, 0.95, 0.8, 0.3}};
    static const double s_afShade[4] = {1.0, 0.88, 1.1, 0.78};
    const int iShape = std::clamp(int(v[3]), 0, 2);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
        {
            const uint32_t iColumn = x / cw, iRow = y / ch;
            const uint32_t iLayer = iColumn % 4;
            const bool bWinter = iColumn >= 4;
            const double dx = (double(x % cw) + 0.5) / cw * 2.0 - 1.0;
            const double dy = (double(y % ch) + 0.5) / ch * 2.0 - 1.0;
            double r = std::sqrt(dx * dx + dy * dy);
            // Dividing the distance shortens the reach between fronds. The cosine term peaks six
            // times round the circle; there the divisor is 1 and layer 1 reaches 0.95, while
            // midway between peaks it is 0.55 and the reach falls to 0.5225. Layer 0 stays round.
            if (iShape == 2 && iLayer > 0)
                r /= 0.55 + 0.45 * std::fabs(std::cos(std::atan2(dy, dx) * 3.0));
            if (r > s_afRadius[iShape][iLayer])
            {
                // Written rather than skipped, so that whatever earlier steps painted here is
                // cleared.
                aTexels[size_t(y) * W + x] = 0;
                continue;
            }
            double c[3] = {v[0], v[1], v[2]};
            // The trunk's shadow is dark; higher layers catch more light towards their middle.
            const double fLight = iLayer == 0 ? 0.35 : (0.7 + 0.12 * iLayer) * (1.1 - 0.3 * r);
            for (double& k : c)
            {
                // Light and row shade come before the winter blend towards 235, so the rows still
                // differ under snow, though less: a shaded 100 ends at 45 + 129.25, about 174.
                // Layer 0 looks the same in both seasons.
                k *= fLight * s_afShade[iRow];
                if (bWinter && iLayer > 0)
                    k = k * 0.45 + 235.0 * 0.55;
            }
            aTexels[size_t(y) * W + x] = Argb(c[0], c[1], c[2], 255);
        }
}

void CMapTextureBuilder::Read(const fs::path& source)
{
    if (!fs::exists(source))
        return;
    const std::vector<std::string> asLines = ReadLines(source);
    for (size_t iLine = 0; iLine < asLines.size(); ++iLine)
    {
        if (asLines[iLine].empty())
            continue;
        const std::string sWhere = source.filename().string() + ":" + std::to_string(iLine + 1);
        std::vector<std::string> asWords;
        for (const std::string& sWord : Split(asLines[iLine], ' '))
            if (!sWord.empty())
                asWords.push_back(sWord);
        const std::string& sVerb = asWords[0];
        if (sVerb == "texture")
        {
            if (asWords.size() != 4)
                Fail(sWhere + ": \"texture\" takes a file, a width and a height");
            const std::string& sFile = asWords[1];
            // A word of four characters or fewer gets an empty ending and is refused, so Write can
            // cut off the last four without a check.
            const std::string sEnd = sFile.size() > 4 ? sFile.substr(sFile.size() - 4) : std::string();
            if (sFile.find("..") != std::string::npos || sFile.front() == '/' || sFile.find('\\') != std::string::npos
                || (sEnd != ".dds" && sEnd != ".tga"))
                Fail(sWhere + ": a texture is a path below map/ ending in .dds or .tga");
            const double fWidth = ToDouble(asWords[2], sWhere);
            const double fHeight = ToDouble(asWords[3], sWhere);
            // The whole-number and range tests stand before the casts, because converting a double
            // outside uint32_t's range is undefined.
            if (fWidth != std::floor(fWidth) || fHeight != std::floor(fHeight) || fWidth < 1 || fHeight < 1
                || fWidth > 2048 || fHeight > 2048 || !IsPowerOfTwo(uint32_t(fWidth)) || !IsPowerOfTwo(uint32_t(fHeight)))
                Fail(sWhere + ": texture sides are powers of two up to 2048");
            _aTextures.push_back(STexture{sFile, uint32_t(fWidth), uint32_t(fHeight), {}});
            continue;
        }
        const auto count = ValueCounts().find(sVerb);
        if (count == ValueCounts().end())
            Fail(sWhere + ": unknown statement \"" + sVerb + "\"");
        if (_aTextures.empty())
            Fail(sWhere + ": \"" + sVerb + "\" before any texture");
        if (asWords.size() != count->second + 1)
            Fail(sWhere + ": \"" + sVerb + "\" takes " + std::to_string(count->second) + " values");
        SStep step{sVerb, {}, sWhere};
        for (size_t i = 1; i < asWords.size(); ++i)
            step._afValues.push_back(ToDouble(asWords[i], sWhere));
        _aTextures.back()._aSteps.push_back(step);
    }
}

void CMapTextureBuilder::Write(const fs::path& gameDir) const
{
    // Leaves before the bitmaps are opened, so they need not exist when no texture is asked for.
    if (_aTextures.empty())
        return;
    // Columns and rows worked out from the terrain's size also index the topology, so both bitmaps
    // have to be equally large.
    const SBitmap8 terrain = ReadBitmap8(gameDir / "map" / "terrain.bmp");
    const SBitmap8 topology = ReadBitmap8(gameDir / "map" / "topology.bmp");
    for (const STexture& texture : _aTextures)
    {
        const uint32_t W = texture._iWidth;
        const uint32_t H = texture._iHeight;
        // Zero is transparent black, which is what a texture without steps is written as.
        std::vector<uint32_t> aTexels(size_t(W) * H, 0);
        const auto texel = [&](uint32_t x, uint32_t y) -> uint32_t& { return aTexels[size_t(y) * W + x]; };
        const auto channels = [](uint32_t c, double* p) {
            p[0] = (c >> 16) & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = c & 0xFF;
            p[3] = c >> 24;
        };
        for (const SStep& step : texture._aSteps)
        {
            const std::vector<double>& v = step._afValues;
            if (step._sVerb == "fill")
                std::fill(aTexels.begin(), aTexels.end(), Argb(v[0], v[1], v[2], v[3]));
            else if (step._sVerb == "noise")
            {
                // Adds amplitude x (noise - 0.5) to red, green and blue.
                const uint32_t iCell = uint32_t(std::max(1.0, v[1]));
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x)
                    {
                        double c[4];
                        channels(texel(x, y), c);
                        // One offset for all three channels changes the brightness and adds no
                        // colour of its own. An amplitude of 40 adds between -20 and 20.
                        const double n = (TileNoise(x, y, W, H, iCell, uint32_t(v[2])) - 0.5) * v[0];
                        texel(x, y) = Argb(c[0] + n, c[1] + n, c[2] + n, c[3]);
                    }
            }
            else if (step._sVerb == "stripes")
            {
                // Diagonal bands: period, band width, colour.
                const int iPeriod = std::max(1, int(v[0]));
                // The sum x + y is constant along a diagonal. Period 16 and width 4 paint the sums
                // 0 to 3, 16 to 19 and so on.
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x)
                        if (int((x + y) % uint32_t(iPeriod)) < int(v[1]))
                            texel(x, y) = Argb(v[2], v[3], v[4], v[5]);
            }
            else if (step._sVerb == "rect")
            {
                // Clipped at the texture's sides: a corner at -4 with a size of 10 paints 0 to 5.
                for (uint32_t y = uint32_t(std::max(0.0, v[1])); y < std::min<double>(H, v[1] + v[3]); ++y)
                    for (uint32_t x = uint32_t(std::max(0.0, v[0])); x < std::min<double>(W, v[0] + v[2]); ++x)
                        texel(x, y) = Argb(v[4], v[5], v[6], v[7]);
            }
            else if (step._sVerb == "disc")
            {
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x)
                    {
                        const double dx = x + 0.5 - v[0], dy = y + 0.5 - v[1];
                        if (dx * dx + dy * dy <= v[2] * v[2])
                            texel(x, y) = Argb(v[3], v[4], v[5], v[6]);
                    }
            }
            else if (step._sVerb == "blur")
            {
                // A box of the radius, wrapping at the sides so the texture still tiles.
                const int r = std::max(0, int(v[0]));
                // Sums are taken from a copy, as the loop would otherwise average texels it has
                // already blurred.
                const std::vector<uint32_t> aSource = aTexels;
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x)
                    {
                        double sum[4] = {0, 0, 0, 0};
                        for (int dy = -r; dy <= r; ++dy)
                            for (int dx = -r; dx <= r; ++dx)
                            {
                                double c[4];
                                // A negative offset becomes a huge unsigned number and the sum
                                // wraps back: y = 0, dy = -1 and H = 64 give 63. As the sides are
                                // powers of two, they divide 2^32, so the result holds even for a
                                // radius larger than the texture.
                                channels(aSource[size_t((y + H + uint32_t(dy)) % H) * W + (x + W + uint32_t(dx)) % W], c);
                                for (int k = 0; k < 4; ++k)
                                    sum[k] += c[k];
                            }
                        const double n = double((2 * r + 1) * (2 * r + 1));
                        texel(x, y) = Argb(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
                    }
            }
            else if (step._sVerb == "colormap")
            {
                // The terrain bitmap's palette, lighter where the land is high, over 2048 x 1024
                // map pixels as the map's shaders read it (x / 2048, y / 1024); past the map's
                // width it wraps as the map does, below its last row it repeats that row.
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x)
                    {
                        const int mx = MapColumn(x, W, terrain._iWidth);
                        const int my = MapRow(y, H, terrain._iHeight);
                        double c[4];
                        channels(terrain._aPalette[terrain.At(mx, my)], c);
                        // Height 0 gives 0.85, 125 leaves the palette's colour as it is, and 250
                        // gives 1.15; Argb limits what rises above 255.
                        const double shade = 0.85 + 0.3 * double(topology.At(mx, my)) / 250.0;
                        texel(x, y) = Argb(c[0] * shade, c[1] * shade, c[2] * shade, 255);
                    }
            }
            else if (step._sVerb == "minimap")
            {
                // The whole map once, its palette shaded by height as the colour map, with the
                // map's first row at the bottom, as the 3D map shows it from above.
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x)
                    {
                        const int mx = int(uint64_t(x) * uint64_t(terrain._iWidth) / W);
                        // Row 0 of the texture takes the map's last row.
                        const int my = terrain._iHeight - 1 - int(uint64_t(y) * uint64_t(terrain._iHeight) / H);
                        double c[4];
                        channels(terrain._aPalette[terrain.At(mx, my)], c);
                        const double shade = 0.85 + 0.3 * double(topology.At(mx, my)) / 250.0;
                        texel(x, y) = Argb(c[0] * shade, c[1] * shade, c[2] * shade, 255);
                    }
            }
            else if (step._sVerb == "watermap")
            {
                // Deep water, shallower towards land within the reach (in map pixels), laid
                // out as the colour map.
                const int iReach = std::max(1, int(v[8]));
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x)
                    {
                        const int mx = MapColumn(x, W, terrain._iWidth);
                        const int my = MapRow(y, H, terrain._iHeight);
                        // One more than the reach stands for no land found and gives t = 0 below.
                        // Distance is counted in square rings, so a diagonal neighbour is 1 away.
                        // The search wraps at the map's sides but skips rows above and below it.
                        int iNearest = iReach + 1;
                        for (int dy = -iReach; dy <= iReach; ++dy)
                            for (int dx = -iReach; dx <= iReach; ++dx)
                            {
                                const int qx = (mx + dx + terrain._iWidth) % terrain._iWidth;
                                const int qy = my + dy;
                                if (qy >= 0 && qy < topology._iHeight && topology.At(qx, qy) > 0)
                                    iNearest = std::min(iNearest, std::max(std::abs(dx), std::abs(dy)));
                            }
                        // With a reach of 4, land at distance 1 gives 1, distance 2 gives 0.75 and
                        // distance 4 gives 0.25. On land itself the quotient is 1.25, hence the
                        // clamp.
                        const double t = std::clamp(double(iReach + 1 - iNearest) / double(iReach), 0.0, 1.0);
                        texel(x, y) = Argb(v[0] + (v[4] - v[0]) * t, v[1] + (v[5] - v[1]) * t,
                                           v[2] + (v[6] - v[2]) * t, v[3] + (v[7] - v[3]) * t);
                    }
            }
            else if (step._sVerb == "treeatlas")
                PaintTreeAtlas(aTexels, W, H, v);
            else if (step._sVerb == "alphaatlas")
            {
                // 4 x 4 cells, one per neighbour mask m (column m & 3, row m >> 2): white, its
                // alpha fading out towards each side whose bit is set: 1 right, 2 up (the
                // cell's bottom row, where v is high), 4 left, 8 down (the cell's top row).
                const uint32_t cw = W / 4, ch = H / 4;
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x)
                    {
                        const uint32_t m = (y / ch) * 4 + x / cw;
                        const double s = (double(x % cw) + 0.5) / cw, t = (double(y % ch) + 0.5) / ch;
                        // Each set bit multiplies in its own fade, full up to the cell's middle
                        // and falling to its side, so a corner between two set sides fades both
                        // ways. Mask 0 stays opaque.
                        double a = 1.0;
                        if (m & 1)
                            a *= std::min(1.0, (1.0 - s) * 2.0);
                        if (m & 2)
                            a *= std::min(1.0, (1.0 - t) * 2.0);
                        if (m & 4)
                            a *= std::min(1.0, s * 2.0);
                        if (m & 8)
                            a *= std::min(1.0, t * 2.0);
                        texel(x, y) = Argb(255, 255, 255, 255 * a);
                    }
            }
        }
        const fs::path path = gameDir / "map" / texture._sFile;
        const bool bDds = texture._sFile.substr(texture._sFile.size() - 4) == ".dds";
        WriteFile(path, bDds ? MakeDds32(W, H, aTexels) : MakeTga32(W, H, aTexels));
    }
}
