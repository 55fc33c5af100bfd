/*
 * Checks the two-phase loading of technologies. Phase one, Load, reads the tables, the groups and
 * levels written inline, and adds the tables' modifier kinds; phase two, LoadLevels, reads the
 * level files and with them makes the unit types. The buildings are loaded in between, because
 * levels name buildings by tag and keep flags for them. Faults in the files show up as log lines,
 * which the tests count.
 */
#include "db2testsupport.h"

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/modifierkind.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/technologylevel.h"
#include "database/technologytable.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/textlexer.h"

namespace
{
    class TechnologyLoading : public CDb2Test
    {
    protected:
        // Phase 1 from the fixture's technology.txt, the buildings, then phase 2.
        void LoadAll()
        {
            CPersistentReader reader(new CTextLexer(CString("common\\technology.txt")), "technology.txt");
            GetTechnologyDatabase()->Load(reader);
            ScriptTest::CMemoryReader buildings("temple = { cost = 100 }\nmarket = { cost = 5 }\n", false,
                                                "buildings.txt");
            GetBuildingDatabase()->Load(buildings.Get());
            GetTechnologyDatabase()->LoadLevels();
        }
    };
}

TEST_F(TechnologyLoading, TablesAddTwoModifierKindsEachAndCloseTheKindList)
{
    // The built-in kinds take the indices 0 to 81, so the tables' kinds start at 82: table i gets
    // 82 + 2i for investment and 83 + 2i for cost, and with two tables the count ends at 86.
    const int iBuiltIn = GetModifierKindCount();
    ASSERT_EQ(82, iBuiltIn);
    LoadAll();
    CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    ASSERT_EQ(2, pDatabase->GetTableCount());
    EXPECT_EQ(0, pDatabase->FindTable("alpha")->GetId());
    EXPECT_EQ(82, pDatabase->GetTable(0)->GetInvestmentModifierKind());
    EXPECT_EQ(83, pDatabase->GetTable(0)->GetCostModifierKind());
    EXPECT_EQ(84, pDatabase->GetTable(1)->GetInvestmentModifierKind());
    EXPECT_EQ(85, pDatabase->GetTable(1)->GetCostModifierKind());
    EXPECT_EQ(86, GetModifierKindCount());
    EXPECT_TRUE(AreModifierKindsComplete());
    EXPECT_EQ(CString("beta_cost_modifier"), GetModifierKind(85)->GetLocalisationKey());
    // The cost kind is a percentage and better when lower; the investment kind is a plain amount
    // and better when higher.
    EXPECT_TRUE(GetModifierKind(85)->IsPercent());
    EXPECT_FALSE(GetModifierKind(85)->IsPositiveGood());
    EXPECT_FALSE(GetModifierKind(84)->IsPercent());
    EXPECT_TRUE(GetModifierKind(84)->IsPositiveGood());
}

TEST_F(TechnologyLoading, GroupsAtOrBelowZeroAreRefused)
{
    LoadAll();
    CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    // The null group is one of the three, beside western and eastern; refused groups do not enter
    // the list.
    ASSERT_EQ(3, pDatabase->GetGroupCount());
    EXPECT_EQ(GetNullTechnologyGroup(), pDatabase->FindGroup("notechgroup"));
    // A group's modifier divides the cost, so the null group's 0.01 makes technology a hundred
    // times dearer, and a zero would leave nothing to divide by.
    EXPECT_EQ(CFixedPoint::FromRaw(10), GetNullTechnologyGroup()->GetModifier());
    EXPECT_FALSE(GetNullTechnologyGroup()->IsValid());
    EXPECT_EQ(1, pDatabase->FindGroup("western")->GetId());
    EXPECT_EQ(2, pDatabase->FindGroup("eastern")->GetId());
    EXPECT_EQ(CFixedPoint::FromRaw(500), pDatabase->FindGroup("eastern")->GetModifier());
    EXPECT_EQ(nullptr, pDatabase->FindGroup("broken"));
    EXPECT_EQ(nullptr, pDatabase->FindGroup("negative"));
    EXPECT_EQ(2, CountLog("refused"));
    EXPECT_EQ(1, CountLog("Technology Group #2 tag = eastern"));
    EXPECT_EQ(1, CountLog("modifier = 0.5"));
    EXPECT_EQ(1, CountLog("Technology Group #1 tag = western name = western modifier = 1"));
}

