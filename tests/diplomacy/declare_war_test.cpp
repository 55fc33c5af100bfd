// The declaration of war: its stability cost with one line per reason, what it costs the actor
// in stability, badboy and prestige, the war it starts, the casus belli it gives third
// countries, and the calls to arms it executes at once; then the answers to those calls.
#include "../gamestate/smallworld.h"

#include "command/diplomaticactioncommand.h"
#include "country/alliance.h"
#include "country/guarantee.h"
#include "country/royalmarriage.h"
#include "country/union.h"
#include "country/vassal.h"
#include "diplomacy/callaction.h"
#include "diplomacy/declarewaraction.h"

#include <algorithm>
#include <functional>

namespace
{
class DeclareWarTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { } CCC = { } DDD = { } EEE = { } REB = { }", 10);
        LoadReligions("christian = { catholic = { } orthodox = { } } pagan = { animist = { annex = yes } }");
        _pLog->Clear();
        GetGameState().SetDate(CDate("1460.1.1"));
        const char* apTags[] = {"AAA", "BBB", "CCC", "DDD", "EEE"};
        for (int i = 0; i < 5; ++i)
        {
            GiveCity(i + 1, apTags[i], 1);
            Country(apTags[i]).SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(2));
            Country(apTags[i]).SetReligion(Religion("catholic"));
        }
    }

    static CReligion* Religion(const char* pName) { return GetReligionDatabase()->Find(pName); }

    static void SetStability(const char* pTag, int iValue)
    {
        Country(pTag).ChangeStability(CFixedPoint(iValue) - Country(pTag).GetStability());
    }

    static CWar* WarOf(const char* pA, const char* pB) { return RelationOf(pA, pB).GetWar(); }

    static std::vector<std::string> Names(const CList<CCountryTag>& tags)
    {
        std::vector<std::string> asNames;
        for (const CCountryTag& tag : tags)
            asNames.push_back(tag.GetText().ToStdString());
        return asNames;
    }

    // The call waiting in the recipient's pending list, answered and executed as its command.
    static bool Answer(const char* pRecipient, std::int32_t iStage)
    {
        const std::vector<CDiplomaticAction*>& apPending = Country(pRecipient).GetPendingList();
        if (apPending.empty())
            return false;
        std::unique_ptr<CDiplomaticAction> pAnswer = apPending.back()->Clone();
        pAnswer->SetStage(iStage);
        std::unique_ptr<CDiplomaticActionCommand> pCommand = pAnswer->CreateCommand();
        if (!pCommand->IsValid())
            return false;
        pCommand->Execute();
        return true;
    }
};
}

TEST_F(DeclareWarTest, TheStabilityCostAddsEachReasonWithItsLine)
{
    struct SCase
    {
        const char* _pName;
        std::function<void()> _make;
        int _iCost;
        int _iLines;
    };
    const auto casusBelli = [] { Country("AAA").AddCasusBelli(Tag("BBB")); };
    const auto otherFaith = [] { Country("BBB").SetReligion(Religion("orthodox")); };
    const auto truce = [] {
        CDate lastWar("1457.6.1");
        RelationOf("AAA", "BBB").SetLastWar(lastWar);
    };
    const SCase aCases[] = {
        {"a casus belli on another faith", [&] { casusBelli(); otherFaith(); }, 0, 0},
        {"no casus belli, another faith", otherFaith, 2, 1},
        {"same faith", casusBelli, 1, 1},
        {"truce, access, great relation, casus belli, another faith",
         [&] { casusBelli(); otherFaith(); truce(); RelationOf("AAA", "BBB").SetMilitaryAccess(true);
               RelationOf("AAA", "BBB").SetValue(CFixedPoint(160)); }, 12, 3},
        {"the same without the casus belli",
         [&] { otherFaith(); truce(); RelationOf("AAA", "BBB").SetMilitaryAccess(true);
               RelationOf("AAA", "BBB").SetValue(CFixedPoint(160)); }, 14, 4},
        {"good relation", [&] { casusBelli(); otherFaith(); RelationOf("AAA", "BBB").SetValue(CFixedPoint(120)); }, 1, 1},
        {"royal marriage", [&] { casusBelli(); otherFaith(); Conclude<CRoyalMarriage>("AAA", "BBB"); }, 1, 1},
        {"our vassal", [&] { casusBelli(); otherFaith(); Conclude<CVassal>("AAA", "BBB"); }, 3, 1},
        {"our overlord", [&] { casusBelli(); otherFaith(); Conclude<CVassal>("BBB", "AAA"); }, 3, 1},
    };
    for (const SCase& c : aCases)
    {
        GetGameState().GetDiplomacy().Reset();
        for (const char* pTag : {"AAA", "BBB"})
        {
            for (CRelation* pRelation : Country(pTag).GetRelations())
                pRelation->Reset();
        }
        Country("BBB").SetReligion(Religion("catholic"));
        c._make();
        CString sLines;
        EXPECT_EQ(CFixedPoint(c._iCost), CDeclareWarAction(Tag("AAA"), Tag("BBB"), GetGameDate()).GetStabilityCost(sLines))
            << c._pName;
        const std::string sText = sLines.ToStdString();
        EXPECT_EQ(c._iLines, static_cast<int>(std::count(sText.begin(), sText.end(), '\n'))) << c._pName << ": " << sText;
        if (c._iLines > 0)
        {
            EXPECT_EQ(std::string("\xA7R-"), sText.substr(0, 3)) << c._pName;
        }
    }
}

