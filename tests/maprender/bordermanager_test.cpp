// The border record of fixture maps: province edges, coasts, missing lookups, terra
// incognita and fog, overlapping rectangles handled once, and the texture after a device
// reset and one frame equal to the record.
#include "maprendertest.h"

#include <functional>

#include "map/provincetemplate.h"
#include "maprender/bordermanager.h"
#include "render/devicetexture.h"

namespace
{
// Builds a small map for a test and keeps the border manager made for it. UseMap stores the
// layout, Make loads it and creates the manager, and the test then calls UpdateRegions and reads
// the record back through Byte.
class CBorderManagerTest : public CMapRenderFixture
{
protected:
    // A land map of the size whose province ids come from the function; ids from iSeaStarts
    // are sea, -1 is a pixel of no province.
    void UseMap(int iWidth, int iHeight, int iMaxProvinces, int iSeaStarts, const std::function<int(int, int)>& id)
    {
        _iWidth = iWidth;
        _iHeight = iHeight;
        _iMaxProvinces = iMaxProvinces;
        _iSeaStarts = iSeaStarts;
        // The table test calls UseMap once per case on the same fixture, so the grid of the case
        // before has to go. The loops then fill it row by row, pixel (x, y) landing at y * iWidth
        // + x.
        _aGrid.clear();
        for (int y = 0; y < iHeight; ++y)
            for (int x = 0; x < iWidth; ++x)
                _aGrid.push_back(id(x, y));
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 }\n";
        ClearBitmaps();
    }

    // UseMap has to run first. The owner function given to the manager reads _owner at each call,
    // so a test may replace _owner after Make and the next update sees the new owners.
    CBorderManager& Make()
    {
        CMapLogic& map = Load();
        _pBorders = std::make_unique<CBorderManager>(*_pGraphics, map, nullptr);
        // Each province its own country unless a test says otherwise.
        _pBorders->SetOwnerIndex([this](std::int32_t iId) { return _owner ? _owner(iId) : iId; });
        return *_pBorders;
    }

    void TearDown() override
    {
        // The manager was built on references to the graphics and the map, so it goes before the
        // base fixture takes its own things down.
        _pBorders.reset();
        CMapRenderFixture::TearDown();
    }

    // The second pair is a size, not a corner. A 10 x 8 map gives 8 x 6 pixels from (1, 1), x 1 to
    // 8 and y 1 to 6, leaving out the outermost ring.
    CIntRect Whole() const { return CIntRect(CIntPair(1, 1), CIntPair(_iWidth - 2, _iHeight - 2)); }

    // A record packs the edges in byte 0, the shade in byte 1 and the country edges in byte 2. In
    // 0x014001, byte 1 is 0x40.
    static std::uint8_t Byte(const CBorderManager& borders, int x, int y, int iByte)
    {
        return static_cast<std::uint8_t>(borders.GetRecord(x, y) >> (8 * iByte));
    }

    std::unique_ptr<CBorderManager> _pBorders;
    std::function<std::int32_t(std::int32_t)> _owner;
};
}

