// The texture cache pads an image whose sides are not powers of two into the top-left
// corner of the next power-of-two texture; the slot keeps the image's own size.
#include <gtest/gtest.h>

#include "render/devicetexture.h"
#include "rendertest.h"

namespace
{
class TexturePaddingTest : public rendertest::GraphicsFixture
{
};
}

TEST_F(TexturePaddingTest, ANonPowerOfTwoImageIsPaddedTransparentAndKeepsItsSize)
{
    MakeGraphics();
    rendertest::CScratchFolder folder;
    const std::string sPath =
        folder.Write("odd.tga", rendertest::MakeTga32(48, 20, std::vector<std::uint32_t>(48 * 20, 0xFF336699u)));
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    const std::int32_t iId = textures.LoadTexture(CString(sPath), true);
    CDeviceTexture* pTexture = textures.GetTexture(iId);
    ASSERT_NE(pTexture, nullptr);
    EXPECT_EQ(pTexture->GetWidth(), 64u);
    EXPECT_EQ(pTexture->GetHeight(), 32u);
    EXPECT_EQ(textures.GetTextureSize(iId), CIntPair(48, 20));
    const std::uint32_t* pTexels = pTexture->GetTexels();
    EXPECT_EQ(pTexels[19 * 64 + 47], 0xFF336699u);
    EXPECT_EQ(pTexels[0 * 64 + 48], 0u);
    EXPECT_EQ(pTexels[20 * 64 + 0], 0u);
    textures.ReleaseTexture(iId);

    // A power-of-two image is taken as it is.
    const std::string sEven =
        folder.Write("even.tga", rendertest::MakeTga32(32, 8, std::vector<std::uint32_t>(32 * 8, 0xFF000000u)));
    const std::int32_t iEven = textures.LoadTexture(CString(sEven), true);
    EXPECT_EQ(textures.GetTexture(iEven)->GetWidth(), 32u);
    EXPECT_EQ(textures.GetTexture(iEven)->GetHeight(), 8u);
    textures.ReleaseTexture(iEven);
}
