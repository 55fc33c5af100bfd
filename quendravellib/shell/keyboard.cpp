/*
 * Turns key names into keys by trying the fixed table first and then accepting a single character
 * as itself. A name that fits neither, the empty one included, yields the (0, 0) key.
 */
#include "shell/keyboard.h"

CKeyboard::CKeyboard() = default;

CKeyboard::~CKeyboard() = default;

CKey CKeyboard::KeyFromName(const CString& sName)
{
    struct SNamedKey
    {
        const char* pName;
        std::int32_t iCode;
        std::int32_t iMessage;
    };
    // The message matters as much as the code, since key equality compares both: "ENTER" equals
    // the character 0x0D, not a key-down with that code.
    static const SNamedKey aNames[] = {
        {"RIGHT", 0x27, CKey::_MESSAGE_KEY_DOWN_},
        {"LEFT", 0x25, CKey::_MESSAGE_KEY_DOWN_},
        {"ESCAPE", 0x1B, CKey::_MESSAGE_CHARACTER_},
        {"SPACE", 0x20, CKey::_MESSAGE_CHARACTER_},
        {"ENTER", 0x0D, CKey::_MESSAGE_CHARACTER_},
        {"PAGE_UP", 0x21, CKey::_MESSAGE_KEY_DOWN_},
        {"PAGE_DOWN", 0x22, CKey::_MESSAGE_KEY_DOWN_},
        {"F1", 0x70, CKey::_MESSAGE_KEY_DOWN_},
    };
    for (const SNamedKey& named : aNames)
    {
        if (sName == CString(named.pName))
            return CKey(named.iCode, named.iMessage);
    }
    if (sName.Length() == 1)
        return CKey(static_cast<std::int32_t>(static_cast<signed char>(sName.GetAt(0))), CKey::_MESSAGE_CHARACTER_);
    return CKey();
}
