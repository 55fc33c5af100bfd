// CHardwareProbeOverride: a hardware probe that answers as another one does, except for the
// video memory and the pixel shader version when those are given. The program's own tests
// set them through QEV_TEST_VIDEO_MEMORY_MB (megabytes, decimal) and
// QEV_TEST_PIXEL_SHADER_VERSION (major << 8 | minor, "0x200" or "512"), to reach the
// start-up's paths for weak graphics cards on any machine; the player never sets them.
//
// Promises: every other answer, and the order of the calls, are the inner probe's; the
// pixel shader version only replaces what a test device reports, so a machine on which no
// device can be made still reports none. An unreadable value is ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "shell/hardwareprobe.h"

class CHardwareProbeOverride : public CHardwareProbe
{
public:
    // Takes ownership of the inner probe.
    CHardwareProbeOverride(CHardwareProbe* pInner, std::optional<std::uint32_t> videoMemoryMegabytes,
                           std::optional<std::uint32_t> pixelShaderVersion);
    ~CHardwareProbeOverride() override;

    // The inner probe alone when neither variable is set, else the inner probe overridden.
    static CHardwareProbe* WrapFromEnvironment(CHardwareProbe* pInner);
    // A variable's value as an unsigned number (decimal, or hexadecimal after "0x"); none
    // when unset, empty, negative or not a number as a whole.
    static std::optional<std::uint32_t> ReadVariable(const char* pName);

    bool QueryVideoMemory(std::uint64_t& rBytes) override;
    bool Open() override;
    std::int32_t GetAdapterCount() override;
    CString GetAdapterDescription(std::int32_t iAdapter) override;
    bool CheckMultisample(std::int32_t iAdapter, std::int32_t iSamples, bool bWindowed,
                          std::uint32_t& rQualityLevels) override;
    bool CreateTestDevice(std::int32_t iAdapter) override;
    SCaps GetCaps() override;
    SIdentity GetAdapterIdentity(std::int32_t iAdapter) override;
    bool SupportsInstancingFormat() override;
    void Close() override;

private:
    std::unique_ptr<CHardwareProbe> _pInner;
    std::optional<std::uint32_t> _videoMemoryMegabytes;   // replaces the inner answer
    std::optional<std::uint32_t> _pixelShaderVersion;     // major << 8 | minor
};
