// The answers the computer players keep from one walk to the next give what the plain
// question gives, after each change that must renew them.
#include "aitest.h"

#include "ai/aiking.h"
#include "ai/aiplandefendfront.h"
#include "ai/aiplantransport.h"
#include "ai/aitally.h"
#include "ai/aiwarmemo.h"
#include "command/moveordercommand.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "session/session.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{
    using AITest::K;

    // The path questions every computer player's object asks.
    struct SPaths : CAIObject
    {
        static bool Search(CUnit* pUnit, CProvince& target, std::vector<std::int32_t>& aPath)
        {
            return SearchPath(pUnit, &target, aPath);
        }
        static bool Has(CUnit* pUnit, CProvince& target) { return HasPath(pUnit, &target); }
    };

    class AIKeptAnswers : public AITest::CAITest
    {
    protected:
        static std::vector<CProvince*> Listed(CAIKing::CNeighbours apNeighbours)
        {
            return std::vector<CProvince*>(apNeighbours.begin(), apNeighbours.end());
        }

        // The King's neighbours of every id from below the first province to beyond the last,
        // each asked twice, against the map's.
        static void ExpectPlainNeighbours(const CAIKing& king)
        {
            for (int iProvince = -1; iProvince <= GetGameState().GetProvinceCount(); ++iProvince)
            {
                SCOPED_TRACE("province " + std::to_string(iProvince));
                std::vector<CProvince*> apPlain;
                CAIPlanDefendFront::CollectLandNeighbours(iProvince, apPlain);
                EXPECT_EQ(Listed(king.GetLandNeighbours(iProvince)), apPlain);
                EXPECT_EQ(Listed(king.GetLandNeighbours(iProvince)), apPlain);
                std::erase_if(apPlain, [](const CProvince* pProvince) { return !pProvince->IsLand(); });
                EXPECT_EQ(Listed(king.GetNeighbouringLand(iProvince)), apPlain);
            }
        }

        // Every tag of the world and the null tag, each asked twice: the second answer is the
        // kept one.
        static void ExpectPlainWars(CAIWarMemo& memo, const char* pOwn)
        {
            const CCountry& own = Country(pOwn);
            std::vector<CCountryTag> aTags = {CCountryTag()};
            for (const char* pTag : {"SWE", "DAN", "PIR", "NAT"})
                aTags.push_back(Tag(pTag));
            for (const CCountryTag& tag : aTags)
            {
                SCOPED_TRACE(std::string(pOwn) + " with " + tag.GetText().ToStdString());
                EXPECT_EQ(memo.IsAtWarWith(own, tag), own.IsAtWarWith(tag));
                EXPECT_EQ(memo.IsAtWarWith(own, tag), own.IsAtWarWith(tag));
            }
            // Refreshed, the unchecked answers are the country's too, asked first or kept.
            memo.Refresh(own);
            for (const CCountryTag& tag : aTags)
            {
                SCOPED_TRACE(std::string(pOwn) + " refreshed, with " + tag.GetText().ToStdString());
                EXPECT_EQ(memo.IsAtWarWithFresh(own, tag), own.IsAtWarWith(tag));
                EXPECT_EQ(memo.IsAtWarWithFresh(own, tag), own.IsAtWarWith(tag));
                // Once asked, a country's answer is read by its index alone; the null tag's
                // is always asked afresh.
                EXPECT_EQ(memo.PeekFresh(own, tag.GetIndex()), tag.GetIndex() > 0 ? (own.IsAtWarWith(tag) ? 1 : 0) : -1);
            }
            // The enemies, by index, as the country's answers give them.
            std::vector<CCountryTag> aEnemies;
            for (int i = 1; i < GetGameState().GetCountryCount(); ++i)
            {
                const CCountry* pOther = GetGameState().GetCountry(i);
                if (pOther != nullptr && own.IsAtWarWith(pOther->GetTag()))
                    aEnemies.push_back(pOther->GetTag());
            }
            EXPECT_EQ(memo.GetEnemies(own), aEnemies) << pOwn;
            EXPECT_EQ(memo.GetEnemies(own), aEnemies) << pOwn;
        }

        // Land 1 to 3 in a row above the sea 4; 1 and 3 impassable: from 1 only through 2. A
        // Swedish army stands in 1; Sweden owns 1 and 3 and knows the whole map.
        CArmy* RaiseOnTheRowAboveTheSea()
        {
            UseSmallMap(5, 4, {K, K, K, K, K,
                               K, 1, 2, 3, K,
                               K, 4, 4, 4, K,
                               K, K, K, K, K}, 5, 4, "1;3;impassable;0;\n");
            for (int i = 1; i <= 4; ++i)
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
            Give(1, "SWE");
            Give(3, "SWE");
            return RaiseUnit<CArmy>("SWE", 1, {1000});
        }
    };
}

