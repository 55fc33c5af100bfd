/*
 * Loads culture groups from a fixture and from inline text and checks groups, cultures, lookups
 * and the setup log. A group is a block of bare words, each of which becomes a culture that points
 * back to its group. Behind both lists stand null objects: a null group at index 0 that holds the
 * null culture. These are shared by successive databases, so they have to survive a release and
 * must not be filled twice.
 */
#include "databasetest.h"

#include "database/culture.h"
#include "database/culturegroup.h"
#include "foundation/keywordindex.h"

namespace
{
    class CulturesTest : public CDatabaseTest
    {
    };

    TEST_F(CulturesTest, GroupsCountFromOneAfterTheNullGroup)
    {
        CCultureDatabase* pDatabase = GetCultureDatabase();
        pDatabase->Load(*OpenFixture("cultures.txt"));
        const std::vector<CCultureGroup*>& aGroups = pDatabase->GetGroups();
        ASSERT_EQ(4u, aGroups.size());
        EXPECT_EQ(CString("noculturegroup"), aGroups[0]->GetTag());
        EXPECT_EQ(0, aGroups[0]->GetIndex());
        // The null group has a tag but no name, which leaves the double space in its setup line
        // below.
        EXPECT_EQ(CString(), aGroups[0]->GetName());
        EXPECT_EQ(CString("a"), aGroups[1]->GetTag());
        EXPECT_EQ(1, aGroups[1]->GetIndex());
        EXPECT_EQ(2, aGroups[2]->GetIndex());
        EXPECT_EQ(3, aGroups[3]->GetIndex());
        EXPECT_EQ(2, aGroups[1]->GetCultures().GetCount());
        EXPECT_TRUE(aGroups[3]->GetCultures().IsEmpty());

        // Asserts rather than expects, because the checks below dereference what Find returns.
        for (const char* pTag : {"noculture", "x", "y", "z"})
            ASSERT_NE(nullptr, pDatabase->Find(pTag)) << pTag;
        EXPECT_EQ(GetNullCulture(), pDatabase->Find("noculture"));
        EXPECT_FALSE(GetNullCulture()->IsValid());
        EXPECT_EQ(aGroups[0], GetNullCulture()->GetGroup());
        EXPECT_TRUE(pDatabase->Find("z")->IsValid());
        EXPECT_EQ(aGroups[2], pDatabase->Find("z")->GetGroup());
        EXPECT_EQ(CString("x"), pDatabase->Find("x")->GetName());
        // Loading also registers the tag of a culture as a keyword, and the culture keeps that
        // number.
        EXPECT_EQ(pDatabase->Find("x")->GetKeyword(), GetKeywordIndex().Find("x"));
        EXPECT_EQ(nullptr, pDatabase->Find("X"));

        const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
        ASSERT_EQ(4u, aSetup.size());
        EXPECT_EQ("Culture Group #0 tag = noculturegroup name =  ===> noculture", aSetup[0]);
        EXPECT_EQ("Culture Group #1 tag = a name = a ===> x y", aSetup[1]);
        // Each culture brings its own leading space, so an empty group ends right after the arrow.
        EXPECT_EQ("Culture Group #3 tag = empty name = empty ===>", aSetup[3]);
    }

    TEST_F(CulturesTest, FindGroupFallsBackToTheNullGroup)
    {
        CCultureDatabase* pDatabase = GetCultureDatabase();
        pDatabase->Load(*OpenFixture("cultures.txt"));
        EXPECT_EQ(pDatabase->GetGroups()[2], pDatabase->FindGroup("b"));
        // A group lookup that misses gives the null group, while Find gives a null pointer. Tags
        // are case-sensitive, and groups and cultures are looked up apart: x is no group and b is
        // no culture.
        EXPECT_EQ(GetNullCultureGroup(), pDatabase->FindGroup("B"));
        EXPECT_EQ(GetNullCultureGroup(), pDatabase->FindGroup("x"));
        EXPECT_EQ(nullptr, pDatabase->Find("b"));
    }

    TEST_F(CulturesTest, EveryTokenOfAGroupIsACultureAndTheLaterDuplicateIsFound)
    {
        CTextReader reader("g = { one 2 \"three four\" one }\nh = { one }");
        GetCultureDatabase()->Load(*reader);
        const CCultureGroup* pG = GetCultureDatabase()->GetGroups()[1];
        // Numbers and quoted text count as tags, and the repeated one is kept as a separate
        // culture.
        ASSERT_EQ(4, pG->GetCultures().GetCount());
        EXPECT_NE(nullptr, GetCultureDatabase()->Find("2"));
        EXPECT_NE(nullptr, GetCultureDatabase()->Find("three four"));
        // Three cultures are called one; the last read, in h, is the one found.
        EXPECT_EQ(GetCultureDatabase()->GetGroups()[2], GetCultureDatabase()->Find("one")->GetGroup());
    }

    TEST_F(CulturesTest, NullCultureOutlivesTheDatabase)
    {
        GetCultureDatabase()->Load(*OpenFixture("cultures.txt"));
        CCulture* pNull = GetNullCulture();
        ReleaseCultureDatabase();
        // Compared by address: the null culture does not belong to the database just released.
        EXPECT_EQ(pNull, GetNullCulture());
        EXPECT_EQ(GetNullCultureGroup(), pNull->GetGroup());
        CTextReader reader("c = { w }");
        GetCultureDatabase()->Load(*reader);
        EXPECT_EQ(pNull, GetCultureDatabase()->Find("noculture"));
        // A second load must not add the null culture to its group again.
        EXPECT_EQ(1, GetNullCultureGroup()->GetCultures().GetCount());
        // Numbering starts afresh with the new database instead of going on from the old groups.
        EXPECT_EQ(1, GetCultureDatabase()->GetGroups()[1]->GetIndex());
    }
}
