// The cheat console of the in-game screen over the bundled world, Sweden the player: the
// toggle character, the ten-line list, each word's reply and the command it posts (the
// application's session keeps them), bad ids, blanks and capitals, the network game's
// refusal, and a cheat that reaches the game state on the next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingametest.h"
#include "command/cheatcommand.h"
#include "command/setcontrollercommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/technologydatabase.h"
#include "database/technologytable.h"
#include "event/event.h"
#include "event/eventmanager.h"
#include "gamestate/gamestate.h"
#include "gui/guieditbox.h"
#include "gui/listbox.h"
#include "dialogs/cheatconsole.h"
#include "shell/key.h"

#ifdef QEV_GAME_DIR
namespace
{

// Registration happens as the initializer's side effect during static initialization, before a
// test body runs. The variable's value is never read, hence the attribute.
[[maybe_unused]] const bool s_bConsoleGame = CBundledGame::Register(false);

std::string Replace(std::string sText, const std::string& sFrom, const std::string& sTo)
{
    for (std::size_t i = sText.find(sFrom); i != std::string::npos; i = sText.find(sFrom, i + sTo.size()))
        sText.replace(i, sFrom.size(), sTo);
    return sText;
}

// The helpers go through the fixture's current screen, so the tests work by what the console shows
// and what it posts.
class InGameConsoleTest : public CInGameTest<>
{
protected:
    // The console is fetched from the idler on each call rather than kept, because
    // ANetworkGameRefusesEveryLine replaces the idler in mid-test and a stored pointer would then
    // refer to the old screen.
    CCheatConsole& Console()
    {
        CCheatConsole* pConsole = _pIdler->GetCheatConsole();
        EXPECT_NE(nullptr, pConsole);
        return *pConsole;
    }

    // An empty list gives "(none)", so a failed comparison can be told apart from one against a
    // blank line.
    std::string LastLine()
    {
        const std::vector<CString> asLines = Console().GetLines();
        return asLines.empty() ? std::string("(none)") : asLines.back().ToStdString();
    }

    // Sends a character message through the idler's own input entry, not to the edit box, so that
    // the screen gets its chance to take the toggle character first.
    void Character(int iCode)
    {
        CInputEvent event{CKey(iCode, CKey::_MESSAGE_CHARACTER_)};
        _pIdler->HandleInput(event);
    }

