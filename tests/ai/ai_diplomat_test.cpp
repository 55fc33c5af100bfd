// The diplomatic agent on the small world: its cycle without diplomats, the choice and sending of
// the best candidate, the contact penalty, what it offers at war, the declaration that ends a
// cycle, the war-target score, and the peace it seeks and the terms it builds.
#include "ai/aitest.h"

#include "ai/aidiplomatagent.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "command/diplomaticactioncommand.h"
#include "country/alliance.h"
#include "country/royalmarriage.h"
#include "country/vassal.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/embargoaction.h"
#include "diplomacy/insultaction.h"
#include "diplomacy/requestpeaceaction.h"
#include "military/army.h"
#include "military/regiment.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
    constexpr int K = MapTest::BLACK;

    class AIDiplomat : public AITest::CAIStandingTest
    {
    protected:
        // Sweden's 1 and 2 (capital 1, an army of 10 there, 3 diplomats) beside Denmark's 3 to
        // 10 (capital 10), in a row of a small map.
        void UseSwedenBesideDenmark()
        {
            std::vector<int> aGrid(12 * 3, K);
            for (int i = 1; i <= 10; ++i)
                aGrid[static_cast<std::size_t>(12 + i)] = i;
            UseSmallMap(12, 3, aGrid, 11, 11);
            Give(1, "SWE");
            Give(2, "SWE");
            for (int i = 3; i <= 10; ++i)
                Give(i, "DAN");
            Country("SWE").SetCapital(1);
            Country("DAN").SetCapital(10);
            Country("SWE").SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(3));
            Army("SWE", 1, 10);
        }

        // Sweden's 1 (an army of 10, 3 diplomats) beside Denmark's capital 2, and Denmark's 3 and
        // 4 beyond the sea 5; the King spawned.
        void UseSwedenBesideDanishCapitalAndIsland(const std::string& sAdjacency)
        {
            UseSmallMap(7, 3, {K, K, K, K, K, K, K, K, 1, 2, 5, 3, 4, K, K, K, K, K, K, K, K}, 6, 5, sAdjacency);
            Give(1, "SWE");
            for (int i : {2, 3, 4})
                Give(i, "DAN");
            Country("SWE").SetCapital(1);
            Country("DAN").SetCapital(2);
            Country("SWE").SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(3));
            Army("SWE", 1, 10);
            Country("SWE").UpdateStatistics();
            Country("DAN").UpdateStatistics();
            SpawnKing();
        }

        // Sweden's cities 1 to 3 (capital 1), Denmark's 4 and 5 (capital 4), Norway's 6,
        // Finland's 7; every capital known to Sweden but the ones named. In a row, each
        // borders the next.
        void UseCountries(std::initializer_list<const char*> apUnknown = {}, bool bInARow = false)
        {
            if (bInARow)
            {
                // 1 to 7 in a row of a small map, and 9 apart.
                std::vector<int> aGrid(12 * 3, K);
                for (int i = 1; i <= 7; ++i)
                    aGrid[static_cast<std::size_t>(12 + i)] = i;
                aGrid[12 + 10] = 9;
                UseSmallMap(12, 3, aGrid, 12, 12);
            }
            else
                MakeProvinces(12);
            for (int i : {1, 2, 3})
                GiveCity(i, "SWE", 0);
            GiveCity(4, "DAN", 0);
            GiveCity(5, "DAN", 0);
            GiveCity(6, "NOR", 0);
            GiveCity(7, "FIN", 0);
            for (const auto& [pTag, iCapital] : {std::pair{"SWE", 1}, std::pair{"DAN", 4}, std::pair{"NOR", 6},
                                                  std::pair{"FIN", 7}})
            {
                Country(pTag).SetCapital(iCapital);
                const bool bUnknown = std::find_if(apUnknown.begin(), apUnknown.end(), [pName = pTag](const char* p)
                                                   { return std::string(p) == pName; }) != apUnknown.end();
                Province(iCapital).SetDiscoveredBy(Tag("SWE"), !bUnknown);
            }
        }

        CAIDiplomatAgent& Agent() { return *_pKing->GetDiplomatAgent(); }

        // The actions of the diplomatic commands posted, in order.
        std::vector<const CDiplomaticAction*> PostedActions()
        {
            std::vector<const CDiplomaticAction*> apActions;
            for (const CDiplomaticActionCommand* pCommand : PostedOf<CDiplomaticActionCommand>())
                apActions.push_back(&pCommand->GetAction());
            return apActions;
        }

        // An army of full regiments of a type that counts as land strength.
        CArmy* Army(const char* pTag, int iProvince, int iRegiments)
        {
            if (_pFoot == nullptr)
                _pFoot = AddCategoryType("foot", 1, "infantry");
            CArmy* pArmy = RaiseUnit<CArmy>(pTag, iProvince, {});
            for (int i = 0; i < iRegiments; ++i)
            {
                CRegiment* pRegiment = new CRegiment();
                pRegiment->SetUnitType(_pFoot);
                pRegiment->SetStrength(CFixedPoint(1));
                pArmy->AddSubUnit(pRegiment);
            }
            return pArmy;
        }

        // A war of the two dated today in its history.
        static CWar* StartDatedWar(const char* pAttacker, const char* pDefender)
        {
            CWar* pWar = new CWar();
            pWar->SetName("War");
            GetGameState().AddActiveWar(pWar);
            pWar->AddAttacker(Tag(pAttacker), true, false);
            pWar->AddDefender(Tag(pDefender), true, false);
            pWar->SetLastActionDate(GetGameState().GetDate());
            return pWar;
        }

        // The peace proposal the agent holds as its best candidate; null when it holds none.
        static const CRequestPeaceAction* PeaceOf(const CAIDiplomatAgent& agent)
        {
            return dynamic_cast<const CRequestPeaceAction*>(agent.GetBestCandidate());
        }

        // A seed of the computer players' generator whose second draw is 0 modulo 100.
        static std::uint32_t SeedWithSecondDrawZero()
        {
            for (std::uint32_t iSeed = 0;; ++iSeed)
            {
                CRandom trial;
                trial.Seed(iSeed);
                trial.Next();
                if (trial.Next() % 100 == 0)
                    return iSeed;
            }
        }

        CUnitType* _pFoot = nullptr;
    };
}

