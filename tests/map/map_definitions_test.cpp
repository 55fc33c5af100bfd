/*
 * Checks how a map is built from default.map and the files it names, and which errors come up when
 * one of them cannot be used. A test first changes the fixture's texts or pixel arrays, then Load,
 * or WriteFiles followed by CreateMapLogic, turns them into a map, so changes have to come before
 * that step. Tests of failing input go through ExceptionText and search the message for the name
 * of the file or key. The default map is 6 by 4 pixels with province ids 1 to 5, and sea zones
 * start at 4.
 */
#include <gtest/gtest.h>

#include "foundation/exception.h"
#include "map/provincetemplate.h"
#include "mapfixture.h"

using namespace MapTest;

namespace
{
    class CMapDefinitionsTest : public CMapFixture {};

    // Gives an empty string when the action raises nothing, so a caller that searches the result
    // for a file name then gets npos and its check fails. Only CFileException is caught; an
    // exception of another type leaves the helper.
    std::string ExceptionText(const std::function<void()>& action)
    {
        try
        {
            action();
        }
        catch (const CFileException& exception)
        {
            return exception.GetDescription().ToStdString();
        }
        return std::string();
    }
}

TEST_F(CMapDefinitionsTest, TheTitleRowCountsAsARowAndRegistersIdZero)
{
    CMapLogic& map = Load();
    EXPECT_EQ(6, map.GetNumProvinces());
    EXPECT_EQ(4, map.GetSeaStart());
    EXPECT_EQ(6, map.GetWidth());
    EXPECT_EQ(4, map.GetHeight());
    // Five rows after the title: the title row is the first of the six.
    EXPECT_EQ(5, map.GetProvinceIdByColor(50, 20, 30));
    // Id 0 has colour 0 and still counts as a province, which lets it stand in for colours that no
    // row defines.
    EXPECT_EQ(0u, map.GetProvinceColor(0));
    EXPECT_EQ(ColorOf(3), map.GetProvinceColor(3));
}

TEST_F(CMapDefinitionsTest, ExactlyMaxProvincesRowsAreRead)
{
    // A seventh row for id 5 with another colour is beyond the count and not read.
    _sDefinitions += "5;99;99;99;Late;x\n";
    CMapLogic& map = Load();
    EXPECT_EQ(5, map.GetProvinceIdByColor(50, 20, 30));
    EXPECT_EQ(0, map.GetProvinceIdByColor(99, 99, 99));
}

TEST_F(CMapDefinitionsTest, TheEarlierRowOfOneColourWinsAndAnUnknownColourIsProvinceZero)
{
    // Row for 2 given the colour of 1: lookups of that colour keep 1.
    _sDefinitions = "province;red;green;blue;name;x\n1;10;20;30;A;x\n2;10;20;30;B;x\n3;30;20;30;C;x\n4;40;20;30;D;x\n5;50;20;30;E;x\n";
    // The grid is stored row by row with 6 entries each, so index 2 is pixel (2, 0).
    _aGrid[2] = UNKNOWN;
    CMapLogic& map = Load();
    EXPECT_EQ(1, map.GetProvinceIdByColor(10, 20, 30));
    EXPECT_EQ(0, map.GetProvinceIdByColor(1, 2, 3));
    EXPECT_EQ(0, map.GetProvinceIdAtPixel(2, 0));
    // An undefined colour gives the template of province 0, not null; null is kept for black,
    // white and pixels off the map.
    EXPECT_EQ(map.GetProvinceTemplate(0), map.GetProvinceTemplateAt(CIntPoint(2, 0)));
}

TEST_F(CMapDefinitionsTest, ARowOfOnlyFourFieldsSwallowsTheNextRow)
{
    // The row for 1 ends after blue, so the reader goes on into the line of 2 for the missing
    // fields and colour (20, 20, 30) is never registered. It is in step again at the row for 3, so
    // one short row costs exactly one province.
    _sDefinitions = "province;red;green;blue;name;x\n1;10;20;30\n2;20;20;30;B;x\n3;30;20;30;C;x\n4;40;20;30;D;x\n5;50;20;30;E;x\n";
    CMapLogic& map = Load();
    EXPECT_EQ(1, map.GetProvinceIdByColor(10, 20, 30));
    EXPECT_EQ(0, map.GetProvinceIdByColor(20, 20, 30));
    EXPECT_EQ(3, map.GetProvinceIdByColor(30, 20, 30));
}

