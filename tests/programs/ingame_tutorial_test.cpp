// The tutorial player over the bundled world: the reader over small fixture folders (names,
// case, order, eleven windows, "Yes", a file that cannot be opened), a page's commands and
// windows on a recording host with the bundled window types, page advance by "NextButton"
// and by trigger, the hint window, and the in-game screen's part: the tutorial flag starts
// the tutorial, a text page blocks the pause, and the end hands over to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "ingametest.h"
#include "command/tutorialeffectcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "foundation/textrequest.h"
#include "frontend/frontend.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "military/war.h"
#include "render/scene.h"
#include "shell/qevsettings.h"
#include "tutorial/tutorial.h"

#ifdef QEV_GAME_DIR
namespace
{

// The call runs while the program's static objects are built, before main, and the bool exists
// only to make it happen; no test reads it.
[[maybe_unused]] const bool s_bTutorialGame = CBundledGame::Register(false);

// Builds the expected text from the same key in the current language setting, so the tests compare
// against whatever language is set instead of fixed English words.
std::string Text(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
}

// Records what the pages ask of the screen; windows come from the real GUI manager.
class CRecordingHost : public CTutorialHost
{
public:
    CGuiManager* GetGuiManager() const override { return CGuiManager::GetInstance(); }
    CScene* GetScene() override { return &_scene; }
    // Shares one list with the interface commands, so the tests can check the order between the
    // two kinds of call.
    void GoToProvince(std::int32_t iProvinceId) override { _asCalls.push_back("goto " + std::to_string(iProvinceId)); }
    // Joins the parts into one line: subject, then verb and argument if they are not empty, then
    // the number if it is not zero. Zoom with 650 gives "zoom #650". A number of 0 leaves no mark,
    // so a line without "#" may stand for a zero or for no number at all.
    void RunInterfaceCommand(const CString& sSubject, const CString& sVerb, const CString& sArgument,
                             std::int32_t iNumber) override
    {
        std::string sCall = sSubject.ToStdString();
        for (const CString& s : {sVerb, sArgument})
            if (!s.IsEmpty())
                sCall += " " + s.ToStdString();
        if (iNumber != 0)
            sCall += " #" + std::to_string(iNumber);
        _asCalls.push_back(sCall);
    }
    // Takes ownership and never executes the command. A change in the game state during these
    // tests would therefore have to come from the page itself.
    void PostCommand(CCommand* pCommand) override { _apPosted.emplace_back(pCommand); }

    std::vector<std::string> _asCalls;
    std::vector<std::unique_ptr<CCommand>> _apPosted;
    CScene _scene;
};

// Runs a tutorial manager on a folder the test fills, with the recording host in place of the
// in-game screen. The manager holds a pointer to the host, so the host is declared before it and
// outlives it.
class TutorialTest : public CBundledGameTest
{
protected:
    void TearDown() override
    {
        // The manager has to go while the GUI manager is still up, so it is dropped before the
        // base class tears down.
        _pManager.reset();
        // The closed windows go at the manager's next update.
        CList<CInputEvent> none;
        CGuiManager::GetInstance()->Update(nullptr, nullptr, none);
        CBundledGameTest::TearDown();
    }

    // Call it after the fixture files have been put in the folder, since the tests expect the
    // tutorials to be there at once. A second call replaces the manager and leaves earlier
    // references to it dangling.
    CTutorialManager& Load()
    {
        _pManager = std::make_unique<CTutorialManager>(&_host, CString(_folder.Path()));
        return *_pManager;
    }

    // The current tutorial counts from 0 but GetTutorial counts from 1, hence the added one. The
    // result is null when the page index lies outside the tutorial, as it may once the last page
    // has ended. A tutorial must have been started: with a current index of -1 this would ask for
    // number 0.
    CTutorialPage* Current()
    {
        CTutorial* pTutorial = _pManager->GetTutorial(_pManager->GetCurrent() + 1);
        const int iPage = pTutorial->GetCurrentPage();
        return iPage >= 0 && iPage < pTutorial->GetPageCount() ? pTutorial->GetPage(iPage) : nullptr;
    }

