// The graphics object's construction, frame cycle and device loss on the null device.
#include "rendertest.h"

#include "render/deviceresource.h"
#include "render/materialinfo.h"

using namespace rendertest;

namespace
{
// Settings go into _settings before the graphics object is made, because construction already uses
// them to make the device. A test that keeps a CGraphics it built itself stores it in _pGraphics,
// and its system in _pSystem, so that the fixture's members name the objects in use.
class GraphicsFrameTest : public GraphicsFixture
{
};

// Writes what it is told into a shared trace.
class CTracedResource : public CDeviceResource
{
public:
    // The trace is borrowed and shared by several resources, so that the order of calls between
    // them can be read from one list. It has to outlive them.
    CTracedResource(std::vector<std::string>* pTrace, const char* pName) : _pTrace(pTrace), _sName(pName) {}
    void OnLostDevice() override { _pTrace->push_back(_sName + " lost"); }
    void OnResetDevice() override { _pTrace->push_back(_sName + " reset"); }

private:
    std::vector<std::string>* _pTrace;
    std::string _sName;
};

// Reaches the graphics object through AddFont and not through RegisterDeviceResource, so its
// entries in the trace show that fonts get the device callbacks as well.
class CTracedFont : public CMaterialInfo
{
public:
    explicit CTracedFont(std::vector<std::string>* pTrace) : _pTrace(pTrace) {}
    void OnLostDevice() override { _pTrace->push_back("font lost"); }
    void OnResetDevice() override { _pTrace->push_back("font reset"); }

private:
    std::vector<std::string>* _pTrace;
};
}

TEST_F(GraphicsFrameTest, ConstructionMakesTheDeviceAndShowsBlack)
{
    _settings.SetFullScreen(false);
    CGraphics& graphics = MakeGraphics();
    EXPECT_EQ(g_pGraphics, &graphics);
    const SPresentParameters& parameters = _pSystem->GetLastParameters();
    EXPECT_TRUE(parameters._bWindowed);
    // In a window the back buffer size is left at zero, although the log and GetScreenSize both
    // give 1024x768. The screen size can't be read back from these parameters then.
    EXPECT_EQ(parameters._iBackBufferWidth, 0u);
    EXPECT_EQ(parameters._iBackBufferHeight, 0u);
    EXPECT_EQ(parameters._eBackBufferFormat, _FMT_A8R8G8B8_);
    EXPECT_EQ(parameters._iPresentationInterval, static_cast<std::uint32_t>(_PRESENT_INTERVAL_ONE_));
    EXPECT_TRUE(_pLog->Contains("Creating device with: VERTEX_PROCESSING_HARDWARE\n\tFullscreen=no\n\tResolution=1024x768\n"));
    EXPECT_TRUE(_pLog->Contains("Done creating device."));
    const auto aClears = Device().GetCalls("Clear");
    // Construction itself clears once and presents once, before any frame is begun. Argument 2 of
    // the recorded Clear is the colour, here opaque black.
    ASSERT_EQ(aClears.size(), 1u);
    EXPECT_EQ(aClears[0]._aiArgs[2], 0xFF000000u);
    EXPECT_EQ(Device().CountCalls("Present"), 1u);
    std::int32_t r, g, b, a, iBytes;
    graphics.GetDisplayBits(r, g, b, a, iBytes);
    // The four channels add up to 24 bits while a pixel takes 4 bytes, or 32 bits, so 8 bits of
    // each pixel belong to no channel.
    EXPECT_EQ(r + g + b + a, 24);
    EXPECT_EQ(iBytes, 4);
    EXPECT_EQ(graphics.GetScreenSize(), CIntPair(1024, 768));
    // Deleted here to check that destruction clears the global pointer. The member is set to null
    // so that the fixture isn't left with a dangling pointer.
    delete _pGraphics;
    _pGraphics = nullptr;
    EXPECT_EQ(g_pGraphics, nullptr);
}

