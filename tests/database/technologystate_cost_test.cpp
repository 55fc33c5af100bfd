/*
 * Checks what a CTechnologyState works out for its owner: the price of the next level, the effects
 * of the levels reached and the save lines. The state asks the owner for group, city count,
 * modifiers and year when a price is wanted, so the tests change those fields between two calls.
 * Invest and SetLevel move a table's level, Recalculate gathers the effects of the levels reached,
 * and ApplyLevel adds the effects of one level. The tables come from a text loaded in both phases,
 * with the buildings between them.
 */
#include "db2testsupport.h"

#include "database/buildingdatabase.h"
#include "database/building.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/technologylevel.h"
#include "database/technologyowner.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "foundation/persistentwriter.h"

#include <map>
#include <vector>

namespace
{
    // Answers from public fields. The defaults are neutral for the first step of main: eight
    // cities give a size factor of 1, and 1460 is past level 0's year 1450, so no penalty is
    // added.
    class CTestOwner : public CTechnologyOwner
    {
    public:
        const CTechnologyGroup* GetTechnologyGroup() const override { return _pGroup; }
        int GetCityCount() const override { return _iCities; }
        // A kind that was not set counts as zero, so a test only enters the kinds it wants.
        CFixedPoint GetModifierTotal(int iKind) const override
        {
            auto it = _mModifiers.find(iKind);
            return it == _mModifiers.end() ? CFixedPoint(0) : it->second;
        }
        int GetCurrentYear() const override { return _iYear; }
        void RecordTechnologyLevel(const CTechnologyTable& table, int iLevel) override
        {
            _aRecords.push_back(table.GetTag().ToStdString() + "=" + std::to_string(iLevel));
        }

        const CTechnologyGroup* _pGroup = nullptr;
        int _iCities = 8;
        int _iYear = 1460;
        std::map<int, CFixedPoint> _mModifiers;
        std::vector<std::string> _aRecords;
    };

    class TechnologyStateCost : public CDb2Test
    {
    protected:
        void SetUp() override
        {
            CDb2Test::SetUp();
            // Indices run from 0, so main ends at level 2 and single at level 0. Infantry fire is
            // higher in single than in main, and trade efficiency higher in main's first level
            // than in its second; the test of the best values rests on this.
            ScriptTest::CMemoryReader reader(
                "tables = {\n"
                " main = { technology = { average_year = 1450 trade_efficiency = 0.2 infantry_fire = 0.5 enable_none = no }\n"
                "          technology = { average_year = 1470 trade_efficiency = 0.1 monopoly = yes }\n"
                "          technology = { average_year = 1480 sprite_level = 3 } }\n"
                " single = { technology = { average_year = 1400 infantry_fire = 0.7 } }\n"
                "}\n"
                "groups = { unit = 1 slow = 0.5 }\n",
                false, "technology.txt");
            GetTechnologyDatabase()->Load(reader.Get());
            ScriptTest::CMemoryReader buildings("temple = { }\n", false, "buildings.txt");
            GetBuildingDatabase()->Load(buildings.Get());
            GetTechnologyDatabase()->LoadLevels();
            _pMain = GetTechnologyDatabase()->FindTable("main");
            _pSingle = GetTechnologyDatabase()->FindTable("single");
            _owner._pGroup = GetTechnologyDatabase()->FindGroup("unit");
        }

        CTestOwner _owner;
        const CTechnologyTable* _pMain = nullptr;
        const CTechnologyTable* _pSingle = nullptr;
    };
}

TEST_F(TechnologyStateCost, CostFollowsGapGroupSizeModifiersAndAheadPenalty)
{
    CTechnologyState state(&_owner);
    // The 20 years from 1450 to 1470 at 250 each, with every factor at 1.
    EXPECT_EQ(CFixedPoint(5000), state.GetCost(_pMain));
    _owner._iYear = 1440;
    // Ten years ahead of level 0's year: 1 + 0.05 x 100.
    EXPECT_EQ(CFixedPoint(30000), state.GetCost(_pMain));
    _owner._iYear = 1460;
    _owner._pGroup = GetNullTechnologyGroup();
    // The group's modifier divides: 5000 / 0.01 here, and 5000 / 0.5 for slow below.
    EXPECT_EQ(CFixedPoint(500000), state.GetCost(_pMain));
    _owner._pGroup = GetTechnologyDatabase()->FindGroup("slow");
    EXPECT_EQ(CFixedPoint(10000), state.GetCost(_pMain));
    _owner._pGroup = GetTechnologyDatabase()->FindGroup("unit");
    // The table's cost modifier and the built-in technology_cost add to 1.
    _owner._mModifiers[_pMain->GetCostModifierKind()] = CFixedPoint::FromRaw(-100);
    _owner._mModifiers[81] = CFixedPoint::FromRaw(-100);
    // 1 - 0.1 - 0.1 = 0.8 gives 4000; multiplying the two reductions would give 0.81 and 4050.
    EXPECT_EQ(CFixedPoint(4000), state.GetCost(_pMain));
    _owner._mModifiers.clear();
    // The step from level 1 (gap 10 years) pays for being ahead of level 1's own year.
    EXPECT_EQ(CFixedPoint(15000), state.GetCost(_pMain, 1));
    _owner._iYear = 1470;
    EXPECT_EQ(CFixedPoint(2500), state.GetCost(_pMain, 1));
    // Level 2 is the last, so there is no step to pay for.
    EXPECT_EQ(CFixedPoint(0), state.GetCost(_pMain, 2));
}