    // A missing window gives a null button here, so a lookup can be chained on a page's main
    // window without a check in between.
    static CEngineButton* Button(CWindow* pWindow, const char* pName)
    {
        return pWindow != nullptr ? pWindow->FindButton(CString(pName)) : nullptr;
    }

    CTempFolder _folder;
    CRecordingHost _host;
    std::unique_ptr<CTutorialManager> _pManager;
};

TEST_F(TutorialTest, TheReaderTakesTxtNamesInListingOrderAndItsKeysAsWritten)
{
    // Eleven windows are one more than a page keeps; the second page below checks that the tenth
    // is the last.
    std::string sEleven;
    for (int i = 1; i <= 11; ++i)
        sEleven += "\twindow = w" + std::to_string(i) + "\n";
    // The files are put in out of order on purpose. "b.TXT" must be left out because the ending's
    // case counts, while "notes_txt" is taken although it has no dot. That leaves A.txt, c.txt and
    // notes_txt, numbered 1 to 3 by name.
    _folder.Put("b.TXT", "title = upper\n");
    _folder.Put("notes_txt", "title = notes\n");
    _folder.Put("c.txt", "title = late\npage = { text1 = A }\ncountry = swe\npage = { text1 = B }\n");
    // Order inside the block matters. A text or window_size belongs to the window named before it,
    // so T1 goes to w1 and 300 by 200 to w2, and "early" comes before there is a window.
    // File-level keys act as defaults for the pages that follow, and a page may override them.
    _folder.Put("A.txt",
                "title = first\ndesc = \"About it\"\ncountry = dan\ninteractive = Yes\nexclusive = yes\n"
                "tutorial_window = main\nsave_game = \"start.qev\"\nunknown_key = { a = b }\n"
                "page = {\n"
                "\ttext = early\n\twindow = w1\n\ttext = T1\n\twindow = w2\n\twindow_size = { 300 200 }\n"
                "\ttext3 = key3\n\ttutorial_window_position = { 100 250 }\n\ttutorial_window_size = { 1 2 3 }\n"
                "\tselect_province = word\n\tgoto = 12\n\tgoto = 7\n\tzoom = -4\n\tselect_units = 3\n\tmapmode = trade\n"
                "\tpanel = economy\n\tprovince_panel = cot\n\tdomestic_panel = court\n\tclose_window = province\n"
                "\tmessage_log = yes\n\tselect_army = 1\n\tselect_navy = 2\n"
                "\targs = { A = k1 B = k2 }\n\targs = { C = k3 }\n"
                "\ttrigger = { stability = 1 }\n\teffect = { treasury = 5 }\n"
                "}\n"
                "page = {\n" + sEleven + "\tinteractive = no\n\ttutorial_window = other\n}\n"
                "interactive = yes\n");
    CTutorialManager& manager = Load();
    ASSERT_EQ(3, manager.GetCount()) << LogText();
    EXPECT_EQ("first", manager.GetTutorial(1)->GetTitle().ToStdString());
    EXPECT_EQ("late", manager.GetTutorial(2)->GetTitle().ToStdString());
    EXPECT_EQ("notes", manager.GetTutorial(3)->GetTitle().ToStdString());

    const CTutorial& first = *manager.GetTutorial(1);
    EXPECT_EQ("About it", first.GetDescription().ToStdString());
    // The file says "dan"; the tag comes out in capitals.
    EXPECT_EQ("DAN", first.GetCountry().GetText().ToStdString());
    EXPECT_EQ("start.qev", first.GetSaveGame().ToStdString());
    ASSERT_EQ(2, first.GetPageCount());
    const CTutorialPage& page = *first.GetPage(0);
    EXPECT_FALSE(page.IsInteractive()); // "Yes" is not "yes"
    EXPECT_TRUE(page.IsExclusive());
    EXPECT_EQ("main", page.GetMainWindowType().ToStdString());
    EXPECT_EQ(2, page.GetWindowCount());
    EXPECT_EQ("w1", page.GetWindowType(0).ToStdString());
    EXPECT_EQ("T1", page.GetWindowText(0).ToStdString());
    // w1 was given no size, and zero by zero is how that reads back.
    EXPECT_EQ(CIntPair(0, 0), page.GetWindowSize(0));
    EXPECT_EQ("", page.GetWindowText(1).ToStdString());
    EXPECT_EQ(CIntPair(300, 200), page.GetWindowSize(1));
    // The numbered text keys count from 1 in the file and from 0 here, so text3 is slot 2.
    EXPECT_EQ("key3", page.GetTextKey(2).ToStdString());
    EXPECT_EQ(CIntPair(100, 250), page.GetMainWindowPosition());
    // Three numbers do not make a pair, so the whole size is dropped instead of keeping the first
    // two.
    EXPECT_EQ(CIntPair(0, 0), page.GetMainWindowSize());
    // A word where a number is expected reads as 0.
    EXPECT_EQ(0, page.GetProvinceToSelect());
    // A repeated key overwrites: goto was 12 first and 7 after it.
    EXPECT_EQ(7, page.GetProvinceToCentre());
    EXPECT_EQ(-4, page.GetZoom());
    EXPECT_EQ(3, page.GetUnitsToSelect());
    EXPECT_EQ("trade", page.GetMapMode().ToStdString());
    // The keys panel, province_panel and domestic_panel fill one common list in the order they are
    // written.
    ASSERT_EQ(3u, page.GetPanels().size());
    EXPECT_EQ("economy", page.GetPanels()[0].ToStdString());
    EXPECT_EQ("cot", page.GetPanels()[1].ToStdString());
    EXPECT_EQ("court", page.GetPanels()[2].ToStdString());
    ASSERT_EQ(1u, page.GetWindowsToClose().size());
    // A second args block starts at the first slot again.
    EXPECT_EQ("C", page.GetArgumentName(0).ToStdString());
    EXPECT_EQ("k3", page.GetArgumentKey(0).ToStdString());
    EXPECT_EQ("", page.GetArgumentName(1).ToStdString());
    EXPECT_EQ(1, page.GetTriggerCount());
    EXPECT_EQ(1, page.GetEffectCount());

    const CTutorialPage& second = *first.GetPage(1);
    // The eleventh window is dropped and does not push out an earlier one, so the last slot still
    // holds w10.
    EXPECT_EQ(10, second.GetWindowCount());
    EXPECT_EQ("w10", second.GetWindowType(9).ToStdString());
    EXPECT_EQ("other", second.GetMainWindowType().ToStdString());
    // The second page does not mention exclusive, so it has the file's value, while its own
    // tutorial_window wins over the file's "main".
    EXPECT_TRUE(second.IsExclusive());

    // The country reaches only the pages read after it.
    const CTutorial& late = *manager.GetTutorial(2);
    EXPECT_TRUE(late.GetPage(0)->GetCountry().IsNull());
    EXPECT_EQ("SWE", late.GetPage(1)->GetCountry().GetText().ToStdString());
    EXPECT_TRUE(manager.GetTutorial(3)->GetCountry().IsNull());
}

TEST_F(TutorialTest, AFileThatCannotBeOpenedIsLoggedAndSkipped)
{
    _folder.Put("a.txt", "title = one\n");
    // A link to nothing is listed like a file but fails to open. Taking away the read permission
    // would not do, because a test run as root could still open the file.
    std::filesystem::create_symlink(_folder.Join("nowhere"), _folder.Join("b.txt"));
    _folder.Put("c.txt", "title = three\n");
    CTutorialManager& manager = Load();
    // The skipped file leaves no gap in the numbering: c.txt becomes tutorial 2.
    ASSERT_EQ(2, manager.GetCount());
    EXPECT_EQ("three", manager.GetTutorial(2)->GetTitle().ToStdString());
    EXPECT_NE(std::string::npos, ErrorLines().find("b.txt")) << ErrorLines();
}

TEST_F(TutorialTest, AnEmptyFolderGivesNoTutorialAndStartDoesNothing)
{
    CTutorialManager& manager = Load();
    EXPECT_EQ(0, manager.GetCount());
    // With nothing to start, the index stays at -1. Update must then answer false, since true
    // means that a tutorial has ended, and the missing page counts as interactive so that it
    // blocks nothing.
    manager.Start(0);
    EXPECT_EQ(-1, manager.GetCurrent());
    EXPECT_FALSE(manager.Update());
    EXPECT_TRUE(manager.IsPageInteractive());
}

TEST_F(TutorialTest, StartClampsTheIndex)
{
    for (const char* pName : {"a.txt", "b.txt", "c.txt"})
        _folder.Put(pName, "page = { }\n");
    CTutorialManager& manager = Load();
    // Three tutorials give the indices 0 to 2, so -3 becomes 0, and 3 and 99 become 2. The last
    // row goes back to 0 to show that a start after a clamped one works as usual.
    const struct
    {
        int iIndex;
        int iCurrent;
    } aCases[] = {{-3, 0}, {1, 1}, {2, 2}, {3, 2}, {99, 2}, {0, 0}};
    for (const auto& c : aCases)
    {
        manager.Start(c.iIndex);
        EXPECT_EQ(c.iCurrent, manager.GetCurrent()) << c.iIndex;
    }
}

TEST_F(TutorialTest, ATextPageSendsItsCommandsInOrderAndShowsItsTexts)
{
    // The first page mixes keys that send something with keys that must not. The values 0 for zoom
    // and select_units and the unknown panel name leave no call, while select_province = 0 does.
    _folder.Put("t.txt",
                "country = SWE\ntutorial_window = tutorial_window\nexclusive = yes\n"
                "page = {\n\tclose_window = province\n\tclose_window = all\n\tgoto = 3\n\tselect_province = 0\n\tzoom = 0\n"
                "\tselect_units = 0\n\tmapmode = political\n\tpanel = economy\n\tpanel = nonsense\n\tpanel = cot\n"
                "\ttext1 = TUT1_P1_A\n\ttext3 = TUT1_P1_B\n\twindow = tutorial_hint\n}\n"
                "page = {\n\texclusive = no\n\tzoom = 650\n\tselect_units = 57\n}\n");
    CTutorialManager& manager = Load();
    manager.Start(0);
    // The calls come in the page's fixed order and not in the file's. "all" takes the place of the
    // single close of the province window, "goto 0" comes from the written select_province = 0,
    // and the exclusive command is last.
    EXPECT_EQ((std::vector<std::string>{"close_all", "goto 3", "goto 0", "province open", "mapmode political",
                                        "economy", "province tab cot", "exclusive yes"}),
              _host._asCalls);
    CTutorialPage* pPage = Current();
    ASSERT_NE(nullptr, pPage);
    CWindow* pMain = pPage->GetMainWindow();
    ASSERT_NE(nullptr, pMain);
    EXPECT_TRUE(pMain->IsShown());
    EXPECT_EQ(Text("TUT1_P1_A"), pMain->FindTextBox(CString("Text1"))->GetText().ToStdString());
    // A key the page leaves empty gives an empty text.
    EXPECT_EQ("", pMain->FindTextBox(CString("Text2"))->GetText().ToStdString());
    EXPECT_EQ(Text("TUT1_P1_B"), pMain->FindTextBox(CString("Text3"))->GetText().ToStdString());
    ASSERT_NE(nullptr, pPage->GetWindow(0));
    EXPECT_TRUE(pPage->GetWindow(0)->IsShown());
    // An open text page is not interactive; this answer is what the in-game screen's pause depends
    // on.
    EXPECT_FALSE(manager.IsPageInteractive());

    // No trigger: only the button ends the page; the next page opens in the same update.
    EXPECT_FALSE(manager.Update());
    EXPECT_EQ(pPage, Current());
    // Only the second page's calls should be compared below.
    _host._asCalls.clear();
    Click(Button(pMain, "NextButton"));
    EXPECT_FALSE(manager.Update());
    // The closed window may already be deleted, so the manager is asked whether it still knows the
    // pointer before the window itself is read.
    EXPECT_FALSE(CGuiManager::GetInstance()->HasObject(pMain) && pMain->IsShown());
    EXPECT_NE(pPage, Current());
    // The page's own "exclusive = no" beats the file's "yes". Keys the page leaves out send
    // nothing, so no goto appears.
    EXPECT_EQ((std::vector<std::string>{"zoom #650", "units #57", "exclusive no"}), _host._asCalls);

    // The last page's end: true on that update and on every later one.
    Click(Button(Current()->GetMainWindow(), "NextButton"));
    EXPECT_TRUE(manager.Update());
    EXPECT_TRUE(manager.Update());
    EXPECT_TRUE(manager.IsPageInteractive());
}

TEST_F(TutorialTest, ATriggerThatHoldsEndsATextPageAtTheNextUpdate)
{
    // At the bundled world's start the first trigger already holds and the second does not yet, so
    // one update goes on without a click and the next one stays.
    _folder.Put("t.txt",
                "country = SWE\ntutorial_window = tutorial_window\n"
                "page = { trigger = { year = 1400 } }\npage = { trigger = { year = 1900 } }\n");
    CTutorialManager& manager = Load();
    manager.Start(0);
    CTutorialPage* pFirst = Current();
    ASSERT_NE(nullptr, pFirst->GetMainWindow());
    EXPECT_FALSE(manager.Update());
    CTutorialPage* pSecond = Current();
    EXPECT_NE(pFirst, pSecond);
    EXPECT_FALSE(manager.Update());
    EXPECT_EQ(pSecond, Current());
}

TEST_F(TutorialTest, AnInteractivePageShowsItsTaskHintAndCompletionWindows)
{
    // The three windows have fixed roles by their order: slot 0 is the task, slot 1 the hint and
    // slot 2 the completion window. The args block stands after the texts and must still reach
    // them.
    _folder.Put("t.txt",
                "country = SWE\ninteractive = yes\n"
                "page = {\n\tzoom = 300\n\tmapmode = trade\n"
                "\twindow = tutorial_task\n\ttext = TUT3_TASK\n\twindow = tutorial_hint\n\ttext = TUT3_HINT\n"
                "\twindow = tutorial_done\n\ttext = TUT3_DONE\n\targs = { GOAL = TUT3_GOAL }\n"
                "\ttrigger = { year = 1400 }\n}\n");
    CTutorialManager& manager = Load();
    manager.Start(0);
    // Zoom, map mode and the exclusive command belong to text pages.
    EXPECT_TRUE(_host._asCalls.empty());
    EXPECT_TRUE(manager.IsPageInteractive());
    CTutorialPage* pPage = Current();
    CWindow* pTask = pPage->GetWindow(0);
    CWindow* pHint = pPage->GetWindow(1);
    CWindow* pDone = pPage->GetWindow(2);
    ASSERT_TRUE(pTask != nullptr && pHint != nullptr && pDone != nullptr);
    EXPECT_TRUE(pTask->IsShown());
    EXPECT_FALSE(pHint->IsShown());
    EXPECT_FALSE(pDone->IsShown());
    const std::string sTask = pTask->FindTextBox(CString("Text1"))->GetText().ToStdString();
    // The argument's value is itself a text key: $GOAL$ is replaced by the text of TUT3_GOAL, not
    // by the key's name.
    EXPECT_NE(std::string::npos, sTask.find(Text("TUT3_GOAL"))) << sTask;
    EXPECT_EQ(std::string::npos, sTask.find("$GOAL$")) << sTask;

    // The task's button toggles the hint. It is pressed a third time so that the hint is open
    // again when its own close button is tried.
    Click(Button(pTask, "HintButton"));
    EXPECT_TRUE(pHint->IsShown());
    Click(Button(pTask, "HintButton"));
    EXPECT_FALSE(pHint->IsShown());
    Click(Button(pTask, "HintButton"));
    Click(Button(pHint, "CloseButton"));
    EXPECT_FALSE(pHint->IsShown());

    // The trigger shows the completion window on every update; only Next ends the page.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(manager.Update());
        EXPECT_EQ(pPage, Current());
        // The task window gives way to the completion window, and must not come back on later
        // updates.
        EXPECT_FALSE(pTask->IsShown());
        EXPECT_TRUE(pDone->IsShown());
    }
    // This is the only page, so ending it ends the tutorial and the update answers true.
    Click(Button(pDone, "NextButton"));
    EXPECT_TRUE(manager.Update());
}

