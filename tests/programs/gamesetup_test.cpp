// The game set-up window on the bundled world over the null render system. The world is read
// once for the whole binary; each test makes a front end of its own and opens the set-up as
// the main menu's single-player button does. Frames run by hand on a clock that moves only
// when the test says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bundledgame.h"
#include "command/addplayercommand.h"
#include "command/clearbookmarkcommand.h"
#include "command/gamecommands.h"
#include "command/setcontrollercommand.h"
#include "command/sethistoricaldatecommand.h"
#include "command/setrandomcommand.h"
#include "command/startgamecommand.h"
#include "country/country.h"
#include "country/monarch.h"
#include "database/bookmark.h"
#include "database/bookmarkdatabase.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/tempfolder.h"
#include "foundation/textdatabase.h"
#include "foundation/textlexer.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "frontend/frontend.h"
#include "frontend/frontendview.h"
#include "frontend/gamesetup.h"
#include "frontend/savegameentry.h"
#include "gamestate/gamestate.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "headlesssystemfactory.h"
#include "province/province.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "render/graphics.h"
#include "render/rendersystem.h"
#include "session/commandregistry.h"
#include "session/nettransport.h"
#include "session/session.h"
#include "shell/directorysettings.h"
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

// The initialiser is what counts: it calls Register as the program starts. The value itself is not
// read, hence the attribute.
[[maybe_unused]] const bool s_bGame = CBundledGame::Register(false);

// Expected texts are looked up by key in the language of the settings, so the tests hold no
// wording of their own for them.
CString Text(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
}

// The set-up mode is static and would carry over from one test to the next, so it is set to 0
// before the front end is built and again after it is gone.
class GameSetupTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        CFrontEndView::SetSetupMode(0);
        _pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
        _pFrontEnd->Attach(&_mouse, &_keyboard);
        _pFrontEnd->Init();
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the front end uses the mouse, the keyboard and
        // the application, which all still exist at this point.
        _pFrontEnd->Exit();
        delete _pFrontEnd;
        CFrontEndView::SetSetupMode(0);
        CBundledGameTest::TearDown();
    }

    // The clock moves first and then one update runs. Commands posted since the last frame take
    // effect in this call, which is why tests check the state both before and after it.
    void Frame(double fSeconds = 0.1)
    {
        Advance(fSeconds);
        _pFrontEnd->Update();
    }

    // Single player as the main menu's button opens it, and one frame.
    void OpenSinglePlayer()
    {
        // Goes through the real button, so the panel switch is tested too. A failed ASSERT leaves
        // this helper but not the test that called it.
        Click(_pFrontEnd->GetMenuWindow()->FindWindow("mainmenu_panel")->FindButton("single_player_button"));
        ASSERT_EQ(CFrontEnd::_PANEL_GAME_SETUP_, _pFrontEnd->GetCurrentPanel());
        Frame();
    }

    // The view is looked up at each call and not kept, so a view that has been replaced is not
    // used by mistake. Init already makes it: the first test uses it without opening the panel.
    CGameSetup& Setup() const { return *dynamic_cast<CGameSetup*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_)); }
    CWindow* Lobby() const { return Setup().GetWindow(); }
    // Finds a window inside the lobby by name. A name that is not there gives null, which callers
    // that use the result without a check must rule out.
    CWindow* Sub(const char* pName) const { return Lobby()->FindWindow(pName); }

    // Turns posted commands into strings in the order of posting, so that one comparison checks
    // kind, order and number. Dates and countries are part of the string, as in "sethistoricaldate
    // 1453.5.30" or "set_controller DAN".
    static std::vector<std::string> Names(const CList<CCommand*>& posted)
    {
        std::vector<std::string> asNames;
        for (CCommand* pCommand : posted)
        {
            if (dynamic_cast<CSetRandomCommand*>(pCommand) != nullptr)
                asNames.push_back("setrandom");
            else if (dynamic_cast<CStartGameCommand*>(pCommand) != nullptr)
                asNames.push_back("startgame");
            else if (dynamic_cast<CClearBookmarkCommand*>(pCommand) != nullptr)
                asNames.push_back("clearbookmark");
            else if (auto* pDate = dynamic_cast<CSetHistoricalDateCommand*>(pCommand))
                asNames.push_back("sethistoricaldate " + pDate->GetDate().ToString().ToStdString());
            else if (auto* pControl = dynamic_cast<CSetControllerCommand*>(pCommand))
                asNames.push_back("set_controller " + pControl->GetCountry().GetText().ToStdString());
            else
                asNames.push_back("other");
        }
        return asNames;
    }

    static CCountryTag Tag(const char* pText) { return GetCountryDatabase()->FindTag(pText); }

    // A tag that names no country gives null before the country list is touched, so callers check
    // the result first.
    static CProvince* CapitalOf(const char* pTag)
    {
        const CCountryTag tag = Tag(pTag);
        return tag.NamesCountry() ? GetGameState().GetCountry(tag.GetIndex())->GetCapitalProvince() : nullptr;
    }

    // A country of the database that owns no province at the start date.
    static CCountryTag CountryWithoutProvinces()
    {
        const CGameState& state = GetGameState();
        // The search starts at 1 because index 0 is what a tag without a country has. Slots may be
        // null, so that test comes before the others.
        for (int i = 1; i < state.GetCountryCount(); ++i)
            if (state.GetCountry(i) != nullptr && !state.GetCountry(i)->Exists() && state.GetCountry(i)->GetTag().NamesCountry())
                return state.GetCountry(i)->GetTag();
        // With no match the default tag comes back; the caller's check of NamesCountry then stops
        // the test.
        return CCountryTag();
    }

    // The null device loads no effects: its progress bars are not drawn (the GL one's are).
    std::string ErrorLines() const
    {
        // Joins the entries of the two error channels, less those about missing effects. Comparing
        // the result with an empty string makes a failure print the errors themselves.
        std::string sErrors;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            if ((entry._iChannel == _LOG_QUENDRAVEL_ERROR_ || entry._iChannel == _LOG_ERROR_)
                && entry._sText.ToStdString().find("has no effect") == std::string::npos)
                sErrors += entry._sText.ToStdString();
        return sErrors;
    }

    static CString InstantText(CWindow* pWindow, const char* pName)
    {
        CInstantTextBox* pBox = pWindow != nullptr ? pWindow->FindInstantTextBox(pName) : nullptr;
        return pBox != nullptr ? pBox->GetText() : CString("<none>");
    }

    CNullMouse _mouse;
    CNullKeyboard _keyboard;
    CFrontEnd* _pFrontEnd = nullptr;
};
}

