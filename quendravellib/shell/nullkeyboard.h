// CNullKeyboard: the keyboard that does nothing. Its listener lists take listeners, but no
// notification is ever sent; every query answers false, the text is empty and no name
// stands for a key. The application holds one until its window has a real keyboard.
#pragma once

#include "shell/keyboard.h"

class CNullKeyboard : public CKeyboard
{
public:
    CNullKeyboard();
    ~CNullKeyboard() override;

    bool HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam) override;
    bool Update() override;
    bool WasPressed(std::int32_t iKey) override;
    bool WasPressed(std::int32_t iKey, bool bFlag) override;
    bool IsDown(std::int32_t iKey) override;
    bool IsShiftDown() override;
    bool IsControlDown() override;
    CString GetText() override;
    CKey GetKeyFromName(const CString& sName) override;
};