TEST_F(TutorialTest, APageWithEffectsPostsOneCommandNamingItAndChangesNothingItself)
{
    // The first page has no effects, to show that a command is posted for the second page alone;
    // that page has two effect blocks, which must share one command.
    _folder.Put("t.txt",
                "country = SWE\ntutorial_window = tutorial_window\n"
                "page = { }\n"
                "page = {\n\teffect = { set_country_flag = fixture_flag }\n\teffect = { treasury = 50 }\n}\n");
    CCountry* pSweden = GetGameState().GetCountry(GetCountryDatabase()->FindTag(CString("SWE")).GetIndex());
    // Taken before anything runs, to be compared at the end with the treasury after the page has
    // opened.
    const double fTreasury = pSweden->GetTreasury().ToDouble();
    CTutorialManager& manager = Load();
    manager.Start(0);
    // A page without effects posts nothing.
    EXPECT_TRUE(_host._apPosted.empty());
    Click(Button(Current()->GetMainWindow(), "NextButton"));
    // This update ends the first page and opens the second, and opening it posts the command.
    manager.Update();
    ASSERT_EQ(1u, _host._apPosted.size());
    auto* pCommand = dynamic_cast<CTutorialEffectCommand*>(_host._apPosted[0].get());
    ASSERT_NE(nullptr, pCommand);
    // The command carries the file's name, the page's index from 0 and the country, and is checked
    // by these. Page 1 is therefore the second page.
    EXPECT_EQ("t.txt", pCommand->GetFile().ToStdString());
    EXPECT_EQ(1, pCommand->GetPage());
    EXPECT_EQ("SWE", pCommand->GetCountry().GetText().ToStdString());
    EXPECT_FALSE(pSweden->GetFlags().HasSet(CString("fixture_flag")));
    EXPECT_DOUBLE_EQ(fTreasury, pSweden->GetTreasury().ToDouble());
}

