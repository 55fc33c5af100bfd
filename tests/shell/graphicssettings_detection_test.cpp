// The graphics block of the settings file, the hardware detection's corrections, and the
// choice of a display mode.
#include <gtest/gtest.h>

#include <set>

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/scripttesthelpers.h"
#include "shell/graphicssettings.h"
#include "shell/hardwareprobe.h"
#include "shell/nullhardwareprobe.h"

namespace
{
// A machine described by the test.
class CFakeProbe : public CNullHardwareProbe
{
public:
    // Zero bytes stands for a query that fails, and rBytes is then left untouched.
    bool QueryVideoMemory(std::uint64_t& rBytes) override
    {
        if (_iVideoBytes == 0)
            return false;
        rBytes = _iVideoBytes;
        return true;
    }
    bool Open() override { return true; }
    std::int32_t GetAdapterCount() override { return _iAdapters; }
    CString GetAdapterDescription(std::int32_t) override { return _identity._sDescription; }
    // Reports 3 quality levels for every sample count, supported or not, and notes which adapter
    // was asked.
    bool CheckMultisample(std::int32_t iAdapter, std::int32_t iSamples, bool, std::uint32_t& rLevels) override
    {
        _adaptersAsked.insert(iAdapter);
        rLevels = 3;
        return _samples.count(iSamples) != 0;
    }
    bool CreateTestDevice(std::int32_t iAdapter) override
    {
        _iDeviceAdapter = iAdapter;
        return _bDevice;
    }
    SCaps GetCaps() override { return _caps; }
    SIdentity GetAdapterIdentity(std::int32_t) override { return _identity; }
    void Close() override { _bClosed = true; }

    std::uint64_t _iVideoBytes = 256000000;
    std::int32_t _iAdapters = 1;
    std::set<int> _samples;
    bool _bDevice = true;
    SCaps _caps;
    SIdentity _identity;
    std::set<int> _adaptersAsked;
    // Stays -1 until CreateTestDevice is called, so a test can tell adapter 0 from no call at all.
    int _iDeviceAdapter = -1;
    bool _bClosed = false;
};

class GraphicsSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
        // The default machine passes every check except multisampling, so each test changes just
        // the property it is about.
        _probe._caps._bHardwareTnL = true;
        _probe._caps._iMaxAnisotropy = 8;
        // The upper half marks a vertex (0xFFFE) or pixel (0xFFFF) shader version; the lower half
        // 0x0300 is version 3.0.
        _probe._caps._iVertexShaderVersion = 0xFFFE0300;
        _probe._caps._iPixelShaderVersion = 0xFFFF0300;
        _probe._identity._sDescription = "Test Adapter";
    }
    void TearDown() override { SetLogTarget(nullptr); }

    void Read(const std::string& sText)
    {
        // Read expects the inside of a block that is already open, so the closing brace is added
        // here and the test texts leave it out.
        ScriptTest::CMemoryReader reader(sText + "}", false);
        _settings.Read(reader.Get());
        _bReadClean = reader->HasNoErrors();
    }

    CGraphicsSettings _settings;
    CFakeProbe _probe;
    CMemoryLogTarget* _pLog = nullptr;
    bool _bReadClean = false;
};
}

TEST_F(GraphicsSettingsTest, Defaults)
{
    EXPECT_EQ(_settings.GetResolution(), CIntPair(1024, 768));
    EXPECT_TRUE(_settings.IsFullScreen());
    EXPECT_TRUE(_settings.GetVsync());
    EXPECT_EQ(_settings.GetMultisampling(), 2);
    EXPECT_FLOAT_EQ(_settings.GetGamma(), 50.0f);
    EXPECT_EQ(_settings.GetVideoMemory(), 0);
    EXPECT_EQ(_settings.GetPixelShaderVersion(), 0);
}

