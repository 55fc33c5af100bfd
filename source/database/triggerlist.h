// CTriggerList: the conditions of a script block (a triggered modifier's trigger, ...). It
// reads its whole braced block and keeps it token by token with each token's line, so the
// conditions can be built from exactly what the file held.
//
// Until the trigger conditions exist, Evaluate answers true for every block; what is kept
// and how it is read stay as they are when the evaluation is put in.
#pragma once

#include "foundation/persistent.h"
#include "foundation/token.h"

#include <cstdint>
#include <vector>

class CEventScope;

class CTriggerList : public CPersistent
{
public:
    struct SKeptToken
    {
        CToken _token;          // kind and text as the lexer gave them
        std::int32_t _iLine;    // the line it was read on
    };

    CTriggerList();
    ~CTriggerList() override;

    // The reader has just read "key = {": everything up to the matching "}" is kept (the
    // brace is consumed). The statement's value must be that "{"; any other is "Malformed".
    void Read(CPersistentReader& reader) override;

    // True when every condition holds; an empty list is true.
    bool Evaluate(const CEventScope& scope) const;

    // The block's tokens without its outer braces.
    const std::vector<SKeptToken>& GetTokens() const { return _aTokens; }
    bool IsEmpty() const { return _aTokens.empty(); }
    // Where the block began, for messages.
    const CString& GetFileName() const { return _sFileName; }
    std::int32_t GetLine() const { return _iLine; }

private:
    std::vector<SKeptToken> _aTokens;   // the block, in file order
    CString _sFileName;                 // the file it came from
    std::int32_t _iLine;                // line of the opening brace
};