TEST_F(DeclareWarTest, TheActorPaysInStabilityBadboyAndPrestigeAsWritten)
{
    struct SCase
    {
        const char* _pName;
        const char* _pActor;
        const char* _pRecipient;
        bool _bHuman;
        bool _bCasusBelli;
        const char* _pRecipientFaith;
        int _iBadboyRaw;
        int _iPrestigeRaw;
    };
    // Each case with an actor of its own.
    const SCase aCases[] = {
        {"with a casus belli", "AAA", "BBB", false, true, "orthodox", 1000, 10},
        {"a player without one", "CCC", "DDD", true, false, "orthodox", 2000, 0},
        {"a computer without one", "EEE", "AAA", false, false, "orthodox", 666, 0},
        {"on a faith that may be annexed", "BBB", "CCC", true, false, "animist", 0, 0},
    };
    for (const SCase& c : aCases)
    {
        if (c._bHuman)
            GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag(c._pActor), false));
        Country(c._pRecipient).SetReligion(Religion(c._pRecipientFaith));
        SetStability(c._pActor, 3);
        if (c._bCasusBelli)
            Country(c._pActor).AddCasusBelli(Tag(c._pRecipient));
        ASSERT_TRUE(DeclareWar(Tag(c._pActor), Tag(c._pRecipient))) << c._pName;
        EXPECT_EQ(c._iBadboyRaw, Country(c._pActor).GetBadboy().GetRaw()) << c._pName;
        EXPECT_EQ(c._iPrestigeRaw, Country(c._pActor).GetPrestige().GetRaw()) << c._pName;
        // The casus belli is used up, out of the agreements list too.
        EXPECT_FALSE(RelationOf(c._pActor, c._pRecipient).HasCasusBelli()) << c._pName;
        EXPECT_EQ(0, GetGameState().GetDiplomacy().GetRelations().GetCount()) << c._pName;
        EXPECT_FALSE(DeclareWar(Tag(c._pActor), Tag(c._pRecipient))) << c._pName;
    }
}

TEST_F(DeclareWarTest, WhatFallsBelowMinusThreeTurnsIntoAPlayersBadboy)
{
    GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("AAA"), false));
    Country("BBB").SetReligion(Religion("orthodox"));
    RelationOf("AAA", "BBB").SetLastWar(CDate("1457.6.1"));
    RelationOf("AAA", "BBB").SetMilitaryAccess(true);
    RelationOf("AAA", "BBB").SetValue(CFixedPoint(160));
    SetStability("AAA", 0);
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    // 14 points: stability falls to -3, and 11 whole points below it are badboy, with the 2 of
    // a war without a casus belli.
    EXPECT_EQ(CFixedPoint(-3), Country("AAA").GetStability());
    EXPECT_EQ(CFixedPoint(13), Country("AAA").GetBadboy());
    EXPECT_FALSE(RelationOf("AAA", "BBB").GivesMilitaryAccess());
    EXPECT_EQ(CFixedPoint(60), RelationOf("AAA", "BBB").GetValue());
    EXPECT_EQ(CFixedPoint(-100), RelationOf("BBB", "AAA").GetValue());
}

