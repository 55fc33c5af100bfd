#include "province/provincerulesfixture.h"

#include "foundation/random.h"
#include "gamestate/nullgameidler.h"

#include <vector>

// Winter: one draw of the game's generator per winter province and month, the freeze and thaw
// rules by month, and what the screen hears of it.
namespace
{
    // The change notifications the provinces send.
    class CChangeScreen : public CNullGameIdler
    {
    public:
        void NotifyChange(std::uint32_t iFlags, CProvince* pProvince) override
        {
            _aChanges.push_back(std::make_pair(iFlags, pProvince != nullptr ? pProvince->GetId() : -1));
        }

        std::vector<std::pair<std::uint32_t, int>> _aChanges;
    };

    class ProvinceWinterTest : public CProvinceRulesTest
    {
    protected:
        void SetUp() override
        {
            CProvinceRulesTest::SetUp();
            SetRandomSeed(1);
            SetRandomCallCount(0);
            ResetRandom();
        }

        void TearDown() override
        {
            GetGameState().SetScreen(nullptr);
            CProvinceRulesTest::TearDown();
        }

        CChangeScreen _screen;

        // The winter of the province after its update on the first of the 0-based month.
        static int WinterIn(CProvince& province, int iYear, int iMonth)
        {
            CDate date;
            date.SetFromText(CString(std::to_string(iYear) + "." + std::to_string(iMonth + 1) + ".1"));
            GetGameState().SetDate(date);
            province.UpdateWinter();
            return province.GetWinter();
        }
    };
}

TEST_F(ProvinceWinterTest, ASevereClimateOverAYearWithTheGeneratorFromStateOne)
{
    // From state 1 the draws modulo 20 are 1 7 14 0 9 4 18 18 2 4 5 5.
    Attach(1)._iWinter = 3;
    GetGameState().SetScreen(&_screen);
    CProvince& province = Province(1);
    // January: 1 < 9 freezes; February: 7 >= 9 - 2 thaws; March: 14 >= 5 (nothing left);
    // April to September thaw whatever the draw; October 4 < 9, November 5 < 10, December
    // 5 < 11 freeze step by step.
    const int aiExpected[12] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
    for (int iMonth = 0; iMonth < 12; ++iMonth)
        EXPECT_EQ(aiExpected[iMonth], WinterIn(province, 1460, iMonth)) << iMonth;
    EXPECT_EQ(12u, GetRandomCallCount());

    const std::vector<std::pair<std::uint32_t, int>> aChanges = {
        {CProvince::_CHANGE_WINTER_LEVEL_, 1}, {CProvince::_CHANGE_WINTER_, 1},    // January
        {CProvince::_CHANGE_WINTER_LEVEL_, 1}, {CProvince::_CHANGE_WINTER_, 1},    // February
        {CProvince::_CHANGE_WINTER_LEVEL_, 1}, {CProvince::_CHANGE_WINTER_, 1},    // October
        {CProvince::_CHANGE_WINTER_LEVEL_, 1},                                     // November
        {CProvince::_CHANGE_WINTER_LEVEL_, 1},                                     // December
    };
    EXPECT_EQ(aChanges, _screen._aChanges);
}

TEST_F(ProvinceWinterTest, AProvinceWithoutWinterClimateDrawsNothing)
{
    Attach(1);
    EXPECT_EQ(0, WinterIn(Province(1), 1460, 11));
    EXPECT_EQ(0u, GetRandomCallCount());
}

TEST_F(ProvinceWinterTest, DecemberCountsTheWintryNeighbours)
{
    // Severity 1 with two wintry neighbours in December: 1 + 2 + 2 = 5 in 20.
    CProvinceTemplate& cold = Attach(1);
    cold._iWinter = 1;
    for (int iNeighbour : {2, 3, 4})
    {
        Border(cold, iNeighbour);
        Attach(iNeighbour)._iWinter = 3;
    }
    Province(2).IncreaseWinter();
    Province(3).IncreaseWinter();
    for (std::uint32_t iSeed = 1; iSeed < 40; ++iSeed)
    {
        Province(1).DecreaseWinter();
        SetRandomSeed(static_cast<std::int32_t>(iSeed));
        ResetRandom();
        CRandom mirror;
        mirror.Seed(iSeed);
        const bool bFreezes = mirror.Next() % 20 < 5;
        EXPECT_EQ(bFreezes ? 1 : 0, WinterIn(Province(1), 1460, 11)) << iSeed;
    }
}

TEST_F(ProvinceWinterTest, LevelsStopAtTheClimatesSeverity)
{
    Attach(1)._iWinter = 2;
    CProvince& province = Province(1);
    for (int i = 0; i < 5; ++i)
        province.IncreaseWinter();
    EXPECT_EQ(2, province.GetWinter());
    for (int i = 0; i < 5; ++i)
        province.DecreaseWinter();
    EXPECT_EQ(0, province.GetWinter());
}
