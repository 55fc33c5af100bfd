// CGlRenderSystem: the render system of this platform: the display modes and the desktop
// size from SDL's first display, and OpenGL render devices over SDL windows. A device that
// cannot be made is logged with the driver's reason.
#pragma once

#include "render/rendersystem.h"

class CGlRenderSystem : public CRenderSystem
{
public:
    std::vector<CGraphicsSettings::SAdapterMode> GetDisplayModes() override;
    CIntPair GetDesktopSize() override;
    // The window is the SDL window of the main window (its handle).
    CRenderDevice* CreateDevice(std::uint32_t iAdapter, void* pWindow, SPresentParameters& parameters) override;
};