// technology.txt's cost is the price of a year of research; what it cannot be is refused with
// an Error line and leaves 250.
TEST_F(TechnologyStateCost, TheFilesCostPricesAYearOfResearchAndOnlyAPositiveOneIsTaken)
{
    // Each price is 20 years times the cost: 20 x 13 = 260, 20 x 2.5 = 50. A refused cost goes
    // back to 250, not to the 2.5 of the case before it.
    const struct
    {
        const char* _pLine;
        CFixedPoint _fCost;     // of level 0 to 1, a gap of 20 years
        bool _bRefused;
    } aCases[] = {
        {"", CFixedPoint(5000), false},
        {"cost = 13\n", CFixedPoint(260), false},
        {"cost = 2.5\n", CFixedPoint(50), false},
        {"cost = 0\n", CFixedPoint(5000), true},
        {"cost = -13\n", CFixedPoint(5000), true},
    };
    for (const auto& test : aCases)
    {
        // The log grows over the cases, so the count before this load is the base for comparison.
        const int iRefusals = CountLog("technology cost ");
        ScriptTest::CMemoryReader reader(std::string(test._pLine) +
                                             "tables = { main = { technology = { average_year = 1450 } technology = { average_year = 1470 } } }\n"
                                             "groups = { unit = 1 }\n",
                                         false, "technology.txt");
        GetTechnologyDatabase()->Load(reader.Get());
        GetTechnologyDatabase()->LoadLevels();
        _owner._pGroup = GetTechnologyDatabase()->FindGroup("unit");
        CTechnologyState state(&_owner);
        EXPECT_EQ(test._fCost, state.GetCost(GetTechnologyDatabase()->FindTable("main"))) << test._pLine;
        EXPECT_EQ(test._bRefused ? iRefusals + 1 : iRefusals, CountLog("technology cost ")) << test._pLine;
    }
    // A load without the key prices the years at 250 again.
    ScriptTest::CMemoryReader reader("tables = { main = { technology = { average_year = 1450 } technology = { average_year = 1451 } } }\n",
                                     false, "technology.txt");
    GetTechnologyDatabase()->Load(reader.Get());
    GetTechnologyDatabase()->LoadLevels();
    EXPECT_FLOAT_EQ(250.0f, GetTechnologyDatabase()->GetYearCost());
}

TEST_F(TechnologyStateCost, SizeFactorByCities)
{
    CTechnologyState state(&_owner);
    // Raw thousandths. With 0 or 1 city the factor stops at 0.5; each city above eight adds
    // 0.0125, cut to thousandths: 9 gives 1.0125 and so 1012, 16 gives 1100. At 88 it reaches 2,
    // the upper limit.
    const struct
    {
        int _iCities;
        std::int32_t _iRaw;
    } aCases[] = {{0, 500}, {1, 500}, {2, 600}, {7, 950}, {8, 1000}, {9, 1012}, {16, 1100}, {88, 2000}, {200, 2000}};
    for (const auto& testCase : aCases)
    {
        _owner._iCities = testCase._iCities;
        EXPECT_EQ(testCase._iRaw, state.GetSizeFactor().GetRaw()) << testCase._iCities;
    }
}

