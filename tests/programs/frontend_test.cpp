// The front end on the bundled world over the null render system: the interface built from
// the generated interface files, frames run by hand on a clock that moves only when the test
// says so, clicks given to the buttons' handlers as a button hands them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bundledgame.h"
#include "recordingmusicplayer.h"
#include "command/addplayercommand.h"
#include "command/clearbookmarkcommand.h"
#include "command/gamecommands.h"
#include "command/loadgamecommand.h"
#include "command/loadgamestartcommand.h"
#include "command/selectbookmarkcommand.h"
#include "command/setcontrollercommand.h"
#include "command/startgamecommand.h"
#include "database/bookmarkdatabase.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "foundation/textdatabase.h"
#include "foundation/textrequest.h"
#include "frontend/creditsview.h"
#include "frontend/frontend.h"
#include "frontend/frontendsettings.h"
#include "frontend/frontendview.h"
#include "frontend/tutorialmenu.h"
#include "gamestate/gamestate.h"
#include "gui/buttontype.h"
#include "gui/checkbox.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/scrollbar.h"
#include "gui/textbox.h"
#include "headlesssystemfactory.h"
#include "ingame/nudgeidler.h"
#include "maprender/mapcamera.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "render/graphics.h"
#include "render/rendersystem.h"
#include "session/commandregistry.h"
#include "session/nettransport.h"
#include "session/session.h"
#include "shell/directorysettings.h"
#include "shell/graphicssettings.h"
#include "shell/manualticksource.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullsoundsystem.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"
#include "shell/ticksource.h"

namespace fs = std::filesystem;

#ifdef QEV_GAME_DIR
namespace
{

// Register runs during static initialisation, before gtest starts a test, and only its side effect
// is wanted. The variable exists to make that call happen, so nothing reads it.
[[maybe_unused]] const bool s_bGame = CBundledGame::Register(false);

// A panel that records what the front end asks of it.
class CRecordingView : public CFrontEndView
{
public:
    using CFrontEndView::CFrontEndView;
    // These overrides only write down the call and do not pass it on to CFrontEndView. The list
    // therefore holds exactly what the front end asked for, in the order it asked.
    void Enter() override { _asCalls.push_back("Enter"); }
    void Show() override { _asCalls.push_back("Show"); }
    void Hide() override { _asCalls.push_back("Hide"); }
    void Update() override { _asCalls.push_back("Update"); }
    void OnBookmarkSelected(const CBookmark& bookmark) override
    {
        _asCalls.push_back(std::string("OnBookmarkSelected ") + bookmark.GetName().CStr());
    }
    void OnBookmarkCleared() override { _asCalls.push_back("OnBookmarkCleared"); }
    // The buffer belongs to the view that receives it, so even this recording one has to delete
    // it.
    void OnGameDataReceived(CByteBuffer* pData) override
    {
        _asCalls.push_back("OnGameDataReceived");
        delete pData;
    }
    void OnLoadGameStart() override { _asCalls.push_back("OnLoadGameStart"); }
    // Tests compare the whole vector with an expected one, so a missing, extra or swapped call
    // fails alike.
    std::vector<std::string> _asCalls;
};

// Each test starts with a front end that is attached and initialised, and can reach it through
// _pFrontEnd. A test may destroy that object and store a new one in the same member, because
// TearDown frees whichever front end it finds there.
class FrontEndTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        // The bundled game is set up before the front end is built and torn down after it is
        // deleted, so the front end lives wholly inside the game's lifetime. Keep the two halves
        // mirrored.
        CBundledGameTest::SetUp();
        _pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
        // The devices are attached before Init runs. The tests that build a second front end keep
        // the same order.
        _pFrontEnd->Attach(&_mouse, &_keyboard);
        _pFrontEnd->Init();
    }

    void TearDown() override
    {
        // gtest calls TearDown even when SetUp broke off early, so the pointer may still be null
        // here.
        if (_pFrontEnd != nullptr)
        {
            // Exit comes before the delete, as it does wherever a test replaces the front end by
            // hand.
            _pFrontEnd->Exit();
            delete _pFrontEnd;
        }
        CBundledGameTest::TearDown();
    }

    // The clock moves first, so the Update that follows sees fSeconds as the time gone by. Calling
    // Update without Advance would be a frame in which no time passes.
    void Frame(double fSeconds = 0.1)
    {
        Advance(fSeconds);
        _pFrontEnd->Update();
    }

    CWindow* Panel(const char* pName) const { return _pFrontEnd->GetMenuWindow()->FindWindow(pName); }
    // The search covers the main menu panel only. Buttons on other panels are reached through
    // Panel(name)->FindButton(...), and settings buttons through FindPageButton.
    CEngineButton* MenuButton(const char* pName) const { return Panel("mainmenu_panel")->FindButton(pName); }
    // The settings view is a CFrontEndView and a CSettingsMenu at once, so the cast goes across
    // from one base to the other. It asks the front end anew at each call; take the reference
    // after a ReplaceView, not before, or it names the earlier menu.
    CSettingsMenu& Settings() const { return *dynamic_cast<CSettingsMenu*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_SETTINGS_)); }

    // Expected labels are looked up by key in the language now set, so the tests compare against
    // the text tables and not against words of one language.
    static CString Text(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    // The front end is given the addresses of both devices. As fixture members they are destroyed
    // only after TearDown has deleted it.
    CNullMouse _mouse;
    CNullKeyboard _keyboard;
    CFrontEnd* _pFrontEnd = nullptr;
};
}