TEST_F(AIKeptAnswers, TheWarMemoAnswersAsTheCountryAfterEveryWarLinkThatMoves)
{
    // One memo per country, kept over all the steps as a King keeps its own.
    CAIWarMemo sweden;
    CAIWarMemo denmark;
    CWar* pFirst = nullptr;
    CWar* pSecond = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> aSteps = {
        {"at peace", [] {}},
        {"Sweden attacks Denmark", [&] { pFirst = StartWar("First", {"SWE"}, {"DAN"}); }},
        {"Denmark leaves the war", [&] { pFirst->RemoveDefender(Tag("DAN"), false); }},
        {"Denmark attacks Sweden", [&] { pSecond = StartWar("Second", {"DAN"}, {"SWE"}); }},
        {"the pirates join Denmark", [&] { pSecond->AddAttacker(Tag("PIR"), false, false); }},
        {"Sweden's relation with Denmark starts afresh", [] { RelationOf("SWE", "DAN").Reset(); }},
    };
    for (const auto& [pStep, change] : aSteps)
    {
        SCOPED_TRACE(pStep);
        change();
        ExpectPlainWars(sweden, "SWE");
        ExpectPlainWars(denmark, "DAN");
        // Sweden's refreshed answers are not Denmark's: asked for Denmark, the memo asks afresh.
        for (const char* pTag : {"DAN", "SWE", "PIR"})
        {
            EXPECT_EQ(sweden.PeekFresh(Country("DAN"), Tag(pTag).GetIndex()), -1) << pTag;
            EXPECT_EQ(sweden.IsAtWarWithFresh(Country("DAN"), Tag(pTag)), Country("DAN").IsAtWarWith(Tag(pTag))) << pTag;
        }
    }
    // Asked of another country, a memo does not hand over the first one's answers.
    ExpectPlainWars(sweden, "DAN");
    ExpectPlainWars(sweden, "SWE");
    EXPECT_TRUE(sweden.IsAtWarWith(Country("SWE"), Tag("PIR")));
}

TEST_F(AIKeptAnswers, TheKingsLandNeighboursAreTheMapsAlsoForAWorldMadeAfterTheKing)
{
    CAIKing& king = SpawnKing();
    // The small world's provinces have no map: no neighbours.
    ExpectPlainNeighbours(king);
    // Land 1 to 3 in a row above the sea 4; 1 and 2 across a river, 1 and 3 impassable.
    UseSmallMap(5, 4, {K, K, K, K, K,
                       K, 1, 2, 3, K,
                       K, 4, 4, 4, K,
                       K, K, K, K, K}, 5, 4, "1;2;river;0;\n1;3;impassable;0;\n");
    ExpectPlainNeighbours(king);
    // Another King of the same world answers the same (the table is made once for both).
    {
        const CAIKing other(Tag("DAN"));
        ExpectPlainNeighbours(other);
        EXPECT_EQ(king.GetLandNeighbours(1).data(), other.GetLandNeighbours(1).data());
    }
    const std::vector<CProvince*> apFirst = Listed(king.GetLandNeighbours(1));
    EXPECT_EQ(std::count(apFirst.begin(), apFirst.end(), &Province(2)), 1);
    EXPECT_EQ(std::count(apFirst.begin(), apFirst.end(), &Province(4)), 1);
    EXPECT_EQ(std::count(apFirst.begin(), apFirst.end(), &Province(3)), 0);
}

