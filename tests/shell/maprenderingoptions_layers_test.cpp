/*
 * Checks that the drawing switches and the 16-bit layer word stay in step. A setter changes its
 * flag and its bit together, toggling flips bits and takes the tree flag from bit 0, and reading
 * derives the bits from the flags once the block ends. The visible layers are the word and the
 * mask combined.
 */
#include <gtest/gtest.h>

#include "foundation/scripttesthelpers.h"
#include "shell/maprenderingoptions.h"

// The shadow flag starts off while its bit starts set; a setter or a read brings the two together.
TEST(MapRenderingOptionsLayers, StartsWithEveryLayer)
{
    CMapRenderingOptions options;
    EXPECT_TRUE(options.GetRenderTrees());
    EXPECT_FALSE(options.GetShadows());
    EXPECT_TRUE(options.GetOnMap());
    EXPECT_EQ(0xFFFFu, options.GetLayers());
    EXPECT_EQ(0xFFFFu, options.GetVisibleLayers());
    EXPECT_EQ(0, options.GetMapMode());
}

// Trees own 0x0001, shadows 0x0004 and the map switch 0x0040: 0xFFFF falls to 0xFFFE, 0xFFFA and
// 0xFFBA, then shadows add 4 again.
TEST(MapRenderingOptionsLayers, EachSwitchOwnsItsBit)
{
    CMapRenderingOptions options;
    options.SetRenderTrees(false);
    EXPECT_EQ(0xFFFEu, options.GetLayers());
    options.SetShadows(false);
    EXPECT_EQ(0xFFFAu, options.GetLayers());
    options.SetOnMap(false);
    EXPECT_EQ(0xFFBAu, options.GetLayers());
    options.SetShadows(true);
    EXPECT_EQ(0xFFBEu, options.GetLayers());
    EXPECT_TRUE(options.GetShadows());
}

TEST(MapRenderingOptionsLayers, VisibleLayersAreFlagsAndMask)
{
    CMapRenderingOptions options;
    options.SetRenderTrees(false);
    options.SetLayerMask(0xFF9A);
    options.SetMapMode(2);
    EXPECT_EQ(0xFF9Au & 0xFFFEu, options.GetVisibleLayers());
    EXPECT_EQ(2, options.GetMapMode());
}

// Toggling is an exclusive or: 0xFFFE with 0x0041 sets bit 0 and clears 0x0040, giving 0xFFBF.
TEST(MapRenderingOptionsLayers, ToggleSetsRenderTreesFromBitZero)
{
    CMapRenderingOptions options;
    options.ToggleLayers(0x0001);
    EXPECT_FALSE(options.GetRenderTrees());
    EXPECT_EQ(0xFFFEu, options.GetLayers());
    options.ToggleLayers(0x0041);
    EXPECT_TRUE(options.GetRenderTrees());
    EXPECT_EQ(0xFFBFu, options.GetLayers());
}

TEST(MapRenderingOptionsLayers, ReadingSetsTheBitsAtTheEndOfTheBlock)
{
    ScriptTest::CMemoryReader reader("renderTrees=no\nunknown=1\nonmap=no\n", false);
    CMapRenderingOptions options;
    options.Read(reader.Get());
    EXPECT_TRUE(reader->HasNoErrors());
    EXPECT_FALSE(options.GetRenderTrees());
    EXPECT_FALSE(options.GetOnMap());
    // Shadows is off: its bit is cleared too.
    EXPECT_EQ(0xFFBAu, options.GetLayers());
}

// The shadow switch is changed but never stored.
TEST(MapRenderingOptionsLayers, WritesTheTwoStoredKeysOnly)
{
    CMapRenderingOptions options;
    options.SetOnMap(false);
    options.SetShadows(true);
    std::string sText = ScriptTest::Write(false, [&](CPersistentWriter& writer) { options.WriteMembers(writer); });
    EXPECT_EQ("renderTrees=yes\nonmap=no\n", sText);
}
