// CSdlDisplayModes: the modes of the first display as the graphics settings build their
// display-mode list from them: 32-bit modes in the order the system lists them, each with
// its size and refresh rate (0 when the system does not say), then the standard sizes that
// fit the desktop and are not listed. The window is a window on the desktop, in full screen
// too, so any size that fits is one it can take; a virtual display lists only its own size,
// and a window smaller than it was refused as unsupported. Empty without video.
#pragma once

#include <vector>

#include "shell/graphicssettings.h"

class CSdlDisplayModes
{
public:
    static std::vector<CGraphicsSettings::SAdapterMode> List();
    // The modes with the standard sizes that fit the desktop (width and height) appended, at
    // the desktop's refresh rate (60 when it gives none), each size once.
    static std::vector<CGraphicsSettings::SAdapterMode> WithFittingSizes(std::vector<CGraphicsSettings::SAdapterMode> aModes,
                                                                         int iDesktopWidth, int iDesktopHeight,
                                                                         int iRefreshRate);
};