TEST_F(AIDiplomat, WithoutAWholeDiplomatTheCycleOnlyRebuildsTheCoreHolders)
{
    // Denmark's capital unknown: the cycle does not weigh the agent's target again.
    UseCountries({"DAN"});
    Province(5).AddCore(Tag("SWE"), false);
    Province(7).AddCore(Tag("SWE"), false);
    Province(2).AddCore(Tag("SWE"), false);
    CAIKing& king = SpawnKing();
    Country("SWE").SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint::FromRaw(999));
    Agent().SetWarTarget(Tag("DAN"), 100.0f);
    Agent().Think();
    ASSERT_EQ(2u, Agent().GetCoreHolders().size());
    EXPECT_EQ(Tag("DAN").GetIndex(), Agent().GetCoreHolders()[0].GetIndex());
    EXPECT_EQ(Tag("FIN").GetIndex(), Agent().GetCoreHolders()[1].GetIndex());
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_FALSE(king.HasWarTargets()) << "no hand-over without a diplomat";
    EXPECT_GE(Agent().GetThinkCountdown(), 10);
    EXPECT_LE(Agent().GetThinkCountdown(), 24);

    // With a diplomat the King, who has none, is handed the agent's target.
    Country("SWE").SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(1));
    Agent().Think();
    EXPECT_TRUE(king.IsWarTarget(Tag("DAN")));
    EXPECT_EQ(Tag("DAN").GetIndex(), Agent().GetWarTarget().GetIndex());
}

TEST_F(AIDiplomat, TheFirstOfEqualCandidatesStaysBestAndOnlyAScoreAboveFiftyIsSent)
{
    UseCountries();
    SpawnKing();
    const CDate today = GetGameState().GetDate();
    const struct
    {
        std::vector<float> _afScores;   // to DAN, NOR, FIN in turn
        int _iSent;                     // index of the one sent, -1 for none
    } cases[] = {{{60.0f, 60.0f}, 0}, {{50.0f}, -1}, {{50.5f}, 0}, {{20.0f, 70.0f, 70.0f}, 1}, {{}, -1}};
    const char* apRecipients[] = {"DAN", "NOR", "FIN"};
    for (const auto& test : cases)
    {
        CAIDiplomatAgent agent(_pKing.get());
        for (std::size_t i = 0; i < test._afScores.size(); ++i)
            agent.Consider(std::make_unique<CEmbargoAction>(Tag("SWE"), Tag(apRecipients[i]), today, true),
                           test._afScores[i]);
        Posted().DeleteAll();
        agent.SendBestCandidate();
        EXPECT_EQ(nullptr, agent.GetBestCandidate());
        const std::vector<const CDiplomaticAction*> apSent = PostedActions();
        ASSERT_EQ(test._iSent < 0 ? 0u : 1u, apSent.size()) << test._afScores.size();
        if (test._iSent >= 0)
            EXPECT_EQ(Tag(apRecipients[test._iSent]).GetIndex(), apSent.front()->GetRecipient().GetIndex());
    }
}

TEST_F(AIDiplomat, AHumanCountryCostsTenForEveryMonthMissingToTwoYearsSinceTheLastDiplomat)
{
    UseCountries();
    SpawnKing();
    GetGameState().SetController(Tag("DAN"), CGameStateBase::_CONTROLLER_REMOTE_);
    const CDate today = GetGameState().GetDate();
    const struct
    {
        int _iMonthsAgo;
        float _fPenalty;
    } cases[] = {{20, 40.0f}, {24, 0.0f}, {30, 0.0f}, {1, 230.0f}, {0, 240.0f}};
    for (const auto& test : cases)
    {
        CDate sent = today;
        sent.AddMonths(-test._iMonthsAgo);
        Country("SWE").SetLastSendDiplomat(Tag("DAN"), sent);
        Country("SWE").SetLastSendDiplomat(Tag("NOR"), sent);
        EXPECT_FLOAT_EQ(test._fPenalty, Agent().GetContactPenalty(Tag("DAN"))) << test._iMonthsAgo;
        EXPECT_FLOAT_EQ(0.0f, Agent().GetContactPenalty(Tag("NOR"))) << "computer-led";
    }
}

