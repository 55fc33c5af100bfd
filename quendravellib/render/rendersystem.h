// CRenderSystem: what the graphics object asks of the platform before it has a device: the
// display modes of the first adapter, the desktop size, and the device itself for a window
// and present parameters. The OpenGL system of the platform layer makes the real device;
// the null system (CNullRenderSystem) makes null devices for tests and headless runs.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "render/devicetypes.h"
#include "shell/graphicssettings.h"

class CRenderDevice;

class CRenderSystem
{
public:
    virtual ~CRenderSystem();
    virtual std::vector<CGraphicsSettings::SAdapterMode> GetDisplayModes() = 0;
    virtual CIntPair GetDesktopSize() = 0;
    // The device over the window, or null; the parameters may be corrected (a window's
    // back-buffer size is the window's).
    virtual CRenderDevice* CreateDevice(std::uint32_t iAdapter, void* pWindow, SPresentParameters& parameters) = 0;
};

class CNullRenderDevice;

// Null devices of the requested size (1024 x 768 for a window); creation can be made to fail,
// and the devices made can be given capabilities and float render targets from the start.
class CNullRenderSystem : public CRenderSystem
{
public:
    CNullRenderSystem();
    std::vector<CGraphicsSettings::SAdapterMode> GetDisplayModes() override;
    CIntPair GetDesktopSize() override;
    CRenderDevice* CreateDevice(std::uint32_t iAdapter, void* pWindow, SPresentParameters& parameters) override;

    // The next n creations fail.
    void FailCreations(std::int32_t iCount);
    // What the devices made from now on offer.
    void SetDeviceCaps(const SDeviceCaps& caps);
    void SetFloatTargets(bool bOffered);
    // The display format of the devices made from now on (X8R8G8B8 by default).
    void SetDisplayFormat(ETextureFormat eFormat);
    std::int32_t GetCreationCount() const;
    const SPresentParameters& GetLastParameters() const;
    // The device made last; not owned.
    CNullRenderDevice* GetLastDevice() const;

private:
    std::int32_t _iFailures;
    std::int32_t _iCreations;
    SPresentParameters _lastParameters;
    CNullRenderDevice* _pLastDevice;
    SDeviceCaps _caps;
    bool _bFloatTargets;
    ETextureFormat _eDisplayFormat;
};

inline std::int32_t CNullRenderSystem::GetCreationCount() const { return _iCreations; }
inline const SPresentParameters& CNullRenderSystem::GetLastParameters() const { return _lastParameters; }
inline CNullRenderDevice* CNullRenderSystem::GetLastDevice() const { return _pLastDevice; }
