// The mercenary pool on the small world: each refresh adds at most one company a technology
// group, up to 12, from the provinces whose owner is of the group and fields an infantry of
// its own group, the best weighted draw (one draw per such province) winning and the first of
// equals kept; a tutorial changes nothing; a hire takes the first offer and ends the pending
// mark even without one; the offers go with the save, what it names checked.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "country/mercenarypool.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "foundation/random.h"

#include <string>

namespace
{
    class MercenaryPoolOffers : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\nRUS = { }\n", 6);
            LoadTechnologyGroups("western = 1.0 eastern = 1.0");
            GetMercenaryPool().Clear();
            _pWestern = Type("landsknecht", "western");
            _pEastern = Type("streltsy", "eastern");
            Equip("SWE", "western", "landsknecht");
            Equip("DAN", "western", "landsknecht");
            Equip("RUS", "eastern", "landsknecht");   // an infantry of another group
            for (int i = 1; i <= 5; ++i)
                Province(i).SetManpower(CFixedPoint(2), false);
            Give(1, "SWE", 4);
            Give(2, "DAN", 2);
            Give(3, "RUS", 4);
            Give(4, "SWE", 0);
            Province(4).SetBaseTax(CFixedPoint::FromRaw(1), false);  // 0.001 is too little
        }

        void TearDown() override
        {
            GetMercenaryPool().Clear();
            CSmallWorldTest::TearDown();
        }

        CUnitType* Type(const char* pName, const char* pGroup)
        {
            CUnitType* pType = AddUnitType(pName, static_cast<int>(_apUnitTypes.size()) + 1);
            CTextSource block(std::string("type = infantry technology_group = ") + pGroup + "\n");
            (*block).ReadObject(*pType);
            return pType;
        }

        static void Equip(const char* pTag, const char* pGroup, const char* pInfantry)
        {
            Country(pTag).SetTechnologyGroup(GetTechnologyDatabase()->FindGroup(pGroup));
            CTextSource block(std::string("infantry = ") + pInfantry + "\n");
            (*block).ReadObject(Country(pTag));
        }

        static int Group(const char* pGroup) { return GetTechnologyDatabase()->FindGroup(pGroup)->GetId(); }

        // The pool's block of a save text.
        static std::string PoolBlock(const std::string& sSave)
        {
            const std::size_t iStart = sSave.find("\nmercenary={");
            return iStart == std::string::npos ? std::string() : sSave.substr(iStart, sSave.find('}', iStart) - iStart);
        }

        int CountPoolErrors() const
        {
            int iCount = 0;
            for (const std::string& sLine : Lines(_LOG_ERROR_))
                iCount += sLine.find("mercenary offer") != std::string::npos ? 1 : 0;
            return iCount;
        }

        CUnitType* _pWestern = nullptr;
        CUnitType* _pEastern = nullptr;
    };
}

TEST_F(MercenaryPoolOffers, ARefreshDrawsOncePerSuitableProvinceAndOffersTheBest)
{
    CMercenaryPool& pool = GetMercenaryPool();
    // Sweden's 2 / 4 x 100 + 1 = 51 ranges over 51, Denmark's 101 over 101: the quarters
    // 12 and 25 plus the draws decide.
    ASSERT_TRUE(SeedForDraws({[](int r) { return r % 51 == 50; }, [](int r) { return r % 101 == 0; }}));
    const std::uint32_t iDraws = GetRandomCallCount();
    pool.TopUp();
    // Only the two western provinces drew; 12 + 50 beats 25 + 0.
    EXPECT_EQ(iDraws + 2, GetRandomCallCount());
    EXPECT_EQ(1, pool.GetCount(Group("western")));
    EXPECT_EQ(&Province(1), pool.GetFirst(Group("western")));
    EXPECT_EQ(_pWestern, pool.GetUnitType(Group("western"), CUnitType::_TYPE_INFANTRY_));
    EXPECT_EQ(0, pool.GetCount(Group("eastern")));
    EXPECT_EQ(nullptr, pool.GetFirst(Group("eastern")));
    EXPECT_EQ(nullptr, pool.GetUnitType(Group("eastern"), CUnitType::_TYPE_INFANTRY_));
}

TEST_F(MercenaryPoolOffers, EqualScoresKeepTheFirstProvince)
{
    Give(2, "DAN", 4);
    ASSERT_TRUE(SeedForDraws({[](int r) { return r % 51 == 7; }, [](int r) { return r % 51 == 7; }}));
    GetMercenaryPool().TopUp();
    EXPECT_EQ(&Province(1), GetMercenaryPool().GetFirst(Group("western")));
}