// Every window and child the front end, its views and the settings menu look up is in the
// generated interface files.
TEST_F(FrontEndTest, TheInterfaceFilesHoldEveryWindowAndChildTheFrontEndLooksUp)
{
    // These names are types, looked up in the manager itself. The names further down are windows
    // that already exist, looked up inside their parents.
    CGuiManager* pManager = CGuiManager::GetInstance();
    for (const char* pType : {"country_selection_panel", "CreditsWindow", "CreditsText", "CreditsTextBold",
                              "menu_settings", "DefaultInfoDialog", "ToolTip"})
        EXPECT_NE(nullptr, pManager->FindType(pType)) << pType;
    CWindow* pMenu = _pFrontEnd->GetMenuWindow();
    ASSERT_NE(nullptr, pMenu);
    EXPECT_NE(nullptr, pMenu->FindTextBox("version_label"));
    for (const char* pName : {"mainmenu_panel", "lobby", "multiplayer_connect_menu", "multiplayer_menu", "tutorial_panel"})
        EXPECT_NE(nullptr, pMenu->FindWindow(pName)) << pName;
    for (const char* pName : {"settings_button", "single_player_button", "multi_player_button", "nudge_button",
                              "credits_button", "tutorial_button", "exit_button"})
        EXPECT_NE(nullptr, MenuButton(pName)) << pName;
    // The loop runs over the menu's own table, so a button added there is checked here without a
    // change to this test.
    for (const CTutorialMenuView::SButton& button : CTutorialMenuView::BUTTONS)
        EXPECT_NE(nullptr, Panel("tutorial_panel")->FindButton(button._pName)) << button._pName;
    EXPECT_NE(nullptr, Panel("tutorial_panel")->FindButton("back_button"));
    EXPECT_NE(nullptr, Panel("lobby")->FindButton("play_button"));

    CWindow* pSettings = Settings().GetWindow();
    ASSERT_NE(nullptr, pSettings);
    for (const char* pName : {"BackButton", "ApplyButton", "settings_tab_1", "settings_tab_2", "settings_tab_3", "settings_tab_4"})
        EXPECT_NE(nullptr, pSettings->FindButton(pName)) << pName;
    // Each page lists its children by kind, because each kind has its own lookup: FindButton,
    // FindInstantTextBox, FindCheckBox and FindScrollBar. An empty list means that nothing of that
    // kind is checked on the page; the audio page, for one, has sliders only.
    const struct
    {
        const char* pPage;
        std::vector<const char*> asButtons, asValues, asBoxes, asSliders;
    } aPages[] = {
        {"menu_settings_GAME",
         {"decrease_difficulty_button", "increase_difficulty_button", "decrease_autosave_button", "increase_autosave_button"},
         {"difficulty_value", "autosave_value"}, {}, {}},
        {"menu_settings_VIDEO",
         {"decrease_resolution_button", "increase_resolution_button", "decrease_refreshrate_button",
          "increase_refreshrate_button", "decrease_multisample_button", "increase_multisample_button"},
         {"resolution_value", "refreshrate_value", "multisample_value"},
         {"shadows_checkbox", "trees_checkbox", "onmap_checkbox"}, {"gamma_slider"}},
        {"menu_settings_AUDIO", {}, {}, {}, {"mastervolume_slider", "effectvolume_slider", "musicvolume_slider"}},
        {"menu_settings_CONTROLS", {}, {}, {}, {"scrollspeed_slider", "zoomspeed_slider"}}};
    // The page is asserted and not merely expected, since the four inner loops call through the
    // pointer.
    for (const auto& page : aPages)
    {
        CWindow* pPage = pSettings->FindWindow(page.pPage);
        ASSERT_NE(nullptr, pPage) << page.pPage;
        for (const char* pName : page.asButtons)
            EXPECT_NE(nullptr, pPage->FindButton(pName)) << pName;
        for (const char* pName : page.asValues)
            EXPECT_NE(nullptr, pPage->FindInstantTextBox(pName)) << pName;
        for (const char* pName : page.asBoxes)
            EXPECT_NE(nullptr, pPage->FindCheckBox(pName)) << pName;
        for (const char* pName : page.asSliders)
            EXPECT_NE(nullptr, pPage->FindScrollBar(pName)) << pName;
    }
    // The credits window is no child of the menu window, so it is reached through its own view,
    // and only once the panel has been shown.
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_CREDITS_);
    auto* pCredits = dynamic_cast<CCreditsView*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_CREDITS_));
    ASSERT_NE(nullptr, pCredits->GetWindow());
    EXPECT_NE(nullptr, pCredits->GetWindow()->FindButton("back_button"));
    EXPECT_EQ("", ErrorLines());
}

TEST_F(FrontEndTest, StartsOnTheMainMenuOnlyWithTheVersionLabelAndTheFrontEndsCamera)
{
    EXPECT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());
    EXPECT_TRUE(_pFrontEnd->GetMenuWindow()->IsShown());
    EXPECT_TRUE(Panel("mainmenu_panel")->IsShown());
    for (const char* pName : {"lobby", "multiplayer_connect_menu", "multiplayer_menu", "tutorial_panel"})
        EXPECT_FALSE(Panel(pName)->IsShown()) << pName;
    EXPECT_FALSE(Settings().GetWindow()->IsShown());
    // Panel numbers may have gaps: 1 has no view, and GetView answers null for it.
    EXPECT_EQ(nullptr, _pFrontEnd->GetView(1));
    const CString sVersion = _pFrontEnd->GetMenuWindow()->FindTextBox("version_label")->GetText();
    // Only the form of the label is checked, by the space and bracket in it, so the test does not
    // depend on a particular version text.
    EXPECT_NE(std::string::npos, sVersion.ToStdString().find(" (")) << sVersion.ToStdString();
    EXPECT_EQ("---", _pFrontEnd->GetPlayerTag().GetText());
    EXPECT_EQ(&GetGameState(), &GetGameState());
    EXPECT_EQ(_pFrontEnd, dynamic_cast<CFrontEnd*>(GetGameState().GetScreen()));
    ASSERT_NE(nullptr, _pFrontEnd->GetCamera());
    EXPECT_FLOAT_EQ(1000.0f, _pFrontEnd->GetCamera()->GetPosition().x);
    EXPECT_FLOAT_EQ(600.0f, _pFrontEnd->GetCamera()->GetPosition().z);
    // The same height, 187, is the default of CQevEmptyScreen::SMapView, which has its own test. A
    // change to the opening view touches both.
    EXPECT_FLOAT_EQ(187.0f, _pFrontEnd->GetCamera()->GetHeight());
    // The first frame hands the camera no time, the next one the clock's.
    Frame(5.0);
    // Five seconds went by on the clock, yet the frame reports 0. Time spent before the first
    // frame, such as loading, thus cannot move the camera in one leap.
    EXPECT_FLOAT_EQ(0.0f, _pFrontEnd->GetLastElapsed());
    Frame(0.25);
    // The small tolerance allows for rounding between the clock's time and the float that the
    // front end keeps.
    EXPECT_NEAR(0.25f, _pFrontEnd->GetLastElapsed(), 1e-4);
    EXPECT_GT(_pFrontEnd->GetDrawnFrames(), 0);
    // The bundled world has its tune.
    EXPECT_EQ(std::string::npos, LogText().find("no front-end music"));
    EXPECT_EQ("", ErrorLines());
}

