// The end-of-game screen on the bundled world over the null render system: a new game for
// Sweden ended as a player ends it (the end of the last year and the dialog's button, or the
// last province lost), the screen made as the application makes it, its interface and its
// list of rulers, and "Exit" back to the front end. The world is read once for the binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundledgame.h"
#include "backend/backend.h"
#include "command/gamecommands.h"
#include "country/country.h"
#include "country/monarch.h"
#include "database/countrydatabase.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/graphicalculturetype.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "foundation/textdatabase.h"
#include "frontend/frontend.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "headlesssystemfactory.h"
#include "history/countryhistory.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "nationalhistory/narrativetext.h"
#include "province/province.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "render/graphics.h"
#include "session/commandregistry.h"
#include "shell/directorysettings.h"
#include "shell/manualticksource.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"
#include "shell/ticksource.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bBackEndGame = CBundledGame::Register(true);

class BackEndTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        // Every test starts from the world at its start date, as a new game does.
        _pApplication->ResetGame();
        // The screen the application's start made pending (the front end) is not this test's.
        _pApplication->SetState(nullptr);
        ASSERT_TRUE(CNewGameStart::SetUpPlayer(*_pApplication, "SWE")) << LogText();
        _pIdler = new CQevIdler(g_pGraphics, CGuiManager::GetInstance(), _pApplication, false,
                                CGameLaunchInfo("Player", CGameInfo(), false));
        _pIdler->Attach(&_mouse, &_keyboard);
        _pIdler->Init();
    }

    void TearDown() override
    {
        if (_pIdler != nullptr)
        {
            _pIdler->Exit();
            delete _pIdler;
        }
        LeaveBackEnd();
        // A screen still pending goes with the next one set: the empty screen's.
        _pApplication->SetState(nullptr);
        if (CGuiManager* pManager = CGuiManager::GetInstance())
        {
            pManager->CloseAll();
            CList<CInputEvent> none;
            pManager->Update(&_mouse, &_keyboard, none);
        }
        CBundledGameTest::TearDown();
        // The other tests of the binary start on the start date.
        _pApplication->ResetGame();
    }

    void Frame()
    {
        Advance(0.1);
        if (_pBackEnd != nullptr)
            _pBackEnd->Update();
        else
            _pIdler->Update();
    }

    // The switch the application makes between two frames: the controller left and deleted,
    // the pending screen attached and entered. The application keeps what is pending; the
    // test checks it and enters a screen of its own made the same way, so that the screen's
    // Exit button can set the next one while it runs.
    void SwitchToBackEnd()
    {
        ASSERT_NE(nullptr, dynamic_cast<CBackEnd*>(_pApplication->GetPendingScreen()));
        _pApplication->SetState(nullptr);
        _pIdler->Exit();
        delete _pIdler;
        _pIdler = nullptr;
        _pBackEnd = new CBackEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
        _pBackEnd->Attach(&_mouse, &_keyboard);
        _pBackEnd->Init();
    }

    void LeaveBackEnd()
    {
        if (_pBackEnd == nullptr)
            return;
        _pBackEnd->Exit();
        delete _pBackEnd;
        _pBackEnd = nullptr;
    }

    static CCountry& Sweden()
    {
        const CCountryTag tag = GetCountryDatabase()->FindTag("SWE");
        return *GetGameState().GetCountry(tag.GetIndex());
    }

    static CWindow* ShownWindow(const char* pType)
    {
        for (CGuiElement* pElement : CGuiManager::GetInstance()->GetObjects())
        {
            auto* pWindow = dynamic_cast<CWindow*>(pElement);
            if (pWindow != nullptr && !pWindow->IsClosed() && pWindow->GetTypeName() == CString(pType))
                return pWindow;
        }
        return nullptr;
    }

    // The texts of the rows of "kings" in order, each row's named text boxes joined by "|".
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> asRows;
        for (const CListEntry* pRow : _pBackEnd->GetKings()->GetRows())
        {
            std::string sRow;
            for (const char* pName : {"name", "Date", "EndDate", "text"})
                if (CInstantTextBox* pText = pRow->GetWindow()->FindInstantTextBox(pName))
                    sRow += (sRow.empty() ? "" : "|") + pText->GetText().ToStdString();
            asRows.push_back(sRow);
        }
        return asRows;
    }

    CNullMouse _mouse;
    CNullKeyboard _keyboard;
    CQevIdler* _pIdler = nullptr;
    CBackEnd* _pBackEnd = nullptr;
};

TEST_F(BackEndTest, TheEndOfTheLastYearShowsTheDialogAndItsButtonEndsTheGame)
{
    GetGameState().SetDate(CDate("1793.1.1"));
    Frame();
    Frame();
    CWindow* pDialog = ShownWindow("endgame_dialog");
    ASSERT_NE(nullptr, pDialog);
    EXPECT_TRUE(pDialog->IsShown());
    EXPECT_TRUE(_pIdler->IsPaused());
    EXPECT_EQ(nullptr, _pApplication->GetPendingScreen()) << "the screen waits for the button";
    Click(pDialog->FindButton("quit_button"));
    Frame();
    EXPECT_NE(nullptr, dynamic_cast<CBackEnd*>(_pApplication->GetPendingScreen()));
}