TEST_F(DeclareWarTest, TheWarStartsAndBothSidesCallTheirAlliesAtOnce)
{
    Conclude<CAlliance>("AAA", "CCC");
    Conclude<CAlliance>("BBB", "DDD");
    Conclude<CAlliance>("AAA", "EEE");
    StartWar("Old", {"EEE"}, {"BBB"});                  // EEE is at war with BBB already
    Conclude<CVassal>("EEE", "BBB");                    // BBB's overlord, not its ally
    Country("AAA").AddCasusBelli(Tag("BBB"));
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));

    const CWar* pWar = WarOf("AAA", "BBB");
    ASSERT_NE(nullptr, pWar);
    EXPECT_EQ(std::vector<std::string>{"AAA"}, Names(pWar->GetAttackers()));
    EXPECT_EQ(std::vector<std::string>{"BBB"}, Names(pWar->GetDefenders()));
    EXPECT_EQ(pWar, WarOf("BBB", "AAA"));
    EXPECT_EQ(CDate("1460.1.1"), pWar->GetLastActionDate());
    // The overlord gets a casus belli only when it is the one attacked; the vassalage between
    // the two is not touched here, being between other countries.
    EXPECT_FALSE(RelationOf("EEE", "AAA").HasCasusBelli());

    // CCC is called by AAA and DDD by BBB; EEE, at war with BBB already, is not called by AAA,
    // but BBB calls it as its overlord, which is not at war with AAA.
    auto callers = [](const char* pTag) {
        std::vector<std::string> asCalls;
        for (const CDiplomaticAction* pAction : Country(pTag).GetPendingList())
        {
            const CCallAction* pCall = dynamic_cast<const CCallAction*>(pAction);
            if (pCall != nullptr)
                asCalls.push_back(pCall->GetActor().GetText().ToStdString() + ">" + pCall->GetVersus().GetText().ToStdString());
        }
        return asCalls;
    };
    EXPECT_EQ(std::vector<std::string>{"AAA>BBB"}, callers("CCC"));
    EXPECT_EQ(std::vector<std::string>{"BBB>AAA"}, callers("DDD"));
    EXPECT_EQ(std::vector<std::string>{"BBB>AAA"}, callers("EEE"));
    // One diplomat per call, a pause towards each called country, and the proposals on record.
    EXPECT_EQ(CFixedPoint(1), Country("AAA").GetEnvoys(CDiplomaticAction::_DIPLOMATS_));
    EXPECT_EQ(CFixedPoint(0), Country("BBB").GetEnvoys(CDiplomaticAction::_DIPLOMATS_));
    EXPECT_TRUE(Country("AAA").HasRecentDiplomat(Tag("CCC")));
    EXPECT_FALSE(Country("AAA").HasRecentDiplomat(Tag("EEE")));
    EXPECT_EQ(3u, GetGameState().GetProposals().GetProposals().size());
}

TEST_F(DeclareWarTest, AnAttackedVassalCallsItsOverlordAndAGuarantorGetsACasusBelli)
{
    Conclude<CVassal>("CCC", "BBB");
    Conclude<CGuarantee>("DDD", "BBB");
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    ASSERT_EQ(1u, Country("CCC").GetPendingList().size());
    EXPECT_EQ(_KEYWORD_CALLACTION_, Country("CCC").GetPendingList().front()->GetType());
    EXPECT_TRUE(RelationOf("DDD", "AAA").HasCasusBelli());
    // The overlord answers at once in a computer's place: always.
    EXPECT_EQ(100, Country("CCC").GetPendingList().front()->AIEvaluate());
}

TEST_F(DeclareWarTest, AnAcceptedCallJoinsTheCallersSideAndARefusedOneEndsTheAlliance)
{
    Conclude<CAlliance>("BBB", "CCC");
    Conclude<CAlliance>("AAA", "DDD");
    // DDD's cost of joining as an attacker: a great relation, the same faith and a marriage.
    SetStability("DDD", 1);
    RelationOf("DDD", "BBB").SetValue(CFixedPoint(160));
    Conclude<CRoyalMarriage>("DDD", "BBB");
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    const CWar* pWar = WarOf("AAA", "BBB");
    ASSERT_NE(nullptr, pWar);

    // CCC defends with the caller: no casus belli and no stability cost.
    ASSERT_TRUE(Answer("CCC", CDiplomaticAction::_STAGE_ACCEPTED_));
    EXPECT_EQ((std::vector<std::string>{"BBB", "CCC"}), Names(pWar->GetDefenders()));
    EXPECT_EQ(CFixedPoint(0), Country("CCC").GetStability());
    EXPECT_EQ(pWar, WarOf("CCC", "AAA"));
    EXPECT_EQ(CFixedPoint(-100), RelationOf("AAA", "CCC").GetValue());
    // A second answer to the same call finds no proposal outstanding.
    EXPECT_FALSE(Answer("CCC", CDiplomaticAction::_STAGE_ACCEPTED_));

    // DDD attacks with the caller: 4 points take it from 1 to -3, and the casus belli it got
    // against BBB on joining is used up.
    ASSERT_TRUE(Answer("DDD", CDiplomaticAction::_STAGE_ACCEPTED_));
    EXPECT_EQ((std::vector<std::string>{"AAA", "DDD"}), Names(pWar->GetAttackers()));
    EXPECT_EQ(CFixedPoint(-3), Country("DDD").GetStability());
    EXPECT_FALSE(RelationOf("DDD", "BBB").HasCasusBelli());
}

