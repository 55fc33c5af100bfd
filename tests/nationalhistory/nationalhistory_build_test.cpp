// The national history as the end of a game gathers it: one entry per ruler, the province
// changes and the country's events walked with a cursor that never moves back, the wars
// classified against the reigns.
#include <ostream>

#include "nationalhistoryworld.h"

#include "database/policy.h"
#include "history/countryhistoryentries.h"

namespace
{
using CReigns = CNationalHistory;

// Sets up small worlds for Sweden, the player, and checks under which reign each recorded thing is
// filed. Rulers are entered in date order, because a new one turns the ruler before him into a
// previous monarch; owners, conquests, events and wars follow, and only then is Build called,
// since it reads that shared game state. The result is looked up by the number of the ruler's id.
// A reign runs to the start of the next, and the last one to the fixture's today, 1500.1.1. The
// war cases run the same steps from a table, once per row.
class NationalHistoryBuildTest : public CNationalHistoryTest
{
protected:
    // The world has to be complete before this call: a conquest or event recorded afterwards is
    // not gathered into the history already returned.
    CReigns Build() { return CNationalHistoryBuilder().Build(); }
};

TEST_F(NationalHistoryBuildTest, ACountryWithoutRulersHasAnEmptyHistory)
{
    EXPECT_TRUE(Build().empty());
}

TEST_F(NationalHistoryBuildTest, EveryRulerHasAnEntryAlsoWithoutEvents)
{
    CMonarch* pFirst = Ruler("Erik", "1450.1.1");
    CMonarch* pSecond = Ruler("Karl", "1470.1.1");
    // Nothing but the two rulers has been entered, so their entries cannot come from changes found
    // in their reigns.
    CReigns history = Build();
    ASSERT_EQ(2u, history.size());
    for (const CMonarch* pRuler : {pFirst, pSecond})
    {
        const CReignHistory& reign = history.at(pRuler->GetId().GetNumber());
        EXPECT_TRUE(reign._vWars.empty() && reign._vBuildings.empty() && reign._vReligionChanges.empty()
                    && reign._vPolicyChanges.empty() && reign._lProvincesGained.IsEmpty() && reign._lProvincesLost.IsEmpty());
    }
}

// Each province change by its date against two reigns, 1450 to 1470 and 1470 to today.
TEST_F(NationalHistoryBuildTest, ProvinceChangesGoToTheReignTheyFellIn)
{
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    const std::uint32_t iSecond = Ruler("Karl", "1470.1.1")->GetId().GetNumber();
    // Set-up owners carry no date and give no record of their own; they tell whom a later conquest
    // takes the province from. Here 1 and 2 start Danish and 3 Swedish, so the same kind of owner
    // change is a gain for the first two and a loss for the third.
    SetUpOwner(1, "DAN");
    SetUpOwner(2, "DAN");
    SetUpOwner(3, "SWE");
    Conquer(1, "SWE", "1455.3.1");
    // Sweden has held province 1 since 1455, so the university of 1460 counts for Erik, whose
    // reign lasts until 1470.
    AddBuilding(1, "university", "1460.1.1");
    // On the end day of the first reign: the second's.
    Conquer(2, "SWE", "1470.1.1");
    Conquer(3, "NOR", "1480.1.1");
    CReigns history = Build();
    const CReignHistory& first = history.at(iFirst);
    EXPECT_EQ(std::vector<std::int32_t>({1}), Ids(first._lProvincesGained));
    EXPECT_TRUE(first._lProvincesLost.IsEmpty());
    ASSERT_EQ(1u, first._vBuildings.size());
    EXPECT_EQ(1, first._vBuildings[0]._iProvince);
    EXPECT_EQ(GetBuildingDatabase()->Find("university")->GetId(), first._vBuildings[0]._iBuilding);
    const CReignHistory& second = history.at(iSecond);
    EXPECT_EQ(std::vector<std::int32_t>({2}), Ids(second._lProvincesGained));
    EXPECT_EQ(std::vector<std::int32_t>({3}), Ids(second._lProvincesLost));
}

TEST_F(NationalHistoryBuildTest, AChangeBeforeTheFirstReignHoldsTheCursorForEveryReign)
{
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    const std::uint32_t iSecond = Ruler("Karl", "1470.1.1")->GetId().GetNumber();
    SetUpOwner(1, "DAN");
    SetUpOwner(2, "DAN");
    // The conquest of 1440 lies before Erik's start in 1450 and no reign takes it. The cursor
    // stays on it, so the conquest of 1460 behind it is not reached either, although its date
    // falls in Erik's reign.
    Conquer(1, "SWE", "1440.1.1");
    Conquer(2, "SWE", "1460.1.1");
    // The same for the country's own events: the entry of 1445 holds back the one of 1475, which
    // would otherwise be Karl's.
    Record(new CHistoryTextEntry(nullptr, _KEYWORD_GOVERNMENT_, "feudal_monarchy"), "1445.1.1");
    Record(new CHistoryTextEntry(nullptr, _KEYWORD_GOVERNMENT_, "despotic_monarchy"), "1475.1.1");
    CReigns history = Build();
    for (std::uint32_t iNumber : {iFirst, iSecond})
    {
        EXPECT_TRUE(history.at(iNumber)._lProvincesGained.IsEmpty()) << iNumber;
        EXPECT_TRUE(history.at(iNumber)._vGovernmentChanges.empty()) << iNumber;
    }
}

// An event on a reign's last day is that reign's only when it is the first the reign looks at.
TEST_F(NationalHistoryBuildTest, AnEventOnTheEndDayGoesToTheReignOnlyAsItsFirst)
{
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    const std::uint32_t iSecond = Ruler("Karl", "1470.1.1")->GetId().GetNumber();
    const std::uint32_t iThird = Ruler("Sten", "1480.1.1")->GetId().GetNumber();
    // Erik's reign ends on this day and has met no earlier event, so he takes it. Karl then starts
    // with the event of 1475.
    Record(new CCountryHistoryEmpire(nullptr, _KEYWORD_ELECTOR_, true), "1470.1.1");
    Record(new CCountryHistoryEmpire(nullptr, _KEYWORD_ELECTOR_, false), "1475.1.1");
    // Also an end day, this time Karl's, but he has already taken the event of 1475. This one is
    // therefore no longer his first and passes on to Sten.
    Record(new CCountryHistoryEmpire(nullptr, _KEYWORD_EMPEROR_, true), "1480.1.1");
    CReigns history = Build();
    ASSERT_EQ(1u, history.at(iFirst)._vElectorChanges.size());
    EXPECT_TRUE(history.at(iFirst)._vElectorChanges[0]._bElector);
    ASSERT_EQ(1u, history.at(iSecond)._vElectorChanges.size());
    EXPECT_FALSE(history.at(iSecond)._vElectorChanges[0]._bElector);
    EXPECT_TRUE(history.at(iSecond)._vEmperorChanges.empty());
    EXPECT_EQ(1u, history.at(iThird)._vEmperorChanges.size());
}

TEST_F(NationalHistoryBuildTest, APolicyEventTakesTheSumOfTheNewAndThePreviousPosition)
{
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    // Never applied: the position before counts as 0.
    Record(new CCountryHistoryLevel(nullptr, 0, "serfdom_freesubjects", false, -3), "1460.1.1");
    // The name is that of a loaded policy, so only the flag set to true can keep this entry out of
    // the policy changes.
    Record(new CCountryHistoryLevel(nullptr, 0, "aristocracy_plutocracy", true, 2), "1461.1.1");
    CReigns history = Build();
    const std::vector<CPolicyChangeRecord>& changes = history.at(iFirst)._vPolicyChanges;
    ASSERT_EQ(1u, changes.size()) << "a technology level is no policy";
    EXPECT_EQ(GetPolicyDatabase()->Find("serfdom_freesubjects")->GetId(), changes[0]._iPolicy);
    // New position -3 plus previous position 0 gives -3.
    EXPECT_EQ(-3, changes[0]._iAmount);
}

TEST_F(NationalHistoryBuildTest, AProvinceGainedAndLostInOneReignStandsInBothListsUntilPrepared)
{
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    SetUpOwner(1, "DAN");
    SetUpOwner(2, "DAN");
    Conquer(1, "SWE", "1455.1.1");
    // Province 1 goes back to Denmark within the same reign, which puts it in the lost list
    // without taking it out of the gained list.
    Conquer(1, "DAN", "1460.1.1");
    Conquer(2, "SWE", "1461.1.1");
    CReigns history = Build();
    // A reference into the history and not a copy, so that the checks after PrepareNationalHistory
    // see what it changed in place: 1 stands in both lists and leaves both, 2 stays.
    CReignHistory& reign = history.at(iFirst);
    EXPECT_EQ(std::vector<std::int32_t>({1, 2}), Ids(reign._lProvincesGained));
    EXPECT_EQ(std::vector<std::int32_t>({1}), Ids(reign._lProvincesLost));
    PrepareNationalHistory(history);
    EXPECT_EQ(std::vector<std::int32_t>({2}), Ids(reign._lProvincesGained));
    EXPECT_TRUE(reign._lProvincesLost.IsEmpty());
}

// The owner is followed through the dated blocks: a province lost passes on without the
// player, and a building counts only while the player holds the province.
TEST_F(NationalHistoryBuildTest, OwnersAreFollowedThroughTheDatedBlocks)
{
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    SetUpOwner(1, "SWE");
    SetUpOwner(2, "DAN");
    Conquer(1, "DAN", "1455.1.1");
    // Sweden lost province 1 in 1455, so this change is between two other countries. Compared with
    // the set-up owner instead of the latest one, it would count as a second loss and the list
    // would read 1, 1.
    Conquer(1, "NOR", "1460.1.1");
    AddBuilding(1, "university", "1462.1.1");
    Conquer(2, "SWE", "1456.1.1");
    // Sweden took province 2 a year before, so this university counts; the one in province 1 was
    // built under Norway and does not.
    AddBuilding(2, "university", "1457.1.1");
    CReigns history = Build();
    const CReignHistory& reign = history.at(iFirst);
    EXPECT_EQ(std::vector<std::int32_t>({1}), Ids(reign._lProvincesLost));
    ASSERT_EQ(1u, reign._vBuildings.size());
    EXPECT_EQ(2, reign._vBuildings[0]._iProvince);
}

// One war and the relation it should have to each of the two reigns. The name doubles as the war's
// own name and is compared with the record's.
struct SWarCase
{
    const char* _pName;
    bool _bActive;
    bool _bAttacker;
    const char* _pStart;
    const char* _pEnd;          // null: one dated block
    int _iFirstRelation;        // -1: no record
    int _iSecondRelation;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SWarCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SWarCase& test, std::ostream* pStream) { *pStream << test._pName; }

// Reigns 1450 to 1470 and 1470 to 1500 (today).
const SWarCase WAR_CASES[] = {
    {"within the first reign", false, true, "1455.1.1", "1460.1.1", CWarRecord::_WAR_WITHIN_REIGN_, -1},
    {"across the succession, attacker", false, true, "1465.1.1", "1475.1.1", CWarRecord::_WAR_STARTED_AS_ATTACKER_,
     CWarRecord::_WAR_INHERITED_},
    {"across the succession, defender", false, false, "1465.1.1", "1475.1.1", CWarRecord::_WAR_STARTED_AS_DEFENDER_,
     CWarRecord::_WAR_INHERITED_},
    {"one block lasts a hundred years", false, true, "1455.1.1", nullptr, CWarRecord::_WAR_STARTED_AS_ATTACKER_,
     CWarRecord::_WAR_OUTLASTED_REIGN_},
    {"running, ends with its last block", true, false, "1440.1.1", "1490.1.1", CWarRecord::_WAR_OUTLASTED_REIGN_,
     CWarRecord::_WAR_INHERITED_},
    {"before every reign", false, true, "1420.1.1", "1430.1.1", -1, -1},
};

// WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test and a second base of that kind would make it ambiguous.
class NationalHistoryWarTest : public NationalHistoryBuildTest, public ::testing::WithParamInterface<SWarCase>
{
};

TEST_P(NationalHistoryWarTest, AWarIsClassifiedAgainstEachReign)
{
    const SWarCase& test = GetParam();
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    const std::uint32_t iSecond = Ruler("Karl", "1470.1.1")->GetId().GetNumber();
    const std::uint32_t iJoin = test._bAttacker ? _KEYWORD_ADD_ATTACKER_ : _KEYWORD_ADD_DEFENDER_;
    const std::uint32_t iEnemy = test._bAttacker ? _KEYWORD_ADD_DEFENDER_ : _KEYWORD_ADD_ATTACKER_;
    // Sweden joins on the start date and never leaves, so the end comes from the date of the last
    // block, where Denmark joins the other side. In the running war that is 1490, ten years before
    // today: it covers Erik's whole reign but ends within Karl's.
    CWar* pWar = test._pEnd != nullptr
                     ? War(test._pName, test._bActive, {{test._pStart, {iJoin, "SWE"}}, {test._pEnd, {iEnemy, "DAN"}}})
                     : War(test._pName, test._bActive, {{test._pStart, {iJoin, "SWE"}}});
    // Joining in the history and standing among the attackers are entered separately. The two
    // succession cases have equal dates and differ only in the side, which decides between the
    // attacker and the defender relation.
    if (test._bAttacker)
        pWar->AddAttacker(Tag("SWE"), false);
    CReigns history = Build();
    for (const auto& [iNumber, iRelation] : {std::pair{iFirst, test._iFirstRelation}, std::pair{iSecond, test._iSecondRelation}})
    {
        const std::vector<CWarRecord>& wars = history.at(iNumber)._vWars;
        // A negative value is no relation: the reign must have no record at all, and the checks
        // below would have no first element to read.
        if (iRelation < 0)
        {
            EXPECT_TRUE(wars.empty());
            continue;
        }
        ASSERT_EQ(1u, wars.size());
        EXPECT_EQ(iRelation, wars[0]._eRelation) << "ruler " << iNumber;
        EXPECT_EQ(CString(test._pName), wars[0]._sName);
        EXPECT_EQ(CDate(test._pStart), wars[0]._dStart);
        // With one block the record's end equals its start, 1455.1.1, even though the war is
        // classified as lasting past both reigns.
        EXPECT_EQ(CDate(test._pEnd != nullptr ? test._pEnd : test._pStart), wars[0]._dEnd);
    }
}

// GoogleTest does not accept spaces or commas in a test name, so the index stands in for the
// case's text: Case3 is the war of one block.
INSTANTIATE_TEST_SUITE_P(Wars, NationalHistoryWarTest, ::testing::ValuesIn(WAR_CASES),
                         [](const ::testing::TestParamInfo<SWarCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(NationalHistoryBuildTest, AWarThePlayerNeverJoinedGivesNoRecord)
{
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    // Both dates fall in Erik's reign, so only Sweden's absence keeps the war out.
    War("far away", false, {{"1455.1.1", {_KEYWORD_ADD_ATTACKER_, "NOR"}}, {"1456.1.1", {_KEYWORD_ADD_DEFENDER_, "DAN"}}});
    EXPECT_TRUE(Build().at(iFirst)._vWars.empty());
}

// What the player gained and lost on the days it left the war; a peace day without changes
// gives nothing.
TEST_F(NationalHistoryBuildTest, AWarKeepsTheProvincesOfTheDaysThePlayerLeftIt)
{
    const std::uint32_t iFirst = Ruler("Erik", "1450.1.1")->GetId().GetNumber();
    SetUpOwner(1, "DAN");
    SetUpOwner(2, "SWE");
    SetUpOwner(3, "DAN");
    Conquer(1, "SWE", "1458.1.1");
    Conquer(2, "DAN", "1458.1.1");
    // Taken a year before Sweden leaves the war. It is a gain of the reign, but not of the leaving
    // day, and so is missing from the war's list.
    Conquer(3, "SWE", "1457.1.1");
    War("won", false,
        {{"1455.1.1", {_KEYWORD_ADD_ATTACKER_, "SWE"}}, {"1455.1.1", {_KEYWORD_ADD_DEFENDER_, "DAN"}},
         {"1458.1.1", {_KEYWORD_REM_ATTACKER_, "SWE"}}});
    War("quiet", false,
        {{"1461.1.1", {_KEYWORD_ADD_ATTACKER_, "SWE"}}, {"1462.1.1", {_KEYWORD_REM_ATTACKER_, "SWE"}}});
    // Copied on purpose: the history is a temporary that ends with this statement, and a reference
    // into it would dangle.
    const std::vector<CWarRecord> wars = Build().at(iFirst)._vWars;
    ASSERT_EQ(2u, wars.size());
    EXPECT_EQ(std::vector<std::int32_t>({1}), wars[0]._vProvincesGained);
    EXPECT_EQ(std::vector<std::int32_t>({2}), wars[0]._vProvincesLost);
    // One province gained and one lost balance out to 0, the same weight as the war without
    // changes below.
    EXPECT_EQ(0, wars[0].GetWeight());
    EXPECT_TRUE(wars[1]._vProvincesGained.empty() && wars[1]._vProvincesLost.empty());
    EXPECT_EQ(0, wars[1].GetWeight());
}
}