TEST_F(TechnologyStateCost, InvestBuysAtMostOneLevel)
{
    // Later than the years of all levels, so the steps cost a plain 5000 and 2500.
    _owner._iYear = 1500;
    CTechnologyState state(&_owner);
    // An amount short of the price is kept: 4999 stays, and the 1 that follows completes 5000.
    EXPECT_FALSE(state.Invest(_pMain, CFixedPoint(4999)));
    EXPECT_TRUE(state.Invest(_pMain, CFixedPoint(1)));
    EXPECT_EQ(1, state.GetLevel(_pMain));
    EXPECT_EQ(CFixedPoint(0), state.GetInvestment(_pMain));
    // The effect of level 1 is there without a call of Recalculate, so Invest brings the effects
    // up to date itself.
    EXPECT_TRUE(state.HasMonopoly());
    // Twice the next cost in one call still buys a single level.
    EXPECT_TRUE(state.Invest(_pMain, CFixedPoint(5000)));
    EXPECT_EQ(2, state.GetLevel(_pMain));
    EXPECT_EQ(CFixedPoint(2500), state.GetInvestment(_pMain));
    EXPECT_TRUE(state.IsMaxLevel(_pMain));
    EXPECT_FALSE(state.Invest(_pMain, CFixedPoint(100000)));
    EXPECT_EQ(2, state.GetLevel(_pMain));
}

TEST_F(TechnologyStateCost, ASingleLevelTableOnlyAccumulates)
{
    CTechnologyState state(&_owner);
    EXPECT_TRUE(state.IsMaxLevel(_pSingle));
    EXPECT_EQ(CFixedPoint(0), state.GetCost(_pSingle));
    // A price of 0 is not a level for free: at the last level Invest returns false and merely adds
    // the amount.
    EXPECT_FALSE(state.Invest(_pSingle, CFixedPoint(10)));
    EXPECT_FALSE(state.Invest(_pSingle, CFixedPoint(10)));
    EXPECT_EQ(CFixedPoint(20), state.GetInvestment(_pSingle));
}

TEST_F(TechnologyStateCost, RecalculateTakesTheBestOfEveryLevelReached)
{
    CTechnologyState state(&_owner);
    state.Recalculate();
    // Nothing was set, so both tables are at level 0: infantry fire is the larger of 0.5 and 0.7.
    EXPECT_EQ(CFixedPoint::FromRaw(700), state.GetInfantryFire());
    EXPECT_EQ(CFixedPoint::FromRaw(200), state.GetTradeEfficiency());
    EXPECT_FALSE(state.HasMonopoly());
    state.SetLevel(_pMain, 2, false);
    state.Recalculate();
    // Level 1 brings 0.1, less than level 0's 0.2, so the earlier value stays.
    EXPECT_EQ(CFixedPoint::FromRaw(200), state.GetTradeEfficiency());
    // Monopoly comes from level 1 and is kept at level 2, which does not name it.
    EXPECT_TRUE(state.HasMonopoly());
    EXPECT_EQ(3, state.GetSpriteLevel());
}

TEST_F(TechnologyStateCost, LevelsAreKeptInsideTheTable)
{
    CTechnologyState state(&_owner);
    // The third argument decides whether the owner is told. The record has the level after
    // limiting, 2 and not 99, and the second call leaves none.
    state.SetLevel(_pMain, 99, true);
    EXPECT_EQ(2, state.GetLevel(_pMain));
    state.SetLevel(_pMain, -4, false);
    EXPECT_EQ(0, state.GetLevel(_pMain));
    ASSERT_EQ(1u, _owner._aRecords.size());
    EXPECT_EQ("main=2", _owner._aRecords[0]);
    // From a save as well.
    ScriptTest::CMemoryReader reader("main = { 57 12.5 }\nsingle = { 3 1 }\n", false, "save.qev");
    reader->ReadObject(state);
    EXPECT_EQ(2, state.GetLevel(_pMain));
    EXPECT_EQ(CFixedPoint::FromRaw(12500), state.GetInvestment(_pMain));
    EXPECT_EQ(0, state.GetLevel(_pSingle));
    state.Recalculate();
    EXPECT_EQ(3, state.GetSpriteLevel());
}

TEST_F(TechnologyStateCost, SaveLinesRoundTrip)
{
    CTechnologyState state(&_owner);
    state.SetLevel(_pMain, 1, false);
    state.SetInvestment(_pMain, CFixedPoint::FromRaw(1250));
    const std::string sText = ScriptTest::Write(false, [&](CPersistentWriter& writer) { state.WriteMembers(writer); });
    // 1250 thousandths are written as 1.25 with six decimals; a table still at its start is
    // written too.
    EXPECT_NE(std::string::npos, sText.find("main={1 1.250000}")) << sText;
    EXPECT_NE(std::string::npos, sText.find("single={0 0.000000}")) << sText;
    CTechnologyState copy(&_owner);
    ScriptTest::CMemoryReader reader(sText, false, "save.qev");
    reader->ReadObject(copy);
    EXPECT_EQ(1, copy.GetLevel(_pMain));
    EXPECT_EQ(CFixedPoint::FromRaw(1250), copy.GetInvestment(_pMain));
    EXPECT_EQ(0, CountLog("Unexpected"));
    EXPECT_EQ(0, CountLog("Malformed"));
}

