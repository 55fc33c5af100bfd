/*
 * Turns SDL input into the program's terms: events into window messages and key states, cursor
 * files into SDL cursors, and relative mouse mode into a readable device. TranslateEvent is the
 * inlet, and it also counts the wheel steps that Read later hands out and notes whether the
 * translator has a pointer position for GetCursorPosition. ShowCursor picks a cursor and
 * AnimateCursor, called repeatedly with a steady time, moves it through its steps; both switch
 * frames through ShowStep.
 */
#include "platform/sdlinputhost.h"

#include <SDL2/SDL.h>

#include "foundation/hostpath.h"
#include "platform/cursorfile.h"

namespace
{
// The drivers that draw without a display have no pointer: SDL reads it as the desktop's corner.
bool HasPointer()
{
    // Null means that no video driver is running; that counts as having a pointer, so the ordinary
    // SDL queries are used.
    const char* pDriver = SDL_GetCurrentVideoDriver();
    return pDriver == nullptr || (SDL_strcmp(pDriver, "offscreen") != 0 && SDL_strcmp(pDriver, "dummy") != 0);
}
}

// The translator is built over _keyStates, so that member has to stay declared before it.
CSdlInputHost::CSdlInputHost()
    : _translator(_keyStates), _bPointerEvent(false), _pShown(nullptr), _iShownStep(-1), _bRestart(false),
      _fShownAt(0.0), _iWheelSteps(0)
{
}

CSdlInputHost::~CSdlInputHost()
{
    // Handles given out by LoadCursorFile and GetArrowCursor point into these objects and end
    // here.
    for (const std::unique_ptr<SCursor>& pCursor : _apLoaded)
        Free(*pCursor);
    if (_pArrow != nullptr)
        Free(*_pArrow);
}

void CSdlInputHost::Free(SCursor& cursor)
{
    for (SDL_Cursor* pFrame : cursor._apFrames)
        if (pFrame != nullptr)
            SDL_FreeCursor(pFrame);
    cursor._apFrames.clear();
}

void CSdlInputHost::TranslateEvent(const SDL_Event& event, std::vector<CWindowMessage>& rMessages)
{
    // A wheel event is left out, as it does not set this flag: only motion and button events count
    // as having placed the pointer.
    if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        _bPointerEvent = true;
    // A flipped wheel reports the opposite sign, which is turned back: y = -2 while flipped adds
    // 240.
    if (event.type == SDL_MOUSEWHEEL)
        _iWheelSteps += (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y) * 120;
    _translator.Translate(event, rMessages);
}

CIntPair CSdlInputHost::GetCursorPosition(void* pWindow)
{
    SDL_Window* pSdlWindow = static_cast<SDL_Window*>(pWindow);
    int iX = 0;
    int iY = 0;
    if (pSdlWindow != nullptr && !HasPointer())
    {
        // No pointer: it rests where the last mouse event put it, else in the middle of the
        // window, where it touches no edge (an edge would scroll the map).
        if (_bPointerEvent)
            return CIntPair(_translator.GetCursorX(), _translator.GetCursorY());
        // For a 1024x768 window this gives (512, 384).
        SDL_GetWindowSize(pSdlWindow, &iX, &iY);
        return CIntPair(iX / 2, iY / 2);
    }
    // SDL's mouse state is relative to the window with mouse focus, so it is usable only if that
    // is the window asked about, or if none was named.
    SDL_Window* pFocus = SDL_GetMouseFocus();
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
    // A pointer at (500, 300) on the desktop and a window at (600, 200) give (-100, 100); negative
    // values are valid results.
    SDL_GetGlobalMouseState(&iX, &iY);
    SDL_GetWindowPosition(pSdlWindow, &iWindowX, &iWindowY);
    return CIntPair(iX - iWindowX, iY - iWindowY);
}

void* CSdlInputHost::LoadCursorFile(const CString& sFileName)
{
    // Null is returned only when the file does not load; a frame that cannot be made into an SDL
    // cursor does not fail the call.
    CCursorFile file;
    if (!file.Load(CHostPath::ForReading(sFileName)))
        return nullptr;
    auto pCursor = std::make_unique<SCursor>();
    for (const CCursorFile::SFrame& frame : file.GetFrames())
    {
        SDL_Cursor* pSdlCursor = nullptr;
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        {
            // The surface borrows the frame's pixels instead of copying them, so it must not
            // outlive the file object. The const_cast is needed because SDL takes a writable
            // pointer. The pitch is 4 bytes a pixel: 128 for a width of 32.
            SDL_Surface* pSurface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(frame._aPixels.data()),
                                                                       frame._iWidth, frame._iHeight, 32,
                                                                       frame._iWidth * 4, SDL_PIXELFORMAT_RGBA32);
            if (pSurface != nullptr)
            {
                pSdlCursor = SDL_CreateColorCursor(pSurface, frame._iHotSpotX, frame._iHotSpotY);
                SDL_FreeSurface(pSurface);
            }
        }
        // A null is stored too, as the steps name their frames by index and a gap would shift the
        // later ones.
        pCursor->_apFrames.push_back(pSdlCursor);
    }
    pCursor->_aSteps = file.GetSteps();
    for (const CCursorFile::SStep& step : pCursor->_aSteps)
        pCursor->_iCycleJiffies += step._iJiffies;
    _apLoaded.push_back(std::move(pCursor));
    // The vector owns pointers, so the handle stays valid when later loads make it grow.
    return _apLoaded.back().get();
}

