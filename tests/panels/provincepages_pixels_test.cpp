// The province panel's working pages of the bundled interface drawn by the OpenGL back end
// under SDL's offscreen driver, over the small world: the regimental camp with a company on
// offer, the shipyard, the buildings, the centre of trade and the colonisation window. Each
// frame is saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a
// look at it.
#include <string>

#include "country/countrytest.h"
#include "country/mercenarypool.h"
#include "database/buildingdatabase.h"
#include "panels/colonyview.h"
#include "panels/provincepanel.h"
#include "panelpixels.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"
#include "province/port.h"

using namespace pixeltest;

namespace
{
// Gives each page something to draw: province 1 is SWE's capital with a port and a centre of
// trade, province 2 is DAN's and supplies the company on offer, and province 5 stays without an
// owner so that the colonisation window opens for it.
class CPagesWorld : public panelpixels::CPixelWorld
{
public:
    void TakeDown() override
    {
        // The pool, the ports and the buildings are undone here, before the base's tear-down,
        // because the loop still has to look up the provinces it frees of their ports.
        GetMercenaryPool().Clear();
        for (int i = 0; i < static_cast<int>(GetProvinceList().size()); ++i)
            Province(i).SetPort(nullptr);
        ReleaseBuildingDatabase();
        CPixelWorld::TakeDown();
    }

protected:
    void Build() override
    {
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\n", 6);
        LoadTechnologyGroups("western = 1.0");
        for (const char* pTag : {"SWE", "DAN", "NOR"})
            Country(pTag).SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
        // The place in this table gives the number handed to AddUnitType, from 1 for pikemen to 6
        // for cog.
        const std::pair<const char*, const char*> aTypes[6] = {
            {"pikemen", "type = infantry offensive_fire = 1 defensive_fire = 2 offensive_shock = 3"},
            {"knights", "type = cavalry offensive_shock = 4 defensive_morale = 2"},
            {"bombards", "type = artillery offensive_fire = 3"},
            {"carrack", "type = big_ship hull_size = 9 base_cannons = 19 sail_speed = 1"},
            {"caravel", "type = light_ship hull_size = 10 base_cannons = 20 sail_speed = 2"},
            {"cog", "type = transport hull_size = 5"}};
        for (int i = 0; i < 6; ++i)
        {
            CUnitType* pType = AddUnitType(aTypes[i].first, i + 1);
            CTextSource block(std::string(aTypes[i].second) + "\n");
            (*block).ReadObject(*pType);
            // The category comes from the block just read, so a type can be assigned to a country
            // only after ReadObject.
            for (const char* pTag : {"SWE", "DAN"})
                Country(pTag).SetUnitType(pType->GetCategory(), pType);
        }
        GiveCity(1, "SWE", 5);
        GiveCity(2, "DAN", 3);
        GiveCity(3, "NOR", 2);
        Country("SWE").SetCapital(1);
        Province(1).AddCore(Tag("SWE"), false);
        Province(1).SetPort(new CPort(&Province(1), 4));
        Province(5).SetNativeSize(CFixedPoint(2), false);
        Province(5).SetNativeHostileness(5, false);
        Province(5).SetNativeFerocity(3, false);
        Province(5).SetBaseTax(CFixedPoint(4), false);
        GetGameState().SetPlayerTag(Tag("SWE"));
        Country("SWE").AddToTreasury(CFixedPoint(500));
        Country("SWE").SetManpower(CFixedPoint(10));
        GetMercenaryPool().Clear();
        // The company comes from province 2, whose owner DAN has unit types; NOR's province 3
        // would not do, as NOR is given none above.
        CTextSource offers("technology_group = \"western\"\nprovinces = { 2 }\n");
        (*offers).ReadObject(GetMercenaryPool());
        CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(1), false);
        // Levels 6, 3 and 1 differ so that the three shields stand in three different rows.
        // RecalcLevel comes last, once all three levels are set.
        pCenter->GetMerchants(Tag("DAN"))->SetLevel(6);
        pCenter->GetMerchants(Tag("SWE"))->SetLevel(3);
        pCenter->GetMerchants(Tag("NOR"))->SetLevel(1);
        pCenter->RecalcLevel();
    }
};