TEST_F(FrontEndTest, TheThemePlaysOnAcrossFramesAndStartsAgainWhenItEnds)
{
    // The test keeps a plain pointer to read the record from. It does not delete the player; the
    // SetMusicPlayer(nullptr) at the end takes it out again, and pPlayer is not used after that.
    CRecordingMusicPlayer* pPlayer = new CRecordingMusicPlayer();
    SetMusicPlayer(pPlayer);
    for (int i = 0; i < 5; ++i)
        Frame();
    // Started once and left to play, not started again every frame.
    EXPECT_EQ(std::vector<std::string>{CFrontEnd::MUSIC_FILE}, pPlayer->_asPlayed);
    EXPECT_TRUE(pPlayer->IsPlaying());
    // Finish stands for the tune running out. Of the two frames that follow, one may start it
    // again and the other must leave it alone, so the record holds two entries and not three.
    pPlayer->Finish();
    Frame();
    Frame();
    EXPECT_EQ((std::vector<std::string>{CFrontEnd::MUSIC_FILE, CFrontEnd::MUSIC_FILE}), pPlayer->_asPlayed);
    EXPECT_TRUE(pPlayer->IsPlaying());
    SetMusicPlayer(nullptr);
}

TEST_F(FrontEndTest, EachMainMenuButtonOpensItsPanelAndSetsTheSetupMode)
{
    const struct
    {
        const char* pButton;
        int iPanel;
        int iMode;   // -1: left as it was
    } aCases[] = {{"settings_button", CFrontEnd::_PANEL_SETTINGS_, -1},
                  {"single_player_button", CFrontEnd::_PANEL_GAME_SETUP_, 0},
                  {"multi_player_button", CFrontEnd::_PANEL_CONNECTION_, 1},
                  {"credits_button", CFrontEnd::_PANEL_CREDITS_, -1},
                  {"tutorial_button", CFrontEnd::_PANEL_TUTORIALS_, -1},
                  {"nudge_button", CFrontEnd::_PANEL_MAIN_MENU_, -1}};
    // The nudge row stands last on purpose. No frame runs inside the loop, so the request its
    // click raises is still standing for the checks after the loop.
    for (const auto& test : aCases)
    {
        _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_MAIN_MENU_);
        // 7 is a mode that no button sets. A row with -1 expects to read 7 again, which tells
        // "left alone" apart from "set to 0" or "set to 1".
        CFrontEndView::SetSetupMode(7);
        Click(MenuButton(test.pButton));
        EXPECT_EQ(test.iPanel, _pFrontEnd->GetCurrentPanel()) << test.pButton;
        EXPECT_EQ(test.iMode < 0 ? 7 : test.iMode, CFrontEndView::GetSetupMode()) << test.pButton;
        // The main menu panel must be hidden exactly when another panel was opened. For the nudge
        // button, whose panel is the main menu itself, both sides are false and the panel stays
        // shown.
        EXPECT_EQ(test.iPanel != CFrontEnd::_PANEL_MAIN_MENU_, !Panel("mainmenu_panel")->IsShown()) << test.pButton;
    }
    // The editor's button only raises its request; the next frame hands the editor to the
    // screen switch, once.
    EXPECT_TRUE(_pFrontEnd->IsNudgeRequested());
    // Straight after the click the pending screen is not yet the editor; the handler leaves the
    // switch to the next Update.
    EXPECT_EQ(nullptr, dynamic_cast<CNudgeIdler*>(_pApplication->GetPendingScreen()));
    Frame();
    EXPECT_FALSE(_pFrontEnd->IsNudgeRequested());
    ASSERT_TRUE(_pApplication->IsSwitchPending());
    EXPECT_NE(nullptr, dynamic_cast<CNudgeIdler*>(_pApplication->GetPendingScreen()));
    // The mode outlives the front end.
    CFrontEndView::SetSetupMode(2);
    // The setup mode is static in CFrontEndView, so deleting the front end and building another
    // leaves it at 2.
    _pFrontEnd->Exit();
    delete _pFrontEnd;
    _pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
    _pFrontEnd->Attach(&_mouse, &_keyboard);
    _pFrontEnd->Init();
    EXPECT_EQ(2, CFrontEndView::GetSetupMode());
    // Since the mode outlives the fixture as well, it is put back to 0 so that later tests do not
    // inherit the 2.
    CFrontEndView::SetSetupMode(0);
}

TEST_F(FrontEndTest, ShowingAPanelRunsHideEnterShowAndTheNudgeButtonStaysHidden)
{
    auto* pRecording = new CRecordingView(_pFrontEnd);
    // The front end owns the view from here on, while pRecording stays behind for reading the
    // calls. It is valid as long as the view is not replaced and the front end not deleted.
    _pFrontEnd->ReplaceView(CFrontEnd::_PANEL_LOBBY_LOGIN_, std::unique_ptr<CFrontEndView>(pRecording));
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_LOBBY_LOGIN_);
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_LOBBY_LOGIN_);
    Frame();
    // The first ShowPanel gives Enter and Show, with no Hide because another panel was current.
    // The second, on the panel already current, gives Hide, Enter and Show. The frame adds the one
    // Update.
    EXPECT_EQ((std::vector<std::string>{"Enter", "Show", "Hide", "Enter", "Show", "Update"}), pRecording->_asCalls);
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_MAIN_MENU_);
    // Showing the current panel again hides it first, so this second call checks that the main
    // menu comes back up, and that doing so does not bring out the nudge button.
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_MAIN_MENU_);
    EXPECT_TRUE(Panel("mainmenu_panel")->IsShown());
    EXPECT_FALSE(MenuButton("nudge_button")->IsShown());
}

TEST_F(FrontEndTest, ExitDisablesTheMenuAndQuitsAndASecondRunDoesNoHarm)
{
    Click(MenuButton("exit_button"));
    EXPECT_TRUE(_pFrontEnd->IsQuitRequested());
    for (const char* pName : {"exit_button", "settings_button", "single_player_button", "multi_player_button",
                              "credits_button", "tutorial_button"})
        EXPECT_EQ(CEngineButton::_STATE_DISABLED_, MenuButton(pName)->GetState()) << pName;
    // The exit button is disabled by now, so the second request is made by calling Quit directly.
    _pFrontEnd->Quit();
    Frame();
    EXPECT_TRUE(_pFrontEnd->IsQuitRequested());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(FrontEndTest, TheSetupCommandsReachPanelThreeWhicheverPanelIsCurrent)
{
    auto* pSetup = new CRecordingView(_pFrontEnd);
    // Only the game setup view records. The main menu stays current throughout, so calls arriving
    // here prove that the commands address this view by its number and not the current panel.
    _pFrontEnd->ReplaceView(CFrontEnd::_PANEL_GAME_SETUP_, std::unique_ptr<CFrontEndView>(pSetup));
    ASSERT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());
    // An empty database would make front() below undefined, hence the assertion.
    ASSERT_GT(GetBookmarkDatabase()->GetCount(), 0);
    const CBookmark& bookmark = GetBookmarkDatabase()->GetBookmarks().front();
    // The commands are executed directly, without passing through a session, so their effect is
    // there when Execute returns.
    CSelectBookmarkCommand(bookmark).Execute();
    CClearBookmarkCommand().Execute();
    // An empty buffer is enough, as the recording view notes the delivery and never looks at the
    // contents.
    CByteBuffer game;
    CLoadGameCommand(game).Execute();
    CLoadGameStartCommand().Execute();
    EXPECT_EQ((std::vector<std::string>{std::string("OnBookmarkSelected ") + bookmark.GetName().CStr(), "OnBookmarkCleared",
                                        "OnGameDataReceived", "OnLoadGameStart"}),
              pSetup->_asCalls);
    // startgame only raises the start request.
    EXPECT_FALSE(_pFrontEnd->IsStartRequested());
    CStartGameCommand().Execute();
    EXPECT_TRUE(_pFrontEnd->IsStartRequested());
    // The launch is a separate request from the start, and no frame has run that could act on the
    // start.
    EXPECT_FALSE(_pFrontEnd->IsLaunchRequested());
    EXPECT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());
}

