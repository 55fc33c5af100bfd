// CSdlDisplayModes: the modes of the first display as the graphics settings build their
// display-mode list from them: 32-bit modes in the order the system lists them, each with
// its size and refresh rate (0 when the system does not say). Empty without video.
#pragma once

#include <vector>

#include "shell/graphicssettings.h"

class CSdlDisplayModes
{
public:
    static std::vector<CGraphicsSettings::SAdapterMode> List();
};
