// CNullHardwareProbe: the probe of the null factory and of tests: no video memory answer,
// no adapter, no multisampling, no device. The detection then keeps its fallback values.
#pragma once

#include "shell/hardwareprobe.h"

class CNullHardwareProbe : public CHardwareProbe
{
public:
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
};
