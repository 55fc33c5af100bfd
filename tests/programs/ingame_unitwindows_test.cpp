// The unit windows and the go-to box in the running in-game screen on the bundled world: the
// controller makes them, a split from a unit panel ends in the reorganisation window, and the
// go-to box centres the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundledgame.h"
#include "ingametest.h"
#include "command/createunitcommand.h"
#include "command/disbandunitcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/positiontype.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "map/provincetemplate.h"
#include "maprender/mapcamera.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "map/map.h"
#include "panels/gotobox.h"
#include "panels/reorgwindow.h"
#include "panels/singleunitpanel.h"
#include "panels/unitpanel.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/key.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

#ifdef QEV_GAME_DIR
namespace
{

// Drives the live in-game screen from the player's side: the fixture puts units straight into the
// game state, selects them and runs a frame so that their panels can be read, then the tests click
// buttons or type keys. Where a click posts a command, the test holds it back, checks it and
// executes it by hand. Another frame then lets the screen catch up with the changed state.
[[maybe_unused]] const bool s_bUnitWindowsGame = CBundledGame::Register(true);

CCountryTag TagOf(const char* pLetters) { return GetCountryDatabase()->FindTag(CString(pLetters)); }

class InGameUnitWindowsTest : public CInGameTest<>
{
protected:
    // Time is advanced before the screen updates, so the update sees the new time. Frame(0.0) runs
    // an update with no time added, which is enough for panels to follow a changed selection.
    void Frame(double fSeconds = 0.1)
    {
        Advance(fSeconds);
        _pIdler->Update();
    }

    // Army and regiments draw their ids from the one counter, so no two share a number. As the
    // first call in a test, Raise(Capital(), 3) gives the army 800001 and the regiments 800002 to
    // 800004.
    CArmy* Raise(CProvince* pWhere, int iRegiments)
    {
        CArmy* pArmy = new CArmy();
        pArmy->Register(CId(4712, 800000 + ++_iRaised), CString());
        GetGameState().GetCountry(TagOf("SWE").GetIndex())->AddUnit(pArmy);
        pArmy->SetOwnerTag(TagOf("SWE"));
        pArmy->PlaceModel(pWhere);
        for (int i = 0; i < iRegiments; ++i)
        {
            CRegiment* pRegiment = new CRegiment();
            pRegiment->SetStrength(CFixedPoint(1));
            pRegiment->Register(CId(4713, 800000 + ++_iRaised), CString());
            pArmy->AddSubUnit(pRegiment);
        }
        return pArmy;
    }

    // Makes a unit of either kind for any country, with a single sub-unit. Only the unit itself is
    // registered here and takes a number from the counter.
    template <typename TUnit>
    TUnit* RaiseOf(const char* pTag, CProvince* pWhere)
    {
        TUnit* pUnit = new TUnit();
        pUnit->Register(CId(4712, 800000 + ++_iRaised), CString());
        GetGameState().GetCountry(TagOf(pTag).GetIndex())->AddUnit(pUnit);
        pUnit->SetOwnerTag(TagOf(pTag));
        pUnit->PlaceModel(pWhere);
        // CRegiment* and CShip* have no common type of their own, so one arm is cast to CSubUnit*
        // and the other converts to it.
        CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
        pSubUnit->SetStrength(CFixedPoint(1));
        pUnit->AddSubUnit(pSubUnit);
        return pUnit;
    }

    // Clearing the selection first makes this unit the only one selected, so entry 0 of the panel
    // list is its panel. The result is null when no panel was made or it is of another type, and
    // callers assert on that.
    CUnitPanel* PanelOf(CUnit* pUnit)
    {
        _pIdler->ClearSelection();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a pointer.
        EXPECT_TRUE(_pIdler->AddToSelection(pUnit));
        Frame(0.0);
        return _pIdler->GetSelectedUnitPanels().empty()
                   ? nullptr
                   : dynamic_cast<CUnitPanel*>(_pIdler->GetSelectedUnitPanels()[0].get());
    }

    // Every state other than the disabled one counts as enabled.
    static bool Enabled(CUnitPanel* pPanel, const char* pName)
    {
        return pPanel->GetWindow()->FindButton(CString(pName))->GetState() != CEngineButton::_STATE_DISABLED_;
    }

