// The game menu of the in-game controller on the bundled world: opening it pauses the game;
// saving under a typed name writes into the save folder of the user folder only, asks before
// it overwrites and keeps the old file when the write fails; the month hook schedules the
// autosave by the setting and the frame announces it, then writes it with its backup, only
// where the session holds authority; the message settings go to the player's custom file and
// a reset keeps it away; the quit and resign questions set their requests, which the next
// frame carries out. The tax texts of the month and year float over the player's provinces.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "bundledgame.h"
#include "command/doautosavecommand.h"
#include "country/country.h"
#include "dialogs/popup.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "frontend/frontend.h"
#include "frontend/frontendsettings.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "ingame/gamemenudialogs.h"
#include "ingame/messagesettingentry.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "ingame/savegamefile.h"
#include "maprender/graphicalmap.h"
#include "maprender/animatedmaptext.h"
#include "maprender/provincegfx.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

#ifdef QEV_GAME_DIR
namespace
{
namespace fs = std::filesystem;

// Called for its effect while the program's statics are initialised, so it has run before main
// starts. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool s_bGame = CBundledGame::Register(true);

// Keeps the last dialog handed over, which the test then answers through its buttons.
class CMenuIdler : public CQevIdler
{
public:
    using CQevIdler::CQevIdler;
    // The override catches the dialogs the controller adds through this virtual call as well as
    // those added from outside, and forwards them so that they behave as in the game.
    void AddDialog(CIdlerDialog* pDialog) override
    {
        _pLastDialog = pDialog;
        CQevIdler::AddDialog(pDialog);
    }
    // A plain observer that is not cleared when a dialog closes. After a frame has run it may name
    // a dialog that is gone, so a test reads it right after the click that should have added one.
    CIdlerDialog* _pLastDialog = nullptr;
};

// A file that can't be opened reads as an empty string, not as an error, so tests that need the
// file to exist check that separately. Binary mode keeps the bytes as they are, which the backup
// comparison needs.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every test starts with Sweden as the player and a fresh single-player controller. The message
// routes and the autosave setting belong to objects that outlive a test, so SetUp records them and
// TearDown puts them back; without that, one test's clicks would change the start of the next.
class InGameMenuTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        ASSERT_TRUE(CNewGameStart::SetUpPlayer(*_pApplication, "SWE")) << LogText();
        MakeIdler(false);
        // Taken after the game is set up and before a test touches a route. The order logged,
        // popup, on map is the one TearDown indexes by 0, 1 and 2.
        for (CMessageType* pType : GetMessageTypeDatabase()->GetTypes())
            _aRoutes.push_back({pType->IsLogged(), pType->IsPopup(), pType->IsOnMap()});
        _iAutosave = GetQevSettings().GetAutosave();
    }

    void TearDown() override
    {
        // The controller goes first, while the game, the session and the graphics it was built on
        // are still there. The base's teardown and the reset of the game follow below.
        DropIdler();
        // The counter pairs each type with its recorded row by position, so this relies on the
        // database listing its types in the same order as in SetUp.
        int i = 0;
        for (CMessageType* pType : GetMessageTypeDatabase()->GetTypes())
        {
            pType->SetLogged(_aRoutes[i][0]);
            pType->SetPopup(_aRoutes[i][1]);
            pType->SetOnMap(_aRoutes[i][2]);
            ++i;
        }
        GetQevSettings().SetAutosave(_iAutosave);
        CBundledGameTest::TearDown();
        _pApplication->ResetGame();
    }

    // Replaces the current controller, so a test can call it again after it has exchanged the
    // session or used up a request. The input devices are attached before Init, and pointers into
    // the old controller's windows are dead afterwards.
    void MakeIdler(bool bMultiplayer)
    {
        DropIdler();
        _pIdler = new CMenuIdler(g_pGraphics, CGuiManager::GetInstance(), _pApplication, bMultiplayer,
                                 CGameLaunchInfo("Player", CGameInfo(), false));
        _pIdler->Attach(&_mouse, &_keyboard);
        _pIdler->Init();
    }

    // Exit runs before the delete, and the pointer is cleared. A test may therefore drop the
    // controller itself, and the call in TearDown then returns at once.
    void DropIdler()
    {
        if (_pIdler == nullptr)
            return;
        _pIdler->Exit();
        delete _pIdler;
        _pIdler = nullptr;
    }

    // Exactly one Update per call. The autosave and quit tests count on this, since they check
    // what has happened after the first frame and what after the second.
    void Frame()
    {
        Advance(0.1);
        _pIdler->Update();
    }

    // Looked up by name on each call and not kept, so the helpers built on it still work after
    // MakeIdler has put another controller in place. The result is used without a null check, so
    // the name must be one the menu has.
    CWindow* Page(const char* pName) const { return _pIdler->GetGameMenu()->FindWindow(pName); }
    CEngineButton* Button(const char* pPage, const char* pName) const { return Page(pPage)->FindButton(pName); }
    CGuiEditBox* NameBox() const { return Page("menu_save")->FindEditBox("game_name"); }
    // Null when the named control is not a CListBox, because the cast is a dynamic one.
    CListBox* List(const char* pPage, const char* pName) const
    {
        return dynamic_cast<CListBox*>(Page(pPage)->FindListBox(pName));
    }

    fs::path UserPath(const std::string& sRelative) const { return fs::path(_user.Path()) / sRelative; }
    fs::path SaveFolder() const { return UserPath("save games"); }

    // Every file below the user folder, relative to it.
    std::set<std::string> UserFiles() const
    {
        // Regular files only: a save folder that is newly created does not count as a difference,
        // a stray file anywhere below the user folder does. Comparing two such sets shows added
        // and removed names, but not a file whose contents changed.
        std::set<std::string> asFiles;
        for (const auto& entry : fs::recursive_directory_iterator(_user.Path()))
            if (entry.is_regular_file())
                asFiles.insert(fs::relative(entry.path(), _user.Path()).string());
        return asFiles;
    }

    // The save window open, the text typed into the name box and Save pressed.
    void SaveAs(const std::string& sTyped)
    {
        // The save window stays open after an empty or refused name and gives way to the main
        // panel after a save. The button on the main panel is therefore pressed only when the
        // window is not up already.
        if (!Page("menu_save")->IsShown())
            Click(Button("menu_panel", "menu_save_button"));
        // Replaces whatever the box held, such as the proposed name, so the outcome depends on the
        // given text alone.
        NameBox()->SetText(sTyped.c_str());
        Click(Button("menu_save", "save"));
    }

    // Puts a file there without going through the game. The folder is created first, since a fresh
    // user folder need not have one, and an existing file of that name is replaced. The short
    // texts are markers to compare with, not loadable games.
    void WriteSave(const std::string& sName, const std::string& sText)
    {
        fs::create_directories(SaveFolder());
        std::ofstream(SaveFolder() / sName, std::ios::binary) << sText;
    }

    // Finds the row by the name of its message type; null when there is none. Tests ask again
    // after reopening the page and do not keep the row across it.
    CMessageSettingEntry* SettingRow(const char* pType) const
    {
        for (CListEntry* pRow : List("menu_message_settings", "settings")->GetRows())
            if (auto* pEntry = dynamic_cast<CMessageSettingEntry*>(pRow);
                pEntry != nullptr && pEntry->GetMessageType()->GetName() == pType)
                return pEntry;
        return nullptr;
    }

    fs::path CustomFile() const { return UserPath("interface/messagetypes_custom.txt"); }

    // The custom file read into a database of its own, as the next start reads it.
    bool CustomLogsType(const char* pType) const
    {
        // A separate database makes the answer come from the file. The shared one already holds
        // the routes just clicked and would agree even if nothing had been written. The file must
        // exist and contain the type, as the result of Find is used directly.
        CMessageTypeDatabase reread;
        CPersistentReader reader(new CTextLexer(CString(CustomFile().string())), "custom");
        reread.Load(reader);
        return reread.Find(pType)->IsLogged();
    }

    // Null when no dialog has been added yet or when the last one is not a CDialog. Callers cast
    // on to the kind they expect, which also tells a question from a notice.
    CDialog* LastDialog() const { return dynamic_cast<CDialog*>(_pIdler->_pLastDialog); }

    CNullMouse _mouse;
    CNullKeyboard _keyboard;
    // Owned by the fixture: made in MakeIdler, deleted in DropIdler, null in between.
    CMenuIdler* _pIdler = nullptr;
    // One row per message type, in the order of the database.
    std::vector<std::vector<bool>> _aRoutes;
    int _iAutosave = 0;
};
}

