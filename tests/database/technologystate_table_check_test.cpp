#include "db2testsupport.h"

#include "database/technologystate.h"
#include "database/technologytable.h"

// A table the state keeps no level for (null, or numbered past the tables the state was made
// with) reads level 0 and takes no level or investment, and leaves the state's own tables alone.
namespace
{
    class TechnologyStateTableCheck : public CDb2Test
    {
    protected:
        void SetUp() override
        {
            CDb2Test::SetUp();
            ScriptTest::CMemoryReader reader("tables = {\n"
                                             " main = { technology = { average_year = 1450 }\n"
                                             "          technology = { average_year = 1470 } }\n"
                                             "}\n"
                                             "groups = { unit = 1 }\n",
                                             false, "technology.txt");
            GetTechnologyDatabase()->Load(reader.Get());
            ScriptTest::CMemoryReader buildings("temple = { }\n", false, "buildings.txt");
            GetBuildingDatabase()->Load(buildings.Get());
            GetTechnologyDatabase()->LoadLevels();
        }
    };
}

TEST_F(TechnologyStateTableCheck, TableOutsideTheStateReadsZeroAndTakesNoLevel)
{
    CTechnologyState state(nullptr);
    const CTechnologyTable* pMain = GetTechnologyDatabase()->FindTable("main");
    ASSERT_NE(nullptr, pMain);
    state.SetLevel(pMain, 1, false);
    state.SetInvestment(pMain, CFixedPoint(7));

    CTechnologyTable later("later_table", 1);
    CTechnologyTable negative("negative_table", -1);
    const CTechnologyTable* apTables[] = {nullptr, &later, &negative};
    for (const CTechnologyTable* pTable : apTables)
    {
        state.SetLevel(pTable, 1, true);
        state.SetInvestment(pTable, CFixedPoint(3));
        EXPECT_FALSE(state.Invest(pTable, CFixedPoint(100000)));
        EXPECT_EQ(0, state.GetLevel(pTable));
        EXPECT_EQ(CFixedPoint(0), state.GetInvestment(pTable));
    }
    EXPECT_EQ(1, state.GetLevel(pMain));
    EXPECT_EQ(CFixedPoint(7), state.GetInvestment(pMain));
}

// Tables read once the modifier kinds are complete get no kinds of their own, and both refused
// kinds are freed (the sanitizer build's leak check sees the second one otherwise).
namespace
{
    class TechnologyTableKinds : public CDb2Test
    {
    };
}

TEST_F(TechnologyTableKinds, TablesReadAfterTheKindsAreCompleteHaveNone)
{
    SetModifierKindsComplete();
    const int n = GetModifierKindCount();
    ScriptTest::CMemoryReader reader("tables = { late = { technology = { average_year = 1450 } } }\n", false,
                                     "technology.txt");
    GetTechnologyDatabase()->Load(reader.Get());
    const CTechnologyTable* pLate = GetTechnologyDatabase()->FindTable("late");
    ASSERT_NE(nullptr, pLate);
    EXPECT_EQ(-1, pLate->GetInvestmentModifierKind());
    EXPECT_EQ(-1, pLate->GetCostModifierKind());
    EXPECT_EQ(n, GetModifierKindCount());
    EXPECT_EQ(1, CountLog("refused"));
}
