// The lucky nations: how many are picked, who may be, the synchronised draws the choice
// makes, the passes that end it, and the log lines.
#include "smallworld.h"

#include "database/technologygroup.h"
#include "foundation/random.h"

#include <string>
#include <vector>

namespace
{
    const char* const TAGS[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG",
                                "HHH", "III", "JJJ", "KKK", "LLL", "MMM", "NNN"};
    constexpr int TAG_COUNT = 14;

    class LuckyNationsTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            std::string sCountries;
            for (const char* pTag : TAGS)
                sCountries += std::string(pTag) + " = { }\n";
            MakeWorld(sCountries, TAG_COUNT + 1);
            GetGlobalRandom().Seed(1234);
        }

        void TearDown() override
        {
            CSmallWorldTest::TearDown();
            _apGroups.clear();
        }

        // The country owns one province of that base tax, in a group of that modifier.
        void Prepare(const char* pTag, int iBaseTax, CFixedPoint fModifier)
        {
            Give(Tag(pTag).GetIndex(), pTag, iBaseTax);
            _apGroups.push_back(std::make_unique<CTechnologyGroup>("group", 1, fModifier));
            Country(pTag).SetTechnologyGroup(_apGroups.back().get());
        }

        std::vector<std::string> LuckyTags()
        {
            std::vector<std::string> aTags;
            for (const char* pTag : TAGS)
                if (Country(pTag).IsLucky())
                    aTags.push_back(pTag);
            return aTags;
        }

        std::vector<std::unique_ptr<CTechnologyGroup>> _apGroups;
    };
}

TEST_F(LuckyNationsTest, OnlyExistingLuckyCountriesCountTowardsTheEight)
{
    // The first countries lucky (the others of AAA..HHH own nothing), III lucky and led by a
    // player, NNN lucky without provinces; JJJ, KKK and LLL are the candidates.
    const struct
    {
        int iLuckyExisting;
        bool bHumanLucky;
        bool bEmptyLucky;
        int iPicks;
        int iDraws;
    } aCases[] = {
        {8, false, false, 0, 0},
        {7, true, false, 0, 0},
        {8, false, true, 0, 0},
        {7, false, true, 1, 3},
        {6, false, false, 2, 3 + 2},
    };
    for (const auto& item : aCases)
    {
        for (int i = 0; i < TAG_COUNT; ++i)
        {
            Country(TAGS[i]).SetLucky(false);
            Province(i + 1).SetOwner(CCountryTag(), CDate(), false, false);
        }
        for (int i = 0; i < item.iLuckyExisting; ++i)
        {
            Prepare(TAGS[i], 100, CFixedPoint(1));
            Country(TAGS[i]).SetLucky(true);
        }
        if (item.bHumanLucky)
        {
            Prepare("III", 100, CFixedPoint(1));
            Country("III").SetLucky(true);
        }
        GetGameState().SetController(Tag("III"), item.bHumanLucky ? 1 : 0);
        Country("NNN").SetLucky(item.bEmptyLucky);
        for (const char* pTag : {"JJJ", "KKK", "LLL"})
            Prepare(pTag, 100, CFixedPoint(1));
        const std::uint32_t iDraws = GetRandomCallCount();

        GetGameState().PickLuckyNations();

        EXPECT_EQ(static_cast<std::uint32_t>(item.iDraws), GetRandomCallCount() - iDraws) << item.iLuckyExisting;
        int iPicks = 0;
        for (const char* pTag : {"JJJ", "KKK", "LLL"})
            iPicks += Country(pTag).IsLucky() ? 1 : 0;
        EXPECT_EQ(item.iPicks, iPicks) << item.iLuckyExisting;
        EXPECT_EQ(item.bHumanLucky, Country("III").IsLucky());
        EXPECT_EQ(item.bEmptyLucky, Country("NNN").IsLucky());
    }
}