// The in-game screen's part over the bundled tutorials.
class InGameTutorialTest : public CInGameTest<>
{
protected:
    // Calls the bundled game's set-up directly, because the player and the tutorial flag have to
    // be in the game state before the screen is made. If the player cannot be set up, the
    // assertion returns early and no screen exists.
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        ASSERT_TRUE(CNewGameStart::SetUpPlayer(*_pApplication, "SWE")) << LogText();
        GetGameState().SetTutorial(true);
        GetGameState().SetTutorialNumber(1);
        MakeIdler(false);
    }
};

TEST_F(InGameTutorialTest, TheFlagStartsTheTutorialItsTextPagesBlockThePauseAndItsEndLeavesTheGame)
{
    // Making the screen does not start the tutorial; its first update reads the flag and does.
    EXPECT_FALSE(_pIdler->IsTutorialRunning());
    _pIdler->Update();
    ASSERT_TRUE(_pIdler->IsTutorialRunning());
    CTutorialManager* pManager = _pIdler->GetTutorialManager();
    // The game state's number counts from 1 and the manager's index from 0, so number 1 is index
    // 0.
    EXPECT_EQ(0, pManager->GetCurrent());
    CTutorial* pTutorial = pManager->GetTutorial(1);
    CWindow* pWindow = pTutorial->GetPage(0)->GetMainWindow();
    ASSERT_NE(nullptr, pWindow);
    EXPECT_TRUE(pWindow->IsShown());
    EXPECT_EQ(Text("TUT1_P1_A"), pWindow->FindTextBox(CString("Text1"))->GetText().ToStdString());

    const bool bPaused = _pIdler->IsPaused();
    _pIdler->TogglePause();
    EXPECT_EQ(bPaused, _pIdler->IsPaused());

    // The manager goes with the tutorial's end.
    const int iPages = pTutorial->GetPageCount();
    // The page count is read beforehand because the last round's update deletes the manager, and
    // pTutorial with it. After the loop pTutorial must not be used.
    for (int i = 0; i < iPages; ++i)
    {
        ASSERT_TRUE(_pIdler->IsTutorialRunning()) << i;
        ASSERT_EQ(i, pTutorial->GetCurrentPage());
        Click(pTutorial->GetPage(i)->GetMainWindow()->FindButton(CString("NextButton")));
        _pIdler->Update();
    }
    EXPECT_FALSE(_pIdler->IsTutorialRunning());
    EXPECT_TRUE(_pApplication->IsSwitchPending());
    // The switch is only pending at this point, so the in-game screen still exists and can be
    // asked.
    EXPECT_NE(nullptr, dynamic_cast<CFrontEnd*>(_pApplication->GetPendingScreen()));
    // Back in the front end the tutorial menu opens.
    EXPECT_TRUE(GetGameState().IsTutorial());
}

