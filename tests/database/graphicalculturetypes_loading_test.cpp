/*
 * Checks the loader of graphical culture types, which makes one type from each token of its file,
 * whatever the layout, behind a null type at position 0. The loader deletes the reader it is
 * given, so each test hands over a released pointer, while the text buffer must stay alive in the
 * test until the load is done.
 */
#include "databasetest.h"

#include "database/graphicalculturetype.h"

#include <string>
#include <vector>

namespace
{
    class GraphicalCultureTypesTest : public CDatabaseTest
    {
    protected:
        std::vector<std::string> Tags() const
        {
            std::vector<std::string> aTags;
            CGraphicalCultureTypeDatabase* pDatabase = GetGraphicalCultureTypeDatabase();
            for (int i = 0; i < pDatabase->GetCount(); ++i)
                aTags.push_back(pDatabase->Get(i)->GetTag().ToStdString());
            return aTags;
        }
    };

    TEST_F(GraphicalCultureTypesTest, OneLineOrThreeLinesGiveTheSameTypes)
    {
        const std::vector<std::string> aExpected{"noCultureType", "dozirori", "easterngfx", "muslimgfx"};
        GetGraphicalCultureTypeDatabase()->Load(OpenFixture("gfx_one_line.txt").release());
        EXPECT_EQ(aExpected, Tags());
        // Released in between, so that the second result cannot come from the first load.
        ReleaseGraphicalCultureTypeDatabase();
        GetGraphicalCultureTypeDatabase()->Load(OpenFixture("gfx_three_lines.txt").release());
        EXPECT_EQ(aExpected, Tags());
        CGraphicalCultureTypeDatabase* pDatabase = GetGraphicalCultureTypeDatabase();
        for (int i = 0; i < pDatabase->GetCount(); ++i)
            EXPECT_EQ(i, pDatabase->Get(i)->GetId());
        EXPECT_EQ(GetNullGraphicalCultureType(), pDatabase->Find("noCultureType"));
        EXPECT_FALSE(GetNullGraphicalCultureType()->IsValid());
        EXPECT_TRUE(pDatabase->Find("muslimgfx")->IsValid());
        EXPECT_EQ(nullptr, pDatabase->Find("MuslimGfx"));
        // Unlike the governments and ideas, these types write nothing to the set-up channel.
        EXPECT_TRUE(Logged(_LOG_SETUP_).empty());
    }

    TEST_F(GraphicalCultureTypesTest, StatementsBecomeOneTypePerToken)
    {
        CTextReader reader("western = yes\n");
        GetGraphicalCultureTypeDatabase()->Load(reader.Release());
        // The loader knows no statements: even the equals sign becomes a type with its own tag.
        EXPECT_EQ((std::vector<std::string>{"noCultureType", "western", "=", "yes"}), Tags());
    }

    TEST_F(GraphicalCultureTypesTest, EmptyFileAndDuplicates)
    {
        CTextReader empty("");
        GetGraphicalCultureTypeDatabase()->Load(empty.Release());
        EXPECT_EQ((std::vector<std::string>{"noCultureType"}), Tags());
        ReleaseGraphicalCultureTypeDatabase();
        CTextReader twice("dozirori africangfx dozirori");
        GetGraphicalCultureTypeDatabase()->Load(twice.Release());
        // The null type and three tokens make four; the duplicate is kept, and Find answers the
        // later one, with id 3.
        EXPECT_EQ(4, GetGraphicalCultureTypeDatabase()->GetCount());
        EXPECT_EQ(3, GetGraphicalCultureTypeDatabase()->Find("dozirori")->GetId());
    }
}
