/*
 * Shows a message in an SDL box when there is a screen to show it on, and writes it to stderr
 * otherwise.
 */
#include "platform/sdlmessagebox.h"

#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>

namespace
{
bool HasDisplay()
{
    const char* pDriver = SDL_GetCurrentVideoDriver();
    // Before video is started SDL has no current driver, so the one requested through the
    // environment is judged instead.
    if (pDriver == nullptr)
        pDriver = std::getenv("SDL_VIDEODRIVER");
    if (pDriver != nullptr && (std::strcmp(pDriver, "offscreen") == 0 || std::strcmp(pDriver, "dummy") == 0))
        return false;
    // Even with another driver, one of these must be set and not empty.
    const char* pX = std::getenv("DISPLAY");
    const char* pWayland = std::getenv("WAYLAND_DISPLAY");
    return (pX != nullptr && *pX != 0) || (pWayland != nullptr && *pWayland != 0);
}
}

void ShowSdlMessageBox(const CString& sTitle, const CString& sText, EMessageBoxKind eKind)
{
    if (HasDisplay())
    {
        Uint32 iFlags = SDL_MESSAGEBOX_INFORMATION;
        if (eKind == _MESSAGE_BOX_WARNING_)
            iFlags = SDL_MESSAGEBOX_WARNING;
        else if (eKind == _MESSAGE_BOX_ERROR_)
            iFlags = SDL_MESSAGEBOX_ERROR;
        // Zero means the box was shown; any failure falls through to stderr, so the text is not
        // lost.
        if (SDL_ShowSimpleMessageBox(iFlags, sTitle.CStr(), sText.CStr(), nullptr) == 0)
            return;
    }
    WriteMessageBoxToStderr(sTitle, sText, eKind);
}

void InstallSdlMessageBox() { SetMessageBoxHandler(ShowSdlMessageBox); }
