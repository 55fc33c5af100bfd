// CHardwareProbe: what the graphics hardware detection asks of the machine: the video
// memory, the adapters, the multisampling they support, and a throw-away test device with
// its capabilities. The platform's probe opens a hidden window with a graphics context; the
// null probe knows nothing and makes no device.
//
// Calls come in the detection's order: QueryVideoMemory, Open, the adapter and
// multisampling questions, CreateTestDevice, then (only after a device was made) GetCaps,
// GetAdapterIdentity and SupportsInstancingFormat, and Close last.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CHardwareProbe
{
public:
    // Capabilities of the test device. Shader versions are in the raw form of the device
    // interface the game was written for: 0xFFFE0000 (vertex) or 0xFFFF0000 (pixel) plus
    // major << 8 plus minor.
    struct SCaps
    {
        bool _bHardwareTnL = false;
        std::uint32_t _iMaxAnisotropy = 0;
        std::uint32_t _iVertexShaderVersion = 0;
        std::uint32_t _iPixelShaderVersion = 0;
        std::uint32_t _iMaxSimultaneousTextures = 0;
        std::uint32_t _iMaxVertexBlendMatrices = 0;
        std::uint32_t _iMaxVertexBlendMatrixIndex = 0;
        std::uint32_t _iMaxTextureBlendStages = 0;
    };

    // What an adapter says of itself.
    struct SIdentity
    {
        CString _sDescription;
        CString _sDriver;
        std::uint32_t _iDriverVersionHigh = 0;
        std::uint32_t _iDriverVersionLow = 0;
        CString _sDeviceIdentifier = "{00000000-0000-0000-0000-000000000000}";
        std::uint32_t _iVendorId = 0;
        std::uint32_t _iDeviceId = 0;
        std::uint32_t _iSubSysId = 0;
        std::uint32_t _iRevision = 0;
        bool _bSoftware = false;   // draws on the processor: no graphics card behind it
    };

    virtual ~CHardwareProbe();

    // Total video memory in bytes; false when the machine does not tell.
    virtual bool QueryVideoMemory(std::uint64_t& rBytes) = 0;
    // The hidden window and the graphics interface; false when there are none.
    virtual bool Open() = 0;
    virtual std::int32_t GetAdapterCount() = 0;
    virtual CString GetAdapterDescription(std::int32_t iAdapter) = 0;
    // Whether iSamples per pixel can be used; rQualityLevels is then the number of levels.
    virtual bool CheckMultisample(std::int32_t iAdapter, std::int32_t iSamples, bool bWindowed,
                                  std::uint32_t& rQualityLevels) = 0;
    virtual bool CreateTestDevice(std::int32_t iAdapter) = 0;
    virtual SCaps GetCaps() = 0;
    virtual SIdentity GetAdapterIdentity(std::int32_t iAdapter) = 0;
    // The instancing format test for devices below vertex shader 3.0.
    virtual bool SupportsInstancingFormat() = 0;
    // Releases the device, the graphics interface and the window.
    virtual void Close() = 0;
};
