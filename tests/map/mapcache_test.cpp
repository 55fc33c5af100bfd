/*
 * Checks the ground mesh data that CMapCache derives from the loaded map, and the map.bin file
 * that spares building it again. Creating a CMapCache either reads map.bin or, when that is
 * missing, too old or does not fit the map, builds the data and writes the file at once. The map
 * logic must therefore be loaded first, and the tests tell the two ways apart by WasRead. Grid
 * points are one more than the pixels in each direction, here 8 by 6 for 7 by 5 pixels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "map/mapcache.h"
#include "mapfixture.h"

using namespace MapTest;

namespace
{
    // A 7 x 5 map: land 1 inside land 2 (so pixel (2, 2) meets both upper corner rules), land 3
    // round them, sea 4 on the right; a ramp of heights and an excluded terrain patch.
    class CMapCacheTest : public CMapFixture
    {
    protected:
        void SetUp() override
        {
            CMapFixture::SetUp();
            _iWidth = 7;
            _iHeight = 5;
            _aGrid = {3, 3, 3, 3, 3, 4, 4,
                      3, 2, 2, 2, 3, 4, 4,
                      3, 2, 1, 2, 3, 4, 4,
                      3, 3, 3, 3, 3, 4, 4,
                      3, 3, 3, 3, 3, 4, 4};
            _iMaxProvinces = 5;
            _iSeaStarts = 4;
            // The two Default calls take no arguments, so whatever they derive comes from the
            // members; size, grid and counts have to be set before them.
            _sDefinitions = DefaultDefinitions();
            _sTerrain += "glacier = { color = { 255 } movement_cost = 3.0 }\n";
            _aTerrainIndices = DefaultTerrain();
            // Pixels (4..5, 3..4) are excluded from the heights.
            for (int iY = 3; iY < 5; ++iY)
                for (int iX = 4; iX < 6; ++iX)
                    _aTerrainIndices[static_cast<std::size_t>(iY * _iWidth + iX)] = 255;
            // The values run from 10 to 209, so they fit a byte and are never 0. As 37 and 200
            // share no factor, all 35 pixels differ, and an average over the wrong pixels shows
            // up. Appending relies on the list being empty after the base SetUp.
            for (int i = 0; i < _iWidth * _iHeight; ++i)
                _aHeights.push_back(static_cast<std::uint8_t>(10 + (i * 37) % 200));
            _aRivers.assign(static_cast<std::size_t>(_iWidth * _iHeight), 255);
            // River index 0 marks a source; 255 is no river. The two sources are at (3, 1) and (0,
            // 4).
            _aRivers[static_cast<std::size_t>(1 * _iWidth + 3)] = 0;
            _aRivers[static_cast<std::size_t>(4 * _iWidth + 0)] = 0;
        }

        CMapLogic& LoadMap()
        {
            // The bitmap is encoded only now, so a test may still change _aRivers before it calls
            // this.
            _sRiversBmp = Bmp8(_iWidth, _iHeight, _aRivers);
            return Load();
        }

        std::string CacheFile() const { return _user.Join("map/cache/map.bin"); }

        std::vector<std::uint8_t> ReadCache() const
        {
            // A file that cannot be opened gives an empty list, which then fails the comparison in
            // the test.
            std::ifstream file(CacheFile(), std::ios::binary);
            return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }

        void WriteCache(const std::vector<std::uint8_t>& aBytes) const
        {
            // Truncating matters for the shortened cases, as old bytes would otherwise remain at
            // the end. The stream creates no folders, so a cache must have been written before.
            std::ofstream file(CacheFile(), std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
        }

        // A map logic that reads its current caches, as a second start has.
        void LoadMapAgain()
        {
            DestroyMapLogic();
            CHostPath::ClearCache();
            // If the map logic asked for a rebuild, the tests that follow could not tell whether
            // map.bin itself was accepted.
            ASSERT_FALSE(CreateMapLogic()->MustRebuildCaches());
        }

        static void SetTime(const std::string& sPath, std::filesystem::file_time_type time)
        {
            std::filesystem::last_write_time(sPath, time);
        }

        std::vector<std::uint8_t> _aRivers;
    };

    void PutU32At(std::vector<std::uint8_t>& aBytes, std::size_t iAt, std::uint32_t iValue)
    {
        // Writes the lowest byte first whatever the host's byte order, as the file stores its
        // numbers: 0x7F800000 becomes 00 00 80 7F.
        for (int i = 0; i < 4; ++i)
            aBytes[iAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(iValue >> (8 * i));
    }
}

TEST_F(CMapCacheTest, HeightsFollowTheCornerRules)
{
    const CMapLogic& map = LoadMap();
    const CMapCache cache;
    const int W = _iWidth;
    const int H = _iHeight;
    ASSERT_EQ(W + 1, cache.GetGridWidth());
    ASSERT_EQ(H + 1, cache.GetGridHeight());
    const auto h = [&](int iX, int iY) { return map.GetAltitudeAt(CIntPoint(iX, iY)); };
    // Repeats the patch of terrain 255 set in SetUp; the two have to change together.
    const auto excluded = [&](int iX, int iY) { return iX >= 4 && iX < 6 && iY >= 3 && iY < 5; };
    EXPECT_EQ(h(0, 0), cache.GetVertexHeight(0, 0));
    EXPECT_EQ(h(W - 1, 0), cache.GetVertexHeight(W, 0));
    EXPECT_EQ(h(0, H - 1), cache.GetVertexHeight(0, H));
    EXPECT_EQ(h(W - 1, H - 1), cache.GetVertexHeight(W, H));
    for (int i = 1; i < W; ++i)
    {
        // The top and bottom edges average the two pixels beside the point, and here the excluded
        // terrain is not left out: the points along the bottom still use pixels (4, 4) and (5, 4).
        EXPECT_EQ((h(i - 1, 0) + h(i, 0)) * 0.5f, cache.GetVertexHeight(i, 0)) << i;
        EXPECT_EQ((h(i - 1, H - 1) + h(i, H - 1)) * 0.5f, cache.GetVertexHeight(i, H)) << i;
    }
    for (int j = 1; j < H; ++j)
    {
        // The left edge takes its pixel as it is, without averaging, and the right edge repeats
        // the left one so that the ground closes where the map wraps.
        EXPECT_EQ(h(0, j), cache.GetVertexHeight(0, j)) << j;
        EXPECT_EQ(cache.GetVertexHeight(0, j), cache.GetVertexHeight(W, j)) << "the map wraps, row " << j;
    }
    // An inner point averages the pixels right of and below it that are not excluded; the
    // last column samples column 0, the last row nothing below.
    for (int j = 1; j < H; ++j)
        for (int i = 1; i < W; ++i)
        {
            float fSum = 0.0f;
            int iCount = 0;
            // For point (3, 2) the samples are (4, 2), (3, 3), (4, 3) and (3, 2). Pixel (4, 3) is
            // excluded, so the sum is divided by 3. For i = 6 the column to the right is 7 % 7 =
            // 0.
            const int aSamples[4][2] = {{(i + 1) % W, j}, {i, j + 1}, {(i + 1) % W, j + 1}, {i, j}};
            for (const auto& sample : aSamples)
                if (sample[1] < H && !excluded(sample[0], sample[1]))
                {
                    fSum += h(sample[0], sample[1]);
                    ++iCount;
                }
            EXPECT_FLOAT_EQ(iCount > 0 ? fSum / static_cast<float>(iCount) : 0.0f, cache.GetVertexHeight(i, j)) << i << "," << j;
        }
    // Its samples are (4, 3), (5, 3), (4, 4) and (5, 4), the whole patch. With nothing to average
    // the height is 0, not a division by zero.
    EXPECT_EQ(0.0f, cache.GetVertexHeight(4, 3)) << "every sample excluded";
    // The drawn ground of grid point k stands at map position k - 0.5.
    EXPECT_FLOAT_EQ(cache.GetVertexHeight(2, 3), cache.GetHeightAt(1.5f, 2.5f));
    // Position 2.0 is midway between grid points 2 (at 1.5) and 3 (at 2.5).
    EXPECT_FLOAT_EQ((cache.GetVertexHeight(2, 3) + cache.GetVertexHeight(3, 3)) * 0.5f, cache.GetHeightAt(2.0f, 2.5f));
    EXPECT_EQ(0.0f, cache.GetVertexHeight(-1, 0));
    // Positions far off the map must still give a finite number.
    EXPECT_TRUE(std::isfinite(cache.GetHeightAt(-50.0f, 1e9f)));
    // Normals of a sloped map point up and are of length 1; the outer ring is flat.
    const CMapCache::SNormal normal = cache.GetNormal(2, 2);
    EXPECT_GT(normal.y, 0.0f);
    EXPECT_NEAR(1.0f, std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z), 1e-5f);
    EXPECT_EQ(1.0f, cache.GetNormal(0, 2).y);
}

TEST_F(CMapCacheTest, CornerFlagsWaterAndRiverSources)
{
    LoadMap();
    const CMapCache cache;
    // Pixel (2, 2) meets both upper rules: the up-right code wins, both neighbours are marked.
    EXPECT_EQ(CMapCache::_CORNER_UP_RIGHT_, cache.GetCornerFlags(2, 2) & CMapCache::_CORNER_CODES_);
    // The marks are bits apart from the corner code, so a point can carry both; the mask
    // _CORNER_CODES_ picks out the code alone.
    EXPECT_NE(0, cache.GetCornerFlags(1, 2) & CMapCache::_MARK_RIGHT_CUT_);
    EXPECT_NE(0, cache.GetCornerFlags(3, 2) & CMapCache::_MARK_LEFT_CUT_);
    for (int iY = 0; iY <= _iHeight; ++iY)
        for (int iX = 0; iX <= _iWidth; ++iX)
            if (iX == 0 || iY == 0 || iX >= _iWidth - 1 || iY >= _iHeight - 1)
            {
                EXPECT_EQ(0, cache.GetCornerFlags(iX, iY) & CMapCache::_CORNER_CODES_) << iX << "," << iY;
            }
    for (int iY = 0; iY <= _iHeight; ++iY)
        EXPECT_EQ(0, cache.GetCornerFlags(_iWidth, iY));
    // The land corner of 2 at (1, 1) towards 3 above and left: 3 is on the same side.
    EXPECT_EQ(CMapCache::_CORNER_UP_LEFT_, cache.GetCornerFlags(1, 1) & CMapCache::_CORNER_CODES_);

    EXPECT_TRUE(cache.IsWater(5, 0));
    EXPECT_FALSE(cache.IsWater(4, 0));
    EXPECT_FALSE(cache.IsWater(_iWidth, 0));
    EXPECT_FALSE(cache.IsWater(-1, 0));
    ASSERT_EQ(2u, cache.GetRiverSources().size());
    // Sources are listed row by row from the top.
    EXPECT_EQ(CIntPoint(3, 1), cache.GetRiverSources()[0]);
    EXPECT_EQ(CIntPoint(0, 4), cache.GetRiverSources()[1]);
}

TEST_F(CMapCacheTest, TheFileIsWrittenAndReadBackBitForBit)
{
    LoadMap();
    std::vector<std::uint8_t> aWritten;
    {
        CMapCache cache;
        EXPECT_FALSE(cache.WasRead());
        EXPECT_EQ(&cache, CMapCache::GetInstance());
        // The file is already complete while the cache object is still alive; nothing waits for
        // its destructor.
        aWritten = ReadCache();
        EXPECT_EQ(cache.Serialise(), aWritten);
        const std::size_t iPoints = static_cast<std::size_t>((_iWidth + 1) * (_iHeight + 1));
        // With 48 points this is 32 + 816 + 16 = 864 bytes. The 32 are the 20 header bytes and
        // three 4-byte counts; each point has 4 bytes of height, 12 of normal and one more; each
        // of the two river sources has 8.
        EXPECT_EQ(32 + iPoints * 17 + 2 * 8, aWritten.size());
        // The string holds zero bytes, so it is compared by length with memcmp.
        EXPECT_EQ(0, std::memcmp(aWritten.data(), "MAP_CACHE\0\0\0\2\0\0\0\3\0\0\0", 20));
    }
    EXPECT_EQ(nullptr, CMapCache::GetInstance());
    LoadMapAgain();
    CMapCache cache;
    EXPECT_TRUE(cache.WasRead());
    EXPECT_EQ(aWritten, cache.Serialise());
    EXPECT_TRUE(cache.IsWater(5, 0)) << "the water mask is made again";
    cache.ReleaseBuildData();
    EXPECT_TRUE(cache.GetRiverSources().empty());
    // After the release the normals are gone too, and an upright one is returned in their place.
    EXPECT_EQ(1.0f, cache.GetNormal(2, 2).y);
    // The heights outlast the release. Point (2, 3) is number 3 * 8 + 2 = 26, so the byte compared
    // is at 24 + 26 * 4 = 128.
    EXPECT_EQ(aWritten[24 + static_cast<std::size_t>(3 * 8 + 2) * 4], cache.Serialise()[24 + static_cast<std::size_t>(3 * 8 + 2) * 4]);
}

TEST_F(CMapCacheTest, ANewerTopologyOrStampRebuildsAndAnEqualTimeDoesNot)
{
    LoadMap();
    { CMapCache cache; }
    // The times are set by hand rather than by waiting, so the outcome does not depend on the
    // clock's resolution.
    const auto now = std::filesystem::file_time_type::clock::now();
    const std::string sTopology = _game.Join("map/topology.bmp");
    const std::string sStamp = _user.Join("map/cache/time");
    struct SCase
    {
        const char* pWhat;
        std::string sNewer;     // the file made newer than map.bin; empty: all equal
        bool bRead;
    };
    const SCase aCases[] = {
        {"equal times", "", true},
        {"newer topology", sTopology, false},
        {"newer stamp", sStamp, false},
        {"newer provinces", _game.Join("map/provinces.bmp"), false},
    };
    for (const SCase& test : aCases)
    {
        // Every source and the stamp at one time, map.bin at the same.
        for (const auto& entry : std::filesystem::directory_iterator(_game.Join("map")))
            if (entry.is_regular_file())
                SetTime(entry.path().string(), now - std::chrono::hours(2));
        // A rebuild writes map.bin with a fresh time, so all times are set back for every case.
        SetTime(sStamp, now - std::chrono::hours(2));
        SetTime(CacheFile(), now - std::chrono::hours(2));
        if (!test.sNewer.empty())
            SetTime(test.sNewer, now - std::chrono::hours(1));
        CMapCache cache;
        // Only a source or stamp strictly newer than map.bin makes it stale; an equal time still
        // reads it.
        EXPECT_EQ(test.bRead, cache.WasRead()) << test.pWhat;
    }
}

TEST_F(CMapCacheTest, AFileThatDoesNotFitTheMapIsBuiltAnew)
{
    LoadMap();
    std::vector<std::uint8_t> aGood;
    {
        CMapCache cache;
        aGood = ReadCache();
    }
    // For 48 points the length before the normals is at 24 + 192 = 216 and the count of river
    // sources at 216 + 4 + 576 = 796. The cases below change the file at these places, so they
    // follow the file layout.
    const std::size_t iPoints = static_cast<std::size_t>((_iWidth + 1) * (_iHeight + 1));
    const std::size_t iNormalsLength = 24 + iPoints * 4;
    const std::size_t iSourceCount = iNormalsLength + 4 + iPoints * 12;
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t iNaN = 0;
    // The bits are copied so that the NaN can be written as a plain 32-bit number.
    std::memcpy(&iNaN, &fNaN, 4);
    struct SCase
    {
        const char* pWhat;
        std::function<void(std::vector<std::uint8_t>&)> change;
    };
    // Each case breaks one thing. L2 becomes 564 instead of 576; 0xFFFFFFF0 sources of 8 bytes
    // would overflow a 32-bit size; 3 sources are claimed where 2 are stored; 0x7F800000 is
    // infinity as a float; and a source at x = 7 is just past the last column, 6.
    const SCase aCases[] = {
        {"short by one byte", [](std::vector<std::uint8_t>& a) { a.pop_back(); }},
        {"one byte too many", [](std::vector<std::uint8_t>& a) { a.push_back(0); }},
        {"L1 off by 4", [](std::vector<std::uint8_t>& a) { PutU32At(a, 20, static_cast<std::uint32_t>(a[20]) + 4); }},
        {"L2 off by 12", [&](std::vector<std::uint8_t>& a) { PutU32At(a, iNormalsLength, static_cast<std::uint32_t>(iPoints * 12 - 12)); }},
        {"huge N", [&](std::vector<std::uint8_t>& a) { PutU32At(a, iSourceCount, 0xFFFFFFF0u); }},
        {"N one more", [&](std::vector<std::uint8_t>& a) { PutU32At(a, iSourceCount, 3); }},
        {"NaN height", [&](std::vector<std::uint8_t>& a) { PutU32At(a, 24 + 9 * 4, iNaN); }},
        {"infinite normal", [&](std::vector<std::uint8_t>& a) { PutU32At(a, iNormalsLength + 4 + 13 * 12 + 4, 0x7F800000u); }},
        {"river source off the map", [&](std::vector<std::uint8_t>& a) { PutU32At(a, iSourceCount + 4, 7); }},
        {"other version", [](std::vector<std::uint8_t>& a) { a[16] = 4; }},
        {"other magic", [](std::vector<std::uint8_t>& a) { a[0] = 'm'; }},
        {"empty", [](std::vector<std::uint8_t>& a) { a.clear(); }},
    };
    for (const SCase& test : aCases)
    {
        // Starting from the good bytes keeps the damage of one case out of the next.
        std::vector<std::uint8_t> aBad = aGood;
        test.change(aBad);
        // Writing makes map.bin the newest file, so it is turned down for its content and not for
        // its age.
        WriteCache(aBad);
        _pLog->Clear();
        CMapCache cache;
        EXPECT_FALSE(cache.WasRead()) << test.pWhat;
        // The rebuilt file equals the first one byte for byte, which holds only as long as
        // building and writing depend on nothing but the map.
        EXPECT_EQ(aGood, ReadCache()) << test.pWhat << ": written anew";
        EXPECT_TRUE(Logged("does not fit the map")) << test.pWhat;
    }
}
