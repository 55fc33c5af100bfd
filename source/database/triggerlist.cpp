/*
 * Records a braced script block as a flat run of tokens with their lines, counting braces to find
 * where it ends.
 */
#include "database/triggerlist.h"

#include "foundation/lexer.h"
#include "foundation/persistentreader.h"

CTriggerList::CTriggerList() : _iLine(0) {}

CTriggerList::~CTriggerList() = default;

void CTriggerList::Read(CPersistentReader& reader)
{
    _aTokens.clear();
    _sFileName = reader.GetFileName();
    _iLine = reader.GetLineNumber();
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    // The opening brace is already read, so depth starts at 1: for "{ a = { b } }" it goes 1, 2,
    // 1, 0, and the inner braces are kept while the last one is not.
    int iDepth = 1;
    while (reader.NextToken() != 0)
    {
        const CToken& token = reader.GetLexer().GetToken();
        if (token.Is(_TOKEN_OPEN_BRACE_))
            ++iDepth;
        else if (token.Is(_TOKEN_CLOSE_BRACE_) && --iDepth == 0)
            return;
        _aTokens.push_back(SKeptToken{token, reader.GetLexer().GetLineNumber()});
    }
}

bool CTriggerList::Evaluate(const CEventScope&) const
{
    return true;
}
