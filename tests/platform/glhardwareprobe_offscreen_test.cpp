// The hardware detection on this platform: the shader version rule, and a real probe
// through SDL's offscreen video driver where the machine can make a GL context.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "platform/glhardwareprobe.h"
#include "platform/linuxsystemfactory.h"
#include "platform/offscreenvideo.h"
#include "platform/sdldisplaymodes.h"
#include "shell/graphicssettings.h"

// Checks the platform's GL hardware detection in two ways. The table tests call static rules of
// CGlHardwareProbe on fixed strings and need no display. The fixture tests start SDL video, then
// run the probe, the whole detection and the display mode list against the machine itself. What a
// machine offers differs, so those tests skip or accept the fallback results where no video or GL
// context can be had.
struct SGlslCase
{
    const char* pVersion;
    std::uint32_t iShaderVersion;
};

class GlslVersionTest : public ::testing::TestWithParam<SGlslCase>
{
};

TEST_P(GlslVersionTest, ShaderVersion)
{
    // The conditional prints a null version as a word, since a null pointer must not be streamed
    // as text.
    EXPECT_EQ(CGlHardwareProbe::ShaderVersionFromGlsl(GetParam().pVersion), GetParam().iShaderVersion)
        << (GetParam().pVersion != nullptr ? GetParam().pVersion : "null");
}

// Only the leading number counts: "3.30 with vendor notes" gives 0x300 just as a bare version
// would. 1.10 is the lowest version listed that gives a shader version; 1.00, an empty text, a
// text without a number and null all give 0.
INSTANTIATE_TEST_SUITE_P(Versions, GlslVersionTest,
                         ::testing::Values(SGlslCase{"4.50", 0x300}, SGlslCase{"3.30 with vendor notes", 0x300},
                                           SGlslCase{"1.50", 0x200}, SGlslCase{"1.10", 0x200},
                                           SGlslCase{"1.00", 0}, SGlslCase{"", 0}, SGlslCase{"garbage", 0},
                                           SGlslCase{nullptr, 0}));

TEST(GlRendererName, SoftwareRasterisersAreToldFromGraphicsCards)
{
    struct SCase
    {
        const char* _pRenderer;
        bool _bSoftware;
    };
    // The AMD name holds "LLVM 15.0.6" just as the llvmpipe one does, so "LLVM" alone cannot mark
    // a software renderer. An empty name counts as a graphics card.
    const SCase aCases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CGlHardwareProbe::IsSoftwareRenderer(CString(c._pRenderer)), c._bSoftware) << c._pRenderer;
}

namespace
{
// The GL driver keeps allocations until the process ends (and is unloaded before the leak
// report can name it); what it allocates here is not this program's to free.
void IgnoreDriverAllocations(bool bIgnore)
{
#if defined(__SANITIZE_ADDRESS__)
    // LeakSanitizer counts these calls, so each disable needs exactly one enable; an enable too
    // many ends the program with an error.
    if (bIgnore)
        __lsan_disable();
    else
        __lsan_enable();
#else
    (void)bIgnore;
#endif
}

// Brings up SDL video and a log the tests can search. GoogleTest runs TearDown even when SetUp
// skips, so TearDown must cope with a fixture that is only half set up.
class OffscreenProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before video starts, because the driver may allocate as soon as SDL loads it. The
        // flag is set at once, so that TearDown restores leak checking even after a skip.
        IgnoreDriverAllocations(true);
        _bIgnoring = true;
        std::string sReason;
        if (!_video.Start(sReason))
            GTEST_SKIP() << "SDL cannot start video here: " << sReason;
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
    }
    void TearDown() override
    {
        // Undoes the setup in reverse: the factory goes while SDL video is still up, and the log
        // target is unset before the next test installs its own. This also runs for tests that
        // installed no factory.
        DeleteSystemFactory();
        SetLogTarget(nullptr);
        _video.Stop();
        if (_bIgnoring)
            IgnoreDriverAllocations(false);
    }

    COffscreenVideo _video;
    bool _bIgnoring = false;
    // Stays null when SetUp skips; test bodies do not run then, so they may use it unchecked.
    CMemoryLogTarget* _pLog = nullptr;
};
}