TEST_F(AIDiplomat, AtWarNothingOfPeaceTimeIsOfferedAndNoWarIsDeclared)
{
    UseCountries();
    CAIKing& king = SpawnKing();
    Country("SWE").SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(3));
    // Sweden is emperor and Norway an elector in the empire: at peace a guarantee is worth 45.
    GetGameState().GetEmpire().SetEmperor(Tag("SWE"), false);
    GetGameState().GetEmpire().AddElector(Tag("NOR"), false);
    Province(6).SetHre(false);
    Agent().ConsiderPeacetimeActions();
    ASSERT_NE(nullptr, Agent().GetBestCandidate());
    EXPECT_GE(Agent().GetBestScore(), 45.0f);

    // At war with Denmark, whose trade is cut already and whose war is too young for peace.
    StartDatedWar("SWE", "DAN");
    RelationOf("SWE", "DAN").SetTradeRefusal(true);
    king.AddWarTarget(Tag("FIN"), 100.0f);
    Posted().DeleteAll();
    Agent().Think();
    EXPECT_TRUE(PostedActions().empty());
    EXPECT_EQ(0.0f, Agent().GetBestScore());

    // Denmark's trade still open: the embargo is what goes out.
    RelationOf("SWE", "DAN").SetTradeRefusal(false);
    Agent().Think();
    const std::vector<const CDiplomaticAction*> apSent = PostedActions();
    ASSERT_EQ(1u, apSent.size());
    EXPECT_EQ(_KEYWORD_EMBARGOACTION_, apSent.front()->GetType());
    EXPECT_EQ(Tag("DAN").GetIndex(), apSent.front()->GetRecipient().GetIndex());
    EXPECT_TRUE(apSent.front()->GetValue());
}

TEST_F(AIDiplomat, AWarTargetThatIsNoLongerOneLeavesTheKingsListAndTheAgentsToo)
{
    UseCountries();
    CAIKing& king = SpawnKing();
    // Denmark and Finland are neither beside Sweden nor reachable by sea: no targets.
    king.AddWarTarget(Tag("DAN"), 100.0f);
    Agent().SetWarTarget(Tag("DAN"), 100.0f);
    Agent().ConsiderPeacetimeActions();
    EXPECT_FALSE(king.IsWarTarget(Tag("DAN")));
    EXPECT_TRUE(Agent().GetWarTarget().IsNull());
    EXPECT_FLOAT_EQ(0.0f, Agent().GetWarTargetScore());
    // A target of the agent alone that is no target now goes too.
    Agent().SetWarTarget(Tag("FIN"), 100.0f);
    Agent().ConsiderPeacetimeActions();
    EXPECT_TRUE(Agent().GetWarTarget().IsNull());
}

// The King drops an ally from his targets every day; a target the agent kept for itself would
// go to the King again in every cycle, with a declaration that can never be sent and that
// leaves the cycle sending nothing else, for as long as the alliance lasts.
TEST_F(AIDiplomat, AnAlliedWarTargetOfTheAgentAloneIsDroppedNotDeclaredOnInEveryCycle)
{
    UseSwedenBesideDenmark();
    Province(10).SetDiscoveredBy(Tag("SWE"), true);
    Country("SWE").UpdateStatistics();
    Country("DAN").UpdateStatistics();
    CAIKing& king = SpawnKing();
    Agent().SetWarTarget(Tag("DAN"), 525.0f);
    Conclude<CAlliance>("SWE", "DAN");
    for (int iCycle = 0; iCycle < 2; ++iCycle)
    {
        SCOPED_TRACE(iCycle);
        Posted().DeleteAll();
        Agent().Think();
        for (const CDiplomaticAction* pAction : PostedActions())
            EXPECT_NE(_KEYWORD_DECLAREWAR_, pAction->GetType());
        EXPECT_TRUE(Agent().GetWarTarget().IsNull());
        EXPECT_FALSE(king.IsWarTarget(Tag("DAN")));
    }
}

TEST_F(AIDiplomat, ADeclarationOrAClaimOnTheFirstTargetReadyEndsTheCycle)
{
    // Denmark's capital unknown: the cycle looks at Norway and Finland only, and a revoked
    // embargo on Norway would go out but for the war.
    UseCountries({"DAN"});
    CAIKing& king = SpawnKing();
    RelationOf("SWE", "NOR").SetTradeRefusal(true);
    std::shared_ptr<CRoyalMarriage> pMarriage;
    const struct
    {
        int _iDiplomatsRaw;
        bool _bMarried;
        bool _bCasusBelli;
        std::uint32_t _iSent;
    } cases[] = {
        {3000, false, false, _KEYWORD_DECLAREWAR_},
        // Married: the throne is claimed with more than two diplomats.
        {3000, true, false, _KEYWORD_CLAIMACTION_},
        {2000, true, false, _KEYWORD_DECLAREWAR_},
        // A casus belli makes it war.
        {3000, true, true, _KEYWORD_DECLAREWAR_},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test._iDiplomatsRaw);
        Country("SWE").SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint::FromRaw(test._iDiplomatsRaw));
        if (test._bMarried && pMarriage == nullptr)
            pMarriage = Conclude<CRoyalMarriage>("SWE", "DAN");
        if (test._bCasusBelli)
            Country("SWE").AddCasusBelli(Tag("DAN"));
        king.AddWarTarget(Tag("DAN"), 100.0f);
        Posted().DeleteAll();
        Agent().Think();
        std::vector<const CDiplomaticAction*> apSent = PostedActions();
        ASSERT_EQ(1u, apSent.size());
        EXPECT_EQ(test._iSent, apSent.front()->GetType());
        EXPECT_EQ(Tag("DAN").GetIndex(), apSent.front()->GetRecipient().GetIndex());
        EXPECT_EQ(nullptr, Agent().GetBestCandidate());
        // Without the target the best candidate goes out instead.
        king.RemoveWarTarget(Tag("DAN"));
        Posted().DeleteAll();
        Agent().Think();
        apSent = PostedActions();
        ASSERT_EQ(1u, apSent.size());
        EXPECT_NE(_KEYWORD_DECLAREWAR_, apSent.front()->GetType());
        EXPECT_NE(_KEYWORD_CLAIMACTION_, apSent.front()->GetType());
    }
}

