// The loading screens of the game's graphics object on the null device: the pictures in
// listing order, advancing that stops at the last, a picture that failed skipped, release
// keeping the first, and a screen without its font.
#include "render/rendertest.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/hostpath.h"
#include "gui/qevgraphics.h"
#include "render/nullrenderdevice.h"

namespace
{
// Builds an uncompressed 4 x 4 DDS picture filled with one colour: 4 magic bytes, 31 header values
// (124 bytes, the size the first value states) and 16 pixels of 4 bytes, 192 bytes in all. The
// masks put alpha in the top byte, then red, green and blue, so 0xFFFF0000 is opaque red.
std::vector<std::uint8_t> Dds(std::uint32_t iColour)
{
    std::vector<std::uint8_t> aBytes = {'D', 'D', 'S', ' '};
    const std::uint32_t aiHeader[] = {124, 0x100F, 4, 4, 16, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      32, 0x41, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000,
                                      0x1000, 0, 0, 0, 0};
    for (std::uint32_t iValue : aiHeader)
        rendertest::Put(aBytes, iValue, 4);
    for (int i = 0; i < 16; ++i)
        rendertest::Put(aBytes, iColour, 4);
    return aBytes;
}

// Points the game folder, which is global state, at a scratch folder for the length of one test,
// so the graphics object finds just the pictures that test wrote.
class LoadingScreenTest : public rendertest::GraphicsFixture
{
protected:
    void SetUp() override
    {
        rendertest::GraphicsFixture::SetUp();
        _sOldGame = CHostPath::GetGameFolder();
        CHostPath::SetGameFolder(CString(_Folder.Path("").c_str()));
        CHostPath::ClearCache();
    }

    void TearDown() override
    {
        rendertest::GraphicsFixture::TearDown();
        // Without putting the old folder back, later tests in the same process would look for game
        // files in this test's scratch folder.
        CHostPath::SetGameFolder(_sOldGame);
        CHostPath::ClearCache();
    }

    // Pictures under their names; an empty colour writes a file that is no picture.
    void Pictures(const std::vector<std::pair<std::string, std::uint32_t>>& aPictures)
    {
        for (const auto& [sName, iColour] : aPictures)
            _Folder.Write("gfx/loadingscreens/" + sName,
                          iColour != 0 ? Dds(iColour) : std::vector<std::uint8_t>{'n', 'o', 'p', 'e'});
        // The files appear after SetUp cleared the cache, so it is cleared again to keep an older
        // lookup from hiding them.
        CHostPath::ClearCache();
    }

    // Call Pictures first: the pictures are loaded while the graphics object is built, so files
    // written later would be missed.
    CQevGraphics& Make()
    {
        _pSystem = new CNullRenderSystem();
        _pGraphics = new CQevGraphics(nullptr, &_settings, _pSystem);
        return static_cast<CQevGraphics&>(*_pGraphics);
    }

    // Counts since the device was made, so a test that wants its own presents subtracts a starting
    // value.
    int Presents() { return static_cast<int>(Device().GetCalls("Present").size()); }

    rendertest::CScratchFolder _Folder;
    CString _sOldGame;
};
}

