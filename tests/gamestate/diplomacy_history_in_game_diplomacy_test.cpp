// The diplomacy history puts its agreements in force in the game's own diplomacy: the list of
// the game state and both countries' relation records. Moving back and forward again gives
// the same list and records; an agreement the monthly update has ended is never reached
// again through its history record.
#include "smallworld.h"

#include "bundledgamefixture.h"
#include "country/casusbelli.h"
#include "country/diplomaticagreement.h"
#include "country/relation.h"
#include "foundation/exception.h"
#include "foundation/keywordregistry.h"
#include "gamestate/gamehistoryworld.h"
#include "history/diplomatichistory.h"
#include "history/historyagreement.h"
#include "history/historydatabase.h"
#include "military/diplomacy.h"

#include <memory>
#include <string>

namespace
{
// The agreements in force in list order, then what every record of every real country says
// about every other.
std::string DescribeDiplomacy()
{
    // The text is compared whole, so a changed order of the agreements fails a test just as a
    // missing agreement does.
    std::string sText;
    for (const std::shared_ptr<CDiplomaticAgreement>& pAgreement : GetGameState().GetDiplomacy().GetRelations())
    {
        sText += std::string(CKeywordRegistry::FindText(pAgreement->GetType())) + " " + pAgreement->GetFirst().GetText().ToStdString()
                 + " " + pAgreement->GetSecond().GetText().ToStdString() + " " + pAgreement->GetStartDate().ToString().ToStdString()
                 + "\n";
    }
    CCountryDatabase* pCountries = GetCountryDatabase();
    // Index 0 is the null country, so both loops start at 1. The pair of a country with itself is
    // visited too.
    for (int i = 1; i < pCountries->GetCount(); ++i)
    {
        for (int j = 1; j < pCountries->GetCount(); ++j)
        {
            // The pointer is used unchecked: GetRelation must give a record for every pair of
            // indices from 1 up, the country's own index included.
            const CRelation* pRelation = pCountries->Get(i)->GetRelation(j);
            std::string sFlags;
            if (pRelation->HasAlliance())
                sFlags += " alliance";
            if (pRelation->HasRoyalMarriage())
                sFlags += " marriage";
            if (pRelation->LeadsUnion())
                sFlags += " leads-union";
            if (pRelation->IsInUnion())
                sFlags += " in-union";
            if (pRelation->IsOverlord())
                sFlags += " overlord";
            if (pRelation->IsVassal())
                sFlags += " vassal";
            if (pRelation->HasCasusBelli())
                sFlags += " cb";
            // A pair with no flag writes no line. With no agreement in force the result is
            // therefore the empty string, which the tests use as their picture of an empty
            // diplomacy.
            if (!sFlags.empty())
                sText += pCountries->GetTag(i).GetText().ToStdString() + "->" + pCountries->GetTag(j).GetText().ToStdString() + sFlags
                         + "\n";
        }
    }
    return sText;
}

// Gives each test three countries without any diplomacy and a history root of its own. The tests
// load agreements as script text, move through time with ExecuteRange, and read the result from
// the game state.
class DiplomacyHistoryInGameTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { } CCC = { }", 3);
        // Built after MakeWorld, on the game state the tests look at. No test uses it by name; it
        // only has to live as long as the records are being executed.
        _pWorld = std::make_unique<CGameHistoryWorld>(GetGameState());
    }

    void TearDown() override
    {
        // The game state is reset while the history records and the history world still exist. The
        // records go next, then the world, and the base class takes down the small world last.
        GetGameState().Reset();
        _root.reset();
        _pWorld.reset();
        CSmallWorldTest::TearDown();
    }

    // Replaces the root of an earlier call and destroys its records. Loading only reads the
    // records; nothing is in force until a range is executed.
    void Load(const std::string& sText)
    {
        _root = std::make_unique<CDiplomaticHistoryBlock>();
        std::unique_ptr<CPersistentReader> pReader = Reader("diplomacy.txt", sText);
        _root->Load(*pReader);
    }

    // The record is one-sided: it is what pFrom holds about pTo. Relation("CCC", "AAA") and
    // Relation("AAA", "CCC") are different objects and can carry different flags.
    CRelation& Relation(const char* pFrom, const char* pTo) { return *Country(pFrom).GetRelation(Tag(pTo).GetIndex()); }

    std::unique_ptr<CGameHistoryWorld> _pWorld;
    std::unique_ptr<CDiplomaticHistoryBlock> _root;
};
}