    // The tag is read from the loaded database, so the invest cases do not depend on a particular
    // table name.
    static std::string FirstTable() { return GetTechnologyDatabase()->GetTable(0)->GetTag().ToStdString(); }
};

TEST_F(InGameConsoleTest, TheToggleCharacterShowsAndHidesItAndNeverReachesTheLine)
{
    ASSERT_NE(nullptr, Console().GetEditBox());
    ASSERT_NE(nullptr, Console().GetList());
    EXPECT_FALSE(Console().IsShown());
    EXPECT_FALSE(Console().GetEditBox()->IsShown());

    // The checks come after an Update, so the test leaves the screen one frame to act on the
    // character.
    Character(0xA7);
    _pIdler->Update();
    ASSERT_TRUE(Console().IsShown());
    EXPECT_TRUE(Console().GetEditBox()->IsShown());
    // The focus request is granted in the next frame's GUI step.
    _pIdler->Update();

    Character('h');
    Character(0xA7);
    _pIdler->Update();
    EXPECT_FALSE(Console().IsShown());
    EXPECT_FALSE(Console().GetEditBox()->IsShown());
    // Exactly "h" proves two things: neither toggle character got into the text, and hiding the
    // console does not clear a half-typed line.
    EXPECT_EQ("h", Console().GetEditBox()->GetRawText().ToStdString());
}

TEST_F(InGameConsoleTest, ReturnReadsTrimsAndClearsTheLine)
{
    // Execute takes its line from the edit box, while Run is handed one. The blanks and the tab
    // must be gone before the word is matched, or "help" would not be recognised.
    Console().GetEditBox()->SetText(CString("  help \t"));
    Console().Execute();
    EXPECT_EQ("No help for you!", LastLine());
    EXPECT_EQ("", Console().GetEditBox()->GetRawText().ToStdString());
    // The line itself is not echoed.
    EXPECT_EQ(1u, Console().GetLines().size());
}

TEST_F(InGameConsoleTest, TheListKeepsTheLastTenLinesOldestFirst)
{
    // One line more than the list holds: "1" drops out, leaving "2" at the front and "11" at the
    // back.
    for (int i = 1; i <= 11; ++i)
        Console().Print(CString(i));
    const std::vector<CString> asLines = Console().GetLines();
    ASSERT_EQ(10u, asLines.size());
    EXPECT_EQ("2", asLines.front().ToStdString());
    EXPECT_EQ("11", asLines.back().ToStdString());
    // The list box has to drop its oldest row together with the stored lines.
    EXPECT_EQ(10, Console().GetList()->GetRowCount());
}

TEST_F(InGameConsoleTest, EachLineGivesItsReplyAndPostsItsCommand)
{
    const std::string sTable = FirstTable();
    // Province ids run from 0 to the count less one, so iLast + 1 in the table is the first id out
    // of range.
    const int iLast = GetGameState().GetProvinceCount() - 1;
    struct SCase
    {
        std::string sLine;
        std::string sReply;    // "" for no reply
        std::string sPosted;   // the cheat word posted, "set_controller", or "" for nothing
    };
    // Words are matched with their case, so "Cash" does nothing, but tags are not: "dan" finds
    // DAN. A second blank counts as an empty argument, so "event  7" asks for id 0. Invest without
    // an amount takes 500, and an unreadable amount becomes 0 and is still posted. A bare "revolt"
    // posts its command without a reply, whereas an id out of range is answered and posts nothing.
    const std::vector<SCase> aCases = {
        {"help", "No help for you!", ""},
        {"Help", "", ""},
        {"HELP me", "", ""},
        {"", "", ""},
        {"nonsense 1 2", "", ""},
        {"  cash  ", "Now we have cash!", "cash"},
        {"Cash", "", ""},
        {"stability", "Stability for the people!", "stability"},
        {"prestige", "Glory to us!", "prestige"},
        {"spy", "Spies added!", "spy"},
        {"diplomat", "Diplomats added!", "diplomat"},
        {"missionary", "Missionaries added!", "missionary"},
        {"merchant", "Merchants added!", "merchant"},
        {"colonist", "Colonists added!", "colonist"},
        {"revolt 1", "Revolt created.", "revolt"},
        {"discover 1", "Province discovered.", "discover"},
        {"undiscover 1", "Province undiscovered.", "undiscover"},
        {"revolt", "", ""},
        {"revolt 99999", "Invalid province.", ""},
        {"native -1", "Invalid province.", ""},
        {"native " + std::to_string(iLast + 1), "Invalid province.", ""},
        {"event 99999", "There is no event with ID #99999", ""},
        {"event  7", "There is no event with ID #0", ""},
        {"event", "", ""},
        {"invest " + sTable, "Invested 500 in " + sTable, "invest"},
        {"invest " + sTable + " 12.5", "Invested 12.5 in " + sTable, "invest"},
        {"invest " + sTable + " abc", "Invested 0 in " + sTable, "invest"},
        {"invest no_such_table", "Invalid technology.", ""},
        {"tag dan", "Now Playing - " + GetCountryDatabase()->FindTag(CString("DAN")).GetName().ToStdString(), "set_controller"},
        {"tag XXX", "", ""},
        {"tag QQQ", "", ""},
        {"die XXX", "", ""},
        {"die dan", "", "die"},
        {"morehumans 0", "", ""},
        {"morehumans -2", "", ""},
        {"morehumans 3", "", "morehumans"},
    };
    // The reference stays bound to the live list, so its count can be compared before and after
    // each line.
    CList<CCommand*>& posted = KeepPostedCommands();
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE("line \"" + c.sLine + "\"");
        const std::size_t iLinesBefore = Console().GetLines().size();
        const int iPostedBefore = posted.GetCount();
        Console().Run(CString(c.sLine));
        // A reply is compared by its text, not by a growing count, because a full list stays at
        // ten lines when another is printed.
        if (c.sReply.empty())
            EXPECT_EQ(iLinesBefore, Console().GetLines().size()) << LastLine();
        else
            EXPECT_EQ(c.sReply, LastLine());
        if (c.sPosted.empty())
        {
            EXPECT_EQ(iPostedBefore, posted.GetCount());
            continue;
        }
        // This must stop the test on failure: without exactly one new command, the tail read next
        // would belong to an earlier line.
        ASSERT_EQ(iPostedBefore + 1, posted.GetCount());
        CCommand* pLast = posted.GetTail()->GetValue();
        // Changing the played country has a command class of its own; the other words share
        // CCheatCommand and differ by the word it carries.
        if (c.sPosted == "set_controller")
        {
            auto* pSet = dynamic_cast<CSetControllerCommand*>(pLast);
            ASSERT_NE(nullptr, pSet);
            EXPECT_EQ("DAN", pSet->GetCountry().GetText().ToStdString());
            EXPECT_EQ(GetGameState().GetPlayerTag(), pSet->GetOther());
            continue;
        }
        auto* pCheat = dynamic_cast<CCheatCommand*>(pLast);
        ASSERT_NE(nullptr, pCheat);
        EXPECT_EQ(c.sPosted, pCheat->GetWord().ToStdString());
    }
}

