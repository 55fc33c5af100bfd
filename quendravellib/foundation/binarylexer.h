// CBinaryLexer: the lexer of the binary token stream (commands, lobby messages, large-data
// transfer); the byte format is described in binarytokenformat.h.
//
// The stream is outside input. A token whose payload is not all there ends the input: the
// lexer logs it, answers 0 from then on and reports HasStreamError. String payloads (up to
// 65535 bytes) are kept whole. A boolean byte other than 0 or 1 gives a kind-14 token with
// an empty text, which no boolean read accepts. A code that is no payload code is taken as
// punctuation or a keyword id, with KeywordToText as its text (empty for an unknown id).
#pragma once

#include "foundation/lexer.h"

#include <string>

class CBinaryLexer : public CLexer
{
public:
    // Over an open source; takes ownership.
    explicit CBinaryLexer(CFile* pFile);
    ~CBinaryLexer() override;

    std::int32_t NextToken() override;
    bool IsBinary() const override;

private:
    // Exactly iSize bytes, or false at the end of the source.
    bool ReadBytes(void* pOut, std::uint32_t iSize);
    // The input ends inside a payload: logged once, and no token is read after it.
    std::int32_t BreakOff(std::uint16_t iCode);

    std::string _sScratch;      // payload of a string token
};