TEST_F(OffscreenProbeTest, ProbeAnswersConsistently)
{
    CGlHardwareProbe probe;
    std::uint64_t iBytes = 0;
    // Asked before Open on purpose. If no context can be opened, this earlier query must have
    // failed too.
    const bool bMemory = probe.QueryVideoMemory(iBytes);
    const bool bOpen = probe.Open();
    if (!bOpen)
    {
        // An unopened probe must agree with itself: no memory, no adapters and no test device.
        EXPECT_FALSE(bMemory);
        EXPECT_EQ(probe.GetAdapterCount(), 0);
        EXPECT_FALSE(probe.CreateTestDevice(0));
        GTEST_SKIP() << "no GL 3.3 context on this machine";
    }
    EXPECT_EQ(probe.GetAdapterCount(), 1);
    EXPECT_FALSE(probe.GetAdapterDescription(0).IsEmpty());
    EXPECT_TRUE(probe.CreateTestDevice(0));
    // With one adapter, index 0 is the only valid one.
    EXPECT_FALSE(probe.CreateTestDevice(1));
    const CHardwareProbe::SCaps caps = probe.GetCaps();
    EXPECT_TRUE(caps._bHardwareTnL);
    // The low 16 bits are 0x0300, the value the version rule above gives for GLSL 3.30 and later.
    EXPECT_EQ(caps._iPixelShaderVersion, 0xFFFF0300u);
    EXPECT_EQ(caps._iVertexShaderVersion, 0xFFFE0300u);
    EXPECT_GE(caps._iMaxSimultaneousTextures, 1u);
    EXPECT_LE(caps._iMaxSimultaneousTextures, 8u);
    std::uint32_t iLevels = 0;
    EXPECT_FALSE(probe.CheckMultisample(0, 64, true, iLevels));
    probe.Close();
    EXPECT_EQ(probe.GetAdapterCount(), 0);
}

TEST_F(OffscreenProbeTest, DetectionThroughTheInstalledFactory)
{
    InstallSystemFactory(new CLinuxSystemFactory());
    CGraphicsSettings settings;
    // No probe is passed in, so the detection has to get one through the factory just installed.
    settings.DetectHardware();
    EXPECT_GT(settings.GetVideoMemory(), 0);
    EXPECT_TRUE(_pLog->Contains("Video memory amount: "));
    // The log tells which way the detection went, and each way has its own expected values. Memory
    // is above 0 in both.
    if (_pLog->Contains("Failed to create a device."))
    {
        // No context: the fallbacks, which program entry refuses.
        EXPECT_EQ(settings.GetVideoMemory(), 134);
        EXPECT_EQ(settings.GetPixelShaderVersion(), 0);
        return;
    }
    EXPECT_TRUE(_pLog->Contains("Succeeded to create a device."));
    EXPECT_GE(settings.GetPixelShaderVersion(), 0x200);
    EXPECT_TRUE(settings.HasHardwareTnL());
    EXPECT_TRUE(settings.HasInstancing());
}

TEST_F(OffscreenProbeTest, DisplayModesAreThirtyTwoBitModesOfTheFirstDisplay)
{
    const std::vector<CGraphicsSettings::SAdapterMode> aModes = CSdlDisplayModes::List();
    // A driver with no real screen still gives its desktop, or every resolution is refused.
    EXPECT_FALSE(aModes.empty());
    for (const CGraphicsSettings::SAdapterMode& mode : aModes)
    {
        EXPECT_GT(mode._iWidth, 0);
        EXPECT_GT(mode._iHeight, 0);
    }
    CGraphicsSettings settings;
    settings.BuildDisplayModeList(aModes);
    // The built list must keep at least one mode, and the loop below shows that none narrower than
    // 1024 gets in.
    EXPECT_FALSE(settings.GetDisplayModes().empty());
    for (const CGraphicsSettings::SDisplayMode& mode : settings.GetDisplayModes())
        EXPECT_GE(mode._iWidth, 1024);
    // The game's window fits the driver's desktop: no line calls its size unsupported.
    SDL_DisplayMode desktop;
    ASSERT_EQ(0, SDL_GetDesktopDisplayMode(0, &desktop));
    // On a smaller desktop a refusal of 1024 by 768 would be right, so the check is made only
    // where the window fits.
    if (desktop.w >= 1024 && desktop.h >= 768)
    {
        EXPECT_EQ(CIntPair(1024, 768), settings.ValidateResolution(CIntPair(1024, 768)));
        EXPECT_FALSE(_pLog->Contains("isn't supported by your screen"));
    }
}
