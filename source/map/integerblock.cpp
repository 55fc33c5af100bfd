/*
 * Collects the bare integers of a brace block into a list, appending to what the list already
 * holds.
 */
#include "map/integerblock.h"

#include "foundation/lexer.h"
#include "foundation/persistentreader.h"

void ReadIntegersToBlockEnd(CPersistentReader& reader, std::vector<std::int32_t>& aOut)
{
    // Depth 1 is the block itself: from 3 { 4 5 } 6 } the numbers 3 and 6 are stored.
    std::int32_t iDepth = 1;
    while (reader.NextToken() != 0)
    {
        const CToken& token = reader.GetLexer().GetToken();
        if (token.Is(_TOKEN_OPEN_BRACE_))
            ++iDepth;
        else if (token.Is(_TOKEN_CLOSE_BRACE_))
        {
            if (--iDepth == 0)
                return;
        }
        else if (iDepth == 1)
            aOut.push_back(token.ToInt());
    }
}

void ReadIntegerBlock(CPersistentReader& reader, std::vector<std::int32_t>& aOut)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        return;
    ReadIntegersToBlockEnd(reader, aOut);
}
