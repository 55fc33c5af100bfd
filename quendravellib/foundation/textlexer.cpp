#include "foundation/textlexer.h"

#include "foundation/file.h"
#include "foundation/keywordindex.h"
#include "foundation/scriptfile.h"

CTextLexer::CTextLexer(const CString& sPath) : CLexer(new CScriptFile(sPath, false)), _bPushedBack(false) {}

CTextLexer::CTextLexer(CFile* pFile) : CLexer(pFile), _bPushedBack(false) {}

CTextLexer::~CTextLexer() = default;

bool CTextLexer::IsBinary() const
{
    return false;
}

std::uint32_t CTextLexer::GetCharClass(char c)
{
    switch (c)
    {
    case '=': return _TOKEN_EQUALS_;
    case '"': return _TOKEN_QUOTE_;
    case '{': return _TOKEN_OPEN_BRACE_;
    case '}': return _TOKEN_CLOSE_BRACE_;
    case '(': return _TOKEN_OPEN_PAREN_;
    case ')': return _TOKEN_CLOSE_PAREN_;
    case ',': return _TOKEN_COMMA_;
    case '#':
    case '!':
    case ';': return _TOKEN_COMMENT_;
    default: return _TOKEN_NONE_;
    }
}

bool CTextLexer::IsWhitespace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::uint32_t CTextLexer::ClassifyWord(const CString& sWord)
{
    if (sWord.IsEmpty())
        return _TOKEN_STRING_;
    const char cFirst = sWord.GetAt(0);
    if ((cFirst >= '0' && cFirst <= '9') || cFirst == '-')
        return _TOKEN_NUMBER_;
    if (const std::uint32_t iId = GetKeywordIndex().Find(sWord))
        return iId;
    for (std::size_t i = 0; i < sWord.Length(); ++i)
    {
        const char c = sWord.GetAt(i);
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-'))
            return _TOKEN_STRING_;
    }
    return _TOKEN_NUMBER_;
}

bool CTextLexer::ReadNext(char& c)
{
    if (_bPushedBack)
    {
        // The file hands the character back even when it already reports not good (a
        // brace that was the last byte of a script file).
        _bPushedBack = false;
        c = _pFile->ReadChar();
        return true;
    }
    // Asked first, so that a source that keeps answering at its end (a unicode memory
    // file repeats its last character) cannot keep the lexer reading.
    if (!_pFile->IsGood())
        return false;
    c = _pFile->ReadChar();
    if (_pFile->IsGood())
        return true;
    // A script file reports not good right after its last real byte; the end marker 0xFF
    // (or a unicode memory file's repeat) is no character.
    return !_pFile->IsUnicode() && static_cast<unsigned char>(c) != 0xFF;
}

void CTextLexer::PushBack()
{
    _pFile->Unget();
    _bPushedBack = true;
}

std::int32_t CTextLexer::NextToken()
{
    std::int32_t iPeeked = 0;
    if (TakePeeked(iPeeked))
        return iPeeked;

    for (;;)
    {
        char c = 0;
        do
        {
            if (!ReadNext(c))
                return 0;
        } while (IsWhitespace(c));

        const std::uint32_t iClass = GetCharClass(c);
        if (iClass == _TOKEN_COMMENT_)
        {
            // Dropped to the end of its line; the loop rather than a recursion, so a file of
            // a million comment lines needs no stack.
            while (ReadNext(c) && c != '\n')
            {
            }
            continue;
        }
        if (iClass == _TOKEN_QUOTE_)
        {
            _sScratch.clear();
            while (ReadNext(c) && c != '"')
                _sScratch.push_back(c);
            _token.Set(_TOKEN_STRING_, CString(_sScratch));
            return 1;
        }
        if (iClass != _TOKEN_NONE_)
        {
            _token.Set(iClass, CString(c));
            return 1;
        }

        _sScratch.assign(1, c);
        while (ReadNext(c))
        {
            if (IsWhitespace(c))
                break;
            if (GetCharClass(c) != _TOKEN_NONE_)
            {
                PushBack();
                break;
            }
            _sScratch.push_back(c);
        }
        CString sWord(_sScratch);
        _token.Set(ClassifyWord(sWord), sWord);
        return 1;
    }
}