// The diplomacy lesson's war and peace pages: each is done when its trigger holds for the
// lesson's country (Denmark), and Next goes on.
TEST_F(InGameTutorialTest, TheDiplomacyLessonsWarAndPeacePagesAreDoneWhenTheirTriggersHold)
{
    // Starts lesson 5 directly, without waiting for an update to read the flag that the set-up
    // left for tutorial 1.
    _pIdler->SetTutorial(true, 5);
    CTutorial* pTutorial = _pIdler->GetTutorialManager()->GetTutorial(5);
    // The number depends on the folder's listing, so the file's name is checked first; another
    // file in the folder could shift it.
    ASSERT_EQ("05_diplomacy.txt", pTutorial->GetFileName().ToStdString());
    ASSERT_EQ(5, pTutorial->GetPageCount());
    // The first three pages have their Next button in the main window. The war and peace pages
    // after them have it in the completion window.
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(i, pTutorial->GetCurrentPage());
        Click(pTutorial->GetPage(i)->GetMainWindow()->FindButton(CString("NextButton")));
        _pIdler->Update();
    }
    const CCountryTag denmark = GetCountryDatabase()->FindTag("DAN");
    const CCountryTag sweden = GetCountryDatabase()->FindTag("SWE");
    // Slot 2 is the completion window, shown once the page's trigger holds. A page whose window is
    // not there yet counts as not done.
    const auto done = [&](int iPage) {
        CTutorialPage* pPage = pTutorial->GetPage(iPage);
        return pPage->GetWindow(2) != nullptr && pPage->GetWindow(2)->IsShown();
    };

    // War: not done while Denmark is at peace with Sweden.
    ASSERT_EQ(3, pTutorial->GetCurrentPage());
    ASSERT_TRUE(pTutorial->GetPage(3)->IsInteractive());
    _pIdler->Update();
    EXPECT_FALSE(done(3));
    // The war is handed to the game state and not deleted here; the pointer is kept to take both
    // sides out again for the peace page.
    CWar* pWar = new CWar();
    pWar->SetName("Lesson war");
    GetGameState().AddActiveWar(pWar);
    pWar->AddAttacker(denmark, false, false);
    pWar->AddDefender(sweden, false, false);
    // The country's own war state has to be refreshed after the sides change. Denmark's is enough,
    // as the lesson's triggers are asked for Denmark.
    GetGameState().GetCountry(denmark.GetIndex())->UpdateWarState(false);
    _pIdler->Update();
    EXPECT_TRUE(done(3));
    Click(pTutorial->GetPage(3)->GetWindow(2)->FindButton(CString("NextButton")));
    _pIdler->Update();

    // Peace: not done while the war lasts, done once it is over.
    ASSERT_EQ(4, pTutorial->GetCurrentPage());
    EXPECT_FALSE(done(4));
    // With both sides removed and its state refreshed, Denmark is at peace, though the war object
    // itself has not been taken away here.
    pWar->RemoveAttacker(denmark, false);
    pWar->RemoveDefender(sweden, false);
    GetGameState().GetCountry(denmark.GetIndex())->UpdateWarState(false);
    _pIdler->Update();
    EXPECT_TRUE(done(4));
    // The peace page is still open, so this also ends a tutorial in the middle of a page, which
    // must log no error.
    _pIdler->SetTutorial(false, 0);
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameTutorialTest, ANumberBelowOneStartsTheFirstTutorial)
{
    // The number counts from 1, so 0 is below the range and is raised to the first tutorial, index
    // 0.
    _pIdler->SetTutorial(true, 0);
    ASSERT_NE(nullptr, _pIdler->GetTutorialManager());
    EXPECT_EQ(0, _pIdler->GetTutorialManager()->GetCurrent());
    _pIdler->SetTutorial(false, 0);
    EXPECT_FALSE(_pIdler->IsTutorialRunning());
}