TEST_F(DiplomacyHistoryInGameTest, AgreementsComeIntoForceInTheListAndBothRecordsBothWays)
{
    // The dates are chosen around 1453.5.30: the union has come and gone by then, the alliance
    // ends later in 1460, and the other three have no end.
    Load("alliance = { first = AAA second = BBB start_date = 1400.1.1 end_date = 1460.1.1 }\n"
         "royal_marriage = { first = BBB second = CCC start_date = 1420.1.1 }\n"
         "union = { first = BBB second = CCC start_date = 1430.1.1 end_date = 1440.1.1 }\n"
         "vassal = { first = AAA second = CCC start_date = 1450.1.1 }\n"
         "casus_belli = { first = CCC second = AAA start_date = 1452.1.1 }\n");
    const std::string sEmpty = DescribeDiplomacy();
    EXPECT_EQ("", sEmpty);
    const CDate start("1453.5.30");
    // The earliest start is 1400.1.1, so no agreement begins in this range; the next call brings
    // them all in.
    _root->ExecuteRange(CDate("-1.1.1"), CDate("2.1.1"));
    _root->ExecuteRange(CDate("2.1.1"), start);
    const std::string sAtStart = DescribeDiplomacy();
    // The list follows the start dates. The casus belli shows only in CCC's record, since it
    // belongs to the first country alone, while the vassal agreement gives AAA the overlord flag
    // and CCC the vassal flag.
    EXPECT_EQ("alliance AAA BBB 1400.1.1\nroyal_marriage BBB CCC 1420.1.1\nvassal AAA CCC 1450.1.1\n"
              "casus_belli CCC AAA 1452.1.1\n"
              "AAA->BBB alliance\nAAA->CCC overlord\nBBB->AAA alliance\nBBB->CCC marriage\n"
              "CCC->AAA vassal cb\nCCC->BBB marriage\n",
              sAtStart);
    // Both records must hold the same agreement object, not two equal ones.
    EXPECT_EQ(Relation("AAA", "BBB").GetAlliance(), Relation("BBB", "AAA").GetAlliance());

    // Inside the union's years, then back before everything, then forward again.
    _root->ExecuteRange(start, CDate("1435.1.1"));
    // Going back from 1453 to 1435 undoes the starts of 1452 and 1450 and also the union's end of
    // 1440. The union is in force again, with its first country leading.
    EXPECT_EQ("alliance AAA BBB 1400.1.1\nroyal_marriage BBB CCC 1420.1.1\nunion BBB CCC 1430.1.1\n"
              "AAA->BBB alliance\nBBB->AAA alliance\nBBB->CCC marriage leads-union\nCCC->BBB marriage in-union\n",
              DescribeDiplomacy());
    _root->ExecuteRange(CDate("1435.1.1"), CDate("2.1.1"));
    EXPECT_EQ(sEmpty, DescribeDiplomacy());
    _root->ExecuteRange(CDate("2.1.1"), start);
    EXPECT_EQ(sAtStart, DescribeDiplomacy());
    // Only the alliance's end in 1460 lies in this range. On the way back the alliance must return
    // to the head of the list, not its tail, or the text would differ from the one at the start.
    _root->ExecuteRange(start, CDate("1470.1.1"));
    _root->ExecuteRange(CDate("1470.1.1"), start);
    EXPECT_EQ(sAtStart, DescribeDiplomacy());
}