TEST_F(GraphicsFrameTest, FullScreenFailureRetriesAtTheDesktopSize)
{
    _settings.SetFullScreen(true);
    _settings.SetRefreshRate(60);
    CNullRenderSystem* pSystem = new CNullRenderSystem();
    // One creation fails and the next succeeds, and the failed one counts too, which gives 2
    // creations and a single sleep of 100. The second attempt replaces the 60 Hz with 0, the
    // default refresh, and the desktop size it uses is written back to the settings.
    pSystem->FailCreations(1);
    _pSystem = pSystem;
    _pGraphics = new CGraphics(nullptr, &_settings, pSystem);
    EXPECT_EQ(pSystem->GetCreationCount(), 2);
    EXPECT_EQ(pSystem->GetLastParameters()._iBackBufferWidth, 1920u);
    EXPECT_EQ(pSystem->GetLastParameters()._iFullScreenRefreshRate, 0u);
    EXPECT_EQ(_settings.GetResolution(), CIntPair(1920, 1080));
    EXPECT_EQ(Sleeps(), std::vector<int>{100});
    EXPECT_TRUE(_pLog->Contains("Failed!  Trying desktop resolution: 1920x1080  and default refresh."));
    EXPECT_TRUE(_pLog->Contains("Failed!  Trying desktop resolution and default refresh!"));
}

TEST_F(GraphicsFrameTest, NoDeviceAtAllThrows)
{
    _settings.SetFullScreen(false);
    CNullRenderSystem* pSystem = new CNullRenderSystem();
    // One failure is enough to end construction in a window. If there were a second attempt, as in
    // full screen, it would succeed and nothing would be thrown.
    pSystem->FailCreations(1);
    EXPECT_THROW(CGraphics(nullptr, &_settings, pSystem), CException);
    // No destructor runs for an object whose constructor throws, so the global pointer has to be
    // null by the time the exception leaves the constructor.
    EXPECT_EQ(g_pGraphics, nullptr);
}

TEST_F(GraphicsFrameTest, ClearsAndPresent)
{
    CGraphics& graphics = MakeGraphics();
    // Drops the clear and the present recorded during construction, so that index 0 below is the
    // clear made by BeginFrame(true).
    Device().ClearCalls();
    graphics.BeginFrame(true);
    graphics.ClearToColor(300, 0, 0);
    graphics.ClearDepth();
    graphics.EndFrame();
    const auto aClears = Device().GetCalls("Clear");
    ASSERT_EQ(aClears.size(), 3u);
    EXPECT_EQ(aClears[0]._aiArgs[1], static_cast<std::uint32_t>(_CLEAR_TARGET_ | _CLEAR_ZBUFFER_));
    // Red keeps its low 8 bits and is not clamped: 300 is 0x12C, so it becomes 0x2C and not 0xFF.
    EXPECT_EQ(aClears[1]._aiArgs[2], 0xFF2C0000u);
    EXPECT_EQ(aClears[2]._aiArgs[1], static_cast<std::uint32_t>(_CLEAR_ZBUFFER_));
    EXPECT_EQ(Device().GetSceneDepth(), 0);

    Device().SetPresentResult(_DEVICE_LOST_);
    EXPECT_EQ(graphics.Present(), _DEVICE_LOST_);
    EXPECT_FALSE(graphics.IsDeviceOk());
    // Counted after the failed present, so the equal count below shows that a present on a lost
    // device returns _DEVICE_OK_ without reaching the device. The return value alone doesn't tell
    // a presented frame from a skipped one; IsDeviceOk does.
    const std::size_t iPresents = Device().CountCalls("Present");
    EXPECT_EQ(graphics.Present(), _DEVICE_OK_);
    EXPECT_EQ(Device().CountCalls("Present"), iPresents);
    EXPECT_EQ(graphics.GetFrameCount(), 2u);
}

