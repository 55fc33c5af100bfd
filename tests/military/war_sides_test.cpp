// A war's sides: joining and leaving set both relation records of every pair of enemies and
// the war ally flags within a side, so every pair at war answers IsAtWarWith; a join never
// overwrites a pair's link to another war and never puts a country on both sides; the
// placement of a new member by the notify rules; the save order and a save's round trip
// with the battles; the war's name with its ordinal.
#include "gamestate/smallworld.h"

#include "country/relation.h"
#include "foundation/keywordregistry.h"
#include "gamestate/messagetypedatabase.h"
#include "history/battleresult.h"
#include "history/warhistory.h"
#include "military/war.h"

#include <memory>
#include <string>
#include <utility>

namespace
{
// Five countries share one small world. Country and Relation read the live game state, so each
// test checks what a join or a leave did to the countries, not only to the war's own lists.
class WarSidesTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        // REB is in the world because the pair cases expect it to be at war with the other
        // countries without any war being started.
        MakeWorld("AAA = { } BBB = { } CCC = { } DDD = { } REB = { }", 3);
        // Only what the tests do is of interest: the made world reports its missing data.
        _pLog->Clear();
    }

    // The record is directional: it is what pFrom holds about pTo, and the reverse pair is a
    // separate object. The result of GetRelation is dereferenced unchecked, so both tags must be
    // countries of the made world.
    static const CRelation& Relation(const char* pFrom, const char* pTo)
    {
        return *Country(pFrom).GetRelation(Tag(pTo).GetIndex());
    }

    // Joins the tags in list order with single spaces, so the leader comes first and one
    // comparison checks both membership and order: attackers CCC then AAA give "CCC AAA". An empty
    // side gives an empty text.
    static std::string Side(const CList<CCountryTag>& side)
    {
        std::string sText;
        for (const CCountryTag& tag : side)
            sText += (sText.empty() ? "" : " ") + tag.GetText().ToStdString();
        return sText;
    }
};
}