TEST_F(GraphicsSettingsTest, ReadsTheBlockAndDropsOldKeys)
{
    // firstRun, userAnisotropy, dynamic_lights and anti_alias_geometry are accepted and have no
    // effect checked here. They must not count as errors, unlike the unknown key in a later test.
    Read("size={ x=1280 y=1024 } fullScreen=no refreshRate=75 shadows=yes gamma=40.5 vsync=no debugmonitor=yes "
         "adapter=1 multisampling=4 anisotropicFiltering=2 firstRun=yes userAnisotropy=3 dynamic_lights=no "
         "anti_alias_geometry=yes");
    EXPECT_TRUE(_bReadClean);
    EXPECT_EQ(_settings.GetResolution(), CIntPair(1280, 1024));
    EXPECT_FALSE(_settings.IsFullScreen());
    EXPECT_EQ(_settings.GetRefreshRate(), 75);
    EXPECT_TRUE(_settings.GetShadows());
    EXPECT_FLOAT_EQ(_settings.GetGamma(), 40.5f);
    EXPECT_FALSE(_settings.GetVsync());
    EXPECT_TRUE(_settings.GetDebugMonitor());
    EXPECT_EQ(_settings.GetAdapter(), 1);
    EXPECT_EQ(_settings.GetMultisampling(), 4);
    EXPECT_EQ(_settings.GetAnisotropy(), 2);
}

TEST_F(GraphicsSettingsTest, SmallResolutionIsRaisedWithMessages)
{
    // Width and height are checked separately, each with its own message. The expected texts must
    // match the logged wording letter for letter.
    Read("size={ x=800 y=600 }");
    EXPECT_EQ(_settings.GetResolution(), CIntPair(1024, 768));
    EXPECT_TRUE(_pLog->Contains("Resolution width to low. Setting it to 1024."));
    EXPECT_TRUE(_pLog->Contains("Resolution height to low. Setting it to 768."));
}

TEST_F(GraphicsSettingsTest, SizeThatIsNotABlockIsMalformedAndReadsNoFurther)
{
    // The plain number is reported as an error and the resolution keeps its default, but the
    // fullScreen key after it still takes effect.
    Read("size=5 fullScreen=no");
    EXPECT_FALSE(_bReadClean);
    EXPECT_FALSE(_settings.IsFullScreen());
    EXPECT_EQ(_settings.GetResolution(), CIntPair(1024, 768));
}

TEST_F(GraphicsSettingsTest, UnknownKeyIsAReaderError)
{
    Read("size={ x=1280 y=1024 } bogus=1");
    EXPECT_FALSE(_bReadClean);
}

TEST_F(GraphicsSettingsTest, WritesInOrderAndOnlyWhatDiffersFromTheDefaults)
{
    const std::string sDefault = ScriptTest::Write(false, [&](CPersistentWriter& writer) { _settings.WriteMembers(writer); });
    const std::size_t iSize = sDefault.find("size");
    const std::size_t iRefresh = sDefault.find("refreshRate");
    const std::size_t iFull = sDefault.find("fullScreen");
    const std::size_t iShadows = sDefault.find("shadows");
    const std::size_t iMulti = sDefault.find("multisampling");
    const std::size_t iAniso = sDefault.find("anisotropicFiltering");
    const std::size_t iGamma = sDefault.find("gamma");
    // One check is enough for the whole chain: npos is the largest size_t, so a missing key would
    // fail the comparison with the next one.
    ASSERT_NE(iGamma, std::string::npos);
    EXPECT_LT(iSize, iRefresh);
    EXPECT_LT(iRefresh, iFull);
    EXPECT_LT(iFull, iShadows);
    EXPECT_LT(iShadows, iMulti);
    EXPECT_LT(iMulti, iAniso);
    EXPECT_LT(iAniso, iGamma);
    // These three are left out while they hold their defaults, whereas the keys found above are
    // written even then.
    EXPECT_EQ(sDefault.find("vsync"), std::string::npos);
    EXPECT_EQ(sDefault.find("adapter"), std::string::npos);
    EXPECT_EQ(sDefault.find("debugmonitor"), std::string::npos);

    Read("vsync=no adapter=1 debugmonitor=yes");
    const std::string sChanged = ScriptTest::Write(false, [&](CPersistentWriter& writer) { _settings.WriteMembers(writer); });
    EXPECT_NE(sChanged.find("adapter=1"), std::string::npos);
    EXPECT_NE(sChanged.find("vsync=no"), std::string::npos);
    // The debug monitor is written only with adapter 0.
    EXPECT_EQ(sChanged.find("debugmonitor"), std::string::npos);
}

