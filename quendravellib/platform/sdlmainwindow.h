// CSdlMainWindow: the main window on SDL2. Its messages are the SDL events as the input
// host translates them; a close request arrives as the close message, and SDL's own quit
// event (the last window closed, or SIGINT/SIGTERM) as the quit message.
//
// The single-instance test is the instance lock named after the window class, held for the
// window object's life. The video subsystem is taken when the window is made and given back
// when it is destroyed. Main thread only.
#pragma once

#include <vector>

#include "platform/instancelock.h"
#include "platform/windowmessage.h"
#include "shell/mainwindow.h"

class CSdlInputHost;
struct SDL_Window;

class CSdlMainWindow : public CMainWindow
{
public:
    // The host is not owned and must outlive the window.
    explicit CSdlMainWindow(CSdlInputHost& host);
    ~CSdlMainWindow() override;

    bool IsOtherInstanceRunning(const CString& sClassName) override;
    // Throws nothing; false with the host's reason on the error channel.
    bool Create(const CString& sTitle, int iX, int iY, int iWidth, int iHeight, bool bFullScreen) override;
    void Show() override;
    bool PeekMessage(SWindowMessage& rMessage) override;
    void Destroy() override;
    void ShowSystemCursor(bool bShow) override;
    void* GetHandle() override;

    // Makes the windows of CMainWindow::CreateMainWindow over this host from now on.
    static void Install(CSdlInputHost* pHost);

private:
    CSdlInputHost& _host;                  // translates the events
    CInstanceLock _lock;                   // held while the window lives
    SDL_Window* _pWindow;                  // owned; null before Create and after Destroy
    bool _bVideo;                          // the video subsystem is taken
    std::vector<CWindowMessage> _aQueue;   // translated, not yet handed out
    std::size_t _iNext;                    // next of _aQueue to hand out
};