// Every element the window and its rows look up is in the generated interface files, of the
// kind the window takes it as.
TEST_F(GameSetupTest, TheInterfaceFilesHoldEveryElementTheSetupLooksUp)
{
    // The set-up is not opened here: its window exists as soon as the front end has been
    // initialised.
    CWindow* pLobby = Lobby();
    ASSERT_NE(nullptr, pLobby);
    for (const char* pName : {"back_button", "play_button", "newgame_tab", "savedgame_tab"})
        EXPECT_NE(nullptr, pLobby->FindButton(pName)) << pName;
    for (const char* pName : {"year_label", "scenario_description"})
        EXPECT_NE(nullptr, pLobby->FindInstantTextBox(pName)) << pName;
    // The cast checks the kind as well as the name: an element of another kind under this name
    // gives null and fails.
    EXPECT_NE(nullptr, dynamic_cast<CListBox*>(pLobby->FindListBox("chatlog")));
    EXPECT_NE(nullptr, pLobby->FindEditBox("lobby_chat_edit"));
    // One row for each window inside the lobby, with the names to be found in it by kind. An empty
    // list means its loop does not run, so for "no_player" just the window itself is checked.
    const struct
    {
        const char* pWindow;
        std::vector<const char*> asButtons, asTexts, asIcons, asLists;
    } aWindows[] = {
        {"singleplayer", {"player_shield"},
         {"selected_nation_label", "selected_fog", "selected_nation_status_label", "selected_ruler", "wars_label", "allies_label"},
         {"military_value", "economy_value", "diplomacy_value", "difficultybar", "religion_icon"}, {}},
        {"no_player", {}, {}, {}, {}},
        {"multiplayer", {}, {"checksum"}, {}, {"multiplayer_list"}},
        {"bookmarks", {}, {}, {}, {"bookmarks_list"}},
        {"datewidget",
         {"year_up1", "year_down1", "year_up2", "year_down2", "year_up3", "year_down3", "month_up", "month_down", "day_up",
          "day_down"},
         {"year", "daymonth"}, {}, {}},
        {"save_games", {}, {}, {}, {"save_games_list"}}};
    for (const auto& window : aWindows)
    {
        CWindow* pWindow = pLobby->FindWindow(window.pWindow);
        // A missing window ends the test here, since the loops below call through the pointer.
        ASSERT_NE(nullptr, pWindow) << window.pWindow;
        for (const char* pName : window.asButtons)
            EXPECT_NE(nullptr, pWindow->FindButton(pName)) << window.pWindow << " " << pName;
        for (const char* pName : window.asTexts)
            EXPECT_NE(nullptr, pWindow->FindInstantTextBox(pName)) << window.pWindow << " " << pName;
        for (const char* pName : window.asIcons)
            EXPECT_NE(nullptr, pWindow->FindIcon(pName)) << window.pWindow << " " << pName;
        for (const char* pName : window.asLists)
            EXPECT_NE(nullptr, dynamic_cast<CListBox*>(pWindow->FindListBox(pName))) << window.pWindow << " " << pName;
    }
    // These are types from which windows and shields are made at run time, so they are looked up
    // in the manager and not in the lobby.
    CGuiManager* pManager = CGuiManager::GetInstance();
    for (const char* pType : {"bookmark_entry", "savegameentry", "shield", "war_shield", "shield_position", "shield_offset",
                              "warshield_position", "alliesshield_position", "warshield_offset"})
        EXPECT_NE(nullptr, pManager->FindType(pType)) << pType;
    // A type's elements can be looked up once a window has been made from it. Each sample is
    // closed again after its checks.
    CWindow* pBookmark = pManager->CreateWindow("bookmark_entry", _pFrontEnd->GetRootWindow());
    ASSERT_NE(nullptr, pBookmark);
    EXPECT_NE(nullptr, pBookmark->FindInstantTextBox("title"));
    EXPECT_NE(nullptr, pBookmark->FindInstantTextBox("date"));
    EXPECT_NE(nullptr, pBookmark->FindButton("bookmark"));
    pBookmark->Close();
    CWindow* pSave = pManager->CreateWindow("savegameentry", _pFrontEnd->GetRootWindow());
    ASSERT_NE(nullptr, pSave);
    EXPECT_NE(nullptr, pSave->FindInstantTextBox("title"));
    EXPECT_NE(nullptr, pSave->FindInstantTextBox("date"));
    EXPECT_NE(nullptr, pSave->FindIcon("shield"));
    EXPECT_NE(nullptr, pSave->FindCheckBox("save_game"));
    pSave->Close();
    // A look-up may succeed and still leave an error in the log, so the log is checked as well.
    EXPECT_EQ("", ErrorLines());
}