TEST_F(DeclareWarTest, ARefusedCallCostsTheAllianceAndGivesTheCallerACasusBelli)
{
    Conclude<CAlliance>("AAA", "CCC");
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    ASSERT_TRUE(Answer("CCC", CDiplomaticAction::_STAGE_REFUSED_));
    EXPECT_FALSE(RelationOf("AAA", "CCC").HasAlliance());
    EXPECT_FALSE(RelationOf("CCC", "AAA").HasAlliance());
    EXPECT_TRUE(RelationOf("AAA", "CCC").HasCasusBelli());
    EXPECT_EQ(CFixedPoint(-50), RelationOf("CCC", "AAA").GetValue());
    EXPECT_EQ(CFixedPoint(-90), RelationOf("BBB", "AAA").GetValue());
    EXPECT_FALSE(WarOf("CCC", "BBB") != nullptr);
}

// A union stands on its alliance: the junior partner that refuses its senior's call leaves the
// union with the alliance, and the load-time check finds no union without one.
TEST_F(DeclareWarTest, ARefusedCallBetweenUnionPartnersEndsTheUnionWithTheAlliance)
{
    Conclude<CAlliance>("AAA", "CCC");
    Conclude<CUnion>("AAA", "CCC");
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    ASSERT_TRUE(Answer("CCC", CDiplomaticAction::_STAGE_REFUSED_));
    EXPECT_FALSE(RelationOf("AAA", "CCC").HasAlliance());
    EXPECT_FALSE(RelationOf("AAA", "CCC").HasSubjectAgreement());
    EXPECT_FALSE(RelationOf("CCC", "AAA").HasSubjectAgreement());
    _pLog->Clear();
    GetGameState().Validate();
    EXPECT_EQ(std::string::npos, Logged(_LOG_ERROR_).find("lacks a military alliance")) << Logged(_LOG_ERROR_);
}

TEST_F(DeclareWarTest, AnAllyFightingAMemberOfTheOtherSideInAnotherWarCannotJoin)
{
    Conclude<CAlliance>("AAA", "CCC");
    Conclude<CAlliance>("BBB", "DDD");
    StartWar("Old", {"CCC"}, {"DDD"});
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    const CWar* pWar = WarOf("AAA", "BBB");
    ASSERT_NE(nullptr, pWar);
    // Both calls go out: neither ally fights the enemy that called it.
    ASSERT_EQ(1u, Country("CCC").GetPendingList().size());
    ASSERT_EQ(1u, Country("DDD").GetPendingList().size());
    ASSERT_TRUE(Answer("CCC", CDiplomaticAction::_STAGE_ACCEPTED_));
    // CCC now fights for AAA, and DDD fights CCC in the old war: DDD cannot join BBB.
    EXPECT_FALSE(Answer("DDD", CDiplomaticAction::_STAGE_ACCEPTED_));
    EXPECT_EQ(std::vector<std::string>{"BBB"}, Names(pWar->GetDefenders()));
    EXPECT_EQ(GetGameState().GetActiveWars().GetHead()->GetValue(), WarOf("DDD", "CCC"));
    EXPECT_TRUE(Lines(_LOG_ERROR_).empty()) << Logged(_LOG_ERROR_);
}

TEST_F(DeclareWarTest, JoiningAWarEndsTheRecipientsTiesWithEveryoneOnTheOtherSide)
{
    // BBB is CCC's vassal and CCC is EEE's; EEE is AAA's ally. AAA attacks BBB: AAA calls EEE,
    // BBB calls its overlord CCC, and CCC, joining, faces its own overlord.
    Conclude<CAlliance>("AAA", "EEE");
    Conclude<CVassal>("EEE", "CCC");
    Conclude<CVassal>("CCC", "BBB");
    Conclude<CAlliance>("CCC", "DDD");
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    ASSERT_TRUE(Answer("EEE", CDiplomaticAction::_STAGE_ACCEPTED_));
    ASSERT_TRUE(Answer("CCC", CDiplomaticAction::_STAGE_ACCEPTED_));

    const CWar* pWar = WarOf("AAA", "BBB");
    ASSERT_NE(nullptr, pWar);
    EXPECT_EQ((std::vector<std::string>{"BBB", "CCC"}), Names(pWar->GetDefenders()));
    EXPECT_EQ(pWar, WarOf("CCC", "EEE"));
    EXPECT_FALSE(RelationOf("CCC", "EEE").HasSubjectAgreement());
    EXPECT_FALSE(RelationOf("EEE", "CCC").HasSubjectAgreement());
    // Ties with countries outside the war stay: the vassal it defends and its own ally.
    EXPECT_TRUE(RelationOf("CCC", "BBB").IsOverlord());
    EXPECT_TRUE(RelationOf("CCC", "DDD").HasAlliance());
    // The load-time check finds no tie beside a war (the small world lacks the rest it checks).
    _pLog->Clear();
    GetGameState().Validate();
    EXPECT_EQ(std::string::npos, Logged(_LOG_ERROR_).find("when at WAR")) << Logged(_LOG_ERROR_);
}