TEST_F(GraphicsSettingsTest, WrittenBlockReadsBack)
{
    // Every value differs from its default, so the copy can only get it from the written text.
    // 33.25 is exact in binary, so the text form loses nothing.
    Read("size={ x=1600 y=900 } fullScreen=no multisampling=8 gamma=33.25");
    const std::string sText = ScriptTest::Write(false, [&](CPersistentWriter& writer) { _settings.WriteMembers(writer); });
    CGraphicsSettings copy;
    // WriteMembers writes the members without the closing brace, so the text needs one before it
    // can be read.
    ScriptTest::CMemoryReader reader(sText + "}", false);
    copy.Read(reader.Get());
    EXPECT_TRUE(reader->HasNoErrors());
    EXPECT_EQ(copy.GetResolution(), CIntPair(1600, 900));
    EXPECT_FALSE(copy.IsFullScreen());
    EXPECT_EQ(copy.GetMultisampling(), 8);
    EXPECT_FLOAT_EQ(copy.GetGamma(), 33.25f);
}

TEST_F(GraphicsSettingsTest, NullProbeGivesTheFallbacks)
{
    CNullHardwareProbe probe;
    _settings.DetectHardware(probe);
    // The null probe gives no memory size, and the fallback counts as 134 MB. The missing device
    // also turns the default of 2 samples into 0.
    EXPECT_EQ(_settings.GetVideoMemory(), 134);
    EXPECT_EQ(_settings.GetPixelShaderVersion(), 0);
    EXPECT_EQ(_settings.GetVertexShaderVersion(), 0);
    EXPECT_FALSE(_settings.HasHardwareTnL());
    EXPECT_EQ(_settings.GetMultisampling(), 0);
    EXPECT_TRUE(_pLog->Contains("Failed to create a device."));
    EXPECT_TRUE(_pLog->Contains("No support for T&L! T&L needed for this game to run..."));
    EXPECT_TRUE(_pLog->Contains("Video memory amount: 134MB"));
}

TEST_F(GraphicsSettingsTest, DetectsTheDevice)
{
    // 16 is more than the 8 the fake device allows, so detection lowers the setting to 8.
    Read("anisotropicFiltering=16");
    _probe._samples = {2, 4};
    _settings.DetectHardware(_probe);
    // Megabytes are counted in millions here: 256000000 bytes give 256, where dividing by 1024
    // twice would give 244.
    EXPECT_EQ(_settings.GetVideoMemory(), 256);
    EXPECT_TRUE(_settings.HasHardwareTnL());
    // Just the lower half of the version is kept: 0xFFFF0300 becomes 0x300.
    EXPECT_EQ(_settings.GetPixelShaderVersion(), 0x300);
    EXPECT_EQ(_settings.GetVertexShaderVersion(), 0x300);
    EXPECT_TRUE(_settings.HasInstancing());
    EXPECT_EQ(_settings.GetMaxAnisotropy(), 8);
    EXPECT_EQ(_settings.GetAnisotropy(), 8);
    EXPECT_TRUE(_probe._bClosed);
    EXPECT_TRUE(_pLog->Contains("Succeeded to create a device."));
    EXPECT_TRUE(_pLog->Contains("Pixel Shader version: 3.0"));
    EXPECT_TRUE(_pLog->Contains("\t0: Test Adapter"));
    // The probe reports 3 levels, counted from 0, so the highest quality is 2. The record is
    // static and is read without the settings object.
    EXPECT_EQ(CGraphicsSettings::GetMultisampleRecord(4)._iMaxQuality, 2u);
}

