// The in-game screen's message icons and alert bar on the bundled world: a proposal that waits
// in the record comes back as an icon when the screen is made again (as after loading), dated
// by the proposal, and declines on time; an alert's icon answers the tooltip dispatch by its
// word and its click opens the alert's tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bundledgame.h"
#include "ingametest.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "database/countrydatabase.h"
#include "diplomacy/allianceaction.h"
#include "diplomacy/proposalrecord.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "panels/alertmanager.h"
#include "panels/diplomessagehandler.h"
#include "render/graphics.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bAlertGame = CBundledGame::Register(true);

class InGameAlertsTest : public CInGameTest<>
{
protected:
    // The screen made anew over the same game, as a loaded game makes it.
    void RemakeScreen()
    {
        _pIdler->Exit();
        delete _pIdler;
        _pIdler = new CQevIdler(g_pGraphics, CGuiManager::GetInstance(), _pApplication, false,
                                CGameLaunchInfo("Player", CGameInfo(), false));
        _pIdler->Attach(&_mouse, &_keyboard);
        _pIdler->Init();
    }

    static CCountryTag Tag(const char* pLetters) { return GetCountryDatabase()->FindTag(pLetters); }
};
}

TEST_F(InGameAlertsTest, AnOutstandingProposalComesBackAsAnIconDatedByTheRecord)
{
    CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    const CDate arrival = CDate::FromTotalDays(today.GetTotalDays() - 20);
    state.GetProposals().File(CAllianceAction(Tag("DAN"), Tag("SWE"), arrival), arrival);
    // Another country's proposal gets no icon here.
    state.GetProposals().File(CAllianceAction(Tag("DAN"), Tag("NOR"), arrival), arrival);
    RemakeScreen();
    CDiploMessageHandler* pRow = _pIdler->GetDiploMessages();
    ASSERT_NE(pRow, nullptr);
    ASSERT_EQ(pRow->GetCount(), 1u);
    const CDiploMessageIcon& icon = pRow->Get(0);
    EXPECT_EQ(icon.GetType(), 3);
    EXPECT_EQ(icon.GetTag().GetIndex(), Tag("DAN").GetIndex());
    EXPECT_EQ(icon.GetExpiryDate().GetTotalDays(), arrival.GetTotalDays() + 31);
    EXPECT_TRUE(icon.IsShown());
    // The dispatch reaches the row by the icon's word.
    ASSERT_NE(icon.GetButton(), nullptr);
    const std::string sTip = _pIdler->GetTooltip(icon.GetButton())._sText.ToStdString();
    EXPECT_NE(sTip.find(Tag("DAN").GetName().ToStdString()), std::string::npos) << sTip;

    // Day 31 after the proposal keeps it; the next day it is declined.
    state.SetDate(CDate::FromTotalDays(arrival.GetTotalDays() + 31));
    _pIdler->Update();
    EXPECT_EQ(pRow->GetCount(), 1u);
    state.SetDate(CDate::FromTotalDays(arrival.GetTotalDays() + 32));
    _pIdler->Update();
    EXPECT_EQ(pRow->GetCount(), 0u);
    state.SetDate(today);
    state.GetProposals().Clear();
}

TEST_F(InGameAlertsTest, ADeficitsIconAnswersTheDispatchAndOpensTheEconomyTab)
{
    CCountry* pSweden = GetCountryDatabase()->GetCountry(Tag("SWE"));
    pSweden->GetLedger().Reset();
    pSweden->GetLedger().AddExpense(0, CFixedPoint(100));
    pSweden->GetLedger().EndMonth();
    RemakeScreen();
    _pIdler->Update();
    CAlertManager* pBar = _pIdler->GetAlertManager();
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(pBar->IsShown(CAlertManager::_DEFICITS_));
    CEngineButton* pIcon = pBar->GetAlert(CAlertManager::_DEFICITS_)._pWindow->FindButton(CString("alerticon"));
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(_pIdler->GetTooltip(pIcon)._sText, pBar->GetAlert(CAlertManager::_DEFICITS_)._Tooltip._sText);
    EXPECT_FALSE(_pIdler->GetTooltip(pIcon)._sText.IsEmpty());
    pBar->OnIconClicked(pIcon);
    EXPECT_TRUE(_pIdler->IsDomesticPanelShown());
    EXPECT_EQ(_pIdler->GetCurrentTab(), 2);
    pSweden->GetLedger().Reset();
}
#endif
