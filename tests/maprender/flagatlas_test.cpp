// The flag atlas: its grid from the number of countries, the cell of each country, the
// texture composed from one picture per country with a white cell for a missing one, and
// its cache in the user folder with the rules that make it stale.
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/hostpath.h"
#include "render/ddsreader.h"
#include "render/ddswriter.h"
#include "render/nullrenderdevice.h"
#include "render/textureimage.h"

#include "gametypestest.h"
#include "render/devicetexture.h"

using namespace gametypestest;

namespace
{
// Helpers for reading colours out of an atlas and messages out of the log, shared by the tests
// that build an atlas directly and those that go through its cache.
class FlagAtlas : public GameTypesFixture
{
protected:
    // The atlas texel at the texture coordinates.
    static std::uint32_t TexelAt(const CDeviceTexture& texture, float fU, float fV)
    {
        // The cast cuts down to the texel that contains the point: 0.5 on a width of 256 gives
        // 128. The coordinates must stay below 1, since 1.0 would give x equal to the width and
        // land in the next row.
        const std::uint32_t x = static_cast<std::uint32_t>(fU * static_cast<float>(texture.GetWidth()));
        const std::uint32_t y = static_cast<std::uint32_t>(fV * static_cast<float>(texture.GetHeight()));
        return texture.GetTexels()[y * texture.GetWidth() + x];
    }

    // Counts log entries, not occurrences: an entry holding the text twice adds one.
    int Count(const char* pText) const
    {
        int iCount = 0;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            iCount += entry._sText.Find(CString(pText)) != CString::npos ? 1 : 0;
        return iCount;
    }

    // Reads the middle of a country's cell by adding half a cell to its corner. On a 4 x 2 grid
    // country 3 starts at (0.5, 0) and is read at (0.625, 0.25), well away from its neighbours.
    static std::uint32_t CellTexel(const CFlagAtlas& atlas, int iCountry)
    {
        const CIntPair grid = atlas.GetGridSize();
        const CVector2 uv = atlas.GetFlagUV(iCountry);
        return TexelAt(*atlas.GetTexture(), uv.x + 0.5f / static_cast<float>(grid.x),
                       uv.y + 0.5f / static_cast<float>(grid.y));
    }
};

// Copies the whole texture so that two atlases can be compared with one check. Widening the width
// first keeps the product in size_t.
std::vector<std::uint32_t> Texels(const CDeviceTexture& texture)
{
    const std::uint32_t* p = texture.GetTexels();
    return std::vector<std::uint32_t>(p, p + static_cast<std::size_t>(texture.GetWidth()) * texture.GetHeight());
}

// Alpha, red, green and blue from the top byte down. RED with its red and blue swapped is not
// BLUE, so a mix-up of the channels fails the comparisons. WHITE is what a cell without a picture
// shows.
constexpr std::uint32_t RED = 0xFFC01010u;
constexpr std::uint32_t BLUE = 0xFF1020C0u;
constexpr std::uint32_t GREEN = 0xFF10A020u;
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;

// A game folder of flag pictures and a user folder for the cache, both temporary; the
// paths the atlas gets are relative, as the game's are.
class FlagCache : public FlagAtlas
{
public:
    void SetUp() override
    {
        FlagAtlas::SetUp();
        _pFolder = std::make_unique<rendertest::CScratchFolder>();
        const char* pUser = std::getenv("QEV_USER_DIR");
        // A variable that was unset has to be unset again in TearDown, which an empty saved string
        // alone could not tell.
        _bHadUser = pUser != nullptr;
        _sOldUser = _bHadUser ? pUser : "";
        // Sends the cache files into the scratch folder, so a run leaves the real user folder
        // alone.
        setenv("QEV_USER_DIR", _pFolder->Path("user").c_str(), 1);
        _sOldGame = CHostPath::GetGameFolder();
        CHostPath::SetGameFolder(CString(_pFolder->Path("game")));
        // Resolved paths are remembered, so they are dropped once both folders have changed.
        CHostPath::ClearCache();
        // DAN gets no picture; the tests use it as the missing flag.
        Picture("SWE", RED);
        Picture("ENG", BLUE);
        _folders._sCacheFolder = "gfx\\flags";
        _folders._sBasePath = "gfx";
    }

