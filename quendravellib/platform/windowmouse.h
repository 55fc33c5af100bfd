// CWindowMouse: the mouse that the platform factory builds. It follows the system cursor,
// takes button and wheel input from the window messages the window procedure hands it,
// and shows the program's cursors.
//
// Promises:
// - a button message (0x201 to 0x209) sets the button's state and notifies with the
//   message's position as the button's point and as the fourth point;
// - a wheel message (0x20A) gives the delta amount / 100 (one notch of 120 is 1), notifies
//   with the delta held before it, and keeps the new delta for the next poll only;
// - every such message sets the input flag, which each poll clears first;
// - the poll notifies a move with the new cursor position when it changed.
// The window and the cursor host are not owned. Main thread only.
#pragma once

#include "platform/cursorhost.h"
#include "shell/mouse.h"

class CWindowMouse : public CMouse
{
public:
    enum
    {
        _CURSOR_COUNT_ = 16
    };

    CWindowMouse(CCursorHost& host, void* pWindow, bool bFullScreen);
    ~CWindowMouse() override;

    void SetCursor(std::int32_t iCursor) override;
    void LoadCursors(const std::vector<CString>& asFileNames) override;
    // True for 0x201 to 0x20A.
    bool HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam) override;
    bool Update() override;
    CIntPair GetPosition() override;
    bool HadInput() override;

private:
    CCursorHost& _host;                      // cursor position and shapes
    bool _bWheelInput;                       // a wheel message since the last poll
    bool _bInput;                            // button or wheel input since the last poll
    void* _pWindow;                          // the main window, not owned
    bool _bFullScreen;                       // client position equals window position here
    void* _apCursors[_CURSOR_COUNT_];        // host cursors, empty until LoadCursors
};
