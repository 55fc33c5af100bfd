// A player's way through the screens on the bundled world, as the program runs them: the
// application's own passes enter and leave the screens, and every click goes through the
// window procedure and the graphics object's pick pass over what the last frame drew, with no
// render view listed but the screens' own. A new game from the front end, its papacy before
// the first day, Resign, the end-of-game screen, Exit back to the front end, a saved game
// loaded there and played again, all in one process.
#include <gtest/gtest.h>

#include <string>

#include "backend/backend.h"
#include "bundledgame.h"
#include "country/papacy.h"
#include "database/countrydatabase.h"
#include "domestic/papacyview.h"
#include "frontend/frontend.h"
#include "frontend/frontendview.h"
#include "frontend/gamesetup.h"
#include "frontend/savegameentry.h"
#include "gamestate/gamestate.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "ingame/qevidler.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
#include "province/province.h"
#include "render/graphics.h"
#include "render/renderview.h"
#include "shell/nullscreenstate.h"

#ifdef QEV_GAME_DIR
namespace
{

[[maybe_unused]] const bool s_bGame = CBundledGame::Register(true);

class ScreensPlayThroughTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        _pApplication->ResetGame();
        CFrontEndView::SetSetupMode(0);
        _pApplication->SetState(new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication));
        Frame();
    }

    void TearDown() override
    {
        // The screen reached is left as the program leaves it, for the binary's other tests.
        _pApplication->SetState(new CNullScreenState());
        Frame();
        if (CGuiManager* pManager = CGuiManager::GetInstance())
        {
            pManager->CloseAll();
            CList<CInputEvent> none;
            pManager->Update(nullptr, nullptr, none);
        }
        CFrontEndView::SetSetupMode(0);
        CBundledGameTest::TearDown();
        _pApplication->ResetGame();
    }

    // One pass of the program's loop, a tenth of a second later.
    void Frame()
    {
        Advance(0.1);
        _pApplication->RunPass();
    }

    template <class TScreen>
    TScreen* Screen() const
    {
        return dynamic_cast<TScreen*>(_pApplication->GetScreen());
    }

    // Passes until the screen of the kind is current; false after a hundred.
    template <class TScreen>
    bool RunUntilScreen()
    {
        for (int i = 0; i < 100 && Screen<TScreen>() == nullptr; ++i)
            Frame();
        return Screen<TScreen>() != nullptr;
    }

    // The views the graphics object lists: exactly the one of the screen shown.
    static std::string ListedViews(const CRenderView* pScreenView)
    {
        std::string sViews;
        for (const CRenderView* pView : g_pGraphics->GetRenderViews())
            sViews += pView == pScreenView ? "screen " : "other ";
        return sViews;
    }

    // The newest shown window's shown button of the name (a dialog opened last is newest).
    static CEngineButton* ShownButton(const char* pName)
    {
        for (CGuiElement* pElement : CGuiManager::GetInstance()->GetObjects())
            if (auto* pWindow = dynamic_cast<CWindow*>(pElement); pWindow != nullptr && !pWindow->IsClosed() && pWindow->IsShown())
                if (CEngineButton* pButton = pWindow->FindButton(pName); pButton != nullptr && pButton->IsShown())
                    return pButton;
        return nullptr;
    }

    // A point of the front end's map, clear of its windows, on land of that country.
    CIntPair LandOf(const char* pTag)
    {
        const CCountryTag tag = GetCountryDatabase()->FindTag(pTag);
        CRenderView* pView = g_pGraphicalMap->GetView();
        for (int iY = 100; iY < 700; iY += 8)
            for (int iX = 40; iX < 700; iX += 8)
            {
                bool bOverSea = false;
                CProvinceGfx* pRecord =
                    g_pGraphicalMap->PickProvince(CVector2(static_cast<float>(iX), static_cast<float>(iY)), pView, bOverSea);
                CProvince* pProvince = pRecord != nullptr ? CProvince::FindProvince(pRecord->GetProvinceId()) : nullptr;
                if (pProvince == nullptr || pProvince->GetOwnerTag().GetIndex() != tag.GetIndex())
                    continue;
                _pointer.MoveTo(CIntPair(iX, iY));
                if (CGuiManager::GetInstance()->GetHovered() == nullptr)
                    return CIntPair(iX, iY);
            }
        ADD_FAILURE() << "no land of " << pTag << " in view";
        return CIntPair(0, 0);
    }

    // The in-game screen as the front end launched it, checked for what every start shows.
    CQevIdler* EnterGame(const char* pTag)
    {
        EXPECT_TRUE(RunUntilScreen<CQevIdler>()) << LogText();
        CQevIdler* pIdler = Screen<CQevIdler>();
        if (pIdler == nullptr)
            return nullptr;
        Frame();
        EXPECT_EQ(pTag, GetGameState().GetPlayerTag().GetText().ToStdString());
        EXPECT_EQ("screen ", ListedViews(pIdler->GetMapView()));
        return pIdler;
    }

    CScreenPointer _pointer{*CBundledGame::s_pApplication, CBundledGame::Pointer(), [this] { Frame(); }};
};
}

