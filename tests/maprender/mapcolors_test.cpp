// The map modes' colour rules on the small world: undiscovered land, a province without a
// real owner, an occupied province, the diplomatic colours of another viewer and a core of
// the viewer that another country owns.
#include "gamestate/smallworld.h"

#include "country/empire.h"
#include "maprender/mapcolorlayers.h"
#include "maprender/provincemapcolors.h"
#include "render/color.h"

namespace
{
std::uint32_t Packed(float r, float g, float b) { return CColor(r, g, b, 1.0f).ToARGB(); }

class CMapColorsTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { color = { 0 0 255 } }\nDAN = { color = { 255 0 0 } }\nPIR = { }\nNAT = { }\n", 4);
        GetGameState().SetPlayerTag(Tag("SWE"));
        Give(1, "SWE");
        Give(2, "DAN");
        for (int i = 1; i <= 3; ++i)
            Province(i).SetDiscoveredBy(Tag("SWE"), true);
    }

    CProvinceMapColors::SColors Colors(CProvinceMapColors::EMode eMode, int iProvince, const char* pViewer = "SWE")
    {
        return CProvinceMapColors::Compute(eMode, &Province(iProvince), 0x00123456u, Tag(pViewer));
    }
};
}

TEST_F(CMapColorsTest, TheOwnerAndPoliticalModesTellUndiscoveredUnownedAndOccupiedProvinces)
{
    const std::uint32_t iSwedish = Packed(0, 0, 1);
    const std::uint32_t iDanish = Packed(1, 0, 0);
    Province(2).SetDiscoveredBy(Tag("SWE"), false);
    Province(1).SetController(Tag("DAN"), GetGameState().GetDate(), true);
    struct SCase
    {
        CProvinceMapColors::EMode eMode;
        int iProvince;
        std::uint32_t iFirst, iSecond;
    };
    const SCase aCases[] = {
        // Occupied: the owner's colour first, the occupier's second.
        {CProvinceMapColors::_MODE_POLITICAL_, 1, iSwedish, iDanish},
        {CProvinceMapColors::_MODE_OWNER_, 1, iSwedish, iDanish},
        // Undiscovered: hidden in the political mode, shown in the owner mode.
        {CProvinceMapColors::_MODE_POLITICAL_, 2, 0x66666666u, 0x66666666u},
        {CProvinceMapColors::_MODE_OWNER_, 2, iDanish, iDanish},
        // No owner at all.
        {CProvinceMapColors::_MODE_POLITICAL_, 3, 0x99999999u, 0x99999999u},
        {CProvinceMapColors::_MODE_PROVINCE_, 3, 0x00123456u, 0x00123456u},
    };
    for (const SCase& test : aCases)
    {
        const CProvinceMapColors::SColors colors = Colors(test.eMode, test.iProvince);
        EXPECT_EQ(test.iFirst, colors._iFirst) << test.eMode << " " << test.iProvince;
        EXPECT_EQ(test.iSecond, colors._iSecond) << test.eMode << " " << test.iProvince;
    }
}

TEST_F(CMapColorsTest, AnXxxOwnerIsNoRealOwner)
{
    CCountryTag xxx("XXX", 0);
    Province(3).SetOwner(xxx, GetGameState().GetDate(), true, false);
    EXPECT_EQ(0x99999999u, Colors(CProvinceMapColors::_MODE_OWNER_, 3)._iFirst);
}

TEST_F(CMapColorsTest, DiplomaticColoursFollowTheViewerAndItsCores)
{
    const std::uint32_t iOwn = Packed(0, 0.9f, 0);
    const std::uint32_t iGrey = Packed(0.5f, 0.5f, 0.5f);
    // The player's own province; a foreign one; the same seen by the foreign owner (the
    // province panel open on a Danish province).
    EXPECT_EQ(iOwn, Colors(CProvinceMapColors::_MODE_DIPLOMATIC_, 1)._iFirst);
    EXPECT_EQ(iGrey, Colors(CProvinceMapColors::_MODE_DIPLOMATIC_, 2)._iFirst);
    Province(2).SetDiscoveredBy(Tag("DAN"), true);
    EXPECT_EQ(iOwn, Colors(CProvinceMapColors::_MODE_DIPLOMATIC_, 2, "DAN")._iFirst);
    // A Swedish core that Denmark owns: the relation's colour first, the core's green second.
    Province(2).AddCore(Tag("SWE"), true);
    const CProvinceMapColors::SColors core = Colors(CProvinceMapColors::_MODE_DIPLOMATIC_, 2);
    EXPECT_EQ(iGrey, core._iFirst);
    EXPECT_EQ(iOwn, core._iSecond);
    // The war flag of Denmark towards Sweden comes before everything but the own country.
    Country("DAN").GetRelation(Tag("SWE"))->SetWarFlag(true);
    EXPECT_EQ(Packed(0, 0.8f, 0.9f), Colors(CProvinceMapColors::_MODE_DIPLOMATIC_, 2)._iFirst);
    // Undiscovered by the viewer.
    Province(2).SetDiscoveredBy(Tag("SWE"), false);
    EXPECT_EQ(0x66666666u, Colors(CProvinceMapColors::_MODE_DIPLOMATIC_, 2)._iFirst);
}

TEST_F(CMapColorsTest, TheEmpireModeColoursTheEmperorElectorsAndMembers)
{
    CEmpire& empire = GetGameState().GetEmpire();
    empire.SetEmperor(Tag("DAN"), true);
    empire.AddElector(Tag("SWE"), true);
    Province(3).SetHre(true);
    EXPECT_EQ(Packed(0, 0.8f, 0), Colors(CProvinceMapColors::_MODE_EMPIRE_, 2)._iFirst);
    EXPECT_EQ(Packed(0, 0.6f, 0), Colors(CProvinceMapColors::_MODE_EMPIRE_, 1)._iFirst);
    EXPECT_EQ(Packed(0, 0.3f, 0), Colors(CProvinceMapColors::_MODE_EMPIRE_, 3)._iFirst);
    Province(3).ClearHre(true);
    EXPECT_EQ(Packed(0.5f, 0.5f, 0.5f), Colors(CProvinceMapColors::_MODE_EMPIRE_, 3)._iSecond);
}

TEST(CMapColorLayersRulesTest, RowsCoverEveryIdAndWinterFillsEveryChannel)
{
    EXPECT_EQ(16u, CMapColorLayers::RowsFor(0));
    EXPECT_EQ(16u, CMapColorLayers::RowsFor(4096));
    EXPECT_EQ(32u, CMapColorLayers::RowsFor(4097));
    EXPECT_EQ(256u, CMapColorLayers::RowsFor(65536));
    for (const auto& [iLevel, iColor] : {std::pair{0, 0u}, std::pair{1, 0x55555555u}, std::pair{2, 0xAAAAAAAAu},
                                         std::pair{3, 0xFFFFFFFFu}})
        EXPECT_EQ(iColor, CMapColorLayers::WinterColor(iLevel)) << iLevel;
}
