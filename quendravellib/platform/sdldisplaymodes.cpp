/*
 * Builds the list of display modes from what SDL reports for display 0. List collects the system's
 * modes, falls back on the desktop's size when there are none, and passes the result to
 * WithFittingSizes, which adds standard sizes. Nothing is kept between calls, and the video
 * subsystem must be up first, or the list is empty.
 */
#include "platform/sdldisplaymodes.h"

#include <SDL2/SDL.h>

#include <utility>

std::vector<CGraphicsSettings::SAdapterMode> CSdlDisplayModes::List()
{
    std::vector<CGraphicsSettings::SAdapterMode> aModes;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return aModes;
    // A failed count is negative, so the loop does not run and the desktop decides.
    const int iCount = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < iCount; ++i)
    {
        SDL_DisplayMode mode;
        // The test is on stored bytes, not colour depth: 24 colour bits held in 4 bytes pass,
        // packed in 3 they do not.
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
    // Without a usable desktop size no standard size can be measured against it, so the listed
    // modes go back as they are.
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0)
        return aModes;
    const int iRefreshRate = desktop.refresh_rate > 0 ? desktop.refresh_rate : 60;
    if (aModes.empty())
    {
        CGraphicsSettings::SAdapterMode entry;
        entry._iWidth = desktop.w;
        entry._iHeight = desktop.h;
        entry._iRefreshRate = iRefreshRate;
        aModes.push_back(entry);
    }
    return WithFittingSizes(std::move(aModes), desktop.w, desktop.h, iRefreshRate);
}

std::vector<CGraphicsSettings::SAdapterMode> CSdlDisplayModes::WithFittingSizes(
    std::vector<CGraphicsSettings::SAdapterMode> aModes, int iDesktopWidth, int iDesktopHeight, int iRefreshRate)
{
    static const int s_aiSizes[][2] = {{1024, 768},  {1152, 864},  {1280, 720},  {1280, 768},  {1280, 800},
                                       {1280, 960},  {1280, 1024}, {1360, 768},  {1366, 768},  {1440, 900},
                                       {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200},
                                       {2560, 1440}, {2560, 1600}, {3840, 2160}};
    for (const auto& aiSize : s_aiSizes)
    {
        // A size as large as the desktop still fits. A 1366x768 desktop that lists only itself
        // gains 1024x768, 1280x720, 1280x768 and 1360x768, while 1280x800 is too high.
        if (aiSize[0] > iDesktopWidth || aiSize[1] > iDesktopHeight)
            continue;
        bool bListed = false;
        // Only the size is compared: a size listed at another refresh rate is not added again.
        for (const CGraphicsSettings::SAdapterMode& mode : aModes)
            bListed = bListed || (mode._iWidth == aiSize[0] && mode._iHeight == aiSize[1]);
        if (bListed)
            continue;
        CGraphicsSettings::SAdapterMode entry;
        entry._iWidth = aiSize[0];
        entry._iHeight = aiSize[1];
        entry._iRefreshRate = iRefreshRate;
        aModes.push_back(entry);
    }
    return aModes;
}
