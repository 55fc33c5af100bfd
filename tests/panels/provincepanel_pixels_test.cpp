// The province panel of the bundled interface drawn by the OpenGL back end under SDL's
// offscreen driver, over the small world, on an own city and on a foreign province (with the
// diplomacy view beside it), and that view with a request dialog open. Each frame is saved as
// a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <algorithm>

#include "diplomacy/diplomaticaction.h"
#include "foundation/keywords.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/listbox.h"
#include "panels/diplomacyview.h"
#include "panels/provincepanel.h"
#include "panelpixels.h"

using namespace pixeltest;

namespace
{
class CPanelWorld : public panelpixels::CPixelWorld
{
protected:
    void Build() override
    {
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\n", 4);
        GiveCity(1, "SWE", 5);
        GiveCity(2, "DAN", 3);
        GiveCity(3, "NOR", 2);
        for (const char* pCore : {"SWE", "DAN", "NOR"})
            Province(1).AddCore(Tag(pCore), false);
        Province(2).AddCore(Tag("DAN"), false);
        Province(2).SetController(Tag("SWE"), GetGameState().GetDate(), false);
        // Denmark's capital known to the player: the diplomacy view stands beside its province.
        Country("DAN").SetCapital(2);
        Province(2).SetDiscoveredBy(Tag("SWE"), true);
        GetGameState().SetPlayerTag(Tag("SWE"));
    }
};

class ProvincePanelPixelsTest : public panelpixels::CPanelPixelsTest<CPanelWorld>
{
protected:
    void SetUp() override
    {
        Start("provincepanel", {"interface/core.gfx", "interface/interface.gfx", "interface/ledger.gfx"},
              {"localisation/interface.csv"},
              {"interface/core.gui", "interface/ingame.gui", "interface/ledger.gui", "interface/dialogs.gui"});
    }
};
}

TEST_F(ProvincePanelPixelsTest, DrawsThePanelOnAnOwnAndAForeignProvince)
{
    CProvincePanel panel(&_Host);
    ASSERT_NE(panel.GetWindow(), nullptr);
    const CPoint16 corner = panel.GetWindow()->GetPosition();
    const CPoint16 extent = panel.GetWindow()->GetWindowSize();
    const CIntPair position(static_cast<std::int16_t>(corner.x), static_cast<std::int16_t>(corner.y));
    const CIntPair size(extent.x, extent.y);
    ASSERT_GT(size.x, 0);
    // Beside a foreign province stands the diplomacy view; the rectangle takes both in.
    CWindow* pDiplomacy = panel.GetDiplomacyView()->GetWindow();
    ASSERT_NE(pDiplomacy, nullptr);
    int iOwnInside = 0;
    for (const auto& [iProvince, pName] : {std::pair<int, const char*>{1, "provincepanel-own"}, {2, "provincepanel-foreign"}})
    {
        panel.SetProvince(&_World.Province(iProvince));
        panel.Show();
        panel.Update(0.0f);
        DrawScreen(pName);
        CIntPair end(position.x + size.x, position.y + size.y);
        EXPECT_EQ(iProvince == 2, pDiplomacy->IsShown()) << pName;
        if (pDiplomacy->IsShown())
        {
            const CPoint16 side = pDiplomacy->GetPosition();
            const CPoint16 sideSize = pDiplomacy->GetWindowSize();
            end.x = std::max(end.x, static_cast<std::int16_t>(side.x) + sideSize.x);
            end.y = std::max(end.y, static_cast<std::int16_t>(side.y) + sideSize.y);
        }
        int iInside = 0;
        int iOutside = 0;
        CountLit(position.x, position.y, end.x, end.y, 40, iInside, iOutside);
        // The plates and their texts, nothing beside them but the rims' last row.
        EXPECT_GT(iInside, size.x * size.y / 2) << pName;
        EXPECT_LE(iOutside, end.x - position.x) << pName;
        if (iProvince == 1)
            iOwnInside = iInside;
    }
    EXPECT_GT(iOwnInside, 0);
    panel.Hide();
}

TEST_F(ProvincePanelPixelsTest, DrawsTheDiplomacyViewWithARequestDialogOpen)
{
    CProvincePanel panel(&_Host);
    panel.SetProvince(&_World.Province(2));
    panel.Show();
    panel.Update(0.0f);
    CDiplomacyView& view = *panel.GetDiplomacyView();
    ASSERT_TRUE(view.IsShown());
    // The player sees the panel before clicking a row: its frame places the plates.
    DrawScreen("diplomacyview");
    CDiplomaticActionEntry* pAlliance = nullptr;
    for (CListEntry* pRow : view.GetActionList()->GetRows())
        if (auto* pEntry = dynamic_cast<CDiplomaticActionEntry*>(pRow))
            if (pEntry->GetAction().GetType() == _KEYWORD_ALLIANCEACTION_)
                pAlliance = pEntry;
    ASSERT_NE(pAlliance, nullptr);
    pAlliance->Select();
    ASSERT_EQ(1u, _Host._apDialogs.size());
    auto* pDialog = dynamic_cast<CDiplomaticActionDialog*>(_Host._apDialogs[0].get());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->GetWindow(), nullptr);
    DrawScreen("diplomacyview-request");
    const CPoint16 corner = pDialog->GetWindow()->GetPosition();
    int iInside = 0;
    int iArea = 0;
    CountWindow(*pDialog->GetWindow(), iInside, iArea);
    // At the panel's corner, its plate covering most of its rectangle.
    EXPECT_EQ(panel.GetPosition().x, static_cast<std::int16_t>(corner.x));
    EXPECT_EQ(panel.GetPosition().y, static_cast<std::int16_t>(corner.y));
    EXPECT_GT(iInside, iArea / 2);
    _Host._apDialogs.clear();
    panel.Hide();
}
