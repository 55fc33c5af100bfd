/*
 * Answers each probing step with failure or an empty value and keeps no state, so the order of
 * calls does not matter.
 */
#include "shell/nullhardwareprobe.h"

// The caller's byte count is left untouched, so it holds no answer after false.
bool CNullHardwareProbe::QueryVideoMemory(std::uint64_t&) { return false; }
bool CNullHardwareProbe::Open() { return false; }
std::int32_t CNullHardwareProbe::GetAdapterCount() { return 0; }
CString CNullHardwareProbe::GetAdapterDescription(std::int32_t) { return CString(); }
bool CNullHardwareProbe::CheckMultisample(std::int32_t, std::int32_t, bool, std::uint32_t& rQualityLevels)
{
    // Unlike the video memory query, this one does set its output on failure.
    rQualityLevels = 0;
    return false;
}
bool CNullHardwareProbe::CreateTestDevice(std::int32_t) { return false; }
CHardwareProbe::SCaps CNullHardwareProbe::GetCaps() { return SCaps(); }
CHardwareProbe::SIdentity CNullHardwareProbe::GetAdapterIdentity(std::int32_t) { return SIdentity(); }
bool CNullHardwareProbe::SupportsInstancingFormat() { return false; }
void CNullHardwareProbe::Close() {}
