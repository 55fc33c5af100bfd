// Numbers as words of names: the Roman numerals of regnal numbers and the ordinal suffix
// keys of unit names ("1ST", "2ND" ...). Only I, V, X and L are known, so 90 and more repeat
// the L.
#pragma once

#include "foundation/string.h"

#include <cstdint>

// Greedy from L, XL, X, IX, V, IV, I; empty for less than 1.
CString ToRoman(std::int32_t iValue);
// The numeral at the start of the text, upper case only; 0 when it begins with none.
std::int32_t FromRoman(const CString& sText);
// "ST", "ND", "RD" or "TH" by the last digit, 11 to 13 (only these) taking "TH"; the unit
// names and the war names share it.
const char* GetOrdinalSuffixKey(std::int32_t iValue);