TEST_F(InGameConsoleTest, CommandsCarryTheirTargets)
{
    CList<CCommand*>& posted = KeepPostedCommands();
    const std::string sTable = FirstTable();
    Console().Run(CString("revolt 2"));
    Console().Run(CString("die dan"));
    Console().Run(CString("invest " + sTable + " 12.5"));
    Console().Run(CString("morehumans 3"));
    // Guards the fixed indices below, which follow the order of the four lines above.
    ASSERT_EQ(4, posted.GetCount());
    std::vector<CCheatCommand*> apCheats;
    for (CCommand* pCommand : posted)
        apCheats.push_back(dynamic_cast<CCheatCommand*>(pCommand));
    EXPECT_EQ(2, apCheats[0]->GetProvince());
    EXPECT_EQ("DAN", apCheats[1]->GetCountry().GetText().ToStdString());
    EXPECT_EQ(sTable, apCheats[2]->GetTable().ToStdString());
    EXPECT_FLOAT_EQ(12.5f, apCheats[2]->GetAmount());
    // The invest line names no country, so the command falls back on the player's.
    EXPECT_EQ(GetGameState().GetPlayerTag(), apCheats[2]->GetCountry());
    // The number of humans travels in the same amount field that invest uses.
    EXPECT_FLOAT_EQ(3.0f, apCheats[3]->GetAmount());
}

TEST_F(InGameConsoleTest, AnEventOpensItsWindowAndABadTargetIsRefused)
{
    const CList<CEvent*>& events = GetEventManager().GetCountryEvents();
    // The head of the list is dereferenced next, so an empty list has to end the test here.
    ASSERT_GT(events.GetCount(), 0);
    const std::string sId = std::to_string(events.GetHead()->GetValue()->GetId().GetNumber());
    const std::size_t iDialogs = _pIdler->GetDialogCount();

    // The id is valid and only the tag is bad, so the refusal must come from the target, and
    // before a window is opened.
    Console().Run(CString("event " + sId + " XXX"));
    EXPECT_EQ("Target tag is invalid.", LastLine());
    EXPECT_EQ(iDialogs, _pIdler->GetDialogCount());

    Console().Run(CString("event " + sId));
    EXPECT_EQ("Executed #" + sId, LastLine());
    // The window is added during Run itself; no Update is needed in between.
    EXPECT_EQ(iDialogs + 1, _pIdler->GetDialogCount());
}