TEST_F(AIDiplomat, AWarTargetIsScoredByTheStrengthRatioAndRejectedWhenItHoldsTooLittleOfItsOwn)
{
    UseSwedenBesideDenmark();
    Country("SWE").UpdateStatistics();
    Country("DAN").UpdateStatistics();
    ASSERT_TRUE(Country("SWE").IsNeighbour(Tag("DAN")));
    ASSERT_FLOAT_EQ(10.0f, static_cast<float>(Country("SWE").GetMilitaryStrength().ToDouble()));
    ASSERT_FLOAT_EQ(0.0f, static_cast<float>(Country("DAN").GetMilitaryStrength().ToDouble()));
    SpawnKing();
    CAIDiplomatAgent& agent = Agent();

    // Eleven times as strong beside it: 500 and 25 from the ratio alone.
    EXPECT_FLOAT_EQ(525.0f, agent.EvaluateWarTarget(Tag("DAN")));
    // A lucky target counts as no stronger than even: no bonus, no penalty; but not to a
    // lucky country.
    Country("DAN").SetLucky(true);
    EXPECT_FLOAT_EQ(0.0f, agent.EvaluateWarTarget(Tag("DAN")));
    Country("SWE").SetLucky(true);
    EXPECT_FLOAT_EQ(525.0f, agent.EvaluateWarTarget(Tag("DAN")));
    Country("SWE").SetLucky(false);
    Country("DAN").SetLucky(false);
    // Holding a quarter of its eight is enough; holding less is not.
    for (int i = 3; i <= 8; ++i)
        Occupy(i, "SWE");
    EXPECT_FLOAT_EQ(525.0f, agent.EvaluateWarTarget(Tag("DAN")));
    Occupy(9, "SWE");
    EXPECT_FLOAT_EQ(-1.0f, agent.EvaluateWarTarget(Tag("DAN")));
    for (int i = 3; i <= 9; ++i)
        Occupy(i, "DAN");

    // The own country's state rules a war out first.
    Country("SWE").ChangeStability(CFixedPoint(-1));
    EXPECT_FLOAT_EQ(-1.0f, agent.EvaluateWarTarget(Tag("DAN"))) << "unrest at home";
    Country("SWE").ChangeStability(CFixedPoint(1));
    Country("SWE").AddWarExhaustion(CFixedPoint::FromRaw(101));
    EXPECT_FLOAT_EQ(-1.0f, agent.EvaluateWarTarget(Tag("DAN"))) << "war-weary";
    // A country neither beside us nor reachable by sea is no target.
    EXPECT_FLOAT_EQ(-1.0f, agent.EvaluateWarTarget(Tag("FIN")));

    // Above 20 and 40 above the current target's score makes a new one.
    Country("SWE").AddWarExhaustion(CFixedPoint::FromRaw(-101));
    agent.SetWarTarget(Tag("NOR"), 490.0f);
    EXPECT_FLOAT_EQ(525.0f, agent.ConsiderWarTarget(Tag("DAN")));
    EXPECT_EQ(Tag("NOR").GetIndex(), agent.GetWarTarget().GetIndex());
    agent.SetWarTarget(Tag("NOR"), 484.0f);
    agent.ConsiderWarTarget(Tag("DAN"));
    EXPECT_EQ(Tag("DAN").GetIndex(), agent.GetWarTarget().GetIndex());
    EXPECT_FLOAT_EQ(525.0f, agent.GetWarTargetScore());
}

// The report's account of a target: the first test that rules it out, told apart, or its score
// with what the cap of a lucky target took away; the score is the evaluation's own.
TEST_F(AIDiplomat, AWarTargetsVerdictNamesTheTestThatRulesItOutOrWhatTheLuckyCapTookFromItsScore)
{
    UseSwedenBesideDenmark();
    Country("SWE").UpdateStatistics();
    Country("DAN").UpdateStatistics();
    SpawnKing();
    CAIDiplomatAgent& agent = Agent();
    auto expect = [&](const char* pReason, float fScore, float fLuckyLoss)
    {
        const CAIDiplomatAgent::SWarTargetVerdict verdict = agent.ExplainWarTarget(Tag("DAN"));
        EXPECT_STREQ(pReason, verdict._pReason);
        EXPECT_FLOAT_EQ(fScore, verdict._fScore);
        EXPECT_FLOAT_EQ(agent.EvaluateWarTarget(Tag("DAN")), verdict._fScore);
        EXPECT_FLOAT_EQ(fLuckyLoss, verdict._fLuckyLoss);
    };
    expect("scored", 525.0f, 0.0f);
    Country("DAN").SetLucky(true);
    expect("scored", 0.0f, 525.0f);
    Country("DAN").SetLucky(false);

    CDate lastWar = GetGameDate();
    lastWar.AddYears(-1);
    RelationOf("SWE", "DAN").SetLastWar(lastWar);
    expect("truce", -1.0f, 0.0f);
    RelationOf("SWE", "DAN").SetLastWar(CDate());
    Country("SWE").ChangeStability(CFixedPoint(-1));
    expect("unstable", -1.0f, 0.0f);
    Country("SWE").ChangeStability(CFixedPoint(1));
    // A vassal may fight its overlord alone.
    Conclude<CVassal>("NOR", "SWE");
    expect("subject", -1.0f, 0.0f);
    Conclude<CAlliance>("SWE", "DAN");
    expect("allied", -1.0f, 0.0f);
}