    void TearDown() override
    {
        // The old folders are put back and the remembered paths dropped before the scratch folder
        // is deleted, so a later test does not resolve a name into a folder that is gone.
        CHostPath::SetGameFolder(_sOldGame);
        if (_bHadUser)
            setenv("QEV_USER_DIR", _sOldUser.c_str(), 1);
        else
            unsetenv("QEV_USER_DIR");
        CHostPath::ClearCache();
        _pFolder.reset();
        FlagAtlas::TearDown();
    }

    // Writes an 8 x 8 picture of one colour, replacing one of the same name, and drops the
    // remembered paths so that the new file is found.
    void Picture(const std::string& sTag, std::uint32_t iColor, const std::string& sFolder = "game/gfx/flags/")
    {
        _pFolder->Write(sFolder + sTag + ".tga", rendertest::MakeTga32(8, 8, std::vector<std::uint32_t>(64, iColor)));
        CHostPath::ClearCache();
    }

    // User and Game give the real files behind the atlas's relative names, so that tests can
    // check, age, damage or remove them.
    std::filesystem::path User(const std::string& sName) const { return _pFolder->Path("user/gfx/flags/" + sName); }
    std::filesystem::path Game(const std::string& sName) const { return _pFolder->Path("game/gfx/flags/" + sName); }

    // Loads the atlas; true when it was composed from the pictures.
    bool Load(CFlagAtlas& atlas, const std::vector<CString>& asTags, bool bRebuild = false)
    {
        // Tests also change files behind the path cache's back, so it is emptied before each load.
        CHostPath::ClearCache();
        atlas.Load(_folders, asTags, *_pGraphics->GetDevice(), bRebuild);
        return atlas.WasRebuilt();
    }

    std::unique_ptr<rendertest::CScratchFolder> _pFolder;
    CFlagAtlas::SFolders _folders;
    // The place in the list is the country's number: SWE is 1, DAN 2, ENG 3. 1AB starts with a
    // digit, so no picture is expected for it. Five entries make a grid of 4 x 2.
    const std::vector<CString> _asTags{"---", "SWE", "DAN", "ENG", "1AB"};
    bool _bHadUser = false;
    std::string _sOldUser;
    CString _sOldGame;
};
}

TEST(FlagAtlasGrid, FollowsThePowerOfTwoRule)
{
    struct SCase
    {
        int iEntries;
        int iColumns;
        int iRows;
    };
    // The pairs agree with taking the square root and going up to a power of two, from the root
    // rounded up for the columns and from its whole part for the rows. For 257 the root is just
    // over 16, giving 32 and 16; for 300 it is about 17.3, giving 32 both ways although 32 x 16
    // cells would hold them. No entries still give one cell, so dividing by the grid stays
    // defined.
    const SCase aCases[] = {{1, 1, 1},   {2, 2, 1},    {4, 2, 2},    {5, 4, 2},    {16, 4, 4},  {36, 8, 8},
                            {80, 16, 8}, {257, 32, 16}, {256, 16, 16}, {300, 32, 32}, {0, 1, 1}};
    for (const SCase& c : aCases)
    {
        const CIntPair grid = CFlagAtlas::ComputeGridSize(c.iEntries);
        EXPECT_EQ(c.iColumns, grid.x) << c.iEntries;
        EXPECT_EQ(c.iRows, grid.y) << c.iEntries;
    }
}