// StepIndex moves by one and wraps at both ends: 4 of 5 goes up to 0, and 0 of 5 goes down to 4. A
// list of one stays on 0. An empty list also gives 0, so a caller has to check the count before
// using the result as an index.
TEST(SettingsMenuSteps, ListsWrapBothWays)
{
    const struct
    {
        int iIndex, iCount;
        bool bIncrease;
        int iExpected;
    } aCases[] = {{4, 5, true, 0}, {0, 5, false, 4}, {2, 5, true, 3}, {2, 5, false, 1},
                  {0, 1, true, 0}, {0, 1, false, 0}, {0, 0, true, 0},  {0, 0, false, 0}};
    for (const auto& test : aCases)
        EXPECT_EQ(test.iExpected, CSettingsMenu::StepIndex(test.iIndex, test.iCount, test.bIncrease))
            << test.iIndex << " of " << test.iCount << (test.bIncrease ? " up" : " down");
}

TEST(SettingsMenuSteps, MultisamplingRunsOffLowestToHighestOff)
{
    // Entry i stands for i + 2 samples, so the 15 entries cover 2 to 16. Off, which is 0 samples,
    // has no entry of its own.
    bool abTwoFour[15] = {};
    abTwoFour[0] = abTwoFour[2] = true;   // 2 and 4 samples
    const bool abNone[15] = {};
    const struct
    {
        const bool* pSupported;
        int iStart;
        bool bIncrease;
        int iExpected;
    } aCases[] = {{abTwoFour, 0, true, 2}, {abTwoFour, 2, true, 4},  {abTwoFour, 4, true, 0},
                  {abTwoFour, 0, false, 4}, {abTwoFour, 4, false, 2}, {abTwoFour, 2, false, 0},
                  // A stored count that is not supported steps from its own table entry.
                  {abTwoFour, 3, true, 4},  {abTwoFour, 3, false, 2},
                  {abNone, 0, true, 0},     {abNone, 0, false, 0}};
    // With 2 and 4 supported, up from 0 finds 2, up from 2 skips 3 and finds 4, and up from 4
    // finds nothing higher and returns to 0. Down runs the same ring backwards, so 0 leads to 4.
    // From the unsupported 3, the search goes on to 4 or back to 2. With nothing supported the
    // answer is 0 both ways.
    for (const auto& test : aCases)
        EXPECT_EQ(test.iExpected, CSettingsMenu::StepMultisample(test.iStart, test.bIncrease, test.pSupported))
            << test.iStart << (test.bIncrease ? " up" : " down");
    EXPECT_EQ("1280x1024", CSettingsMenu::ModeText(1280, 1024).ToStdString());
    EXPECT_EQ("0 Hz", CSettingsMenu::RateText(0).ToStdString());
}

TEST_F(FrontEndTest, SettingsSteppersShowTheirTextsAndWrap)
{
    CGraphicsSettings& graphics = GetQevSettings().GetGraphicsSettings();
    // Three modes make two sizes: 1024x768 with two rates and 1280x1024 with one. That is the
    // least that lets both the size and the rate step and wrap.
    graphics.BuildDisplayModeList({{1024, 768, 60}, {1024, 768, 75}, {1280, 1024, 60}});
    graphics.SetRefreshRate(85);   // listed by no mode
    // Both values start at an end of their list, so the first click in the table already wraps:
    // difficulty 4 goes up to the easiest, and autosave 0 goes down to the longest interval.
    GetQevSettings().SetDifficulty(4);
    GetQevSettings().SetAutosave(0);
    // The menu is built anew after the mode list and the stored values were changed, so that it
    // starts from them.
    _pFrontEnd->ReplaceView(CFrontEnd::_PANEL_SETTINGS_, std::make_unique<CFrontEndSettingsMenu>(_pFrontEnd));
    // The new menu starts closed, so the IsOpen check after the click shows that the button opened
    // it.
    Settings().HideMenu();
    Click(MenuButton("settings_button"));
    CSettingsMenu& menu = Settings();
    ASSERT_TRUE(menu.IsOpen());
    const char* const GAME = "menu_settings_GAME";
    const char* const VIDEO = "menu_settings_VIDEO";
    // The rows are one sequence: each click starts from the value the row before it left. The rate
    // goes from 60 to 75 and wraps to 60; the size wraps down from 1024x768 to 1280x1024 and back
    // up. Reordering rows changes the expected texts.
    const struct
    {
        const char* pPage;
        const char* pButton;
        const char* pValue;
        CString sExpected;
    } aCases[] = {
        {GAME, "increase_difficulty_button", "difficulty_value", Text("VERY_EASY")},
        {GAME, "decrease_difficulty_button", "difficulty_value", Text("VERY_HARD")},
        {GAME, "decrease_autosave_button", "autosave_value", Text("FIVE_YEAR")},
        {GAME, "increase_autosave_button", "autosave_value", Text("NEVER")},
        // The stored rate is not listed: the mode's first; a mode step shows the new mode's first rate.
        {VIDEO, "increase_refreshrate_button", "refreshrate_value", "75 Hz"},
        {VIDEO, "increase_refreshrate_button", "refreshrate_value", "60 Hz"},
        {VIDEO, "decrease_resolution_button", "resolution_value", "1280x1024"},
        {VIDEO, "increase_resolution_button", "resolution_value", "1024x768"},
    };
    EXPECT_EQ("1024x768", menu.GetValueText(VIDEO, "resolution_value").ToStdString());
    EXPECT_EQ("60 Hz", menu.GetValueText(VIDEO, "refreshrate_value").ToStdString());
    for (const auto& test : aCases)
    {
        Click(menu.FindPageButton(test.pPage, test.pButton));
        EXPECT_EQ(test.sExpected.ToStdString(), menu.GetValueText(test.pPage, test.pValue).ToStdString()) << test.pButton;
    }
    EXPECT_EQ("60 Hz", menu.GetValueText(VIDEO, "refreshrate_value").ToStdString());
    // The null device supports no multisampling: both buttons off, "0" shown.
    EXPECT_EQ("0", menu.GetValueText(VIDEO, "multisample_value").ToStdString());
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, menu.FindPageButton(VIDEO, "increase_multisample_button")->GetState());
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, menu.FindPageButton(VIDEO, "decrease_multisample_button")->GetState());

    // Apply without a mode or rate step: no restart notice, no rate written, back on the menu.
    Click(menu.FindPageButton(nullptr, "ApplyButton"));
    EXPECT_TRUE(_pFrontEnd->GetNotices().empty());
    // The steps above came round to where they began, so Apply finds nothing changed. The stored
    // 85 therefore survives, although the menu was showing 60 Hz in its place.
    EXPECT_EQ(85, graphics.GetRefreshRate());
    EXPECT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(4, GetQevSettings().GetDifficulty());
    EXPECT_EQ(0, GetQevSettings().GetAutosave());
    // The file holds the names of the choices, not their numbers: difficulty 4 is written as
    // VERY_HARD and autosave 0 as NEVER.
    const std::string sWritten = _user.Get("settings.txt");
    EXPECT_NE(std::string::npos, sWritten.find("VERY_HARD")) << sWritten;
    EXPECT_NE(std::string::npos, sWritten.find("NEVER")) << sWritten;

    // A changed display mode is stored and asks for a restart.
    Click(MenuButton("settings_button"));
    Click(menu.FindPageButton(VIDEO, "increase_resolution_button"));
    Click(menu.FindPageButton(nullptr, "ApplyButton"));
    ASSERT_EQ(1u, _pFrontEnd->GetNotices().size());
    EXPECT_EQ(1280, graphics.GetResolution().x);
    // Storing a new size stores the rate shown with it, so the unlisted 85 gives way to 60, the
    // only rate of 1280x1024.
    EXPECT_EQ(60, graphics.GetRefreshRate());
    EXPECT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());
    EXPECT_EQ(CEngineButton::_STATE_NORMAL_, menu.FindPageButton(nullptr, "ApplyButton")->GetState());
    // The settings object is shared beyond this test, so the mode list, size and rate are put back
    // by hand.
    graphics.BuildDisplayModeList({});
    graphics.SetResolution(CIntPair(1024, 768));
    graphics.SetRefreshRate(0);
    EXPECT_EQ("", ErrorLines());
}

