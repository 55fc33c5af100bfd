// CBinaryLexer: the lexer of the binary token stream (commands, lobby messages, large-data
// transfer); the byte format is described in binarytokenformat.h.
//
// The stream is outside input. A token whose payload is not all there ends the input: the
// lexer logs it, answers 0 from then on and reports HasStreamError. String payloads (up to
// 65535 bytes) are kept whole. A boolean byte other than 0 or 1 gives a kind-14 token with
// an empty text, which no boolean read accepts. A code that is no payload code is taken as
// punctuation or a keyword id, with KeywordToText as its text (empty for an unknown id).
// Where the source shows its bytes ahead (a memory file), a whole token is decoded there in
// place and its bytes taken at once; numbers and keywords keep their values and make their
// texts only when asked for (CToken). A token that is not all there is read as before.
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
    // The next token from the bytes the file shows ahead; false, with nothing taken, when
    // they do not hold all of it. TFile is the file's own class where the lexer knows it.
    template <typename TFile>
    bool DecodeAhead(TFile& file);
    // The next token when it is no keyword or integer in memory: decoded ahead or read.
    std::int32_t ReadOtherToken();
    // The next token through the file's reads; 0 at the end of the input.
    std::int32_t ReadToken();
    // Exactly iSize bytes, or false at the end of the source.
    bool ReadBytes(void* pOut, std::uint32_t iSize);
    // The input ends inside a payload: logged once, and no token is read after it.
    std::int32_t BreakOff(std::uint16_t iCode);

    std::string _sScratch;      // payload of a string token
};