TEST_F(FlagAtlas, PlacesCountriesRowByRowWithIndexZeroTakenAsOne)
{
    CGraphics& graphics = MakeGraphics();
    CFlagAtlas atlas;
    // 257 entries are the numbers 0 to 256, which makes 257 the first number the atlas does not
    // hold. The null pictures are accepted as missing flags.
    atlas.Build(std::vector<const CTextureImage*>(257, nullptr), *graphics.GetDevice());
    EXPECT_EQ(CIntPair(32, 16), atlas.GetGridSize());
    EXPECT_EQ(CVector2(0.0f, 0.0f), atlas.GetFlagUV(1));
    // Country 1 takes cell 0, so 33 takes cell 32, the first of the second row on a grid 32 wide.
    // Country 32 ends the first row in column 31.
    EXPECT_EQ(CVector2(0.0f, 1.0f / 16.0f), atlas.GetFlagUV(33));
    EXPECT_EQ(CVector2(31.0f / 32.0f, 0.0f), atlas.GetFlagUV(32));
    EXPECT_EQ(atlas.GetFlagUV(1), atlas.GetFlagUV(0));
    // An index the atlas does not hold gets the first cell too, never one outside the texture.
    EXPECT_EQ(atlas.GetFlagUV(1), atlas.GetFlagUV(257));
    ASSERT_NE(atlas.GetTexture(), nullptr);
    // Cells of 64 x 64 texels: 32 * 64 = 2048 and 16 * 64 = 1024.
    EXPECT_EQ(2048u, atlas.GetTexture()->GetWidth());
    EXPECT_EQ(1024u, atlas.GetTexture()->GetHeight());
}

TEST_F(FlagAtlas, ComposesEachPictureIntoItsCellAndLeavesMissingOnesWhite)
{
    CGraphics& graphics = MakeGraphics();
    rendertest::CScratchFolder folder;
    const std::vector<std::uint32_t> aRed(8 * 4, RED);
    const std::vector<std::uint32_t> aBlue(64 * 64, BLUE);
    // Neither the size nor the shape of a cell, so this picture has to be stretched; ENG below has
    // the cell's 64 x 64 already.
    folder.Write("flags/SWE.tga", rendertest::MakeTga32(8, 4, aRed));
    folder.Write("flags/ENG.tga", rendertest::MakeTga32(64, 64, aBlue));
    CFlagAtlas atlas;
    CFlagAtlas::SFolders folders;
    folders._sCacheFolder = CString(folder.Path("flags"));
    folders._sBasePath = CString(folder.Path(""));
    atlas.Load(folders, {"---", "SWE", "DAN", "ENG", "REB"}, *graphics.GetDevice(), false);

    ASSERT_NE(atlas.GetTexture(), nullptr);
    const CDeviceTexture& texture = *atlas.GetTexture();
    const CIntPair grid = atlas.GetGridSize();
    ASSERT_EQ(CIntPair(4, 2), grid);
    const float fCellU = 1.0f / static_cast<float>(grid.x);
    const float fCellV = 1.0f / static_cast<float>(grid.y);
    struct SCase
    {
        int iCountry;
        std::uint32_t iColor;
    };
    // A picture of another size is scaled into the whole cell; DAN and REB have none.
    for (const SCase& c : {SCase{1, RED}, SCase{2, WHITE}, SCase{3, BLUE}, SCase{4, WHITE}})
    {
        // With 64 texels to a cell the three fractions hit texels 0, 32 and 63 in both directions.
        // A picture that filled just part of its cell, or ran into the next one, would show at one
        // of them.
        const CVector2 uv = atlas.GetFlagUV(c.iCountry);
        for (const float f : {0.01f, 0.5f, 0.99f})
            EXPECT_EQ(c.iColor, TexelAt(texture, uv.x + f * fCellU, uv.y + f * fCellV)) << c.iCountry << " at " << f;
    }
    EXPECT_TRUE(_pLog->Contains("Missing flag for DAN"));
    EXPECT_TRUE(_pLog->Contains("Missing flag for REB"));
    EXPECT_FALSE(_pLog->Contains("Missing flag for SWE"));
}