TEST_F(MercenaryPoolOffers, AGroupHoldsAtMostTwelveOffersAndATutorialAddsNone)
{
    CMercenaryPool& pool = GetMercenaryPool();
    for (int i = 0; i < 11; ++i)
        pool.TopUp();
    EXPECT_EQ(11, pool.GetCount(Group("western")));
    GetGameState().SetTutorial(true);
    pool.TestAndClearChanged();
    const std::uint32_t iDraws = GetRandomCallCount();
    pool.TopUp();
    EXPECT_EQ(11, pool.GetCount(Group("western")));
    EXPECT_EQ(iDraws, GetRandomCallCount());
    EXPECT_TRUE(pool.TestAndClearChanged());
    EXPECT_FALSE(pool.TestAndClearChanged());
    GetGameState().SetTutorial(false);
    pool.TopUp();
    pool.TopUp();
    EXPECT_EQ(12, pool.GetCount(Group("western")));
    // A full list draws no more.
    const std::uint32_t iFull = GetRandomCallCount();
    pool.TopUp();
    EXPECT_EQ(iFull, GetRandomCallCount());
}

TEST_F(MercenaryPoolOffers, TheGamesRefreshTopsUpAndTheOffersGoWithTheSave)
{
    // The refresh is a top-up: two suitable provinces, two draws.
    const std::uint32_t iDraws = GetRandomCallCount();
    GetMercenaryPool().Refresh();
    EXPECT_EQ(iDraws + 2, GetRandomCallCount());
    GetMercenaryPool().Refresh();
    ASSERT_EQ(2, GetMercenaryPool().GetCount(Group("western")));
    const CProvince* pFirst = GetMercenaryPool().GetFirst(Group("western"));

    ASSERT_TRUE(GetGameState().SaveGame("pool"));
    const std::string sSaved = _user.Get("save games/pool.qev");
    EXPECT_NE(std::string::npos, PoolBlock(sSaved).find("technology_group=\"western\"")) << sSaved;
    ASSERT_TRUE(GetGameState().LoadGame("pool"));
    EXPECT_EQ(2, GetMercenaryPool().GetCount(Group("western")));
    EXPECT_EQ(pFirst, GetMercenaryPool().GetFirst(Group("western")));
    EXPECT_EQ(0, GetMercenaryPool().GetCount(Group("eastern")));
    ASSERT_TRUE(GetGameState().SaveGame("pool2"));
    EXPECT_EQ(PoolBlock(sSaved), PoolBlock(_user.Get("save games/pool2.qev")));
    EXPECT_EQ(0, CountPoolErrors());
}

TEST_F(MercenaryPoolOffers, ASavedOfferOfNoGroupOrNoProvinceIsDropped)
{
    CTextSource block("technology_group = \"western\"\nprovinces = { 2 0 99 1 }\n"
                      "technology_group = \"northern\"\nprovinces = { 3 }\n");
    (*block).ReadObject(GetMercenaryPool());
    EXPECT_EQ(2, GetMercenaryPool().GetCount(Group("western")));
    EXPECT_EQ(&Province(2), GetMercenaryPool().GetFirst(Group("western")));
    EXPECT_EQ(0, GetMercenaryPool().GetCount(Group("eastern")));
    EXPECT_EQ(3, CountPoolErrors());
}

TEST_F(MercenaryPoolOffers, AHireTakesTheFirstOfferAndEndsThePendingMarkEvenWithoutOne)
{
    CMercenaryPool& pool = GetMercenaryPool();
    pool.TopUp();
    pool.TopUp();
    ASSERT_EQ(2, pool.GetCount(Group("western")));
    pool.AddPending(Tag("SWE"));
    pool.AddPending(Tag("SWE"));
    pool.AddPending(Tag("RUS"));
    EXPECT_TRUE(pool.IsPending(Tag("SWE")));
    pool.Take(Tag("SWE"));
    EXPECT_FALSE(pool.IsPending(Tag("SWE")));
    EXPECT_EQ(1, pool.GetCount(Group("western")));
    pool.Take(Tag("RUS"));
    EXPECT_FALSE(pool.IsPending(Tag("RUS")));
    EXPECT_EQ(0, pool.GetCount(Group("eastern")));
    // A new game's reset empties the pool.
    GetGameState().Reset();
    EXPECT_EQ(0, pool.GetCount(Group("western")));
}