TEST_F(GraphicsFrameTest, LossSleepsOnceThenResetsOnTheNextCall)
{
    CGraphics& graphics = MakeGraphics();
    std::vector<std::string> trace;
    CTracedResource first(&trace, "first");
    CTracedResource second(&trace, "second");
    graphics.RegisterDeviceResource(&first);
    graphics.RegisterDeviceResource(&second);
    // The list takes duplicates, and unregistering removes the earliest match: first, second,
    // first becomes second, first. That is why second comes before first in the expected trace and
    // why each is called once per phase.
    graphics.RegisterDeviceResource(&first);
    graphics.UnregisterDeviceResource(&first);
    graphics.AddFont("f", new CTracedFont(&trace));
    CTracedResource stranger(&trace, "stranger");
    // Never registered, so this must leave the list as it is.
    graphics.UnregisterDeviceResource(&stranger);

    // One answer for each of the first three checks. The first check notes the loss and sleeps but
    // doesn't reset, even though the device already says it can be reset. The second finds it
    // still lost, and the third resets it.
    Device().QueueCooperativeLevel(_DEVICE_NOT_RESET_);
    Device().QueueCooperativeLevel(_DEVICE_LOST_);
    Device().QueueCooperativeLevel(_DEVICE_NOT_RESET_);
    EXPECT_FALSE(graphics.CheckDevice());
    EXPECT_EQ(Sleeps(), std::vector<int>{1000});
    EXPECT_FALSE(graphics.IsDeviceOk());
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(graphics.CheckDevice());   // still lost
    EXPECT_EQ(Device().CountCalls("Reset"), 0u);
    EXPECT_FALSE(graphics.CheckDevice());   // reset, and the frame is still skipped
    EXPECT_EQ(Device().CountCalls("Reset"), 1u);
    EXPECT_TRUE(graphics.IsDeviceOk());
    EXPECT_TRUE(graphics.WasDeviceReset());
    // All lost callbacks run before the first reset callback, and in both phases the font comes
    // ahead of the registered resources. The resources keep their list order in the second phase;
    // it is not reversed.
    const std::vector<std::string> expected = {"font lost", "second lost", "first lost", "font reset", "second reset",
                                               "first reset"};
    EXPECT_EQ(trace, expected);
    EXPECT_TRUE(graphics.CheckDevice());
    graphics.SetDeviceWasReset(false);
    EXPECT_FALSE(graphics.WasDeviceReset());
    // The graphics object outlives these locals, so they have to leave its list before they are
    // destroyed. One call is enough for first, since one of its two entries is already gone.
    graphics.UnregisterDeviceResource(&first);
    graphics.UnregisterDeviceResource(&second);
}

TEST_F(GraphicsFrameTest, FailedResetStaysLostAndIsTriedAgain)
{
    CGraphics& graphics = MakeGraphics();
    // This answer stays in force for every check until it is changed. The first check notes the
    // loss and the other two each try a reset, hence 2 resets.
    Device().SetCooperativeLevel(_DEVICE_NOT_RESET_);
    Device().SetResetResult(_DEVICE_FAILED_);
    EXPECT_FALSE(graphics.CheckDevice());
    EXPECT_FALSE(graphics.CheckDevice());
    EXPECT_FALSE(graphics.CheckDevice());
    EXPECT_EQ(Device().CountCalls("Reset"), 2u);
    EXPECT_FALSE(graphics.IsDeviceOk());
    // Resets are still set to fail, so the recovery comes from the cooperative level alone. As no
    // reset has succeeded, the was-reset flag stays false.
    Device().SetCooperativeLevel(_DEVICE_OK_);
    EXPECT_TRUE(graphics.CheckDevice());
    EXPECT_FALSE(graphics.WasDeviceReset());
}

TEST_F(GraphicsFrameTest, ResetDeviceKeepsTheWindowSizeAndLogsAFailure)
{
    _settings.SetFullScreen(false);
    CGraphics& graphics = MakeGraphics();
    const std::int32_t aiSize[2] = {1280, 1024};
    // The given size is used in both modes, unlike at construction, where a window gets zero. The
    // refresh rate matters in full screen alone: 75 is passed on with true and becomes 0 with
    // false.
    graphics.ResetDevice(aiSize, 75, true);
    EXPECT_EQ(Device().GetLastResetParameters()._iBackBufferWidth, 1280u);
    EXPECT_EQ(Device().GetLastResetParameters()._iFullScreenRefreshRate, 75u);
    EXPECT_FALSE(Device().GetLastResetParameters()._bWindowed);
    EXPECT_TRUE(_pLog->Contains("Reset occurred."));
    graphics.ResetDevice(aiSize, 75, false);
    EXPECT_TRUE(Device().GetLastResetParameters()._bWindowed);
    EXPECT_EQ(Device().GetLastResetParameters()._iBackBufferWidth, 1280u);
    EXPECT_EQ(Device().GetLastResetParameters()._iFullScreenRefreshRate, 0u);

    Device().SetResetResult(_DEVICE_FAILED_);
    // The resets above succeeded, so the flag is cleared first; its value at the end then tells
    // about the failed call.
    graphics.SetDeviceWasReset(false);
    graphics.ResetDevice(aiSize, 60, false);
    // The result is logged as a signed number: 0x80004005 is 2147500037, and less 2^32 that is
    // -2147467259.
    EXPECT_TRUE(_pLog->Contains("Reset failed.  HRESULT: -2147467259   "));
    EXPECT_FALSE(graphics.WasDeviceReset());
}