// Two alliances of the same pair overlap: the end of the first must not unlink the second,
// which is still in force.
TEST_F(DiplomacyHistoryInGameTest, EndOfOneAgreementLeavesAnotherOfItsKindLinked)
{
    // The two are in force together from 1445 to 1450. At 1453 only the second is left, and from
    // 1446 both are.
    Load("alliance = { first = AAA second = BBB start_date = 1400.1.1 end_date = 1450.1.1 }\n"
         "alliance = { first = AAA second = BBB start_date = 1445.1.1 }\n");
    _root->ExecuteRange(CDate("2.1.1"), CDate("1453.5.30"));
    // Must stop the test on failure, because the next line takes the head of the list without a
    // check.
    ASSERT_EQ(1, GetGameState().GetDiplomacy().GetRelations().GetCount());
    const std::shared_ptr<CDiplomaticAgreement> pInForce = GetGameState().GetDiplomacy().GetRelations().GetHead()->GetValue();
    EXPECT_EQ(CDate("1445.1.1"), pInForce->GetStartDate());
    // Compares pointers: both records must point to the very object that the list holds, which is
    // the alliance of 1445.
    EXPECT_EQ(pInForce, Relation("AAA", "BBB").GetAlliance());
    EXPECT_EQ(pInForce, Relation("BBB", "AAA").GetAlliance());
    // Back into the overlap both are listed; back before both neither record holds one.
    _root->ExecuteRange(CDate("1453.5.30"), CDate("1446.1.1"));
    EXPECT_EQ(2, GetGameState().GetDiplomacy().GetRelations().GetCount());
    EXPECT_TRUE(Relation("AAA", "BBB").HasAlliance());
    // Passes the starts of 1445 and 1400 backward, so the records must be cleared of whichever
    // alliance they were linked to.
    _root->ExecuteRange(CDate("1446.1.1"), CDate("2.1.1"));
    EXPECT_FALSE(Relation("AAA", "BBB").HasAlliance());
    EXPECT_FALSE(Relation("BBB", "AAA").HasAlliance());
    EXPECT_TRUE(GetGameState().GetDiplomacy().GetRelations().IsEmpty());
}

TEST_F(DiplomacyHistoryInGameTest, AgreementEndedByTheMonthlyUpdateIsNeverReachedAgain)
{
    // The casus belli is written first but starts later. The list goes by date, so it is found at
    // the tail below, behind the alliance of 1400.
    Load("casus_belli = { first = CCC second = AAA start_date = 1452.1.1 end_date = 1460.1.1 }\n"
         "alliance = { first = AAA second = BBB start_date = 1400.1.1 }\n");
    _root->ExecuteRange(CDate("2.1.1"), CDate("1453.5.30"));
    ASSERT_EQ(2, GetGameState().GetDiplomacy().GetRelations().GetCount());
    // A weak pointer keeps the test from owning the agreement. It can expire only when the list,
    // the relation record and the history have all let go.
    std::weak_ptr<CDiplomaticAgreement> pEnded = GetGameState().GetDiplomacy().GetRelations().GetTail()->GetValue();
    ASSERT_EQ(pEnded.lock(), Relation("CCC", "AAA").GetCasusBelliList().front());
    ASSERT_TRUE(Relation("CCC", "AAA").HasCasusBelli());

    // A year after its start the casus belli runs out: the list lets it go and it is freed.
    Relation("CCC", "AAA").MonthlyUpdate(CDate("1453.6.1"), &GetGameState().GetDiplomacy());
    EXPECT_TRUE(pEnded.expired());
    EXPECT_FALSE(Relation("CCC", "AAA").HasCasusBelli());
    ASSERT_EQ(1, GetGameState().GetDiplomacy().GetRelations().GetCount());

    // Its start and end entries walked both ways touch only what is in force.
    _root->ExecuteRange(CDate("1453.5.30"), CDate("1470.1.1"));
    _root->ExecuteRange(CDate("1470.1.1"), CDate("1451.1.1"));
    EXPECT_EQ("alliance AAA BBB 1400.1.1\nAAA->BBB alliance\nBBB->AAA alliance\n", DescribeDiplomacy());
    _root->ExecuteRange(CDate("1451.1.1"), CDate("2.1.1"));
    EXPECT_EQ("", DescribeDiplomacy());
}