// Single player from the main menu to the launch: the player through the executed addplayer,
// the country through the executed set_controller, play through setrandom and startgame.
TEST_F(GameSetupTest, SinglePlayerPicksACountryOnTheMapAndLaunchesOnTheFrameAfterPlay)
{
    OpenSinglePlayer();
    const CList<CPlayerRecord>& players = GetGameState().GetPlayers();
    // Fatal, because the next lines read the list's head, which an empty list does not have.
    ASSERT_EQ(1, players.GetCount());
    EXPECT_EQ("MrHuman", players.GetHead()->GetValue().GetName().ToStdString());
    // "---" is the text of a tag without a country: the player has joined but has not chosen yet.
    EXPECT_EQ("---", players.GetHead()->GetValue().GetTag().GetText().ToStdString());
    CEngineButton* pPlay = Lobby()->FindButton("play_button");
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pPlay->GetState());
    EXPECT_TRUE(Lobby()->IsShown());
    EXPECT_TRUE(Sub("no_player")->IsShown());
    EXPECT_FALSE(Sub("singleplayer")->IsShown());
    EXPECT_FALSE(Sub("save_games")->IsShown());
    EXPECT_TRUE(Sub("bookmarks")->IsShown());
    // Both counts are turned into text, so their integer types need not agree.
    EXPECT_EQ(std::to_string(GetBookmarkDatabase()->GetCount()),
              std::to_string(dynamic_cast<CListBox*>(Sub("bookmarks")->FindListBox("bookmarks_list"))->GetRowCount()));
    EXPECT_EQ("1453", InstantText(Sub("datewidget"), "year").ToStdString());

    // The click is a command: nothing changes before it executes in the next frame.
    CProvince* pCapital = CapitalOf("DAN");
    ASSERT_NE(nullptr, pCapital);
    Setup().OnProvinceClicked(pCapital);
    EXPECT_EQ("---", players.GetHead()->GetValue().GetTag().GetText().ToStdString());
    Frame();
    // One frame has executed the command: the player's tag is set, and the nation's panel has
    // taken the place of the "no_player" window.
    EXPECT_EQ("DAN", GetGameState().GetPlayerTag().GetText().ToStdString());
    EXPECT_TRUE(Sub("singleplayer")->IsShown());
    EXPECT_FALSE(Sub("no_player")->IsShown());
    EXPECT_EQ(Tag("DAN").GetName().ToStdString(), InstantText(Sub("singleplayer"), "selected_nation_label").ToStdString());
    EXPECT_EQ(Text("INDEPENDANT").ToStdString(), InstantText(Sub("singleplayer"), "selected_nation_status_label").ToStdString());
    // The difficulty bar ends inside the nation's panel, and the panel inside the screen.
    CIcon* pBar = Sub("singleplayer")->FindIcon("difficultybar");
    ASSERT_NE(nullptr, pBar);
    // Right edges are left plus width. The bar's comes from its screen position; the panel's from
    // its position in the lobby, which starts at the screen's corner.
    const int iBarRight = static_cast<std::int16_t>(pBar->GetScreenPosition().x) + pBar->GetSize().x;
    const int iPanelRight = static_cast<std::int16_t>(Sub("singleplayer")->GetPosition().x)
                            + static_cast<std::int16_t>(Sub("singleplayer")->GetWindowSize().x);
    // A bar of no width would pass the two edge checks below, so its size is checked as well.
    EXPECT_GT(pBar->GetSize().x, 100);
    EXPECT_LE(iBarRight, iPanelRight);
    EXPECT_LE(iPanelRight, CGuiManager::GetInstance()->GetScreenSize().x);
    EXPECT_EQ(CEngineButton::_STATE_NORMAL_, pPlay->GetState());
    // An empty tooltip on Play means that no condition fails, in step with the button's normal
    // state above.
    EXPECT_EQ("", Setup().GetTooltip(pPlay)._sText.ToStdString());

    Click(pPlay);
    // The click has just posted commands; they execute in the next frame, so no launch is
    // requested yet.
    EXPECT_FALSE(_pFrontEnd->IsLaunchRequested());
    Frame();
    EXPECT_TRUE(_pFrontEnd->IsStartRequested());
    EXPECT_TRUE(_pFrontEnd->IsLaunchRequested());
    // The setrandom that Play posted has been executed with a count of 0, so the game starts with
    // no random calls counted.
    EXPECT_EQ(0, GetGameState().GetRandomCallCount());
    EXPECT_EQ("Launch", _pApplication->GetSession()->GetName().ToStdString());
    // The launch takes a frame more: the frame before made the request and the "Launch" session,
    // this one writes the log line and leaves the switch pending.
    Frame();
    EXPECT_NE(std::string::npos, LogText().find("[[ Launching SINGLEPLAYER-game ]]"));
    EXPECT_TRUE(_pApplication->IsSwitchPending());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(GameSetupTest, PlayPostsSetrandomThenStartgameAndALoadedGameKeepsItsGenerator)
{
    OpenSinglePlayer();
    // Posted commands are kept in this list for inspection, so the test puts the player and his
    // country into the game state by hand.
    CList<CCommand*>& posted = KeepPostedCommands();
    GetGameState().ClearPlayers();
    GetGameState().AddPlayer(CPlayerRecord("MrHuman", 0, Tag("SWE"), false));
    Setup().OnPlay();
    EXPECT_EQ((std::vector<std::string>{"setrandom", "startgame"}), Names(posted));
    auto* pRandom = dynamic_cast<CSetRandomCommand*>(posted.GetHead()->GetValue());
    // In a new game no random numbers have been drawn, so the command carries 0.
    EXPECT_EQ(0, pRandom->GetCount());
    // Play does nothing without a country.
    posted.DeleteAll();
    GetGameState().ClearPlayers();
    GetGameState().AddPlayer(CPlayerRecord("MrHuman", 0, CCountryTag(), false));
    // OnPlay is called directly, past the button's disabled state, so the handler itself must turn
    // down a player without a country.
    Setup().OnPlay();
    EXPECT_TRUE(Names(posted).empty());
}