TEST_F(GraphicsFrameTest, FramesPerSecondOnlyAfterMoreThanASecond)
{
    CGraphics& graphics = MakeGraphics();
    CScene scene;
    CRenderView* pView = graphics.GetMainView();
    Milliseconds() = 1000;
    for (int i = 0; i < 9; ++i)
        graphics.Render(pView, &scene, false);
    EXPECT_EQ(graphics.GetFps(), 0.0f);   // exactly 1000 ms: still counting
    // The tenth frame crosses the limit and is counted itself: 10 frames x 1000 / 1001 ms is about
    // 9.99.
    Milliseconds() = 1001;
    graphics.Render(pView, &scene, false);
    EXPECT_NEAR(graphics.GetFps(), 10000.0f / 1001.0f, 1e-3f);
    Milliseconds() = 2002;
    graphics.RenderViewAndPresent(pView);   // a pair of its own: counts from 0
    // One frame in 2002 ms is about 0.4995. Had the start time been shared with Render, it would
    // be one frame in 1001 ms, about 0.999, far outside the tolerance.
    EXPECT_NEAR(graphics.GetFps(), 1000.0f / 2002.0f, 1e-4f);
}

TEST_F(GraphicsFrameTest, ABackBufferPixelIsPackedWithTheDisplayFormatsChannelsAndOnlyInside)
{
    // The 16-bit value is put together as 31 << 11 (0xF800), 37 << 5 (0x04A0) and 6, which makes
    // 0xFCA6. Zero can mark the case without a write because no other case expects it.
    const struct
    {
        ETextureFormat eFormat;
        std::uint32_t iExpected;   // 0: nothing written
    } aCases[] = {{_FMT_A8R8G8B8_, 0x66FF9933u},   // alpha 0.4 x 255, then red, green, blue
                  {_FMT_X8R8G8B8_, 0x00FF9933u},   // no alpha bits
                  {_FMT_R5G6B5_, 0xFCA6u},         // 31, 37 (37.8 truncated), 6 in 5, 6 and 5 bits
                  {_FMT_UNKNOWN_, 0u}};            // no pixel size: nothing
    for (const auto& c : aCases)
    {
        // The display format has to be set on the system before the graphics object is
        // constructed, so each case needs a new pair. The old object goes first, as g_pGraphics
        // can name just one.
        delete _pGraphics;
        _pGraphics = nullptr;
        _pSystem = new CNullRenderSystem();
        _pSystem->SetDisplayFormat(c.eFormat);
        _pGraphics = new CGraphics(nullptr, &_settings, _pSystem);
        const CColor colour(1.0f, 0.6f, 0.2f, 0.4f);
        // Pixels are read back row by row, so (5, 3) is at 3 * width + 5. Without a bounds check,
        // (1024, 3) would land at 3 * 1024 + 1024, the first pixel of row 4.
        _pGraphics->SetBackBufferPixel(colour, CIntPair(5, 3));
        // Outside the back buffer nothing is written.
        _pGraphics->SetBackBufferPixel(colour, CIntPair(1024, 3));
        _pGraphics->SetBackBufferPixel(colour, CIntPair(5, -1));
        std::vector<std::uint32_t> aPixels;
        std::uint32_t iWidth = 0;
        std::uint32_t iHeight = 0;
        ASSERT_TRUE(Device().ReadPixels(aPixels, iWidth, iHeight));
        // The test never writes to pixel (0, 0), so it gives the cleared value in whatever format
        // the case uses.
        const std::uint32_t iCleared = aPixels[0];
        EXPECT_EQ(c.iExpected != 0u ? c.iExpected : iCleared, aPixels[3 * iWidth + 5]) << c.eFormat;
        EXPECT_EQ(iCleared, aPixels[3 * iWidth + 4]) << c.eFormat;
        // The point one past the row's end did not wrap into the next row.
        EXPECT_EQ(iCleared, aPixels[4 * iWidth]) << c.eFormat;
    }
}