    CProvince* Capital() const { return GetGameState().GetCapitalProvince(TagOf("SWE")); }

    // Raised before each use, so the first id in a test ends in 1. GoogleTest builds a new fixture
    // for each test, which starts the count again at zero.
    std::uint32_t _iRaised = 0;
};
}

TEST_F(InGameUnitWindowsTest, ASplitFromTheUnitPanelEndsInTheReorganisationWindow)
{
    // A reference to the live list: the same variable later shows the disband command too.
    CList<CCommand*>& posted = KeepPostedCommands();
    ASSERT_NE(nullptr, Capital());
    CArmy* pArmy = Raise(Capital(), 3);
    ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    Frame(0.0);
    ASSERT_EQ(1u, _pIdler->GetSelectedUnitPanels().size());
    auto* pPanel = dynamic_cast<CUnitPanel*>(_pIdler->GetSelectedUnitPanels()[0].get());
    ASSERT_NE(nullptr, pPanel);
    // The layout's own start position is the expected place of the first panel, so the check holds
    // no fixed coordinates.
    const auto* pStart = dynamic_cast<const CPositionType*>(CGuiManager::GetInstance()->FindType(CString("unitlist_start")));
    ASSERT_NE(nullptr, pStart);
    EXPECT_EQ(pStart->GetPosition().x, pPanel->GetWindow()->GetPosition().x);
    EXPECT_EQ(pStart->GetPosition().y, pPanel->GetWindow()->GetPosition().y);
    auto* pSingle = dynamic_cast<CSingleUnitPanel*>(_pIdler->GetSingleUnitPanel());
    ASSERT_NE(nullptr, pSingle);
    EXPECT_TRUE(pSingle->IsShown());
    EXPECT_EQ(3u, pSingle->GetRows().size());

    CEngineButton* pSplit = pPanel->GetWindow()->FindButton(CString("newunitbutton"));
    ASSERT_NE(nullptr, pSplit);
    EXPECT_NE(CEngineButton::_STATE_DISABLED_, pSplit->GetState());
    Click(pSplit);
    // The second click comes before the first command has run and must not post another: the list
    // still holds one.
    Click(pSplit);
    ASSERT_EQ(1, posted.GetCount());
    auto* pCreate = dynamic_cast<CCreateUnitCommand*>(posted.GetHead()->GetValue());
    ASSERT_NE(nullptr, pCreate);
    ASSERT_TRUE(pCreate->IsValid());
    pCreate->Execute();
    // Emptied so that the count of one after the window closes can only be the disband command.
    posted.DeleteAll();
    Frame(0.0);

    ASSERT_EQ(2, _pIdler->GetSelectionCount()) << "the new unit joins the selection";
    auto* pReorg = dynamic_cast<CReorgWindow*>(_pIdler->GetReorgWindow());
    ASSERT_NE(nullptr, pReorg);
    EXPECT_TRUE(pReorg->IsShown());
    EXPECT_EQ(pArmy, pReorg->GetLeft());
    ASSERT_NE(nullptr, pReorg->GetRight());
    EXPECT_EQ(0, pReorg->GetRight()->GetNumSubUnits());
    // The argument picks the side: false is the left unit with its 3 regiments, true the right
    // one, still empty.
    EXPECT_EQ(3, pReorg->GetList(false)->GetRowCount());
    EXPECT_EQ(0, pReorg->GetList(true)->GetRowCount());
    // Copied while the window still shows the new unit, for comparison with the disband command
    // once it is closed.
    const CId newId = pReorg->GetRight()->GetId();
    Frame(0.0);
    EXPECT_TRUE(pReorg->IsShown()) << "both stand together and match their lists";

    // Closed at once: the empty new unit goes by command.
    Click(pReorg->GetWindow()->FindButton(CString("closebutton")));
    EXPECT_FALSE(pReorg->IsShown());
    ASSERT_EQ(1, posted.GetCount());
    auto* pDisband = dynamic_cast<CDisbandUnitCommand*>(posted.GetHead()->GetValue());
    ASSERT_NE(nullptr, pDisband);
    EXPECT_EQ(newId, pDisband->GetUnit().GetId());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameUnitWindowsTest, TheLeaderButtonWaitsForPortAndPeaceAndBattleStopsTheDisband)
{
    ASSERT_NE(nullptr, GetMapLogic());
    CProvince* pSea = GetGameState().GetProvince(GetMapLogic()->GetSeaStart());
    ASSERT_NE(nullptr, pSea);
    CNavy* pNavy = RaiseOf<CNavy>("SWE", pSea);
    CUnitPanel* pPanel = PanelOf(pNavy);
    ASSERT_NE(nullptr, pPanel);
    EXPECT_FALSE(Enabled(pPanel, "leader_button")) << "a fleet at sea";
    // The fleet is moved directly, without a frame. The selection stays the same, so the panel is
    // still valid and Refresh alone must bring the button up to date.
    pNavy->PlaceModel(Capital());
    pPanel->Refresh();
    EXPECT_TRUE(Enabled(pPanel, "leader_button")) << "in its own port";

    CArmy* pArmy = RaiseOf<CArmy>("SWE", Capital());
    // Selecting the army drops the fleet's selection, so the panel pointer has to be fetched
    // again.
    pPanel = PanelOf(pArmy);
    ASSERT_NE(nullptr, pPanel);
    EXPECT_TRUE(Enabled(pPanel, "disbandbutton"));
    EXPECT_TRUE(Enabled(pPanel, "leader_button"));
    // The Danish army is raised in the same province as the selected one, and the local pointer
    // keeps the battle alive through the checks below.
    const std::shared_ptr<CCombat> pBattle = GetGameState().GetCombatManager().CreateCombat(
        Capital(), CCombat::_KIND_LAND_, RaiseOf<CArmy>("DAN", Capital()), pArmy);
    ASSERT_TRUE(pArmy->IsInBattle());
    pPanel = dynamic_cast<CUnitPanel*>(_pIdler->GetSelectedUnitPanels()[0].get());
    ASSERT_NE(nullptr, pPanel);
    pPanel->Refresh();
    EXPECT_FALSE(Enabled(pPanel, "disbandbutton")) << "in battle";
    EXPECT_FALSE(Enabled(pPanel, "leader_button")) << "in battle";
}

