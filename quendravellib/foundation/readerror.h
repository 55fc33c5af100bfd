// CReadError: one error that a persistent reader recorded: "Unexpected" or "Malformed", the
// lexer's line when it was recorded, and the text of the offending token.
#pragma once

#include "foundation/string.h"

#include <cstdint>

struct CReadError
{
    CString _sMessage;      // "Unexpected" or "Malformed"
    std::uint32_t _iLine;   // lexer's line number when recorded
    CString _sToken;        // text of the offending token
};