TEST_F(CMapDefinitionsTest, BlackAndWhiteAreNoProvince)
{
    _aGrid[0] = BLACK;
    _aGrid[1] = WHITE;
    CMapLogic& map = Load();
    // Black and white share the result of a pixel off the map: id -1 and a null template. Callers
    // must tell this apart from id 0, which has a template.
    EXPECT_EQ(-1, map.GetProvinceIdAtPixel(0, 0));
    EXPECT_EQ(-1, map.GetProvinceIdAtPixel(1, 0));
    EXPECT_EQ(nullptr, map.GetProvinceTemplateAt(CIntPoint(0, 0)));
    EXPECT_EQ(nullptr, map.GetProvinceTemplateAt(CIntPoint(1, 0)));
    EXPECT_EQ(-1, map.GetProvinceIdAtPixel(-1, 0));
    EXPECT_EQ(nullptr, map.GetProvinceTemplateAt(CIntPoint(6, 0)));
    EXPECT_EQ(1, map.GetProvinceIdAtPixel(0, 1));
}

TEST_F(CMapDefinitionsTest, UnknownKeysAreLoggedAndIgnored)
{
    // One unknown key has a plain value and the other a block; the block must be skipped as a
    // whole, or its inner key would be read as a field of the map file.
    _sExtraDefaultMap = "frobnicate = 3\nlater = { a = 1 }\n";
    CMapLogic& map = Load();
    EXPECT_TRUE(Logged("Unknown field 'frobnicate' in mapfile"));
    EXPECT_TRUE(Logged("Unknown field 'later' in mapfile"));
    EXPECT_TRUE(map.IsInitialized());
}

TEST_F(CMapDefinitionsTest, AProvinceOutsideTheTableIsLoggedAndGivesProvinceZero)
{
    CMapLogic& map = Load();
    // The table holds ids 0 to 5, so 6 is the first id past its end.
    EXPECT_EQ(map.GetProvinceTemplate(0), map.GetProvinceTemplate(6));
    EXPECT_TRUE(Logged("Province 6 referenced but does nor exist"));
}

TEST_F(CMapDefinitionsTest, ABrokenOrMissingMapFileRaisesAnErrorNamingIt)
{
    // WriteFiles puts back a complete set of files before a single one is spoilt. After a failed
    // creation GetMapLogic must be null, so that no half-built map stays reachable.
    WriteFiles();
    Put("default.map", "max_provinces = many\nsea_starts = 4\n");
    EXPECT_NE(std::string::npos, ExceptionText([] { CreateMapLogic(); }).find("default.map"));
    EXPECT_EQ(nullptr, GetMapLogic());

    WriteFiles();
    std::filesystem::remove(_game.Join("map/adjacencies.csv"));
    CHostPath::ClearCache();
    EXPECT_NE(std::string::npos, ExceptionText([] { CreateMapLogic(); }).find("adjacencies.csv"));
    EXPECT_EQ(nullptr, GetMapLogic());

    // WriteFiles is not run again from here on, so adjacencies.csv stays missing. The remaining
    // steps change only default.map, and the expected texts show that its own errors are the ones
    // reported.
    _game.Put("map/default.map", "max_provinces = 6\n");
    EXPECT_NE(std::string::npos, ExceptionText([] { CreateMapLogic(); }).find("definitions"));

    std::filesystem::remove(_game.Join("map/default.map"));
    CHostPath::ClearCache();
    EXPECT_NE(std::string::npos, ExceptionText([] { CreateMapLogic(); }).find("default.map"));

    _game.Put("map/default.map", "max_provinces = 0\n");
    EXPECT_NE(std::string::npos, ExceptionText([] { CreateMapLogic(); }).find("max_provinces"));
}

TEST_F(CMapDefinitionsTest, BitmapsAreCheckedBeforeUse)
{
    const std::size_t iPixels = static_cast<std::size_t>(_iWidth * _iHeight);
    struct SCase
    {
        const char* pName;
        const char* pFile;
        std::function<void()> prepare;
    };
    // The changes are kept as functions because SetUp runs before each case; they have to act
    // after it and before WriteFiles. Every pixel list matches the size given with it, such as 5 *
    // 4 = 20 or 6 * 3 = 18, so the bitmap itself is well formed and only disagrees with the 6 by 4
    // map.
    const std::vector<SCase> aCases = {
        {"provinces of 8 bits", "provinces.bmp", [&] { _sProvincesBmp = Bmp8(6, 4, std::vector<std::uint8_t>(iPixels, 1)); }},
        {"terrain of 24 bits", "terrain.bmp", [&] { _sTerrainBmp = Bmp24(6, 4, std::vector<std::uint32_t>(iPixels, 0)); }},
        {"rivers of another size", "rivers.bmp", [&] { _sRiversBmp = Bmp8(5, 4, std::vector<std::uint8_t>(20, 255)); }},
        {"topology of another size", "topology.bmp", [&] { _sTopologyBmp = Bmp8(6, 3, std::vector<std::uint8_t>(18, 0)); }},
        {"terrain of another size", "terrain.bmp", [&] { _sTerrainBmp = Bmp8(7, 4, std::vector<std::uint8_t>(28, 0)); }},
        {"provinces wider than 2000", "provinces.bmp", [&] { _sProvincesBmp = Bmp24(2001, 1, std::vector<std::uint32_t>(2001, 0)); }},
        {"a corrupt provinces file", "provinces.bmp", [&] { _sProvincesBmp = "BM garbage"; }},
    };
    for (const SCase& test : aCases)
    {
        // gtest has already run SetUp once and runs TearDown once more after the loop, so both
        // must bear being called twice in a row.
        SetUp();
        test.prepare();
        WriteFiles();
        const std::string sText = ExceptionText([] { CreateMapLogic(); });
        EXPECT_NE(std::string::npos, sText.find(test.pFile)) << test.pName << ": " << sText;
        EXPECT_EQ(nullptr, GetMapLogic()) << test.pName;
        TearDown();
    }
}

