// The probe that lets the program's tests stand in for a weaker graphics card: what it reads
// from the environment, and what the detection makes of its answers.
#include <gtest/gtest.h>

#include <optional>

#include "../foundation/tempfolder.h"
#include "platform/hardwareprobeoverride.h"
#include "shell/graphicssettings.h"

namespace
{
// A card with 256 MB and pixel shader 3.0 that can always make its test device.
class CStrongCardProbe : public CHardwareProbe
{
public:
    bool QueryVideoMemory(std::uint64_t& rBytes) override
    {
        // The detection turns this into 256, so a megabyte is 1,000,000 bytes here; dividing by
        // 1,048,576 would give 244.
        rBytes = 256000000;
        return true;
    }
    bool Open() override { return true; }
    std::int32_t GetAdapterCount() override { return 1; }
    CString GetAdapterDescription(std::int32_t) override { return "Test card"; }
    bool CheckMultisample(std::int32_t, std::int32_t, bool, std::uint32_t&) override { return false; }
    bool CreateTestDevice(std::int32_t) override { return _bDevice; }
    SCaps GetCaps() override
    {
        // Fields not set here keep the defaults of SCaps.
        SCaps caps;
        caps._bHardwareTnL = true;
        caps._iVertexShaderVersion = 0xFFFE0300u;
        caps._iPixelShaderVersion = 0xFFFF0300u;
        return caps;
    }
    SIdentity GetAdapterIdentity(std::int32_t) override { return SIdentity(); }
    bool SupportsInstancingFormat() override { return false; }
    void Close() override {}

    // Cleared by a test to make only the test device fail, while opening the probe and counting
    // adapters still succeed.
    bool _bDevice = true;
};
}

TEST(HardwareProbeOverrideTest, ReadsUnsignedDecimalOrHexadecimalValuesOnly)
{
    struct SCase
    {
        const char* _pValue;     // null: unset
        // An empty optional means no usable value, which keeps it apart from a given 0.
        std::optional<std::uint32_t> _expected;
    };
    // The whole text must be a number that fits 32 bits. "12abc" has a tail, 4294967296 is 2^32
    // and would be cut to 0, and -1 would wrap to 4294967295 in a plain unsigned conversion.
    const SCase aCases[] = {{nullptr, std::nullopt}, {"", std::nullopt},     {"49", 49u},
                            {"0x1FF", 0x1FFu},       {"512", 512u},          {"-1", std::nullopt},
                            {"12abc", std::nullopt}, {"4294967296", std::nullopt}};
    for (const SCase& test : aCases)
    {
        CScopedEnvironment variable("QEV_TEST_PROBE_VALUE", test._pValue);
        EXPECT_EQ(CHardwareProbeOverride::ReadVariable("QEV_TEST_PROBE_VALUE"), test._expected)
            << (test._pValue != nullptr ? test._pValue : "(unset)");
    }
}

TEST(HardwareProbeOverrideTest, WithoutTheVariablesTheInnerProbeAnswersAlone)
{
    // Both variables are unset explicitly, so that values in the caller's environment cannot bring
    // in an override.
    CScopedEnvironment memory("QEV_TEST_VIDEO_MEMORY_MB", nullptr);
    CScopedEnvironment shader("QEV_TEST_PIXEL_SHADER_VERSION", nullptr);
    CStrongCardProbe* pInner = new CStrongCardProbe();
    CHardwareProbe* pProbe = CHardwareProbeOverride::WrapFromEnvironment(pInner);
    // The very same pointer comes back, not a wrapper that passes calls on, so the one delete
    // below frees the inner probe.
    EXPECT_EQ(pProbe, pInner);
    delete pProbe;
}

TEST(HardwareProbeOverrideTest, TheDetectionSeesTheGivenMemoryAndShaderVersion)
{
    CScopedEnvironment memory("QEV_TEST_VIDEO_MEMORY_MB", "49");
    CScopedEnvironment shader("QEV_TEST_PIXEL_SHADER_VERSION", "0x1FF");
    // Reads the variables, so they have to be set before this call. Only the returned probe is
    // deleted afterwards; the inner one was handed over to it.
    CHardwareProbe* pProbe = CHardwareProbeOverride::WrapFromEnvironment(new CStrongCardProbe());
    CGraphicsSettings settings;
    settings.DetectHardware(*pProbe);
    delete pProbe;
    EXPECT_EQ(settings.GetVideoMemory(), 49);
    EXPECT_EQ(settings.GetPixelShaderVersion(), 0x1FF);
}

TEST(HardwareProbeOverrideTest, OnlyTheGivenValueIsReplaced)
{
    CStrongCardProbe* pInner = new CStrongCardProbe();
    // No memory value is given, so the card's 256 comes through, while 0x200 takes the place of
    // the card's own pixel shader version.
    CHardwareProbeOverride probe(pInner, std::nullopt, 0x200u);
    CGraphicsSettings settings;
    settings.DetectHardware(probe);
    EXPECT_EQ(settings.GetVideoMemory(), 256);
    EXPECT_EQ(settings.GetPixelShaderVersion(), 0x200);
}

TEST(HardwareProbeOverrideTest, AMachineWithoutATestDeviceStillReportsNoShader)
{
    CStrongCardProbe* pInner = new CStrongCardProbe();
    // The wrapper asks this same object, so the change must be made before the detection runs.
    pInner->_bDevice = false;
    CHardwareProbeOverride probe(pInner, 128u, 0x300u);
    CGraphicsSettings settings;
    settings.DetectHardware(probe);
    // The memory override holds without a device, but the shader override of 0x300 must not hide
    // that the device failed: the version stays 0.
    EXPECT_EQ(settings.GetVideoMemory(), 128);
    EXPECT_EQ(settings.GetPixelShaderVersion(), 0);
}