TEST_F(CBorderManagerTest, RecordsOfFixtureMaps)
{
    struct SCase
    {
        const char* _pName;
        std::function<int(int, int)> _id;
        int _iSeaStarts;
        std::function<std::int32_t(std::int32_t)> _owner;   // null: each province its own
        std::function<void(CMapLogic&)> _mark;              // discovery and fog
        // In these cases 1 goes with the edges, 2 with the shade and 3 with both. Where just 1 is
        // passed, the shade expected is 0x40.
        std::uint32_t _iFlags;
        int x, y;
        int _iEdges, _iShade, _iCountry;
    };
    // Province 1 holds x 0 to 4 and province 2 the rest, so x = 4 and x = 5 are the two sides of
    // the border.
    const auto split = [](int x, int) { return x < 5 ? 1 : 2; };
    const auto oneOwner = [](std::int32_t) { return 7; };
    // Edge bit 1 marks a different province to the right, 2 one to the left and 4 one below. A
    // border between two provinces of one owner leaves the country byte 0, and land against sea
    // sets no edge at all. The last case looks at the corner (4, 4) of province 1: right and below
    // lie in fogged province 2, so the edges are 1 | 4 and the shade loses 10 for each of them,
    // 0x40 - 20.
    const SCase aCases[] = {
        {"straight border, left side", split, 4, oneOwner, nullptr, 1, 4, 3, 1, 0x40, 0},
        {"straight border, right side", split, 4, oneOwner, nullptr, 1, 5, 3, 2, 0x40, 0},
        {"straight border, two owners", split, 4, nullptr, nullptr, 1, 4, 3, 1, 0x40, 1},
        {"inside a province", split, 4, nullptr, nullptr, 1, 2, 3, 0, 0x40, 0},
        {"coast", [](int x, int) { return x < 5 ? 1 : 4; }, 4, nullptr, nullptr, 1, 4, 3, 0, 0x40, 0},
        {"three lookups missing", [](int x, int y) { return y == 3 && x >= 3 && x <= 5 ? MapTest::BLACK : 1; }, 4,
         nullptr, nullptr, 3, 4, 3, 0, 0xff, 0},
        {"terra incognita all around", split, 4, nullptr,
         [](CMapLogic& map) {
             map.GetProvinceTemplate(1)->_bTerraIncognita = true;
             map.GetProvinceTemplate(2)->_bTerraIncognita = true;
         },
         3, 4, 3, 1, 0xff, 0},
        {"fogged all around", split, 4, nullptr,
         [](CMapLogic& map) {
             // With the pixel and its surroundings fogged the shade falls to 0. Pixel (2, 3) lies
             // inside province 1, so its edge byte is 0 too.
             map.GetProvinceTemplate(1)->_bFogOfWar = true;
             map.GetProvinceTemplate(2)->_bFogOfWar = true;
         },
         2, 2, 3, 0, 0, 0},
        {"clear with two fogged neighbours", [](int x, int y) { return x < 5 && y < 5 ? 1 : 2; }, 4, nullptr,
         [](CMapLogic& map) { map.GetProvinceTemplate(2)->_bFogOfWar = true; }, 3, 4, 4, 1 | 4, 0x40 - 20, 1 | 4},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        UseMap(10, 8, 6, test._iSeaStarts, test._id);
        _owner = test._owner;
        CBorderManager& borders = Make();
        // The marks are set on the loaded map's templates, so they come after Make and before the
        // update that reads them.
        if (test._mark)
            test._mark(*GetMapLogic());
        borders.UpdateRegions(test._iFlags, {Whole()}, false);
        EXPECT_EQ(test._iEdges, Byte(borders, test.x, test.y, 0));
        EXPECT_EQ(test._iShade, Byte(borders, test.x, test.y, 1));
        EXPECT_EQ(test._iCountry, Byte(borders, test.x, test.y, 2));
        // The manager refers to the map and has to go first; the next case loads a map of its own.
        _pBorders.reset();
        DestroyMapLogic();
    }
}

TEST_F(CBorderManagerTest, TheSeamColumnCarriesAnEdgeAndTheEdgeColumnsTakeTheInnerShade)
{
    UseMap(10, 8, 6, 4, [](int x, int) { return x < 5 ? 1 : 2; });
    CBorderManager& borders = Make();
    // Column 1 is the main pass's again, which rewrites its edges.
    for (int y = 1; y <= 7; ++y)
        EXPECT_EQ(1, Byte(borders, 0, y, 0) & 1) << y;
    // Fogging one side alone gives the two sides different shades, so an edge column that took its
    // shade from the wrong side would show.
    GetMapLogic()->GetProvinceTemplate(1)->_bFogOfWar = true;
    borders.UpdateRegions(2, {Whole()}, false);
    EXPECT_EQ(Byte(borders, 3, 3, 1), Byte(borders, 0, 3, 1));
    EXPECT_EQ(Byte(borders, 3, 3, 1), Byte(borders, 1, 3, 1));
    EXPECT_EQ(Byte(borders, 6, 3, 1), Byte(borders, 8, 3, 1));
}

