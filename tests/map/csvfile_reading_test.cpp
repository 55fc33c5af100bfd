/*
 * Checks reading and writing of separated tables through CCsvFile, on files of a few bytes. The
 * fixture's Open writes the bytes and returns a reader whose position moves on with each call, so
 * the order of the calls in a test matters. A false answer means that the end of the file was
 * reached.
 */
#include <gtest/gtest.h>

#include "foundation/discfile.h"
#include "foundation/tempfolder.h"
#include "map/csvfile.h"

namespace
{
    class CCsvFileTest : public ::testing::Test
    {
    protected:
        // A second call destroys the reader of the first, so a reference returned earlier must not
        // be used after it.
        CCsvFile& Open(const std::string& sBytes)
        {
            _folder.Put("table.csv", sBytes);
            _pFile = std::make_unique<CCsvFile>(new CDiscFile(CString(_folder.Join("table.csv")), 1, false, ""));
            return *_pFile;
        }

        CTempFolder _folder;
        // Declared after the folder and so destroyed before it, while the file still exists.
        std::unique_ptr<CCsvFile> _pFile;
    };
}

TEST_F(CCsvFileTest, FourIntegersStopAfterTheFourthSeparatorAndSkipLinesReachesTheNextRow)
{
    CCsvFile& file = Open("12;128;34;64;Name\n13;1;2;3;x\n");
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(file.ReadInt(a) && file.ReadInt(b) && file.ReadInt(c) && file.ReadInt(d));
    EXPECT_EQ(12, a);
    EXPECT_EQ(128, b);
    EXPECT_EQ(34, c);
    EXPECT_EQ(64, d);
    // The fourth read stops in front of "Name"; skipping one line passes the rest of that row.
    ASSERT_TRUE(file.SkipLines(1));
    std::int32_t iNext = 0;
    ASSERT_TRUE(file.ReadInt(iNext));
    EXPECT_EQ(13, iNext);
}

TEST_F(CCsvFileTest, FieldValues)
{
    struct SCase
    {
        const char* pBytes;
        std::int32_t iExpected;
    };
    const SCase aCases[] = {
        {";7", 0},          // an empty field
        {"5\r\n", 5},       // a carriage return stays in the field and is no digit
        {"abc;", 0},        // a word
        {"-3;", -3},
    };
    for (const SCase& test : aCases)
    {
        CCsvFile& file = Open(test.pBytes);
        // Starts at 99 so that an expected 0 proves the output was written.
        std::int32_t iValue = 99;
        EXPECT_TRUE(file.ReadInt(iValue)) << test.pBytes;
        EXPECT_EQ(test.iExpected, iValue) << test.pBytes;
    }
}

TEST_F(CCsvFileTest, TheEndOfTheFileLeavesTheOutputAsItWas)
{
    // Nothing follows the last separator, and that is the end of the file, not one more empty
    // field.
    CCsvFile& file = Open("4;");
    std::int32_t iValue = 0;
    ASSERT_TRUE(file.ReadInt(iValue));
    iValue = 77;
    EXPECT_FALSE(file.ReadInt(iValue));
    EXPECT_EQ(77, iValue);
    // Unlike ReadInt, ReadField empties its output at the end.
    CString sField("x");
    EXPECT_FALSE(file.ReadField(sField));
    EXPECT_TRUE(sField.IsEmpty());
}

TEST_F(CCsvFileTest, AByte0xFFIsACharacterOfItsFieldNotTheEnd)
{
    // The literal is split because "b" would otherwise be taken as another digit of the hex
    // escape. As a signed char 0xFF equals -1, the usual value of EOF.
    CCsvFile& file = Open(std::string("a\xFF" "b;7;\n", 7));
    CString sField;
    ASSERT_TRUE(file.ReadField(sField));
    EXPECT_EQ(std::string("a\xFF" "b"), sField.ToStdString());
    std::int32_t iValue = 0;
    ASSERT_TRUE(file.ReadInt(iValue));
    EXPECT_EQ(7, iValue);
}

TEST_F(CCsvFileTest, CountLinesCountsLineFeedsAndRewinds)
{
    CCsvFile& file = Open("a;b\nc;d\ne;f");
    // The last row has no line feed and is not counted; the next read starts at the first field
    // again.
    EXPECT_EQ(2, file.CountLines());
    CString sField;
    ASSERT_TRUE(file.ReadField(sField));
    EXPECT_EQ(CString("a"), sField);
}

TEST_F(CCsvFileTest, SkipsFieldsAndLinesAndAnswersFalseAtTheEnd)
{
    CCsvFile& file = Open("1;2\n3;4\n");
    EXPECT_TRUE(file.SkipFields(0));
    // A line feed ends a field too, so two fields reach the start of the second row.
    EXPECT_TRUE(file.SkipFields(2));
    std::int32_t iValue = 0;
    ASSERT_TRUE(file.ReadInt(iValue));
    EXPECT_EQ(3, iValue);
    EXPECT_TRUE(file.SkipLines(1));
    EXPECT_FALSE(file.SkipLines(1));
    EXPECT_FALSE(file.SkipFields(1));
}

TEST_F(CCsvFileTest, WritesFieldsSeparatorsAndLineEnds)
{
    const std::string sPath = _folder.Join("out.csv");
    {
        // The block ends the writer before the file is read.
        CCsvFile file(new CDiscFile(CString(sPath), 1, true, ""));
        // No separator is added by the write itself; the caller places each one.
        file.WriteInt(-12);
        file.WriteSeparator();
        file.Write(CString("name"));
        file.WriteNewLine();
    }
    EXPECT_EQ("-12;name\r\n", _folder.Get("out.csv"));
}