TEST(SaveGameFile, TypedNamesAreTrimmedGivenTheExtensionAndRefusedOutsideTheSaveFolder)
{
    using savegamefile::EVerdict;
    // The checked name is the trimmed text with .qev added unless it ends so already, compared by
    // exact case: "game.QEV" becomes "game.QEV.qev". A refused name is still filled in, so ".."
    // gives "...qev". The bound counts the extension: 124 characters and the 4 of .qev make 128
    // and pass, 125 make 129 and are refused.
    const struct
    {
        std::string sTyped;
        EVerdict eVerdict;
        const char* pFileName;
    } aCases[] = {
        {"", EVerdict::_EMPTY_, ""},
        {"   ", EVerdict::_EMPTY_, ""},
        {"\t\n ", EVerdict::_EMPTY_, ""},
        {" game ", EVerdict::_ACCEPTED_, "game.qev"},
        {"\tok\r\n", EVerdict::_ACCEPTED_, "ok.qev"},
        {"ok", EVerdict::_ACCEPTED_, "ok.qev"},
        {"game.QEV", EVerdict::_ACCEPTED_, "game.QEV.qev"},
        {"game.qev", EVerdict::_ACCEPTED_, "game.qev"},
        {"a.b", EVerdict::_ACCEPTED_, "a.b.qev"},
        {".qev", EVerdict::_REFUSED_, ".qev.qev"},
        {".hidden", EVerdict::_REFUSED_, ".hidden.qev"},
        {"c:x", EVerdict::_REFUSED_, "c:x.qev"},
        {"New Land", EVerdict::_ACCEPTED_, "New Land.qev"},
        {"../x", EVerdict::_REFUSED_, "../x.qev"},
        {"..", EVerdict::_REFUSED_, "...qev"},
        {"a/b", EVerdict::_REFUSED_, "a/b.qev"},
        {"a\\b", EVerdict::_REFUSED_, "a\\b.qev"},
        {"line\nbreak", EVerdict::_REFUSED_, "line\nbreak.qev"},
        {"bell\x07", EVerdict::_REFUSED_, "bell\x07.qev"},
        {std::string(300, 'x'), EVerdict::_REFUSED_, nullptr},
        {std::string(124, 'x'), EVerdict::_ACCEPTED_, nullptr},
        {std::string(125, 'x'), EVerdict::_REFUSED_, nullptr},
    };
    for (const auto& test : aCases)
    {
        const savegamefile::SResult result = savegamefile::FromTyped(CString(test.sTyped));
        EXPECT_EQ(test.eVerdict, result._eVerdict) << "\"" << test.sTyped << "\"";
        // The rows with a null name test the length and compare the verdict alone.
        if (test.pFileName != nullptr)
        {
            EXPECT_EQ(test.pFileName, result._sFileName.ToStdString()) << "\"" << test.sTyped << "\"";
        }
    }
}

