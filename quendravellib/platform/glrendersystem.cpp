/*
 * Answers display queries through SDL and turns an SDL window handle into a GL render device,
 * sizing the window first for full screen.
 */
#include "platform/glrendersystem.h"

#include <SDL2/SDL.h>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "platform/glrenderdevice.h"
#include "platform/sdldisplaymodes.h"

std::vector<CGraphicsSettings::SAdapterMode> CGlRenderSystem::GetDisplayModes() { return CSdlDisplayModes::List(); }

CIntPair CGlRenderSystem::GetDesktopSize()
{
    SDL_DisplayMode mode;
    // The size falls back to 1024 by 768 when SDL's video has not been started or the query fails,
    // so mode is never read unfilled.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return CIntPair(1024, 768);
    return CIntPair(mode.w, mode.h);
}

CRenderDevice* CGlRenderSystem::CreateDevice(std::uint32_t, void* pWindow, SPresentParameters& parameters)
{
    SDL_Window* pSdlWindow = static_cast<SDL_Window*>(pWindow);
    // A width of 0 leaves the window as it is. The resize comes first, so the device is made over
    // a window already asked to take the full-screen size.
    if (pSdlWindow != nullptr && !parameters._bWindowed && parameters._iBackBufferWidth != 0)
        SDL_SetWindowSize(pSdlWindow, static_cast<int>(parameters._iBackBufferWidth),
                          static_cast<int>(parameters._iBackBufferHeight));
    CString sError;
    CGlRenderDevice* pDevice = CGlRenderDevice::Create(pSdlWindow, parameters, sError);
    if (pDevice == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "The OpenGL device could not be made: " << sError
                                                                << std::endl;
    return pDevice;
}