TEST_F(FrontEndTest, WithoutADisplayModeTheMenuShowsTheScreenAndWritesNoSize)
{
    CGraphicsSettings& graphics = GetQevSettings().GetGraphicsSettings();
    // A display whose modes report 0 Hz offers none.
    graphics.BuildDisplayModeList({{1280, 1024, 0}});
    ASSERT_TRUE(graphics.GetDisplayModes().empty());
    // A size is stored on purpose that the menu should neither show nor overwrite. The text below
    // must come from the screen, and the width must still be 1600 after Apply.
    graphics.SetResolution(CIntPair(1600, 1200));
    CSettingsMenu& menu = Settings();
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_SETTINGS_);
    const CIntPair screen = g_pGraphics->GetScreenSize();
    EXPECT_EQ(CSettingsMenu::ModeText(screen.x, screen.y).ToStdString(),
              menu.GetValueText("menu_settings_VIDEO", "resolution_value").ToStdString());
    for (const char* pName : {"decrease_resolution_button", "increase_resolution_button", "decrease_refreshrate_button",
                              "increase_refreshrate_button"})
        EXPECT_EQ(CEngineButton::_STATE_DISABLED_, menu.FindPageButton("menu_settings_VIDEO", pName)->GetState()) << pName;
    // With no modes there is nothing to step to. A click on the stepper followed by Apply must
    // neither raise a notice nor write a size.
    Click(menu.FindPageButton("menu_settings_VIDEO", "increase_resolution_button"));
    Click(menu.FindPageButton(nullptr, "ApplyButton"));
    EXPECT_TRUE(_pFrontEnd->GetNotices().empty());
    EXPECT_EQ(1600, graphics.GetResolution().x);
    graphics.SetResolution(CIntPair(1024, 768));
}

TEST_F(FrontEndTest, AFailedSaveShowsTheAlertKeepsTheMenuOpenAndTheOldFile)
{
    // Where settings.txt would go stands a folder with a file in it: the write cannot land.
    _user.Put("settings.txt/keep", "old");
    CSettingsMenu& menu = Settings();
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_SETTINGS_);
    // One step gives Apply a changed value, which the check on the pending autosave below compares
    // with the settings.
    Click(menu.FindPageButton("menu_settings_GAME", "increase_autosave_button"));
    Click(menu.FindPageButton(nullptr, "ApplyButton"));
    ASSERT_EQ(1u, _pFrontEnd->GetNotices().size());
    EXPECT_EQ(CFrontEnd::_PANEL_SETTINGS_, _pFrontEnd->GetCurrentPanel());
    EXPECT_TRUE(menu.IsOpen());
    // Both buttons are usable again after the failure, so the player can try once more or leave.
    EXPECT_EQ(CEngineButton::_STATE_NORMAL_, menu.FindPageButton(nullptr, "ApplyButton")->GetState());
    EXPECT_EQ(CEngineButton::_STATE_NORMAL_, menu.FindPageButton(nullptr, "BackButton")->GetState());
    EXPECT_EQ("old", _user.Get("settings.txt/keep"));
    // The applied value stays in the settings for a later save.
    EXPECT_EQ(menu.GetPendingAutosave(), GetQevSettings().GetAutosave());
    // The notice's button closes it.
    Click(_pFrontEnd->GetNotices().front()->FindButton("AgreeButton"));
    EXPECT_TRUE(_pFrontEnd->GetNotices().empty());
    // The folder is removed so that its name is free again for a real settings.txt.
    fs::remove_all(_user.Join("settings.txt"));
}