TEST_F(InGameUnitWindowsTest, TheGotoButtonOpensTheBoxAndEnterCentresTheMap)
{
    Click(_pIdler->GetMenuBar()->FindButton("button_goto"));
    auto* pBox = dynamic_cast<CGotoBox*>(_pIdler->GetGotoBox());
    ASSERT_NE(nullptr, pBox);
    ASSERT_TRUE(pBox->IsShown());
    CProvince* pTarget = nullptr;
    // Takes the first land province from index 1 that is not the capital. If there is none, the
    // pointer stays null and the assertion below stops the test.
    for (int i = 1; i < GetGameState().GetProvinceCount() && pTarget == nullptr; ++i)
        if (GetGameState().GetProvince(i)->IsLand() && GetGameState().GetProvince(i) != Capital())
            pTarget = GetGameState().GetProvince(i);
    ASSERT_NE(nullptr, pTarget);
    CGuiEditBox* pEdit = pBox->GetWindow()->FindEditBox(CString("goto_edit"));
    ASSERT_NE(nullptr, pEdit);
    pEdit->SetText(CString(pTarget->GetId()));
    // 13 is the carriage return, sent as a typed character: the Enter key.
    pEdit->HandleKey(CKey(13, CKey::_MESSAGE_CHARACTER_));
    EXPECT_FALSE(pBox->IsShown());
    const CIntPoint& centre = pTarget->GetTemplate()->GetCentre();
    // A second camera centred on the same point supplies the expected position, so the test need
    // not repeat the camera's own arithmetic. Only x and z are compared, not y.
    CMapCamera probe(*g_pGraphics);
    probe.CentreOn(CMapCamera::SPosition{static_cast<float>(centre.x), static_cast<float>(centre.y)});
    EXPECT_FLOAT_EQ(probe.GetPosition().x, _pIdler->GetCamera()->GetPosition().x);
    EXPECT_FLOAT_EQ(probe.GetPosition().z, _pIdler->GetCamera()->GetPosition().z);
    EXPECT_EQ("", ErrorLines());
}
#endif
