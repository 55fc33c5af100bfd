// The generated map must be what the map loader reads: bitmap headers and sizes, one colour per
// province, every province on the map and connected, land off the edges, ports on the sea.
#include "bundledworld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
    const CBundledWorld& World()
    {
        return CBundledWorld::Get();
    }

    // The names in default.map are relative to the map folder, hence the prefix. A missing key
    // gives an empty string and not "map/", so callers can't mistake the folder for a file.
    std::string MapFile(const std::string& sKey)
    {
        CScriptNode map = World().Script("map/default.map");
        const CScriptNode* p = map.Find(sKey);
        return p ? "map/" + p->_sValue : std::string();
    }

    TEST(WorldMap, DefinitionNamesFilesThatExist)
    {
        CScriptNode map = World().Script("map/default.map");
        ASSERT_FALSE(map._bFailed);
        for (const char* sKey :
             {"definitions", "provinces", "positions", "terrain", "terrain_definition", "terrain_topology", "rivers",
              "adjacencies", "continent", "tree_definition", "climate"})
        {
            SCOPED_TRACE(sKey);
            // Ends the test at the first missing key, while a named file that doesn't exist is
            // noted and the remaining keys are still checked.
            ASSERT_NE(map.Find(sKey), nullptr);
            EXPECT_TRUE(World().Exists(MapFile(sKey))) << MapFile(sKey);
        }
        // Ids below _iSeaStart are land and those from it on are sea. These two bounds demand at
        // least one of each: id 1 must be land, and one id must lie between _iSeaStart and
        // _iMaxProvinces.
        EXPECT_GT(World()._iSeaStart, 1);
        EXPECT_GT(World()._iMaxProvinces, World()._iSeaStart);
    }

    TEST(WorldMap, CountsLieInTheWorldRange)
    {
        // Id 0 is no province, hence the 1 taken off, and _iMaxProvinces is itself not an id. With
        // a sea start of 201 and a maximum of 251 there are 200 land provinces and 50 sea zones.
        int iLand = World()._iSeaStart - 1;
        int iSea = World()._iMaxProvinces - World()._iSeaStart;
        EXPECT_GE(iLand, 150);
        EXPECT_LE(iLand, 250);
        EXPECT_GE(iSea, 40);
        EXPECT_LE(iSea, 80);
    }

    TEST(WorldMap, BitmapsHaveTheHeadersTheReaderExpects)
    {
        const SBitmapFile& provinces = World()._Provinces;
        ASSERT_TRUE(provinces._bRead);
        EXPECT_EQ(provinces._sMagic, "BM");
        EXPECT_EQ(provinces._iBits, 24);
        // 54 is the 14 byte file header plus the 40 byte info header, so the pixels follow with no
        // gap or palette between.
        EXPECT_EQ(provinces._iDataOffset, 54u) << "24-bit images are read right after the headers";
        EXPECT_EQ(provinces._iCompression, 0u);
        EXPECT_LE(provinces._iWidth, 2000);
        EXPECT_LE(provinces._iHeight, 1000);
        // These images hold one index byte per pixel. They must match the province bitmap in size
        // because the tests below use the same x and y in both.
        for (const char* sKey : {"terrain", "terrain_topology", "rivers"})
        {
            SCOPED_TRACE(sKey);
            SBitmapFile bmp = CBundledWorld::ReadBitmap(World().Path(MapFile(sKey)));
            ASSERT_TRUE(bmp._bRead);
            EXPECT_EQ(bmp._sMagic, "BM");
            EXPECT_EQ(bmp._iBits, 8);
            EXPECT_EQ(bmp._iCompression, 0u);
            EXPECT_EQ(bmp._iWidth, provinces._iWidth);
            EXPECT_EQ(bmp._iHeight, provinces._iHeight);
        }
    }

    // The loader reads exactly max_provinces rows, the title row counting as one.
    TEST(WorldMap, DefinitionRowsGiveEveryProvinceOneColour)
    {
        auto rows = CBundledWorld::ReadRows(World().Path(MapFile("definitions")));
        ASSERT_EQ(int(rows.size()), World()._iMaxProvinces);
        std::set<uint32_t> colours;
        // Row 0 is the title. Row i must carry id i, so the ids run upwards without gaps and a
        // swapped or missing row shows at once.
        for (size_t i = 1; i < rows.size(); ++i)
        {
            SCOPED_TRACE(i);
            ASSERT_GE(rows[i].size(), 5u) << "a fifth field keeps the line end from being read as a field";
            EXPECT_EQ(std::atoi(rows[i][0].c_str()), int(i));
            uint32_t c = World()._IdToColor.at(int(i));
            // Black is kept free because the bitmap may use it for pixels of no province, as the
            // next test allows; white is refused as well.
            EXPECT_NE(c, 0u);
            EXPECT_NE(c, 0xFFFFFFu);
            EXPECT_TRUE(colours.insert(c).second) << "colour used twice";
        }
    }

    TEST(WorldMap, EveryProvinceIsOneConnectedRegionOfTheBitmap)
    {
        const CBundledWorld& w = World();
        int iW = w._Provinces._iWidth, iH = w._Provinces._iHeight;
        // Holds the province of each pixel, looked up once, so that the many neighbour tests of
        // the fill below are plain array reads.
        std::vector<int> aIds(size_t(iW) * iH);
        std::map<int, int> firstPixel, pixelCount;
        int iUnknown = 0;
        for (int y = 0; y < iH; ++y)
            for (int x = 0; x < iW; ++x)
            {
                int iId = w.ProvinceAt(x, y);
                size_t i = (size_t(y) * iW + x) * 3;
                // Three bytes make a pixel. A pixel without a province is accepted when it is pure
                // black; any other colour without a definition row is counted as unknown.
                bool bBlack =
                    !w._Provinces._aPixels[i] && !w._Provinces._aPixels[i + 1] && !w._Provinces._aPixels[i + 2];
                if (iId == 0 && !bBlack)
                    ++iUnknown;
                aIds[size_t(y) * iW + x] = iId;
                // The first pixel met, row by row, becomes the start of the fill. It is stored as
                // y * iW + x, which the fill takes apart again with % and /.
                if (iId && !firstPixel.count(iId))
                    firstPixel[iId] = y * iW + x;
                pixelCount[iId]++;
            }
        EXPECT_EQ(iUnknown, 0) << "pixels whose colour no definition row names";
        for (int iId = 1; iId < w._iMaxProvinces; ++iId)
        {
            SCOPED_TRACE(iId);
            ASSERT_TRUE(firstPixel.count(iId)) << "province without pixels";
            std::vector<int> stack{firstPixel[iId]};
            // Pixels are marked when they are pushed, not when they are taken off, so none enters
            // the stack twice and iReached counts each one once.
            std::vector<char> seen(aIds.size(), 0);
            seen[size_t(firstPixel[iId])] = 1;
            int iReached = 0;
            while (!stack.empty())
            {
                int p = stack.back();
                stack.pop_back();
                ++iReached;
                int x = p % iW, y = p / iW;
                const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k)
                {
                    // The map is joined at its left and right edges but not at top and bottom.
                    // Adding iW keeps the remainder from being negative: in a map 1000 wide, the
                    // left neighbour of x = 0 is (0 - 1 + 1000) % 1000 = 999. A province across
                    // that seam is therefore one piece.
                    int qx = (x + dx[k] + iW) % iW, qy = y + dy[k];
                    if (qy < 0 || qy >= iH)
                        continue;
                    int q = qy * iW + qx;
                    if (!seen[size_t(q)] && aIds[size_t(q)] == iId)
                    {
                        seen[size_t(q)] = 1;
                        stack.push_back(q);
                    }
                }
            }
            // The fill reaches one piece alone, so a province with a separate island of even a
            // single pixel has more pixels than were reached.
            EXPECT_EQ(iReached, pixelCount[iId]) << "province in pieces";
        }
    }

    TEST(WorldMap, LandKeepsOffTheEdgesAndBlocksStayWithinTheirLimit)
    {
        const CBundledWorld& w = World();
        int iW = w._Provinces._iWidth, iH = w._Provinces._iHeight;
        std::map<int, std::set<int>> blocks;
        for (int y = 0; y < iH; ++y)
            for (int x = 0; x < iW; ++x)
            {
                int iId = w.ProvinceAt(x, y);
                if (w.IsLand(iId))
                {
                    // The margin is two pixels wide on each side: columns 0, 1, iW - 2 and iW - 1,
                    // and the same for the rows. The test stops at the first land pixel found
                    // there.
                    ASSERT_FALSE(x < 2 || y < 2 || x >= iW - 2 || y >= iH - 2) << "land at " << x << "," << y;
                }
                // Numbers the squares of 50 by 50 pixels row by row. The 1 added to the row length
                // makes room for a last, partial column: at a width of 1020 a row has 21 squares,
                // and pixel (1010, 60) falls in 1 * 21 + 20 = 41. Land and sea both count towards
                // the limit.
                if (iId)
                    blocks[(y / 50) * (iW / 50 + 1) + x / 50].insert(iId);
            }
        for (const auto& [iBlock, ids] : blocks)
        {
            EXPECT_LE(ids.size(), 60u) << "block " << iBlock;
        }
    }

    TEST(WorldMap, TerrainIndicesBelongToTerrainsOfTheRightKind)
    {
        const CBundledWorld& w = World();
        CScriptNode terrains = w.Script(MapFile("terrain_definition"));
        // Maps each colour index to whether its terrain is water; a terrain without is_water
        // counts as land. If two terrains list the same index, the later one decides.
        std::map<int, bool> indexIsWater;
        for (const CScriptNode& t : terrains._aChildren)
            if (const CScriptNode* pColours = t.Find("color"))
                for (const CScriptNode& c : pColours->_aChildren)
                    indexIsWater[std::atoi(c._sValue.c_str())] =
                        t.Find("is_water") && t.Find("is_water")->_sValue == "yes";
        SBitmapFile terrain = CBundledWorld::ReadBitmap(w.Path(MapFile("terrain")));
        ASSERT_TRUE(terrain._bRead);
        // Faults are counted and compared once at the end, since a check per pixel could print a
        // message for a large part of the map.
        int iBad = 0, iWrongKind = 0;
        for (int y = 0; y < terrain._iHeight; ++y)
            for (int x = 0; x < terrain._iWidth; ++x)
            {
                int iIndex = terrain._aPixels[size_t(y) * terrain._iWidth + x];
                auto it = indexIsWater.find(iIndex);
                if (it == indexIsWater.end())
                {
                    ++iBad;
                    continue;
                }
                int iId = w.ProvinceAt(x, y);
                // Land and sea are asked for separately, so a pixel that is neither is not held to
                // either kind of terrain.
                if ((w.IsLand(iId) && it->second) || (w.IsSea(iId) && !it->second))
                    ++iWrongKind;
            }
        EXPECT_EQ(iBad, 0) << "terrain indices that no terrain lists";
        EXPECT_EQ(iWrongKind, 0) << "water terrain on land or land terrain at sea";
    }

    TEST(WorldMap, AdjacencyRowsNameRealProvinces)
    {
        const CBundledWorld& w = World();
        auto rows = CBundledWorld::ReadRows(w.Path(MapFile("adjacencies")));
        ASSERT_FALSE(rows.empty());
        bool bEnd = false;
        int iSea = 0;
        // Skips the title row. In the fields used here, 0 and 1 are the two joined provinces, 2 is
        // the kind of link and 3 is the province it passes through.
        for (size_t i = 1; i < rows.size(); ++i)
        {
            SCOPED_TRACE(i);
            ASSERT_GE(rows[i].size(), 5u);
            int iFrom = std::atoi(rows[i][0].c_str());
            // A negative first field marks the end of the table; rows after it are not looked at,
            // and bEnd records that the marker was there.
            if (iFrom < 0)
            {
                bEnd = true;
                break;
            }
            int iTo = std::atoi(rows[i][1].c_str()), iThrough = std::atoi(rows[i][3].c_str());
            EXPECT_TRUE(w.IsLand(iFrom));
            EXPECT_TRUE(w.IsLand(iTo));
            // Just two kinds are allowed, and the province passed through is checked for "sea"
            // alone.
            if (rows[i][2] == "sea")
            {
                ++iSea;
                EXPECT_TRUE(w.IsSea(iThrough)) << "a strait goes through a sea zone";
            }
            else
            {
                EXPECT_EQ(rows[i][2], "river");
            }
        }
        EXPECT_TRUE(bEnd) << "the table ends with a row starting with -1";
        EXPECT_GE(iSea, 5) << "straits such as the Bosporus and the Sound";
    }

    // A port must lie on a sea zone, and a province that borders open sea must have one.
    TEST(WorldMap, PortsLieOnTheSeaAndCitiesInTheirProvince)
    {
        const CBundledWorld& w = World();
        CScriptNode positions = w.Script(MapFile("positions"));
        ASSERT_FALSE(positions._bFailed);
        std::set<int> withPort;
        // Coordinates may be written with decimals and are cut to the pixel they lie in, so 512.7
        // becomes 512. The position block must have both x and y.
        auto pixelOf = [&](const CScriptNode* p, int& x, int& y)
        {
            x = int(std::atof(p->Find("x")->_sValue.c_str()));
            y = int(std::atof(p->Find("y")->_sValue.c_str()));
        };
        for (const CScriptNode& block : positions._aChildren)
        {
            int iId = std::atoi(block._sKey.c_str());
            SCOPED_TRACE(iId);
            ASSERT_TRUE(w.IsProvince(iId));
            int x = 0, y = 0;
            // The port is the one position that must lie outside its own province, on a sea pixel;
            // city, unit and text must lie on the province's own colour.
            if (const CScriptNode* pPort = block.Find("port"))
            {
                pixelOf(pPort, x, y);
                EXPECT_TRUE(w.IsSea(w.ProvinceAt(x, y)));
                withPort.insert(iId);
            }
            for (const char* sKey : {"city", "unit", "text_position"})
                if (const CScriptNode* p = block.Find(sKey))
                {
                    pixelOf(p, x, y);
                    EXPECT_EQ(w.ProvinceAt(x, y), iId) << sKey;
                }
            if (w.IsLand(iId))
            {
                EXPECT_NE(block.Find("city"), nullptr);
            }
        }
        std::set<int> coastal;
        int iW = w._Provinces._iWidth, iH = w._Provinces._iHeight;
        // Comparing each pixel with its right and lower neighbour covers a pair of neighbours
        // without visiting it from both sides. The right neighbour wraps round the map's edge; the
        // last row is left out so that y + 1 stays inside, and another test keeps land away from
        // there.
        for (int y = 0; y + 1 < iH; ++y)
            for (int x = 0; x < iW; ++x)
            {
                int a = w.ProvinceAt(x, y), r = w.ProvinceAt((x + 1) % iW, y), b = w.ProvinceAt(x, y + 1);
                for (int n : {r, b})
                {
                    // Either pixel of the pair can be the land one, so both directions are tested,
                    // and it is the land province that is recorded as coastal.
                    if (w.IsLand(a) && w.IsSea(n))
                        coastal.insert(a);
                    if (w.IsSea(a) && w.IsLand(n))
                        coastal.insert(n);
                }
            }
        for (int iId : coastal)
        {
            EXPECT_TRUE(withPort.count(iId)) << "coastal province " << iId << " without a port";
        }
        EXPECT_GE(withPort.size(), 100u);
    }

    TEST(WorldMap, ContinentsAndClimateNameLandProvinces)
    {
        const CBundledWorld& w = World();
        std::map<int, int> continentOf;
        for (const CScriptNode& c : w.Script(MapFile("continent"))._aChildren)
            for (const CScriptNode& id : c._aChildren)
                continentOf[std::atoi(id._sValue.c_str())]++;
        for (int iId = 1; iId < w._iSeaStart; ++iId)
        {
            // A province named by no continent reads as 0 and one named twice as 2, so the
            // comparison with 1 catches both.
            EXPECT_EQ(continentOf[iId], 1) << "province " << iId;
        }
        CScriptNode climate = w.Script(MapFile("climate"));
        for (const char* sKey : {"tropical", "mild_winter", "normal_winter", "severe_winter"})
        {
            const CScriptNode* p = climate.Find(sKey);
            ASSERT_NE(p, nullptr) << sKey;
            // Each climate needs at least one province, and those listed must be land; land that
            // no climate lists is not reported here.
            EXPECT_FALSE(p->_aChildren.empty()) << sKey;
            for (const CScriptNode& id : p->_aChildren)
            {
                EXPECT_TRUE(w.IsLand(std::atoi(id._sValue.c_str()))) << sKey;
            }
        }
    }

    // The river renderer walks from each source over values 2 to 12 until it reaches water.
    TEST(WorldMap, RiversRunFromASourceToTheSea)
    {
        const CBundledWorld& w = World();
        SBitmapFile rivers = CBundledWorld::ReadBitmap(w.Path(MapFile("rivers")));
        ASSERT_TRUE(rivers._bRead);
        int iW = rivers._iWidth, iH = rivers._iHeight;
        // Outside the bitmap the answer is 255, which is neither a source (0) nor part of a river
        // (2 to 12), so the walk can't step over an edge.
        auto at = [&](int x, int y)
        { return (x < 0 || y < 0 || x >= iW || y >= iH) ? 255 : rivers._aPixels[size_t(y) * iW + x]; };
        int iSources = 0;
        for (int y = 0; y < iH; ++y)
            for (int x = 0; x < iW; ++x)
            {
                if (at(x, y) != 0)
                    continue;
                ++iSources;
                // -1 means that no step was taken yet, so the first step may go in any of the four
                // directions.
                int cx = x, cy = y, iDir = -1, iSteps = 0;
                bool bWater = false;
                // The step limit ends a walk that circles in a closed loop; bWater is then still
                // false and the river is reported.
                while (!bWater && iSteps < 5000)
                {
                    // back[k] is the direction opposite to k. After a step to the right (0), k = 1
                    // is refused because back[1] is 0; without this the walk would turn round onto
                    // the pixel it came from.
                    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1}, back[4] = {1, 0, 3, 2};
                    int k = 0;
                    for (; k < 4; ++k)
                        if (iDir != back[k] && at(cx + dx[k], cy + dy[k]) >= 2 && at(cx + dx[k], cy + dy[k]) <= 12)
                            break;
                    // No neighbour continues the river, so it ends here, and on land unless the
                    // last step had already reached water.
                    if (k == 4)
                        break;
                    cx += dx[k];
                    cy += dy[k];
                    iDir = k;
                    ++iSteps;
                    // Tested after the step, on the new pixel; a pixel of no province counts as
                    // water too.
                    bWater = w.IsSea(w.ProvinceAt(cx, cy)) || w.ProvinceAt(cx, cy) == 0;
                }
                EXPECT_TRUE(bWater) << "river from " << x << "," << y << " stops on land";
            }
        EXPECT_GE(iSources, 10);
    }
} // namespace
