// CMainWindow: the host's side of the application's main window: the single-instance test,
// the window itself and its queue of window messages (the classic message numbers, with
// their word and long parameters, as the application's window procedure handles them).
//
// Promises:
// - the window of the platform layer comes from the installed creator; without one (and in
//   tests) a null window answers: no other instance, creation succeeds, no messages except
//   those posted to it;
// - PostQuit queues the quit message (0x0012) behind the waiting messages;
// - Destroy may be called more than once.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>

#include "foundation/string.h"

struct SWindowMessage
{
    std::uint32_t _iMessage;     // message number
    std::uint32_t _iWordParam;   // key code, character, button flags, wheel amount
    std::int32_t _iLongParam;    // position or key-repeat data
};

class CMainWindow
{
public:
    virtual ~CMainWindow();

    // True when another running program of this class holds the instance lock; otherwise
    // this window takes the lock for its life.
    virtual bool IsOtherInstanceRunning(const CString& sClassName) = 0;
    // The window with its client area at (iX, iY) and of the given size, hidden until Show
    // unless full screen; false when the host could not make it.
    virtual bool Create(const CString& sTitle, int iX, int iY, int iWidth, int iHeight, bool bFullScreen) = 0;
    virtual void Show() = 0;
    // The next waiting message, taken out of the queue; false when none waits.
    virtual bool PeekMessage(SWindowMessage& rMessage) = 0;
    virtual void PostQuit();
    virtual void Destroy() = 0;
    virtual void ShowSystemCursor(bool bShow) = 0;
    // The handle the input devices are given (the host's window object); may be null.
    virtual void* GetHandle() = 0;

    // Makes the window of the platform layer; null restores the null window.
    using FCreator = CMainWindow* (*)();
    static void SetCreator(FCreator pCreator);
    static CMainWindow* CreateMainWindow();

protected:
    // Posted messages, handed out before the host's own.
    bool TakePosted(SWindowMessage& rMessage);

private:
    std::deque<SWindowMessage> _aPosted;   // PostQuit and its kind
};

class CNullMainWindow : public CMainWindow
{
public:
    bool IsOtherInstanceRunning(const CString& sClassName) override;
    bool Create(const CString& sTitle, int iX, int iY, int iWidth, int iHeight, bool bFullScreen) override;
    void Show() override;
    bool PeekMessage(SWindowMessage& rMessage) override;
    void Destroy() override;
    void ShowSystemCursor(bool bShow) override;
    void* GetHandle() override;
};