TEST_F(InGameTutorialTest, ThePagesEffectsReachTheGameOnTheTickAfterThePageBegins)
{
    CCountry* pSweden = GetGameState().GetCountry(GetGameState().GetPlayerTag().GetIndex());
    // The flag must be absent beforehand, or the check after the second update would prove
    // nothing.
    pSweden->GetFlags().ClearFlag(CString("tutorial_time"));
    // Tutorial 8: its second page sets the flag.
    _pIdler->SetTutorial(true, 8);
    CTutorial* pTutorial = _pIdler->GetTutorialManager()->GetTutorial(8);
    ASSERT_EQ("08_time.txt", pTutorial->GetFileName().ToStdString());
    Click(pTutorial->GetPage(0)->GetMainWindow()->FindButton(CString("NextButton")));
    // This update opens the second page, which only posts its command. The flag is still unset
    // after it, and the next update carries the command out.
    _pIdler->Update();
    ASSERT_EQ(1, pTutorial->GetCurrentPage());
    EXPECT_FALSE(pSweden->GetFlags().HasSet(CString("tutorial_time")));
    _pIdler->Update();
    EXPECT_TRUE(pSweden->GetFlags().HasSet(CString("tutorial_time"))) << LogText();
    _pIdler->SetTutorial(false, 0);
}

