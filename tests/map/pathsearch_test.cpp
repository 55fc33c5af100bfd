/*
 * Tests the priority queue, the integer square root and the path search on small painted maps. The
 * fixture class paints a grid, writes an adjacency list and loads both; each test then asks
 * searches for routes and compares them with routes worked out by hand or with another method's
 * answer for the same pair. The shortcuts (reach test, bounded cost test, region, walk, record)
 * are held against a plain search, often over a square of start and goal indices. A map must be
 * destroyed before the next is loaded, and routes are appended, so lists are cleared between
 * searches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "map/pathaccess.h"
#include "map/pathsearch.h"
#include "map/priorityqueue.h"
#include "map/provincetemplate.h"
#include "mapfixture.h"

using namespace MapTest;

namespace
{
    struct SKeyed
    {
        int _iKey;
        char _cName;
        int GetPriority() const { return _iKey; }
    };

    // The names in the order PopMin hands the records out.
    std::string PopOrder(const std::vector<int>& aKeys)
    {
        std::vector<SKeyed> aRecords;
        // Keys may repeat, so the letter tells the records apart: the first key gets A, the second
        // B, and so on.
        for (std::size_t i = 0; i < aKeys.size(); ++i)
            aRecords.push_back(SKeyed{aKeys[i], static_cast<char>('A' + i)});
        CPriorityQueue<SKeyed> queue;
        // The queue takes pointers, so pushing waits until the vector is complete; a later
        // push_back could move the records and leave the queue with dangling pointers.
        for (SKeyed& record : aRecords)
            queue.Push(&record);
        std::string sOrder;
        // PopMin gives null once the queue is empty, which ends the loop.
        while (SKeyed* pRecord = queue.PopMin())
            sOrder += pRecord->_cName;
        return sOrder;
    }

    // Country rules with two switches. One province can be closed to entry, with -1 closing none
    // on the map, and the war flag answers alike for whichever province is asked about.
    class CCountryRules : public CPathAccess
    {
    public:
        bool CanEnter(std::int32_t iProvince) const override { return iProvince != _iForbidden; }
        bool HasDiscovered(std::int32_t) const override { return true; }
        bool IsAtWarWithOwnerOf(std::int32_t) const override { return _bWar; }

        std::int32_t _iForbidden = -1;
        bool _bWar = false;
    };

    // Unit rules a test changes: provinces the game shuts now, a province the map lets a search
    // leave only back to one other, and the value naming those map rules.
    class CChangingRules : public CPathSearch
    {
    public:
        // The game's rules are the map's rules plus the shut list, so whatever CanStep allows
        // MayStep allows too. The region test relies on that: a dead end by MayStep stays one
        // whatever the shut list holds.
        bool CanStep(std::int32_t iGoal, std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry) override
        {
            return CPathSearch::CanStep(iGoal, iCurrent, iNeighbour, entry) && MayStep(iCurrent, iNeighbour, entry)
                   && std::find(_aShut.begin(), _aShut.end(), iNeighbour) == _aShut.end();
        }
        // A step out of _iBackOnly passes only towards _iBackTo; with the default of -1 this adds
        // no limit to a real province.
        bool MayStep(std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry) override
        {
            return CPathSearch::MayStep(iCurrent, iNeighbour, entry) && (iCurrent != _iBackOnly || iNeighbour == _iBackTo);
        }
        // Stands for the answers MayStep gives. A region or record made under one value gives no
        // proof under another, even if the answers happen to be the same.
        std::int32_t GetMapRules() const override { return _iMapRules; }

        std::vector<std::int32_t> _aShut;
        std::int32_t _iBackOnly = -1;
        std::int32_t _iBackTo = -1;
        std::int32_t _iMapRules = 0;
    };

    class CPathSearchTest : public CMapFixture
    {
    protected:
        // Start 1 on the west, goal 3 on the east; 2 over the top and 5 under the bottom are
        // mirror images, and 4 between them is walled off. Black all round keeps the east-west
        // wrap from joining 1 and 3 and every centre off row and column 0.
        void UseTwoWays(bool bTopFirst)
        {
            _iWidth = 7;
            _iHeight = 5;
            const int iTop = bTopFirst ? 2 : 5;
            const int iBottom = bTopFirst ? 5 : 2;
            const int K = BLACK;
            // 1 and 3 share no border, and neither do 2 and 5, so a route from 1 to 3 goes over 2
            // or over 5. Swapping the two ids turns the picture upside down without changing a
            // length.
            _aGrid = {K, K, K,       K,       K,       K, K,
                      K, 1, iTop,    iTop,    iTop,    3, K,
                      K, 1, 4,       4,       4,       3, K,
                      K, 1, iBottom, iBottom, iBottom, 3, K,
                      K, K, K,       K,       K,       K, K};
            _iMaxProvinces = 6;
            _iSeaStarts = 6;
            _sDefinitions = DefaultDefinitions();
            ClearBitmaps();
            _sAdjacencies = "From;To;Type;Through;Comment\n1;4;impassable;0;\n2;4;impassable;0;\n3;4;impassable;0;\n"
                            "5;4;impassable;0;\n-1;-1;;-1;\n";
        }

        // Land 1 and 2 on the west and east, land 3 between them with an enclosed sea 9 in it,
        // open seas 6 over and 7 under the land, joined by a file row.
        void UseSeaWays()
        {
            _iWidth = 7;
            _iHeight = 7;
            const int K = BLACK;
            // 3 forms a ring round 8, which therefore borders nothing else. 6 and 7 each touch 1,
            // 2 and 3 but not one another, which is why the adjacency list has to join them.
            _aGrid = {K, K, K, K, K, K, K,
                      K, 1, 6, 6, 6, 2, K,
                      K, 1, 3, 3, 3, 2, K,
                      K, 1, 3, 8, 3, 2, K,
                      K, 1, 3, 3, 3, 2, K,
                      K, 1, 7, 7, 7, 2, K,
                      K, K, K, K, K, K, K};
            _iMaxProvinces = 9;
            _iSeaStarts = 6;
            _sDefinitions = DefaultDefinitions();
            ClearBitmaps();
            _sAdjacencies = "From;To;Type;Through;Comment\n6;7;;0;\n-1;-1;;-1;\n";
        }

        // A layout loaded afresh: the sea ways or the two ways with the top first, with the
        // adjacency list given (when not null) in place of its own.
        CMapLogic& LoadLayout(bool bSeaWays, const char* pAdjacencies)
        {
            SetDefaults();
            if (bSeaWays)
                UseSeaWays();
            else
                UseTwoWays(true);
            // This must follow the layout call, since both layouts assign their own adjacency list
            // and would overwrite one set earlier. Callers looping over layouts destroy the map at
            // the end of each pass.
            if (pAdjacencies != nullptr)
                _sAdjacencies = pAdjacencies;
            return Load();
        }
    };
}

TEST(PriorityQueueTest, TiesAreDecidedByTreePositionsAsWritten)
{
    struct SCase
    {
        std::vector<int> aKeys;
        std::string sOrder;
    };
    // The letters follow from a binary heap that refills the root with its last record. In {1, 2,
    // 2, 2} A leaves and D takes the root; its children B and C are equal to it, so D stays and
    // goes next. Then C, now last, replaces D and goes before B, giving ADCB. In {1, 2, 2, 9} D is
    // larger than its children, so B moves up instead and the order is ABCD.
    const SCase aCases[] = {
        {{5}, "A"},
        {{5, 5}, "AB"},                 // an equal key stays below its parent
        {{5, 3, 3}, "BCA"},
        {{1, 2, 2, 9}, "ABCD"},         // equal children: the left one moves up
        {{1, 2, 2, 2}, "ADCB"},         // positions, not insertion age, decide
        {{4, 3, 2, 1}, "DCBA"},
        {{3, 1, 2, 1, 1}, "BEDCA"},
    };
    for (const SCase& test : aCases)
        EXPECT_EQ(test.sOrder, PopOrder(test.aKeys));
}

TEST(PriorityQueueTest, ReplaceTopOnAnEmptyQueueHandsTheValueBackAndForEachIsPreOrder)
{
    CPriorityQueue<SKeyed> queue;
    SKeyed a{1, 'A'}, b{2, 'B'}, c{3, 'C'}, d{4, 'D'};
    EXPECT_EQ(nullptr, queue.PopMin());
    // With nothing to replace, the argument comes straight back and is not stored: the walk below
    // meets A once, from the later Push.
    EXPECT_EQ(&a, queue.ReplaceTop(&a));
    EXPECT_EQ(nullptr, queue.ReplaceTop(nullptr));
    for (SKeyed* p : {&a, &b, &c, &d})
        queue.Push(p);
    std::string sOrder;
    // Pushed in rising order, A is the root, B and C are its children and D hangs under B. Parent,
    // left branch, right branch then reads A, B, D, C.
    queue.ForEach([&](SKeyed* p) { sOrder += p->_cName; });
    EXPECT_EQ("ABDC", sOrder);
    EXPECT_EQ(&a, queue.Top());
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(PathSearchSquareRootTest, NewtonsRootFallsToTheFloor)
{
    // The last pair is 46340 squared, the largest square a signed 32-bit integer holds.
    const std::pair<int, int> aCases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3},
                                          {15, 3}, {16, 4}, {99, 9}, {1000000, 1000}, {2147395600, 46340}};
    for (const auto& [iValue, iRoot] : aCases)
        EXPECT_EQ(iRoot, CPathSearch::IntegerSquareRoot(iValue)) << iValue;

    // Newton's iteration from half the value, as the estimate was first written, against every
    // small value and each square up to the largest 32-bit one, its neighbours included.
    const auto Newton = [](std::int32_t iValue) {
        // Zero, one and negative values come back unchanged. Without this, 1 would start from 1 /
        // 2 = 0 and divide by zero.
        if (iValue <= 1)
            return iValue;
        std::int32_t iRoot = iValue / 2;
        for (;;)
        {
            // The estimate falls until it would stop falling. For 99 it runs 49, 25, 14, 10, 9;
            // the next would be (11 + 9) / 2 = 10, no longer smaller, so 9 is the floor of the
            // root.
            const std::int32_t iNext = (iValue / iRoot + iRoot) / 2;
            if (iNext >= iRoot)
                return iRoot;
            iRoot = iNext;
        }
    };
    for (std::int32_t iValue = -3; iValue <= 100000; ++iValue)
        ASSERT_EQ(Newton(iValue), CPathSearch::IntegerSquareRoot(iValue)) << iValue;
    // The loop above ends at 100000, and 317 is the first root whose square, 100489, lies beyond
    // it. From there the values around each square are enough, as that is where the floor changes.
    for (std::int64_t iRoot = 317; iRoot <= 46340; ++iRoot)
        for (std::int64_t iValue = iRoot * iRoot - 1; iValue <= iRoot * iRoot + 1; ++iValue)
            ASSERT_EQ(Newton(static_cast<std::int32_t>(iValue)), CPathSearch::IntegerSquareRoot(static_cast<std::int32_t>(iValue))) << iValue;
    ASSERT_EQ(Newton(2147483647), CPathSearch::IntegerSquareRoot(2147483647));
}

TEST_F(CPathSearchTest, OfTwoEqualRoutesTheNeighbourListedFirstWins)
{
    for (bool bTopFirst : {true, false})
    {
        UseTwoWays(bTopFirst);
        CMapLogic& map = Load();
        // Mirror images: the same border costs both ways.
        const CProvinceTemplate* pStart = map.GetProvinceTemplate(1);
        // The neighbour list follows the picture and not the ids: the upper province comes first
        // whether it is 2 or 5. That lets the test tell the first listed from the lowest id.
        ASSERT_EQ(bTopFirst ? (std::vector<int>{2, 4, 5}) : (std::vector<int>{5, 4, 2}), NeighboursOf(map, 1));
        // Equal border costs are a precondition of the tie. If one way were cheaper, cost would
        // decide and the list order would prove nothing.
        EXPECT_EQ(pStart->GetPathEntry(pStart->FindNeighbour(2)).GetCost(), pStart->GetPathEntry(pStart->FindNeighbour(5)).GetCost());
        const int iFirst = NeighboursOf(map, 1).front();
        EXPECT_EQ(bTopFirst ? 2 : 5, iFirst);
        CPathSearch search;
        std::vector<std::int32_t> aRoute;
        ASSERT_TRUE(search.Search(1, 3, aRoute));
        // A route leaves out the start and ends with the goal, so two steps from 1 give two
        // entries.
        EXPECT_EQ((std::vector<std::int32_t>{iFirst, 3}), aRoute) << "top first " << bTopFirst;
        DestroyMapLogic();
    }
}

TEST_F(CPathSearchTest, AnImpassableBorderIsNotTakenAndAnUnreachableGoalLeavesTheRoute)
{
    UseTwoWays(true);
    // The added row 1;2 closes the top way at its first step, leaving the bottom way through 5.
    _sAdjacencies = "From;To;Type;Through;Comment\n1;4;impassable;0;\n2;4;impassable;0;\n3;4;impassable;0;\n"
                    "5;4;impassable;0;\n1;2;impassable;0;\n-1;-1;;-1;\n";
    Load();
    CPathSearch search;
    std::vector<std::int32_t> aRoute;
    ASSERT_TRUE(search.Search(1, 3, aRoute));
    EXPECT_EQ((std::vector<std::int32_t>{5, 3}), aRoute);

    // The 42 shows whether the list is touched. A walled-off goal and a goal off the map fail and
    // leave it alone; a start that is already the goal succeeds and adds nothing.
    std::vector<std::int32_t> aUntouched{42};
    EXPECT_FALSE(search.Search(1, 4, aUntouched));
    EXPECT_EQ((std::vector<std::int32_t>{42}), aUntouched);
    EXPECT_FALSE(search.Search(1, 99, aUntouched));
    EXPECT_TRUE(search.Search(3, 3, aUntouched));
    EXPECT_EQ((std::vector<std::int32_t>{42}), aUntouched);
}

TEST_F(CPathSearchTest, TheCountrySearchesStartOnlyTowardsAGoalTheyMayEnterAndTheColonistStopsAtWar)
{
    UseTwoWays(true);
    Load();
    CPathSearch search;
    CCountryRules rules;
    std::vector<std::int32_t> aRoute;
    EXPECT_TRUE(search.SearchForCountry(rules, 1, 3, aRoute));
    EXPECT_EQ((std::vector<std::int32_t>{2, 3}), aRoute);
    rules._iForbidden = 3;
    aRoute.clear();
    // Both country searches refuse a goal that may not be entered, although the way to it through
    // 2 is open.
    EXPECT_FALSE(search.SearchForCountry(rules, 1, 3, aRoute));
    EXPECT_FALSE(search.SearchLandRoute(rules, 1, 3, aRoute));
    rules._iForbidden = -1;
    rules._bWar = true;
    // War ends SearchForCountry but not SearchLandRoute, which still finds {2, 3} below. A start
    // equal to the goal succeeds even at war, with an empty route.
    EXPECT_FALSE(search.SearchForCountry(rules, 1, 3, aRoute));
    EXPECT_TRUE(search.SearchForCountry(rules, 3, 3, aRoute));
    EXPECT_TRUE(aRoute.empty());
    EXPECT_TRUE(search.SearchLandRoute(rules, 1, 3, aRoute));
    EXPECT_EQ((std::vector<std::int32_t>{2, 3}), aRoute);
}

TEST_F(CPathSearchTest, TheSeaSearchCrossesOpenSeaOnlyAndTheLandRouteNeverGoesOnFromTheSea)
{
    UseSeaWays();
    CMapLogic& map = Load();
    EXPECT_TRUE(map.GetProvinceTemplate(8)->IsEnclosedSea());
    EXPECT_FALSE(map.GetProvinceTemplate(6)->IsEnclosedSea());
    CPathSearch search;
    std::vector<std::int32_t> aRoute;
    // Through the open sea, never through land 3 between the two ports.
    ASSERT_TRUE(search.SearchSea(1, 2, aRoute));
    ASSERT_EQ(2u, aRoute.size());
    // Both seas join the two ports in two steps, and this test leaves open which one is taken.
    EXPECT_TRUE(aRoute[0] == 6 || aRoute[0] == 7) << aRoute[0];
    EXPECT_EQ(2, aRoute[1]);
    // Land and an enclosed sea as the goal only.
    aRoute.clear();
    EXPECT_TRUE(search.SearchSea(1, 3, aRoute));
    EXPECT_EQ((std::vector<std::int32_t>{3}), aRoute);
    aRoute.clear();
    // 8 borders land 3 alone, so reaching it from sea 6 would mean crossing that land. From 3
    // itself it is one step away and allowed as the goal.
    EXPECT_FALSE(search.SearchSea(6, 8, aRoute));
    EXPECT_TRUE(search.SearchSea(3, 8, aRoute));
    EXPECT_EQ((std::vector<std::int32_t>{8}), aRoute);

    // The land route reaches a sea goal but does not sail: with 3 walled off, 2 is out of reach.
    CCountryRules rules;
    aRoute.clear();
    EXPECT_TRUE(search.SearchLandRoute(rules, 1, 6, aRoute));
    EXPECT_EQ((std::vector<std::int32_t>{6}), aRoute);
    DestroyMapLogic();
    UseSeaWays();
    // With the border 1;3 closed, the seas 6 and 7 are all that 1 can step to. The land route may
    // end on one of them but not continue to 2.
    _sAdjacencies = "From;To;Type;Through;Comment\n6;7;;0;\n1;3;impassable;0;\n-1;-1;;-1;\n";
    Load();
    aRoute.clear();
    EXPECT_FALSE(search.SearchLandRoute(rules, 1, 2, aRoute));
    // The unit search's own rules here let it sail.
    EXPECT_TRUE(search.Search(1, 2, aRoute));
}

TEST_F(CPathSearchTest, SearchesOneAfterAnotherFindWhatEachFindsAlone)
{
    UseSeaWays();
    Load();
    struct SQuery
    {
        std::int32_t iFrom;
        std::int32_t iTo;
        int iVariant;   // 0 unit, 1 sea, 2 land route
    };
    // Found, failing and trivial queries are mixed, because a search that gives up or returns
    // early could leave different traces behind than one that finishes.
    const std::vector<SQuery> aQueries = {{1, 2, 0}, {1, 2, 1}, {1, 6, 2}, {6, 8, 1}, {3, 8, 1}, {2, 1, 0}, {1, 99, 0}, {5, 5, 0}};
    CCountryRules rules;
    auto run = [&rules](const SQuery& query, std::vector<std::int32_t>& aRoute)
    {
        // A fresh object serves each query, so anything one search passes on to the next would
        // have to live outside the search object.
        CPathSearch search;
        aRoute.clear();
        if (query.iVariant == 1)
            return search.SearchSea(query.iFrom, query.iTo, aRoute);
        if (query.iVariant == 2)
            return search.SearchLandRoute(rules, query.iFrom, query.iTo, aRoute);
        return search.Search(query.iFrom, query.iTo, aRoute);
    };
    std::vector<std::pair<bool, std::vector<std::int32_t>>> aAlone;
    for (const SQuery& query : aQueries)
    {
        std::vector<std::int32_t> aRoute;
        const bool bFound = run(query, aRoute);
        aAlone.emplace_back(bFound, aRoute);
    }
    // Backwards, so that each search follows another one than before.
    for (std::size_t i = aQueries.size(); i-- > 0;)
    {
        std::vector<std::int32_t> aRoute;
        EXPECT_EQ(aAlone[i].first, run(aQueries[i], aRoute)) << i;
        EXPECT_EQ(aAlone[i].second, aRoute) << i;
    }
}

TEST_F(CPathSearchTest, ABorderChangedBetweenSearchesIsReadAfresh)
{
    UseTwoWays(true);
    CMapLogic& map = Load();
    CPathSearch search;
    std::vector<std::int32_t> aRoute;
    ASSERT_TRUE(search.Search(1, 3, aRoute));
    ASSERT_EQ((std::vector<std::int32_t>{2, 3}), aRoute);

    // The top way walled off: the bottom one.
    CProvinceTemplate* pStart = map.GetProvinceTemplate(1);
    // The entry set is the one on 1's side, which is what a search leaving 1 reads. The same
    // search object is used throughout, so it must not answer from what it read for the first
    // route.
    pStart->SetAdjacency(pStart->FindNeighbour(2), CAdjacency::_KIND_IMPASSABLE_, 0);
    aRoute.clear();
    ASSERT_TRUE(search.Search(1, 3, aRoute));
    EXPECT_EQ((std::vector<std::int32_t>{5, 3}), aRoute);

    // A new border straight to the goal, without a pixel path and so of no length: taken.
    pStart->AddNeighbour(CAdjacency(CAdjacency::_KIND_NORMAL_, 3, 0));
    aRoute.clear();
    ASSERT_TRUE(search.Search(1, 3, aRoute));
    EXPECT_EQ((std::vector<std::int32_t>{3}), aRoute);
    // The reach test has to see the new border as well, not just the full search.
    EXPECT_TRUE(search.CanReach(1, 3));
}

TEST_F(CPathSearchTest, CanReachAnswersWhatTheSearchAnswers)
{
    struct SMap
    {
        const char* pName;
        bool bSeaWays;
        const char* pAdjacencies;   // null: the layout's own
    };
    const SMap aMaps[] = {
        {"two ways", false, nullptr},
        {"the top way walled off", false,
         "From;To;Type;Through;Comment\n1;4;impassable;0;\n2;4;impassable;0;\n3;4;impassable;0;\n"
         "5;4;impassable;0;\n1;2;impassable;0;\n-1;-1;;-1;\n"},
        {"sea ways", true, nullptr},
        {"sea ways, land 3 walled off", true, "From;To;Type;Through;Comment\n6;7;;0;\n1;3;impassable;0;\n2;3;impassable;0;\n-1;-1;;-1;\n"},
    };
    for (const SMap& test : aMaps)
    {
        SCOPED_TRACE(test.pName);
        CMapLogic& map = LoadLayout(test.bSeaWays, test.pAdjacencies);
        CPathSearch search;
        // Starts and goals run from -1 up to and including the province count, so the two methods
        // must also agree on indices that name no province and on a start equal to its goal.
        for (std::int32_t iFrom = -1; iFrom <= map.GetNumProvinces(); ++iFrom)
            for (std::int32_t iTo = -1; iTo <= map.GetNumProvinces(); ++iTo)
            {
                std::vector<std::int32_t> aRoute;
                const bool bFound = search.Search(iFrom, iTo, aRoute);
                EXPECT_EQ(bFound, search.CanReach(iFrom, iTo)) << iFrom << " to " << iTo;
                // The walk it gives proves the answer to CanWalk, and ends on the goal.
                std::vector<std::int32_t> aWalk{-7};
                // The -7 can be no province. A failed test must leave it in place, while a
                // successful one replaces the list instead of appending to it.
                ASSERT_EQ(bFound, search.CanReach(iFrom, iTo, aWalk)) << iFrom << " to " << iTo;
                if (!bFound)
                {
                    EXPECT_EQ((std::vector<std::int32_t>{-7}), aWalk);
                    continue;
                }
                EXPECT_TRUE(search.CanWalk(iFrom, iTo, aWalk)) << iFrom << " to " << iTo;
                // For a start equal to the goal the walk must be empty, which reads as -1 here; a
                // leftover -7 would fail the comparison.
                EXPECT_EQ(iFrom == iTo ? -1 : iTo, aWalk.empty() ? -1 : aWalk.back()) << iFrom << " to " << iTo;
            }
        DestroyMapLogic();
    }
}

TEST_F(CPathSearchTest, TheBoundedCostTestAnswersWhatTheSearchsCostAnswers)
{
    struct SMap
    {
        const char* pName;
        bool bSeaWays;
        const char* pAdjacencies;   // null: the layout's own
        std::vector<std::int32_t> aShut;
    };
    const SMap aMaps[] = {
        {"two ways", false, nullptr, {}},
        {"two ways, the top one shut", false, nullptr, {2}},
        {"the top way walled off", false,
         "From;To;Type;Through;Comment\n1;4;impassable;0;\n2;4;impassable;0;\n3;4;impassable;0;\n"
         "5;4;impassable;0;\n1;2;impassable;0;\n-1;-1;;-1;\n", {}},
        {"sea ways", true, nullptr, {}},
        {"sea ways, the upper sea shut", true, nullptr, {6}},
        {"sea ways, land 3 walled off", true, "From;To;Type;Through;Comment\n6;7;;0;\n1;3;impassable;0;\n2;3;impassable;0;\n-1;-1;;-1;\n", {}},
    };
    for (const SMap& test : aMaps)
    {
        SCOPED_TRACE(test.pName);
        CMapLogic& map = LoadLayout(test.bSeaWays, test.pAdjacencies);
        CChangingRules search;
        search._aShut = test.aShut;
        int iFound = 0;
        for (std::int32_t iFrom = -1; iFrom <= map.GetNumProvinces(); ++iFrom)
            for (std::int32_t iTo = -1; iTo <= map.GetNumProvinces(); ++iTo)
            {
                std::vector<std::int32_t> aRoute;
                CFixedPoint fCost(0);
                const bool bFound = search.Search(iFrom, iTo, aRoute, fCost);
                iFound += bFound ? 1 : 0;
                // Every bound below, at and above the cost the search gives.
                // Also given the route itself and a walk that leads nowhere.
                const std::vector<std::int32_t> aAstray = {iTo == 1 ? 2 : 1, iTo == 4 ? 3 : 4};
                // The walk passed in is a hint that may not change the answer. Null, the true
                // route and a misleading pair are tried; the pair is chosen so that neither entry
                // is the goal.
                const std::vector<std::int32_t>* const apVias[] = {nullptr, &aRoute, &aAstray};
                // The bounds straddle the cost. With a cost of 10, -1 to 9 must answer true and 10
                // to 12 false, and -1 lies below even a cost of 0. A goal out of reach answers
                // false for each bound, not true as if its cost were infinite.
                for (std::int32_t iBound = -1; iBound <= (bFound ? fCost.ToInt() + 2 : 3); ++iBound)
                    for (const std::vector<std::int32_t>* pVia : apVias)
                        EXPECT_EQ(bFound && fCost.ToInt() > iBound, search.IsCostAbove(iFrom, iTo, iBound, pVia))
                            << iFrom << " to " << iTo << " above " << iBound;
            }
        // Without a single route found, the comparisons above would have tested nothing but
        // refusals.
        EXPECT_GT(iFound, 0);
        DestroyMapLogic();
    }
}

TEST_F(CPathSearchTest, ARegionProvesTheSearchFailsOnlyWhileEveryWayOutIsRefused)
{
    UseTwoWays(true);
    CMapLogic& map = Load();
    // 2 leads only back to 1; 2 and 5 shut: from 1 nothing is reached.
    CChangingRules rules;
    rules._iBackOnly = 2;
    rules._iBackTo = 1;
    rules._aShut = {2, 5};
    CPathSearchRegion region;
    std::vector<std::int32_t> aRoute;
    // The failed search fills the region: 4 is walled off and 2 and 5 are shut, so no step out of
    // 1 is allowed. IsShutIn can later ask about those ways out without searching again.
    ASSERT_FALSE(rules.Search(1, 3, aRoute, region));
    ASSERT_FALSE(region.IsEmpty());

    // Opening 2 alone changes nothing, as 2 leads just back to 1, and the region knows that while
    // the map rules value stays 0. With the value 1 that knowledge lapses: the search still fails
    // but the region no longer proves it. Opening 5 gives the real route 1, 5, 3.
    const struct
    {
        const char* pName;
        std::vector<std::int32_t> aShut;
        std::int32_t iMapRules;
        bool bShutIn;
        bool bFound;
    } aSteps[] = {
        {"as it was", {2, 5}, 0, true, false},
        {"the dead end 2 opened", {5}, 0, true, false},
        {"other map rules: 2 is no known dead end", {5}, 1, false, false},
        {"5 opened too", {}, 0, false, true},
        {"5 alone opened", {2}, 0, false, true},
    };
    for (const auto& step : aSteps)
    {
        SCOPED_TRACE(step.pName);
        rules._aShut = step.aShut;
        rules._iMapRules = step.iMapRules;
        aRoute.clear();
        EXPECT_EQ(step.bFound, rules.Search(1, 3, aRoute));
        // False means that nothing is proved, not that the goal can be reached; the third step has
        // both answers false.
        EXPECT_EQ(step.bShutIn, rules.IsShutIn(1, 3, region));
    }
    rules._aShut = {2, 5};
    // A region speaks for the start and goal it was made with and for no other pair.
    EXPECT_FALSE(rules.IsShutIn(1, 2, region)) << "another goal";
    EXPECT_FALSE(rules.IsShutIn(5, 3, region)) << "another start";
    // A found route leaves the region empty, proving nothing.
    CPathSearchRegion found;
    rules._aShut.clear();
    EXPECT_TRUE(rules.Search(1, 3, aRoute, found));
    EXPECT_TRUE(found.IsEmpty());
    EXPECT_FALSE(rules.IsShutIn(1, 3, found));

    // The walled-off 4 as the goal: a dead end, but the goal, so its ways in are asked.
    CPathSearch plain;
    CPathSearchRegion walled;
    ASSERT_FALSE(plain.Search(1, 4, aRoute, walled));
    EXPECT_TRUE(plain.IsShutIn(1, 4, walled));
    // A changed template: the region no longer tells.
    CProvinceTemplate* pWall = map.GetProvinceTemplate(4);
    // The goal stays out of reach, as the next search shows, yet the region must give up: it
    // answers for the templates as they stood when it was made.
    pWall->SetAdjacency(pWall->FindNeighbour(1), CAdjacency::_KIND_IMPASSABLE_, 0);
    EXPECT_FALSE(plain.IsShutIn(1, 4, walled));
    // The region kept no impassable border: one that opens later is a changed template too.
    ASSERT_FALSE(plain.Search(1, 4, aRoute, walled));
    ASSERT_TRUE(plain.IsShutIn(1, 4, walled));
    CProvinceTemplate* pStart = map.GetProvinceTemplate(1);
    // Here the change matters, since 1 now borders 4 openly. A region that still claimed 1 was
    // shut in would hide the one-step route found below.
    pStart->SetAdjacency(pStart->FindNeighbour(4), CAdjacency::_KIND_NORMAL_, 0);
    EXPECT_FALSE(plain.IsShutIn(1, 4, walled));
    aRoute.clear();
    EXPECT_TRUE(plain.Search(1, 4, aRoute));
    EXPECT_EQ(std::vector<std::int32_t>{4}, aRoute);
}

TEST_F(CPathSearchTest, TheReachTestKeepsTheRegionTheSearchKeeps)
{
    struct SMap
    {
        const char* pName;
        bool bSeaWays;
        std::vector<std::int32_t> aShut;
    };
    const SMap aMaps[] = {
        {"two ways, both shut", false, {2, 5}},
        {"two ways, the top one shut", false, {2}},
        {"sea ways, the seas shut", true, {6, 7}},
        {"sea ways, land 3 shut", true, {3}},
    };
    // The rules afterwards: as they were, a way opened, all open, another shut.
    const std::vector<std::int32_t> aaLater[] = {{}, {2}, {5}, {6}, {7}, {3}, {2, 5}, {6, 7}};
    for (const SMap& test : aMaps)
    {
        SCOPED_TRACE(test.pName);
        CMapLogic& map = LoadLayout(test.bSeaWays, nullptr);
        CChangingRules rules;
        int iFailed = 0;
        for (std::int32_t iFrom = -1; iFrom <= map.GetNumProvinces(); ++iFrom)
            for (std::int32_t iTo = -1; iTo <= map.GetNumProvinces(); ++iTo)
            {
                rules._aShut = test.aShut;
                std::vector<std::int32_t> aRoute;
                // One region comes from the full search and the other from the cheaper reach test.
                // They need not be compared inside; they must be empty together and give equal
                // answers under each later set of rules.
                CPathSearchRegion searched;
                const bool bFound = rules.Search(iFrom, iTo, aRoute, searched);
                std::vector<std::int32_t> aWalk;
                CPathSearchRegion reached;
                // A region left from before is replaced.
                rules.Search(iFrom == 1 ? 2 : 1, 4, aRoute, reached);
                ASSERT_EQ(bFound, rules.CanReach(iFrom, iTo, aWalk, reached)) << iFrom << " to " << iTo;
                EXPECT_EQ(searched.IsEmpty(), reached.IsEmpty()) << iFrom << " to " << iTo;
                iFailed += bFound ? 0 : 1;
                for (const std::vector<std::int32_t>& aLater : aaLater)
                {
                    rules._aShut = aLater;
                    const bool bShutIn = rules.IsShutIn(iFrom, iTo, searched);
                    EXPECT_EQ(bShutIn, rules.IsShutIn(iFrom, iTo, reached)) << iFrom << " to " << iTo << ", " << aLater.size() << " shut";
                    // The proof runs one way. A region that says shut in must be matched by a
                    // failing search, while a search may fail without the region being able to
                    // tell.
                    if (bShutIn)
                        EXPECT_FALSE(rules.Search(iFrom, iTo, aRoute)) << iFrom << " to " << iTo;
                }
            }
        // Regions are made by failed searches, so at least one failure is needed for this layout
        // to test them.
        EXPECT_GT(iFailed, 0);
        DestroyMapLogic();
    }
}

TEST_F(CPathSearchTest, AWalkTheRulesAllowShowsTheSearchFindsARouteAndAnyOtherShowsNothing)
{
    UseTwoWays(true);
    Load();
    CChangingRules rules;
    // The walk is tried step by step from the start through the listed provinces to the goal. {1,
    // 2, 2} shortens to 1, 2, 3 because standing still is no step, and an empty list asks for a
    // direct border from start to goal.
    const struct
    {
        const char* pName;
        std::vector<std::int32_t> aShut;
        std::int32_t iGoal;
        std::vector<std::int32_t> aVia;
        bool bWalks;
    } aCases[] = {
        {"over the top", {}, 3, {2}, true},
        {"a province twice in a row, the start among them", {}, 3, {1, 2, 2}, true},
        {"over the bottom, the top shut", {2}, 3, {5}, true},
        {"over the shut top", {2}, 3, {2}, false},
        {"no border between start and goal", {}, 3, {}, false},
        {"through the walled-off middle", {}, 3, {4}, false},
        {"through no province", {}, 3, {99}, false},
        {"to the walled-off middle", {}, 4, {2}, false},
    };
    for (const auto& test : aCases)
    {
        SCOPED_TRACE(test.pName);
        rules._aShut = test.aShut;
        // A refused walk says nothing about other ways: with 2 shut, the walk over 2 is refused
        // although 5 still leads to 3. Hence the search is compared only where the walk holds.
        EXPECT_EQ(test.bWalks, rules.CanWalk(1, test.iGoal, test.aVia));
        std::vector<std::int32_t> aRoute;
        if (test.bWalks)
            EXPECT_TRUE(rules.Search(1, test.iGoal, aRoute));
    }
}

TEST_F(CPathSearchTest, ARecordGivesTheSearchsRouteOnlyWhileEveryRuleItAskedAnswersAlike)
{
    const struct
    {
        const char* pName;
        bool bSeaWays;
        std::vector<std::int32_t> aShut;
    } aMaps[] = {
        {"two ways, all open", false, {}},
        {"two ways, the top one shut", false, {2}},
        {"sea ways, all open", true, {}},
        {"sea ways, land 3 shut", true, {3}},
    };
    // The rules afterwards: as they were, a way opened, another shut, both shut.
    const std::vector<std::int32_t> aaLater[] = {{}, {2}, {5}, {6}, {7}, {3}, {2, 5}, {6, 7}};
    for (const auto& test : aMaps)
    {
        SCOPED_TRACE(test.pName);
        CMapLogic& map = LoadLayout(test.bSeaWays, nullptr);
        CChangingRules rules;
        int iReplayed = 0;
        int iRefused = 0;
        for (std::int32_t iFrom = -1; iFrom <= map.GetNumProvinces(); ++iFrom)
            for (std::int32_t iTo = -1; iTo <= map.GetNumProvinces(); ++iTo)
            {
                rules._aShut = test.aShut;
                rules._iMapRules = 0;
                // What an earlier search left in the record is replaced.
                CPathSearchRecord record;
                CPathSearchRegion region;
                std::vector<std::int32_t> aRoute{99};
                // This search fills the record with the route from 1 to 3 first, so that the next
                // one has something to replace, or to empty if it fails.
                rules.Search(1, 3, aRoute, region, record);
                aRoute = {99};
                const bool bFound = rules.Search(iFrom, iTo, aRoute, region, record);
                // A start equal to its goal counts as found, so its record is not empty although
                // its route is.
                ASSERT_EQ(!bFound, record.IsEmpty()) << iFrom << " to " << iTo;
                if (!bFound)
                {
                    EXPECT_FALSE(rules.Replays(iFrom, iTo, record));
                    continue;
                }
                // The route given is the search's, without what the caller's list held.
                EXPECT_EQ(std::vector<std::int32_t>(aRoute.begin() + 1, aRoute.end()), record.GetRoute()) << iFrom << " to " << iTo;
                EXPECT_TRUE(rules.Replays(iFrom, iTo, record)) << iFrom << " to " << iTo << ": as it was";
                // The replacement index is picked to differ from the real one, so that 1 is
                // swapped for 2 and anything else for 1.
                EXPECT_FALSE(rules.Replays(iFrom, iTo == 1 ? 2 : 1, record)) << "another goal";
                EXPECT_FALSE(rules.Replays(iFrom == 1 ? 2 : 1, iTo, record)) << "another start";
                rules._iMapRules = 1;
                EXPECT_FALSE(rules.Replays(iFrom, iTo, record)) << "other map rules";
                rules._iMapRules = 0;
                for (const std::vector<std::int32_t>& aLater : aaLater)
                {
                    rules._aShut = aLater;
                    std::vector<std::int32_t> aAgain;
                    const bool bAgain = rules.Search(iFrom, iTo, aAgain);
                    // A replay promises the very route a new search would give, not merely some
                    // route that still works. A province opened since may offer a better one, so
                    // answers about steps off the route matter too.
                    if (rules.Replays(iFrom, iTo, record))
                    {
                        ++iReplayed;
                        EXPECT_TRUE(bAgain) << iFrom << " to " << iTo << ", " << aLater.size() << " shut";
                        EXPECT_EQ(aAgain, record.GetRoute()) << iFrom << " to " << iTo << ", " << aLater.size() << " shut";
                    }
                    else
                    {
                        ++iRefused;
                        // Refusing is allowed once the shut list differs, even if the route would
                        // come out the same. Under the list the record was made with, it must
                        // replay.
                        EXPECT_NE(aLater, test.aShut) << iFrom << " to " << iTo << ": refused with no answer changed";
                    }
                }
            }
        // Both counts must be above zero, or one branch of the comparison would have gone untested
        // on this layout.
        EXPECT_GT(iReplayed, 0);
        EXPECT_GT(iRefused, 0);
        // A changed template: no record tells.
        rules._aShut = test.aShut;
        CPathSearchRecord record;
        std::vector<std::int32_t> aRoute;
        CPathSearchRegion region;
        const std::int32_t iGoal = test.bSeaWays ? 2 : 3;
        ASSERT_TRUE(rules.Search(1, iGoal, aRoute, region, record));
        ASSERT_TRUE(rules.Replays(1, iGoal, record));
        CProvinceTemplate* pStart = map.GetProvinceTemplate(1);
        // The route's first entry is a neighbour of 1, as the start is left out, so this closes
        // the very border the recorded route begins with.
        pStart->SetAdjacency(pStart->FindNeighbour(aRoute.front()), CAdjacency::_KIND_IMPASSABLE_, 0);
        EXPECT_FALSE(rules.Replays(1, iGoal, record));
        DestroyMapLogic();
    }
}