TEST_F(AIKeptAnswers, TheAdjacentSeaZoneIsTheMapsAfterEveryChangeOfTheProvincesOrTheirTemplates)
{
    // The first neighbour that is a sea, read from the provinces and templates as they stand.
    auto plain = [](int iProvince)
    {
        const CGameState& state = GetGameState();
        const int iCount = state.GetProvinceCount();
        const CProvince* pProvince = iProvince >= 1 && iProvince < iCount ? state.GetProvince(iProvince) : nullptr;
        if (pProvince == nullptr || !pProvince->IsLand() || pProvince->GetTemplate() == nullptr)
            return 0;
        for (std::int32_t i = 0; i < pProvince->GetTemplate()->GetAdjacencyCount(); ++i)
        {
            const std::int32_t iNeighbour = pProvince->GetTemplate()->GetAdjacency(i)._iProvince;
            const CProvince* pNeighbour = iNeighbour > 0 && iNeighbour < iCount ? state.GetProvince(iNeighbour) : nullptr;
            if (pNeighbour != nullptr && !pNeighbour->IsLand())
                return pNeighbour->GetId();
        }
        return 0;
    };
    // Land 1 to 3 in a row, only 3 above the sea 4.
    auto row = [this]
    {
        UseSmallMap(5, 4, {K, K, K, K, K,
                           K, 1, 2, 3, K,
                           K, K, K, 4, K,
                           K, K, K, K, K}, 5, 4);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> aSteps = {
        {"the small world without a map", [] {}},
        {"the row above the sea", row},
        {"1 gets the sea as a neighbour", [] { Province(1).GetTemplate()->AddNeighbour(CAdjacency(CAdjacency::_KIND_SEA_, 4, 0)); }},
        {"2 loses its template", [] { Province(2).SetTemplate(nullptr); }},
        {"2 takes the sea's template", [] { Province(2).SetTemplate(Province(4).GetTemplate()); }},
        {"the row made again", row},
        {"the provinces made again without a map", [this] { MakeProvinces(5); }},
    };
    for (const auto& [pStep, change] : aSteps)
    {
        SCOPED_TRACE(pStep);
        change();
        // Asked twice: the second answer is the kept one.
        for (int iProvince = -1; iProvince <= GetGameState().GetProvinceCount(); ++iProvince)
        {
            SCOPED_TRACE("province " + std::to_string(iProvince));
            EXPECT_EQ(CAIPlanTransport::GetAdjacentSeaZone(iProvince), plain(iProvince));
            EXPECT_EQ(CAIPlanTransport::GetAdjacentSeaZone(iProvince), plain(iProvince));
        }
    }
    // Not only zeros: the map's seas are found.
    row();
    Province(1).GetTemplate()->AddNeighbour(CAdjacency(CAdjacency::_KIND_SEA_, 4, 0));
    EXPECT_EQ(CAIPlanTransport::GetAdjacentSeaZone(1), 4);
    EXPECT_EQ(CAIPlanTransport::GetAdjacentSeaZone(3), 4);
}

TEST_F(AIKeptAnswers, WhetherAUnitHasAPathIsTheSearchsAnswerAndLeavesTheRouteToTheSearch)
{
    CArmy* pArmy = RaiseOnTheRowAboveTheSea();
    // The plain search's answer and route, nothing remembered.
    const auto Plain = [pArmy](int iTarget, std::vector<std::int32_t>& aRoute) {
        RememberAISearches(false);
        aRoute.clear();
        return SPaths::Search(pArmy, Province(iTarget), aRoute);
    };
    // Each step with whether 3 can be reached after it.
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> aSteps = {
        {"2 is no one's", [] {}, true},
        {"2 is Denmark's, which gives no access", [] { Give(2, "DAN"); }, false},
        {"asked again while shut in", [] {}, false},
        {"2 is Sweden's again", [] { Give(2, "SWE"); }, true},
        {"Denmark holds 2 again", [] { Give(2, "DAN"); }, false},
        {"Sweden at war with Denmark", [] { StartWar("War", {"SWE"}, {"DAN"}); }, true},
    };
    for (const auto& [pStep, change, bReaches] : aSteps)
    {
        SCOPED_TRACE(pStep);
        change();
        std::vector<std::int32_t> aToThree;
        EXPECT_EQ(Plain(3, aToThree), bReaches);
        for (int iTarget : {1, 2, 3, 4})
        {
            SCOPED_TRACE("to " + std::to_string(iTarget));
            std::vector<std::int32_t> aPlain;
            const bool bPlain = Plain(iTarget, aPlain);
            EXPECT_EQ(SPaths::Has(pArmy, Province(iTarget)), bPlain);
            // Remembered between commands: the question counts once, the route comes with
            // the search asked after it, and both are the plain ones.
            RememberAISearches(true);
            const std::int64_t iCounted = GetAITally()._iPathSearches;
            EXPECT_EQ(SPaths::Has(pArmy, Province(iTarget)), bPlain);
            EXPECT_EQ(SPaths::Has(pArmy, Province(iTarget)), bPlain);
            std::vector<std::int32_t> aRoute = {99};
            EXPECT_EQ(SPaths::Search(pArmy, Province(iTarget), aRoute), bPlain);
            EXPECT_EQ(aRoute, aPlain);
            EXPECT_EQ(SPaths::Search(pArmy, Province(iTarget), aRoute), bPlain);
            EXPECT_EQ(aRoute, aPlain);
            EXPECT_EQ(SPaths::Has(pArmy, Province(iTarget)), bPlain);
            EXPECT_EQ(GetAITally()._iPathSearches, iCounted + 1);
            RememberAISearches(false);
        }
    }
    std::vector<std::int32_t> aRoute;
    EXPECT_TRUE(Plain(3, aRoute));
    EXPECT_EQ(aRoute, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(AIKeptAnswers, ARememberedPathOutlivesAPostedCommandButNotAnExecutedOne)
{
    CArmy* pArmy = RaiseOnTheRowAboveTheSea();
    RememberAISearches(true);
    const std::int64_t iCounted = GetAITally()._iPathSearches;
    EXPECT_TRUE(SPaths::Has(pArmy, Province(3)));
    // Posted is not executed: the answer is kept.
    PostAICommand(new CMoveOrderCommand(pArmy, 2, true));
    EXPECT_TRUE(SPaths::Has(pArmy, Province(3)));
    EXPECT_EQ(GetAITally()._iPathSearches, iCounted + 1);
    // A session executes a command, and what it changed shows in the next answer.
    CSession session("L", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
    session.PostCommand(new CMoveOrderCommand(pArmy, 2, true));
    session.Update();
    ASSERT_TRUE(pArmy->IsMoving());
    Give(2, "DAN");
    std::vector<std::int32_t> aRoute;
    EXPECT_FALSE(SPaths::Has(pArmy, Province(3)));
    EXPECT_FALSE(SPaths::Search(pArmy, Province(3), aRoute));
    EXPECT_EQ(GetAITally()._iPathSearches, iCounted + 2);
    RememberAISearches(false);
}
