// The tooltips of the player's figures on the bundled world: hovering the manpower icon for
// many frames leaves the game state as it was (in a single-player and in a network game), the
// top bar, the economy tab's buttons and the menu bar explain themselves with the bundled
// texts, and the open peace window takes every element that reaches it.
#include <gtest/gtest.h>

#include <string>

#include "bundledgame.h"
#include "ingametest.h"
#include "country/country.h"
#include "country/distributionsetting.h"
#include "database/countrydatabase.h"
#include "domestic/peaceview.h"
#include "foundation/textrequest.h"
#include "gui/domestictab.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "ingame/qevidler.h"
#include "military/diplomacy.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/war.h"
#include "outliner/valuetooltips.h"
#include "panels/provincepanel.h"
#include "province/province.h"
#include "shell/nullmouse.h"
#include "shell/qevsettings.h"
#include "statechecksum.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bValueTooltipGame = CBundledGame::Register(true);

class CPointer : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    CIntPair _Position{512, 384};
};

class InGameValueTooltipTest : public CInGameTest<CQevIdler, CPointer>
{
protected:
    static CCountry& Player() { return *GetCountryDatabase()->GetCountry(GetGameState().GetPlayerTag()); }

    static std::string Text(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
    }

    // Half strength for every regiment of the player's first army, so that a reinforcement
    // would draw manpower.
    static void WeakenAnArmy()
    {
        for (CUnit* pUnit : Player().GetUnits())
            if (pUnit->IsArmy())
            {
                for (CSubUnit* pRegiment : pUnit->GetSubUnits())
                    pRegiment->SetStrength(CFixedPoint::FromRaw(500));
                return;
            }
    }

    // The pointer on the element for a number of frames; what the box showed.
    std::string HoverFrames(CGuiElement& element, int iFrames)
    {
        const CPoint16 at = _pIdler->GetElementPosition(element);
        _mouse._Position = CIntPair(static_cast<std::int16_t>(at.x) + 3, static_cast<std::int16_t>(at.y) + 3);
        for (int i = 0; i < iFrames; ++i)
            _pIdler->Update();
        return _pIdler->GetTooltipBox() != nullptr ? _pIdler->GetTooltipBox()->GetText().ToStdString() : std::string();
    }

    void HoveringManpowerChangesNothing()
    {
        WeakenAnArmy();
        CIcon* pManpower = _pIdler->GetTopBar()->FindIcon("icon_manpower");
        ASSERT_NE(nullptr, pManpower);
        const CFixedPoint fManpower = Player().GetManpower();
        // A reinforcement now would draw manpower.
        ASSERT_GT(GetUsedManpower(Player().GetUnits(), fManpower, Player().GetMonthlyManpowerGain()), CFixedPoint(0));
        const CString sBefore = ComputeStateChecksum(GetGameState());
        const std::string sShown = HoverFrames(*pManpower, 8);
        ASSERT_EQ(pManpower, CGuiManager::GetInstance()->GetHovered());
        EXPECT_EQ(_pIdler->GetTooltip(pManpower)._sText.ToStdString(), sShown);
        EXPECT_FALSE(sShown.empty());
        EXPECT_EQ(fManpower, Player().GetManpower());
        EXPECT_EQ(sBefore, ComputeStateChecksum(GetGameState()));
    }
};
}

TEST_F(InGameValueTooltipTest, HoveringTheManpowerIconChangesNoGameState)
{
    HoveringManpowerChangesNothing();
}

TEST_F(InGameValueTooltipTest, HoveringTheManpowerIconChangesNoGameStateInANetworkGame)
{
    DropIdler();
    MakeIdler(true);
    HoveringManpowerChangesNothing();
}