// An investment is written as a float; from about 5000 on its float is hardly finer than a
// thousandth. Read back, it must save as the same float again, and be the very value where no
// other thousandth saves as that float.
TEST_F(TechnologyStateCost, LargeInvestmentsSaveAgainAsTheyWereRead)
{
    struct SCase
    {
        std::int32_t iRaw;
        bool bExact;    // no other thousandth saves as its float
    };
    const SCase aCases[] = {{1250, true},       {5386812, true},    {10393478, true},
                            {-10393478, true},  {16383999, false},  {123456789, false}};
    for (const SCase& test : aCases)
    {
        CTechnologyState state(&_owner);
        state.SetInvestment(_pMain, CFixedPoint::FromRaw(test.iRaw));
        const std::string sFirst = ScriptTest::Write(false, [&](CPersistentWriter& writer) { state.WriteMembers(writer); });
        CTechnologyState copy(&_owner);
        ScriptTest::CMemoryReader reader(sFirst, false, "save.qev");
        reader->ReadObject(copy);
        const std::string sSecond = ScriptTest::Write(false, [&](CPersistentWriter& writer) { copy.WriteMembers(writer); });
        // The texts are compared, not the numbers: near 123456 floats lie 1/128 apart, so about
        // eight thousandths share one float and the raw value cannot be told from it.
        EXPECT_EQ(sFirst, sSecond) << test.iRaw;
        if (test.bExact)
        {
            EXPECT_EQ(test.iRaw, copy.GetInvestment(_pMain).GetRaw()) << test.iRaw;
        }
    }
}

TEST_F(TechnologyStateCost, AnUnknownSaveKeyGoesToTheLevelKeys)
{
    CTechnologyState state(&_owner);
    ScriptTest::CMemoryReader reader("lost_table = { 1 2 }\n", false, "save.qev");
    reader->ReadObject(state);
    // What is no table's tag is taken as a level key, and a name unknown there as well gives the
    // same error line as in a level file.
    EXPECT_EQ(1, CountLog("unknown technology command 'lost_table' in file save.qev"));
}

TEST_F(TechnologyStateCost, BuildingFlagsStaySetOnceApplied)
{
    // This table stays outside the database; its key temple is known because SetUp loaded that
    // building.
    ScriptTest::CMemoryReader reader("technology = { temple = yes }\ntechnology = { }\n", false, "t.txt");
    CTechnologyTable table("extra", 0);
    reader->ReadObject(table);
    CTechnologyState state(&_owner);
    state.ApplyLevel(*table.GetLevel(0));
    // This level does not name temple: ApplyLevel adds to what is set and does not clear the flag,
    // so it takes ResetEffects to drop it.
    state.ApplyLevel(*table.GetLevel(1));
    EXPECT_TRUE(state.EnablesBuilding(GetBuildingDatabase()->Find("temple")));
    state.ResetEffects();
    EXPECT_FALSE(state.EnablesBuilding(GetBuildingDatabase()->Find("temple")));
}

TEST_F(TechnologyStateCost, TheDescriptionListsWhatTheLevelBrings)
{
    ScriptTest::CMemoryReader reader(
        "technology = { allowed_ideas = 1 blockade = yes trade_efficiency = 0.3 temple = yes }\n", false, "t.txt");
    CTechnologyTable table("extra", 0);
    reader->ReadObject(table);
    CTechnologyState state(&_owner);
    state.Recalculate();
    const std::string sText = table.GetLevel(0)->GetDescription(state, _owner._pGroup).ToStdString();
    const std::size_t iIdea = sText.find("NEW_IDEA");
    const std::size_t iBlockade = sText.find("MAY_BLOCKADE");
    const std::size_t iTrade = sText.find("TRADE_EFF");
    const std::size_t iBuilding = sText.find("NEW_BUILDING");
    // npos is the largest size_t, so a missing key could pass the comparisons below; each one has
    // to be found first.
    ASSERT_NE(std::string::npos, iIdea) << sText;
    ASSERT_NE(std::string::npos, iBlockade) << sText;
    ASSERT_NE(std::string::npos, iTrade) << sText;
    ASSERT_NE(std::string::npos, iBuilding) << sText;
    EXPECT_LT(iIdea, iBlockade);
    EXPECT_LT(iBlockade, iTrade);
    EXPECT_LT(iTrade, iBuilding);
    EXPECT_EQ(std::string::npos, sText.find("MAY_MONOPOLY"));
}
