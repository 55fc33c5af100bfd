/*
 * Drops window messages and polls alike, so no key state ever builds up and the queries need none.
 */
#include "shell/nullkeyboard.h"

CNullKeyboard::CNullKeyboard() = default;
CNullKeyboard::~CNullKeyboard() = default;

bool CNullKeyboard::HandleMessage(std::uint32_t, std::uint32_t, std::int32_t) { return false; }
bool CNullKeyboard::Update() { return false; }
bool CNullKeyboard::WasPressed(std::int32_t) { return false; }
// The flag makes no difference here.
bool CNullKeyboard::WasPressed(std::int32_t, bool) { return false; }
bool CNullKeyboard::IsDown(std::int32_t) { return false; }
bool CNullKeyboard::IsShiftDown() { return false; }
bool CNullKeyboard::IsControlDown() { return false; }
CString CNullKeyboard::GetText() { return CString(); }
// A default-constructed key is the answer for each name, known or not.
CKey CNullKeyboard::GetKeyFromName(const CString&) { return CKey(); }
