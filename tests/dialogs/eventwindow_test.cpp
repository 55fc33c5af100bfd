// The event window on the small world: one button per option at the position types, the answer posted as select_event_option on a click or after the
// deadline (exclusive), and a window type that lacks a part still opening and answering.
#include "gamestate/smallworld.h"

#include "command/selecteventoptioncommand.h"
#include "dialogs/eventwindow.h"
#include "event/event.h"
#include "event/eventmanager.h"
#include "event/pendingevents.h"
#include "gui/button.h"
#include "gui/fixedwindow.h"
#include "gui/multispritebutton.h"
#include "gui/textbox.h"
#include "guiharness.h"

#include <string>
#include <tuple>
#include <vector>

namespace
{
    // Every part of the window; each test leaves out what its case is about.
    std::string Gui(bool bDescription = true, bool bOffset = true)
    {
        std::string s = "guiTypes = {\n"
                        " positionType = { name = \"event_option_start\" position = { x = 100 y = 200 } }\n";
        // Without this type the window still opens, but has no step to place one option below
        // another.
        if (bOffset)
            s += " positionType = { name = \"event_option_offset\" position = { x = 0 y = 40 } }\n";
        // The option button stands outside the window type: it is the pattern from which the
        // window makes one button for each option.
        s += " guiButtonType = { name = \"EventOptionButton\" quadTextureSprite = \"evt_button\""
             " buttonFont = \"test_font\" size = { x = 128 y = 32 } }\n"
             " windowType = { name = \"EventWindow\" position = { x = 0 y = 0 } size = { x = 400 y = 300 }"
             " background = \"evt_back\"\n"
             "  guiButtonType = { name = \"evt_back\" quadTextureSprite = \"evt_bg\" }\n"
             "  textBoxType = { name = \"Title\" font = \"test_font\" position = { x = 10 y = 10 } maxWidth = 380"
             " maxHeight = 20 }\n";
        if (bDescription)
            s += "  textBoxType = { name = \"Description\" font = \"test_font\" position = { x = 10 y = 40 }"
                 " maxWidth = 380 maxHeight = 100 }\n";
        return s + " }\n}\n";
    }

    // Fixture with two events of its own and a gui harness. Each test reads a gui text first, then
    // opens windows and deletes them itself.
    class EventWindowTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            // The base goes first, since the lines below work on the game state.
            CSmallWorldTest::SetUp();
            // Drops events loaded earlier, so that ids 10 and 11 can mean only the two read below.
            DestroyEventManager();
            GetGameState().GetPendingEvents().Clear();
            _Harness.AddSprite("evt_bg", 1, 400, 300);
            // Four frames over 512 pixels make each 128 wide, the width of the button type.
            _Harness.AddSprite("evt_button", 4, 512, 32);
            // Event 10 has two options, as many as the window holds without growing; event 11 has
            // five, three more than that.
            LoadEvents("country_event = { id = 10 title = T desc = D option = { name = A } option = { name = B } }\n"
                       "country_event = { id = 11 title = T desc = D option = { name = A } option = { name = B }"
                       " option = { name = C } option = { name = D } option = { name = E } }\n");
            // The last day of a long month, chosen so that adding two months is not trivial; the
            // deadline test relies on it.
            GetGameState().SetDate(CDate("1453.1.31"));
            StartSession(CSession::_MODE_HOST_);
        }

        void TearDown() override
        {
            GetGameState().GetPendingEvents().Clear();
            DestroyEventManager();
            CSmallWorldTest::TearDown();
        }

        void LoadEvents(const std::string& sText)
        {
            std::unique_ptr<CPersistentReader> pReader = Reader("events.txt", sText);
            GetEventManager().LoadFile(*pReader, pReader->GetFileName());
        }

        // Seed and province are fixed because they show up in each button's scope word, as in
        // 10_0_7_2.
        static CEventScope Scope(const char* pTag)
        {
            CEventScope scope;
            scope.SetCountry(Tag(pTag));
            scope.SetDate(GetGameState().GetDate());
            scope.SetSeed(7);
            scope.SetProvince(2);
            return scope;
        }

        // The window type is read once per case: a later read replaces types, never removes one.
        CEventWindow* Open(int iEvent)
        {
            // The caller owns the window and has to delete it; Update only reports that it is
            // finished.
            return new CEventWindow(&_screen, &_Harness.Manager(), &_Harness.Scene(),
                                    FindEvent(CId(EVENT_ID_TYPE, static_cast<std::uint32_t>(iEvent))), Scope("SWE"));
        }

        // The options posted so far, in order.
        std::vector<int> PostedOptions()
        {
            // Skips commands of other classes and leaves the queue as it is, so a second call
            // returns the earlier answers again. An unchanged list therefore means nothing new was
            // posted.
            std::vector<int> aiOptions;
            for (CCommand* pCommand : Posted())
                if (auto* pAnswer = dynamic_cast<CSelectEventOptionCommand*>(pCommand))
                    aiOptions.push_back(pAnswer->GetOption());
            return aiOptions;
        }

        // Counts the errors so far; the tests compare it with a count taken earlier, so older
        // errors don't matter.
        std::size_t ErrorCount() const { return Lines(_LOG_ERROR_).size(); }

        guiharness::CGuiHarness _Harness;
    };
}