TEST(SaveGameFile, TheProposedNameIsTheCountryAndTheDate)
{
    // CDate counts months and days from 0, so month 4 and day 29 come out as 5 and 30. A space in
    // the country's name becomes an underscore, a multiplayer game adds "mp_" in front, and the
    // extension is not part of the proposal.
    CDate date;
    date.SetYear(1453);
    date.SetMonth(4);
    date.SetDay(29);
    EXPECT_EQ("New_Land1453_5_30", savegamefile::Propose("New Land", date, false).ToStdString());
    EXPECT_EQ("mp_New_Land1453_5_30", savegamefile::Propose("New Land", date, true).ToStdString());
}

TEST_F(InGameMenuTest, EveryCountrysProposedNameIsAdmitted)
{
    // Month 11 and day 30 print as 12 and 31, two digits each, and the multiplayer prefix is on as
    // well. This gives the longest proposal for a name, so the length bound is tested at its
    // tightest.
    CDate date;
    date.SetYear(1792);
    date.SetMonth(11);
    date.SetDay(30);
    CGameState& state = GetGameState();
    // Without a country past index 0 the loop below would run zero times and the test would pass
    // without checking a name.
    ASSERT_GT(state.GetCountryCount(), 1);
    for (int i = 1; i < state.GetCountryCount(); ++i)
    {
        const CString sName = state.GetCountry(i)->GetTag().GetName();
        // Propose leaves the extension off while IsAllowed judges the whole file name, so it is
        // added here.
        const CString sFile = savegamefile::Propose(sName, date, true) + savegamefile::EXTENSION;
        EXPECT_TRUE(savegamefile::IsAllowed(sFile)) << sFile;
    }
}

TEST_F(InGameMenuTest, TheMenuButtonOpensTheMainPanelAndPausesAndPagesLeadBackToIt)
{
    Frame();
    // The game starts out paused, so one toggle sets it running. The assertion after it makes sure
    // that the pause seen after the click comes from the menu.
    _pIdler->TogglePause();
    ASSERT_FALSE(_pIdler->IsPaused());
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    EXPECT_TRUE(_pIdler->IsPaused());
    ASSERT_TRUE(_pIdler->IsGameMenuShown());
    EXPECT_TRUE(Page("menu_panel")->IsShown());
    EXPECT_FALSE(Page("menu_save")->IsShown());

    // A page's close leads back to the main panel; the main panel's close leaves the menu.
    const struct
    {
        const char* pOpen;
        const char* pPage;
        const char* pClose;
    } aCases[] = {{"menu_save_button", "menu_save", "cancel"},
                  {"menu_message_button", "menu_message_settings", "close"}};
    for (const auto& test : aCases)
    {
        Click(Button("menu_panel", test.pOpen));
        EXPECT_TRUE(Page(test.pPage)->IsShown()) << test.pPage;
        EXPECT_FALSE(Page("menu_panel")->IsShown()) << test.pPage;
        Click(Button(test.pPage, test.pClose));
        EXPECT_TRUE(_pIdler->IsGameMenuShown()) << test.pPage;
        EXPECT_TRUE(Page("menu_panel")->IsShown()) << test.pPage;
        EXPECT_FALSE(Page(test.pPage)->IsShown()) << test.pPage;
    }
    // The options are the settings menu, with the game menu's pages hidden behind it.
    Click(Button("menu_panel", "menu_options_button"));
    ASSERT_NE(nullptr, _pIdler->GetSettingsMenu());
    EXPECT_TRUE(_pIdler->GetSettingsMenu()->IsOpen());
    EXPECT_FALSE(Page("menu_panel")->IsShown());
    // With the options open, closing goes one level back: the settings menu closes and the main
    // panel returns. Leaving the menu altogether takes the close button of the main panel, pressed
    // next.
    _pIdler->CloseGameMenu();
    EXPECT_FALSE(_pIdler->GetSettingsMenu()->IsOpen());
    EXPECT_TRUE(Page("menu_panel")->IsShown());

    Click(Button("menu_panel", "menu_close_button"));
    EXPECT_FALSE(_pIdler->IsGameMenuShown());
    EXPECT_TRUE(_pIdler->IsPaused()) << "closing the menu resumed the game";
    Frame();
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameMenuTest, TheSaveWindowListsTheSavesProposesANameAndARowGivesItsName)
{
    WriteSave("alpha.qev", "x");
    // Listed as "beta", so a doubled extension is taken off entirely for the label. The text file
    // beside it must not appear in the list.
    WriteSave("beta.qev.qev", "x");
    WriteSave("notes.txt", "x");
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    Click(Button("menu_panel", "menu_save_button"));
    // The proposal for the start date of the bundled world. It has no "mp_" because SetUp makes a
    // single-player controller.
    EXPECT_EQ("Sweden1453_5_30", NameBox()->GetText().ToStdString());
    CListBox* pGames = List("menu_save", "games");
    ASSERT_NE(nullptr, pGames);
    std::vector<std::string> asLabels;
    std::vector<CCheckBox*> apBoxes;
    for (CListEntry* pRow : pGames->GetRows())
    {
        CCheckBox* pBox = pRow->GetWindow()->FindCheckBox("game");
        ASSERT_NE(nullptr, pBox);
        asLabels.push_back(pBox->GetCaption().ToStdString());
        apBoxes.push_back(pBox);
    }
    EXPECT_EQ((std::vector<std::string>{"alpha", "beta"}), asLabels);

    // A row's box, checked by its click, gives its name and unchecks the others.
    apBoxes[1]->CheckAndNotify();
    apBoxes[0]->CheckAndNotify();
    EXPECT_EQ("alpha", NameBox()->GetText().ToStdString());
    EXPECT_TRUE(apBoxes[0]->IsChecked());
    EXPECT_FALSE(apBoxes[1]->IsChecked());
    // That file exists: saving asks first.
    const std::size_t iDialogs = _pIdler->GetDialogCount();
    // The question is left unanswered: the test is about its being asked and the file it names.
    // The name box holds "alpha", and the dialog already carries the full "alpha.qev".
    Click(Button("menu_save", "save"));
    EXPECT_EQ(iDialogs + 1, _pIdler->GetDialogCount());
    ASSERT_NE(nullptr, dynamic_cast<CConfirmSaveDialog*>(LastDialog()));
    EXPECT_EQ("alpha.qev", static_cast<CConfirmSaveDialog*>(LastDialog())->GetFileName().ToStdString());
}

