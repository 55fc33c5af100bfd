/*
 * The tests read war files into a war's own history, whose records are linked at the same time
 * into a global root shared by all wars. Ranges are run on that global root, and the effects are
 * checked on the war: name, sides, battles, succession and whether it is active. Each global root
 * is declared before its wars, so it is still there when they are destroyed and take their records
 * out.
 */
#include "historytest.h"

#include "history/historyrecord.h"
#include "history/warhistory.h"
#include "history/warhistorytarget.h"

namespace
{
// The undated succession stands after the dated blocks on purpose; it still takes effect from the
// beginning.
const char* const c_pWar =
    "name = \"The Burgundian Wars\"\n"
    "1474.10.25 = { add_attacker = BUR add_defender = FRA }\n"
    "1476.3.2 = { battle = { name = \"Grandson\" location = 5 } }\n"
    "1477.1.5 = { rem_attacker = BUR rem_defender = FRA }\n"
    "succession = { claimant = BUR }\n"
    "unknown_key = 5\n";
}

TEST_F(CHistoryTest, WarRecordsAreLinkedIntoTheGlobalRootAndAppliedThroughIt)
{
    CWarHistoryBlock global(nullptr, nullptr);
    CWarHistoryTarget war(&global);
    CHistoryTextReader reader(c_pWar, "burgundian_wars.txt");
    reader->ReadObject(war.GetHistory());
    // The name, three dated blocks and the succession make 5; unknown_key adds nothing.
    EXPECT_EQ(war.GetHistory().GetChildCount(), 5);
    EXPECT_EQ(global.GetChildCount(), 5);
    // An unknown key of a war file is dropped without a line.
    EXPECT_TRUE(Logged(_LOG_ERROR_).empty());

    // The range ends between the battle of March 1476 and the departures of 1477, so the war has
    // one battle and both sides are still filled.
    global.ExecuteRange(DATE_BEGINNING, CDate("1476.6.1"));
    EXPECT_EQ(war.GetName(), CString("The Burgundian Wars"));
    EXPECT_TRUE(war.IsActive());
    ASSERT_EQ(war.GetBattles().size(), 1u);
    ASSERT_NE(war.GetSuccession(), nullptr);
    EXPECT_EQ(war.GetSuccession()->GetText("claimant"), CString("BUR"));
    global.ExecuteRange(CDate("1476.6.1"), CDate("1480.1.1"));
    EXPECT_FALSE(war.IsActive());
    // Going back to 1475 undoes the departures and the battle but not the start of 1474: the war
    // is active again and its battle list is empty.
    global.ExecuteRange(CDate("1480.1.1"), CDate("1475.1.1"));
    EXPECT_TRUE(war.IsActive());
    EXPECT_TRUE(war.GetBattles().empty());
    // A range back to DATE_BEGINNING undoes the undated entries too, so name and succession
    // disappear.
    global.ExecuteRange(CDate("1475.1.1"), DATE_BEGINNING);
    EXPECT_EQ(war.GetName(), CString());
    EXPECT_EQ(war.GetSuccession(), nullptr);
}

// Deleting a war takes its records out of the global root, which must never be left
// pointing at them.
TEST_F(CHistoryTest, DeletedWarLeavesNothingInTheGlobalRoot)
{
    CWarHistoryBlock global(nullptr, nullptr);
    auto pWar = std::make_unique<CWarHistoryTarget>(&global);
    CWarHistoryTarget other(&global);
    CHistoryTextReader reader(c_pWar);
    reader->ReadObject(pWar->GetHistory());
    CHistoryTextReader otherReader("name = \"Other\"\n1450.1.1 = { add_attacker = FRA add_defender = ENG }\n");
    otherReader->ReadObject(other.GetHistory());
    // Five records of the first war and two of the other; deleting the first must leave exactly
    // the other's two.
    EXPECT_EQ(global.GetChildCount(), 7);
    pWar.reset();
    EXPECT_EQ(global.GetChildCount(), 2);
    // This run would touch the deleted war's records if any were still linked.
    global.ExecuteRange(DATE_BEGINNING, CDate("1480.1.1"));
    EXPECT_TRUE(other.IsActive());
}

