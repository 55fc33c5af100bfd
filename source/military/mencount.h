// FormatMenCount: a number of men as the game shows it, from a strength in regiments (1.0 is a
// full regiment of 1000 men): below 1000 men the plain number, below 100000 the thousands, a
// comma and three more digits (12,050), from there the thousands and "K" (150K).
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/string.h"

CString FormatMenCount(CFixedPoint fStrength);
