// CKeyboard: the keyboard interface the application owns and the current screen polls
// once per frame. It is an event source of key-pressed and key-released notifications
// (pressed first).
//
// A key number is an index 0 to 255: the virtual-key code of a key-down message or the
// character code of a character message. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "shell/eventsource.h"
#include "shell/key.h"
#include "shell/keyboardlisteners.h"

class CKeyboard : public CEventSource<CKeyPressedListener>, public CEventSource<CKeyReleasedListener>
{
public:
    CKeyboard();
    ~CKeyboard() override;

    using CEventSource<CKeyPressedListener>::AddListener;
    using CEventSource<CKeyPressedListener>::RemoveListener;
    using CEventSource<CKeyReleasedListener>::AddListener;
    using CEventSource<CKeyReleasedListener>::RemoveListener;

    // One window message (message, word parameter, long parameter).
    virtual bool HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam) = 0;
    // The per-frame poll.
    virtual bool Update() = 0;
    // Pressed since the previous poll.
    virtual bool WasPressed(std::int32_t iKey) = 0;
    virtual bool WasPressed(std::int32_t iKey, bool bFlag) = 0;
    virtual bool IsDown(std::int32_t iKey) = 0;
    virtual bool IsShiftDown() = 0;
    // Whether every key-down is to reach the screen (Ctrl held).
    virtual bool IsControlDown() = 0;
    // The text typed.
    virtual CString GetText() = 0;
    // The key a name of the input files stands for: "RIGHT", "LEFT", "ESCAPE", "SPACE",
    // "ENTER", "PAGE_UP", "PAGE_DOWN", "F1" or any one character; no key otherwise.
    virtual CKey GetKeyFromName(const CString& sName) = 0;

    // The name table itself, shared by the keyboards that know key names.
    static CKey KeyFromName(const CString& sName);
};
