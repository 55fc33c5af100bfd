// How paths as the game writes them become host paths, where reads and writes go, and the
// order of folder listings.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"

namespace
{
    // Gives each test a folder of its own with names in mixed case. Resolve holds the path as the
    // game would write it, OnDisc the spelling expected on disc.
    class CHostPathTest : public ::testing::Test
    {
    protected:
        // The cache of folder listings is shared by the whole process, so it is emptied here; a
        // listing left by an earlier test must not decide the result of this one.
        void SetUp() override
        {
            _Disc.Put("gfx/FX/water.fx", "w");
            _Disc.Put("history/Provinces/1 - Alpha.txt", "a");
            _Disc.Put("Common/countries.txt", "c");
            CHostPath::ClearCache();
        }

        // Only the part after the temporary folder is in the game's spelling; the folder in front
        // is already exact.
        CString Resolve(const std::string& sRelative) const
        {
            return CHostPath::ToHost(CString(_Disc.Path() + "/" + sRelative));
        }

        // Does no matching of case, so the expected value does not depend on the code under test.
        CString OnDisc(const std::string& sRelative) const { return CString(_Disc.Join(sRelative)); }

        CTempFolder _Disc;
    };
}

// A run of separators of either kind counts as one, and each component is matched without regard
// to case. A separator at the end is kept, so a folder path still reads as a folder.
TEST_F(CHostPathTest, SeparatorsAndCaseAreMatchedAgainstTheDisc)
{
    struct SCase
    {
        const char* _pWritten;
        const char* _pOnDisc;
    };
    const SCase aCases[] = {
        { "gfx\\FX\\water.fx", "gfx/FX/water.fx" },
        { "gfx//fx//water.fx", "gfx/FX/water.fx" },
        { "GFX\\fx\\WATER.FX", "gfx/FX/water.fx" },
        { "history\\provinces\\", "history/Provinces/" },
        { "common\\Countries.TXT", "Common/countries.txt" },
        { "gfx\\\\FX/\\water.fx", "gfx/FX/water.fx" },
    };
    for (const SCase& test : aCases)
        EXPECT_EQ(Resolve(test._pWritten), OnDisc(test._pOnDisc)) << test._pWritten;
}

// Matching goes from the left: GFX is found as gfx, but New does not exist, so it and what follows
// keep their case and only the separators change. A file about to be created thus lands in the
// existing folder instead of beside it.
TEST_F(CHostPathTest, MissingComponentsAreKeptAsWritten)
{
    EXPECT_EQ(Resolve("GFX\\New\\File.TXT"), OnDisc("gfx/New/File.TXT"));
    EXPECT_EQ(Resolve("common\\NEW.txt"), OnDisc("Common/NEW.txt"));
}

// Needs a file system that tells case apart, or the three files would be one. With no exact match
// the names tie once folded and their bytes decide: MAP.txt comes before Map.txt because 'A'
// (0x41) is below 'a' (0x61).
TEST_F(CHostPathTest, AnExactMatchWinsOverOtherCases)
{
    _Disc.Put("pair/Map.txt", "1");
    _Disc.Put("pair/map.txt", "2");
    _Disc.Put("pair/MAP.txt", "3");
    EXPECT_EQ(Resolve("pair/map.txt"), OnDisc("pair/map.txt"));
    EXPECT_EQ(Resolve("pair/Map.txt"), OnDisc("pair/Map.txt"));
    // No exact match: the first in listing order, upper case before lower case.
    EXPECT_EQ(Resolve("pair/mAP.txt"), OnDisc("pair/MAP.txt"));
}

TEST_F(CHostPathTest, AFileMadeAfterAListingIsFound)
{
    // This lookup comes first on purpose: it lists Common before Late.txt exists, so the following
    // ones fail if an old listing is trusted.
    EXPECT_EQ(Resolve("common/new.txt"), OnDisc("Common/new.txt"));
    _Disc.Put("Common/Late.txt", "x");
    EXPECT_EQ(Resolve("common/LATE.TXT"), OnDisc("Common/Late.txt"));
    std::filesystem::rename(_Disc.Join("Common/Late.txt"), _Disc.Join("Common/Later.txt"));
    EXPECT_EQ(Resolve("common/LATER.TXT"), OnDisc("Common/Later.txt"));
}

// No working folder is put in front. A leading backslash becomes a leading slash, which makes that
// path absolute on the host.
TEST_F(CHostPathTest, RelativePathsStayRelative)
{
    EXPECT_EQ(CHostPath::ToHost("a\\b.txt"), CString("a/b.txt"));
    EXPECT_EQ(CHostPath::ToHost("\\x\\y.txt"), CString("/x/y.txt"));
    EXPECT_EQ(CHostPath::ToHost(""), CString(""));
}

// Join returns the game's spelling, with backslashes, and not a host path. Separators on both
// sides of the seam shrink to one. With no folder the leading one is dropped, since "\defines.txt"
// would otherwise be taken from the root.
TEST(CHostPathJoin, OneSeparatorAtTheSeamAndNoneBeforeANameWithoutAFolder)
{
    const struct
    {
        const char* _pFolder;
        const char* _pName;
        const char* _pExpected;
    } aCases[] = {
        {"common", "defines.txt", "common\\defines.txt"},
        {"common", "\\defines.txt", "common\\defines.txt"},
        {"common\\", "\\defines.txt", "common\\defines.txt"},
        {"mod\\m\\map/", "//a\\b.txt", "mod\\m\\map\\a\\b.txt"},
        {"", "\\defines.txt", "defines.txt"},
    };
    for (const auto& test : aCases)
        EXPECT_EQ(CHostPath::Join(test._pFolder, test._pName), CString(test._pExpected)) << test._pFolder << test._pName;
}

