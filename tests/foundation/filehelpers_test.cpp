// CreatePath and FileByteSum.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/file.h"
#include "foundation/tempfolder.h"

TEST(CreatePathTest, MakesTheFoldersOfAPathButNotItsFileName)
{
    CTempFolder disc;
    // What follows the last separator is taken as a file name, so only logs is made. A path meant
    // wholly as folders needs a separator at its end.
    CreatePath(CString(disc.Join("logs/game.log")));
    EXPECT_TRUE(std::filesystem::is_directory(disc.Join("logs")));
    EXPECT_FALSE(std::filesystem::exists(disc.Join("logs/game.log")));

    // Both separators work in one path, and a doubled one makes nothing extra.
    CreatePath(CString(disc.Join("a\\b/c\\\\d.txt")));
    EXPECT_TRUE(std::filesystem::is_directory(disc.Join("a/b/c")));
    EXPECT_FALSE(std::filesystem::exists(disc.Join("a/b/c/d.txt")));
}

TEST(CreatePathTest, ARelativePathIsMadeBelowTheUserFolder)
{
    CTempFolder user;
    CScopedEnvironment environment("QEV_USER_DIR", user.Path().c_str());
    CreatePath("cache\\map.bin");
    // A name without a folder part gives nothing to make, so the single entry counted below is
    // cache.
    CreatePath("game.log");
    EXPECT_TRUE(std::filesystem::is_directory(user.Join("cache")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(user.Path()), std::filesystem::directory_iterator()), 1);
}

TEST(FileByteSumTest, SumsEveryByteAsUnsigned)
{
    CTempFolder disc;
    EXPECT_EQ(FileByteSum(CString(disc.Join("missing"))), 0u);

    disc.Put("three", "\x01\x02\xFF");
    // 1 + 2 + 255 = 258. Summing signed chars would count the last byte as -1 and give 2.
    EXPECT_EQ(FileByteSum(CString(disc.Join("three"))), 258u);

    // Across the 1024-byte blocks.
    disc.Put("long", std::string(3000, '\x10'));
    // 3000 bytes are two full blocks and one of 952, so the short last block must count only the
    // bytes really read.
    EXPECT_EQ(FileByteSum(CString(disc.Join("long"))), 3000u * 0x10u);

    disc.Put("empty", "");
    // An empty file and a missing one both give 0, so the sum cannot tell them apart.
    EXPECT_EQ(FileByteSum(CString(disc.Join("empty"))), 0u);
}
