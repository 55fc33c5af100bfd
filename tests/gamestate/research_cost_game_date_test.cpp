// A level's research cost carries the ahead-of-time penalty only while the game's own date lies
// before the level's year: priced through a real country of the bundled world in a game.
#include "bundledgamefixture.h"

#include "database/technologystate.h"
#include "database/technologytable.h"

namespace
{
class ResearchCostGameDateTest : public CBundledGameTest
{
protected:
    CFixedPoint LandCostOn(const char* pDate, int iLevel)
    {
        GetGameState().SetDate(CDate(pDate));
        const CTechnologyTable* pLand = GetTechnologyDatabase()->FindTable("land");
        EXPECT_NE(nullptr, pLand);
        return pLand != nullptr ? Country("SWE").GetTechnology()->GetCost(pLand, iLevel) : CFixedPoint();
    }
};
}

TEST_F(ResearchCostGameDateTest, ALevelOfAPastYearCostsNoPenaltyAndAFutureOneDoes)
{
    ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
    // Sweden's technology group and provinces at the start, as a new game has them.
    LoadHistory();
    GetHistoryDatabase()->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    GetHistoryDatabase()->Execute(DATE_YEAR_TWO, CDate("1453.5.30"));
    // Land level 6 is of 1478: by 1500 it is no longer ahead of its time. Its 13 years cost
    // 8 each (technology.txt's cost), for Sweden's size half that.
    const CFixedPoint fIn1500 = LandCostOn("1500.1.1", 6);
    EXPECT_EQ(CFixedPoint(52), fIn1500);
    EXPECT_EQ(fIn1500, LandCostOn("1650.6.1", 6));
    // 25 years ahead at the start: 1 + 0.05 x 25 x 25 times the price.
    EXPECT_EQ(CFixedPoint::FromRaw(1677000), LandCostOn("1453.5.30", 6));
}