// Explaining, the agent counts its peacetime cycle by why it found no war: here a lucky
// neighbour, which the cap alone keeps under the bar.
TEST_F(AIDiplomat, AnExplainedCycleThatFindsNoWarIsCountedByItsReason)
{
    UseSwedenBesideDenmark();
    Province(10).SetDiscoveredBy(Tag("SWE"), true);
    Country("DAN").SetLucky(true);
    Country("SWE").UpdateStatistics();
    Country("DAN").UpdateStatistics();
    SpawnKing();
    GetAITally() = SAITally();
    ExplainAIWarDecisions(true);
    Agent().Think();
    ExplainAIWarDecisions(false);
    const int iPeriod = GetGameDate().GetYear() / 50 * 50;
    const std::map<std::pair<int, std::string>, std::int64_t>& decisions = GetAITally()._warDecisions;
    auto count = [&](const char* pKey)
    {
        const auto it = decisions.find({iPeriod, pKey});
        return it != decisions.end() ? it->second : 0;
    };
    EXPECT_EQ(1, count("cycle:peace"));
    EXPECT_EQ(1, count("cycle:lucky_cap"));
    EXPECT_EQ(1, count("candidate:scored"));
    EXPECT_EQ(0, count("cycle:declared"));
    // Not explaining, nothing is counted.
    Agent().Think();
    EXPECT_EQ(1, count("cycle:peace"));
    GetAITally() = SAITally();
}

// A neighbour whose land beyond its capital lies only across the sea can give nothing by land
// (a capital is never ceded): no target, unless it holds one of our cores there, or its capital
// is all it has, or a strait joins that land to ours.
TEST_F(AIDiplomat, ANeighbourWhoseLandBeyondItsCapitalLiesOverTheSeaIsNoTarget)
{
    UseSwedenBesideDanishCapitalAndIsland("");
    ASSERT_TRUE(Country("SWE").IsNeighbour(Tag("DAN")));
    EXPECT_FLOAT_EQ(-1.0f, Agent().EvaluateWarTarget(Tag("DAN"))) << "only the capital within reach";
    Province(4).AddCore(Tag("SWE"), false);
    EXPECT_FLOAT_EQ(525.0f, Agent().EvaluateWarTarget(Tag("DAN"))) << "a core of ours over the sea";
    Province(4).RemoveCore(Tag("SWE"), false);
    Give(3, "SWE");
    Give(4, "SWE");
    Country("SWE").UpdateStatistics();
    Country("DAN").UpdateStatistics();
    EXPECT_FLOAT_EQ(525.0f, Agent().EvaluateWarTarget(Tag("DAN"))) << "the capital alone is taken whole";
}

TEST_F(AIDiplomat, ANeighbourWhoseLandBeyondItsCapitalAStraitJoinsToOursIsATarget)
{
    UseSwedenBesideDanishCapitalAndIsland("3;2;sea;5;\n");
    EXPECT_FLOAT_EQ(525.0f, Agent().EvaluateWarTarget(Tag("DAN")));
}

// The peacetime pass leaves a score unfinished when it could decide nothing: its decisions are
// the full score's for strengths and standings that put the score on either side of the
// current target's and of 0, for a target of the King's and for one that is not.
TEST_F(AIDiplomat, ThePeacetimeWarTargetDecisionIsTheFullScoresWhateverItLeavesUnfinished)
{
    UseSwedenBesideDenmark();
    SpawnKing();
    CAIDiplomatAgent& agent = Agent();
    int iDecided = 0;
    // Danish regiments added step by step: from eleven times weaker to much the stronger.
    for (const int iDanish : {0, 2, 3, 5, 12, 40})
    {
        Army("DAN", 10, iDanish);
        for (const int iBadboy : {0, 30, 200})
        {
            Country("DAN").SetBadboy(CFixedPoint(iBadboy));
            Country("SWE").UpdateStatistics();
            Country("DAN").UpdateStatistics();
            for (const float fCurrent : {-1000.0f, -20.0f, 0.0f, 100.0f, 484.0f, 490.0f, 5000.0f})
            {
                for (const bool bKings : {false, true})
                {
                    SCOPED_TRACE(testing::Message() << iDanish << " regiments, badboy " << iBadboy << ", current " << fCurrent
                                                    << (bKings ? ", the King's" : ""));
                    agent.SetWarTarget(Tag("NOR"), fCurrent);
                    const float fFull = agent.EvaluateWarTarget(Tag("DAN"));
                    const bool bBecomes = fFull > 20.0f && fFull > fCurrent + 40.0f;
                    std::optional<float> fOwn;
                    EXPECT_EQ(fFull < 0.0f && bKings, agent.ConsiderWarTargetToDrop(Tag("DAN"), fOwn, bKings));
                    EXPECT_EQ(bBecomes ? Tag("DAN").GetIndex() : Tag("NOR").GetIndex(), agent.GetWarTarget().GetIndex());
                    EXPECT_FLOAT_EQ(bBecomes ? fFull : fCurrent, agent.GetWarTargetScore());
                    std::optional<float> fBounded;
                    const std::optional<float> fLeft =
                        agent.EvaluateWarTarget(Tag("DAN"), fBounded, {std::max(20.0f, fCurrent + 40.0f), bKings});
                    if (fLeft.has_value())
                        EXPECT_EQ(fFull, *fLeft);
                    else
                        ++iDecided;
                }
            }
        }
    }
    // Some scores were left unfinished, and each was one that decided nothing.
    EXPECT_GT(iDecided, 0);
}