TEST_F(WarSidesTest, JoiningAndLeavingSetBothRelationRecordsOfEveryPair)
{
    // The date must be set before the war starts, because the joins stamp it on the relations as
    // the last day of war.
    GetGameState().SetDate(CDate("1460.2.3"));
    CWar* pWar = StartWar("W", {"AAA"}, {"BBB"});
    pWar->AddAttacker(Tag("CCC"), true);
    pWar->AddDefender(Tag("DDD"), true);
    // Two attackers against two defenders make four pairs. Each is read from both ends, so eight
    // records must point to this war, including those of pairs where neither country leads.
    for (const char* pAttacker : {"AAA", "CCC"})
    {
        for (const char* pDefender : {"BBB", "DDD"})
        {
            EXPECT_EQ(pWar, Relation(pAttacker, pDefender).GetWar()) << pAttacker << pDefender;
            EXPECT_EQ(pWar, Relation(pDefender, pAttacker).GetWar()) << pDefender << pAttacker;
            EXPECT_TRUE(Country(pAttacker).IsAtWarWith(Tag(pDefender)));
            EXPECT_TRUE(Country(pDefender).IsAtWarWith(Tag(pAttacker)));
            EXPECT_EQ(CDate("1460.2.3"), Relation(pAttacker, pDefender).GetLastWar());
        }
    }
    // Countries on one side get the ally flag instead of a war link, and enemies get the link
    // without the flag.
    EXPECT_FALSE(Country("AAA").IsAtWarWith(Tag("CCC")));
    EXPECT_TRUE(Relation("AAA", "CCC").GetWarFlag());
    EXPECT_TRUE(Relation("DDD", "BBB").GetWarFlag());
    EXPECT_FALSE(Relation("AAA", "BBB").GetWarFlag());
    // BBB is a defender, so its enemies are the two attackers in the order they joined; its ally
    // DDD is not among them.
    ASSERT_EQ(2u, Country("BBB").GetEnemies().size());
    EXPECT_EQ(CString("AAA"), Country("BBB").GetEnemies()[0].GetText());
    EXPECT_EQ(CString("CCC"), Country("BBB").GetEnemies()[1].GetText());
    EXPECT_TRUE(Country("CCC").IsAtWar());

    // A later day than the join, so that the last war date checked below can only come from the
    // leaving.
    GetGameState().SetDate(CDate("1461.1.1"));
    EXPECT_TRUE(pWar->RemoveAttacker(Tag("CCC"), true));
    EXPECT_EQ(nullptr, Relation("CCC", "BBB").GetWar());
    EXPECT_EQ(nullptr, Relation("DDD", "CCC").GetWar());
    EXPECT_FALSE(Country("CCC").IsAtWarWith(Tag("BBB")));
    EXPECT_FALSE(Country("CCC").IsAtWar());
    EXPECT_TRUE(Country("CCC").GetEnemies().empty());
    EXPECT_FALSE(Relation("AAA", "CCC").GetWarFlag());
    EXPECT_EQ(1u, Country("BBB").GetEnemies().size());
    // Leaving is the last day of war for each pair: the truce runs from it, on both records.
    for (const auto& [pFrom, pTo] : {std::pair("CCC", "BBB"), std::pair("BBB", "CCC"), std::pair("CCC", "DDD"), std::pair("DDD", "CCC")})
    {
        EXPECT_EQ(CDate("1461.1.1"), Relation(pFrom, pTo).GetLastWar()) << pFrom << pTo;
        // The truce covers five years from 1461.1.1: 1465.12.31 is its last day and 1466.1.1 the
        // first day without it.
        EXPECT_TRUE(Relation(pFrom, pTo).HasTruce(CDate("1465.12.31"))) << pFrom << pTo;
        EXPECT_FALSE(Relation(pFrom, pTo).HasTruce(CDate("1466.1.1"))) << pFrom << pTo;
    }
    // Checked before the next removal, which reports errors on purpose.
    EXPECT_EQ("", Logged(_LOG_ERROR_));

    // Not a member: its links are cleared all the same, one line per enemy.
    EXPECT_FALSE(pWar->RemoveAttacker(Tag("CCC"), false));
    // The enemies are the defenders BBB and DDD, hence two lines, with the side's leader first.
    EXPECT_EQ(2u, Lines(_LOG_ERROR_).size());
    EXPECT_EQ("Illegal RemoveAttacker:  CCC is not at war with BBB in W", Lines(_LOG_ERROR_)[0]);
}

TEST_F(WarSidesTest, AJoinNeverOverwritesAnotherWarNorTakesBothSides)
{
    CWar* pFirst = StartWar("First", {"AAA"}, {"BBB"});
    // Both wars have BBB as their only defender, so when AAA joins the second one it meets an
    // enemy it is already fighting in the first.
    CWar* pSecond = StartWar("Second", {"CCC"}, {"BBB"});
    pSecond->AddAttacker(Tag("AAA"), false);
    ASSERT_EQ(1u, Lines(_LOG_ERROR_).size());
    EXPECT_EQ("Illegal AddAttacker:  AAA is already at war with BBB in First when attempted to be added to Second",
              Lines(_LOG_ERROR_)[0]);
    // Only the link is refused. AAA still enters the second war's attacker list, as the side text
    // below shows, while both records of the pair stay with the first war.
    EXPECT_EQ(pFirst, Relation("AAA", "BBB").GetWar());
    EXPECT_EQ(pFirst, Relation("BBB", "AAA").GetWar());
    EXPECT_EQ(pSecond, Relation("CCC", "BBB").GetWar());

    // Already an attacker: refused on the other side, and nothing changes.
    pSecond->AddDefender(Tag("CCC"), false);
    // The log is not cleared in between, so this counts the earlier refusal plus one new line.
    EXPECT_EQ(2u, Lines(_LOG_ERROR_).size());
    EXPECT_EQ("CCC AAA", Side(pSecond->GetAttackers()));
    EXPECT_EQ("BBB", Side(pSecond->GetDefenders()));

    // Leaving the second war keeps the pair's link to the first.
    pSecond->RemoveAttacker(Tag("AAA"), false);
    EXPECT_EQ(pFirst, Relation("AAA", "BBB").GetWar());
    EXPECT_TRUE(Country("AAA").IsAtWarWith(Tag("BBB")));
}

