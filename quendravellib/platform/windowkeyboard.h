// CWindowKeyboard: the keyboard that the platform factory builds. It learns key presses
// from the window messages the window procedure hands it (key downs under their
// virtual-key codes, characters under their character codes) and key releases from the
// thread's asynchronous key state at each poll.
//
// Promises: a key is pressed from its message to the next Update only; it is down from its
// message until a poll finds it neither down nor pressed since the previous query. Word
// parameters of 256 and more are not recorded. No key notification is sent, and no text
// is kept (GetText is empty). Main thread only.
#pragma once

#include "platform/keystatetable.h"
#include "shell/keyboard.h"

class CWindowKeyboard : public CKeyboard
{
public:
    // The key-state table is the thread's (not owned).
    explicit CWindowKeyboard(CKeyStateTable& keyStates);
    ~CWindowKeyboard() override;

    // Records key downs (0x100) and characters (0x102); always true.
    bool HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam) override;
    bool Update() override;
    bool WasPressed(std::int32_t iKey) override;
    bool WasPressed(std::int32_t iKey, bool bFlag) override;
    bool IsDown(std::int32_t iKey) override;
    bool IsShiftDown() override;
    bool IsControlDown() override;
    CString GetText() override;
    CKey GetKeyFromName(const CString& sName) override;

private:
    static bool IsKeyNumber(std::int32_t iKey);

    CKeyStateTable& _keyStates;   // the thread's asynchronous key state
    bool _abDown[256];            // by key number
    bool _abPressed[256];         // by key number, since the previous poll
};