// Without a war target the bar is 20: the margin of 40 is for replacing one, and the score of
// none (0) plus the margin would have asked for 40 of a first target.
TEST_F(AIDiplomat, AFirstWarTargetNeedsAScoreAbove20AndAReplacementOne40AboveTheHeldScore)
{
    UseSwedenBesideDenmark();
    SpawnKing();
    CAIDiplomatAgent& agent = Agent();
    int iBetween = 0;
    for (const int iDanish : {0, 2, 3, 5, 12, 40})
    {
        Army("DAN", 10, iDanish);
        for (const int iBadboy : {0, 10, 20, 30, 200})
        {
            Country("DAN").SetBadboy(CFixedPoint(iBadboy));
            Country("SWE").UpdateStatistics();
            Country("DAN").UpdateStatistics();
            SCOPED_TRACE(testing::Message() << iDanish << " regiments, badboy " << iBadboy);
            const float fFull = agent.EvaluateWarTarget(Tag("DAN"));
            if (fFull > 20.0f && fFull <= 40.0f)
                ++iBetween;
            agent.SetWarTarget(CCountryTag(), 0.0f);
            agent.ConsiderWarTarget(Tag("DAN"));
            EXPECT_EQ(fFull > 20.0f ? Tag("DAN").GetIndex() : 0, agent.GetWarTarget().GetIndex());
            // The pass that leaves unfinished scores decides alike.
            agent.SetWarTarget(CCountryTag(), 0.0f);
            std::optional<float> fOwn;
            agent.ConsiderWarTargetToDrop(Tag("DAN"), fOwn, false);
            EXPECT_EQ(fFull > 20.0f ? Tag("DAN").GetIndex() : 0, agent.GetWarTarget().GetIndex());
        }
    }
    // The cases between the two bars, which a first target needs, were met.
    EXPECT_GT(iBetween, 0);
}

TEST_F(AIDiplomat, BeyondTenYearsOfWarEachYearWeighsLikeAQuietMonthThoughTheFightingGoesOn)
{
    UseCountries();
    SpawnKing();
    // No armies: both sides fully confident, the score even; Denmark is no neighbour.
    CWar* pWar = StartDatedWar("SWE", "DAN");
    const CDate start = GetGameState().GetDate();
    for (const auto& [iYears, bProposal] : {std::pair{10, false}, std::pair{30, true}})
    {
        CDate today = start;
        today.AddYears(iYears);
        GetGameState().SetDate(today);
        // A skirmish today.
        pWar->SetLastActionDate(today);
        ASSERT_EQ(100, Country("SWE").GetWarConfidence());
        for (std::uint32_t iSeed : {1u, 2u, 3u, 4u})
        {
            SeedAIRandom(iSeed);
            CAIDiplomatAgent fresh(_pKing.get());
            fresh.EvaluatePeace(Tag("DAN"));
            // Twenty worn years of ten each: a chance of 200, a certain demand.
            EXPECT_EQ(bProposal, PeaceOf(fresh) != nullptr) << iYears << " years, seed " << iSeed;
        }
    }
}

TEST_F(AIDiplomat, PeaceIsSoughtOnlyInAWarALeaderFightsAndNotBeforeSixToNineMonths)
{
    UseCountries();
    SpawnKing();
    CAIDiplomatAgent agent(_pKing.get());
    // Norway and Sweden against Denmark and Finland: neither Sweden nor Finland leads.
    CWar* pWar = StartDatedWar("NOR", "DAN");
    pWar->AddAttacker(Tag("SWE"), true, false);
    pWar->AddDefender(Tag("FIN"), true, false);
    // Denmark is much the stronger: Sweden's confidence is low and a white peace would do.
    Army("DAN", 4, 100);
    const std::uint32_t iSeed = SeedWithSecondDrawZero();
    CDate start = GetGameState().GetDate();
    for (const auto& [iMonths, bProposal] : {std::pair{5, false}, std::pair{9, true}})
    {
        CDate today = start;
        today.AddMonths(iMonths);
        GetGameState().SetDate(today);
        ASSERT_EQ(0, pWar->CalcWarScore(Tag("SWE"), Tag("DAN")));
        ASSERT_LE(Country("SWE").GetWarConfidence(), 50);
        SeedAIRandom(iSeed);
        agent.EvaluatePeace(Tag("FIN"));
        EXPECT_EQ(nullptr, agent.GetBestCandidate()) << "nobody leads";
        for (std::uint32_t iTry : {iSeed, iSeed + 1, iSeed + 2, iSeed + 3})
        {
            SeedAIRandom(iTry);
            agent.EvaluatePeace(Tag("DAN"));
            if (!bProposal)
                EXPECT_EQ(nullptr, agent.GetBestCandidate()) << iMonths << " months";
        }
        if (bProposal)
        {
            SeedAIRandom(iSeed);
            agent.EvaluatePeace(Tag("DAN"));
            const CRequestPeaceAction* pPeace = PeaceOf(agent);
            ASSERT_NE(nullptr, pPeace) << iMonths << " months";
            EXPECT_TRUE(pPeace->GetTerms().IsWhitePeace());
            EXPECT_FLOAT_EQ(52.0f, agent.GetBestScore()) << "Denmark's two provinces and 50";
        }
    }
}