TEST_F(CBorderManagerTest, OverlappingRectanglesAreHandledOnce)
{
    UseMap(12, 8, 6, 4, [](int x, int) { return x < 6 ? 1 : 2; });
    CBorderManager& borders = Make();
    // Origin (1, 1) and size 6 x 4 cover x 1 to 6 and y 1 to 4, which makes the 24 visits.
    borders.UpdateRegions(1, {CIntRect(CIntPair(1, 1), CIntPair(6, 4))}, false);
    const std::uint32_t iEdge = borders.GetRecord(5, 2);
    EXPECT_EQ(24, borders.GetLastVisitCount());
    // Handled one by one, the three rectangles would make 24 + 15 + 24 = 63 visits. Pixel (5, 2)
    // lies in each of them and on the border, so its record would show an edge applied twice.
    borders.UpdateRegions(1, {CIntRect(CIntPair(1, 1), CIntPair(6, 4)), CIntRect(CIntPair(3, 2), CIntPair(5, 3)),
                              CIntRect(CIntPair(1, 1), CIntPair(6, 4))},
                          false);
    // The union: 24 pixels and the column x = 7 of rows 2 to 4.
    EXPECT_EQ(27, borders.GetLastVisitCount());
    EXPECT_EQ(iEdge, borders.GetRecord(5, 2));
    EXPECT_EQ(1u, (iEdge >> 16) & 0xFF);
}

TEST_F(CBorderManagerTest, TheTextureFollowsTheRecordAndAResetRedrawsItOnTheNextFrame)
{
    UseMap(10, 8, 6, 4, [](int x, int y) { return x < 5 ? 1 : y < 4 ? 2 : 3; });
    CBorderManager& borders = Make();
    borders.UpdateRegions(1, {Whole()}, false);
    // Compares a corner of 14 x 12 texels, larger than the 10 x 8 map, so the texels just outside
    // the map are checked as well. A texture row is 2048 texels long.
    const auto matches = [&] {
        const std::uint32_t* pTexels = borders.GetTexture()->GetTexels();
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 14; ++x)
                if (pTexels[y * 2048 + x] != borders.ExpectedTexel(x, y))
                    return false;
        return true;
    };
    ASSERT_NE(nullptr, borders.GetTexture());
    EXPECT_TRUE(matches());
    // A country edge shows in red, the province edge in blue.
    EXPECT_EQ(0x10u, borders.GetTexture()->GetTexels()[3 * 2048 + 4] & 0xFF);
    EXPECT_EQ(0x10u, (borders.GetTexture()->GetTexels()[3 * 2048 + 4] >> 16) & 0xFF);

    // The texture goes with the device but the record stays, so the redraw below needs no new
    // UpdateRegions.
    borders.OnLostDevice();
    EXPECT_EQ(nullptr, borders.GetTexture());
    borders.OnResetDevice();
    ASSERT_NE(nullptr, borders.GetTexture());
    // The reset's own call counts down once; the frame after it redraws.
    EXPECT_FALSE(matches());
    borders.UpdatePendingRedraw();
    EXPECT_TRUE(matches());
}

TEST_F(CBorderManagerTest, AWholeMapUpdateWithNothingChangedIsSkippedAndAChangeRunsAgain)
{
    UseMap(10, 8, 6, 4, [](int x, int) { return x < 5 ? 1 : 2; });
    // One owner for both provinces keeps the country byte at 0 until the owner function is
    // replaced below.
    _owner = [](std::int32_t) { return 7; };
    CBorderManager& borders = Make();
    borders.UpdateRegions(3, {Whole()}, false);
    EXPECT_EQ(48, borders.GetLastVisitCount());
    EXPECT_EQ(0, Byte(borders, 4, 3, 2));
    borders.UpdateRegions(3, {Whole()}, false);
    EXPECT_EQ(0, borders.GetLastVisitCount());
    // A part of the map was current already: skipped as well.
    borders.UpdateRegions(1, {CIntRect(CIntPair(2, 2), CIntPair(3, 3))}, false);
    EXPECT_EQ(0, borders.GetLastVisitCount());
    // A new owner, or fog, is computed again.
    _owner = [](std::int32_t iId) { return iId; };
    borders.UpdateRegions(1, {Whole()}, false);
    EXPECT_EQ(48, borders.GetLastVisitCount());
    EXPECT_EQ(1, Byte(borders, 4, 3, 2));
    GetMapLogic()->GetProvinceTemplate(2)->_bFogOfWar = true;
    borders.UpdateRegions(2, {Whole()}, false);
    EXPECT_EQ(48, borders.GetLastVisitCount());
    // Province 1 itself is clear; pixel (4, 3) has one fogged neighbour, (5, 3), which costs it
    // 10.
    EXPECT_EQ(0x40 - 10, Byte(borders, 4, 3, 1));
}
