#include "platform/sdldisplaymodes.h"

#include <SDL2/SDL.h>

std::vector<CGraphicsSettings::SAdapterMode> CSdlDisplayModes::List()
{
    std::vector<CGraphicsSettings::SAdapterMode> aModes;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return aModes;
    const int iCount = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < iCount; ++i)
    {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0 || SDL_BYTESPERPIXEL(mode.format) != 4)
            continue;
        CGraphicsSettings::SAdapterMode entry;
        entry._iWidth = mode.w;
        entry._iHeight = mode.h;
        entry._iRefreshRate = mode.refresh_rate;
        aModes.push_back(entry);
    }
    return aModes;
}