TEST_F(EventWindowTest, OptionsStandAtTheStartAndFollowEachOtherByTheOffset)
{
    _Harness.ReadGui(Gui());
    // Taken after the gui text is read, so just the errors of opening the window are counted.
    const std::size_t iErrors = ErrorCount();
    for (const auto& [iEvent, iOptions] : {std::pair{10, 2}, std::pair{11, 5}})
    {
        CEventWindow* pWindow = Open(iEvent);
        ASSERT_NE(nullptr, pWindow->GetWindow());
        ASSERT_EQ(static_cast<std::size_t>(iOptions), pWindow->GetOptionButtons().size());
        for (int i = 0; i < iOptions; ++i)
        {
            const CMultiSpriteButton* pButton = pWindow->GetOptionButtons()[static_cast<std::size_t>(i)];
            // Each option stands 40 below the one before: option 0 at y 200, option 4 at 200 + 40
            // * 4 = 360.
            EXPECT_EQ(CPoint16(100, static_cast<std::int16_t>(200 + 40 * i)), pButton->GetPosition()) << i;
            // The buttons are children of the window under numbered names, event_option0 and so
            // on.
            EXPECT_EQ(pButton, pWindow->GetWindow()->FindChild(CString("event_option") + CString(i)));
            // The tooltip's word: event, option, seed, province.
            EXPECT_EQ(std::to_string(iEvent) + "_" + std::to_string(i) + "_7_2", pButton->GetScope().ToStdString());
        }
        // Past two options the background is drawn taller by an offset's height an option; its
        // width stays.
        ASSERT_NE(nullptr, pWindow->GetWindow()->GetBackground());
        // Two options leave the height at 300; five add three steps, 300 + 40 * 3 = 420.
        EXPECT_EQ(CPoint16(400, static_cast<std::int16_t>(300 + 40 * std::max(0, iOptions - 2))),
                  pWindow->GetWindow()->GetBackground()->GetSize())
            << iOptions;
        EXPECT_TRUE(pWindow->GetWindow()->IsShown());
        // The message is built only when the check fails, so back() is not called on an empty list
        // of errors.
        EXPECT_EQ(iErrors, ErrorCount()) << Lines(_LOG_ERROR_).back();
        // Deleting a window that was never answered must not post an option.
        delete pWindow;
        _Harness.Frame();
        EXPECT_EQ(std::vector<int>{}, PostedOptions());
    }
}

TEST_F(EventWindowTest, AClickPostsThatOptionOnceAndTheNextPollEndsTheWindow)
{
    _Harness.ReadGui(Gui());
    CEventWindow* pWindow = Open(11);
    // Beside the buttons nothing is posted.
    _Harness.MoveTo(20, 280);
    // The handler is given no option; with the mouse beside the buttons it finds none, posts
    // nothing and leaves the window open.
    pWindow->OnOptionClicked();
    EXPECT_TRUE(pWindow->Update());
    EXPECT_TRUE(PostedOptions().empty());
    // Options count from 0, so this is the fourth.
    _Harness.Click(*pWindow->GetOptionButtons()[3]);
    _Harness.Frame();
    EXPECT_EQ(std::vector<int>{3}, PostedOptions());
    // A second click, and the deadline passing before the poll, post nothing more.
    _Harness.Click(*pWindow->GetOptionButtons()[1]);
    _Harness.Frame();
    // One day past the deadline of 31 March. The window has its answer already, so the first
    // option must not be added to it.
    GetGameState().SetDate(CDate("1453.4.1"));
    EXPECT_FALSE(pWindow->Update());
    EXPECT_EQ(std::vector<int>{3}, PostedOptions());
    delete pWindow;
}

TEST_F(EventWindowTest, TheDeadlineTwoMonthsOnIsExclusiveAndAnswersWithTheFirstOptionOnce)
{
    _Harness.ReadGui(Gui());
    CEventWindow* pWindow = Open(10);
    // 31 January plus two months: the day count carries into March.
    EXPECT_EQ(CDate("1453.3.31"), pWindow->GetDeadline());
    // On the deadline day itself the window still waits for the player.
    GetGameState().SetDate(CDate("1453.3.31"));
    EXPECT_TRUE(pWindow->Update());
    EXPECT_TRUE(PostedOptions().empty());
    GetGameState().SetDate(CDate("1453.4.1"));
    EXPECT_FALSE(pWindow->Update());
    // Option 0, the first, is the answer given for a player who did not choose.
    EXPECT_EQ(std::vector<int>{0}, PostedOptions());
    delete pWindow;
}

TEST_F(EventWindowTest, AWindowTypeLackingAPartLogsItOpensAndStillAnswersAtTheDeadline)
{
    // The order matters: reading a gui text never removes a type, so the case without the offset
    // has to come before the one that defines it.
    const struct
    {
        const char* pWhat;
        std::string sGui;
    } aCases[] = {{"no event_option_offset", Gui(true, false)}, {"no Description", Gui(false, true)}};
    for (const auto& test : aCases)
    {
        // PostedOptions reads the whole queue, so the first case's answer would turn the second's
        // into two zeros.
        Posted().DeleteAll();
        _Harness.ReadGui(test.sGui);
        const std::size_t iErrors = ErrorCount();
        CEventWindow* pWindow = Open(11);
        // Exactly one error: the missing part is reported once, not once for each of the five
        // options.
        EXPECT_EQ(iErrors + 1, ErrorCount()) << test.pWhat;
        ASSERT_NE(nullptr, pWindow->GetWindow()) << test.pWhat;
        EXPECT_TRUE(pWindow->GetWindow()->IsShown()) << test.pWhat;
        // All five buttons are made even when there is no offset to place them by.
        EXPECT_EQ(5u, pWindow->GetOptionButtons().size()) << test.pWhat;
        GetGameState().SetDate(CDate("1453.4.1"));
        EXPECT_FALSE(pWindow->Update()) << test.pWhat;
        EXPECT_EQ(std::vector<int>{0}, PostedOptions()) << test.pWhat;
        // The next window counts its deadline from the current date. Opened on 1 April, it would
        // still be waiting when checked on that same day.
        GetGameState().SetDate(CDate("1453.1.31"));
        delete pWindow;
        _Harness.Frame();
    }
}