TEST_F(DiplomacyHistoryInGameTest, StartingGameHandsTheRecordsToTheDiplomacyHistoryAndResetDropsThem)
{
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    std::unique_ptr<CPersistentReader> pReader =
        Reader("alliances.txt", "alliance = { first = AAA second = BBB start_date = 1400.1.1 end_date = 1460.1.1 }\n"
                                "vassal = { first = AAA second = CCC start_date = 1454.1.1 }\n");
    // Works on the database's own root instead of the fixture's, because the transfer to the game
    // starts from there.
    pDatabase->GetDiplomacyRoot()->Load(*pReader);
    pDatabase->Execute(CDate("2.1.1"), CDate("1453.5.30"));
    pDatabase->TransferToGame(CDate("1453.5.30"));
    CDiplomacy& diplomacy = GetGameState().GetDiplomacy();
    // Of the dates in the two records only 1400.1.1 lies before the transfer date, so one entry
    // goes over; those of 1454 and 1460 do not.
    EXPECT_EQ(1, diplomacy.GetHistory().GetChildCount());
    EXPECT_EQ(1, diplomacy.GetRelations().GetCount());
    GetGameState().Reset();
    EXPECT_EQ(0, diplomacy.GetHistory().GetChildCount());
    EXPECT_TRUE(diplomacy.GetRelations().IsEmpty());
    EXPECT_FALSE(Relation("AAA", "BBB").HasAlliance());
    // The database still owns its records.
    EXPECT_EQ(3, pDatabase->GetDiplomacyRoot()->GetChildCount());
}

// A saved diplomacy history read after a reset keeps the saved order (its undated records
// ahead of its dated ones), as in a fresh game state, whatever day the game before recorded
// its last agreement on.
TEST_F(DiplomacyHistoryInGameTest, AHistoryReadAfterAResetKeepsItsSavedOrder)
{
    CDiplomacy& diplomacy = GetGameState().GetDiplomacy();
    const std::string sSaved = "history = { alliance = { first = AAA second = BBB start_date = 1400.1.1 }\n"
                               "1453.8.29 = { alliance = { first = BBB second = CCC start_date = 1453.8.29 } } }\n";
    // Tells the two kinds apart by their shape: a date block holds its records as children, while
    // an agreement written directly under the history has none.
    auto order = [&diplomacy]()
    {
        std::string sOrder;
        for (CHistoryBlock* pChild : diplomacy.GetHistory().GetChildren())
            sOrder += pChild->HasChildren() ? "dated " : "undated ";
        return sOrder;
    };
    Reader("fresh.txt", sSaved)->ReadObject(diplomacy);
    EXPECT_EQ("undated dated ", order());

    GetGameState().Reset();
    auto pLater = std::make_shared<CHistoryAgreement>(_KEYWORD_ALLIANCE_, CString("AAA"), CString("CCC"), CDate("1454.5.21"));
    // This day is later than the 1453.8.29 of the saved text, so a last day kept over the reset
    // would be noticed when the text is read again.
    diplomacy.AddHistoryEntry(new CDiplomaticHistoryEntry(false, pLater), CDate("1454.5.21"));
    GetGameState().Reset();
    Reader("again.txt", sSaved)->ReadObject(diplomacy);
    EXPECT_EQ("undated dated ", order());
}

namespace
{
class BundledDiplomacyHistoryTest : public CBundledGameTest
{
};
}

