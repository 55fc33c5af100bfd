/*
 * Answers questions about a key by comparing its stored code with virtual-key codes, and for some
 * keys by also asking the installed held-key query. That query is one pointer shared by all keys,
 * so the same key object can give different answers as modifiers go up and down. Only the code and
 * message belong to the key itself.
 */
#include "shell/key.h"

namespace
{
// Kept without ownership, so the installed object must stay alive until another query or null
// replaces it.
const CHeldKeyQuery* g_pHeldKeyQuery = nullptr;

constexpr std::int32_t VK_TAB_ = 0x09;
constexpr std::int32_t VK_SHIFT_ = 0x10;
constexpr std::int32_t VK_CONTROL_ = 0x11;
constexpr std::int32_t VK_PAUSE_ = 0x13;
constexpr std::int32_t VK_ESCAPE_ = 0x1B;
constexpr std::int32_t VK_PRIOR_ = 0x21;
constexpr std::int32_t VK_NEXT_ = 0x22;
constexpr std::int32_t VK_END_ = 0x23;
constexpr std::int32_t VK_HOME_ = 0x24;
constexpr std::int32_t VK_LEFT_ = 0x25;
constexpr std::int32_t VK_UP_ = 0x26;
constexpr std::int32_t VK_RIGHT_ = 0x27;
constexpr std::int32_t VK_DOWN_ = 0x28;
constexpr std::int32_t VK_INSERT_ = 0x2D;
constexpr std::int32_t VK_DELETE_ = 0x2E;
constexpr std::int32_t VK_F1_ = 0x70;
constexpr std::int32_t VK_F24_ = 0x87;
}

CKey::CKey() : _iCode(0), _iMessage(0) {}

CKey::CKey(std::int32_t iCode, std::int32_t iMessage) : _iCode(iCode), _iMessage(iMessage) {}

CString CKey::GetText() const
{
    if (!IsCharacter())
        return CString();
    // The cast keeps the low eight bits, so code 0x141 would give 'A' (0x41). The explicit length
    // of 1 means no terminator is needed.
    const char c = static_cast<char>(_iCode);
    return CString(&c, 1);
}

bool CKey::IsNone() const { return _iCode == 0 && _iMessage == 0; }
bool CKey::IsCharacter() const { return _iMessage == _MESSAGE_CHARACTER_; }
bool CKey::IsDownArrow() const { return _iCode == VK_DOWN_; }
bool CKey::IsUpArrow() const { return _iCode == VK_UP_; }
// The left and right codes are split by modifier. With both Ctrl and Shift held, this test is
// false while IsCtrlLeft and IsShiftLeft are both true, so the order in which a caller asks
// decides which one wins.
bool CKey::IsLeftArrow() const { return _iCode == VK_LEFT_ && !IsCtrlHeld() && !IsShiftHeld(); }
bool CKey::IsRightArrow() const { return _iCode == VK_RIGHT_ && !IsCtrlHeld() && !IsShiftHeld(); }
bool CKey::IsCtrlLeft() const { return _iCode == VK_LEFT_ && IsCtrlHeld(); }
bool CKey::IsCtrlRight() const { return _iCode == VK_RIGHT_ && IsCtrlHeld(); }
bool CKey::IsShiftLeft() const { return _iCode == VK_LEFT_ && IsShiftHeld(); }
bool CKey::IsShiftRight() const { return _iCode == VK_RIGHT_ && IsShiftHeld(); }
bool CKey::IsHome() const { return _iCode == VK_HOME_; }
bool CKey::IsEnd() const { return _iCode == VK_END_; }
bool CKey::IsPageUp() const { return _iCode == VK_PRIOR_; }
bool CKey::IsPageDown() const { return _iCode == VK_NEXT_; }
// With Ctrl and Shift both held, Insert counts as copy and as paste.
bool CKey::IsCopy() const { return _iCode == VK_INSERT_ && IsCtrlHeld(); }
bool CKey::IsPaste() const { return _iCode == VK_INSERT_ && IsShiftHeld(); }
bool CKey::IsDelete() const { return _iCode == VK_DELETE_ && !IsShiftHeld(); }
bool CKey::IsTab() const { return _iCode == VK_TAB_; }
bool CKey::IsEscape() const { return _iCode == VK_ESCAPE_; }
bool CKey::IsPause() const { return _iCode == VK_PAUSE_; }
bool CKey::IsShift() const { return _iCode == VK_SHIFT_; }
bool CKey::IsControl() const { return _iCode == VK_CONTROL_; }
// The range is inclusive at both ends, 0x70 to 0x87. A character 'p' is also 0x70 and passes, so
// callers that may hold characters check IsCharacter first.
bool CKey::IsFunctionKey() const { return _iCode >= VK_F1_ && _iCode <= VK_F24_; }

void CKey::SetHeldKeyQuery(const CHeldKeyQuery* pQuery) { g_pHeldKeyQuery = pQuery; }

const CHeldKeyQuery* CKey::GetHeldKeyQuery() { return g_pHeldKeyQuery; }

bool CKey::operator==(const CKey& other) const
{
    // The message has to match too: 0x25 as a key-down is the left arrow, 0x25 as a character is
    // '%'.
    return _iCode == other._iCode && _iMessage == other._iMessage;
}

bool CKey::operator!=(const CKey& other) const { return !(*this == other); }

bool CKey::IsCtrlHeld()
{
    return g_pHeldKeyQuery != nullptr && g_pHeldKeyQuery->IsKeyHeld(VK_CONTROL_);
}

bool CKey::IsShiftHeld()
{
    return g_pHeldKeyQuery != nullptr && g_pHeldKeyQuery->IsKeyHeld(VK_SHIFT_);
}