// Joins the prepared world with the bundled interface and buildings; the drawing check is shared
// by the panel's pages and the colonisation window.
class ProvincePagesPixelsTest : public panelpixels::CPanelPixelsTest<CPagesWorld>
{
protected:
    void SetUp() override
    {
        Start("provincepages",
              {"interface/core.gfx", "interface/interface.gfx", "interface/ledger.gfx", "interface/provincepages.gfx"},
              {"localisation/interface.csv", "localisation/provincepages.csv"},
              {"interface/core.gui", "interface/ingame.gui", "interface/ledger.gui"});
        CPersistentReader buildings(new CTextLexer(CString("common/buildings.txt")), "common/buildings.txt");
        GetBuildingDatabase()->Load(buildings);
    }

    // Draws the frame and checks that the window's area is mostly lit.
    void DrawAndCheck(CWindow* pWindow, const char* pName)
    {
        // In a void helper a failed ASSERT leaves this helper alone; the test itself goes on to
        // its next page.
        ASSERT_NE(nullptr, pWindow);
        DrawScreen(pName);
        const CPoint16 corner = pWindow->GetScreenPosition();
        const CPoint16 extent = pWindow->GetWindowSize();
        int iInside = 0;
        int iOutside = 0;
        CountLit(corner.x, corner.y, corner.x + extent.x, corner.y + extent.y, 0, iInside, iOutside);
        // More than a third of the area has to be lit: a window of 300 by 300 needs over 30000
        // pixels. An unfilled or undrawn page falls below that, while dark artwork still passes.
        EXPECT_GT(iInside, extent.x * extent.y / 3) << pName;
    }
};
}

// Walks the panel through its four pages of province 1, then moves the same panel to the unowned
// province 5, where the window to be drawn is the colony view's own and not the panel's.
TEST_F(ProvincePagesPixelsTest, DrawsEveryWorkingPage)
{
    CProvincePanel panel(&_Host);
    ASSERT_NE(panel.GetWindow(), nullptr);
    panel.SetProvince(&_World.Province(1));
    panel.Show();
    panel.Update(0.0f);
    // This table and aiViews run in parallel: entry i here must open the view at entry i there, so
    // a new page needs a line in both.
    const std::pair<void (CProvincePanel::*)(), const char*> aPages[4] = {
        {&CProvincePanel::OnBuildArmy, "provincepages-army"},
        {&CProvincePanel::OnBuildNavy, "provincepages-navy"},
        {&CProvincePanel::OnBuildBuildings, "provincepages-buildings"},
        {&CProvincePanel::ShowCenterOfTrade, "provincepages-cot"}};
    const int aiViews[4] = {CProvincePanel::_VIEW_ARMY_, CProvincePanel::_VIEW_NAVY_, CProvincePanel::_VIEW_BUILDINGS_,
                            CProvincePanel::_VIEW_COT_};
    for (int i = 0; i < 4; ++i)
    {
        (panel.*aPages[i].first)();
        // The page just opened is updated before it is drawn, so the bitmap shows its filled rows.
        panel.Update(0.0f);
        EXPECT_EQ(aiViews[i], panel.GetCurrentView()) << aPages[i].second;
        DrawAndCheck(panel.GetWindow(), aPages[i].second);
        panel.ReturnToProvinceView();
    }
    panel.SetProvince(&_World.Province(5));
    panel.Show();
    panel.Update(0.0f);
    ASSERT_TRUE(panel.GetColonyView()->IsShown());
    DrawAndCheck(panel.GetColonyView()->GetWindow(), "provincepages-colony");
    panel.Hide();
}