TEST_F(FrontEndTest, BackWithdrawsTheVolumePreviewAndTheInGameMenuLocksTheDifficulty)
{
    CQevSettings& settings = GetQevSettings();
    // 40 is the value that Back has to restore. It differs from the previewed 90 and from the 100
    // set at the end, so no mix-up can pass.
    settings.SetMusicVolume(40.0f);
    CSettingsMenu& menu = Settings();
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_SETTINGS_);
    CScrollBar* pMusic = menu.GetWindow()->FindWindow("menu_settings_AUDIO")->FindScrollBar("musicvolume_slider");
    pMusic->SetValue(90.0f, true);
    // The slider's value is checked in the settings after a frame has run, and before Apply or
    // Back is clicked.
    Frame();
    EXPECT_FLOAT_EQ(90.0f, settings.GetMusicVolume());
    Click(menu.FindPageButton(nullptr, "BackButton"));
    EXPECT_FLOAT_EQ(40.0f, settings.GetMusicVolume());
    EXPECT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());

    // In a running game: difficulty locked at every showing; Apply without restart leaves twice.
    int iCloses = 0;
    // The lambda holds iCloses by reference. The counter is declared before the menu and so
    // outlives it.
    CInGameSettingsMenu inGame(CGuiManager::GetInstance(), _pFrontEnd->GetRootWindow(), g_pGraphics, nullptr,
                               [&iCloses]() { ++iCloses; });
    // The menu is shown twice because a lock set only at the first showing could be undone by the
    // next.
    for (int i = 0; i < 2; ++i)
    {
        inGame.ShowMenu();
        EXPECT_EQ(CEngineButton::_STATE_DISABLED_, inGame.FindPageButton("menu_settings_GAME", "increase_difficulty_button")->GetState());
        EXPECT_EQ(CEngineButton::_STATE_DISABLED_, inGame.FindPageButton("menu_settings_GAME", "decrease_difficulty_button")->GetState());
    }
    Click(inGame.FindPageButton(nullptr, "ApplyButton"));
    // One Apply runs the closing callback two times, so a callback handed to this menu must bear
    // being called again.
    EXPECT_EQ(2, iCloses);
    settings.SetMusicVolume(100.0f);
}

TEST(TutorialMenuNames, ButtonsStartTheirNumbersAndSavesStayInTheFolder)
{
    const struct
    {
        const char* pButton;
        int iNumber;
    } aButtons[] = {{"tutorial_button_1a", 1}, {"tutorial_button_1d", 4}, {"tutorial_button_3a", 5},
                    {"tutorial_button_2a", 6}, {"tutorial_button_2b", 7}, {"tutorial_button_2c", 8},
                    {"back_button", 0},        {"tutorial_button_4a", 0}};
    // The numbers follow the order of the lessons, not the digit in the name: 1a to 1d are 1 to 4,
    // 3a is 5, and 2a to 2c are 6 to 8. A name that starts no tutorial gives 0, which is never a
    // tutorial's number.
    for (const auto& test : aButtons)
        EXPECT_EQ(test.iNumber, CTutorialMenuView::FindNumber(test.pButton)) << test.pButton;
    const struct
    {
        const char* pName;
        bool bBare;
    } aSaves[] = {{"first.qev", true}, {"../first.qev", false}, {"a\\b.qev", false}, {"a/b.qev", false},
                  {"..", false},       {"c:x.qev", false},      {"", false},        {"x..qev", false}};
    // A name passes only if it is not empty and holds no slash, backslash, colon or pair of dots.
    // The pair counts anywhere, so "x..qev" is refused as well.
    for (const auto& test : aSaves)
        EXPECT_EQ(test.bBare, CTutorialMenuView::IsBareFileName(test.pName)) << test.pName;
}

TEST_F(FrontEndTest, ATutorialButtonStartsItsTutorialThroughTheSessionAndLaunchesNextFrame)
{
    // Posted commands are kept in this list and not carried out, so the test can read what the
    // menu sent, and the game state shows only what the menu changed itself.
    CList<CCommand*>& posted = KeepPostedCommands();
    // Five scripts, the fifth for Denmark; the listing order numbers them.
    CTempFolder folder;
    // The names t1 to t5 sort in the order of their numbers. The fifth writes its country in lower
    // case, while the tag is expected as "DAN" further down.
    for (int i = 1; i <= 5; ++i)
        folder.Put("t" + std::to_string(i) + ".txt", i == 5 ? "country = dan\n" : "country = SWE\n");
    auto* pMenu = new CTutorialMenuView(_pFrontEnd, Panel("tutorial_panel"),
                                        std::make_unique<CTutorialManager>(nullptr, CString(folder.Path())));
    _pFrontEnd->ReplaceView(CFrontEnd::_PANEL_TUTORIALS_, std::unique_ptr<CFrontEndView>(pMenu));
    Click(MenuButton("tutorial_button"));
    ASSERT_EQ(CFrontEnd::_PANEL_TUTORIALS_, _pFrontEnd->GetCurrentPanel());
    // Five scripts: the "2" buttons start nothing.
    for (const char* pName : {"tutorial_button_2a", "tutorial_button_2b", "tutorial_button_2c"})
        Click(Panel("tutorial_panel")->FindButton(pName));
    // The three "2" buttons stand for 6, 7 and 8, beyond the five scripts in the folder. Such a
    // click must leave no trace: no launch, no tutorial flag and no command.
    EXPECT_FALSE(_pFrontEnd->IsLaunchRequested());
    EXPECT_FALSE(GetGameState().IsTutorial());
    EXPECT_EQ(0, posted.GetCount());

    Click(Panel("tutorial_panel")->FindButton("tutorial_button_3a"));
    EXPECT_TRUE(_pFrontEnd->IsLaunchRequested());
    EXPECT_TRUE(GetGameState().IsTutorial());
    EXPECT_EQ(5, GetGameState().GetTutorialNumber());
    EXPECT_EQ("DAN", GetGameState().GetPlayerTag().GetText());
    EXPECT_EQ(CQevApplication::GetStartDate(), GetGameState().GetDate());
    // The order of the two commands matters: the player is added first, and then given control of
    // the country.
    ASSERT_EQ(2, posted.GetCount());
    auto* pAdd = dynamic_cast<CAddPlayerCommand*>(posted.GetHead()->GetValue());
    ASSERT_NE(nullptr, pAdd);
    EXPECT_EQ("Mr Human", pAdd->GetName().ToStdString());
    auto* pControl = dynamic_cast<CSetControllerCommand*>(posted.GetTail()->GetValue());
    ASSERT_NE(nullptr, pControl);
    EXPECT_EQ("DAN", pControl->GetCountry().GetText());
    // The player list is the commands' to change, not the menu's.
    EXPECT_EQ(0, GetGameState().GetPlayers().GetCount());

    // The launch happens on the next frame, which draws nothing.
    const int iDrawn = _pFrontEnd->GetDrawnFrames();
    Frame();
    // The launching frame returns before it draws, so the count of drawn frames stands still while
    // the screen switch becomes pending.
    EXPECT_EQ(iDrawn, _pFrontEnd->GetDrawnFrames());
    EXPECT_NE(std::string::npos, LogText().find("[[ Launching SINGLEPLAYER-game ]]")) << LogText();
    EXPECT_TRUE(_pApplication->IsSwitchPending());
    EXPECT_FALSE(Panel("tutorial_panel")->IsShown());
}

