// How the script language reads the value of a line, alike for triggers and effects.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/token.h"

#include <cstdint>

// A signed decimal whole number from the text's start, as atoi reads it; 0 when none.
std::int32_t ReadScriptInteger(const CToken& value);
// The text as a double, narrowed to single precision, rounded to the nearest thousandth; 0
// when it is no number.
CFixedPoint ReadScriptFixed(const CToken& value);
// The country database's tag for the text in any letter case; the null tag when unknown.
CCountryTag ReadScriptCountry(const CToken& value);