TEST_F(ScreensPlayThroughTest, ANewGameResignedEndsOnTheEndScreenWhoseExitLeadsToTheFrontEndAndALoadedGame)
{
    // The front end: Single player, a country picked on the map, Play.
    CFrontEnd* pFrontEnd = Screen<CFrontEnd>();
    ASSERT_NE(nullptr, pFrontEnd);
    EXPECT_EQ("screen ", ListedViews(g_pGraphicalMap->GetView()));
    _pointer.Click(*pFrontEnd->GetMenuWindow()->FindWindow("mainmenu_panel")->FindButton("single_player_button"));
    ASSERT_EQ(CFrontEnd::_PANEL_GAME_SETUP_, pFrontEnd->GetCurrentPanel());
    _pointer.ClickAt(LandOf("SWE"));
    Frame();
    ASSERT_EQ("SWE", GetGameState().GetPlayerTag().GetText().ToStdString());
    auto* pSetup = dynamic_cast<CGameSetup*>(pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_));
    _pointer.Click(*pSetup->GetWindow()->FindButton("play_button"));

    // The game opens paused; its papacy has seated its cardinals before the first day.
    CQevIdler* pIdler = EnterGame("SWE");
    ASSERT_NE(nullptr, pIdler);
    const CDate start = GetGameState().GetDate();
    EXPECT_TRUE(pIdler->IsPaused());
    _pointer.Click(*pIdler->GetMenuBar()->FindButton("vatican_button"));
    auto* pPapacy = dynamic_cast<CPapacyView*>(pIdler->GetPapacyView());
    ASSERT_NE(nullptr, pPapacy);
    EXPECT_TRUE(pPapacy->IsShown());
    EXPECT_EQ(start, GetGameState().GetDate());
    EXPECT_FALSE(GetGameState().GetPapacy().GetCardinals().IsEmpty());
    EXPECT_EQ(static_cast<std::size_t>(GetGameState().GetPapacy().GetCardinals().GetCount()), pPapacy->GetVoteShields().size());
    CInstantTextBox* pCuria = pPapacy->GetWindow()->FindInstantTextBox("curia_label");
    ASSERT_NE(nullptr, pCuria);
    EXPECT_NE(std::string::npos, pCuria->GetText().ToStdString().find(GetGameState().GetPapacy().GetController().GetName().ToStdString()))
        << pCuria->GetText().ToStdString();
    EXPECT_TRUE(GetGameState().GetPapacy().GetController().NamesCountry());
    ASSERT_TRUE(GetGameState().SaveGame("played"));

    // Resign, and its question answered.
    _pointer.Click(*pIdler->GetMenuBar()->FindButton("menu_button"));
    _pointer.Click(*ShownButton("menu_resign_button"));
    _pointer.Click(*ShownButton("AgreeButton"));
    ASSERT_TRUE(RunUntilScreen<CBackEnd>());
    CBackEnd* pBackEnd = Screen<CBackEnd>();
    Frame();
    EXPECT_EQ("screen ", ListedViews(pBackEnd->GetView()));

    // Exit, as the pointer clicks it, leads back to the front end.
    ASSERT_NE(nullptr, pBackEnd->GetWindow());
    CEngineButton* pExit = pBackEnd->GetWindow()->FindButton("Exit");
    ASSERT_NE(nullptr, pExit);
    _pointer.Click(*pExit);
    ASSERT_TRUE(RunUntilScreen<CFrontEnd>()) << "Exit did not lead to the front end";
    pFrontEnd = Screen<CFrontEnd>();
    Frame();
    EXPECT_EQ("screen ", ListedViews(g_pGraphicalMap->GetView()));
    EXPECT_EQ(CQevApplication::GetStartDate(), GetGameState().GetDate());

    // The saved game, chosen in the set-up's list of saves, plays again.
    _pointer.Click(*pFrontEnd->GetMenuWindow()->FindWindow("mainmenu_panel")->FindButton("single_player_button"));
    pSetup = dynamic_cast<CGameSetup*>(pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_));
    _pointer.Click(*pSetup->GetWindow()->FindButton("savedgame_tab"));
    auto* pSaves = dynamic_cast<CListBox*>(pSetup->GetWindow()->FindWindow("save_games")->FindListBox("save_games_list"));
    ASSERT_NE(nullptr, pSaves);
    CSaveGameEntry* pRow = nullptr;
    for (CListEntry* pEntry : pSaves->GetRows())
        if (auto* pSave = dynamic_cast<CSaveGameEntry*>(pEntry); pSave != nullptr && pSave->GetTitle() == CString("played"))
            pRow = pSave;
    ASSERT_NE(nullptr, pRow);
    _pointer.Click(*pRow->GetCheckBox());
    Frame();
    EXPECT_EQ("played.qev", pSetup->GetChosenSave().ToStdString());
    _pointer.Click(*pSetup->GetWindow()->FindButton("play_button"));
    pIdler = EnterGame("SWE");
    ASSERT_NE(nullptr, pIdler);
    EXPECT_TRUE(GetGameState().IsLoadedGame());
    EXPECT_EQ(start, GetGameState().GetDate());
    EXPECT_EQ("", ErrorLines());
}
#endif
