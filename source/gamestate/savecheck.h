// CheckSaveText: whether a save game's text is whole, before anything of the running game is
// reset for it. A save the game wrote is the game's block: top-level statements "key=value"
// that open with its date, closed by a '}' of its own; a file that was cut (a kill while writing, a partial copy), an empty
// file or bytes that are no save fail here, so the game or the set-up that was running stays
// as it was.
//
// The scan follows the text form's rules as the text lexer reads them: a quoted string runs
// to the next '"' (no escape), '#', '!' and ';' outside a string start a comment to the end
// of the line, and braces nest; what follows the game's closing '}' is not read. The text is
// refused when it ends inside a string or a block (the game's own among them), when a
// statement has no value ("key" or "key=" before a '}'), or when its first statement is not
// "date=" with a date (of a year after 0).
#pragma once

#include "foundation/string.h"

#include <cstddef>

// True for a whole save; otherwise false with the reason in sWhy. For a whole save, pEnd (when
// given) is where the game's closing '}' ends: the reader reads nothing of what follows.
bool CheckSaveText(const char* pText, std::size_t iSize, CString& sWhy, std::size_t* pEnd = nullptr);
// The last CGameState::LoadFile or LoadFromBuffer refused a damaged save (logged on the Error
// channel with "damaged save"), before it reset anything.
bool WasLastLoadDamaged();
