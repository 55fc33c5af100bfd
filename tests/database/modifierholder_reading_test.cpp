/*
 * Runs script text through a text reader into CModifierHolder::Read, then queries the holder's
 * entries by kind index and looks at the error log. A helper wraps the block in one statement and
 * puts another after it, so every read also proves where the reader is left. The tests write kind
 * indexes as plain numbers: 0 is build_cost, 14 is colonists and 67 is tolerance.
 */
#include "databasetest.h"

#include "database/modifierholder.h"

namespace
{
    class ModifierHolderReadingTest : public CDatabaseTest
    {
    protected:
        // Reads a braced block into the holder as a database object reads its value.
        void ReadBlock(CModifierHolder& holder, const std::string& sBlock)
        {
            CTextReader reader("x = " + sBlock + " after = 1", "block.txt");
            // Moves past "x =" so that the reader stands on the opening brace, where Read takes
            // over.
            reader->ReadStatement();
            holder.Read(*reader);
            // The holder stops at its own brace.
            ASSERT_TRUE(reader->ReadStatement());
            EXPECT_EQ(CString("after"), reader->GetKey().GetText());
        }
    };

    TEST_F(ModifierHolderReadingTest, LaterValueOfAKeyWins)
    {
        CModifierHolder holder;
        // Fixed-point values count thousandths, so 0.2 is raw 200; summing the two build_cost
        // values would give 300 instead.
        ReadBlock(holder, "{ build_cost = 0.1 tolerance = -1 build_cost = 0.2 }");
        EXPECT_EQ(CFixedPoint::FromRaw(200), holder.GetModifier(0));
        EXPECT_EQ(CFixedPoint(-1), holder.GetModifier(67));
        EXPECT_TRUE(Logged(_LOG_ERROR_).empty());
    }

    TEST_F(ModifierHolderReadingTest, IconIsAnIntegerAndNoModifier)
    {
        CModifierHolder holder;
        ReadBlock(holder, "{ icon = 3 colonists = 2 }");
        EXPECT_EQ(3, holder.GetIcon());
        EXPECT_EQ(CFixedPoint(2), holder.GetModifier(14));
        for (int i = 0; i < holder.GetEntryCount(); ++i)
        {
            if (i != 14)
            {
                EXPECT_EQ(CFixedPoint(), holder.GetModifier(i)) << i;
            }
        }
    }

    TEST_F(ModifierHolderReadingTest, UnknownKeyIsLoggedWithFileAndSkippedBlockAndAll)
    {
        CModifierHolder holder;
        // The inner "war = yes" has to go with its block; read as an entry of its own, it would
        // log a third error.
        ReadBlock(holder, "{ buidl_cost = 0.5 trigger = { war = yes } tolerance = 1 }");
        EXPECT_EQ(CFixedPoint(1), holder.GetModifier(67));
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(0));
        const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
        ASSERT_EQ(2u, aErrors.size());
        EXPECT_EQ("unknown modifier 'buidl_cost' in file block.txt", aErrors[0]);
        EXPECT_EQ("unknown modifier 'trigger' in file block.txt", aErrors[1]);
    }

    TEST_F(ModifierHolderReadingTest, BlockValueOfAKindIsMalformedAndSkipped)
    {
        CModifierHolder holder;
        // The colonists entry behind the block shows that reading resumes after the inner closing
        // brace.
        ReadBlock(holder, "{ tolerance = { 1 } colonists = 1 }");
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(67));
        EXPECT_EQ(CFixedPoint(1), holder.GetModifier(14));
    }
}
