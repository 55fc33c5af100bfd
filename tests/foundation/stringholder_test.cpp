/*
 * Tests CStringHolder, a record of a name and two integers: its equality, the letter code built
 * from the integers, its text and binary forms, and the file checksums added to its data value.
 * Most tests create records through one small helper and compare them whole. The checksum tests
 * run on a fixture that writes files with known bytes to a temporary folder before each test and
 * deletes the folder afterwards.
 */
#include "foundation/stringholder.h"

#include "foundation/keywordregistry.h"
#include "scripttesthelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
    CStringHolder Record(const char* pName, std::int32_t iExecutable, std::int32_t iData)
    {
        CStringHolder record(pName);
        record.SetExecutable(iExecutable);
        record.SetData(iData);
        return record;
    }

    TEST(StringHolder, StartsAtZero)
    {
        const CStringHolder record("Main");
        EXPECT_EQ(record.GetExecutable(), 0);
        EXPECT_EQ(record.GetData(), 0);
        EXPECT_EQ(record.GetName(), CString("Main"));
    }

    TEST(StringHolder, EqualOnlyWhenAllThreeFieldsAre)
    {
        const CStringHolder base = Record("Main", 7, 1234);
        EXPECT_EQ(base, Record("Main", 7, 1234));
        EXPECT_NE(base, Record("Main", 8, 1234));
        EXPECT_NE(base, Record("Main", 7, 1235));
        // The name takes part with its case, so "main" is another record.
        EXPECT_NE(base, Record("main", 7, 1234));
        // The same letter code does not make records equal.
        EXPECT_EQ(Record("Main", 1, 0).BuildLetterCode(), Record("Main", 0, 1).BuildLetterCode());
        EXPECT_NE(Record("Main", 1, 0), Record("Main", 0, 1));
    }

    TEST(StringHolder, LetterCodeTable)
    {
        struct SCase
        {
            std::int32_t _iExecutable;
            std::int32_t _iData;
            const char* _pCode;
        };
        // The two integers are added, and letter k (0 to 3) is 'A' plus the absolute value of (sum
        // >> 4k) % 26. In the last row the sum is -2147483648: its remainder is -24, so Y, and the
        // shifted values leave 8, 20 and 24 for I, U and Y.
        const SCase aCases[] = {
            { 0, 0, "Main (AAAA)" },
            { 1, 0, "Main (BAAA)" },
            { 0, 27, "Main (BBAA)" },            // 27 % 26 = 1, 27 >> 4 = 1
            { 0x1000, 0x234, "Main (GFSB)" },    // 4660, 291, 18, 1
            { -1, 0, "Main (BBBB)" },            // arithmetic shifts keep -1; |-1 % 26| = 1
            { 0x7FFFFFFF, 1, "Main (YIUY)" },    // the sum wraps to the lowest int
        };
        for (const SCase& c : aCases)
            EXPECT_EQ(Record("Main", c._iExecutable, c._iData).BuildLetterCode(), CString(c._pCode))
                << c._iExecutable << " + " << c._iData;
    }
}

namespace
{
    TEST(StringHolder, WritesAndReadsItsThreeKeys)
    {
        const CStringHolder record = Record("Main", 7, -1234);
        // The flag chooses the form: false writes readable text, true further down writes binary.
        const std::string sText = ScriptTest::Write(false, [&](CPersistentWriter& writer) { record.WriteMembers(writer); });
        EXPECT_NE(sText.find("executable=7"), std::string::npos);
        // Comparing positions fixes the order in which the keys are written, not just their
        // presence.
        EXPECT_LT(sText.find("executable=7"), sText.find("data=-1234"));
        EXPECT_LT(sText.find("data=-1234"), sText.find("name=\"Main\""));

        // Starts from an empty record, so whatever equals the original afterwards must have come
        // from the reader.
        CStringHolder readBack;
        ScriptTest::CMemoryReader reader(sText, false);
        readBack.Read(reader.Get());
        EXPECT_EQ(readBack, record);
        EXPECT_TRUE(reader->HasNoErrors());

        CStringHolder binaryBack;
        ScriptTest::CMemoryReader binary(
            ScriptTest::Write(true, [&](CPersistentWriter& writer) { record.WriteMembers(writer); }), true);
        binaryBack.Read(binary.Get());
        EXPECT_EQ(binaryBack, record);
    }

