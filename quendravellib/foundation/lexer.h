// CLexer: cuts one file or stream into tokens, one read ahead at most. The persistent reader
// sits on a lexer; CTextLexer reads the script text form and CBinaryLexer the binary token
// stream.
//
// Promises:
// - the lexer owns its source and deletes it when it is destroyed;
// - NextToken answers 0 at the end of input (or, for the binary form, at a stream that
//   cannot be read further) and leaves the current token as it was; PeekToken then shows a
//   token of kind _TOKEN_END_;
// - every constructor makes sure the keyword index is built, and starts with a token of kind
//   _TOKEN_NONE_ and an empty text.
#pragma once

#include "foundation/token.h"

#include <cstdint>

class CFile;
class CMemoryFile;
class CScriptFile;

class CLexer
{
public:
    // Takes ownership of pFile.
    explicit CLexer(CFile* pFile);
    virtual ~CLexer();
    CLexer(const CLexer&) = delete;
    CLexer& operator=(const CLexer&) = delete;

    // The next token becomes the current token; non-zero when one was read.
    virtual std::int32_t NextToken() = 0;
    virtual bool IsBinary() const = 0;

    // The next token without handing it out: the current token after one is read ahead.
    const CToken& PeekToken();
    const CToken& GetToken() const;
    // The source's line: the line of the last character read for the current token.
    std::int32_t GetLineNumber() const;
    CString GetFileName() const;
    // The input could not be read to its end (a binary stream cut inside a payload, a
    // source of a kind the lexer cannot read): the lexer stopped there and logged it, unless
    // it is quiet.
    bool HasStreamError() const;
    // A token is read ahead: the current token is no longer the one handed out last.
    bool HasPeeked() const;
    // A quiet lexer stops at a stream error as any other but logs nothing: for a caller that
    // bounds what a peer's bytes make it log.
    void SetQuiet(bool bQuiet) { _bQuiet = bQuiet; }

    // Builds the keyword index once for the whole program.
    static void EnsureKeywordIndex();

protected:
    // The read-ahead handed out, if there is one; true when it was.
    bool TakePeeked(std::int32_t& iResult);
    // PeekToken's reading ahead.
    void ReadAhead();
    // What PeekToken shows when no token is left.
    [[gnu::noinline]] void ShowEnd();
    // A source this lexer cannot read (its bytes are not there in the form it reads): the
    // input ends before its first token, with the stream error logged.
    void RefuseSource(const char* pReason);
    // A disc file opened in unicode mode: read through ReadText only, its ReadChar has no
    // bytes and never ends, its Read has none.
    bool IsUnicodeDiscFile() const;

    CFile* _pFile;              // the character source, owned
    // The same source where it is one of the two that hold their bytes in memory: their
    // bytes ahead are taken without a virtual call. Null otherwise.
    CMemoryFile* _pMemoryFile;
    CScriptFile* _pScriptFile;
    bool _bOwnsFile;            // always true: the lexer deletes its source
    std::int32_t _iPeekResult;  // result of the read-ahead NextToken
    bool _bPeeked;              // a token is read ahead and not yet handed out
    bool _bStreamError;         // set once the source broke off
    bool _bQuiet = false;       // SetQuiet
    CToken _token;              // the current token
};

inline const CToken& CLexer::PeekToken()
{
    if (!_bPeeked)
        ReadAhead();
    return _token;
}
inline const CToken& CLexer::GetToken() const { return _token; }
inline bool CLexer::HasStreamError() const { return _bStreamError; }
inline bool CLexer::HasPeeked() const { return _bPeeked; }
inline bool CLexer::TakePeeked(std::int32_t& iResult)
{
    if (!_bPeeked)
        return false;
    _bPeeked = false;
    iResult = _iPeekResult;
    return true;
}