TEST_F(LuckyNationsTest, WithEightAlreadyOnlyTheLinesAreWritten)
{
    for (int i = 0; i < 8; ++i)
    {
        Prepare(TAGS[i], 100, CFixedPoint(1));
        Country(TAGS[i]).SetLucky(true);
    }
    Prepare("JJJ", 100, CFixedPoint(1));
    // Lucky without provinces: not counted, still logged.
    Country("NNN").SetLucky(true);
    const std::uint32_t iDraws = GetRandomCallCount();
    GetGameState().PickLuckyNations();
    EXPECT_EQ(0u, GetRandomCallCount() - iDraws);
    EXPECT_FALSE(Country("JJJ").IsLucky());
    std::vector<std::string> aExpected;
    for (const char* pTag : {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH", "NNN"})
        aExpected.push_back(std::string(pTag) + " is a 'lucky' nation.");
    EXPECT_EQ(aExpected, Lines(_LOG_GAME_));
}

TEST_F(LuckyNationsTest, FewCandidatesAllBecomeLuckyOnePerPass)
{
    for (const char* pTag : {"AAA", "BBB", "CCC", "DDD"})
        Prepare(pTag, 100, CFixedPoint(1));
    GetGameState().SetController(Tag("BBB"), 1);
    // EEE has no province: neither counted nor chosen.
    const std::uint32_t iDraws = GetRandomCallCount();
    GetGameState().PickLuckyNations();
    EXPECT_EQ((std::vector<std::string>{"AAA", "CCC", "DDD"}), LuckyTags());
    // Three candidates, then two, then one; the pass without candidates draws nothing.
    EXPECT_EQ(3u + 2u + 1u, GetRandomCallCount() - iDraws);
    EXPECT_EQ((std::vector<std::string>{"AAA is a 'lucky' nation.", "CCC is a 'lucky' nation.",
                                        "DDD is a 'lucky' nation."}),
              Lines(_LOG_GAME_));
}

TEST_F(LuckyNationsTest, ThePickIsTheBestScoreOfTheDraws)
{
    // Weights: 40 x 0.5 x 0.5 = 10, 20 x 1 x 1 = 20, 30 x 0.75 x 0.75 = 16.875 -> 16.
    const struct { const char* pTag; int iTax; CFixedPoint fModifier; int iWeight; } aCandidates[] = {
        {"AAA", 40, CFixedPoint(0.5f), 10}, {"BBB", 20, CFixedPoint(1), 20}, {"CCC", 30, CFixedPoint(0.75f), 16}};
    for (const auto& candidate : aCandidates)
        Prepare(candidate.pTag, candidate.iTax, candidate.fModifier);
    // Seven lucky ones elsewhere leave one place: one pass decides.
    for (int i = 4; i < 11; ++i)
    {
        Prepare(TAGS[i], 1, CFixedPoint(1));
        Country(TAGS[i]).SetLucky(true);
    }
    std::vector<int> aiPicked(3, 0);
    for (std::uint32_t iSeed = 1; iSeed <= 40; ++iSeed)
    {
        for (const auto& candidate : aCandidates)
            Country(candidate.pTag).SetLucky(false);
        GetGlobalRandom().Seed(iSeed);
        CRandom replay = GetGlobalRandom();
        int iBest = 0;
        int iExpected = -1;
        for (int i = 0; i < 3; ++i)
        {
            const int iScore = replay.Next() % (aCandidates[i].iWeight + 1) + aCandidates[i].iWeight / 8;
            if (iScore > iBest)
            {
                iBest = iScore;
                iExpected = i;
            }
        }
        ASSERT_GE(iExpected, 0);
        GetGameState().PickLuckyNations();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == iExpected, Country(aCandidates[i].pTag).IsLucky()) << iSeed << " " << i;
        ++aiPicked[static_cast<std::size_t>(iExpected)];
    }
    // The seeds reach every candidate, so the test tells the weights apart.
    for (int iCount : aiPicked)
        EXPECT_GT(iCount, 0);
}

TEST_F(LuckyNationsTest, CandidatesThatCanOnlyScoreZeroEndTheChoice)
{
    // No tax weighs 0; a weight that overflows below 0 weighs 0 too.
    ASSERT_LT((CFixedPoint(2000) * CFixedPoint(40) * CFixedPoint(40)).ToInt(), 0);
    const struct { int iTax; int iModifier; } aCases[] = {{0, 1}, {2000, 40}};
    for (const auto& item : aCases)
    {
        Prepare("AAA", item.iTax, CFixedPoint(item.iModifier));
        Country("AAA").SetLucky(false);
        const std::uint32_t iDraws = GetRandomCallCount();
        GetGameState().PickLuckyNations();
        EXPECT_FALSE(Country("AAA").IsLucky()) << item.iTax;
        EXPECT_EQ(1u, GetRandomCallCount() - iDraws) << item.iTax;
    }
    // Beside a candidate that can score, the zero one is left once the other is lucky.
    Prepare("AAA", 0, CFixedPoint(1));
    Prepare("BBB", 100, CFixedPoint(1));
    const std::uint32_t iDraws = GetRandomCallCount();
    GetGameState().PickLuckyNations();
    EXPECT_EQ((std::vector<std::string>{"BBB"}), LuckyTags());
    EXPECT_EQ(2u + 1u, GetRandomCallCount() - iDraws);
}