TEST_F(CMapDefinitionsTest, RiversAndRle8TerrainKeepTheirIndices)
{
    std::vector<std::uint8_t> aRivers(static_cast<std::size_t>(_iWidth * _iHeight), 255);
    // Index 7 is 1 * 6 + 1, the pixel (1, 1) read back below. Outside the map the river index is
    // 255, the same as for a pixel without a river.
    aRivers[7] = 3;
    _sRiversBmp = Bmp8(_iWidth, _iHeight, aRivers);
    // Every row 6 pixels of index 0, the top row's last two index 1 (sea).
    const std::string sCodes = Bytes({6, 0, 0, 0, 6, 0, 0, 0, 6, 0, 0, 0, 4, 0, 2, 1, 0, 1});
    // BMP rows run from the bottom up, so the last coded row is the top one: 4 pixels of index 0,
    // then 2 of index 1. The pair 0, 0 ends a row and 0, 1 ends the bitmap.
    _sTerrainBmp = BmpRle8(_iWidth, _iHeight, sCodes);
    CMapLogic& map = Load();
    EXPECT_EQ(3, map.GetRiverAt(CIntPoint(1, 1)));
    EXPECT_EQ(255, map.GetRiverAt(CIntPoint(0, 0)));
    EXPECT_EQ(255, map.GetRiverAt(CIntPoint(-1, 0)));
    EXPECT_EQ(map.FindTerrain("ocean"), map.GetTerrainAt(CIntPoint(5, 0)));
    EXPECT_EQ(map.FindTerrain("plains"), map.GetTerrainAt(CIntPoint(5, 1)));
}

TEST_F(CMapDefinitionsTest, AColourComponentOutsideAByteSkipsTheRow)
{
    _sDefinitions = "province;red;green;blue;name;x\n1;10;20;30;A;x\n2;300;20;30;B;x\n3;30;20;-5;C;x\n4;40;20;30;D;x\n5;50;20;30;E;x\n";
    CMapLogic& map = Load();
    // The rows for 2 (red 300) and 3 (blue -5) are dropped whole, not wrapped or clamped, so id 2
    // keeps colour 0 and its pixels fall to province 0. The row for 4 is still read.
    EXPECT_EQ(0u, map.GetProvinceColor(2));
    EXPECT_EQ(0, map.GetProvinceIdAtPixel(2, 0));
    EXPECT_EQ(2u, CountLogged("outside 0..255 in file"));
    EXPECT_EQ(4, map.GetProvinceIdByColor(40, 20, 30));
}

TEST_F(CMapDefinitionsTest, FileNamesStayInsideTheMapFolder)
{
    for (const char* pName : {"../common/terrain.txt", "/etc/terrain.txt", "sub\\\\terrain.txt"})
    {
        SetUp();
        WriteFiles();
        std::string sDefaultMap = _game.Get("map/default.map");
        const std::string sGood = "terrain_definition = \"terrain.txt\"";
        // Only the value of this key changes. If the fixture's text no longer held sGood, find
        // would give npos and replace would throw std::out_of_range, so the two must be kept
        // alike.
        sDefaultMap.replace(sDefaultMap.find(sGood), sGood.size(), std::string("terrain_definition = \"") + pName + "\"");
        Put("default.map", sDefaultMap);
        EXPECT_NE(std::string::npos, ExceptionText([] { CreateMapLogic(); }).find("terrain_definition")) << pName;
        EXPECT_TRUE(Logged("must name a file of the map folder")) << pName;
        TearDown();
    }
}
