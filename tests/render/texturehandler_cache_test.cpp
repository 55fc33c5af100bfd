// The texture cache: ids, references, the DDS beside a TGA, missing and broken files, the
// volume names and the report.
#include "rendertest.h"

#include "render/devicetexture.h"

using namespace rendertest;

namespace
{
// Runs each test on a handler of its own. The test framework builds a fresh fixture for every
// test, so ids start again at 0 and nothing cached by one test reaches the next.
class TextureHandlerTest : public GraphicsFixture
{
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        _handler.SetDevice(&_device);
    }

    // Declared before the handler on purpose: members are destroyed in reverse order, so the
    // device outlives the handler that was given its address.
    CNullRenderDevice _device;
    CTextureHandler _handler;
    CScratchFolder _folder;
};
}

TEST_F(TextureHandlerTest, DdsBesideTgaIsLoadedUnderTheTgaName)
{
    // The two files differ in both size and colour, 1 x 1 red against 2 x 1 green, so the checks
    // below show which of them was read.
    const std::string sTga = _folder.Write("flag.tga", MakeTga32(1, 1, {0xFFFF0000u}));
    std::vector<std::uint8_t> aDds = MakeDdsHeader(2, 1, 1, 0x41, nullptr, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    Put(aDds, 0xFF00FF00u, 4);
    Put(aDds, 0xFF00FF00u, 4);
    _folder.Write("flag.dds", aDds);

    const std::int32_t iId = _handler.LoadTexture(sTga.c_str(), true);
    ASSERT_EQ(iId, 0);
    EXPECT_EQ(_handler.GetTextureName(iId), CString(sTga));
    ASSERT_NE(_handler.GetTexture(iId), nullptr);
    EXPECT_EQ(_handler.GetTexture(iId)->GetTexels()[0], 0xFF00FF00u);
    EXPECT_EQ(_handler.GetTextureSize(iId), CIntPair(2, 1));
    // The second load finds the name already cached: it gives the same id and raises the reference
    // count to 2.
    EXPECT_EQ(_handler.LoadTexture(sTga.c_str(), true), iId);
    EXPECT_EQ(_handler.GetRefCount(iId), 2);
}

TEST_F(TextureHandlerTest, MissingFilesGiveAnIdWithoutATexture)
{
    const CString sMissing = _folder.Path("missing.tga").c_str();
    // A file that isn't there still takes an id. The second argument decides whether the log names
    // the missing file.
    const std::int32_t iQuiet = _handler.LoadTexture(sMissing, false);
    EXPECT_GE(iQuiet, 0);
    EXPECT_EQ(_handler.GetTexture(iQuiet), nullptr);
    EXPECT_FALSE(_pLog->Contains("Couldn't find texture"));

    const CString sOther = _folder.Path("other.tga").c_str();
    _handler.LoadTexture(sOther, true);
    EXPECT_TRUE(_pLog->Contains(CString("Couldn't find texture file: ") + sOther + "."));

    // Three bytes are fewer than a TGA header, so the file is found but can't be decoded; that
    // path logs two lines of its own.
    const std::string sBroken = _folder.Write("broken.tga", {1, 2, 3});
    const std::int32_t iBroken = _handler.LoadTexture(sBroken.c_str(), true);
    EXPECT_EQ(_handler.GetTexture(iBroken), nullptr);
    EXPECT_TRUE(_pLog->Contains(CString("D3DXCreateTextureFromFileEx failed for file: ") + sBroken.c_str()));
    EXPECT_TRUE(_pLog->Contains(CString("Failed to load texture: ") + sBroken.c_str()));

    _handler.LogTextureReport();
    EXPECT_TRUE(_pLog->Contains(CString(" *** ERROR *** ") + sMissing + " (1)  This texture wasn't loaded!"));
}

TEST_F(TextureHandlerTest, ReferencesIdsAndMemory)
{
    const std::string sFile = _folder.Write("a.tga", MakeTga32(256, 128, std::vector<std::uint32_t>(256 * 128, 0u)));
    const std::int32_t iFirst = _handler.LoadTexture(sFile.c_str(), true);
    // 256 x 128 texels at 4 bytes each are 131072 bytes; both sides are powers of two, so padding
    // adds nothing.
    EXPECT_EQ(_handler.GetMemoryEstimate(), 131072);
    // This takes a second reference. The first release therefore leaves the texture in place, and
    // the second drops the texture, its name and its share of the memory estimate.
    _handler.LoadTexture(sFile.c_str(), true);
    _handler.ReleaseTexture(iFirst);
    EXPECT_NE(_handler.GetTexture(iFirst), nullptr);
    _handler.ReleaseTexture(iFirst);
    EXPECT_EQ(_handler.GetTexture(iFirst), nullptr);
    EXPECT_EQ(_handler.GetTextureId(sFile.c_str()), -1);
    EXPECT_EQ(_handler.GetMemoryEstimate(), 0);
    EXPECT_EQ(_handler.GetTextureCount(), 0);

    // Ids rise: after 1, 2 and 3 and the release of 1, the next new one is 4.
    const std::int32_t i1 = _handler.LoadTexture("n1", false);
    _handler.LoadTexture("n2", false);
    _handler.LoadTexture("n3", false);
    _handler.ReleaseTexture(i1);
    EXPECT_EQ(_handler.LoadTexture("n4", false), i1 + 3);
    EXPECT_EQ(_handler.GetTexture(-1), nullptr);
    EXPECT_EQ(_handler.GetTexture(1000), nullptr);
    EXPECT_EQ(_handler.GetTextureSize(1000), CIntPair(0, 0));
    // No expectation follows these two: releasing an id or a name the cache doesn't hold just has
    // to return.
    _handler.ReleaseTexture(-5);
    _handler.ReleaseTexture("unknown");
}

TEST_F(TextureHandlerTest, AddedTexturesAndAFullCache)
{
    // A texture made by the caller goes in under a name, and a lookup by that name must give back
    // the very same pointer.
    CDeviceTexture* pTexture = _device.CreateTexture(256, 128, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    const std::int32_t iId = _handler.AddTexture("made", pTexture, CIntPair(256, 128));
    EXPECT_EQ(_handler.FindTexture("made"), pTexture);
    EXPECT_EQ(_handler.GetMemoryEstimate(), 131072);
    _handler.ReleaseTexture(iId);
    EXPECT_EQ(_handler.GetMemoryEstimate(), 0);

    // The names t0, t1 and so on are all different, so each load takes one more slot, even without
    // a file behind it. The slot of "made" was released above, and the loop fits only if that slot
    // is used again.
    for (int i = 0; i < CTextureHandler::_SLOT_COUNT_; ++i)
        ASSERT_GE(_handler.LoadTexture(CString("t") + CString(i), false), 0);
    EXPECT_EQ(_handler.LoadTexture("one more", false), -1);
    EXPECT_EQ(_handler.AddTexture("added", _device.CreateTexture(1, 1, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_),
                                  CIntPair(1, 1)),
              -1);
}

TEST_F(TextureHandlerTest, VolumeNamesAndReloading)
{
    std::vector<std::uint8_t> aDds = MakeDdsHeader(1, 1, 2, 0x41, nullptr, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    Put(aDds, 0xFF000001u, 4);
    Put(aDds, 0xFF000002u, 4);
    // The -VOLUME in the name, in capitals here, goes with the volume kind expected below.
    const std::string sVolume = _folder.Write("noise-VOLUME.dds", aDds);
    const std::int32_t iId = _handler.LoadTexture(sVolume.c_str(), true);
    ASSERT_NE(_handler.GetTexture(iId), nullptr);
    EXPECT_EQ(_handler.GetTexture(iId)->GetKind(), _TEXTURE_VOLUME_);
    EXPECT_EQ(_handler.GetTexture(iId)->GetDepth(), 2u);
    // Reloaded as a 2D texture, which a file with depth cannot give.
    EXPECT_FALSE(_handler.ReloadTexture(iId));
    // A failed reload leaves the slot without a texture; the earlier one is not kept.
    EXPECT_EQ(_handler.GetTexture(iId), nullptr);

    const std::string sFlat = _folder.Write("flat.tga", MakeTga32(1, 1, {0}));
    const std::int32_t iFlat = _handler.LoadTexture(sFlat.c_str(), true);
    EXPECT_TRUE(_handler.ReloadTexture(sFlat.c_str()));
    EXPECT_EQ(_handler.GetTexture(iFlat)->GetKind(), _TEXTURE_2D_);
    EXPECT_FALSE(_handler.ReloadTexture("unknown"));

    _handler.ReleaseAllTextures();
    EXPECT_EQ(_handler.GetTexture(iFlat), nullptr);
    // Releasing all textures empties the slot but doesn't give up its name, so the same file comes
    // back under the id it had.
    EXPECT_EQ(_handler.LoadTexture(sFlat.c_str(), true), iFlat);
}
