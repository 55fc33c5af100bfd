// Database files come through the directory settings: a mod that extends the common folder
// supplies the files it has and the base game the rest; one that replaces it supplies all.
#include "databasetest.h"

#include "database/advisortype.h"
#include "database/culture.h"
#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"
#include "shell/directorysettings.h"

namespace
{
    // Builds a throwaway game folder with a base game and two mods, ext and rep, whose files hold
    // differently named entries. Which names are found after a load then shows which file was
    // read.
    class DatabaseFilesTest : public CDatabaseTest
    {
    protected:
        void SetUp() override
        {
            CDatabaseTest::SetUp();
            _sOldGameFolder = CHostPath::GetGameFolder();
            CHostPath::SetGameFolder(_game.Path().c_str());
            // Cleared after the folder changes and before the first lookup, so nothing known about
            // the former folder is used.
            CHostPath::ClearCache();
            _game.Put("common/advisortypes.txt", "base_type = { spies = 1 }\n");
            _game.Put("common/cultures.txt", "base_group = { base_culture }\n");
            // The .mod file describes the mod, and the folder of the same name holds its files;
            // LoadMod is given that name without the ending.
            _game.Put("mod/ext.mod", "name = \"Extend\"\nextend = common\n");
            _game.Put("mod/ext/common/advisortypes.txt", "mod_type = { spies = 2 }\n");
            _game.Put("mod/rep.mod", "name = \"Replace\"\nreplace = common\n");
            _game.Put("mod/rep/common/cultures.txt", "mod_group = { mod_culture }\n");
        }

        void TearDown() override
        {
            // The setting is put back here, while the temporary folder still exists; the members
            // are destroyed only after TearDown.
            CHostPath::SetGameFolder(_sOldGameFolder);
            CHostPath::ClearCache();
            CDatabaseTest::TearDown();
        }

        void Load(const CDirectorySettings& settings)
        {
            const CString sTypes = settings.ResolveFile(CDirectorySettings::_FOLDER_COMMON_, "advisortypes.txt");
            // Only this file may be absent: the replacing mod has no advisor types, while each
            // setup here supplies cultures.
            if (CHostPath::Exists(CHostPath::ForReading(sTypes)))
            {
                CPersistentReader reader(new CTextLexer(sTypes), sTypes);
                GetAdvisorTypeDatabase()->Load(reader);
            }
            const CString sCultures = settings.ResolveFile(CDirectorySettings::_FOLDER_COMMON_, "cultures.txt");
            CPersistentReader reader(new CTextLexer(sCultures), sCultures);
            GetCultureDatabase()->Load(reader);
        }

        CTempFolder _game;
        CTempFolder _user;
        // Must be declared after _user, whose path it takes. Members are destroyed in reverse, so
        // this goes before the folder it names.
        CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
        CString _sOldGameFolder;
    };

    TEST_F(DatabaseFilesTest, ExtendingModSuppliesItsOwnFilesAndTheBaseTheRest)
    {
        CDirectorySettings settings;
        ASSERT_TRUE(settings.LoadMod("ext"));
        Load(settings);
        EXPECT_NE(nullptr, GetAdvisorTypeDatabase()->Find("mod_type"));
        // The mod's file stands in for the base file as a whole; the two are not merged.
        EXPECT_EQ(nullptr, GetAdvisorTypeDatabase()->Find("base_type"));
        EXPECT_NE(nullptr, GetCultureDatabase()->Find("base_culture"));
    }

    TEST_F(DatabaseFilesTest, ReplacingModSuppliesEveryFile)
    {
        CDirectorySettings settings;
        ASSERT_TRUE(settings.LoadMod("rep"));
        Load(settings);
        // Zero, not one: without a file Load is never called, so even the null type is absent.
        EXPECT_EQ(0, GetAdvisorTypeDatabase()->GetCount());     // the mod has none, the base is not read
        EXPECT_NE(nullptr, GetCultureDatabase()->Find("mod_culture"));
        EXPECT_EQ(nullptr, GetCultureDatabase()->Find("base_culture"));
    }

    TEST_F(DatabaseFilesTest, WithoutAModTheBaseGameIsRead)
    {
        // Both mods lie in the game folder, but they take no part until LoadMod names one.
        CDirectorySettings settings;
        Load(settings);
        EXPECT_NE(nullptr, GetAdvisorTypeDatabase()->Find("base_type"));
        EXPECT_NE(nullptr, GetCultureDatabase()->Find("base_culture"));
    }
}