// The bundled menu as a player meets it: each button, top to bottom, starts the lesson whose
// title its label shows.
TEST_F(FrontEndTest, EveryBundledTutorialButtonStartsTheLessonItsLabelNames)
{
    // The returned list is not needed here; the call keeps the commands posted by the click
    // further down from being carried out.
    KeepPostedCommands();
    // A second manager, built with its defaults, reads the bundled lessons independently of the
    // one inside the menu.
    const CTutorialManager lessons;
    ASSERT_EQ(8, lessons.GetCount());
    Click(MenuButton("tutorial_button"));
    ASSERT_EQ(CFrontEnd::_PANEL_TUTORIALS_, _pFrontEnd->GetCurrentPanel());
    std::vector<CEngineButton*> apButtons;
    for (const CTutorialMenuView::SButton& entry : CTutorialMenuView::BUTTONS)
    {
        CEngineButton* pButton = Panel("tutorial_panel")->FindButton(entry._pName);
        ASSERT_NE(nullptr, pButton) << entry._pName;
        apButtons.push_back(pButton);
    }
    // The table's order need not be the order on screen, so the buttons are sorted by height,
    // smallest y first.
    std::stable_sort(apButtons.begin(), apButtons.end(),
                     [](CEngineButton* a, CEngineButton* b) { return a->GetPosition().y < b->GetPosition().y; });
    int iLast = 0;
    for (CEngineButton* pButton : apButtons)
    {
        SCOPED_TRACE(pButton->GetTypeName().ToStdString());
        // What a click starts (the launch it asks for lets only one click start a lesson).
        const int iNumber = CTutorialMenuView::FindNumber(pButton->GetTypeName());
        const CTutorial* pLesson = lessons.GetTutorial(iNumber);
        // An unknown button gives number 0, for which GetTutorial returns null. The assertion
        // stops the test there, before the title is read.
        ASSERT_NE(nullptr, pLesson);
        const auto* pType = dynamic_cast<const CButtonType*>(pButton->GetType());
        ASSERT_NE(nullptr, pType);
        EXPECT_EQ(Text(pLesson->GetTitle().CStr()).ToStdString(), pType->GetButtonText().ToStdString());
        // Starting from 0 and rising strictly, the numbers can neither repeat nor run backwards
        // from top to bottom.
        EXPECT_GT(iNumber, iLast) << "the lessons stand in their order";
        iLast = iNumber;
    }
    // The fifth button from the top, the one that started another lesson once, by a click.
    Click(apButtons[4]);
    EXPECT_EQ(5, GetGameState().GetTutorialNumber());
    EXPECT_EQ("Diplomacy", Text(lessons.GetTutorial(5)->GetTitle().CStr()).ToStdString());
}

TEST_F(FrontEndTest, ATutorialSaveOutsideItsFolderStartsNothing)
{
    CTempFolder folder;
    // The script itself is readable and names a country, so only the save's path, which climbs out
    // of the folder, can make the start fail.
    folder.Put("escape.txt", "country = SWE\nsave_game = \"../settings.txt\"\n");
    auto* pMenu = new CTutorialMenuView(_pFrontEnd, Panel("tutorial_panel"),
                                        std::make_unique<CTutorialManager>(nullptr, CString(folder.Path())));
    _pFrontEnd->ReplaceView(CFrontEnd::_PANEL_TUTORIALS_, std::unique_ptr<CFrontEndView>(pMenu));
    EXPECT_FALSE(pMenu->StartTutorial(1));
    // The folder holds one script, so number 2 does not exist. It is refused in the same way, with
    // false and no launch.
    EXPECT_FALSE(pMenu->StartTutorial(2));
    EXPECT_FALSE(_pFrontEnd->IsLaunchRequested());
    EXPECT_FALSE(GetGameState().IsTutorial());
    EXPECT_NE(std::string::npos, ErrorLines().find("outside")) << ErrorLines();
}

TEST_F(FrontEndTest, AMissingTutorialSaveIsLoggedAndTheTutorialStartsWithoutIt)
{
    CTempFolder folder;
    // The name is a bare one and passes the folder check, but no such file exists. That is the
    // milder case: the tutorial runs from the ordinary start date, and the log names the path that
    // was tried.
    folder.Put("gone.txt", "country = SWE\nsave_game = \"nowhere.qev\"\n");
    auto* pMenu = new CTutorialMenuView(_pFrontEnd, Panel("tutorial_panel"),
                                        std::make_unique<CTutorialManager>(nullptr, CString(folder.Path())));
    _pFrontEnd->ReplaceView(CFrontEnd::_PANEL_TUTORIALS_, std::unique_ptr<CFrontEndView>(pMenu));
    EXPECT_TRUE(pMenu->StartTutorial(1));
    EXPECT_TRUE(GetGameState().IsTutorial());
    EXPECT_EQ(CQevApplication::GetStartDate(), GetGameState().GetDate());
    EXPECT_NE(std::string::npos, ErrorLines().find("tutorial\\nowhere.qev")) << ErrorLines();
}

// The bundled tutorials: one for each of the menu's eight buttons, each with its country.
TEST_F(FrontEndTest, TheBundledWorldHasATutorialForEveryButton)
{
    CTutorialManager manager;
    ASSERT_EQ(8, manager.GetCount());
    for (int i = 1; i <= 8; ++i)
    {
        EXPECT_TRUE(manager.GetTutorial(i)->GetCountry().NamesCountry()) << i;
        EXPECT_GT(manager.GetTutorial(i)->GetPageCount(), 0) << i;
    }
    // Tutorials are numbered from 1. Both neighbours of the range, 0 and 9, give null.
    EXPECT_EQ(nullptr, manager.GetTutorial(0));
    EXPECT_EQ(nullptr, manager.GetTutorial(9));
    EXPECT_EQ("", ErrorLines());
}

TEST_F(FrontEndTest, BackFromATutorialGameOpensTheTutorialMenu)
{
    // This is the state a tutorial game leaves behind. It is set before the front end is rebuilt,
    // because the new one picks its first panel from it during Init.
    GetGameState().SetTutorial(true);
    GetGameState().SetTutorialNumber(3);
    _pFrontEnd->Exit();
    delete _pFrontEnd;
    _pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
    _pFrontEnd->Attach(&_mouse, &_keyboard);
    _pFrontEnd->Init();
    EXPECT_EQ(CFrontEnd::_PANEL_TUTORIALS_, _pFrontEnd->GetCurrentPanel());
    EXPECT_TRUE(Panel("tutorial_panel")->IsShown());
    EXPECT_FALSE(Panel("mainmenu_panel")->IsShown());
    // Opening the menu uses up the number, while the tutorial flag is dropped at the latest by the
    // Back button, after which it is checked.
    EXPECT_EQ(0, GetGameState().GetTutorialNumber());
    Click(Panel("tutorial_panel")->FindButton("back_button"));
    EXPECT_FALSE(GetGameState().IsTutorial());
    EXPECT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());
}