struct SMultisampleCase
{
    std::int32_t iSetting;
    std::set<int> supported;
    std::int32_t iResult;
    std::int32_t iType;
    bool bMessage;
};

class MultisampleTest : public GraphicsSettingsTest, public ::testing::WithParamInterface<SMultisampleCase>
{
};

TEST_P(MultisampleTest, SettingIsCorrected)
{
    const SMultisampleCase& c = GetParam();
    // Writes the setting through the returned reference, so the case does not depend on the
    // reader.
    _settings.Multisampling() = c.iSetting;
    _probe._samples = c.supported;
    _settings.DetectHardware(_probe);
    EXPECT_EQ(_settings.GetMultisampling(), c.iResult);
    EXPECT_EQ(_settings.GetMultisampleType(), c.iType);
    // Compares with bMessage in both directions, so cases that need no correction must also stay
    // silent.
    EXPECT_EQ(_pLog->Contains("samples NOT supported, yet set as option. Changing to 2 samples."), c.bMessage);
}

// An unsupported count falls back to 2 samples, and to 0 if 2 is not supported either: 8 with {2,
// 4, 6} gives 2, and 4 with no support gives 0. A setting of 1 stays 1 as long as 2 is supported,
// but its type is 0; without that support it becomes 0, with no message.
INSTANTIATE_TEST_SUITE_P(Cases, MultisampleTest,
                         ::testing::Values(SMultisampleCase{8, {2, 4, 6}, 2, 2, true},
                                           SMultisampleCase{4, {2}, 2, 2, true},
                                           SMultisampleCase{4, {}, 0, 0, true},
                                           SMultisampleCase{0, {2}, 0, 0, false},
                                           SMultisampleCase{1, {2}, 1, 0, false},
                                           SMultisampleCase{1, {}, 0, 0, false},
                                           SMultisampleCase{4, {2, 4}, 4, 4, false}));

TEST_F(GraphicsSettingsTest, InvalidAdapterBecomesZeroButTheDebugMonitorStillTriesOne)
{
    // The fake machine has one adapter, so index 1 is out of range.
    Read("adapter=1 debugmonitor=yes");
    _settings.DetectHardware(_probe);
    EXPECT_EQ(_settings.GetAdapter(), 0);
    EXPECT_TRUE(_pLog->Contains("Error in settings.txt. \"adapter\" has an invalid value. Setting it to 0."));
    // The stored adapter is corrected to 0, but with the debug monitor on, the multisample checks
    // and the test device still use adapter 1.
    EXPECT_EQ(_probe._iDeviceAdapter, 1);
    EXPECT_EQ(_probe._adaptersAsked, (std::set<int>{1}));
}

TEST_F(GraphicsSettingsTest, NegativeAdapterIsInvalidToo)
{
    Read("adapter=-3");
    _settings.DetectHardware(_probe);
    EXPECT_EQ(_settings.GetAdapter(), 0);
    // Without the debug monitor the test device is made on the corrected adapter 0.
    EXPECT_EQ(_probe._iDeviceAdapter, 0);
}

TEST_F(GraphicsSettingsTest, BuggyAtiNeedsAllItsWords)
{
    _probe._identity._sDescription = "Radeon X1600 Series";
    _settings.DetectHardware(_probe);
    EXPECT_TRUE(_settings.IsBuggyAti());
    // This description shares just its first word with the one above, which is not enough to
    // match. Running detection again on the same object also shows that the flag is cleared and
    // not merely set.
    _probe._identity._sDescription = "Radeon 9800";
    _settings.DetectHardware(_probe);
    EXPECT_FALSE(_settings.IsBuggyAti());
}

TEST_F(GraphicsSettingsTest, WithoutTransformAndLightingNoShaders)
{
    // The fake device still reports shader version 3.0, yet both versions must come out as 0.
    _probe._caps._bHardwareTnL = false;
    _settings.DetectHardware(_probe);
    EXPECT_EQ(_settings.GetPixelShaderVersion(), 0);
    EXPECT_EQ(_settings.GetVertexShaderVersion(), 0);
}

