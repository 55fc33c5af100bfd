// The generated assets are made from the sources alone: running the generator again gives the
// very bytes that the build put into the game folder.
#include "bundledworld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

#if defined(QEV_WORLDGEN) && defined(QEV_DATA_DIR)
namespace
{
    // Binary mode keeps the bytes as they are on disk. An empty file and one that cannot be opened
    // both give an empty string, so the callers also check existence or size.
    std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The walk goes over the fresh output and looks up each file in the game folder, not the other
    // way round. A file that exists in the game folder alone is therefore not reported.
    TEST(WorldGenerator, SameSourcesGiveTheSameBytes)
    {
        // The process id keeps parallel runs apart. Clearing the folder first matters because
        // leftovers of an earlier process with the same id would be walked and compared as if just
        // generated.
        fs::path out = fs::temp_directory_path() / ("qev_worldgen_" + std::to_string(::getpid()));
        fs::remove_all(out);
        fs::create_directories(out);
        // The quotes let the paths contain spaces, and the redirect drops what the generator
        // prints to the error stream.
        std::string sCommand =
            std::string("\"") + QEV_WORLDGEN + "\" \"" + QEV_DATA_DIR + "\" \"" + out.string() + "\" 2>/dev/null";
        ASSERT_EQ(std::system(sCommand.c_str()), 0);
        int iCompared = 0;
        for (const auto& entry : fs::recursive_directory_iterator(out))
        {
            if (!entry.is_regular_file())
                continue;
            // The path below the output folder is the link between both trees: map/provinces.bmp
            // in the temporary folder is compared with map/provinces.bmp in the game folder.
            fs::path relative = fs::relative(entry.path(), out);
            SCOPED_TRACE(relative.string());
            fs::path built = fs::path(CBundledWorld::Get()._sGameDir) / relative;
            ASSERT_TRUE(fs::exists(built));
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files
            // into the log.
            EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(built)) << "differs from the build's copy";
            ++iCompared;
        }
        // Without a lower bound, a generator that succeeds but writes nothing would pass, since
        // the loop would have nothing to compare.
        EXPECT_GE(iCompared, 9);
        fs::remove_all(out);
    }

    TEST(WorldGenerator, RefusesSourcesThatDisagreeWithTheMapDefinition)
    {
        fs::path root = fs::temp_directory_path() / ("qev_worldgen_bad_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // The sources are copied so that the map definition can be replaced without touching the
        // real data folder.
        fs::copy(QEV_DATA_DIR, root / "data", fs::copy_options::recursive);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the generator reads it.
        std::ofstream(root / "data" / "map" / "default.map") << "max_provinces = 10\nsea_starts = 5\n";
        std::string sCommand = std::string("\"") + QEV_WORLDGEN + "\" \"" + (root / "data").string() + "\" \"" +
                               (root / "game").string() + "\" 2>/dev/null";
        EXPECT_NE(std::system(sCommand.c_str()), 0);
        EXPECT_FALSE(fs::exists(root / "game" / "map" / "provinces.bmp"));
        fs::remove_all(root);
    }

    // Cursor sources that cannot make a cursor the game can read: each ends the generator
    // before it writes anything.
    TEST(WorldGenerator, RefusesCursorSourcesItCannotDraw)
    {
        // This text goes in front of every case, so K and W are the known letters. That is why X
        // has no colour below, and why a further "colour K" line is a second definition.
        const std::string sColours = "colour K 0 0 0\ncolour W 255 255 255\n";
        // Each source is meant to break the one rule its label names. The limits are crossed
        // narrowly: 33 letters at scale 8 make 264 pixels where 32 would make 256, column 2 lies
        // just past a row of two letters (columns 0 and 1), and 256 is one above the largest
        // colour value.
        const std::vector<std::pair<const char*, std::string>> aCases = {
            {"a letter without a colour", "cursor a.cur\nframe\nKX\nend\n"},
            {"rows of two widths", "cursor a.cur\nframe\nKW\nK\nend\n"},
            {"frames of two sizes", "cursor a.ani\nrate 5\nframe\nKW\nend\nframe\nKWK\nend\n"},
            {"two frames of a still cursor", "cursor a.cur\nframe\nKW\nend\nframe\nWK\nend\n"},
            {"an animation without its rate", "cursor a.ani\nframe\nKW\nend\n"},
            {"a cursor without a frame", "cursor a.cur\nhotspot 0 0\n"},
            {"a frame without its end", "cursor a.cur\nframe\nKW\n"},
            {"a name that leaves the folder", "cursor ../a.cur\nframe\nKW\nend\n"},
            {"a name of another kind", "cursor a.bmp\nframe\nKW\nend\n"},
            {"the same cursor twice", "cursor a.cur\nframe\nK\nend\ncursor a.cur\nframe\nK\nend\n"},
            {"a hot spot outside the grid", "cursor a.cur\nhotspot 2 0\nframe\nKW\nend\n"},
            {"more than 256 pixels", "cursor a.cur\nscale 8\nframe\n" + std::string(33, 'K') + "\nend\n"},
            {"a colour out of range", "colour R 256 0 0\ncursor a.cur\nframe\nR\nend\n"},
            {"a colour given twice", "colour K 1 1 1\ncursor a.cur\nframe\nK\nend\n"},
            {"a key before the first cursor", "hotspot 0 0\ncursor a.cur\nframe\nK\nend\n"},
        };
        fs::path root = fs::temp_directory_path() / ("qev_worldgen_cursors_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(QEV_DATA_DIR, root / "data", fs::copy_options::recursive);
        for (const auto& [pCase, sSource] : aCases)
        {
            SCOPED_TRACE(pCase);
            // Truncating replaces the source of the previous case, so no case sees the text of
            // another. The rest of the copied data stays as it was, which leaves the cursor file
            // as the reason to fail.
            std::ofstream(root / "data" / "source" / "gfx" / "cursors.txt", std::ios::trunc) << sColours << sSource;
            std::string sCommand = std::string("\"") + QEV_WORLDGEN + "\" \"" + (root / "data").string() + "\" \"" +
                                   (root / "game").string() + "\" 2>/dev/null";
            EXPECT_NE(std::system(sCommand.c_str()), 0);
            // Even an empty game folder counts as output here, so the sources have to be rejected
            // before the folder is created.
            EXPECT_FALSE(fs::exists(root / "game")) << "wrote before it failed";
            // If a case did write something, removing it keeps the following cases from failing on
            // its leftovers.
            fs::remove_all(root / "game");
        }
        fs::remove_all(root);
    }

    // Animation sources the game could not read as written: each ends the generator before
    // it writes anything.
    TEST(WorldGenerator, RefusesAnimationSourcesItCannotBuild)
    {
        // A box line that the cases share, so that what differs is the line under test. On its own
        // it is the first case, since no animation precedes it.
        const std::string sBox = "box b 0 0 0 1 1 1 0 0 1 1\n";
        // The effect frame case differs from its neighbours in the third number alone, 2 instead
        // of 0. The order case gives box b a key at 2 and then one at 1.
        const std::vector<std::pair<const char*, std::string>> aCases = {
            {"a box before any animation", sBox},
            {"a name that leaves the folder", "animation ../a.zyva 2 1 0 -\n" + sBox},
            {"an effect frame past the last", "animation a.zyva 2 1 2 -\n" + sBox},
            {"a key of no box", "animation a.zyva 2 1 0 -\n" + sBox + "key c 0 0 0 0 0\n"},
            {"keys out of order", "animation a.zyva 4 1 0 -\n" + sBox + "key b 2 0 0 0 0\nkey b 1 0 0 0 0\n"},
            {"a locator name with a quote", "animation a.zyva 2 1 0 -\n" + sBox + "locator a\"b b 0 0 0\n"},
            {"an animation without a box", "animation a.zyva 2 1 0 -\n"},
        };
        fs::path root = fs::temp_directory_path() / ("qev_worldgen_anims_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(QEV_DATA_DIR, root / "data", fs::copy_options::recursive);
        for (const auto& [pCase, sSource] : aCases)
        {
            SCOPED_TRACE(pCase);
            std::ofstream(root / "data" / "source" / "gfx" / "anims.txt", std::ios::trunc) << sSource;
            std::string sCommand = std::string("\"") + QEV_WORLDGEN + "\" \"" + (root / "data").string() + "\" \"" +
                                   (root / "game").string() + "\" 2>/dev/null";
            EXPECT_NE(std::system(sCommand.c_str()), 0);
            EXPECT_FALSE(fs::exists(root / "game")) << "wrote before it failed";
            fs::remove_all(root / "game");
        }
        fs::remove_all(root);
    }

    // The bundled cursors as the game's cursor reader takes them: the icon container of a
    // cursor, or the animated form whose frames are such containers, 32 x 32 pixels.
    TEST(WorldGenerator, CursorsAreCursorFilesOfTheirKind)
    {
        const fs::path folder = fs::path(CBundledWorld::Get()._sGameDir) / "gfx" / "cursors";
        int iCursors = 0;
        for (const auto& entry : fs::directory_iterator(folder))
        {
            const std::string sName = entry.path().filename().string();
            SCOPED_TRACE(sName);
            const std::string sBytes = ReadAll(entry.path());
            ASSERT_GE(sBytes.size(), 62u);
            // An animation's first frame follows its header and the frame list's own tags.
            const bool bAnimated = sName.size() > 4 && sName.substr(sName.size() - 4) == ".ani";
            std::size_t iFrame = 0;
            if (bAnimated)
            {
                EXPECT_EQ(sBytes.substr(0, 4), "RIFF");
                EXPECT_EQ(sBytes.substr(8, 8), "ACONanih");
                EXPECT_EQ(sBytes.substr(56, 4), "LIST");
                EXPECT_EQ(sBytes.substr(64, 8), "framicon");
                // After the eight characters at 64 come the four size bytes of the icon chunk, so
                // the first frame's data begins at 64 + 8 + 4 = 76.
                iFrame = 76;
            }
            // For an animation this asks for at least 76 + 62 = 138 bytes, which keeps the reads
            // below inside the string; substr throws when its start lies past the end.
            ASSERT_GE(sBytes.size(), iFrame + 62);
            // The explicit length is needed because the text starts with a zero byte and would
            // otherwise be empty. The three little-endian words are reserved 0, type 2 for a
            // cursor (an icon has 1) and one image.
            EXPECT_EQ(sBytes.substr(iFrame, 6), std::string("\0\0\2\0\1\0", 6));
            // Width and height take one byte each, and 0x20 is 32.
            EXPECT_EQ(sBytes.substr(iFrame + 6, 2), "\x20\x20");
            ++iCursors;
        }
        // Every entry of the folder is counted, so a stray file changes the total just as a
        // missing cursor does.
        EXPECT_EQ(iCursors, 10);
    }
} // namespace
#endif