TEST_F(TechnologyLoading, LevelsReadTheirKeysAndDefaults)
{
    LoadAll();
    const CTechnologyTable* pAlpha = GetTechnologyDatabase()->FindTable("alpha");
    ASSERT_EQ(3, pAlpha->GetLevelCount());
    const CTechnologyLevel* p0 = pAlpha->GetLevel(0);
    const CTechnologyLevel* p1 = pAlpha->GetLevel(1);
    const CTechnologyLevel* p2 = pAlpha->GetLevel(2);
    EXPECT_EQ(1450, p0->GetAverageYear());
    EXPECT_EQ(CFixedPoint::FromRaw(500), p0->GetInfantryFire());
    EXPECT_EQ(2, p1->GetSpriteLevel());
    EXPECT_EQ(1, p0->GetSpriteLevel());
    // The third level says id 3: logged, kept at its position.
    EXPECT_EQ(2, p2->GetId());
    EXPECT_EQ(1, CountLog("Mismatch in technology id's"));
    EXPECT_EQ(1, p2->GetAverageYear());
    EXPECT_FALSE(p1->HasMonopoly());
    EXPECT_FALSE(p2->HasMonopoly());
    EXPECT_TRUE(p2->EnablesBuilding(GetBuildingDatabase()->Find("temple")));
    EXPECT_FALSE(p2->EnablesBuilding(GetBuildingDatabase()->Find("market")));
    // Flags belong to the level that names the building; collecting them over the levels reached
    // is left to CTechnologyState.
    EXPECT_FALSE(p1->EnablesBuilding(GetBuildingDatabase()->Find("temple")));
    // The folder is put before the name as technology.txt writes it, hence both kinds of slash.
    EXPECT_EQ(1, CountLog("unknown technology command 'no_such_thing' in file common\\technologies/alpha.txt"));
    // The top-level "other" block of a level file is skipped silently.
    EXPECT_EQ(0, CountLog("other"));
    const CTechnologyLevel* pBeta = GetTechnologyDatabase()->FindTable("beta")->GetLevel(0);
    EXPECT_TRUE(pBeta->AllowsMerchants());
    EXPECT_EQ(CFixedPoint(2), pBeta->GetLandMorale());
}

TEST_F(TechnologyLoading, EveryEnableMakesANewUnitTypeFromItsFile)
{
    LoadAll();
    CUnitTypeDatabase* pUnits = GetUnitTypeDatabase();
    // Types are not shared by tag: footmen is enabled twice and gives two entries, with indices 1
    // and 2 at list positions 0 and 1, and Find returns the later one.
    ASSERT_EQ(4, pUnits->GetCount());
    const CUnitType* pFirst = pUnits->GetList()[0];
    const CUnitType* pSecond = pUnits->GetList()[1];
    EXPECT_EQ(CString("footmen"), pFirst->GetTag());
    EXPECT_EQ(1, pFirst->GetIndex());
    EXPECT_EQ(2, pSecond->GetIndex());
    EXPECT_EQ(pSecond, pUnits->Find("footmen"));
    EXPECT_EQ(nullptr, pUnits->Find("Footmen"));
    // The level keeps the type its own enable made, so this is the first footmen, not the one Find
    // returns.
    EXPECT_EQ(pFirst, GetTechnologyDatabase()->FindTable("alpha")->GetLevel(0)->GetUnitTypes().GetHead()->GetValue());
    // The category comes from the unit's file, not from its tag.
    EXPECT_EQ(CUnitType::_TYPE_CAVALRY_, pFirst->GetCategory());
    EXPECT_EQ(GetTechnologyDatabase()->FindGroup("western"), pFirst->GetTechGroup());
    // galley_one names a group that does not exist: logged, the null group kept.
    const CUnitType* pGalley = pUnits->Find("galley_one");
    EXPECT_EQ(GetNullTechnologyGroup(), pGalley->GetTechGroup());
    EXPECT_EQ(CUnitType::_TYPE_GALLEY_, pGalley->GetCategory());
    EXPECT_TRUE(pGalley->IsNaval());
    EXPECT_EQ(2, CountLog("unknown technology_group 'nowhere' in file"));
}