TEST_F(WarSidesTest, EveryPairAtWarAnswersAndOutlawsFightEverybody)
{
    StartWar("W", {"AAA"}, {"BBB"});
    struct SCase
    {
        const char* _pFrom;
        const char* _pTo;
        bool _bAtWar;
    };
    // Being at war holds in both directions and never with oneself. REB needs no war for it: it
    // fights AAA, which is in one, and CCC, which is in none, but not itself.
    const SCase aCases[] = {
        {"AAA", "BBB", true}, {"BBB", "AAA", true}, {"AAA", "CCC", false}, {"AAA", "AAA", false},
        {"AAA", "REB", true}, {"REB", "CCC", true}, {"REB", "REB", false},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(c._bAtWar, Country(c._pFrom).IsAtWarWith(Tag(c._pTo))) << c._pFrom << " " << c._pTo;
    // One enemy in the list is enough: an empty list and CCC alone give false, and adding BBB
    // gives true although CCC is still there.
    CList<CCountryTag> side;
    EXPECT_FALSE(IsAtWarWithAnyOf(side, Tag("AAA")));
    side.AddTail(Tag("CCC"));
    EXPECT_FALSE(IsAtWarWithAnyOf(side, Tag("AAA")));
    side.AddTail(Tag("BBB"));
    EXPECT_TRUE(IsAtWarWithAnyOf(side, Tag("AAA")));
}

TEST_F(WarSidesTest, NewMembersArePlacedByTheNotifyRules)
{
    // A human player holds DDD.
    GetGameState().AddPlayer(CPlayerRecord("human", 1, Tag("DDD"), false));
    struct SCase
    {
        const char* _pAttackers;    // the side before, leader first
        bool _bNotify;
        bool _bSuccession;
        const char* _pAfter;
    };
    // CCC is the newcomer in each case. It takes the lead only when notify is set, the side
    // already has a computer leader and the war is not over a succession; otherwise it goes to the
    // end.
    const SCase aCases[] = {
        {"AAA", true, false, "CCC AAA"},       // a computer leader gives way
        {"AAA", false, false, "AAA CCC"},
        {"DDD", true, false, "DDD CCC"},       // a human leader keeps its place
        {"", true, false, "CCC"},
        {"AAA", true, true, "AAA CCC"},        // a succession war appends
    };
    for (const SCase& c : aCases)
    {
        CWar war;
        war.AddDefender(Tag("BBB"), false);
        // The target has to be set before CCC joins, because the placement is decided during the
        // join. Which country it is plays no part in the expected order.
        if (c._bSuccession)
            war.SetSuccessionTarget(Tag("DDD"));
        if (*c._pAttackers != '\0')
            war.AddAttacker(Tag(c._pAttackers), false);
        war.AddAttacker(Tag("CCC"), false, c._bNotify);
        EXPECT_EQ(c._pAfter, Side(war.GetAttackers())) << c._pAttackers << " " << c._bNotify << c._bSuccession;
    }
}

TEST_F(WarSidesTest, ASavedWarComesBackWithItsSidesBattlesAndTargetInOrder)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1455.6.1"));
    CWar* pWar = new CWar();
    state.AddActiveWar(pWar);
    pWar->AddAttacker(Tag("AAA"), true);
    pWar->AddAttacker(Tag("CCC"), true);
    // DDD joins before BBB, against alphabetical order, so a save or load that sorted the side
    // would be noticed.
    pWar->AddDefender(Tag("DDD"), true);
    pWar->AddDefender(Tag("BBB"), true);
    pWar->SetSuccessionTarget(Tag("BBB"));
    pWar->CreateName(true, false);
    auto pBattle = std::make_unique<CBattleResult>();
    pBattle->SetName("Ford");
    pBattle->SetLocation(2);
    pBattle->GetAttacker()._iInfantry = 4000;
    pBattle->GetAttacker()._iLosses = 25;
    pBattle->GetDefender()._iGalley = 3;
    pBattle->GetDefender()._iLosses = 1;
    pBattle->SetAttackerWon(true);
    pWar->AddBattle(std::move(pBattle), true);
    pWar->SetLastActionDate(CDate("1455.7.1"));
    // Name and score are taken before the load, since afterwards the war is fetched anew from the
    // state. AAA and DDD lead their sides, so the battle enters the score as well.
    const CString sName = pWar->GetName();
    const int iScore = pWar->CalcWarScore(Tag("AAA"), Tag("DDD"));
    ASSERT_TRUE(state.SaveGame("war"));
    const std::string sSaved = _user.Get("save games/war.qev");
    const std::size_t iWar = sSaved.find("active_war=");
    ASSERT_NE(std::string::npos, iWar);
    // Each search starts where the previous key was found, so a key that appears only before its
    // predecessor fails the test.
    std::size_t iAt = iWar;
    for (const char* pKey : {"name=", "history=", "attacker=\"AAA\"", "attacker=\"CCC\"", "defender=\"DDD\"", "defender=\"BBB\"",
                             "succession=\"BBB\"", "action="})
    {
        const std::size_t iNext = sSaved.find(pKey, iAt);
        ASSERT_NE(std::string::npos, iNext) << pKey;
        iAt = iNext;
    }

    _pLog->Clear();
    ASSERT_TRUE(state.LoadGame("war"));
    // Reading the countries again reports their missing data; nothing of the war may be
    // reported (the history's tag check needs a history world, which this world has not).
    for (const std::string& sLine : Lines(_LOG_ERROR_))
    {
        // "Illegal" begins the errors of refused joins and leaves, and " in war" is part of the
        // errors about unknown members and keys, so neither kind may come from reading the war.
        EXPECT_EQ(std::string::npos, sLine.find("Illegal")) << sLine;
        EXPECT_EQ(std::string::npos, sLine.find(" in war")) << sLine;
    }
    ASSERT_EQ(1, state.GetActiveWars().GetCount());
    const CWar* pLoaded = state.GetActiveWars().GetHead()->GetValue();
    EXPECT_EQ(sName, pLoaded->GetName());
    EXPECT_EQ("AAA CCC", Side(pLoaded->GetAttackers()));
    EXPECT_EQ("DDD BBB", Side(pLoaded->GetDefenders()));
    EXPECT_EQ(CString("BBB"), pLoaded->GetSuccessionTarget().GetText());
    EXPECT_EQ(CDate("1455.7.1"), pLoaded->GetLastActionDate());
    ASSERT_EQ(1u, pLoaded->GetBattleResults().size());
    const CBattleResult& battle = *pLoaded->GetBattleResults()[0];
    EXPECT_EQ(CString("Ford"), battle.GetName());
    EXPECT_EQ(2, battle.GetLocation());
    EXPECT_TRUE(battle.GetAttackerWon());
    // A save's losses are counts, not shares.
    EXPECT_EQ(25, battle.GetAttacker()._iLosses);
    EXPECT_EQ(3, battle.GetDefender()._iGalley);
    EXPECT_EQ(iScore, pLoaded->CalcWarScore(Tag("AAA"), Tag("DDD")));
    // Neither country leads its side, so this holds only if loading restores the links of the
    // other pairs too.
    EXPECT_TRUE(Country("CCC").IsAtWarWith(Tag("BBB")));
    ASSERT_TRUE(state.SaveGame("war2"));
    // Saving the loaded state must give the same text, so anything lost or reordered by the load
    // shows up here even if no check above names it.
    EXPECT_EQ(sSaved, _user.Get("save games/war2.qev"));
}