TEST_F(BundledDiplomacyHistoryTest, BundledDiplomacyAtTheStartIsTheGamesAndReplaysBothWays)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    // A fatal failure inside the helper only leaves the helper; the macro makes it end this test
    // as well.
    ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
    LoadHistory();
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    const CDate start("1453.5.30");
    pDatabase->Execute(CDate("-1.1.1"), CDate("2.1.1"));
    pDatabase->Execute(CDate("2.1.1"), start);
    const std::string sAtStart = DescribeDiplomacy();
    const CRelation* pFrance = Country("FRA").GetRelation(Tag("SCO").GetIndex());
    EXPECT_TRUE(pFrance->HasAlliance());
    EXPECT_TRUE(Country("POL").GetRelation(Tag("LIT").GetIndex())->LeadsUnion());
    EXPECT_TRUE(Country("LIT").GetRelation(Tag("POL").GetIndex())->IsInUnion());
    EXPECT_TRUE(Country("ENG").GetRelation(Tag("FRA").GetIndex())->HasRoyalMarriage());
    EXPECT_TRUE(Country("TUR").GetRelation(Tag("VEN").GetIndex())->HasCasusBelli());
    // Becomes true by 1480, which shows below that the forward range really changes something.
    EXPECT_FALSE(Country("POL").GetRelation(Tag("TEU").GetIndex())->IsOverlord());

    pDatabase->Execute(start, CDate("1430.1.1"));
    // The state must differ in 1430; otherwise finding the same text after the return would prove
    // nothing.
    EXPECT_NE(sAtStart, DescribeDiplomacy());
    pDatabase->Execute(CDate("1430.1.1"), start);
    EXPECT_EQ(sAtStart, DescribeDiplomacy());
    pDatabase->Execute(start, CDate("1480.1.1"));
    EXPECT_TRUE(Country("POL").GetRelation(Tag("TEU").GetIndex())->IsOverlord());
    pDatabase->Execute(CDate("1480.1.1"), start);
    EXPECT_EQ(sAtStart, DescribeDiplomacy());
    pDatabase->Execute(start, CDate("2.1.1"));
    EXPECT_TRUE(GetGameState().GetDiplomacy().GetRelations().IsEmpty());
    GetGameState().Reset();
#endif
}

// A game started from the bundled history keeps the diplomacy records and the wars' own
// histories in its save; loading and saving again gives the same bytes for them.
TEST_F(BundledDiplomacyHistoryTest, StartedGameSavesItsDiplomacyAndWarHistoriesAndReadsThemBack)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
    LoadHistory();
    CGameState& state = GetGameState();
    const CDate start("1453.5.30");
    state.SetDate(start);
    state.Init();
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->Execute(CDate("-1.1.1"), CDate("2.1.1"));
    pDatabase->Execute(CDate("2.1.1"), start);
    pDatabase->TransferToGame(start);
    const std::string sAtStart = DescribeDiplomacy();
    // With no history or no war at the start, the comparisons of the saves below would have
    // nothing to compare.
    ASSERT_GT(state.GetDiplomacy().GetHistory().GetChildCount(), 0);
    ASSERT_GT(state.GetActiveWars().GetCount(), 0);

    ASSERT_TRUE(state.SaveGame("diplomacy"));
    const std::string sFirst = _user.Get("save games/diplomacy.qev");
    // The leading line break ties the search to a key at the start of a line, so an indented key
    // or a longer name ending in the same word is not taken.
    const std::size_t iDiplomacy = sFirst.find("\ndiplomacy=");
    ASSERT_NE(std::string::npos, iDiplomacy);
    EXPECT_NE(std::string::npos, sFirst.find("history=", iDiplomacy));
    const std::size_t iWar = sFirst.find("\nactive_war=");
    ASSERT_NE(std::string::npos, iWar);
    // Inside the first active war the name comes first, then the history, then the attackers.
    EXPECT_LT(sFirst.find("name=", iWar), sFirst.find("history=", iWar));
    EXPECT_LT(sFirst.find("history=", iWar), sFirst.find("attacker=", iWar));

    ASSERT_TRUE(state.LoadGame("diplomacy"));
    EXPECT_EQ(sAtStart, DescribeDiplomacy());
    ASSERT_TRUE(state.SaveGame("diplomacy2"));
    // The blocks of the diplomacy, the combat and the wars, which the statistics follow.
    auto blocks = [](const std::string& sSave) {
        // Cuts from the diplomacy key up to, but not including, the statistics: with the keys at
        // 1000 and 1500 it takes 500 characters from 1000. Differences elsewhere in the save do
        // not count.
        const std::size_t iStart = sSave.find("\ndiplomacy=");
        return sSave.substr(iStart, sSave.find("\nincome_statistics=") - iStart);
    };
    EXPECT_EQ(blocks(sFirst), blocks(_user.Get("save games/diplomacy2.qev")));
    state.Reset();
#endif
}