TEST_F(LoadingScreenTest, AdvancingShowsTheNextPicturesAndStaysOnTheLast)
{
    Pictures({{"c.dds", 0xFF0000FF}, {"a.dds", 0xFFFF0000}, {"B.dds", 0xFF00FF00}});
    CQevGraphics& graphics = Make();
    // The order ignores case: by character code "B.dds" would come before "a.dds", since B is 66
    // and a is 97. The order of writing, c, a, B, plays no part either.
    ASSERT_EQ(graphics.GetLoadingScreenNames(), (std::vector<CString>{CString("a.dds"), CString("B.dds"), CString("c.dds")}));
    const int iPresents = Presents();
    graphics.ShowLoadingScreen(CString("one"), true, false);
    EXPECT_EQ(graphics.GetShownLoadingScreen(), 0);
    // Starting from index 0, an advance gives 1, a plain call stays on 1, the next advance gives
    // 2, and from there neither kind of call moves on or wraps to 0.
    const struct
    {
        bool bAdvance;
        int iShown;
    } aSteps[] = {{true, 1}, {false, 1}, {true, 2}, {true, 2}, {true, 2}, {false, 2}};
    for (const auto& step : aSteps)
    {
        graphics.ShowLoadingScreen(CString("step"), true, step.bAdvance);
        EXPECT_EQ(graphics.GetShownLoadingScreen(), step.iShown);
    }
    // One present for the first call plus six for the steps makes 7.
    EXPECT_EQ(Presents() - iPresents, 7);
    // Without drawing nothing is presented and the picture stays.
    graphics.ShowLoadingScreen(CString("quiet"), false, true);
    EXPECT_EQ(Presents() - iPresents, 7);
    EXPECT_EQ(graphics.GetLoadingScreenIndex(), 2);
}

TEST_F(LoadingScreenTest, AfterTheReleaseOnlyTheFirstIsShown)
{
    Pictures({{"a.dds", 0xFFFF0000}, {"b.dds", 0xFF00FF00}, {"c.dds", 0xFF0000FF}});
    CQevGraphics& graphics = Make();
    graphics.ShowLoadingScreen(CString("x"), true, true);
    // The second advance reaches index 2, so the release happens while a picture other than the
    // first is current.
    graphics.ShowLoadingScreen(CString("x"), true, true);
    graphics.ReleaseLoadingScreens();
    EXPECT_TRUE(graphics.HasLoadingScreen(0));
    EXPECT_FALSE(graphics.HasLoadingScreen(1));
    EXPECT_FALSE(graphics.HasLoadingScreen(2));
    EXPECT_EQ(graphics.GetLoadingScreenNames()[0], CString("a.dds"));
    // The released entries keep their slots with empty names, so index 2 can still be read and the
    // indices do not shift.
    EXPECT_TRUE(graphics.GetLoadingScreenNames()[2].IsEmpty());
    graphics.ShowLoadingScreen(CString("x"), true, false);
    EXPECT_EQ(graphics.GetShownLoadingScreen(), 0);
}

TEST_F(LoadingScreenTest, APictureThatFailedIsSkippedAndNoFontDrawsThePictureAlone)
{
    Pictures({{"a.dds", 0xFFFF0000}, {"b.dds", 0}, {"c.dds", 0xFF0000FF}});
    CQevGraphics& graphics = Make();
    // Checked before anything is shown: the failure is already known and logged once the graphics
    // object exists, and the bad picture still occupies index 1.
    EXPECT_FALSE(graphics.HasLoadingScreen(1));
    EXPECT_TRUE(_pLog->Contains("Loading screen gfx/loadingscreens/b.dds not loaded"));
    graphics.ShowLoadingScreen(CString("x"), true, true);
    // One advance goes from 0 past the failed 1 to 2.
    EXPECT_EQ(graphics.GetShownLoadingScreen(), 2);
    graphics.ShowLoadingScreen(CString("y"), true, false);
    // Two calls give two draws, one picture quad each; text would have added more.
    EXPECT_EQ(Device().GetCalls("DrawPrimitiveUP").size(), 2u);
    int iFontLines = 0;
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        iFontLines += entry._sText.Find(CString("No font Loading_Font")) != CString::npos ? 1 : 0;
    // The missing font is reported once, although two screens were drawn without it.
    EXPECT_EQ(iFontLines, 1);
}

TEST_F(LoadingScreenTest, NoPicturesStillDrawsTheQuad)
{
    CQevGraphics& graphics = Make();
    EXPECT_TRUE(graphics.GetLoadingScreenNames().empty());
    graphics.ShowLoadingScreen(CString("x"), true, true);
    // With no pictures the shown index is -1, so it must not be used to index the names unchecked.
    EXPECT_EQ(graphics.GetShownLoadingScreen(), -1);
    EXPECT_EQ(Device().GetCalls("DrawPrimitiveUP").size(), 1u);
}