TEST_F(AIDiplomat, AnEnemyThatCanBeAnnexedIsDemandedWholeAboveEverything)
{
    UseCountries();
    SpawnKing();
    Province(5).ChangeOwner(Tag("SWE"), GetGameState().GetDate(), false);
    StartDatedWar("SWE", "DAN");
    Occupy(4, "SWE");
    ASSERT_TRUE(Country("SWE").CanAnnexConquered(Tag("DAN")));
    CAIDiplomatAgent agent(_pKing.get());
    agent.EvaluatePeace(Tag("DAN"));
    const CRequestPeaceAction* pPeace = PeaceOf(agent);
    ASSERT_NE(nullptr, pPeace);
    EXPECT_TRUE(pPeace->GetTerms().IsDemand());
    EXPECT_TRUE(pPeace->GetTerms().IsAnnex());
    EXPECT_FLOAT_EQ(99999.0f, agent.GetBestScore());
}

TEST_F(AIDiplomat, ConcessionsGiveUpClaimsFirstLandOnlyFromABudgetAboveTenAndThePoorestNextToTheEnemyFirst)
{
    UseCountries({}, true);
    Give(2, "SWE", 3);
    Give(3, "SWE", 0);
    // Poorer than 2, but touching nothing of Denmark's: never given.
    Give(9, "SWE", 1);
    Give(5, "DAN", 2);
    Province(5).AddCore(Tag("SWE"), false);
    Country("SWE").AddToTreasury(CFixedPoint(1000));
    SpawnKing();
    const struct
    {
        int _iWarScore;
        std::vector<int> _aiCeded;
        std::int32_t _iMoney;
    } cases[] = {
        // 3 x (12 / 5) = 6: the claim on 5 (worth 3) costs 1, 5 left is too little for land.
        {-12, {}, 125},
        // 36: the claim costs 1; then 3 without tax first (2), beside Denmark's 4, and 2 (8),
        // beside 3 given with it; 25 left.
        {-60, {3, 2}, 625},
    };
    for (const auto& test : cases)
    {
        CAIDiplomatAgent agent(_pKing.get());
        agent.OfferConcessions(Tag("DAN"), test._iWarScore);
        const CRequestPeaceAction* pPeace = PeaceOf(agent);
        ASSERT_NE(nullptr, pPeace) << test._iWarScore;
        const CPeaceOffer terms = pPeace->GetTerms();
        EXPECT_FALSE(terms.IsDemand());
        EXPECT_EQ(std::vector<int>{5}, terms.GetCores()) << test._iWarScore;
        EXPECT_EQ(test._aiCeded, terms.GetProvinces()) << test._iWarScore;
        EXPECT_EQ(test._iMoney, terms.GetTreasury()) << test._iWarScore;
        EXPECT_FLOAT_EQ(52.0f, agent.GetBestScore());
    }
}

TEST_F(AIDiplomat, ADemandTakesOccupiedLandOnlyNextToOwnLandOrToLandTakenWithIt)
{
    UseCountries({}, true);
    Country("DAN").SetCapital(5);
    Give(4, "DAN", 4);
    Give(9, "DAN", 8);      // the richest, but apart from Sweden
    Country("DAN").AddToTreasury(CFixedPoint(1000));
    StartDatedWar("SWE", "DAN");
    Occupy(4, "SWE");
    Occupy(9, "SWE");
    SpawnKing();
    CAIDiplomatAgent agent(_pKing.get());
    agent.DemandTerms(Tag("DAN"), 40);
    const CRequestPeaceAction* pPeace = PeaceOf(agent);
    ASSERT_NE(nullptr, pPeace);
    const CPeaceOffer terms = pPeace->GetTerms();
    EXPECT_EQ(std::vector<int>{4}, terms.GetProvinces());
    EXPECT_GT(terms.GetTreasury(), 0);
}

TEST_F(AIDiplomat, ADemandGivesEachHolderTheLandNextToItAndBridgesOnceToARemnant)
{
    // Sweden's 1 and Norway's 8 either side of Denmark's 2 to 7 in a row, and Denmark's 9
    // above its capital 2. Sweden leads Norway.
    std::vector<int> aGrid(12 * 3, K);
    for (int i = 1; i <= 8; ++i)
        aGrid[static_cast<std::size_t>(12 + i)] = i;
    aGrid[2] = 9;
    UseSmallMap(12, 3, aGrid, 10, 10);
    Give(1, "SWE");
    Give(8, "NOR");
    for (const auto& [iProvince, iTax] : {std::pair{2, 5}, std::pair{3, 4}, std::pair{4, 3}, std::pair{5, 1}, std::pair{6, 2},
                                          std::pair{7, 6}, std::pair{9, 5}})
        Give(iProvince, "DAN", iTax);
    Country("SWE").SetCapital(1);
    Country("DAN").SetCapital(2);
    Country("NOR").SetCapital(8);
    StartDatedWar("SWE", "DAN")->AddAttacker(Tag("NOR"), true, false);
    for (int i : {3, 4, 9})
        Occupy(i, "SWE");
    for (int i : {5, 6, 7})
        Occupy(i, "NOR");
    SpawnKing();
    CAIDiplomatAgent agent(_pKing.get());
    agent.DemandTerms(Tag("DAN"), 99);
    const CRequestPeaceAction* pPeace = PeaceOf(agent);
    ASSERT_NE(nullptr, pPeace);
    CPeaceOffer terms = pPeace->GetTerms();
    // Norway's 7 beside its own, then 9 a step beyond Sweden's land (a bridge, worth more
    // than 3, which is one too), then Norway's 6 and 5 along the 7 it takes. 4 touches only
    // Denmark's land and what goes to Norway: Sweden could not hold it.
    EXPECT_EQ((std::vector<int>{7, 9, 6, 5}), terms.GetProvinces());
    terms.BuildSides(Tag("SWE"), Tag("DAN"));
    EXPECT_EQ(Tag("NOR").GetIndex(), terms.GetProvinceReceiver(Province(5)).GetIndex());
    EXPECT_EQ(Tag("SWE").GetIndex(), terms.GetProvinceReceiver(Province(9)).GetIndex());
}