TEST_F(CHistoryTest, WarSideEntryWithAnUnknownTagIsLoggedAndKept)
{
    CWarHistoryBlock global(nullptr, nullptr);
    CWarHistoryTarget war(&global);
    // The text has no name statement, so the name is set by hand for the error line to quote.
    war.SetName("Test War");
    CHistoryTextReader reader("1450.1.1 = { add_attacker = XXX }\n1451.1.1 = { battle = { name = \"Nowhere\" } }");
    reader->ReadObject(war.GetHistory());
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown countrytag for XXX add_attacker in Test War"));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Battleresult missing location for Nowhere"));
    global.ExecuteRange(DATE_BEGINNING, CDate("1452.1.1"));
    // The side takes the tag as written, although it was reported as unknown.
    EXPECT_EQ(war.GetAttackers(), std::vector<CString>{ CString("XXX") });
}

TEST_F(CHistoryTest, WarSavedFormKeepsTheSuccession)
{
    CWarHistoryBlock global(nullptr, nullptr);
    CWarHistoryTarget war(&global);
    CHistoryTextReader reader(c_pWar);
    reader->ReadObject(war.GetHistory());
    const std::string sSaved = WriteText(war.GetHistory());
    EXPECT_NE(sSaved.find("succession"), std::string::npos) << sSaved;
    // The copy links its records into the same global root, which does no harm here because no
    // range is run.
    CWarHistoryTarget copy(&global);
    CHistoryTextReader again(sSaved);
    again->ReadObject(copy.GetHistory());
    EXPECT_TRUE(again->HasNoErrors()) << sSaved;
    EXPECT_EQ(WriteText(copy.GetHistory()), sSaved);
}

// A side change that did nothing forward (the country was already there, or was not there
// to remove) must do nothing when it is undone.
TEST_F(CHistoryTest, UndoingASideChangeThatDidNothingLeavesTheSide)
{
    CWarHistoryBlock global(nullptr, nullptr);
    CWarHistoryTarget war(&global);
    // In 1451 FRA is already an attacker and SCO is not a defender, so neither statement changes
    // anything.
    CHistoryTextReader reader("1450.1.1 = { add_attacker = FRA add_defender = ENG }\n"
                              "1451.1.1 = { add_attacker = FRA rem_defender = SCO }\n");
    reader->ReadObject(war.GetHistory());
    global.ExecuteRange(DATE_BEGINNING, CDate("1452.1.1"));
    EXPECT_EQ(war.GetAttackers(), std::vector<CString>{CString("FRA")});
    // This undoes 1451 alone. A plain opposite operation would drop FRA from the attackers and add
    // SCO to the defenders.
    global.ExecuteRange(CDate("1452.1.1"), CDate("1450.6.1"));
    EXPECT_EQ(war.GetAttackers(), std::vector<CString>{CString("FRA")});
    EXPECT_EQ(war.GetDefenders(), std::vector<CString>{CString("ENG")});
    global.ExecuteRange(CDate("1450.6.1"), DATE_BEGINNING);
    EXPECT_TRUE(war.GetAttackers().empty());
}

// The first of a side leads it: a departure undone must not hand the lead to another.
TEST_F(CHistoryTest, UndoingADepartureKeepsTheSidesOrder)
{
    CWarHistoryBlock global(nullptr, nullptr);
    CWarHistoryTarget war(&global);
    // FRA leaves from the front of its side, CAS and POR from the end, so both positions are
    // tried.
    CHistoryTextReader reader("1450.1.1 = { add_attacker = FRA add_attacker = SCO add_attacker = CAS add_defender = ENG "
                              "add_defender = POR }\n"
                              "1460.1.1 = { rem_attacker = FRA rem_defender = POR }\n"
                              "1461.1.1 = { rem_attacker = CAS }\n");
    reader->ReadObject(war.GetHistory());
    global.ExecuteRange(DATE_BEGINNING, CDate("1470.1.1"));
    EXPECT_EQ(war.GetAttackers(), (std::vector<CString>{ "SCO" }));
    EXPECT_EQ(war.GetDefenders(), (std::vector<CString>{ "ENG" }));
    // CAS returns first, then FRA, which must go back to the front; adding it at the end would
    // give SCO, CAS, FRA and make SCO the leader.
    global.ExecuteRange(CDate("1470.1.1"), CDate("1455.1.1"));
    EXPECT_EQ(war.GetAttackers(), (std::vector<CString>{ "FRA", "SCO", "CAS" }));
    EXPECT_EQ(war.GetDefenders(), (std::vector<CString>{ "ENG", "POR" }));
    // Running forward again after the undo must remove the same countries a second time.
    global.ExecuteRange(CDate("1455.1.1"), CDate("1470.1.1"));
    EXPECT_EQ(war.GetAttackers(), (std::vector<CString>{ "SCO" }));
}
