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
    // A driver without a real screen (the offscreen one) lists a single empty mode; its desktop
    // is then the one mode there is, so the settings' resolution is checked against it. Such a
    // screen has no refresh rate (0): it shows frames at the usual 60.
    SDL_DisplayMode desktop;
    if (aModes.empty() && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0)
    {
        CGraphicsSettings::SAdapterMode entry;
        entry._iWidth = desktop.w;
        entry._iHeight = desktop.h;
        entry._iRefreshRate = desktop.refresh_rate > 0 ? desktop.refresh_rate : 60;
        aModes.push_back(entry);
    }
    return aModes;
}
