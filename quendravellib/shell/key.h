// CKey: the identity of one key as the window procedure saw it, a code and the window
// message that produced it (0x100 key down: a virtual-key code; 0x102 character: the
// character code), and the key questions that text fields, the map and the screens ask.
//
// Promises:
// - (0, 0) is no key;
// - every test but IsNone and IsCharacter looks at the code alone, whatever the message;
// - the tests that name Ctrl or Shift ask whether the modifier is held at the moment of the
//   test, through the one program-wide held-key query the platform installs; with none
//   installed no modifier is ever held.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "shell/heldkeyquery.h"

class CKey
{
public:
    enum
    {
        _MESSAGE_KEY_DOWN_ = 0x100,
        _MESSAGE_CHARACTER_ = 0x102
    };

    CKey();
    CKey(std::int32_t iCode, std::int32_t iMessage);

    // A character gives a one-character text holding its code; any other key empty.
    CString GetText() const;

    bool IsNone() const;
    bool IsCharacter() const;
    bool IsDownArrow() const;
    bool IsUpArrow() const;
    bool IsLeftArrow() const;     // neither Ctrl nor Shift held
    bool IsRightArrow() const;    // neither Ctrl nor Shift held
    bool IsCtrlLeft() const;
    bool IsCtrlRight() const;
    bool IsShiftLeft() const;
    bool IsShiftRight() const;
    bool IsHome() const;
    bool IsEnd() const;
    bool IsPageUp() const;
    bool IsPageDown() const;
    bool IsCopy() const;          // Insert with Ctrl held
    bool IsPaste() const;         // Insert with Shift held
    bool IsDelete() const;        // Delete without Shift
    bool IsTab() const;
    bool IsEscape() const;
    bool IsPause() const;
    bool IsShift() const;
    bool IsControl() const;
    bool IsFunctionKey() const;   // F1 to F24

    std::int32_t GetCode() const;
    std::int32_t GetMessage() const;

    // The query the modifier tests use; null for none. Not owned.
    static void SetHeldKeyQuery(const CHeldKeyQuery* pQuery);
    static const CHeldKeyQuery* GetHeldKeyQuery();

    bool operator==(const CKey& other) const;
    bool operator!=(const CKey& other) const;

private:
    static bool IsCtrlHeld();
    static bool IsShiftHeld();

    std::int32_t _iCode;      // virtual-key code or character code; 0 for no key
    std::int32_t _iMessage;   // 0x100, 0x102, or 0 for no key
};

inline std::int32_t CKey::GetCode() const { return _iCode; }
inline std::int32_t CKey::GetMessage() const { return _iMessage; }