TEST_F(InGameTutorialTest, TheEffectCommandRunsTheNamedPageOnlyAndRefusesBadInput)
{
    const CCountryTag sweden = GetGameState().GetPlayerTag();
    CCountry* pSweden = GetGameState().GetCountry(sweden.GetIndex());
    // One call of the command and its expected outcome. pLogged is a piece of the error line to
    // look for; an empty one means that no error may be logged at all.
    struct SCase
    {
        const char* pFile;
        std::int32_t iPage;
        CCountryTag country;
        bool bValid;
        bool bSetsFlag;
        const char* pLogged;
    };
    // IsValid judges only the form: a plain file name, a page not below 0 and a real country.
    // Whether the file and page exist shows up in Execute, so page 4 of a file with pages 0 to 3
    // is valid but logs an error and sets nothing. A path is refused even if it leads back to the
    // same folder.
    const SCase aCases[] = {
        {"08_time.txt", 1, sweden, true, true, ""},
        {"08_time.txt", 0, sweden, true, false, ""},             // a page without effects
        {"08_time.txt", 4, sweden, true, false, "has 4 pages"},  // past the last page
        {"nosuch.txt", 1, sweden, true, false, "nosuch.txt"},
        {"../tutorial/08_time.txt", 1, sweden, false, false, "refused"},
        {"tutorial\\08_time.txt", 1, sweden, false, false, "refused"},
        {"..", 1, sweden, false, false, "refused"},
        {"", 1, sweden, false, false, "refused"},
        {"c:08_time.txt", 1, sweden, false, false, "refused"},
        {"08_time.txt", -1, sweden, false, false, "refused"},
        {"08_time.txt", 1, CCountryTag(), false, false, "refused"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(std::string(c.pFile) + " page " + std::to_string(c.iPage));
        // The first row sets the flag, so it is cleared for each row, as is the log, to keep one
        // row's result out of the next.
        pSweden->GetFlags().ClearFlag(CString("tutorial_time"));
        _pLog->Clear();
        CTutorialEffectCommand command(CString(c.pFile), c.iPage, c.country);
        // Asked once and kept, because a refusal writes to the log that is checked below.
        const bool bValid = command.IsValid();
        EXPECT_EQ(c.bValid, bValid);
        if (bValid)
            command.Execute();
        EXPECT_EQ(c.bSetsFlag, pSweden->GetFlags().HasSet(CString("tutorial_time")));
        if (*c.pLogged != '\0')
            EXPECT_NE(std::string::npos, ErrorLines().find(c.pLogged)) << ErrorLines();
        else
            EXPECT_EQ("", ErrorLines());
    }
    // A client may not send this command to the others, whatever it contains.
    EXPECT_FALSE(CTutorialEffectCommand().MayClientSend());

    // A network session: refused and logged on every machine.
    CTutorialEffectCommand command(CString("08_time.txt"), 1, sweden);
    KeepPostedCommands();
    // The same file, page and country were accepted in the first row, so the refusal can only come
    // from the kind of session.
    EXPECT_FALSE(command.IsValid());
    EXPECT_NE(std::string::npos, ErrorLines().find("not a single-player game")) << ErrorLines();
}

} // namespace
#endif