TEST_F(BackEndTest, AllProvincesLostEndTheGameInTheSameFrame)
{
    for (int iId : std::vector<int>(Sweden().GetOwnedProvinces()))
        GetGameState().GetProvince(iId)->SetOwner(GetCountryDatabase()->FindTag("DAN"), GetGameState().GetDate(), true, false);
    Frame();
    CBackEnd* pPending = dynamic_cast<CBackEnd*>(_pApplication->GetPendingScreen());
    ASSERT_NE(nullptr, pPending);
    // Asked again before the switch (the controller's next frame never comes: the switch
    // follows this one): the same screen.
    EXPECT_EQ(pPending, CBackEnd::Open(g_pGraphics, CGuiManager::GetInstance(), _pApplication));
    EXPECT_EQ(pPending, _pApplication->GetPendingScreen());
}

// The country as the game left it, and a ruler listed with his reign.
TEST_F(BackEndTest, TheScreenShowsTheCountryAndEveryRulerWithHisReign)
{
    _pIdler->RequestResign();
    Frame();
    SwitchToBackEnd();
    ASSERT_NE(nullptr, _pBackEnd->GetWindow()) << LogText();
    ASSERT_NE(nullptr, _pBackEnd->GetKings());
    EXPECT_EQ(_pBackEnd, GetGameState().GetScreen());
    CInstantTextBox* pName = _pBackEnd->GetWindow()->FindInstantTextBox("country_value");
    ASSERT_NE(nullptr, pName);
    EXPECT_EQ(Sweden().GetName(), pName->GetText());
    EXPECT_EQ(Sweden().GetTag().GetIndex(), _pBackEnd->GetWindow()->FindIcon("player_shield")->GetFrame());

    const std::vector<std::string> asRows = Rows();
    ASSERT_GE(asRows.size(), 3u);
    const CMonarch* pRuler = Sweden().GetMonarch();
    const CDate start = CCountry::FindMonarchStartDate(pRuler->GetId(), Sweden().GetHistory());
    ASSERT_GE(start.GetYear(), CBackEnd::FIRST_LISTED_YEAR);
    // The current ruler is the last; his end keeps the template's text.
    std::size_t iHeader = asRows.size();
    for (std::size_t i = 0; i < asRows.size(); ++i)
        if (asRows[i].rfind(pRuler->GetName().ToStdString() + "|", 0) == 0)
            iHeader = i;
    ASSERT_LT(iHeader + 2, asRows.size()) << asRows.front();
    EXPECT_EQ(pRuler->GetName().ToStdString() + "|" + start.ToLocalizedString().ToStdString() + "|to the end of the age",
              asRows[iHeader]);
    EXPECT_EQ("", asRows[iHeader + 1]);
    for (std::size_t i = iHeader + 2; i < asRows.size(); ++i)
    {
        EXPECT_GT(asRows[i].size(), 1u);
        EXPECT_EQ(asRows[i], CString(asRows[i]).Trim().ToStdString());
    }
    // The bundled world has its end-of-game track.
    int iMusicLines = 0;
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        if (entry._sText.ToStdString().find("no end-of-game music") != std::string::npos)
            ++iMusicLines;
    EXPECT_EQ(0, iMusicLines);
    Frame();
    Frame();
}

TEST_F(BackEndTest, TheSameGameGivesTheSameTexts)
{
    _pIdler->RequestResign();
    Frame();
    SwitchToBackEnd();
    const std::vector<std::string> asFirst = Rows();
    LeaveBackEnd();
    _pBackEnd = new CBackEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
    _pBackEnd->Attach(&_mouse, &_keyboard);
    _pBackEnd->Init();
    EXPECT_EQ(asFirst, Rows());
}

TEST_F(BackEndTest, ExitDestroysTheGameAndMakesTheFrontEndNext)
{
    _pIdler->RequestResign();
    Frame();
    SwitchToBackEnd();
    CEngineButton* pExit = _pBackEnd->GetWindow()->FindButton("Exit");
    ASSERT_NE(nullptr, pExit);
    GetGameState().SetDate(CDate("1793.1.1"));
    Click(pExit);
    EXPECT_NE(nullptr, dynamic_cast<CFrontEnd*>(_pApplication->GetPendingScreen()));
    EXPECT_EQ(CQevApplication::GetStartDate(), GetGameState().GetDate()) << "the game is destroyed";
    EXPECT_TRUE(_pBackEnd->IsExitDone());
    Frame();
    // The front end is entered as the application enters it.
    CFrontEnd* pFrontEnd = dynamic_cast<CFrontEnd*>(_pApplication->GetPendingScreen());
    ASSERT_NE(nullptr, pFrontEnd);
    LeaveBackEnd();
    // Entered in place; the application still owns it and deletes it with the next screen.
    pFrontEnd->Attach(&_mouse, &_keyboard);
    pFrontEnd->Init();
    EXPECT_NE(nullptr, pFrontEnd->GetMenuWindow());
    EXPECT_EQ(pFrontEnd, GetGameState().GetScreen());
    pFrontEnd->Exit();
}

