/*
 * Runs the main window as a message source over SDL. Install registers the input host and a
 * creator function; Create then starts video and opens the window, and PeekMessage hands out one
 * message a call. Messages wait in a queue that is refilled from SDL only when it is used up, with
 * the input host doing the translation. An empty pass is also what drives cursor animation, so the
 * caller has to keep peeking until it gets false.
 */
#include "platform/sdlmainwindow.h"

#include <SDL2/SDL.h>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "platform/sdlinputhost.h"
#include "shell/ticksource.h"

namespace
{
CSdlInputHost* s_pHost = nullptr;

// The host is dereferenced here, so Install must have set it; the new window goes to the caller.
CMainWindow* CreateSdlMainWindow() { return new CSdlMainWindow(*s_pHost); }

// The installed tick source's time, in seconds; 0 without a counter.
double Seconds()
{
    CTickSource* pSource = CTickSource::GetInstalled();
    std::int64_t iFrequency = 0;
    std::int64_t iCount = 0;
    if (pSource == nullptr || !pSource->ReadFrequency(iFrequency) || iFrequency <= 0 || !pSource->ReadCounter(iCount))
        return 0.0;
    // A count of 30000000 at a frequency of 10000000 gives 3.0 seconds.
    return static_cast<double>(iCount) / static_cast<double>(iFrequency);
}
}

CSdlMainWindow::CSdlMainWindow(CSdlInputHost& host) : _host(host), _pWindow(nullptr), _bVideo(false), _iNext(0) {}

CSdlMainWindow::~CSdlMainWindow() { Destroy(); }

// Taking the lock is the test itself: failing to get it means that another instance holds it.
bool CSdlMainWindow::IsOtherInstanceRunning(const CString& sClassName) { return !_lock.Acquire(sClassName); }

bool CSdlMainWindow::Create(const CString& sTitle, int iX, int iY, int iWidth, int iHeight, bool bFullScreen)
{
    if (!_bVideo)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Could not start the video subsystem: " << SDL_GetError() << std::endl;
            return false;
        }
        // The flag stays set if the window cannot be made below, so a second Create does not start
        // video twice and Destroy still gives it back.
        _bVideo = true;
    }
    // Full screen is a borderless window over the desktop, as the device expects it; the
    // render device draws into it with OpenGL.
    const Uint32 iFlags = (bFullScreen ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_HIDDEN) | SDL_WINDOW_OPENGL;
    // Zero or negative sizes become 1. A normal window starts hidden and waits for Show.
    _pWindow = SDL_CreateWindow(sTitle.CStr(), iX, iY, iWidth > 0 ? iWidth : 1, iHeight > 0 ? iHeight : 1, iFlags);
    if (_pWindow == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Could not create the main window: " << SDL_GetError() << std::endl;
        return false;
    }
    return true;
}

void CSdlMainWindow::Show()
{
    if (_pWindow != nullptr)
        SDL_ShowWindow(_pWindow);
}

bool CSdlMainWindow::PeekMessage(SWindowMessage& rMessage)
{
    // Posted messages go ahead of those still waiting in the queue.
    if (TakePosted(rMessage))
        return true;
    if (_iNext >= _aQueue.size())
    {
        _aQueue.clear();
        _iNext = 0;
        if (!_bVideo)
            return false;
        SDL_Event event;
        // One event can give several messages or none; polling stops at the first that gives some,
        // leaving later events with SDL.
        while (_aQueue.empty() && SDL_PollEvent(&event) != 0)
            _host.TranslateEvent(event, _aQueue);
        if (_aQueue.empty())
        {
            // The pass's messages are all handed out: an animated cursor moves on once a pass.
            _host.AnimateCursor(Seconds());
            return false;
        }
    }
    const CWindowMessage& message = _aQueue[_iNext++];
    rMessage = SWindowMessage{message.GetMessage(), message.GetWordParam(), message.GetLongParam()};
    return true;
}

void CSdlMainWindow::Destroy()
{
    // The window goes before the video subsystem it belongs to; both steps are skipped when
    // already done, so the destructor can follow an explicit Destroy.
    if (_pWindow != nullptr)
    {
        SDL_DestroyWindow(_pWindow);
        _pWindow = nullptr;
    }
    if (_bVideo)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _bVideo = false;
    }
    // Messages translated for the old window must not reach the next one.
    _aQueue.clear();
    _iNext = 0;
}

void CSdlMainWindow::ShowSystemCursor(bool bShow)
{
    if (_bVideo)
        SDL_ShowCursor(bShow ? SDL_ENABLE : SDL_DISABLE);
}

void* CSdlMainWindow::GetHandle() { return _pWindow; }

void CSdlMainWindow::Install(CSdlInputHost* pHost)
{
    // The host is set before the creator that uses it; null takes the creator away as well.
    s_pHost = pHost;
    CMainWindow::SetCreator(pHost != nullptr ? CreateSdlMainWindow : nullptr);
}