TEST(GameSetupDates, StepsAndClamps)
{
    // The digit picks the year step: 1 is a hundred years, 2 is ten, 3 is one. A month step keeps
    // the day number and lets it run over: 1500.1.31 becomes February 31, three days past that
    // February's 28, hence 1500.3.3. Stepping does not clamp, so 1789.7.14 may become 1889.7.14.
    const struct
    {
        const char* pStart;
        const char* pButton;
        const char* pStepped;
    } aCases[] = {{"1789.7.14", "year_down1", "1689.7.14"}, {"1500.6.15", "year_up2", "1510.6.15"},
                  {"1500.6.15", "year_down3", "1499.6.15"}, {"1500.4.30", "month_up", "1500.5.30"},
                  {"1500.1.31", "month_up", "1500.3.3"},  {"1500.12.31", "day_up", "1501.1.1"},
                  {"1453.5.30", "day_down", "1453.5.29"},  {"1789.7.14", "year_up1", "1889.7.14"},
                  {"1500.1.1", "nothing", "1500.1.1"}};
    for (const auto& test : aCases)
    {
        CDate date(test.pStart);
        // StepDate changes the date in place and returns whether it knew the button. The name
        // "nothing" gives false and leaves the date as it was.
        EXPECT_EQ(std::string(test.pButton) != "nothing", CGameSetup::StepDate(test.pButton, date)) << test.pButton;
        EXPECT_EQ(test.pStepped, date.ToString().ToStdString()) << test.pStart << " " << test.pButton;
    }
    // Both limits, 1453.5.30 and 1789.7.14, are themselves allowed. The cases lie on each limit,
    // one day outside each, far below the range and inside it.
    const struct
    {
        const char* pDate;
        const char* pClamped;
    } aClamps[] = {{"1453.5.29", "1453.5.30"}, {"1000.1.1", "1453.5.30"}, {"1453.5.30", "1453.5.30"},
                   {"1600.1.1", "1600.1.1"},   {"1789.7.14", "1789.7.14"}, {"1789.7.15", "1789.7.14"}};
    for (const auto& test : aClamps)
    {
        CDate date(test.pDate);
        CGameSetup::ClampDate(date);
        EXPECT_EQ(test.pClamped, date.ToString().ToStdString()) << test.pDate;
    }
}

// The four edge cases of the widget: at either limit the command carries the limit again;
// the comparison goes by the stepped date, so a step past a limit still posts.
TEST_F(GameSetupTest, DateButtonsPostClearbookmarkThenTheClampedDate)
{
    OpenSinglePlayer();
    CList<CCommand*>& posted = KeepPostedCommands();
    // In the first row the date steps to 1889.7.14 and is clamped back to 1789.7.14. The stepped
    // date differs from the start, so the command goes out although it carries the same day.
    const struct
    {
        const char* pStart;
        const char* pButton;
        std::vector<std::string> asPosted;
    } aCases[] = {{"1789.7.14", "year_up1", {"clearbookmark", "sethistoricaldate 1789.7.14"}},
                  {"1453.5.30", "day_down", {"clearbookmark", "sethistoricaldate 1453.5.30"}},
                  {"1789.7.14", "year_down1", {"clearbookmark", "sethistoricaldate 1689.7.14"}},
                  {"1500.4.30", "month_up", {"clearbookmark", "sethistoricaldate 1500.5.30"}}};
    CWindow* pWidget = Sub("datewidget");
    for (const auto& test : aCases)
    {
        // The date goes straight into the game state, and Update makes the set-up take it as the
        // start date that the button steps from.
        GetGameState().SetDate(CDate(test.pStart));
        Setup().Update();
        EXPECT_EQ(test.pStart, Setup().GetStartDate().ToString().ToStdString());
        // Clears what earlier rows have posted, so that the comparison sees this click's commands
        // alone.
        posted.DeleteAll();
        Click(pWidget->FindButton(test.pButton));
        EXPECT_EQ(test.asPosted, Names(posted)) << test.pStart << " " << test.pButton;
        // Nothing changes before the command executes.
        EXPECT_EQ(test.pStart, GetGameState().GetDate().ToString().ToStdString());
    }
    // Back without the history: the dates above were set, not played.
    GetGameState().SetDate(CGameSetup::GetEarliestDate());
    // The widget's texts follow the game's date in Update, so without this call they would still
    // show the last row's date.
    Setup().Update();
    // Day and month share one box, with the day first, and the year has its own: for 1453.5.30
    // that is 30 and the month's name, then 1453.
    EXPECT_EQ("30 " + CGameSetup::GetEarliestDate().GetMonthName(false).GetString(GetQevSettings().GetLanguage()).ToStdString(),
              InstantText(pWidget, "daymonth").ToStdString());
    EXPECT_EQ("1453", InstantText(pWidget, "year").ToStdString());
}