TEST_F(InGameMenuTest, ATypedNameWritesOnlyItsFileInTheSaveFolderOrIsRefusedWithANotice)
{
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    // Three outcomes: an accepted name writes a file and returns to the main panel, a blank one
    // does nothing, and a refused one adds a notice; after the last two the save window stays. The
    // files pile up from row to row, so no two rows may lead to the same file name, or the
    // overwrite question would come instead of a save.
    const struct
    {
        const char* pTyped;
        const char* pFile;     // under "save games"; null: nothing is written
        bool bNotice;
    } aCases[] = {
        {"", nullptr, false},          {"   ", nullptr, false},       {" game ", "game.qev", false},
        {"game.QEV", "game.QEV.qev", false}, {"../x", nullptr, true},  {"a/b", nullptr, true},
        {"a\\b", nullptr, true},       {"line\nbreak", nullptr, true}, {"ok", "ok.qev", false},
    };
    for (const auto& test : aCases)
    {
        const std::set<std::string> asBefore = UserFiles();
        // Counted anew for each row, because the notices of earlier rows are not answered and may
        // still be in the count.
        const std::size_t iDialogs = _pIdler->GetDialogCount();
        SaveAs(test.pTyped);
        std::set<std::string> asAdded;
        for (const std::string& sFile : UserFiles())
            if (asBefore.count(sFile) == 0)
                asAdded.insert(sFile);
        if (test.pFile != nullptr)
        {
            // The whole set is compared, so a temporary file left beside the save fails the test
            // just as a wrong name does.
            EXPECT_EQ(std::set<std::string>{"save games/" + std::string(test.pFile)}, asAdded) << test.pTyped;
            // The player's tag in the text shows that a game was written and not just an empty
            // file.
            EXPECT_NE(std::string::npos, ReadFile(SaveFolder() / test.pFile).find("SWE")) << test.pTyped;
            // Saved: back on the main panel.
            EXPECT_TRUE(Page("menu_panel")->IsShown()) << test.pTyped;
        }
        else
        {
            EXPECT_TRUE(asAdded.empty()) << test.pTyped;
            EXPECT_TRUE(Page("menu_save")->IsShown()) << test.pTyped;
        }
        EXPECT_EQ(iDialogs + (test.bNotice ? 1 : 0), _pIdler->GetDialogCount()) << test.pTyped;
    }
    // A name past the bound is refused as well; the longest proposed one is not.
    const std::size_t iDialogs = _pIdler->GetDialogCount();
    const std::set<std::string> asBefore = UserFiles();
    SaveAs(std::string(300, 'x'));
    EXPECT_EQ(iDialogs + 1, _pIdler->GetDialogCount());
    EXPECT_EQ(asBefore, UserFiles());
}

TEST_F(InGameMenuTest, AnExistingSaveIsOverwrittenOnlyAfterYes)
{
    WriteSave("old.qev", "OLD");
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    SaveAs("old");
    auto* pConfirm = dynamic_cast<CConfirmSaveDialog*>(LastDialog());
    ASSERT_NE(nullptr, pConfirm);
    // Typing the name of an existing file and pressing Save has so far only raised the question.
    EXPECT_EQ("OLD", ReadFile(SaveFolder() / "old.qev"));
    // No: the dialog goes, the save window stays with the name.
    Click(pConfirm->GetDeclineButton());
    // A declined dialog is cleared away in a frame, so the old pointer is not used again and the
    // next question is fetched anew.
    Frame();
    EXPECT_EQ("OLD", ReadFile(SaveFolder() / "old.qev"));
    EXPECT_TRUE(Page("menu_save")->IsShown());
    EXPECT_EQ("old", NameBox()->GetText().ToStdString());

    Click(Button("menu_save", "save"));
    pConfirm = dynamic_cast<CConfirmSaveDialog*>(LastDialog());
    ASSERT_NE(nullptr, pConfirm);
    Click(pConfirm->GetAgreeButton());
    // The write happens within the click, with no frame in between. That also leaves the dialog
    // there to be asked whether it is closed.
    EXPECT_NE("OLD", ReadFile(SaveFolder() / "old.qev"));
    EXPECT_TRUE(pConfirm->IsClosed());
    EXPECT_TRUE(Page("menu_panel")->IsShown());
    // What was written reads back as this game.
    const CDate date = GetGameState().GetDate();
    EXPECT_TRUE(GetGameState().LoadFile("save games\\old.qev")) << ErrorLines();
    EXPECT_EQ(date.ToString(), GetGameState().GetDate().ToString());
}

