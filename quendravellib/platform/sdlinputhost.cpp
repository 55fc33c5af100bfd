#include "platform/sdlinputhost.h"

#include <SDL2/SDL.h>

#include "foundation/hostpath.h"
#include "platform/cursorfile.h"

CSdlInputHost::CSdlInputHost() : _translator(_keyStates) {}

CSdlInputHost::~CSdlInputHost()
{
    for (const std::unique_ptr<SCursor>& pCursor : _apLoaded)
    {
        if (pCursor->_pSdlCursor != nullptr)
            SDL_FreeCursor(pCursor->_pSdlCursor);
    }
    if (_pArrow != nullptr && _pArrow->_pSdlCursor != nullptr)
        SDL_FreeCursor(_pArrow->_pSdlCursor);
}

void CSdlInputHost::TranslateEvent(const SDL_Event& event, std::vector<CWindowMessage>& rMessages)
{
    _translator.Translate(event, rMessages);
}

CIntPair CSdlInputHost::GetCursorPosition(void* pWindow)
{
    SDL_Window* pSdlWindow = static_cast<SDL_Window*>(pWindow);
    SDL_Window* pFocus = SDL_GetMouseFocus();
    int iX = 0;
    int iY = 0;
    if (pFocus != nullptr && (pSdlWindow == nullptr || pFocus == pSdlWindow))
    {
        SDL_GetMouseState(&iX, &iY);
        return CIntPair(iX, iY);
    }
    if (pSdlWindow == nullptr)
        return CIntPair(_translator.GetCursorX(), _translator.GetCursorY());
    // Outside the window the position is still taken relative to its client area.
    int iWindowX = 0;
    int iWindowY = 0;
    SDL_GetGlobalMouseState(&iX, &iY);
    SDL_GetWindowPosition(pSdlWindow, &iWindowX, &iWindowY);
    return CIntPair(iX - iWindowX, iY - iWindowY);
}

void* CSdlInputHost::LoadCursorFile(const CString& sFileName)
{
    CCursorFile file;
    if (!file.Load(CHostPath::ForReading(sFileName)))
        return nullptr;
    SDL_Cursor* pSdlCursor = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        SDL_Surface* pSurface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(file.GetPixels().data()), file.GetWidth(), file.GetHeight(), 32,
            file.GetWidth() * 4, SDL_PIXELFORMAT_RGBA32);
        if (pSurface != nullptr)
        {
            pSdlCursor = SDL_CreateColorCursor(pSurface, file.GetHotSpotX(), file.GetHotSpotY());
            SDL_FreeSurface(pSurface);
        }
    }
    _apLoaded.push_back(std::make_unique<SCursor>(SCursor{pSdlCursor}));
    return _apLoaded.back().get();
}

void* CSdlInputHost::GetArrowCursor()
{
    if (_pArrow == nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0)
        _pArrow = std::make_unique<SCursor>(SCursor{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)});
    return _pArrow.get();
}

void CSdlInputHost::ShowCursor(void* pCursor)
{
    const SCursor* pShown = static_cast<const SCursor*>(pCursor);
    if (pShown != nullptr && pShown->_pSdlCursor != nullptr)
        SDL_SetCursor(pShown->_pSdlCursor);
}