TEST_F(GraphicsSettingsTest, OldVertexShaderWithoutInstancingFormat)
{
    // Version 2.0 on a probe that otherwise passes: instancing is off, but the shader version is
    // still reported.
    _probe._caps._iVertexShaderVersion = 0xFFFE0200;
    _probe._caps._iPixelShaderVersion = 0xFFFF0200;
    _settings.DetectHardware(_probe);
    EXPECT_FALSE(_settings.HasInstancing());
    EXPECT_EQ(_settings.GetPixelShaderVersion(), 0x200);
}

TEST_F(GraphicsSettingsTest, DisplayModesKeepLargeFastModesAndCollectRates)
{
    // 800x600 is dropped for its size and the 50 Hz entry for its rate. The rates of 1024x768 are
    // collected in the order given, and the repeated 60 is kept, which gives 60, 75, 60.
    _settings.BuildDisplayModeList({{800, 600, 60}, {1024, 768, 60}, {1024, 768, 50}, {1280, 1024, 60},
                                    {1024, 768, 75}, {1024, 768, 60}});
    const auto& modes = _settings.GetDisplayModes();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0]._iWidth, 1024);
    EXPECT_EQ(modes[0]._aiRefreshRates, (std::vector<std::int32_t>{60, 75, 60}));
    EXPECT_EQ(modes[1]._iHeight, 1024);
}

struct SResolutionCase
{
    std::vector<CGraphicsSettings::SAdapterMode> modes;
    CIntPair requested;
    CIntPair expected;
};

class ResolutionTest : public GraphicsSettingsTest, public ::testing::WithParamInterface<SResolutionCase>
{
};

TEST_P(ResolutionTest, NearestMode)
{
    _settings.BuildDisplayModeList(GetParam().modes);
    EXPECT_EQ(_settings.ValidateResolution(GetParam().requested), GetParam().expected);
}

// A request is moved to a close mode: 1280x1024 becomes 1280x960, and 1300x768 becomes 1280x768.
// With just 1024x768 listed, 1920x1080 is too far away and comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolutionTest,
    ::testing::Values(SResolutionCase{{{1280, 960, 60}, {1152, 864, 60}}, CIntPair(1280, 1024), CIntPair(1280, 960)},
                      SResolutionCase{{{1024, 768, 60}, {1280, 768, 60}}, CIntPair(1300, 768), CIntPair(1280, 768)},
                      SResolutionCase{{{1024, 768, 60}}, CIntPair(1024, 768), CIntPair(1024, 768)},
                      SResolutionCase{{{1024, 768, 60}}, CIntPair(1920, 1080), CIntPair(1920, 1080)}));

TEST_F(GraphicsSettingsTest, UnmatchedResolutionIsReported)
{
    _settings.BuildDisplayModeList({{1024, 768, 60}});
    // The return value is ignored because it equals the request here; the log message is what
    // tells the user.
    _settings.ValidateResolution(CIntPair(1920, 1080));
    EXPECT_TRUE(_pLog->Contains("The resolution \"1920x1080\" (or something similar) isn't supported by your screen. "
                                "Please change resolution in settings.txt."));
}

TEST_F(GraphicsSettingsTest, RefreshRateMovesToTheNearestListedRate)
{
    _settings.BuildDisplayModeList({{1024, 768, 60}, {1024, 768, 70}, {1024, 768, 85}});
    // 75 is not listed. It is 15 away from 60, 5 from 70 and 10 from 85, so 70 is chosen.
    _settings.SetRefreshRate(75);
    _settings.ValidateResolution(CIntPair(1024, 768));
    EXPECT_EQ(_settings.GetRefreshRate(), 70);
    // A rate of 0 is left alone and not moved to the nearest listed rate, which would be 60.
    _settings.SetRefreshRate(0);
    _settings.ValidateResolution(CIntPair(1024, 768));
    EXPECT_EQ(_settings.GetRefreshRate(), 0);
}