TEST(GameSetupShields, TheRowSpacingHalvesWhileTheRowIsTooWide)
{
    // The step is halved in whole numbers while step times count is too wide. Four shields at 64
    // make 256 and stay; thirteen at 40 make 520, then 260 at 20, and end at 10. With 129 the step
    // goes 40, 20, 10, 5, 2, 1. It stops at 1 even for 300 shields, and an offset of 0 or less
    // gives 0.
    const struct
    {
        int iOffset, iCount, iStep;
    } aCases[] = {{40, 0, 40}, {40, 3, 40}, {40, 6, 40}, {40, 9, 20}, {40, 12, 20}, {40, 13, 10},
                  {40, 129, 1}, {40, 300, 1}, {64, 4, 64}, {64, 5, 32}, {0, 3, 0}, {-40, 3, 0}};
    for (const auto& test : aCases)
        EXPECT_EQ(test.iStep, CGameSetup::ShieldRowStep(test.iOffset, test.iCount)) << test.iOffset << " " << test.iCount;
    // 3 wars at 40 start 60 left of the position; 9 wars at 20 start 90 left.
    EXPECT_EQ(60, CGameSetup::ShieldRowStep(40, 3) * 3 / 2);
    EXPECT_EQ(90, CGameSetup::ShieldRowStep(40, 9) * 9 / 2);
    // The expected frames are rating times 100 divided by 6, cut to a whole number: rating 4 gives
    // 400 / 6 = 66, and rating 6 gives 100.
    for (int iRating = 1; iRating <= 6; ++iRating)
        EXPECT_EQ((std::vector<int>{16, 33, 50, 66, 83, 100})[static_cast<std::size_t>(iRating - 1)],
                  CGameSetup::DifficultyFrame(iRating));
}

namespace
{
// Reads a bookmark through the real lexer and reader from text in memory, so the tests need no
// bookmark files.
CBookmark ReadBookmark(const std::string& sText)
{
    // The memory file works on this buffer by address. It is declared before the reader and so
    // destroyed after it.
    CByteBuffer bytes;
    bytes.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&bytes, false, CFile::_MODE_TEXT_)), "test");
    CBookmark bookmark;
    reader.ReadObject(bookmark);
    return bookmark;
}
}

// A bookmark's shields stand centred at the named position, one offset apart; a click on one
// picks its country; the clearing takes them away.
TEST_F(GameSetupTest, ABookmarkShowsItsCountriesAsShieldsThatPickTheCountry)
{
    OpenSinglePlayer();
    CList<CCommand*>& posted = KeepPostedCommands();
    const CIntPair screen = CGuiManager::GetInstance()->GetScreenSize();
    // The counts 0, 1, 3 and 6 cover no row at all, a single shield, a row with a true middle and
    // a wide row that comes close to the chat.
    const struct
    {
        std::string sCountries;
        std::vector<std::string> asTags;
    } aCases[] = {{"", {}},
                  {"country = SWE", {"SWE"}},
                  {"country = SWE country = DAN country = ENG", {"SWE", "DAN", "ENG"}},
                  {"country = TUR country = FRA country = ENG country = CAS country = HAB country = VEN",
                   {"TUR", "FRA", "ENG", "CAS", "HAB", "VEN"}}};
    // The shields' row stands clear of the chat and of the description's line (both in the
    // lobby window, which starts at the screen's corner).
    const CGuiElement* pChat = Lobby()->FindListBox("chatlog");
    const CGuiElement* pDescription = Lobby()->FindInstantTextBox("scenario_description");
    ASSERT_NE(nullptr, pChat);
    ASSERT_NE(nullptr, pDescription);
    const int iChatLeft = static_cast<std::int16_t>(pChat->GetPosition().x);
    const int iChatTop = static_cast<std::int16_t>(pChat->GetPosition().y);
    const int iDescriptionBottom = static_cast<std::int16_t>(pDescription->GetPosition().y) + 20;
    for (const auto& test : aCases)
    {
        posted.DeleteAll();
        // 1400.1.1 lies before the earliest date, so each row of the table also goes through the
        // clamping.
        const CBookmark bookmark = ReadBookmark("name = \"Test\" desc = \"About it\" date = 1400.1.1 " + test.sCountries);
        Setup().OnBookmarkSelected(bookmark);
        // The date is clamped before it goes out.
        EXPECT_EQ((std::vector<std::string>{"sethistoricaldate 1453.5.30"}), Names(posted));
        EXPECT_EQ(bookmark.GetName().ToStdString(), Setup().GetSelectedBookmark().ToStdString());
        EXPECT_EQ("About it", InstantText(Lobby(), "scenario_description").ToStdString());
        const std::vector<CIcon*>& apShields = Setup().GetBookmarkShields();
        // Fatal, because the loop below uses one index for both the shields and the expected tags.
        ASSERT_EQ(test.asTags.size(), apShields.size());
        // Kept as a signed int so that the position arithmetic, which subtracts, is not done in
        // unsigned numbers.
        const int iCount = static_cast<int>(apShields.size());
        // On a screen 1024 wide, three shields start at 512 - 24 - 96 = 392 and follow at 456 and
        // 520. Six start at 296 and end at 616 + 64 = 680, short of the chat at 700.
        for (int i = 0; i < iCount; ++i)
        {
            // "shield_position" (-24, -184), "shield_offset" (64, 0): under the description's
            // line (y 560 to 580) and left of the chat (from x 700) at 1024 by 768.
            EXPECT_EQ(screen.x / 2 - 24 - 64 * iCount / 2 + 64 * i, apShields[static_cast<std::size_t>(i)]->GetPosition().x) << i;
            EXPECT_EQ(screen.y - 184, apShields[static_cast<std::size_t>(i)]->GetPosition().y) << i;
            const CPoint16 at = apShields[static_cast<std::size_t>(i)]->GetPosition();
            EXPECT_GE(static_cast<std::int16_t>(at.y), iDescriptionBottom) << i;
            // It is enough to be clear of the chat on one side: a shield that is 64 wide and high
            // ends left of it or above it.
            EXPECT_TRUE(static_cast<std::int16_t>(at.x) + 64 <= iChatLeft || static_cast<std::int16_t>(at.y) + 64 <= iChatTop)
                << i << " at " << at.x << ", chat from " << iChatLeft;
            // The tooltip may say more than the country's name, so the name is searched for and
            // not compared.
            EXPECT_NE(std::string::npos, Setup().GetTooltip(apShields[static_cast<std::size_t>(i)])._sText.ToStdString().find(
                                             Tag(test.asTags[static_cast<std::size_t>(i)].c_str()).GetName().ToStdString()));
        }
        // With three shields, index 1 is the middle one, so a click that took the first or the
        // last country would show.
        if (iCount == 3)
        {
            posted.DeleteAll();
            Click(apShields[1]);
            EXPECT_EQ((std::vector<std::string>{"set_controller DAN"}), Names(posted));
        }
    }
    // Clearing undoes all that choosing set: the shields, the name that is kept and the
    // description.
    Setup().OnBookmarkCleared();
    EXPECT_TRUE(Setup().GetBookmarkShields().empty());
    EXPECT_EQ("", Setup().GetSelectedBookmark().ToStdString());
    EXPECT_EQ("", InstantText(Lobby(), "scenario_description").ToStdString());
}