// The last case is a name shorter than the suffix, which must answer false without looking before
// its start.
TEST(CHostPathSuffix, SuffixIgnoresCaseAsNamesOnDiscDo)
{
    EXPECT_TRUE(CHostPath::HasSuffix("X.TXT", ".txt"));
    EXPECT_TRUE(CHostPath::HasSuffix("x.txt", ".TxT"));
    EXPECT_FALSE(CHostPath::HasSuffix("x.txt~", ".txt"));
    EXPECT_FALSE(CHostPath::HasSuffix("txt", ".txt"));
}

// Equal names after folding fall back to their bytes, so B.txt (0x42) comes before b.txt (0x62)
// and the order never depends on how the file system lists them. The byte 0xE4 must compare as
// unsigned; as a negative char it would come first.
TEST_F(CHostPathTest, ListingsAreSortedWithoutRegardToCaseThenByExactBytes)
{
    for (const char* pName : { "b.txt", "B.txt", "a.txt", "C.txt", "_x.txt", "\xE4.txt", "Ab.txt" })
        _Disc.Put(std::string("list/") + pName, "");
    std::filesystem::create_directories(_Disc.Join("list/Sub"));
    std::filesystem::create_directories(_Disc.Join("list/folder"));

    const std::vector<CString> aFiles = CHostPath::List(OnDisc("list"), false);
    // A-Z fold to a-z, so '_' (0x5F) sorts before every letter; bytes from 0x80 come last.
    const std::vector<CString> aExpected = { "_x.txt", "a.txt", "Ab.txt", "B.txt", "b.txt", "C.txt", "\xE4.txt" };
    EXPECT_EQ(aFiles, aExpected);
    // The flag picks folders instead of files. By plain bytes Sub would come first, as 'S' is
    // below 'f'; folding puts folder first.
    EXPECT_EQ(CHostPath::List(OnDisc("list"), true), (std::vector<CString>{ "folder", "Sub" }));
    EXPECT_TRUE(CHostPath::List(OnDisc("missing"), false).empty());
}

// The choice falls from QEV_USER_DIR, taken as it is without its last slash, to XDG_DATA_HOME and
// then to HOME, the latter two with a folder of the game's own added. A relative XDG_DATA_HOME is
// passed over. The inner braces matter: each override ends with its scope, so the next case starts
// without it.
TEST_F(CHostPathTest, UserFolderComesFromTheEnvironment)
{
    {
        CScopedEnvironment user("QEV_USER_DIR", "/some/where/");
        EXPECT_EQ(CHostPath::GetUserFolder(), CString("/some/where"));
    }
    CScopedEnvironment noUser("QEV_USER_DIR", nullptr);
    {
        CScopedEnvironment data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(CHostPath::GetUserFolder(), CString("/data/home/qev"));
    }
    CScopedEnvironment home("HOME", "/home/player");
    {
        CScopedEnvironment relative("XDG_DATA_HOME", "relative");
        EXPECT_EQ(CHostPath::GetUserFolder(), CString("/home/player/.local/share/qev"));
    }
    CScopedEnvironment noData("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(CHostPath::GetUserFolder(), CString("/home/player/.local/share/qev"));
}

// Reading falls back to the game folder only while the user folder has no such file, whatever its
// case. Writing goes to the user folder even when nothing is there yet. An absolute path skips
// this choice but still has its case matched, so gfx/fx becomes gfx/FX.
TEST_F(CHostPathTest, WritesGoToTheUserFolderAndReadsLookThereFirst)
{
    CTempFolder user;
    CScopedEnvironment environment("QEV_USER_DIR", user.Path().c_str());
    CHostPath::SetGameFolder(CString(_Disc.Path()));

    EXPECT_EQ(CHostPath::ForWriting("save games\\autosave.qev"), CString(user.Join("save games/autosave.qev")));
    EXPECT_EQ(CHostPath::ForReading("common\\countries.txt"), OnDisc("Common/countries.txt"));

    user.Put("common/countries.txt", "mine");
    EXPECT_EQ(CHostPath::ForReading("Common\\Countries.txt"), CString(user.Join("common/countries.txt")));

    // Absolute paths are used as they are.
    EXPECT_EQ(CHostPath::ForWriting(OnDisc("gfx/fx/new.fx")), OnDisc("gfx/FX/new.fx"));
    // The game folder is shared by all tests in the process and would otherwise keep pointing at
    // this test's temporary folder.
    CHostPath::SetGameFolder(CString());
}

// A name present in both folders is listed once, and the merged list is sorted as one. The two
// folders spell provinces differently, and each is matched on its own.
TEST_F(CHostPathTest, ListingForReadingMergesUserAndGameFolders)
{
    CTempFolder user;
    CScopedEnvironment environment("QEV_USER_DIR", user.Path().c_str());
    CHostPath::SetGameFolder(CString(_Disc.Path()));
    user.Put("history/provinces/0 - Zero.txt", "");
    user.Put("history/provinces/1 - Alpha.txt", "");

    const std::vector<CString> aNames = CHostPath::ListForReading("history\\Provinces", false);
    EXPECT_EQ(aNames, (std::vector<CString>{ "0 - Zero.txt", "1 - Alpha.txt" }));
    CHostPath::SetGameFolder(CString());
}

// The last component is taken as a file name and is not created. The doubled slash does not
// produce an empty folder name.
TEST_F(CHostPathTest, CreateFoldersMakesEveryFolderButTheLast)
{
    CHostPath::CreateFolders(OnDisc("made/deeper//still/file.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(_Disc.Join("made/deeper/still")));
    EXPECT_FALSE(std::filesystem::exists(_Disc.Join("made/deeper/still/file.txt")));
}