void* CSdlInputHost::GetArrowCursor()
{
    // Nothing is stored while video is down, so a later call can still make the arrow.
    if (_pArrow == nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        _pArrow = std::make_unique<SCursor>();
        _pArrow->_apFrames.push_back(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
        // One step is enough for ShowStep to accept step 0, and AnimateCursor leaves a cursor with
        // fewer than two steps alone.
        _pArrow->_aSteps.push_back(CCursorFile::SStep{0, 1});
        _pArrow->_iCycleJiffies = 1;
    }
    return _pArrow.get();
}

void CSdlInputHost::ShowCursor(void* pCursor)
{
    const SCursor* pShown = static_cast<const SCursor*>(pCursor);
    if (pShown == nullptr)
        return;
    // The same cursor again goes on with its round; another begins with its first step.
    if (pShown == _pShown)
        return;
    _pShown = pShown;
    // With the old cursor's step left here, ShowStep would take an equal step number as already on
    // show and skip the switch.
    _iShownStep = -1;
    // The time is not known here; the next AnimateCursor call sets the starting point.
    _bRestart = true;
    ShowStep(0);
}

void CSdlInputHost::ShowStep(int iStep)
{
    if (_pShown == nullptr || iStep < 0 || static_cast<std::size_t>(iStep) >= _pShown->_aSteps.size() || iStep == _iShownStep)
        return;
    // The step is recorded before the frame is looked up, so GetShownStep advances even when there
    // is no SDL cursor to set.
    _iShownStep = iStep;
    const std::size_t iFrame = static_cast<std::size_t>(_pShown->_aSteps[static_cast<std::size_t>(iStep)]._iFrame);
    SDL_Cursor* pFrame = iFrame < _pShown->_apFrames.size() ? _pShown->_apFrames[iFrame] : nullptr;
    if (pFrame != nullptr)
        SDL_SetCursor(pFrame);
}

void CSdlInputHost::AnimateCursor(double fSeconds)
{
    if (_pShown == nullptr)
        return;
    // This comes before the test for a still cursor, so the start is noted for each cursor shown.
    if (_bRestart)
    {
        _fShownAt = fSeconds;
        _bRestart = false;
    }
    // A cycle of zero must not reach the modulo below.
    if (_pShown->_aSteps.size() < 2 || _pShown->_iCycleJiffies <= 0)
        return;
    // Whole jiffies since it was shown, within one round.
    const double fJiffies = (fSeconds - _fShownAt) * 60.0;
    const auto iCycle = static_cast<std::int64_t>(_pShown->_iCycleJiffies);
    // A time before the start counts as the start.
    std::int64_t iAt = fJiffies > 0.0 ? static_cast<std::int64_t>(fJiffies) % iCycle : 0;
    int iStep = 0;
    // With steps of 10, 20 and 30 jiffies, 1.25 s is 75 jiffies, or 15 into the round of 60. The
    // first step takes 10 of them, the remaining 5 lie within the second, and step 1 is shown.
    for (const CCursorFile::SStep& step : _pShown->_aSteps)
    {
        if (iAt < step._iJiffies)
            break;
        iAt -= step._iJiffies;
        ++iStep;
    }
    ShowStep(iStep);
}

CRelativeMouseSource::EReadResult CSdlInputHost::Read(SRelativeMouseState& state)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return _READ_FAILED_;
    if (SDL_GetRelativeMouseMode() != SDL_TRUE)
        return _READ_LOST_;
    int iX = 0;
    int iY = 0;
    // This call also resets SDL's movement count, so each read gives only what came since the last
    // one.
    const std::uint32_t iButtons = SDL_GetRelativeMouseState(&iX, &iY);
    state._iX = iX;
    state._iY = iY;
    state._iWheel = _iWheelSteps;
    _iWheelSteps = 0;
    // The order of the masks sets the button indexes: left, right, middle, first extra button.
    const std::uint32_t aiMasks[4] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};
    for (int i = 0; i < 4; ++i)
        state._aiButtons[i] = (iButtons & aiMasks[i]) != 0 ? 0x80 : 0;
    return _READ_OK_;
}

bool CSdlInputHost::Acquire()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetRelativeMouseMode(SDL_TRUE) != 0)
        return false;
    // What moved before the device was taken is not this mouse's.
    SDL_GetRelativeMouseState(nullptr, nullptr);
    // Notches that TranslateEvent counted while the device was not held are dropped for the same
    // reason.
    _iWheelSteps = 0;
    return true;
}

void CSdlInputHost::Release()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_SetRelativeMouseMode(SDL_FALSE);
}