TEST_F(InGameMenuTest, AFailedSaveKeepsTheOldFileAndTellsThePlayer)
{
    WriteSave("old.qev", "OLD");
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    SaveAs("old");
    auto* pConfirm = dynamic_cast<CConfirmSaveDialog*>(LastDialog());
    ASSERT_NE(nullptr, pConfirm);
    // The disc takes no more than a few bytes per file (a full disc, for any user).
    struct rlimit saved {};
    // The old limit is kept so that it can be put back; if it can't be read, the test stops before
    // changing anything.
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    // A write past the file size limit raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored the write fails with an error instead, which is the case the game has to
    // handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays as it was, so the process may raise the
    // soft limit again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    Click(pConfirm->GetAgreeButton());
    // The limit holds for every file the process writes, so it is lifted right after the click and
    // before the expectations. The signal's handler comes back last, when no write can run into
    // the small limit any more.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // The old text survives because the new save does not go straight into the old file. The
    // directory listing below then checks that the failed attempt left nothing beside it.
    EXPECT_EQ("OLD", ReadFile(SaveFolder() / "old.qev"));
    std::set<std::string> asSaves;
    for (const auto& entry : fs::directory_iterator(SaveFolder()))
        asSaves.insert(entry.path().filename().string());
    EXPECT_EQ(std::set<std::string>{"old.qev"}, asSaves) << "a temporary file was left";
    EXPECT_NE(std::string::npos, ErrorLines().find("Failed to write save file save games\\old.qev File exception: "));
    // The notice is the last dialog, after the question.
    ASSERT_NE(nullptr, LastDialog());
    EXPECT_EQ(nullptr, dynamic_cast<CConfirmSaveDialog*>(LastDialog()));
    // Unlike a refused name, a failed write leaves the save window; the notice tells what
    // happened.
    EXPECT_TRUE(Page("menu_panel")->IsShown());
}

TEST_F(InGameMenuTest, TheMonthHookSchedulesTheAutosaveByTheSettingsNumbering)
{
    // As the rows have it: 0 never saves, 1 saves each month, 2 in January and July, 3 in January,
    // and 4 in the January of 1455 and 1460, multiples of five, but not of 1456. Values outside
    // that range, 5 and -1, are never due.
    const struct
    {
        int iSetting;
        int iYear;
        int iMonth;   // from 0
        bool bDue;
    } aCases[] = {
        {0, 1455, 0, false},  {1, 1455, 5, true},  {1, 1456, 0, true},   {2, 1455, 0, true},
        {2, 1455, 6, true},   {2, 1455, 5, false}, {3, 1456, 0, true},   {3, 1456, 6, false},
        {4, 1455, 0, true},   {4, 1460, 0, true},  {4, 1456, 0, false},  {4, 1455, 6, false},
        {5, 1455, 0, false},  {-1, 1455, 0, false},
    };
    CGameState& state = GetGameState();
    for (const auto& test : aCases)
    {
        CDate date;
        date.SetYear(test.iYear);
        date.SetMonth(test.iMonth);
        EXPECT_EQ(test.bDue, CQevIdler::IsAutosaveMonth(test.iSetting, date))
            << test.iSetting << " " << test.iYear << "." << test.iMonth + 1;
        // The static function is given the date, while the month hook takes it from the game
        // state, so the date is set there too and both must agree.
        state.SetDate(date);
        GetQevSettings().SetAutosave(test.iSetting);
        // Set beforehand so that the hook has to clear the flag in a month without an autosave.
        // Starting from false, a hook that did nothing would pass those rows.
        _pIdler->SetAutosavePending(true);
        _pIdler->OnNewMonth();
        EXPECT_EQ(test.bDue, _pIdler->IsAutosaveDue()) << test.iSetting << " " << test.iYear << "." << test.iMonth + 1;
        // A tutorial never autosaves.
        state.SetTutorial(true);
        // In the rows that are due the flag is still set from the call above, so this call must
        // take it back and not merely leave it alone.
        _pIdler->OnNewMonth();
        EXPECT_FALSE(_pIdler->IsAutosaveDue());
        state.SetTutorial(false);
    }
}

TEST_F(InGameMenuTest, TheAutosaveIsAnnouncedForAFrameThenWrittenAndKeepsThePreviousAsItsBackup)
{
    const fs::path save = SaveFolder() / "autosave.qev";
    const fs::path backup = SaveFolder() / "oldautosave.qev";
    GetQevSettings().SetAutosave(CQevSettings::_AUTOSAVE_MONTHLY_);
    // The hook is called directly, so no month has to pass. It marks the save as due; the two
    // frames that follow announce it and write it.
    _pIdler->OnNewMonth();
    ASSERT_TRUE(_pIdler->IsAutosaveDue());
    Frame();
    EXPECT_TRUE(_pIdler->IsAutosaveAnnounced());
    EXPECT_FALSE(fs::exists(save)) << "written before it was announced";
    Frame();
    EXPECT_FALSE(_pIdler->IsAutosaveDue());
    EXPECT_FALSE(_pIdler->IsAutosaveAnnounced());
    ASSERT_TRUE(fs::exists(save));
    // The first autosave has nothing to keep.
    EXPECT_FALSE(fs::exists(backup));
    // The missing predecessor is logged but does not stop the save. This is why the test does not
    // ask for an empty error log.
    EXPECT_NE(std::string::npos, ErrorLines().find("Can not find an old autosave save games\\autosave.qev"));
    const std::string sFirst = ReadFile(save);

    // A day later the second one: the backup is exactly the first.
    CDate date = GetGameState().GetDate();
    // The date is part of the save, so moving it by a day makes the second file differ from the
    // first. Otherwise the comparisons could not tell the backup from the new save. The monthly
    // setting is due on any date.
    date.AddDays(1);
    GetGameState().SetDate(date);
    _pIdler->OnNewMonth();
    Frame();
    Frame();
    EXPECT_EQ(sFirst, ReadFile(backup));
    EXPECT_NE(sFirst, ReadFile(save));
    std::set<std::string> asSaves;
    for (const auto& entry : fs::directory_iterator(SaveFolder()))
        asSaves.insert(entry.path().filename().string());
    EXPECT_EQ((std::set<std::string>{"autosave.qev", "oldautosave.qev"}), asSaves);
}

