// The generated assets are made from the sources alone: running the generator again gives the
// very bytes that the build put into the game folder.
#include "bundledworld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

#if defined(QEV_WORLDGEN) && defined(QEV_DATA_DIR)
namespace
{
    std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TEST(WorldGenerator, SameSourcesGiveTheSameBytes)
    {
        fs::path out = fs::temp_directory_path() / ("qev_worldgen_" + std::to_string(::getpid()));
        fs::remove_all(out);
        fs::create_directories(out);
        std::string sCommand =
            std::string("\"") + QEV_WORLDGEN + "\" \"" + QEV_DATA_DIR + "\" \"" + out.string() + "\" 2>/dev/null";
        ASSERT_EQ(std::system(sCommand.c_str()), 0);
        int iCompared = 0;
        for (const auto& entry : fs::recursive_directory_iterator(out))
        {
            if (!entry.is_regular_file())
                continue;
            fs::path relative = fs::relative(entry.path(), out);
            SCOPED_TRACE(relative.string());
            fs::path built = fs::path(CBundledWorld::Get()._sGameDir) / relative;
            ASSERT_TRUE(fs::exists(built));
            EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(built)) << "differs from the build's copy";
            ++iCompared;
        }
        EXPECT_GE(iCompared, 9);
        fs::remove_all(out);
    }

    TEST(WorldGenerator, RefusesSourcesThatDisagreeWithTheMapDefinition)
    {
        fs::path root = fs::temp_directory_path() / ("qev_worldgen_bad_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(QEV_DATA_DIR, root / "data", fs::copy_options::recursive);
        std::ofstream(root / "data" / "map" / "default.map") << "max_provinces = 10\nsea_starts = 5\n";
        std::string sCommand = std::string("\"") + QEV_WORLDGEN + "\" \"" + (root / "data").string() + "\" \"" +
                               (root / "game").string() + "\" 2>/dev/null";
        EXPECT_NE(std::system(sCommand.c_str()), 0);
        EXPECT_FALSE(fs::exists(root / "game" / "map" / "provinces.bmp"));
        fs::remove_all(root);
    }
} // namespace
#endif