TEST_F(InGameConsoleTest, FogIsTheScreensOwnFlagAndFlipsBackAndForth)
{
    // The starting state of the fog is not assumed: the same line run twice has to give two
    // different replies.
    Console().Run(CString("fow 1"));
    const std::string sFirst = LastLine();
    Console().Run(CString("fow 1"));
    const std::string sSecond = LastLine();
    EXPECT_NE(sFirst, sSecond);
    EXPECT_TRUE(sFirst == "Fog Of War turned on." || sFirst == "Fog Of War turned off.") << sFirst;
}

TEST_F(InGameConsoleTest, CashReachesTheTreasuryOnTheNextTick)
{
    CCountry* pSweden = GetGameState().GetCountry(GetGameState().GetPlayerTag().GetIndex());
    // KeepPostedCommands is not called in this test, so the posted command goes on to the session
    // that the fixture set up and is carried out there.
    const double fBefore = pSweden->GetTreasury().ToDouble();
    Console().Run(CString("cash"));
    EXPECT_EQ("Now we have cash!", LastLine());
    // The screen wrote nothing: the change comes with the session's update.
    EXPECT_DOUBLE_EQ(fBefore, pSweden->GetTreasury().ToDouble());
    _pIdler->Update();
    // Only a lower bound is checked: from a treasury of 100, anything above 4100 passes.
    EXPECT_GT(pSweden->GetTreasury().ToDouble(), fBefore + 4000.0);
}

TEST_F(InGameConsoleTest, ANetworkGameRefusesEveryLine)
{
    DropIdler();
    MakeIdler(true);
    CList<CCommand*>& posted = KeepPostedCommands();
    // Empty and unknown lines, silent in a single-player game, are refused here too, so the
    // network check has to come before the line is read.
    for (const char* pLine : {"cash", "fullscreen", "help", "event 99999", "", "Nonsense"})
    {
        SCOPED_TRACE(pLine);
        const std::size_t iLines = Console().GetLines().size();
        Console().Run(CString(pLine));
        // The explicit type is needed because std::min cannot deduce one type from a std::size_t
        // and an int. The cap of 10 is the length of the list.
        EXPECT_EQ(std::min<std::size_t>(iLines + 1, 10), Console().GetLines().size());
        EXPECT_EQ("No cheats in MP", LastLine());
    }
    EXPECT_EQ(0, posted.GetCount());
}

TEST_F(InGameConsoleTest, TheCheatCommandRunsInASinglePlayerSessionOnly)
{
    const CCountryTag sweden = GetGameState().GetPlayerTag();
    CCheatCommand cash(CString("cash"), sweden);
    EXPECT_TRUE(cash.IsValid());
    // A command can be valid here and still not be one that a client may send.
    EXPECT_FALSE(cash.MayClientSend());

    struct SCase
    {
        const char* pWord;
        CCountryTag country;
        std::int32_t iProvince;
    };
    // Each case breaks one rule: no country, no province, a province one past the last, and two
    // console words that are not game commands. "fow" fails even with a good country and province,
    // since the fog belongs to the screen.
    for (const SCase& c : {SCase{"cash", CCountryTag(), -1}, SCase{"revolt", sweden, -1},
                           SCase{"revolt", sweden, GetGameState().GetProvinceCount()}, SCase{"fow", sweden, 1},
                           SCase{"help", sweden, -1}})
    {
        CCheatCommand command{CString(c.pWord), c.country, c.iProvince};
        EXPECT_FALSE(command.IsValid()) << c.pWord << " " << c.iProvince;
    }

    // A network session: refused and logged on every machine.
    KeepPostedCommands();
    // The same object was valid above, so validity depends on the session at the time of the call
    // and is not settled when the command is built.
    EXPECT_FALSE(cash.IsValid());
    EXPECT_NE(std::string::npos, LogText().find("refused")) << LogText();
}

} // namespace
#endif
