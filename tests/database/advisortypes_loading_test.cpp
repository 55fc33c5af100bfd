/*
 * Loads the advisor type database from a fixture file and from short inline texts, then checks the
 * list, the lookups by tag and the log. The database comes from a shared getter, and a load fills
 * it in file order behind a null type at index 0. That is why the expected counts are one higher
 * than the number of types in the text.
 */
#include "databasetest.h"

#include "database/advisortype.h"

namespace
{
    class AdvisorTypesTest : public CDatabaseTest
    {
    };

    TEST_F(AdvisorTypesTest, NullTypeAtIndexZeroThenTheFile)
    {
        CAdvisorTypeDatabase* pDatabase = GetAdvisorTypeDatabase();
        pDatabase->Load(*OpenFixture("advisortypes.txt"));
        ASSERT_EQ(4, pDatabase->GetCount());
        EXPECT_EQ(GetNullAdvisorType(), pDatabase->Get(0));
        EXPECT_EQ(GetNullAdvisorType(), pDatabase->Find("noAdvisorType"));
        // Tags are case-sensitive, and a miss gives a null pointer, not the null type.
        EXPECT_EQ(nullptr, pDatabase->Find("noadvisortype"));
        EXPECT_FALSE(GetNullAdvisorType()->IsValid());
        EXPECT_EQ(CString("statesman"), pDatabase->Get(1)->GetTag());
        EXPECT_EQ(1, pDatabase->Get(1)->GetId());
        EXPECT_TRUE(pDatabase->Get(1)->IsValid());
        EXPECT_EQ(1, pDatabase->Get(1)->GetIcon());
        EXPECT_EQ(CFixedPoint(2), pDatabase->Get(1)->GetModifier(10));
        EXPECT_EQ(pDatabase->Get(3), pDatabase->Find("trader"));
        // Raw values count thousandths, so raw 10 is 0.010.
        EXPECT_EQ(CFixedPoint::FromRaw(10), pDatabase->Get(3)->GetModifier(3));
        EXPECT_EQ(CString("trader_desc"), pDatabase->Get(3)->GetDesc());

        const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
        // The misspelt key costs one error line and no type: all three types of the file were
        // counted above.
        ASSERT_EQ(1u, aErrors.size());
        EXPECT_EQ("unknown modifier 'trade_effciency' in file " + GetFixturePath("advisortypes.txt"), aErrors[0]);
        const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
        ASSERT_EQ(4u, aSetup.size());
        EXPECT_EQ("AdvisorType #0 tag = noAdvisorType name = noAdvisorType", aSetup[0]);
        EXPECT_EQ("AdvisorType #3 tag = trader name = trader", aSetup[3]);
    }

    TEST_F(AdvisorTypesTest, EmptyFileHoldsTheNullTypeOnly)
    {
        CTextReader reader("");
        GetAdvisorTypeDatabase()->Load(*reader);
        EXPECT_EQ(1, GetAdvisorTypeDatabase()->GetCount());
        ASSERT_EQ(1u, Logged(_LOG_SETUP_).size());
    }

    TEST_F(AdvisorTypesTest, SecondLoadDoesNotRepeatTheNullType)
    {
        GetAdvisorTypeDatabase()->Load(*OpenFixture("advisortypes.txt"));
        CTextReader reader("spymaster = { spies = 0.2 }");
        GetAdvisorTypeDatabase()->Load(*reader);
        // The null type and spymaster; the three types of the first load are gone.
        ASSERT_EQ(2, GetAdvisorTypeDatabase()->GetCount());
        EXPECT_EQ(GetNullAdvisorType(), GetAdvisorTypeDatabase()->Get(0));
        EXPECT_EQ(nullptr, GetAdvisorTypeDatabase()->Find("statesman"));
    }

    TEST_F(AdvisorTypesTest, TopLevelValueThatIsNoBlockDoesNotSwallowTheNextType)
    {
        CTextReader reader("broken = 5\nartist = { prestige = 0.002 }");
        GetAdvisorTypeDatabase()->Load(*reader);
        // The null type, broken and artist: only the 5 may be consumed after broken, or artist
        // would be lost.
        ASSERT_EQ(3, GetAdvisorTypeDatabase()->GetCount());
        EXPECT_EQ(CFixedPoint::FromRaw(2), GetAdvisorTypeDatabase()->Find("artist")->GetModifier(72));
        EXPECT_FALSE(reader->HasNoErrors());
    }
}
