// The flag atlas: its grid from the number of countries, the cell of each country, and the
// texture composed from one picture per country, with a white cell for a missing one.
#include <string>
#include <vector>

#include "gametypestest.h"
#include "render/devicetexture.h"

using namespace gametypestest;

namespace
{
class FlagAtlas : public GameTypesFixture
{
protected:
    // The atlas texel at the texture coordinates.
    static std::uint32_t TexelAt(const CDeviceTexture& texture, float fU, float fV)
    {
        const std::uint32_t x = static_cast<std::uint32_t>(fU * static_cast<float>(texture.GetWidth()));
        const std::uint32_t y = static_cast<std::uint32_t>(fV * static_cast<float>(texture.GetHeight()));
        return texture.GetTexels()[y * texture.GetWidth() + x];
    }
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
    atlas.Build(std::vector<const CTextureImage*>(257, nullptr), *graphics.GetDevice());
    EXPECT_EQ(CIntPair(32, 16), atlas.GetGridSize());
    EXPECT_EQ(CVector2(0.0f, 0.0f), atlas.GetFlagUV(1));
    EXPECT_EQ(CVector2(0.0f, 1.0f / 16.0f), atlas.GetFlagUV(33));
    EXPECT_EQ(CVector2(31.0f / 32.0f, 0.0f), atlas.GetFlagUV(32));
    EXPECT_EQ(atlas.GetFlagUV(1), atlas.GetFlagUV(0));
    // An index the atlas does not hold gets the first cell too, never one outside the texture.
    EXPECT_EQ(atlas.GetFlagUV(1), atlas.GetFlagUV(257));
    ASSERT_NE(atlas.GetTexture(), nullptr);
    EXPECT_EQ(2048u, atlas.GetTexture()->GetWidth());
    EXPECT_EQ(1024u, atlas.GetTexture()->GetHeight());
}

TEST_F(FlagAtlas, ComposesEachPictureIntoItsCellAndLeavesMissingOnesWhite)
{
    CGraphics& graphics = MakeGraphics();
    rendertest::CScratchFolder folder;
    const std::vector<std::uint32_t> aRed(8 * 4, 0xFFC01010u);
    const std::vector<std::uint32_t> aBlue(64 * 64, 0xFF1020C0u);
    folder.Write("flags/SWE.tga", rendertest::MakeTga32(8, 4, aRed));
    folder.Write("flags/ENG.tga", rendertest::MakeTga32(64, 64, aBlue));
    CFlagAtlas atlas;
    atlas.Load(CString(folder.Path("flags")), {"---", "SWE", "DAN", "ENG", "REB"}, *graphics.GetDevice());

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
    for (const SCase& c : {SCase{1, 0xFFC01010u}, SCase{2, 0xFFFFFFFFu}, SCase{3, 0xFF1020C0u}, SCase{4, 0xFFFFFFFFu}})
    {
        const CVector2 uv = atlas.GetFlagUV(c.iCountry);
        for (const float f : {0.01f, 0.5f, 0.99f})
            EXPECT_EQ(c.iColor, TexelAt(texture, uv.x + f * fCellU, uv.y + f * fCellV)) << c.iCountry << " at " << f;
    }
    EXPECT_TRUE(_pLog->Contains("Missing flag for DAN"));
    EXPECT_TRUE(_pLog->Contains("Missing flag for REB"));
    EXPECT_FALSE(_pLog->Contains("Missing flag for SWE"));
}

TEST_F(FlagAtlas, SkipsTagsThatDoNotStartWithALetter)
{
    CGraphics& graphics = MakeGraphics();
    rendertest::CScratchFolder folder;
    CFlagAtlas atlas;
    atlas.Load(CString(folder.Path("flags")), {"---", "---", "123"}, *graphics.GetDevice());
    EXPECT_FALSE(_pLog->Contains("Missing flag"));
    EXPECT_EQ(CVector2(0.5f, 0.0f), atlas.GetFlagUV(2));
}