TEST_F(WarSidesTest, ReadingSkipsUnknownMembersAndKeys)
{
    CByteBuffer buffer;
    // The name stands first because the error lines quote it. Each side has one unknown tag before
    // a known one, which shows that reading goes on after a skipped member.
    const std::string sText = "name=\"W\" attacker=\"XXX\" attacker=\"AAA\" defender=\"QQQ\" defender=\"BBB\" odd=3 succession=\"XXX\"";
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("war"));
    CWar war;
    reader.ReadObject(war);
    EXPECT_EQ("AAA", Side(war.GetAttackers()));
    EXPECT_EQ("BBB", Side(war.GetDefenders()));
    EXPECT_FALSE(war.IsSuccessionWar());
    const std::vector<std::string> asLines = Lines(_LOG_ERROR_);
    // Four entries are unusable but only three are reported: the unknown succession tag leaves the
    // war without a target and logs nothing.
    ASSERT_EQ(3u, asLines.size());
    EXPECT_EQ("Unknown country tag for attacker XXX in war - W", asLines[0]);
    EXPECT_EQ("Unknown country tag for defender QQQ in war - W", asLines[1]);
    EXPECT_EQ("Unknown statement odd in war -W", asLines[2]);
}

TEST_F(WarSidesTest, NamesTakeAnOrdinalFromTheSecondOnAcrossActiveAndEndedWars)
{
    struct SCase
    {
        int _iOrder;
        const char* _pSuffix;
    };
    const SCase aCases[] = {{1, nullptr}, {2, "ND"}, {3, "RD"}, {4, "TH"}, {11, "TH"}, {12, "TH"}, {13, "TH"},
                            {21, "ST"}, {22, "ND"}, {101, "ST"}, {102, "ND"}, {103, "RD"}, {111, "ST"},
                            {112, "ND"}, {113, "RD"}, {114, "TH"}, {122, "ND"}, {211, "ST"}, {212, "ND"},
                            {213, "RD"}, {1011, "ST"}};
    for (const SCase& c : aCases)
    {
        // The first war gets no ordinal at all. From 2 on the text is the number, the suffix
        // looked up as a message, and a space, so the expectation follows whatever text the
        // message has.
        const CString sExpected =
            c._pSuffix == nullptr ? CString() : CString(c._iOrder) + GetMessageText(c._pSuffix) + " ";
        EXPECT_EQ(sExpected, CWar::GetOrderText(c._iOrder)) << c._iOrder;
    }

    CWar* pFirst = StartWar("", {"AAA"}, {"BBB"});
    pFirst->CreateName(false, true);
    const CString sFirst = pFirst->GetName();
    EXPECT_FALSE(sFirst.IsEmpty());
    // The first war ended: its name still counts.
    pFirst->RemoveAttacker(Tag("AAA"), false);
    pFirst->RemoveDefender(Tag("BBB"), false);
    GetGameState().RemoveActiveWar(pFirst);
    GetGameState().AddPreviousWar(pFirst);
    CWar* pSecond = StartWar("", {"AAA"}, {"BBB"});
    pSecond->CreateName(false, true);
    EXPECT_NE(sFirst, pSecond->GetName());
    // The ended war has the same two countries, so the new name carries the ordinal for 2.
    EXPECT_NE(std::string::npos, pSecond->GetName().ToStdString().find(CWar::GetOrderText(2).ToStdString()));
    EXPECT_EQ("", Logged(_LOG_ERROR_));
    CWar* pThird = StartWar("", {"AAA"}, {"CCC"});
    pThird->CreateName(false, true);
    EXPECT_NE(pThird->GetName(), sFirst);
    CWar* pOther = StartWar("", {"DDD"}, {"BBB"});
    pOther->CreateName(false, false);
    // DDD against BBB is a new pairing, so its name lacks that ordinal even though other wars came
    // before it.
    EXPECT_EQ(std::string::npos, pOther->GetName().ToStdString().find(CWar::GetOrderText(2).ToStdString()));
}