// What the screen finds by name in the interface files.
TEST_F(BackEndTest, TheInterfaceHoldsEveryElementTheScreenNames)
{
    CGuiManager* pManager = CGuiManager::GetInstance();
    CScene scene;
    CWindow* pWindow = pManager->CreateWindow("back_end", &scene);
    ASSERT_NE(nullptr, pWindow);
    EXPECT_NE(nullptr, pWindow->FindButton("Exit"));
    for (const char* pName : {"Background", "player_shield", "player_shield_right"})
        EXPECT_NE(nullptr, pWindow->FindIcon(pName)) << pName;
    for (const char* pName : {"country_value", "reputation_value", "prestige_value"})
        EXPECT_NE(nullptr, pWindow->FindInstantTextBox(pName)) << pName;
    EXPECT_NE(nullptr, dynamic_cast<CListBox*>(pWindow->FindListBox("kings")));
    pWindow->Close();
    const std::pair<const char*, std::vector<const char*>> aRows[] = {
        {"king_entry", {"name", "Date", "EndDate"}}, {"king_entry2", {}}, {"king_entry_text", {"text"}}};
    for (const auto& [pTemplate, apTexts] : aRows)
    {
        CListEntry row(pManager, &scene, pTemplate);
        ASSERT_NE(nullptr, row.GetWindow()) << pTemplate;
        for (const char* pName : apTexts)
            EXPECT_NE(nullptr, row.GetWindow()->FindInstantTextBox(pName)) << pTemplate << " " << pName;
    }
    // A background for every graphical culture.
    ASSERT_NE(nullptr, g_pGraphics);
    const CGraphicalCultureTypeDatabase* pCultures = GetGraphicalCultureTypeDatabase();
    for (int i = 1; i < pCultures->GetCount(); ++i)
        EXPECT_TRUE(g_pGraphics->HasSpriteType(CString("BG_") + pCultures->Get(i)->GetTag())) << pCultures->Get(i)->GetTag();
    CList<CInputEvent> none;
    pManager->Update(nullptr, nullptr, none);
}

// Every text a reign's sentences can draw has an entry in the bundled world: the families with
// the number of variants the sentences draw from, and the single texts.
TEST_F(BackEndTest, EveryTextTheHistoryDrawsIsInTheBundledWorld)
{
    const std::pair<const char*, int> aFamilies[] = {
        {"bg_prestige_", 11},   {"bg_da_1_", 5},        {"bg_da_2_", 5},        {"bg_ca_1_", 5},
        {"bg_ca_2_", 5},        {"bg_sbuilding_", 2},   {"bg_slider_1_", 3},    {"bg_slider_2_", 3},
        {"bg_slider_3_", 3},    {"bg_idle_", 2},        {"bg_idle_afj_1_", 5},  {"bg_idle_afj_2_", 5},
        {"bg_idle_afj_3_", 5},  {"bg_pl_", 2},          {"bg_war_1_", 3},       {"bg_war_3_", 2},
        {"bg_war_5_", 3},       {"bg_war_A_", 3},       {"bg_time_", 7},        {"bg_part_1_", 7},
        {"bg_war_5_adj_1_", 4}, {"bg_war_5_adj_2_", 4}, {"bg_war_A_adj_1_", 4}, {"bg_war_A_adj_2_", 4},
        {"bg_war_A_adj_3_", 4}, {"bg_result1_", 2},     {"bg_result2_", 2},     {"bg_result3_", 2}};
    std::vector<std::string> asKeys;
    for (const auto& [pPrefix, iCount] : aFamilies)
        for (int i = 1; i <= iCount; ++i)
            asKeys.push_back(pPrefix + std::to_string(i));
    for (const char* pKey : {"bg_rel1", "bg_rel2", "bg_rel3", "bg_rel4", "bg_new_gov", "bg_new_culture", "bg_lost_culture",
                             "bg_move_capital", "bg_elector", "bg_emperor", "bg_slider_1", "bg_pl_her", "bg_pl_his",
                             "bg_pl_gained", "bg_pl_lost", "bg_regent", "bg_year", "bg_years", "bg_result1_4",
                             "bg_result2_4", "bg_result3_4", "BACKEND_REIGNING", "BACKEND_REIGN_LINE",
                             "BACKEND_REPUTATION", "BACKEND_PRESTIGE"})
        asKeys.push_back(pKey);
    CTextDatabase* pTexts = GetTextDatabase();
    ASSERT_NE(nullptr, pTexts);
    for (const std::string& sKey : asKeys)
    {
        EXPECT_TRUE(pTexts->Contains(CString(sKey))) << sKey;
        // An entry a request made for a missing key has no text.
        EXPECT_FALSE(GetNarrativeText(CString(sKey)).Trim().IsEmpty()) << sKey;
    }
}
}
#endif