TEST(FlagAtlasNames, ExpectsPicturesOnlyForTagsThatStartWithALetter)
{
    // The order of the tags and their case are kept. The placeholder, the tag with a digit in
    // front and the empty tag give no name.
    const std::vector<CString> asNames = CFlagAtlas::GetExpectedNames({"---", "SWE", "1AB", "dan", ""});
    EXPECT_EQ((std::vector<CString>{"SWE.tga", "dan.tga"}), asNames);
}

TEST(FlagAtlasNames, PutsTheCacheInTheModsFlagsFolderInBothModModes)
{
    CFlagAtlas::SFolders folders;
    folders._sCacheFolder = "gfx\\flags";
    folders._sBasePath = "gfx";
    folders._sModPath = "mod\\mymod\\gfx";
    // No mode is set yet, so the mod path, though filled in, is not used.
    EXPECT_EQ(CString("gfx\\flags\\flagfiles.txt"), CFlagAtlas::GetCachePath(folders, CFlagAtlas::_LIST_FILE_));
    for (int iMode : {1, 2})
    {
        folders._iMode = iMode;
        EXPECT_EQ(CString("mod\\mymod\\gfx/flags/flagfiles.dds"),
                  CFlagAtlas::GetCachePath(folders, CFlagAtlas::_TEXTURE_FILE_));
    }
    folders._iMode = 1;
    // In mode 1 the picture's path lies in the mod's folder too. Mode 2, where the base game's
    // pictures also count, is tested with real files further down.
    EXPECT_EQ(CString("mod\\mymod\\gfx/flags/SWE.tga"), CFlagAtlas::GetPicturePath(folders, "SWE.tga"));
}