TEST_F(AIDiplomat, AnEnemyHeldWholeGivesUpOneProvinceHeldAnywhere)
{
    UseCountries({}, true);
    Give(5, "DAN", 2);
    Give(9, "DAN", 8);      // apart from everything
    StartDatedWar("SWE", "DAN");
    for (int i : {4, 5, 9})
        Occupy(i, "SWE");
    SpawnKing();
    CAIDiplomatAgent agent(_pKing.get());
    agent.DemandTerms(Tag("DAN"), 100);
    const CRequestPeaceAction* pPeace = PeaceOf(agent);
    ASSERT_NE(nullptr, pPeace);
    // The richer 9; 5, a step beyond Sweden's land, would have been one more held apart.
    EXPECT_EQ(std::vector<int>{9}, pPeace->GetTerms().GetProvinces());
}

// Money alone, and then Denmark's claim on Sweden's 2 given up beside it: neither is asked
// before the war has run eleven whole years (month 132), its first year of wear.
TEST_F(AIDiplomat, AWinnerWithNoProvinceToTakeFightsOnUntilTheWarHasRunElevenYears)
{
    UseCountries();
    Country("DAN").AddToTreasury(CFixedPoint(1000));
    StartDatedWar("SWE", "DAN");
    SpawnKing();
    const CDate start = GetGameState().GetDate();
    for (const bool bClaim : {false, true})
    {
        if (bClaim)
        {
            Province(2).SetBaseTax(CFixedPoint(3), false);
            Province(2).AddCore(Tag("DAN"), false);
        }
        for (const auto& [iMonths, bProposal] : {std::pair{24, false}, std::pair{131, false}, std::pair{132, true}})
        {
            CDate today = start;
            today.AddMonths(iMonths);
            GetGameState().SetDate(today);
            CAIDiplomatAgent agent(_pKing.get());
            agent.DemandTerms(Tag("DAN"), 30);
            ASSERT_EQ(bProposal, PeaceOf(agent) != nullptr) << iMonths << " months" << (bClaim ? ", the claim too" : "");
            if (!bProposal)
                continue;
            EXPECT_EQ(bClaim, PeaceOf(agent)->GetTerms().HasCore(2));
            EXPECT_TRUE(PeaceOf(agent)->GetTerms().GetProvinces().empty());
            if (!bClaim)
                EXPECT_EQ(1000, PeaceOf(agent)->GetTerms().GetTreasury()) << "50 left, within the treasury";
        }
    }
}

TEST_F(AIDiplomat, ALoserConcedesWhatTheEnemyHoldsOfItsLandBeforeWhatItStillHolds)
{
    UseCountries({}, true);
    Give(2, "SWE", 1);
    Give(3, "SWE", 5);
    Country("SWE").AddToTreasury(CFixedPoint(1000));
    StartDatedWar("DAN", "SWE");
    // Denmark holds the richer 3, beside its own 4; Sweden still holds the poorer 2.
    Occupy(3, "DAN");
    SpawnKing();
    CAIDiplomatAgent agent(_pKing.get());
    // 36: 3 costs 12, then 2, beside the 3 Denmark takes, 4; 20 left.
    agent.OfferConcessions(Tag("DAN"), -60);
    const CRequestPeaceAction* pPeace = PeaceOf(agent);
    ASSERT_NE(nullptr, pPeace);
    const CPeaceOffer terms = pPeace->GetTerms();
    EXPECT_FALSE(terms.IsDemand());
    EXPECT_EQ((std::vector<int>{3, 2}), terms.GetProvinces());
    EXPECT_EQ(500, terms.GetTreasury());
}

TEST_F(AIDiplomat, ADemandGoesOnAtABudgetOfExactlyZeroAndNeverAsksForLandWithoutTax)
{
    UseCountries();
    Give(5, "DAN", 5);
    Give(8, "DAN", 1);
    Give(9, "DAN", 0);
    for (int i : {4, 5, 8, 9})
        Province(i).AddCore(Tag("SWE"), false);
    Country("DAN").AddToTreasury(CFixedPoint(1000));
    SpawnKing();
    CAIDiplomatAgent agent(_pKing.get());
    // 4 + 20 = 24: 5 (worth 6, held by Denmark: x 4) leaves exactly 0, so 8 follows (-8);
    // 9 has no tax and the capital 4 is never asked for.
    agent.DemandTerms(Tag("DAN"), 4);
    const CRequestPeaceAction* pPeace = PeaceOf(agent);
    ASSERT_NE(nullptr, pPeace);
    const CPeaceOffer terms = pPeace->GetTerms();
    EXPECT_TRUE(terms.IsDemand());
    EXPECT_EQ((std::vector<int>{5, 8}), terms.GetProvinces());
    EXPECT_EQ(0, terms.GetTreasury());

    // A budget left over after the land is asked in money, within the enemy's treasury.
    CAIDiplomatAgent rich(_pKing.get());
    rich.DemandTerms(Tag("DAN"), 20);
    const CPeaceOffer more = PeaceOf(rich)->GetTerms();
    // 40: 5 (24), 8 (8); 8 left: 200.
    EXPECT_EQ((std::vector<int>{5, 8}), more.GetProvinces());
    EXPECT_EQ(200, more.GetTreasury());
}