// The host's choice of a bookmark runs on every machine; a client shows its shields but sets no
// date of its own, which the host would refuse.
TEST_F(GameSetupTest, AClientShowsTheChosenBookmarkButPostsNoDate)
{
    OpenSinglePlayer();
    // The creator is set before the session is constructed and reset right after, so that this
    // client alone gets the keeping transport.
    CSession::SetTransportCreator(CSession::_MODE_CLIENT_, &CreateKeepingTransport);
    CSession* pClient = new CSession("S", "127.0.0.1", CSession::_MODE_CLIENT_, 5000, 1, 0, 0, CStringHolder("v"));
    CSession::SetTransportCreator(CSession::_MODE_CLIENT_, nullptr);
    _pApplication->SetSession(pClient);
    // The whole test rests on this: a session with authority would post the date.
    ASSERT_FALSE(pClient->HasAuthority());
    // The cast is right because the creator set above makes the transport of client sessions; its
    // list shows what the client posted.
    CList<CCommand*>& posted = static_cast<CKeepingTransport&>(*pClient->GetTransport())._aPosted;
    // 1500.1.1 lies within the limits, so the missing date command cannot come from the clamping.
    Setup().OnBookmarkSelected(ReadBookmark("name = \"Test\" date = 1500.1.1 country = SWE country = DAN"));
    EXPECT_EQ(std::vector<std::string>{}, Names(posted));
    EXPECT_EQ(2u, Setup().GetBookmarkShields().size());
    EXPECT_EQ("Test", Setup().GetSelectedBookmark().ToStdString());
}