TEST_F(InGameMenuTest, InMultiplayerTheAuthorityPostsTheAutosaveAndOnlyItWrites)
{
    GetQevSettings().SetAutosave(CQevSettings::_AUTOSAVE_MONTHLY_);
    // Comes before MakeIdler, so that the new controller is built on the session whose posted
    // commands are kept.
    CList<CCommand*>& posted = KeepPostedCommands();
    MakeIdler(true);
    ASSERT_TRUE(_pIdler->GetSession()->HasAuthority());
    // Drops what building the controller may have posted, so that the count of one below covers
    // the month hook alone.
    posted.DeleteAll();
    _pIdler->OnNewMonth();
    EXPECT_FALSE(_pIdler->IsAutosaveDue()) << "the command sets it, on every machine alike";
    ASSERT_EQ(1, posted.GetCount());
    auto* pStart = dynamic_cast<CDoAutosaveCommand*>(posted.GetHead()->GetValue());
    ASSERT_NE(nullptr, pStart);
    EXPECT_TRUE(pStart->IsStart());
    posted.DeleteAll();
    // The command executed: announce, write, and tell everyone it is done.
    _pIdler->SetAutosavePending(true);
    Frame();
    Frame();
    EXPECT_TRUE(fs::exists(SaveFolder() / "autosave.qev"));
    CDoAutosaveCommand* pDone = nullptr;
    // The frames may post other commands too, so the list is searched by type and not by position.
    for (CCommand* pCommand : posted)
        if (auto* pAutosave = dynamic_cast<CDoAutosaveCommand*>(pCommand))
            pDone = pAutosave;
    ASSERT_NE(nullptr, pDone);
    EXPECT_FALSE(pDone->IsStart());
}

TEST_F(InGameMenuTest, AClientWithoutAuthorityNeverWritesTheAutosaveAndKeepsTheNotice)
{
    GetQevSettings().SetAutosave(CQevSettings::_AUTOSAVE_MONTHLY_);
    // The creator is a static of CSession and outlives the test, so it is set back to null at the
    // end. With it the client session gets a transport that keeps its commands.
    CSession::SetTransportCreator(CSession::_MODE_CLIENT_, &CreateKeepingTransport);
    CSession* pSession = new CSession("S", "127.0.0.1", CSession::_MODE_CLIENT_, 5000, 8, 0, 0, CStringHolder("v"));
    _pApplication->SetSession(pSession);
    // The cast holds because the creator set above made this transport. The reference points into
    // the session and must not outlive it.
    CList<CCommand*>& posted = static_cast<CKeepingTransport&>(*pSession->GetTransport())._aPosted;
    MakeIdler(true);
    ASSERT_FALSE(_pIdler->GetSession()->HasAuthority());
    posted.DeleteAll();
    _pIdler->OnNewMonth();
    EXPECT_FALSE(_pIdler->IsAutosaveDue());
    for (CCommand* pCommand : posted)
        EXPECT_EQ(nullptr, dynamic_cast<CDoAutosaveCommand*>(pCommand));
    _pIdler->SetAutosavePending(true);
    // One frame more than the two in which a session with authority would have written the file.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(_pIdler->IsAutosaveAnnounced());
    // Not even the folder is there, so the client has not begun a save.
    EXPECT_FALSE(fs::exists(SaveFolder()));
    // The host's doautosave false ends the notice.
    _pIdler->SetAutosavePending(false);
    EXPECT_FALSE(_pIdler->IsAutosaveAnnounced());
    // Dropped while its client session is still the current one. The call in TearDown then finds
    // nothing left to do.
    DropIdler();
    CSession::SetTransportCreator(CSession::_MODE_CLIENT_, nullptr);
}

TEST_F(InGameMenuTest, TheMonthAndYearFloatTheTaxOfThePlayersControlledProvincesOnly)
{
    CGameState& state = GetGameState();
    const CCountryTag player = state.GetPlayerTag();
    CCountry* pPlayer = state.GetCountry(player.GetIndex());
    // Two provinces are needed, one to keep and one to hand to an enemy.
    ASSERT_GE(pPlayer->GetOwnedProvinces().size(), 2u);
    CProvince* pFree = CProvince::FindProvince(pPlayer->GetOwnedProvinces()[0]);
    CProvince* pOccupied = CProvince::FindProvince(pPlayer->GetOwnedProvinces()[1]);
    CCountryTag enemy;
    // Takes the first other country that exists, starting from index 1. The loop ends as soon as
    // the tag names a country.
    for (int i = 1; i < state.GetCountryCount() && !enemy.NamesCountry(); ++i)
        if (state.GetCountry(i)->GetTag() != player && state.GetCountry(i)->Exists())
            enemy = state.GetCountry(i)->GetTag();
    // The controller changes while the player remains the owner, so the missing text below is due
    // to control and not to ownership.
    pOccupied->SetController(enemy, state.GetDate(), false);
    // Both provinces are lifted out of the fog, so that the controller is what tells them apart.
    pFree->SetFogOfWar(false);
    pOccupied->SetFogOfWar(false);
    // Collects the waiting texts as well as those already floating, since a new one may be in
    // either list. The names are copied into strings, so the result stays valid when the map drops
    // a text.
    const auto texts = [](CProvince* pProvince) {
        std::vector<std::string> asTexts;
        CProvinceGfx* pRecord = g_pGraphicalMap->GetProvinceGfx(pProvince->GetId());
        for (CAnimatedMapText* pText : pRecord->GetQueuedTexts())
            asTexts.push_back(pText->GetText().ToStdString());
        for (CAnimatedMapText* pText : pRecord->GetActiveTexts())
            asTexts.push_back(pText->GetText().ToStdString());
        return asTexts;
    };
    // The map keeps what earlier months floated.
    const std::size_t iBefore = texts(pFree).size();
    const std::size_t iOccupiedBefore = texts(pOccupied).size();
    _pIdler->OnNewMonth();
    const std::vector<std::string> asFree = texts(pFree);
    ASSERT_EQ(iBefore + 1, asFree.size());
    // A twelfth of the yearly income, computed in float and printed with one decimal: an income of
    // 6 gives 0.5 and the text "+0.5".
    const float fMonthly = static_cast<float>(pFree->CalcTaxIncome().ToDouble()) * (1.0f / 12.0f);
    EXPECT_EQ("+" + CString(fMonthly, 1).ToStdString(), asFree.back());
    EXPECT_EQ(iOccupiedBefore, texts(pOccupied).size()) << "an occupied province floated its tax";
    // In the fog: nothing.
    pFree->SetFogOfWar(true);
    _pIdler->OnNewMonth();
    EXPECT_EQ(asFree.size(), texts(pFree).size());
    pFree->SetFogOfWar(false);
    // The year floats the direct tax where there is one above nothing.
    const float fDirect = static_cast<float>(
        (pFree->CalcTaxIncome() * pFree->GetModifier(_KEYWORD_DIRECT_TAX_PERCENTAGE_)).ToDouble());
    _pIdler->OnNewYear();
    EXPECT_EQ(asFree.size() + (fDirect > 0.0001f ? 1 : 0), texts(pFree).size());
}

