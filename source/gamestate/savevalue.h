// Reads of the save game's numbers that have a range. A save is outside input: a value
// outside what its field allows (a negative city size, a treasury of 1e300, a morale below
// zero) is logged on the Error channel with the file and line and clamped to the range; a
// text that is no finite number is logged and skipped, the field keeps its value. Both answer
// false then, so a caller can skip what depends on the value.
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/string.h"

#include <cstdint>

class CId;
class CPersistentReader;

bool ReadSaveFixedPoint(CPersistentReader& reader, CFixedPoint& fTarget, CFixedPoint fLowest, CFixedPoint fHighest);
bool ReadSaveInt(CPersistentReader& reader, std::int32_t& iTarget, std::int32_t iLowest, std::int32_t iHighest);
// Logs the statement just read as out of its range ("skipped" or "clamped").
void LogSaveValueOutOfRange(CPersistentReader& reader, const char* pAction);
// Logs an entry of the save that contradicts the rest of it (what it is and why) as skipped,
// with the file and the line just read.
void LogSaveEntrySkipped(CPersistentReader& reader, const CString& sWhat);
// "number/type", as such a log line names an id.
CString SaveIdText(const CId& id);

// The widest range of a fixed-point field: every value but the raw minimum, which stands for
// a conversion out of range.
inline CFixedPoint LowestSaveFixedPoint() { return CFixedPoint::FromRaw(-2147483647); }
inline CFixedPoint HighestSaveFixedPoint() { return CFixedPoint::FromRaw(2147483647); }