TEST_F(InGameValueTooltipTest, TheTopBarTheEconomyTabAndTheMenuBarExplainThemselves)
{
    CWindow* pTopBar = _pIdler->GetTopBar();
    CWindow* pMenuBar = _pIdler->GetMenuBar();
    ASSERT_NE(nullptr, pTopBar);
    ASSERT_NE(nullptr, pMenuBar);
    // The stability text ends in the stability slider's own word.
    const CDistributionSetting& slider = *Player().GetDistribution()[1];
    const std::string sStability = _pIdler->GetTooltip(pTopBar->FindIcon("icon_stability"))._sText.ToStdString();
    const std::string sSlider = slider.GetTooltip(slider.GetValue())._sText.ToStdString();
    ASSERT_GE(sStability.size(), sSlider.size());
    EXPECT_EQ(sSlider, sStability.substr(sStability.size() - sSlider.size()));
    EXPECT_EQ(Text("STAB_DRO"), _pIdler->GetTooltip(pTopBar->FindIcon("icon_stability"))._sDelayedText.ToStdString());
    // Every figure of the top bar is filled in: no argument is left in its place holder.
    for (const char* pIcon : {"icon_manpower", "icon_gold", "icon_missionary", "icon_spy", "icon_diplomat", "icon_settler",
                              "icon_merchant"})
    {
        CIcon* pElement = pTopBar->FindIcon(pIcon);
        ASSERT_NE(nullptr, pElement) << pIcon;
        const std::string sText = _pIdler->GetTooltip(pElement)._sText.ToStdString();
        EXPECT_FALSE(sText.empty()) << pIcon;
        EXPECT_EQ(std::string::npos, sText.find('$')) << pIcon << ": " << sText;
    }
    // The economy tab's buttons, on the tab shown.
    _pIdler->ShowEconomyTab();
    CWindow* pEconomy = _pIdler->GetDomesticTab(2)->GetWindow();
    ASSERT_NE(nullptr, pEconomy);
    CEngineButton* pLoan = pEconomy->FindButton("button_take_loan");
    CEngineButton* pWarTaxes = pEconomy->FindButton("button_raise_war_taxes");
    ASSERT_NE(nullptr, pLoan);
    ASSERT_NE(nullptr, pWarTaxes);
    const std::string sLoan = _pIdler->GetTooltip(pLoan)._sText.ToStdString();
    EXPECT_NE(std::string::npos, sLoan.find(Text("INTEREST") + ": " + std::to_string(Player().GetLoanInterest()) + " %"));
    const CTooltip warTaxes = _pIdler->GetTooltip(pWarTaxes);
    EXPECT_EQ(Player().IsAtWar() ? (Player().CanRaiseWarTaxes() ? Text("WARTAX_TIP") : Text("WT_HAS_TAX")) : Text("WT_NOT_AT_WAR"),
              warTaxes._sText.ToStdString());
    EXPECT_NE(std::string::npos, warTaxes._sDelayedText.ToStdString().find('\n'));
    EXPECT_EQ(std::string::npos, warTaxes._sDelayedText.ToStdString().find('$'));
    // The menu bar's four buttons.
    const std::pair<const char*, const char*> aMenu[] = {{"button_home", "M_HOME_BUTTON"},
                                                         {"button_goto", "M_GOTO_BUTTON"},
                                                         {"ledger_button", "M_LEDGER_BUTTON"},
                                                         {"menu_button", "M_MENU_BUTTON"}};
    for (const auto& [pButton, pKey] : aMenu)
    {
        CEngineButton* pElement = pMenuBar->FindButton(pButton);
        ASSERT_NE(nullptr, pElement) << pButton;
        EXPECT_EQ(Text(pKey), _pIdler->GetTooltip(pElement)._sText.ToStdString()) << pButton;
    }
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameValueTooltipTest, TheOpenPeaceWindowTakesTheHomeButtonsTooltip)
{
    CEngineButton* pHome = _pIdler->GetMenuBar()->FindButton("button_home");
    ASSERT_NE(nullptr, pHome);
    ASSERT_EQ(Text("M_HOME_BUTTON"), _pIdler->GetTooltip(pHome)._sText.ToStdString());
    // At war with a neighbour, the peace window open on it.
    CCountryTag enemy;
    for (int i = 1; i < GetGameState().GetProvinceCount() && !enemy.NamesCountry(); ++i)
    {
        const CCountryTag owner = GetGameState().GetProvince(i)->GetOwnerTag();
        if (GetGameState().GetProvince(i)->IsLand() && owner.NamesCountry()
            && owner.GetIndex() != GetGameState().GetPlayerTag().GetIndex())
            enemy = owner;
    }
    ASSERT_TRUE(enemy.NamesCountry());
    auto* pWar = new CWar();
    pWar->SetName(CString("Test war"));
    GetGameState().AddActiveWar(pWar);
    pWar->AddAttacker(GetGameState().GetPlayerTag(), false, false);
    pWar->AddDefender(enemy, false, false);
    _pIdler->OnProvinceClicked(GetGameState().GetCapitalProvince(enemy));
    static_cast<CProvincePanelHost*>(_pIdler)->OpenPeaceWindow();
    ASSERT_TRUE(_pIdler->IsPeaceViewShown());
    const CTooltip tooltip = _pIdler->GetTooltip(pHome);
    EXPECT_TRUE(tooltip._sText.IsEmpty());
    EXPECT_TRUE(tooltip._sDelayedText.IsEmpty());
}
#endif