TEST_F(TechnologyLoading, WithFilesOnlyThePhaseOneDumpHasNoUnitTemplates)
{
    CPersistentReader reader(new CTextLexer(CString("common\\technology.txt")), "technology.txt");
    GetTechnologyDatabase()->Load(reader);
    EXPECT_EQ(1, CountLog("Technology Table #0 tag = alpha"));
    EXPECT_EQ(1, CountLog("Technology Table #1 tag = beta"));
    // Unit types come with the level files, which Load does not open; the tables are listed, but
    // have no levels yet.
    EXPECT_EQ(0, CountLog("Unit Template"));
    EXPECT_EQ(0, GetTechnologyDatabase()->FindTable("alpha")->GetLevelCount());
}

TEST_F(TechnologyLoading, TableFilesMustStayInsideTheCommonFolder)
{
    // The first path starts with a step up, the second goes one folder down and two up, the third
    // is absolute. Both kinds of slash separate folders.
    ScriptTest::CMemoryReader reader(
        "tables = { up = \"../technology.txt\" deep = \"technologies\\..\\..\\x.txt\" root = \"/etc/passwd\" "
        "fine = \"technologies/beta.txt\" }\nstray = 5\n",
        false, "technology.txt");
    GetTechnologyDatabase()->Load(reader.Get());
    GetTechnologyDatabase()->LoadLevels();
    CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    // A refused path does not remove its table: it stays in the list with an empty file name and
    // no levels, so the ids of the tables after it do not shift.
    ASSERT_EQ(4, pDatabase->GetTableCount());
    EXPECT_EQ(3, CountLog("leaves the common folder"));
    EXPECT_TRUE(pDatabase->GetTableFile(0).IsEmpty());
    EXPECT_TRUE(pDatabase->GetTableFile(2).IsEmpty());
    EXPECT_EQ(0, pDatabase->GetTable(0)->GetLevelCount());
    EXPECT_EQ(1, pDatabase->FindTable("fine")->GetLevelCount());
    EXPECT_EQ(1, CountLog("Unknown top object <stray> in technology database."));
    // Without a groups block the list stays empty.
    EXPECT_EQ(0, pDatabase->GetGroupCount());
}

TEST_F(TechnologyLoading, InlineTablesGetTheirFlagsSizedInPhaseTwo)
{
    ScriptTest::CMemoryReader reader("tables = { inline = { technology = { average_year = 1400 } } }\n", false,
                                     "technology.txt");
    GetTechnologyDatabase()->Load(reader.Get());
    ScriptTest::CMemoryReader buildings("temple = { }\nmarket = { }\n", false, "buildings.txt");
    GetBuildingDatabase()->Load(buildings.Get());
    // This pointer is used again after LoadLevels, so phase two has to keep the inline levels it
    // finds and not build them anew.
    const CTechnologyLevel* pLevel = GetTechnologyDatabase()->GetTable(0)->GetLevel(0);
    // Read before any building existed: asking is safe and answers false.
    EXPECT_FALSE(pLevel->EnablesBuilding(GetBuildingDatabase()->Find("market")));
    GetTechnologyDatabase()->LoadLevels();
    // The flags now cover both buildings; the level names neither, so the answer remains false.
    EXPECT_FALSE(pLevel->EnablesBuilding(GetBuildingDatabase()->Find("market")));
    EXPECT_EQ(1400, pLevel->GetAverageYear());
}