TEST_F(FlagCache, IsBuiltInTheUserFolderOnceAndLoadedAtTheNextStart)
{
    MakeGraphics();
    CFlagAtlas first;
    EXPECT_TRUE(Load(first, _asTags));
    EXPECT_TRUE(std::filesystem::exists(User("flagfiles.txt")));
    EXPECT_TRUE(std::filesystem::exists(User("flagfiles.dds")));
    // The game folder is never written.
    EXPECT_FALSE(std::filesystem::exists(Game("flagfiles.txt")));
    EXPECT_FALSE(std::filesystem::exists(Game("flagfiles.dds")));
    std::ifstream list(User("flagfiles.txt"), std::ios::binary);
    const std::string sList((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    // The list holds the expected names, each followed by a space. DAN is in it although its
    // picture is missing, and 1AB is not.
    EXPECT_EQ("SWE.tga DAN.tga ENG.tga ", sList);

    // Emptied so that the counts at the end cover the second load alone.
    _pLog->Clear();
    CFlagAtlas second;
    EXPECT_FALSE(Load(second, _asTags));
    ASSERT_NE(second.GetTexture(), nullptr);
    EXPECT_EQ(first.GetTexture()->GetWidth(), second.GetTexture()->GetWidth());
    EXPECT_EQ(Texels(*first.GetTexture()), Texels(*second.GetTexture()));
    EXPECT_EQ(RED, CellTexel(second, 1));
    EXPECT_EQ(WHITE, CellTexel(second, 2));
    EXPECT_EQ(BLUE, CellTexel(second, 3));
    // Still missing, still logged, once.
    EXPECT_EQ(1, Count("Missing flag for DAN"));
    // 1AB is absent from the list of names but is still reported as a missing flag.
    EXPECT_EQ(1, Count("Missing flag for 1AB"));
}

TEST_F(FlagCache, IsRebuiltOnlyWhenItNoLongerMatchesThePictures)
{
    MakeGraphics();
    // A whole hour either way puts a file clearly before or after the cache, however coarse the
    // file system's clock is.
    const auto future = std::filesystem::file_time_type::clock::now() + std::chrono::hours(1);
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    struct SCase
    {
        const char* pWhat;
        std::function<void(FlagCache&)> change;
        std::vector<CString> asTags;   // empty: the fixture's
        // The answer expected both from IsCacheStale and, as a rebuild, from the Load after it.
        bool bStale;
    };
    // The names in the list are compared as a set, so another order is fine while a replaced name
    // is not. A picture that newly appears makes the cache stale even when it is older than the
    // cache, which a comparison of dates alone would miss.
    const std::vector<SCase> aCases = {
        {"nothing changed", [](FlagCache&) {}, {}, false},
        {"a picture touched", [&](FlagCache& f) { std::filesystem::last_write_time(f.Game("ENG.tga"), future); }, {},
         true},
        {"the names reordered",
         [](FlagCache& f) { std::ofstream(f.User("flagfiles.txt"), std::ios::binary) << "ENG.tga SWE.tga DAN.tga "; },
         {}, false},
        {"a name replaced",
         [](FlagCache& f) { std::ofstream(f.User("flagfiles.txt"), std::ios::binary) << "ENG.tga SWE.tga NOR.tga "; },
         {}, true},
        {"a country added", [](FlagCache&) {}, {"---", "SWE", "DAN", "ENG", "1AB", "NOR"}, true},
        {"a missing picture appears, older than the cache",
         [&](FlagCache& f) {
             f.Picture("DAN", GREEN);
             std::filesystem::last_write_time(f.Game("DAN.tga"), past);
         },
         {}, true},
        {"a picture vanishes", [](FlagCache& f) { std::filesystem::remove(f.Game("SWE.tga")); }, {}, true},
        {"the list deleted", [](FlagCache& f) { std::filesystem::remove(f.User("flagfiles.txt")); }, {}, true},
        {"the atlas deleted", [](FlagCache& f) { std::filesystem::remove(f.User("flagfiles.dds")); }, {}, true},
    };
    for (const SCase& c : aCases)
    {
        // Each case starts without a cache, without the DAN picture an earlier case may have left,
        // and with SWE and ENG written anew in case one was removed or touched.
        std::filesystem::remove_all(_pFolder->Path("user"));
        std::filesystem::remove(Game("DAN.tga"));
        Picture("SWE", RED);
        Picture("ENG", BLUE);
        CFlagAtlas built;
        ASSERT_TRUE(Load(built, _asTags)) << c.pWhat;
        // The pictures were written just before the cache. Ageing them rules out a tie in the file
        // times, and it comes before the change so that a case's own date stands.
        std::filesystem::last_write_time(Game("SWE.tga"), past);
        std::filesystem::last_write_time(Game("ENG.tga"), past);
        c.change(*this);
        // IsCacheStale is called directly here, without the clearing that the Load helper does.
        CHostPath::ClearCache();
        const std::vector<CString>& asTags = c.asTags.empty() ? _asTags : c.asTags;
        CFlagAtlas atlas;
        // Asked before Load, because a rebuild writes a fresh cache and the answer would then be
        // false.
        EXPECT_EQ(c.bStale, atlas.IsCacheStale(_folders, asTags)) << c.pWhat;
        EXPECT_EQ(c.bStale, Load(atlas, asTags)) << c.pWhat;
    }
}

TEST_F(FlagCache, IsRebuiltWhenAskedOrWhenItsAtlasCannotBeRead)
{
    MakeGraphics();
    CFlagAtlas atlas;
    ASSERT_TRUE(Load(atlas, _asTags));
    // The cache was written a moment ago and still matches; the flag alone forces the rebuild.
    EXPECT_TRUE(Load(atlas, _asTags, true));
    // Keeps a plausible start but no usable picture. The dates and names still match, so
    // IsCacheStale answers false, and it is Load that finds the file unreadable and composes the
    // atlas from the pictures again.
    std::ofstream(User("flagfiles.dds"), std::ios::binary) << "DDS not really";
    // Without older pictures the rebuild could come from the dates instead of the damaged file.
    std::filesystem::last_write_time(Game("SWE.tga"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::filesystem::last_write_time(Game("ENG.tga"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_FALSE(atlas.IsCacheStale(_folders, _asTags));
    EXPECT_TRUE(Load(atlas, _asTags));
    EXPECT_EQ(RED, CellTexel(atlas, 1));
    EXPECT_FALSE(_pLog->Contains("Exception"));
}

TEST_F(FlagCache, TakesTheModsPictureBeforeTheBaseGamesWhenTheModExtends)
{
    MakeGraphics();
    Picture("SWE", GREEN, "game/mod/mine/gfx/flags/");
    _folders._sModPath = "mod/mine/gfx";
    // In mode 2 the mod's SWE is taken first, while ENG, which the mod does not have, comes from
    // the base game.
    _folders._iMode = 2;
    CFlagAtlas atlas;
    EXPECT_TRUE(Load(atlas, _asTags));
    EXPECT_EQ(GREEN, CellTexel(atlas, 1));
    EXPECT_EQ(BLUE, CellTexel(atlas, 3));
    // The cache follows the mod, so the base game's own cache is not overwritten by an atlas with
    // the mod's flags.
    EXPECT_TRUE(std::filesystem::exists(_pFolder->Path("user/mod/mine/gfx/flags/flagfiles.dds")));
    EXPECT_FALSE(std::filesystem::exists(User("flagfiles.dds")));
}

TEST_F(FlagCache, WritesAnAtlasTheTextureReaderTakesBackTexelForTexel)
{
    MakeGraphics();
    CFlagAtlas atlas;
    ASSERT_TRUE(Load(atlas, _asTags));
    std::ifstream in(User("flagfiles.dds"), std::ios::binary);
    const std::vector<std::uint8_t> aBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CTextureImage image;
    CString sError;
    ASSERT_TRUE(CDdsReader::Read(aBytes.data(), aBytes.size(), image, sError)) << sError;
    // A DDS file opens with a 4-byte mark and a 124-byte header. Four bytes per texel and nothing
    // more mean an uncompressed picture without mip levels.
    EXPECT_EQ(128u + 4u * image.GetWidth() * image.GetHeight(), aBytes.size());
    EXPECT_EQ(Texels(*atlas.GetTexture()), image.GetTexels());
}

TEST_F(FlagCache, MakesSmallerCellsWhenTheDeviceTakesNoTextureThatLarge)
{
    MakeGraphics();
    SDeviceCaps caps = Device().GetCaps();
    // Cells of 64 would need a width of 4 * 64 = 256. The grid stays as it is and the cells shrink
    // instead, to 64 / 4 = 16, which makes the height 2 * 16 = 32.
    caps._iMaxTextureWidth = caps._iMaxTextureHeight = 64;
    Device().SetCaps(caps);
    CFlagAtlas atlas;
    ASSERT_TRUE(Load(atlas, _asTags));
    ASSERT_NE(atlas.GetTexture(), nullptr);
    EXPECT_EQ(CIntPair(4, 2), atlas.GetGridSize());
    EXPECT_EQ(CIntPair(16, 16), atlas.GetCellSize());
    EXPECT_EQ(64u, atlas.GetTexture()->GetWidth());
    EXPECT_EQ(32u, atlas.GetTexture()->GetHeight());
    // Coordinates depend on the grid alone, so smaller cells do not move them: country 3 is cell
    // 2, and 2 / 4 = 0.5.
    EXPECT_EQ(CVector2(0.5f, 0.0f), atlas.GetFlagUV(3));
    EXPECT_EQ(BLUE, CellTexel(atlas, 3));
    EXPECT_TRUE(_pLog->Contains("cells of 16 x 16"));
}

TEST_F(FlagCache, GoesOnWithAWhiteAtlasWhenTheDeviceMakesNone)
{
    MakeGraphics();
    // Set after the graphics are made, so that the failure meets the atlas's texture.
    Device().SetCreationFails(true);
    CFlagAtlas atlas;
    Load(atlas, _asTags);
    EXPECT_TRUE(_pLog->Contains("could not be made"));
    // The grid is worked out even when no texture can be made, so callers still get the usual
    // coordinates.
    EXPECT_EQ(CVector2(0.5f, 0.0f), atlas.GetFlagUV(3));
}