TEST_F(InGameMenuTest, TheIconsSwitchTheRoutesAndClosingWritesThemToTheCustomFile)
{
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    Click(Button("menu_panel", "menu_message_button"));
    // One row for each message type, whatever the number in the bundled world.
    ASSERT_EQ(GetMessageTypeDatabase()->GetTypes().GetCount(), List("menu_message_settings", "settings")->GetRowCount());
    CMessageSettingEntry* pRow = SettingRow("COLFAIL");
    ASSERT_NE(nullptr, pRow);
    CMessageType* pType = pRow->GetMessageType();
    CCheckBox* pLog = pRow->GetIcon("messageicon_log");
    ASSERT_NE(nullptr, pLog);
    EXPECT_EQ(pType->IsLogged(), pLog->IsChecked());
    // Read before the click; the test then flips the route either way, so it does not depend on
    // the setting the world starts with. The popup route is kept to show that one icon leaves the
    // others alone.
    const bool bWas = pType->IsLogged();
    const bool bPopup = pType->IsPopup();
    if (bWas)
        pLog->Uncheck();
    else
        pLog->CheckAndNotify();
    EXPECT_EQ(!bWas, pType->IsLogged());
    EXPECT_EQ(bPopup, pType->IsPopup());
    EXPECT_FALSE(fs::exists(CustomFile())) << "an icon wrote the file";
    // Its tooltip tells the new route.
    const std::string sTooltip = _pIdler->GetTooltip(pLog)._sText.ToStdString();
    // The tooltip follows the new state: if the type was logged before, it now says "no". The
    // row's own button has none.
    EXPECT_EQ(std::string("In the message log: ") + (bWas ? "no" : "yes"), sTooltip);
    EXPECT_EQ("", _pIdler->GetTooltip(pRow->GetButton())._sText.ToStdString());

    Click(Button("menu_message_settings", "close"));
    ASSERT_TRUE(fs::exists(CustomFile()));
    EXPECT_EQ(!bWas, CustomLogsType("COLFAIL"));
    EXPECT_TRUE(Page("menu_panel")->IsShown());
}

TEST_F(InGameMenuTest, AfterAResetClosingWritesNothingUntilARouteChanges)
{
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    Click(Button("menu_panel", "menu_message_button"));
    // Closing writes the file even though no route was touched, which gives the reset below
    // something to delete.
    Click(Button("menu_message_settings", "close"));
    ASSERT_TRUE(fs::exists(CustomFile()));

    Click(Button("menu_panel", "menu_message_button"));
    const std::size_t iDialogs = _pIdler->GetDialogCount();
    Click(Button("menu_message_settings", "reset"));
    // The reset removes the file at once, without waiting for the page to close.
    EXPECT_FALSE(fs::exists(CustomFile()));
    EXPECT_EQ(iDialogs + 1, _pIdler->GetDialogCount()) << "no restart notice";
    // A popup's cancel and the page's close keep the reset.
    Click(SettingRow("COLFAIL")->GetButton());
    ASSERT_NE(nullptr, _pIdler->GetMessageSettingPopup());
    Click(_pIdler->GetMessageSettingPopup()->GetWindow()->FindButton("cancel_button"));
    EXPECT_EQ(nullptr, _pIdler->GetMessageSettingPopup());
    Click(Button("menu_message_settings", "close"));
    // The same close wrote the file at the start of this test. After a reset it must not, or the
    // old routes would be back at the next start.
    EXPECT_FALSE(fs::exists(CustomFile())) << "the reset was lost";
    // A route changed again is the player's: the next close writes.
    Click(Button("menu_panel", "menu_message_button"));
    CCheckBox* pMap = SettingRow("COLFAIL")->GetIcon("messageicon_map");
    if (pMap->IsChecked())
        pMap->Uncheck();
    else
        pMap->CheckAndNotify();
    Click(Button("menu_message_settings", "close"));
    EXPECT_TRUE(fs::exists(CustomFile()));
}

