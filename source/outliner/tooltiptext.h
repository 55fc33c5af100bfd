// The text conventions every tooltip builder follows: a key is looked up for the builders'
// source and formatted in the game's current language; a number is formatted first and
// passed as a nested text under its own formatted text, which, being no key, reads as
// itself (the first lookup adds it to the texts with a warning, later ones find it).
// Main thread only.
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/string.h"
#include "foundation/text.h"

// The key's text, to set arguments on.
CText TooltipText(const char* pKey);
// A text formatted in the current language.
CString TooltipString(const CText& text);
// A key without arguments, formatted.
CString TooltipString(const char* pKey);

// The value as a double in a C format of one double ("%.1f", "%.2f", "%+.2f"), as a
// nested text.
CText TooltipNumber(const char* pFormat, CFixedPoint fValue);
// "%+d" of the value as a double truncated toward zero (-0.5 gives "+0"), as a nested text.
CText TooltipSignedInteger(CFixedPoint fValue);
