// The economy, policies and military tabs in the running game over the bundled world: what
// the player does on each posts its order, and the order changes the country when the session
// carries it out, not before.
#include <gtest/gtest.h>

#include <vector>

#include "bundledgame.h"
#include "ingametest.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/countrytag.h"
#include "gamestate/gamestate.h"
#include "database/policysetting.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/unittype.h"
#include "domestic/economyview.h"
#include "domestic/militaryview.h"
#include "domestic/policyview.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "render/graphics.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bDomesticGame = CBundledGame::Register(true);

class InGameDomesticPagesTest : public CInGameTest<>
{
protected:
    CCountry& Sweden() const { return *GetCountryDatabase()->GetCountry(GetGameState().GetPlayerTag()); }

    // Unpaused frames until the game has moved on some days; paused again.
    void PlayDays()
    {
        const int iStart = GetGameState().GetDate().GetTotalDays();
        _pIdler->TogglePause();
        for (int i = 0; i < 200 && GetGameState().GetDate().GetTotalDays() < iStart + 3; ++i)
        {
            Advance(0.5);
            _pIdler->Update();
        }
        _pIdler->TogglePause();
        ASSERT_LE(iStart + 3, GetGameState().GetDate().GetTotalDays()) << "the days did not advance";
    }

};
}

TEST_F(InGameDomesticPagesTest, EachTabsOrderChangesTheCountryOnItsTickOnly)
{
    auto* pPolicies = dynamic_cast<CPolicyView*>(_pIdler->GetDomesticTab(1));
    auto* pEconomy = dynamic_cast<CEconomyView*>(_pIdler->GetDomesticTab(2));
    auto* pMilitary = dynamic_cast<CMilitaryView*>(_pIdler->GetDomesticTab(4));
    ASSERT_TRUE(pPolicies && pEconomy && pMilitary);
    CCountry& sweden = Sweden();
    sweden.SetLastPolicyChange(GetGameState().GetDate());

    // The military tab: half the land maintenance, posted on leaving, and another unit type.
    _pIdler->ToggleDomesticPanel();
    _pIdler->ShowMilitaryTab();
    _pIdler->Update();
    CScrollBar* pLand = pMilitary->GetWindow()->FindScrollBar(CString("land_slider"));
    ASSERT_NE(nullptr, pLand);
    pLand->SetValue(50.0f, true);
    // A category with a type other than the current one, the land technology raised if none.
    const CTechnologyTable* pLandTable = GetTechnologyDatabase()->FindTable(CString("land"));
    ASSERT_NE(nullptr, pLandTable);
    sweden.GetTechnology()->SetLevel(pLandTable, pLandTable->GetLevelCount() - 1, false);
    sweden.GetTechnology()->Recalculate();
    CUnitTypeSelectionEntry* pOther = nullptr;
    int iCategory = 0;
    for (; iCategory < 3 && pOther == nullptr; ++iCategory)
    {
        pMilitary->OpenSelection(iCategory);
        auto* pList = dynamic_cast<CListBox*>(
            pMilitary->GetSelectionWindow()->FindListBox(CString("domesticpanel_unit_select_list")));
        ASSERT_NE(nullptr, pList);
        for (CListEntry* pRow : pList->GetRows())
            if (auto* pEntry = dynamic_cast<CUnitTypeSelectionEntry*>(pRow);
                pEntry && pEntry->GetUnitType() != sweden.GetUnitType(iCategory))
                pOther = pEntry;
    }
    --iCategory;
    ASSERT_NE(nullptr, pOther) << "Sweden has no type to choose";
    const CUnitType* pChosen = pOther->GetUnitType();
    pOther->Select();

    // The policies tab: one step right on the first slider, one order.
    _pIdler->ShowPoliciesTab();
    const int iPolicy = sweden.GetPolicySettings()[0]->GetValue();
    CScrollBar* pFirst = pPolicies->GetSlider(0);
    ASSERT_NE(nullptr, pFirst);
    const int iStep = iPolicy < 5 ? 1 : -1;
    pFirst->SetValue(CFixedPoint(iPolicy + iStep), true);
    pPolicies->OnPolicyStep();

    // The economy tab: everything to the treasury, posted when the panel closes.
    _pIdler->ShowEconomyTab();
    const std::vector<std::unique_ptr<CInvestmentSlider>>& apSliders = pEconomy->GetSliders();
    ASSERT_FALSE(apSliders.empty());
    const float fScale = pEconomy->GetScale();
    ASSERT_GT(fScale, 0.0f);
    for (std::size_t i = 0; i + 1 < apSliders.size(); ++i)
        apSliders[i]->SetValue(0.0f);
    apSliders.back()->SetValue(fScale);
    _pIdler->ToggleDomesticPanel();

    // Nothing has changed before the session's next tick carries the orders out.
    EXPECT_NE(CFixedPoint(0.5f), sweden.GetLandMaintenance());
    EXPECT_NE(pChosen, sweden.GetUnitType(iCategory));
    EXPECT_EQ(iPolicy, sweden.GetPolicySettings()[0]->GetValue());
    PlayDays();
    EXPECT_EQ(CFixedPoint(0.5f), sweden.GetLandMaintenance());
    EXPECT_EQ(pChosen, sweden.GetUnitType(iCategory));
    EXPECT_EQ(iPolicy + iStep, sweden.GetPolicySettings()[0]->GetValue());
    EXPECT_EQ(CFixedPoint(1), sweden.GetDistributionShares().front());
    EXPECT_EQ("", ErrorLines());
}
#endif