TEST_F(GameSetupTest, ThePlayTooltipTellsWhichConditionFailsAsCanPlayDoes)
{
    OpenSinglePlayer();
    // Looked up in the world and not named, so the test does not depend on a certain country
    // owning nothing.
    const CCountryTag none = CountryWithoutProvinces();
    ASSERT_TRUE(none.NamesCountry());
    // The expected text has the tag put in for TAG, so it is worked out once here and used in the
    // table.
    const std::string sNotExist = [&] {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("NOT_EXIST");
        text.SetArgument("TAG", none.GetText());
        return text.GetString(GetQevSettings().GetLanguage()).ToStdString();
    }();
    // Mode 1 needs more than one player, so one player with a country still fails there. The third
    // row shows that a later player without a country is enough to block Play; the last two rows
    // meet all conditions and expect no text.
    const struct
    {
        int iMode;
        std::vector<CCountryTag> aTags;
        std::string sTooltip;
    } aCases[] = {{1, {Tag("SWE")}, Text("MP_FEW_PLAYERS").ToStdString()},
                  {0, {CCountryTag()}, Text("NOT_SELECT").ToStdString()},
                  {1, {Tag("SWE"), CCountryTag()}, Text("NOT_SELECT").ToStdString()},
                  {0, {none}, sNotExist},
                  {0, {Tag("SWE")}, ""},
                  {1, {Tag("SWE"), Tag("DAN")}, ""}};
    CEngineButton* pPlay = Lobby()->FindButton("play_button");
    for (const auto& test : aCases)
    {
        CFrontEndView::SetSetupMode(test.iMode);
        GetGameState().ClearPlayers();
        int iMachine = 0;
        for (const CCountryTag& tag : test.aTags)
        {
            // Players are numbered from 0, which gives each a machine and a name of his own: P0,
            // then P1.
            GetGameState().AddPlayer(CPlayerRecord(CString("P") + CString(iMachine), iMachine, tag, false));
            ++iMachine;
        }
        EXPECT_EQ(test.sTooltip, Setup().GetTooltip(pPlay)._sText.ToStdString()) << test.iMode << " " << test.aTags.size();
        // The tooltip and CanPlay must agree: the text is empty exactly when Play is possible.
        EXPECT_EQ(test.sTooltip.empty(), Setup().CanPlay()) << test.iMode << " " << test.aTags.size();
    }
    // The table ends in mode 1; the checks that follow are made in mode 0 again.
    CFrontEndView::SetSetupMode(0);

    // The ruler's tooltip: the player country's monarch's three values.
    GetGameState().SetPlayerTag(Tag("SWE"));
    const CMonarch* pMonarch = GetGameState().GetCountry(Tag("SWE").GetIndex())->GetMonarch();
    ASSERT_NE(nullptr, pMonarch);
    const std::string sRuler = Setup().GetTooltip(Sub("singleplayer")->FindInstantTextBox("selected_ruler"))._sText.ToStdString();
    auto court = [](const char* pKey, int iValue) {
        CText text = CTextRequest(__FILE__, __LINE__).GetText(pKey);
        text.SetArgument("VALUE", iValue);
        return text.GetString(GetQevSettings().GetLanguage()).ToStdString();
    };
    // The three values come in the order ADM, DIP, MIL with one space between them.
    EXPECT_EQ(court("COURT_ADM", pMonarch->GetADM()) + " " + court("COURT_DIP", pMonarch->GetDIP()) + " "
                  + court("COURT_MIL", pMonarch->GetMIL()),
              sRuler);
    // An element for which the set-up has nothing to say gives an empty text and no error.
    EXPECT_EQ("", Setup().GetTooltip(Lobby()->FindButton("back_button"))._sText.ToStdString());
}

namespace
{
// Replaces the file's contents. Binary mode keeps line ends and odd bytes as given, and the stream
// closes on return, so the file is complete when the next line reads it.
void Write(const fs::path& file, const std::string& sText)
{
    std::ofstream out(file, std::ios::binary);
    out << sText;
}
}

// The saved-game tab lists "save games/*qev" (case-sensitive, no folders), reads each row's
// first two statements, keeps rows it cannot read; choosing loads, a second click picks the
// save's country, another choice unmarks the first.
TEST_F(GameSetupTest, TheSavedGameTabListsReadsChoosesAndLoads)
{
    OpenSinglePlayer();
    const fs::path folder = fs::path(CHostPath::GetUserFolder().CStr()) / "save games";
    // Makes the save folder and in it a folder whose name fits the pattern, which must not turn up
    // in the list.
    fs::create_directories(folder / "x.qev");
    Write(folder / "a.qev", "date = \"1500.1.1\"\nplayer = \"DAN\"\n");
    // A doubled extension, and a second statement that is not the player: the row gets its date
    // but no country.
    Write(folder / "b.qev.qev", "date = \"1600.2.3\"\nmonarch = 7\n");
    // Good contents under an extension in capitals, so its absence from the list comes from the
    // name alone.
    Write(folder / "C.QEV", "date = \"1500.1.1\"\nplayer = \"DAN\"\n");
    // No statement can be read from this one, yet its row must stay.
    Write(folder / "d.qev", "= = { {\n");
    GetGameState().SetPlayerTag(Tag("SWE"));
    // Saved while SWE is the player's country. The tag is cleared afterwards, so SWE can later
    // come from the save alone.
    ASSERT_TRUE(GetGameState().SaveGame("real"));
    GetGameState().SetPlayerTag(CCountryTag());
    Click(Lobby()->FindButton("savedgame_tab"));
    EXPECT_TRUE(Sub("save_games")->IsShown());
    EXPECT_FALSE(Sub("bookmarks")->IsShown());
    EXPECT_FALSE(Sub("datewidget")->IsShown());
    auto* pList = dynamic_cast<CListBox*>(Sub("save_games")->FindListBox("save_games_list"));
    ASSERT_NE(nullptr, pList);
    std::vector<CSaveGameEntry*> apRows;
    std::vector<std::string> asTitles;
    for (CListEntry* pRow : pList->GetRows())
    {
        apRows.push_back(dynamic_cast<CSaveGameEntry*>(pRow));
        asTitles.push_back(apRows.back()->GetTitle().ToStdString());
    }
    // "C.QEV" and the folder "x.qev" are missing, and "b.qev.qev" has lost both extensions.
    EXPECT_EQ((std::vector<std::string>{"a", "b", "d", "real"}), asTitles);
    ASSERT_EQ(4u, apRows.size());
    EXPECT_EQ("DAN", apRows[0]->GetPlayerTag().GetText().ToStdString());
    EXPECT_EQ("1500.1.1", apRows[0]->GetDate().ToString().ToStdString());
    EXPECT_EQ(0, apRows[1]->GetPlayerTag().GetIndex());
    EXPECT_EQ("1600.2.3", apRows[1]->GetDate().ToString().ToStdString());
    EXPECT_EQ(0, apRows[2]->GetPlayerTag().GetIndex());
    // The title is shortened, but the row keeps the full file name, which is needed to open the
    // save.
    EXPECT_EQ("b.qev.qev", apRows[1]->GetFileName().ToStdString());

    // A save that is not whole fails to load: the line, and the list is still there.
    apRows[0]->Select();
    // The failed load does not undo the choice: the row stays selected and the file stays the
    // chosen one.
    EXPECT_EQ("a.qev", Setup().GetChosenSave().ToStdString());
    EXPECT_TRUE(apRows[0]->IsSelected());
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(Setup().GetSystemLines().empty());
    EXPECT_EQ(Text("LOAD_GAME_FAILED").ToStdString(), Setup().GetSystemLines().back().ToStdString());

    // The real save loads; its row picks its country.
    CList<CCommand*>& posted = KeepPostedCommands();
    apRows[3]->Select();
    // Loading first drops the chosen bookmark, then asks for the country found in the save.
    EXPECT_EQ((std::vector<std::string>{"clearbookmark", "set_controller SWE"}), Names(posted));
    EXPECT_EQ("SWE", apRows[3]->GetPlayerTag().GetText().ToStdString());
    EXPECT_EQ("real.qev", Setup().GetChosenSave().ToStdString());
    // Choosing another row clears both marks of the first, its selected state and its check box.
    EXPECT_FALSE(apRows[0]->IsSelected());
    EXPECT_FALSE(apRows[0]->GetCheckBox()->IsChecked());
    EXPECT_TRUE(apRows[3]->IsSelected());
    EXPECT_TRUE(apRows[3]->GetCheckBox()->IsChecked());
    EXPECT_EQ(Text("SAVE_LOADED").ToStdString(), Setup().GetSystemLines().back().ToStdString());
    EXPECT_TRUE(GetGameState().IsLoadedGame());
    // The failed and the successful load each left a line, so an unchanged count after the next
    // click shows that nothing was loaded.
    const std::size_t iLines = Setup().GetSystemLines().size();
    // The re-click does not load again.
    posted.DeleteAll();
    apRows[3]->Select();
    EXPECT_EQ(iLines, Setup().GetSystemLines().size());
    EXPECT_EQ((std::vector<std::string>{"set_controller SWE"}), Names(posted));
    // The world is shared by the tests of this binary, so the loaded game is taken out of it
    // again.
    GetGameState().SetPlayerTag(CCountryTag());
    _pApplication->ResetGame();
}

