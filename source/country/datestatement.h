// Dates in country records and agreements: written as "key=1453.1.1" (not as a block), read
// from either form.
#pragma once

#include <cstdint>

class CDate;
class CPersistentReader;
class CPersistentWriter;

void WriteDateStatement(CPersistentWriter& writer, std::uint32_t iKey, const CDate& date);
void ReadDateValue(CPersistentReader& reader, CDate& date);
