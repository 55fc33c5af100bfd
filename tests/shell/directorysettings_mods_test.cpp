/*
 * Checks how a mod file changes where game data is looked up. LoadMod reads mod/<name>.mod and
 * gives each of the eight data folders a mode: base only, replace or extend. ResolveFile then uses
 * the mode to pick the path of one file, and ListFiles to merge or swap whole listings. The game
 * folder and the log target are process-wide, so the fixture points them at temporary ones before
 * each test and puts them back afterwards. Expected paths use backslashes, while the files are
 * created with forward slashes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "shell/directorysettings.h"

namespace
{
    // A game folder and an empty user folder of their own, and a log to look at.
    class DirectorySettingsTest : public ::testing::Test
    {
    protected:
        // The environment variable takes its value from _userFolder, so that folder must be
        // declared, and thus built, before _user.
        DirectorySettingsTest() : _user("QEV_USER_DIR", _userFolder.Path().c_str()) {}

        void SetUp() override
        {
            // Read before the next line overwrites it, so that TearDown can restore it.
            _sOldGameFolder = CHostPath::GetGameFolder();
            CHostPath::SetGameFolder(_game.Path().c_str());
            // Cleared after each change of game folder, so that no lookup made under the previous
            // folder is reused.
            CHostPath::ClearCache();
            _pLog = new CMemoryLogTarget;
            SetLogTarget(_pLog);
        }

        void TearDown() override
        {
            // Logging is detached first, so whatever the restoring steps might log does not reach
            // this test's target.
            SetLogTarget(nullptr);
            CHostPath::SetGameFolder(_sOldGameFolder);
            CHostPath::ClearCache();
        }

        // Takes the bare mod name and adds the folder and extension, just as LoadMod is given only
        // the name.
        void PutMod(const std::string& sName, const std::string& sText) { _game.Put("mod/" + sName + ".mod", sText); }

        // Filters by channel and keeps the logged order, so a test can compare the errors without
        // the loading message that a successful LoadMod writes elsewhere.
        std::vector<CString> Logged(std::uint32_t iChannel) const
        {
            std::vector<CString> aTexts;
            for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            {
                if (entry._iChannel == iChannel)
                    aTexts.push_back(entry._sText);
            }
            return aTexts;
        }

        void ExpectAllModes(const CDirectorySettings& settings, int iMode) const
        {
            // The index is added to a failure message, because the mode alone would not show which
            // folder differs.
            for (int i = 0; i < CDirectorySettings::_FOLDER_COUNT_; ++i)
                EXPECT_EQ(iMode, settings.GetFolderMode(i)) << i;
        }

        CTempFolder _game;
        CTempFolder _userFolder;
        CScopedEnvironment _user;
        CString _sOldGameFolder;
        CMemoryLogTarget* _pLog = nullptr;
    };

    // Turns literals into the type ListFiles returns, so that whole lists, including their order,
    // compare in one expectation.
    std::vector<CString> Paths(const std::vector<const char*>& aTexts)
    {
        std::vector<CString> aPaths;
        for (const char* pText : aTexts)
            aPaths.emplace_back(pText);
        return aPaths;
    }
}

TEST_F(DirectorySettingsTest, NewSettingsUseTheBaseFoldersOnly)
{
    CDirectorySettings settings;
    // The position in this list is the folder index: 0 is common and 7 is sound.
    const std::vector<const char*> aNames = { "common", "events", "gfx", "history",
                                              "interface", "localisation", "map", "sound" };
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(CString(aNames[i]), settings.GetBasePath(i));
        // Before any LoadMod the mod path is empty. After a call, even a failed one, a folder
        // without a statement has its base path there instead.
        EXPECT_EQ(CString(), settings.GetModPath(i));
        EXPECT_EQ(CDirectorySettings::_MODE_BASE_, settings.GetFolderMode(i));
    }
}

TEST_F(DirectorySettingsTest, NameOnlyModChangesNoFolder)
{
    PutMod("mymod", "name = \"My Mod\"\n");
    CDirectorySettings settings;
    EXPECT_TRUE(settings.LoadMod("mymod"));
    EXPECT_EQ(CString("My Mod"), settings.GetDisplayName());
    EXPECT_EQ(CString("mymod"), settings.GetModName());
    ExpectAllModes(settings, CDirectorySettings::_MODE_BASE_);
    // With no replace or extend statement, the mod path falls back to the base path, so it is
    // usable without checking the mode first.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(settings.GetBasePath(i), settings.GetModPath(i));
    EXPECT_EQ(std::vector<CString>{CString("Loading mod mymod\n")}, Logged(_LOG_KERNEL_RELEASE_));
    EXPECT_TRUE(Logged(_LOG_QUENDRAVEL_ERROR_).empty());
}

TEST_F(DirectorySettingsTest, StatementsSetModesAndModPaths)
{
    // "Common" shows that folder names match in either case. The map folder gets two statements
    // and the later one wins, so it ends as extend. The keys version and settings are unknown, one
    // holding a plain value and the other a block.
    PutMod("mymod", "name = \"M\"\nreplace = Common\nextend = localisation\nreplace = map\nextend = map\n"
                    "version = 3\nsettings = { a = 1 }\n");
    CDirectorySettings settings;
    ASSERT_TRUE(settings.LoadMod("mymod"));
    EXPECT_EQ(CDirectorySettings::_MODE_REPLACE_, settings.GetFolderMode(CDirectorySettings::_FOLDER_COMMON_));
    EXPECT_EQ(CDirectorySettings::_MODE_EXTEND_, settings.GetFolderMode(CDirectorySettings::_FOLDER_LOCALISATION_));
    EXPECT_EQ(CDirectorySettings::_MODE_EXTEND_, settings.GetFolderMode(CDirectorySettings::_FOLDER_MAP_));
    EXPECT_EQ(CDirectorySettings::_MODE_BASE_, settings.GetFolderMode(CDirectorySettings::_FOLDER_GFX_));
    // The path is built from the folder's own lower-case name, not from the spelling "Common" in
    // the mod file.
    EXPECT_EQ(CString("mod\\mymod\\common"), settings.GetModPath(CDirectorySettings::_FOLDER_COMMON_));
    EXPECT_EQ(CString("mod\\mymod\\localisation"), settings.GetModPath(CDirectorySettings::_FOLDER_LOCALISATION_));
    // No statement names gfx, so its mod path is the base path, without a mod prefix.
    EXPECT_EQ(CString("gfx"), settings.GetModPath(CDirectorySettings::_FOLDER_GFX_));
    // Unknown keys are ignored without a message, also by the reader.
    EXPECT_TRUE(Logged(_LOG_QUENDRAVEL_ERROR_).empty());
}

TEST_F(DirectorySettingsTest, UnknownFolderIsLoggedAndSkipped)
{
    // The unknown folder comes first, so the extend mode of gfx proves that reading went on after
    // the error. LoadMod still returns true.
    PutMod("mymod", "extend = textures\nextend = gfx\n");
    CDirectorySettings settings;
    ASSERT_TRUE(settings.LoadMod("mymod"));
    EXPECT_EQ(std::vector<CString>{CString("Error in modfile. Token \"textures\" is not recognised.\n")},
              Logged(_LOG_QUENDRAVEL_ERROR_));
    EXPECT_EQ(CDirectorySettings::_MODE_EXTEND_, settings.GetFolderMode(CDirectorySettings::_FOLDER_GFX_));
}

TEST_F(DirectorySettingsTest, MissingModFileFailsWithTheBasePaths)
{
    CDirectorySettings settings;
    EXPECT_FALSE(settings.LoadMod("nomod"));
    EXPECT_EQ(std::vector<CString>{CString("Modfile mod\\nomod.mod couldn't be opened.\n")}, Logged(_LOG_QUENDRAVEL_ERROR_));
    ExpectAllModes(settings, CDirectorySettings::_MODE_BASE_);
    // The name stays empty after a failed load, so it can be used to tell whether a mod is active.
    EXPECT_EQ(CString(), settings.GetModName());
    EXPECT_EQ(CString("map"), settings.GetModPath(CDirectorySettings::_FOLDER_MAP_));
}

TEST_F(DirectorySettingsTest, ModNameIsMatchedWithoutRegardToCase)
{
    PutMod("mymod", "replace = common\n");
    // On disk the folder and file are lower case, while the test asks for "MyMod" and "A.TXT".
    _game.Put("mod/mymod/common/a.txt", "x");
    CDirectorySettings settings;
    ASSERT_TRUE(settings.LoadMod("MyMod"));
    CString sPath = settings.ResolveFile(CDirectorySettings::_FOLDER_COMMON_, "A.TXT");
    // The returned path keeps the caller's spelling. ForReading then has to find the real file,
    // which matters on a file system that distinguishes case.
    EXPECT_EQ(CString("mod\\MyMod\\common\\A.TXT"), sPath);
    EXPECT_TRUE(CHostPath::Exists(CHostPath::ForReading(sPath)));
}

TEST_F(DirectorySettingsTest, NamesThatLeaveTheModFolderAreRefused)
{
    // Files the names would reach if they were used as paths.
    _game.Put("evil.mod", "replace = common\n");
    _game.Put("mod/sub/evil.mod", "replace = common\n");
    // Covers parent steps and subfolders with both separators, the empty name and absolute paths.
    // "a..b" is refused as well although it stays in the folder: two dots in a row are enough. A
    // single dot, as in "mod.v2" below, is allowed.
    const std::vector<std::string> aNames = {
        "../evil", "..\\evil", "sub/evil", "sub\\evil", "..", "", _game.Join("evil"), "/etc/passwd", "a..b",
    };
    for (const std::string& sName : aNames)
    {
        // A new object for each name, so one accepted by mistake could not affect the checks of
        // the next.
        CDirectorySettings settings;
        _pLog->Clear();
        EXPECT_FALSE(settings.LoadMod(sName.c_str())) << sName;
        ExpectAllModes(settings, CDirectorySettings::_MODE_BASE_);
        EXPECT_EQ(CString(), settings.GetModName()) << sName;
        // The log was cleared for this name, so the count means exactly one error per refusal, for
        // the empty name too.
        EXPECT_EQ(1u, Logged(_LOG_QUENDRAVEL_ERROR_).size()) << sName;
    }
    EXPECT_FALSE(CDirectorySettings::IsSafeModName("a/b"));
    EXPECT_TRUE(CDirectorySettings::IsSafeModName("my mod -x"));
    EXPECT_TRUE(CDirectorySettings::IsSafeModName("mod.v2"));
}

TEST_F(DirectorySettingsTest, OneNamedFileInTheThreeModes)
{
    // Only common and history get a statement. Events is left out on purpose, to show that a file
    // in the mod folder is not enough by itself.
    PutMod("m", "replace = common\nextend = history\n");
    _game.Put("common/a.txt", "base");
    _game.Put("history/a.txt", "base");
    _game.Put("history/b.txt", "base");
    _game.Put("events/a.txt", "base");
    _game.Put("mod/m/history/a.txt", "mod");
    _game.Put("mod/m/events/a.txt", "mod");     // no statement for events: never used
    CDirectorySettings settings;
    ASSERT_TRUE(settings.LoadMod("m"));
    // Replace: the mod's path, whether or not the mod has the file.
    EXPECT_EQ(CString("mod\\m\\common\\a.txt"), settings.ResolveFile(CDirectorySettings::_FOLDER_COMMON_, "a.txt"));
    // Extend: the mod's file where it has one, else the base file.
    EXPECT_EQ(CString("mod\\m\\history\\a.txt"), settings.ResolveFile(CDirectorySettings::_FOLDER_HISTORY_, "a.txt"));
    // b.txt exists only in the base folder, so extend falls back to it.
    EXPECT_EQ(CString("history\\b.txt"), settings.ResolveFile(CDirectorySettings::_FOLDER_HISTORY_, "b.txt"));
    // Base only.
    EXPECT_EQ(CString("events\\a.txt"), settings.ResolveFile(CDirectorySettings::_FOLDER_EVENTS_, "a.txt"));
}

TEST_F(DirectorySettingsTest, PatternListingInTheThreeModes)
{
    PutMod("m", "replace = common\nextend = localisation\n");
    // The same four files go into all three folders, so differences between the listings come from
    // the mode alone. notes.txt must be dropped by the suffix.
    for (const char* pName : { "b.csv", "text.csv", "a.csv", "notes.txt" })
    {
        _game.Put(std::string("localisation/") + pName, "base");
        _game.Put(std::string("common/") + pName, "base");
        _game.Put(std::string("interface/") + pName, "base");
    }
    // text.csv has the same name as a base file and hides it under extend. A.csv differs from
    // a.csv only in case and hides nothing. TEXT2.csv shows that sorting ignores case, since it
    // comes after text.csv.
    for (const char* pName : { "text.csv", "TEXT2.csv", "0mod.csv", "A.csv" })
    {
        _game.Put(std::string("mod/m/localisation/") + pName, "mod");
        _game.Put(std::string("mod/m/common/") + pName, "mod");
    }
    CDirectorySettings settings;
    ASSERT_TRUE(settings.LoadMod("m"));

    // Base only: the base files in listing order.
    EXPECT_EQ(Paths({ "interface\\a.csv", "interface\\b.csv", "interface\\text.csv" }),
              settings.ListFiles(CDirectorySettings::_FOLDER_INTERFACE_, ".csv"));
    // Replace: the mod's files only.
    EXPECT_EQ(Paths({ "mod\\m\\common\\0mod.csv", "mod\\m\\common\\A.csv", "mod\\m\\common\\text.csv",
                      "mod\\m\\common\\TEXT2.csv" }),
              settings.ListFiles(CDirectorySettings::_FOLDER_COMMON_, ".csv"));
    // Extend: base files the mod does not have (names compared exactly, so a.csv stays
    // beside A.csv), then every mod file.
    EXPECT_EQ(Paths({ "localisation\\a.csv", "localisation\\b.csv", "mod\\m\\localisation\\0mod.csv",
                      "mod\\m\\localisation\\A.csv", "mod\\m\\localisation\\text.csv",
                      "mod\\m\\localisation\\TEXT2.csv" }),
              settings.ListFiles(CDirectorySettings::_FOLDER_LOCALISATION_, ".csv"));
}

// The data checksum sums "X.TXT" as a ".txt" file, so the loaders must list it too; a
// subfolder is listed below the base and the mod folder alike.
TEST_F(DirectorySettingsTest, SuffixesIgnoreCaseAndSubfoldersAreJoinedOnce)
{
    // 3.txt exists on both sides, so the listing must take it from the mod, with the subfolder
    // kept in the path.
    PutMod("m", "extend = history\n");
    _game.Put("history/provinces/1.txt", "base");
    _game.Put("history/provinces/2.TXT", "base");
    _game.Put("history/provinces/3.txt", "base");
    _game.Put("mod/m/history/provinces/3.txt", "mod");
    CDirectorySettings settings;
    ASSERT_TRUE(settings.LoadMod("m"));
    EXPECT_EQ(Paths({ "history\\provinces\\1.txt", "history\\provinces\\2.TXT", "mod\\m\\history\\provinces\\3.txt" }),
              settings.ListFiles(CDirectorySettings::_FOLDER_HISTORY_, ".txt", "provinces"));
    // The leading backslash does not give a doubled separator. Neither folder has a.txt, so under
    // extend the base path comes back even for a file that does not exist.
    EXPECT_EQ(CString("history\\a.txt"), settings.ResolveFile(CDirectorySettings::_FOLDER_HISTORY_, "\\a.txt"));
}

TEST_F(DirectorySettingsTest, WithoutAModNoModPathIsListed)
{
    _game.Put("localisation/a.csv", "base");
    CDirectorySettings settings;
    // The mod path is empty here, and the listing must not search it as if it were a folder.
    EXPECT_EQ(Paths({ "localisation\\a.csv" }), settings.ListFiles(CDirectorySettings::_FOLDER_LOCALISATION_, ".csv"));
    EXPECT_EQ(CString("localisation\\a.csv"), settings.ResolveFile(CDirectorySettings::_FOLDER_LOCALISATION_, "a.csv"));
}

TEST_F(DirectorySettingsTest, OneInstanceForTheProcess)
{
    EXPECT_EQ(nullptr, GetDirectorySettings());
    CreateDirectorySettings();
    ASSERT_NE(nullptr, GetDirectorySettings());
    EXPECT_EQ(CString("common"), GetDirectorySettings()->GetBasePath(0));
    // The instance would outlive the test, and the first expectation needs a process without one.
    DestroyDirectorySettings();
    EXPECT_EQ(nullptr, GetDirectorySettings());
}