TEST(CreditsLines, BoldMarkersEmptyLinesAndLongLines)
{
    CTempFolder folder;
    const std::string sLong(200, 'x');
    // The literals are split after \xA7 because a hex escape takes in every hex digit that
    // follows, and the B of "Bold" would be one. The fourth line is a marker and a carriage return
    // only, which must read as an empty bold line.
    folder.Put("credits.txt", std::string("\xA7" "Bold first\nplain \xA7 mid\n\n\xA7" "\r\n") + sLong + "\n");
    const std::vector<CCreditsView::SCreditLine> aLines = CCreditsView::ReadLines(CString(folder.Join("credits.txt").c_str()));
    ASSERT_EQ(5u, aLines.size());
    const struct
    {
        std::string sText;
        bool bBold;
    } aExpected[] = {{"Bold first", true}, {"plain \xA7 mid", false}, {"", false}, {"", true}, {std::string(126, 'x'), false}};
    // The marker counts only as the first character: it is removed there and makes the line bold,
    // while one in the middle stays as text. An empty line is kept as a line, and the 200
    // characters are cut to 126.
    for (std::size_t i = 0; i < aLines.size(); ++i)
    {
        EXPECT_EQ(aExpected[i].sText, aLines[i]._sText.ToStdString()) << i;
        EXPECT_EQ(aExpected[i].bBold, aLines[i]._bBold) << i;
    }
    // A file that is not there gives an empty list, the same as a file without lines.
    EXPECT_TRUE(CCreditsView::ReadLines(CString(folder.Join("missing.txt").c_str())).empty());
}

TEST_F(FrontEndTest, CreditsScrollRecycleAndStartAgainOnASecondVisit)
{
    auto* pCredits = dynamic_cast<CCreditsView*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_CREDITS_));
    ASSERT_NE(nullptr, pCredits);
    // Three lines: three boxes, the rest of the slots empty.
    CTempFolder folder;
    folder.Put("three.txt", "\xA7One\nTwo\nThree\n");
    // The file is set before the panel is opened, as opening it is what reads the lines and makes
    // the boxes.
    pCredits->SetFile(CString(folder.Join("three.txt").c_str()));
    Click(MenuButton("credits_button"));
    ASSERT_EQ(3u, pCredits->GetLines().size());
    EXPECT_NE(nullptr, pCredits->GetBox(2));
    EXPECT_EQ(nullptr, pCredits->GetBox(3));
    EXPECT_EQ("CreditsTextBold", pCredits->GetBox(0)->GetTypeName().ToStdString());
    EXPECT_EQ("CreditsText", pCredits->GetBox(1)->GetTypeName().ToStdString());
    Click(pCredits->GetWindow()->FindButton("back_button"));
    EXPECT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());

    // Forty lines: a long frame moves every box at once and recycles those above the band.
    std::string sForty;
    for (int i = 0; i < 40; ++i)
        sForty += "Line " + std::to_string(i) + "\n";
    folder.Put("forty.txt", sForty);
    pCredits->SetFile(CString(folder.Join("forty.txt").c_str()));
    Click(MenuButton("credits_button"));
    ASSERT_EQ(40u, pCredits->GetLines().size());
    EXPECT_EQ(35u, pCredits->GetNextLine());
    EXPECT_FLOAT_EQ(260.0f, pCredits->GetBoxY(0));
    Advance(10.0);   // 200 units: box 0 at 60, inside the band
    // The view is updated directly and not through Frame, so the whole advance reaches it in a
    // single step.
    pCredits->Update();
    EXPECT_FLOAT_EQ(60.0f, pCredits->GetBoxY(0));
    EXPECT_TRUE(pCredits->GetBox(0)->IsShown());
    EXPECT_FALSE(pCredits->GetBox(34)->IsShown());
    Advance(10.0);   // 400 units in all: boxes 0 to 2 left the band, one line each
    pCredits->Update();
    EXPECT_EQ(38u, pCredits->GetNextLine());
    EXPECT_FLOAT_EQ(-140.0f + 700.0f, pCredits->GetBoxY(0));
    EXPECT_EQ("Line 35", pCredits->GetBox(0)->GetText().ToStdString());
    Advance(100.0);   // everything has passed: the lines ran out, the boxes wait above
    pCredits->Update();
    EXPECT_EQ(40u, pCredits->GetNextLine());
    Advance(100.0);
    pCredits->Update();
    // With no lines left, a box that has passed is not recycled. All of them come to rest at the
    // same height and do not drift on without end.
    for (int i = 0; i < CCreditsView::BOX_COUNT; ++i)
        EXPECT_FLOAT_EQ(-186.0f, pCredits->GetBoxY(i)) << i;

    // A second visit starts from the first line with a list read once.
    Click(pCredits->GetWindow()->FindButton("back_button"));
    Click(MenuButton("credits_button"));
    // 40 and not 80: the second visit replaces the list and does not add to it.
    EXPECT_EQ(40u, pCredits->GetLines().size());
    EXPECT_EQ(35u, pCredits->GetNextLine());
    EXPECT_EQ("Line 0", pCredits->GetBox(0)->GetText().ToStdString());
    EXPECT_FLOAT_EQ(260.0f, pCredits->GetBoxY(0));

    // No file: the window and its back button only.
    pCredits->SetFile(CString(folder.Join("none.txt").c_str()));
    Click(pCredits->GetWindow()->FindButton("back_button"));
    Click(MenuButton("credits_button"));
    EXPECT_TRUE(pCredits->GetLines().empty());
    EXPECT_EQ(nullptr, pCredits->GetBox(0));
    ASSERT_NE(nullptr, pCredits->GetWindow());
    EXPECT_TRUE(pCredits->GetWindow()->IsShown());
    // A frame must also run with no lines and no boxes, and log no error.
    Frame();
    EXPECT_EQ("", ErrorLines());
}

TEST_F(FrontEndTest, TheBundledCreditsHaveFewerLinesThanBoxesAndABoldFirstLine)
{
    auto* pCredits = dynamic_cast<CCreditsView*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_CREDITS_));
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_CREDITS_);
    ASSERT_FALSE(pCredits->GetLines().empty());
    // This bound is what makes the last check hold: with fewer lines than the 35 boxes, every line
    // gets a box at once, so the next line equals the number of lines.
    ASSERT_LT(pCredits->GetLines().size(), 35u);
    EXPECT_TRUE(pCredits->GetLines().front()._bBold);
    EXPECT_EQ(pCredits->GetLines().size(), pCredits->GetNextLine());
}
#endif
