/*
 * Loads native types from script text and checks what the database makes of missing, unknown and
 * conflicting data. Names that cannot be resolved fall back to shared null objects, so lookups
 * give an object and not a null pointer, and the log tells what was rejected.
 */
#include "db2testsupport.h"

#include "database/graphicalculturetype.h"
#include "database/nativetype.h"
#include "database/nativetypedatabase.h"
#include "database/unittype.h"

namespace
{
    class NativeTypeLoading : public CDb2Test
    {
    protected:
        void Load(const std::string& sText, int iProvinces)
        {
            ScriptTest::CMemoryReader reader(sText, false, "natives.txt");
            // The second argument is the number of provinces on the map, which bounds the ids a
            // type may claim.
            GetNativeTypeDatabase()->Load(reader.Get(), iProvinces);
        }
    };
}

TEST_F(NativeTypeLoading, AnEmptyFileLeavesTheNullType)
{
    Load("", 10);
    // The null type takes slot 0, so types from a file start at #1.
    EXPECT_EQ(1, GetNativeTypeDatabase()->GetCount());
    EXPECT_EQ(1, CountLog("NativeType #0 tag = noNativeType name = noNativeType provinces = 0"));
    EXPECT_EQ(GetNullNativeType(), GetNativeTypeDatabase()->GetProvinceNativeType(3));
}

TEST_F(NativeTypeLoading, UnresolvedNamesKeepTheNullObjectsAndAreLogged)
{
    Load("tribes = { graphics = nowhere unit = nothing unti = x provinces = { } }\n", 10);
    const CNativeType* pTribes = GetNativeTypeDatabase()->Find("tribes");
    ASSERT_NE(nullptr, pTribes);
    EXPECT_EQ(GetNullGraphicalCultureType(), pTribes->GetGraphicalCulture());
    EXPECT_EQ(GetNullUnitType(), pTribes->GetUnitType());
    EXPECT_EQ(0, pTribes->GetProvinces().GetCount());
    EXPECT_EQ(1, CountLog("unknown graphics 'nowhere'"));
    EXPECT_EQ(1, CountLog("unknown unit 'nothing'"));
    // A misspelt key is passed over without a message, unlike an unknown value of a known key.
    EXPECT_EQ(0, CountLog("unti"));
}

TEST_F(NativeTypeLoading, ProvincesGoToTheLaterTypeAndOutOfRangeIdsAreRejected)
{
    // Both types list 3, and the later one gets it. With 10 provinces, 10 is already one too high,
    // so 10 and -1 give the two messages.
    Load("a = { provinces = { 1 2 3 } }\nb = { provinces = { 3 4 10 -1 } }\n", 10);
    CNativeTypeDatabase* pDatabase = GetNativeTypeDatabase();
    EXPECT_EQ(pDatabase->Find("a"), pDatabase->GetProvinceNativeType(2));
    EXPECT_EQ(pDatabase->Find("b"), pDatabase->GetProvinceNativeType(3));
    EXPECT_EQ(pDatabase->Find("b"), pDatabase->GetProvinceNativeType(4));
    EXPECT_EQ(GetNullNativeType(), pDatabase->GetProvinceNativeType(10));
    EXPECT_EQ(2, CountLog("which the map does not have"));
    // The logged count is 4 because it covers the ids as listed, including the two that were
    // rejected.
    EXPECT_EQ(1, CountLog("NativeType #2 tag = b name = b provinces = 4"));
}