// The row reader over damaged headers: no crash, and the row keeps its title.
TEST_F(GameSetupTest, TheRowReaderKeepsItsRowOverDamagedHeaders)
{
    const fs::path folder = fs::path(CHostPath::GetUserFolder().CStr()) / "save games";
    // Made here as well, so that this test can run alone; an existing folder is no error.
    fs::create_directories(folder);
    const std::string sHeader = "date = \"1500.1.1\"\nplayer = \"DAN\"\nmonarch = { id = 3 type = 4 }\n";
    // Characters with a meaning in the text format, plus a zero byte, a byte outside ASCII and
    // plain ones. It is an array and not a string, so sizeof gives the exact count of ten.
    const char acNoise[] = {'{', '}', '=', '"', '\0', '\n', '#', 'x', '9', '\xff'};
    // A fixed seed: each run damages the same headers, so a failure can be repeated.
    std::uint32_t iState = 12345;
    for (int i = 0; i < 200; ++i)
    {
        std::string sText = sHeader;
        // One to four changes in turn: pass 0 makes one, pass 3 four, pass 4 one again.
        const int iChanges = 1 + i % 4;
        for (int j = 0; j < iChanges; ++j)
        {
            // A linear congruential generator; the unsigned 32-bit product is meant to wrap
            // around.
            iState = iState * 1103515245u + 12345u;
            const std::size_t iAt = (iState >> 8) % sText.size();
            const char c = acNoise[(iState >> 20) % sizeof(acNoise)];
            // The two low bits choose the damage: 0 erases, 1 inserts, 2 and 3 overwrite. In this
            // generator they go up by one each step, so the changes run overwrite, overwrite,
            // erase, insert. A file thus loses at most one character and the text cannot become
            // empty.
            if ((iState & 3u) == 0)
                sText.erase(iAt, 1);
            else if ((iState & 3u) == 1)
                sText.insert(iAt, 1, c);
            else
                sText[iAt] = c;
        }
        Write(folder / "fuzz.qev", sText);
        // The constructor reads the header, so getting past this line is half of the test. The
        // title comes from the file name and cannot suffer from the contents.
        CSaveGameEntry entry(CGuiManager::GetInstance(), _pFrontEnd->GetRootWindow(), "fuzz.qev", nullptr);
        EXPECT_EQ("fuzz", entry.GetTitle().ToStdString());
    }
    // Removed so that no later listing of the folder finds it.
    fs::remove(folder / "fuzz.qev");
    EXPECT_EQ("a", CSaveGameEntry::TitleOf("a.qev").ToStdString());
    EXPECT_EQ("b", CSaveGameEntry::TitleOf("b.qev.qev").ToStdString());
    EXPECT_EQ("autosave", CSaveGameEntry::TitleOf("autosave.qev").ToStdString());
    // A name without the extension is its own title.
    EXPECT_EQ("noext", CSaveGameEntry::TitleOf("noext").ToStdString());
}

#endif
