/*
 * Passes the probe's questions to the wrapped probe, replacing the two answers for which a value
 * was given. WrapFromEnvironment reads the variables once and wraps only if one is usable, so
 * later changes to the environment do not affect an existing probe.
 */
#include "platform/hardwareprobeoverride.h"

#include <cerrno>
#include <cstdlib>

namespace
{
    const char* const VIDEO_MEMORY_VARIABLE = "QEV_TEST_VIDEO_MEMORY_MB";
    const char* const PIXEL_SHADER_VARIABLE = "QEV_TEST_PIXEL_SHADER_VERSION";
    // The raw form of a pixel shader version in the caps.
    constexpr std::uint32_t PIXEL_SHADER_TAG = 0xFFFF0000u;
    // The detection counts video memory in millions of bytes.
    constexpr std::uint64_t BYTES_PER_MEGABYTE = 1000000;
}

CHardwareProbeOverride::CHardwareProbeOverride(CHardwareProbe* pInner, std::optional<std::uint32_t> videoMemoryMegabytes,
                                               std::optional<std::uint32_t> pixelShaderVersion)
    : _pInner(pInner), _videoMemoryMegabytes(videoMemoryMegabytes), _pixelShaderVersion(pixelShaderVersion)
{
}

CHardwareProbeOverride::~CHardwareProbeOverride() = default;

std::optional<std::uint32_t> CHardwareProbeOverride::ReadVariable(const char* pName)
{
    const char* pValue = std::getenv(pName);
    // strtoull accepts a minus sign and wraps the number round, so a value such as "-1" is turned
    // away beforehand.
    if (pValue == nullptr || *pValue == 0 || *pValue == '-')
        return std::nullopt;
    char* pEnd = nullptr;
    // strtoull sets errno on overflow but never clears it, so an old error would make a good value
    // look bad.
    errno = 0;
    // Base 0 lets the prefix choose the base: "0x200" and "512" both give 512.
    const unsigned long long iValue = std::strtoull(pValue, &pEnd, 0);
    // The whole string must be used up: "512MB" stops at the M and is refused, as is anything
    // above 32 bits.
    if (*pEnd != 0 || errno != 0 || iValue > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(iValue);
}

CHardwareProbe* CHardwareProbeOverride::WrapFromEnvironment(CHardwareProbe* pInner)
{
    if (pInner == nullptr)
        return nullptr;
    const std::optional<std::uint32_t> videoMemory = ReadVariable(VIDEO_MEMORY_VARIABLE);
    const std::optional<std::uint32_t> pixelShader = ReadVariable(PIXEL_SHADER_VARIABLE);
    // This asks whether a value was given, not whether it is nonzero: a variable set to 0 still
    // overrides.
    if (!videoMemory && !pixelShader)
        return pInner;
    return new CHardwareProbeOverride(pInner, videoMemory, pixelShader);
}

bool CHardwareProbeOverride::QueryVideoMemory(std::uint64_t& rBytes)
{
    if (!_videoMemoryMegabytes)
        return _pInner->QueryVideoMemory(rBytes);
    // The product is worked out in 64 bits: 8192 gives 8192000000, which 32 bits could not hold.
    // The inner probe is not asked, so the query succeeds even where its own would fail.
    rBytes = *_videoMemoryMegabytes * BYTES_PER_MEGABYTE;
    return true;
}

bool CHardwareProbeOverride::Open() { return _pInner->Open(); }

std::int32_t CHardwareProbeOverride::GetAdapterCount() { return _pInner->GetAdapterCount(); }

CString CHardwareProbeOverride::GetAdapterDescription(std::int32_t iAdapter)
{
    return _pInner->GetAdapterDescription(iAdapter);
}

bool CHardwareProbeOverride::CheckMultisample(std::int32_t iAdapter, std::int32_t iSamples, bool bWindowed,
                                              std::uint32_t& rQualityLevels)
{
    return _pInner->CheckMultisample(iAdapter, iSamples, bWindowed, rQualityLevels);
}

bool CHardwareProbeOverride::CreateTestDevice(std::int32_t iAdapter) { return _pInner->CreateTestDevice(iAdapter); }

CHardwareProbe::SCaps CHardwareProbeOverride::GetCaps()
{
    SCaps caps = _pInner->GetCaps();
    // A version of 0x200 becomes 0xFFFF0200; the remaining caps stay as the inner probe gave them.
    if (_pixelShaderVersion)
        caps._iPixelShaderVersion = PIXEL_SHADER_TAG | (*_pixelShaderVersion & 0xFFFFu);
    return caps;
}

CHardwareProbe::SIdentity CHardwareProbeOverride::GetAdapterIdentity(std::int32_t iAdapter)
{
    return _pInner->GetAdapterIdentity(iAdapter);
}

bool CHardwareProbeOverride::SupportsInstancingFormat() { return _pInner->SupportsInstancingFormat(); }

void CHardwareProbeOverride::Close() { _pInner->Close(); }
