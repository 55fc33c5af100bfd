/*
 * Keeps two tables of 256 flags by key number; HandleMessage only sets flags and Update only
 * clears them. Presses must therefore be read after the messages are handled and before the next
 * Update.
 */
#include "platform/windowkeyboard.h"

#include <algorithm>
#include <iterator>

#include "platform/windowmessage.h"

CWindowKeyboard::CWindowKeyboard(CKeyStateTable& keyStates) : _keyStates(keyStates)
{
    std::fill(std::begin(_abDown), std::end(_abDown), false);
    std::fill(std::begin(_abPressed), std::end(_abPressed), false);
}

CWindowKeyboard::~CWindowKeyboard() = default;

bool CWindowKeyboard::HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t)
{
    // Both message kinds share the tables: typing a small a marks 0x41 for the key and 0x61 for
    // the character.
    if ((iMessage == CWindowMessage::_MESSAGE_KEY_DOWN_ || iMessage == CWindowMessage::_MESSAGE_CHAR_)
        && iWordParam < 256)
    {
        _abDown[iWordParam] = true;
        _abPressed[iWordParam] = true;
    }
    return true;
}

bool CWindowKeyboard::Update()
{
    for (int k = 0; k < 256; ++k)
    {
        // A poll never sets a key down; it only ends the state that a message began.
        if (_keyStates.QueryAsync(k) == 0)
            _abDown[k] = false;
        _abPressed[k] = false;
    }
    return true;
}

bool CWindowKeyboard::IsKeyNumber(std::int32_t iKey) { return iKey >= 0 && iKey < 256; }

bool CWindowKeyboard::WasPressed(std::int32_t iKey) { return IsKeyNumber(iKey) && _abPressed[iKey]; }

bool CWindowKeyboard::WasPressed(std::int32_t iKey, bool) { return WasPressed(iKey); }

bool CWindowKeyboard::IsDown(std::int32_t iKey) { return IsKeyNumber(iKey) && _abDown[iKey]; }

// The message translator sends 0x10 for the left and the right Shift alike, so one entry covers
// both.
bool CWindowKeyboard::IsShiftDown() { return _abDown[0x10]; }

bool CWindowKeyboard::IsControlDown() { return _abDown[0x11]; }

CString CWindowKeyboard::GetText() { return CString(); }

CKey CWindowKeyboard::GetKeyFromName(const CString& sName) { return CKeyboard::KeyFromName(sName); }
