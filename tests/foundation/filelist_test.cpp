/*
 * Checks the file list, which reads a folder and file names from script text and hands out joined
 * paths by index. A cursor kept beside the entries walks round them and can be reset, and copies
 * start it afresh. Bad indexes and empty lists give plain results instead of failing.
 */
#include "foundation/filelist.h"

#include "scripttesthelpers.h"

#include <gtest/gtest.h>

namespace
{
    CFileList ReadList(const std::string& sText)
    {
        CFileList list;
        ScriptTest::CMemoryReader reader(sText, false);
        list.Read(reader.Get());
        return list;
    }

    TEST(FileList, ReadsFolderAndNamesInFileOrder)
    {
        // The backslash before the closing quote is an ordinary character in the script, not an
        // escape. Folder and name are joined as they stand, so the folder has to bring its own
        // separator.
        const CFileList list = ReadList("dir=\"music\\\"\nfile=\"b.ogg\"\nfile=\"a.ogg\"\n");
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list.GetPath(0), CString("music\\b.ogg"));
        EXPECT_EQ(list.GetPath(1), CString("music\\a.ogg"));
        EXPECT_TRUE(list.GetPath(2).IsEmpty());
        EXPECT_TRUE(list.GetPath(-1).IsEmpty());
    }

    TEST(FileList, CursorWalksRoundAndRound)
    {
        CFileList list = ReadList("file=\"a\"\nfile=\"b\"\nfile=\"c\"\n");
        const std::int32_t aExpected[] = { 1, 2, 0, 1 };
        // Next moves first and then returns the new index, so a fresh list gives 1 and comes to
        // entry 0 only after wrapping round.
        for (std::int32_t iExpected : aExpected)
            EXPECT_EQ(list.Next(), iExpected);
        // Last also moves the cursor: it stood at 1, and the following Next wraps to 0 instead of
        // giving 2.
        EXPECT_EQ(list.Last(), 2);
        EXPECT_EQ(list.Next(), 0);
        list.Next();
        list.Reset();
        EXPECT_EQ(list.GetCursor(), 0);
    }

    TEST(FileList, EmptyList)
    {
        CFileList list;
        EXPECT_TRUE(list.IsEmpty());
        // With no entries there is nothing to wrap round, so Next stays at 0, while Last gives
        // count minus one, -1, which GetPath answers with an empty text.
        EXPECT_EQ(list.Next(), 0);
        EXPECT_EQ(list.Last(), -1);
        EXPECT_TRUE(list.GetPath(0).IsEmpty());
    }

    TEST(FileList, CopyStartsAtTheFirstEntry)
    {
        CFileList list = ReadList("dir=\"x/\"\nfile=\"a\"\nfile=\"b\"\n");
        // Puts the source's cursor on 1, so a copy that took it along would be noticed.
        list.Next();
        const CFileList copy(list);
        EXPECT_EQ(copy.GetCursor(), 0);
        EXPECT_EQ(copy.GetPath(1), CString("x/b"));
        CFileList assigned;
        assigned = list;
        EXPECT_EQ(assigned.GetCursor(), 0);
        EXPECT_EQ(assigned.GetCount(), 2);
    }

    TEST(FileList, WritesNothing)
    {
        const CFileList list = ReadList("file=\"a\"\n");
        EXPECT_TRUE(ScriptTest::Write(false, [&](CPersistentWriter& writer) { list.WriteMembers(writer); }).empty());
    }
}