    TEST(StringHolder, OtherKeysAreReportedAndSkipped)
    {
        CStringHolder record;
        // The unknown key has a braced block as its value. The reader must skip the block up to
        // its closing brace, or data=4 behind it would be lost; one error is recorded for it.
        ScriptTest::CMemoryReader reader("executable=3\nversion={ a=1 }\ndata=4\n", false);
        record.Read(reader.Get());
        EXPECT_EQ(record.GetExecutable(), 3);
        EXPECT_EQ(record.GetData(), 4);
        ASSERT_EQ(reader->GetErrorList().size(), 1u);
    }

    class StringHolderChecksum : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The process id keeps test processes that run at the same time out of each other's
            // folder.
            _Folder = std::filesystem::temp_directory_path() / ("qev_stringholder_" + std::to_string(::getpid()));
            // A directory whose name fits "*.txt" checks that the pattern sum passes over
            // directories. The call also creates the parent folder.
            std::filesystem::create_directories(_Folder / "sub.txt");
            // The bytes add up to 1 + 2 + 255 = 258; read as signed, 0xFF would count as -1 and
            // give 2.
            Put("a.txt", std::string("\x01\x02\xFF", 3));
            // The extension in capitals checks that the pattern ignores case; this file adds 10.
            Put("b.TXT", std::string("\x0A", 1));
            Put("c.csv", std::string("\x05", 1));
        }
        void TearDown() override { std::filesystem::remove_all(_Folder); }

        void Put(const char* pName, const std::string& sBytes)
        {
            // Binary mode keeps the 0x0A byte as it is on every platform. The stream closes when
            // the function returns, so the file is complete before a test reads it.
            std::ofstream file(_Folder / pName, std::ios::binary);
            file << sBytes;
        }
        CString Folder() const { return CString(_Folder.string()); }

        std::filesystem::path _Folder;
    };

    TEST_F(StringHolderChecksum, FileSumIsAddedAndReturned)
    {
        CStringHolder record = Record("Main", 0, 5);
        // The return value is the sum of this file alone, while the record adds it to what it
        // holds: 5 + 258 = 263.
        EXPECT_EQ(record.AddFileChecksum(Folder() + "/a.txt"), 258u);
        EXPECT_EQ(record.GetData(), 263);
        // A missing file counts as 0 and leaves the data value alone.
        EXPECT_EQ(record.AddFileChecksum(Folder() + "/missing.txt"), 0u);
        EXPECT_EQ(record.GetData(), 263);

        CStringHolder wrapping = Record("Main", 0, 0x7FFFFFFF);
        wrapping.AddFileChecksum(Folder() + "/a.txt");
        // The addition wraps: 0x7FFFFFFF + 258 is 0x80000101, stored as -2147483391.
        EXPECT_EQ(wrapping.GetData(), static_cast<std::int32_t>(0x7FFFFFFFu + 258u));
    }

    TEST_F(StringHolderChecksum, FolderPatternAddsEveryMatchingFile)
    {
        CStringHolder record("Main");
        record.AddFolderChecksum(Folder() + "\\*.txt");
        EXPECT_EQ(record.GetData(), 258 + 10);
        record.AddFolderChecksum(Folder() + "\\*.csv");
        // A second call adds to the first result, so the order of calls does not matter for the
        // sum.
        EXPECT_EQ(record.GetData(), 258 + 10 + 5);
    }

    TEST_F(StringHolderChecksum, PatternWithoutBackslashAddsNothing)
    {
        CStringHolder record("Main");
        // The folder is split from the pattern at a backslash. With a slash nothing is added,
        // although the folder holds matching files.
        record.AddFolderChecksum(Folder() + "/*.txt");
        record.AddFolderChecksum("*.txt");
        EXPECT_EQ(record.GetData(), 0);
    }

    TEST(StringHolder, KeywordsAreTheTableEntries)
    {
        // These texts are the keys that the writing test looks for, so a number that moved to
        // another table entry shows up here.
        EXPECT_STREQ(CKeywordRegistry::FindText(279), "executable");
        EXPECT_STREQ(CKeywordRegistry::FindText(280), "data");
        EXPECT_STREQ(CKeywordRegistry::FindText(26), "name");
    }
}
