// ReadIntegerBlock: the value of the statement just read, a block of bare integers such as
// a terrain's colour indices, a continent's or a climate list's province ids. Each token is
// converted as by atoi; tokens of nested blocks are passed over; the closing brace (or the
// end of the input) ends it and is consumed. A value that is not a block gives nothing.
#pragma once

#include <cstdint>
#include <vector>

class CPersistentReader;

// Reads the tokens after an opening brace that is already consumed.
void ReadIntegersToBlockEnd(CPersistentReader& reader, std::vector<std::int32_t>& aOut);
// The statement's value: a block of integers appended to the list.
void ReadIntegerBlock(CPersistentReader& reader, std::vector<std::int32_t>& aOut);
