// The start-up's first loading screen of the bundled world (gfx/firstloadingscreen/
// firstloadingscreen.gfx) and the bar that the pass loading every type draws over it, by the
// OpenGL back end under SDL's offscreen driver, with the start-up's bar values; and one pixel set
// in the back buffer. The graphics clock runs on a tick source of the test. The frames are saved
// as bitmaps in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look at them.
#include <cstdint>

#include "foundation/logchannel.h"
#include "foundation/memorylogtarget.h"
#include "pixeltest.h"
#include "render/color.h"
#include "render/objecttype.h"
#include "shell/manualticksource.h"
#include "shell/steadyclock.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
// The start-up's bar (CQevGameSubsystems): margins, bottom and height in units of 1024 x 768.
constexpr const char* FIRST_LOADING_SCREEN = "gfx/firstloadingscreen/firstloadingscreen.gfx";
constexpr std::int32_t BAR_LEFT = 112;
constexpr std::int32_t BAR_BOTTOM = 48;
constexpr std::int32_t BAR_HEIGHT = 12;
constexpr std::uint32_t BAR_COLOR = 0xFFD8B050u;

class CManualClockFiles : public CFileFactory
{
public:
    explicit CManualClockFiles(CManualTickSource& ticks) : _Ticks(ticks) {}
    CClock* CreateClock() override { return new CSteadyClock(&_Ticks); }

private:
    CManualTickSource& _Ticks;
};

class FirstLoadingScreenPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        CTickSource::Install(&_Ticks);
        Open("first loading screen", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        InstallSystemFactory(new CManualClockFiles(_Ticks));
    }
    void TearDown() override
    {
        Close();
        // Back to the program's clock, which the tests after this one draw by.
        CTickSource::Install(&Ticks());
    }

    // The frame on the screen read back and saved; not presented again.
    void ReadFrame(const char* pName)
    {
        std::uint32_t iWidth = 0;
        std::uint32_t iHeight = 0;
        ASSERT_TRUE(_pGraphics->GetDevice()->ReadPixels(_aPixels, iWidth, iHeight));
        _iWidth = static_cast<int>(iWidth);
        _pGraphics->SaveScreenshot(CString(ScreenshotPath(pName).string()));
    }

    static std::uint32_t Rgb(std::uint32_t iPixel) { return iPixel & 0x00FFFFFFu; }

    CManualTickSource _Ticks;
};
}

TEST_F(FirstLoadingScreenPixelsTest, ThePictureFillsTheScreenAndTheTypesPassDrawsTheBarOverIt)
{
    _pGraphics->ShowFirstLoadingScreen(CString(FIRST_LOADING_SCREEN), BAR_LEFT, BAR_BOTTOM, BAR_HEIGHT, BAR_COLOR);
    // Its model, effect and both textures were found.
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        EXPECT_NE(static_cast<std::uint32_t>(_LOG_QUENDRAVEL_ERROR_), entry._iChannel) << entry._sText.ToStdString();
    CObjectType* pType = _pGraphics->GetObjectType(CString("FirstLoadingScreen"));
    ASSERT_NE(nullptr, pType);
    EXPECT_TRUE(pType->IsLoaded());
    ReadFrame("first-loading-screen");
    // The picture reaches every corner and has the dawn's colours: a blue sky at the top, the
    // green hills at the foot.
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{WIDTH - 5, 4}, std::pair{4, HEIGHT - 5},
                               std::pair{WIDTH - 5, HEIGHT - 5}, std::pair{WIDTH / 2, HEIGHT / 2}})
        EXPECT_NE(0u, Rgb(At(x, y))) << x << ", " << y;
    const std::uint32_t iSky = At(WIDTH / 2, 8);
    const std::uint32_t iHills = At(40, HEIGHT - 120);
    EXPECT_GT(iSky & 0xFF, (iSky >> 16) & 0xFF) << std::hex << iSky;
    EXPECT_GT((iHills >> 8) & 0xFF, (iHills >> 16) & 0xFF) << std::hex << iHills;

    // The types of another file: the pass draws the bar over the picture as it loads them.
    EXPECT_EQ(CString(), ReadGfx("interface/core.gfx"));
    ReadFrame("first-loading-screen-bar");
    const int iLeft = WIDTH * BAR_LEFT / 1024;
    const int iBottom = HEIGHT - HEIGHT * BAR_BOTTOM / 768;
    const int iTop = iBottom - HEIGHT * BAR_HEIGHT / 768;
    const std::uint32_t iBar = BAR_COLOR & 0x00FFFFFFu;
    EXPECT_EQ(iBar, Rgb(At(iLeft + 2, (iTop + iBottom) / 2)));
    EXPECT_EQ(iBar, Rgb(At(WIDTH - iLeft - 3, (iTop + iBottom) / 2))) << "the last step draws the bar whole";
    EXPECT_NE(iBar, Rgb(At(iLeft - 3, (iTop + iBottom) / 2)));
    EXPECT_NE(iBar, Rgb(At(WIDTH / 2, iTop - 3)));
    // The loading screen is gone with the pass; its type stays.
    EXPECT_TRUE(pType->IsLoaded());
}

TEST_F(FirstLoadingScreenPixelsTest, APixelSetInTheBackBufferTakesTheColourAndNothingAround)
{
    _pGraphics->BeginFrame(false);
    _pGraphics->ClearToColor(0, 0, 0);
    _pGraphics->EndFrame();
    _pGraphics->SetBackBufferPixel(CColor(1.0f, 0.6f, 0.0f, 1.0f), CIntPair(300, 200));
    // Outside the back buffer: nothing written, nothing broken.
    _pGraphics->SetBackBufferPixel(CColor(1.0f, 1.0f, 1.0f, 1.0f), CIntPair(WIDTH, 10));
    _pGraphics->SetBackBufferPixel(CColor(1.0f, 1.0f, 1.0f, 1.0f), CIntPair(-1, 10));
    ReadFrame("back-buffer-pixel");
    EXPECT_EQ(0xFF9900u, Rgb(At(300, 200)));
    for (const auto& [x, y] : {std::pair{299, 200}, std::pair{301, 200}, std::pair{300, 199}, std::pair{300, 201},
                               std::pair{WIDTH - 1, 10}, std::pair{0, 10}})
        EXPECT_EQ(0u, Rgb(At(x, y))) << x << ", " << y;
}