TEST_F(InGameMenuTest, ASecondPopupTakesThePlaceOfTheFirstAndItsOkWrites)
{
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    Click(Button("menu_panel", "menu_message_button"));
    Click(SettingRow("COLFAIL")->GetButton());
    CPopup* pFirst = _pIdler->GetMessageSettingPopup();
    ASSERT_NE(nullptr, pFirst);
    CMessageSettingEntry* pSecondRow = SettingRow("CHATMESSAGE");
    ASSERT_NE(nullptr, pSecondRow);
    // Pressed with the first popup still open. The first pointer is not used again, as its popup
    // gives way to the new one.
    Click(pSecondRow->GetButton());
    CPopup* pSecond = _pIdler->GetMessageSettingPopup();
    ASSERT_NE(nullptr, pSecond);
    CWindow* pWindow = pSecond->GetWindow();
    CCheckBox* pLog = pWindow->FindCheckBox("log_button");
    // Read before the box is changed; the route itself is compared after the OK.
    const bool bWas = pSecondRow->GetMessageType()->IsLogged();
    if (bWas)
        pLog->Reset();
    else
        pLog->Check();
    Click(pWindow->FindButton("ok_button"));
    EXPECT_EQ(nullptr, _pIdler->GetMessageSettingPopup());
    EXPECT_EQ(!bWas, pSecondRow->GetMessageType()->IsLogged());
    // The OK writes the file by itself, with the settings page still open, where an icon's change
    // waits for the page to close.
    ASSERT_TRUE(fs::exists(CustomFile()));
    EXPECT_EQ(!bWas, CustomLogsType("CHATMESSAGE"));
    Frame();
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameMenuTest, QuitAndResignAskFirstAndTheNextFrameCarriesTheRequestOut)
{
    ASSERT_FALSE(_pApplication->IsQuitting());
    // A pending screen may already be there, so the later checks compare with this one and not
    // with null.
    CIdler* pPendingBefore = _pApplication->GetPendingScreen();
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    for (const char* pButton : {"menu_quit_button", "menu_resign_button"})
    {
        Click(Button("menu_panel", pButton));
        auto* pDialog = dynamic_cast<CQuitDialog*>(LastDialog());
        ASSERT_NE(nullptr, pDialog) << pButton;
        Click(pDialog->GetDeclineButton());
        // A request would be carried out in this frame, so the checks after it show that No left
        // neither a request nor an effect.
        Frame();
        EXPECT_FALSE(_pIdler->IsQuitRequested()) << pButton;
        EXPECT_FALSE(_pIdler->IsResignRequested()) << pButton;
        EXPECT_FALSE(_pApplication->IsQuitting()) << pButton;
        EXPECT_EQ(pPendingBefore, _pApplication->GetPendingScreen()) << pButton;
        EXPECT_TRUE(_pIdler->IsGameMenuShown()) << pButton;
    }
    Click(Button("menu_panel", "menu_resign_button"));
    auto* pResign = dynamic_cast<CQuitDialog*>(LastDialog());
    ASSERT_NE(nullptr, pResign);
    EXPECT_EQ("RESIGN", pResign->GetKind().ToStdString());
    Click(pResign->GetAgreeButton());
    EXPECT_TRUE(_pIdler->IsResignRequested());
    EXPECT_EQ(pPendingBefore, _pApplication->GetPendingScreen()) << "the request was carried out before the frame";
    Frame();
    EXPECT_NE(pPendingBefore, _pApplication->GetPendingScreen());
    EXPECT_NE(nullptr, dynamic_cast<CBackEnd*>(_pApplication->GetPendingScreen()));
    // The request must be carried out once. The screen made by the first frame is kept and must
    // still be the pending one after a second frame.
    CIdler* pNext = _pApplication->GetPendingScreen();
    Frame();
    EXPECT_EQ(pNext, _pApplication->GetPendingScreen()) << "a second frame made another screen";

    // The first controller has already been resigned from, so the quit is tried on a new one.
    MakeIdler(false);
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    Click(Button("menu_panel", "menu_quit_button"));
    auto* pQuit = dynamic_cast<CQuitDialog*>(LastDialog());
    ASSERT_NE(nullptr, pQuit);
    Click(pQuit->GetAgreeButton());
    EXPECT_TRUE(_pIdler->IsQuitRequested());
    EXPECT_FALSE(_pApplication->IsQuitting());
    Frame();
    EXPECT_TRUE(_pApplication->IsQuitting());
}

TEST_F(InGameMenuTest, ResigningFromANetworkGameLeavesItForALocalSession)
{
    KeepPostedCommands();
    MakeIdler(true);
    // Makes sure the test starts in the network session, so that the different name at the end
    // shows a real change.
    ASSERT_EQ("S", _pApplication->GetSession()->GetName().ToStdString());
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    Click(Button("menu_panel", "menu_resign_button"));
    auto* pResign = dynamic_cast<CQuitDialog*>(LastDialog());
    ASSERT_NE(nullptr, pResign);
    Click(pResign->GetAgreeButton());
    Frame();
    EXPECT_NE(nullptr, dynamic_cast<CBackEnd*>(_pApplication->GetPendingScreen()));
    // Fetched after the frame, since resigning has put another session in place and a pointer from
    // before would name the old one.
    CSession* pSession = _pApplication->GetSession();
    ASSERT_NE(nullptr, pSession);
    EXPECT_EQ("InitialSession", pSession->GetName().ToStdString());
    EXPECT_EQ(CSession::_MODE_LOCAL_, pSession->GetMode());
    // The screen handed over runs no more frames; dropping it touches no freed session.
    Frame();
    DropIdler();
}

TEST_F(InGameMenuTest, TheEmpireWindowClosesTheMenuWithItsPageAndTheMenuClosesTheEmpireWindow)
{
    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    Click(Button("menu_panel", "menu_options_button"));
    ASSERT_TRUE(_pIdler->GetSettingsMenu()->IsOpen());
    // Opened over the options page on purpose: CloseGameMenu would go back to the main panel from
    // there, but here the whole menu has to go.
    _pIdler->ToggleHreView();
    ASSERT_NE(nullptr, _pIdler->GetHreView());
    EXPECT_TRUE(_pIdler->GetHreView()->IsShown());
    EXPECT_FALSE(_pIdler->IsGameMenuShown()) << "the menu came back to its main panel";
    EXPECT_FALSE(_pIdler->GetSettingsMenu()->IsOpen());

    Click(_pIdler->GetMenuBar()->FindButton("menu_button"));
    EXPECT_TRUE(_pIdler->IsGameMenuShown());
    // The empire window is hidden, not destroyed, so the pointer from GetHreView can still be
    // asked.
    EXPECT_FALSE(_pIdler->GetHreView()->IsShown());
}
#endif
