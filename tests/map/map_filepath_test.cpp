/*
 * Checks which folder a map file is taken from without a mod, with a mod that replaces the map
 * folder and with one that extends it, and where the caches go. UseMod has to run before the map
 * is loaded, because the paths depend on the active mod.
 */
#include <gtest/gtest.h>

#include "map/mapcache.h"
#include "map/terrain.h"
#include "mapfixture.h"
#include "shell/directorysettings.h"

namespace
{
    class CMapFilePathTest : public CMapFixture
    {
    protected:
        void TearDown() override
        {
            // The directory settings are dropped before the base class cleans up, so no mod stays
            // active for the next test.
            DestroyDirectorySettings();
            CMapFixture::TearDown();
        }

        void UseMod(const std::string& sModeLine)
        {
            _game.Put("mod/m.mod", "name = \"M\"\n" + sModeLine + "\n");
            CreateDirectorySettings();
            // A failing ASSERT leaves only UseMod, not the test that called it.
            ASSERT_TRUE(GetDirectorySettings()->LoadMod("m"));
        }
    };
}

TEST_F(CMapFilePathTest, WithoutAModTheBaseFolder)
{
    EXPECT_EQ(CString("map\\default.map"), GetMapFilePath("default.map"));
    CreateDirectorySettings();
    EXPECT_EQ(CString("map\\default.map"), GetMapFilePath("default.map"));
}

TEST_F(CMapFilePathTest, AReplacingModAlwaysTheModFolder)
{
    UseMod("replace = map");
    // The mod has no terrain.txt here, yet the path still points into it: a replaced folder has no
    // fallback.
    EXPECT_EQ(CString("mod\\m\\map\\terrain.txt"), GetMapFilePath("terrain.txt"));
}

TEST_F(CMapFilePathTest, AnExtendingModItsOwnFileWhereItHasOne)
{
    UseMod("extend = map");
    _game.Put("mod/m/map/terrain.txt", "steppe = { color = { 0 2 } }\nocean = { color = { 1 } }\n");
    CHostPath::ClearCache();
    EXPECT_EQ(CString("mod\\m\\map\\terrain.txt"), GetMapFilePath("terrain.txt"));
    EXPECT_EQ(CString("map\\definitions.csv"), GetMapFilePath("definitions.csv"));
    CMapLogic& map = Load();
    EXPECT_NE(nullptr, map.FindTerrain("steppe"));
    // The mod's terrain.txt is read instead of the base file, not merged with it, so plains is
    // gone.
    EXPECT_EQ(nullptr, map.FindTerrain("plains"));
}

TEST_F(CMapFilePathTest, AnExtendingModKeepsItsOwnCachesEvenWhereItHasNoFile)
{
    // True only if the path starts with the prefix, since rfind from position 0 cannot match
    // further on.
    const auto InModMap = [](const CString& sPath) { return sPath.ToStdString().rfind("mod\\m\\map\\", 0) == 0; };
    EXPECT_FALSE(InModMap(GetMapCacheFilePath("cache/map.bin")));
    UseMod("extend = map");
    CHostPath::ClearCache();
    EXPECT_TRUE(InModMap(GetMapCacheFilePath("cache/map.bin")));
    Load();
    EXPECT_TRUE(InModMap(GetMapLogic()->GetProvinceTemplate(2)->GetPathCacheFile()));
    const CMapCache cache;
    EXPECT_TRUE(InModMap(cache.GetPath()));
    EXPECT_TRUE(std::filesystem::exists(_user.Join("mod/m/map/cache/map.bin")));
    EXPECT_TRUE(std::filesystem::exists(_user.Join("mod/m/map/cache/2-paths.bin")));
    // The base game's cache must stay untouched, or base map and mod would overwrite each other's
    // data.
    EXPECT_FALSE(std::filesystem::exists(_user.Join("map/cache/map.bin")));
}
