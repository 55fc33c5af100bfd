/*
 * Loads building texts from memory and checks how keys become costs, flags and links between
 * buildings. A load puts a null building at index 0 and the buildings of the text behind it, with
 * ids in file order. Links are checked after the whole text is read, since a building may name one
 * that comes later.
 */
#include "db2testsupport.h"

#include "database/building.h"
#include "database/buildingdatabase.h"

namespace
{
    class BuildingLoading : public CDb2Test
    {
    protected:
        void SetUp() override
        {
            CDb2Test::SetUp();
            // Runs before the test body, so each Load here meets a finished set of modifier kinds.
            SetModifierKindsComplete();
        }

        void Load(const std::string& sText)
        {
            ScriptTest::CMemoryReader reader(sText, false, "buildings.txt");
            GetBuildingDatabase()->Load(reader.Get());
        }
    };
}

TEST_F(BuildingLoading, KeysFlagsAndRequirements)
{
    Load("fort = { cost = 120.5 time = 12.7 capital = yes capital = no port = yes onmap = yes confirm = yes "
         "prerequisites = { fort temple ghost } prerequisites = { market } not_if_x_exists = { market fort } "
         "fort_level = 0.5 }\n"
         "temple = { capital = maybe }\nmarket = { }\n");
    CBuildingDatabase* pDatabase = GetBuildingDatabase();
    ASSERT_EQ(4, pDatabase->GetCount());
    EXPECT_EQ(CString("nobuilding"), pDatabase->Get(0)->GetTag());
    EXPECT_FALSE(pDatabase->Get(0)->IsValid());
    const CBuilding* pFort = pDatabase->Find("fort");
    EXPECT_EQ(1, pFort->GetId());
    // 120.5 in thousandths.
    EXPECT_EQ(CFixedPoint::FromRaw(120500), pFort->GetCost());
    // The fraction of 12.7 is cut off, not rounded to 13.
    EXPECT_EQ(12, pFort->GetTime());
    // The later capital = no does not clear what the earlier yes has set.
    EXPECT_TRUE(pFort->IsCapitalOnly());
    EXPECT_TRUE(pFort->NeedsPort());
    EXPECT_TRUE(pFort->IsOnMap());
    EXPECT_TRUE(pFort->IsManufactory());
    EXPECT_TRUE(pFort->NeedsConfirm());
    EXPECT_TRUE(pFort->IsFort());
    // A value of maybe does not count as yes, and it is not logged as unexpected either.
    EXPECT_FALSE(pDatabase->Find("temple")->IsCapitalOnly());
    EXPECT_FALSE(pDatabase->Find("temple")->IsFort());
    // Itself and names of nothing are dropped; forward references resolve.
    ASSERT_EQ(2, pFort->GetPrerequisites().GetCount());
    // The second prerequisites block adds to the first: temple stays at the head and market
    // follows.
    EXPECT_EQ(pDatabase->Find("temple"), pFort->GetPrerequisites().GetHead()->GetValue());
    EXPECT_EQ(pDatabase->Find("market"), pFort->GetPrerequisites().GetTail()->GetValue());
    ASSERT_EQ(1, pFort->GetExclusions().GetCount());
    EXPECT_EQ(1, CountLog("Building #3 tag = market name = market"));
    EXPECT_EQ(0, CountLog("Unexpected"));
}

TEST_F(BuildingLoading, AnEmptyFileLeavesTheNullBuilding)
{
    Load("");
    EXPECT_EQ(1, GetBuildingDatabase()->GetCount());
    EXPECT_EQ(1, CountLog("Building #0 tag = nobuilding"));
}

TEST_F(BuildingLoading, ADuplicateTagKeepsBothAndFindsTheLater)
{
    // Both entries stay in the list with ids 1 and 2 behind the null building; the lookup by tag
    // returns the later one.
    Load("a = { cost = 1 }\na = { cost = 2 }\n");
    EXPECT_EQ(3, GetBuildingDatabase()->GetCount());
    EXPECT_EQ(2, GetBuildingDatabase()->Find("a")->GetId());
}
