// Dates in country records and agreements: written as "key=1453.1.1" (not as a block), read
// from either form.
#pragma once

#include <cstddef>
#include <cstdint>

class CDate;
class CPersistentReader;
class CPersistentWriter;

void WriteDateStatement(CPersistentWriter& writer, std::uint32_t iKey, const CDate& date);
void ReadDateValue(CPersistentReader& reader, CDate& date);

// The characters of date.ToString(), without making a string each time: a save or a
// checksum writes a few distinct dates many thousand times. Valid until the next call.
struct SDateText
{
    const char* _pText;
    std::size_t _iLength;
};
SDateText GetDateText(const CDate& date);
// Asks the memory for what GetDateText reads for the date, ahead of it.
void PrefetchDateText(const CDate& date);
// One date as a bare word of a braced list (CPersistentWriter::WriteWordValue).
void WriteDateWord(CPersistentWriter& writer, const CDate& date);
