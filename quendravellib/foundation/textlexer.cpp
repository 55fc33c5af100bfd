#include "foundation/textlexer.h"

#include "foundation/file.h"
#include "foundation/keywordindex.h"
#include "foundation/scriptfile.h"

#include <array>
#include <cstring>

namespace
{
    constexpr std::uint8_t WHITESPACE = 0x10;

    // Per byte: the character class in the low bits, WHITESPACE for blanks; 0 for exactly
    // the characters of a word.
    constexpr std::array<std::uint8_t, 256> c_aCharTable = [] {
        std::array<std::uint8_t, 256> aTable{};
        for (int i = 0; i < 256; ++i)
        {
            const char c = static_cast<char>(i);
            aTable[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
                CTextLexer::IsWhitespace(c) ? WHITESPACE : CTextLexer::GetCharClass(c));
        }
        return aTable;
    }();

    std::uint8_t CharTable(const char* p)
    {
        return c_aCharTable[static_cast<unsigned char>(*p)];
    }

    bool IsNumberChar(char c)
    {
        return (c >= '0' && c <= '9') || c == '.' || c == '-';
    }
}

CTextLexer::CTextLexer(const CString& sPath) : CLexer(new CScriptFile(sPath, false)), _bPushedBack(false) {}

CTextLexer::CTextLexer(CFile* pFile) : CLexer(pFile), _bPushedBack(false) {}

CTextLexer::~CTextLexer() = default;

bool CTextLexer::IsBinary() const
{
    return false;
}

std::uint32_t CTextLexer::ClassifyWord(const CString& sWord)
{
    return ClassifyWord(sWord.CStr(), sWord.Length());
}

std::uint32_t CTextLexer::ClassifyWord(const char* pWord, std::size_t iLength)
{
    if (iLength == 0)
        return _TOKEN_STRING_;
    const char cFirst = pWord[0];
    if ((cFirst >= '0' && cFirst <= '9') || cFirst == '-')
        return _TOKEN_NUMBER_;
    if (const std::uint32_t iId = GetKeywordIndex().Find(pWord, iLength))
        return iId;
    for (std::size_t i = 0; i < iLength; ++i)
    {
        if (!IsNumberChar(pWord[i]))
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
    if (!_bPushedBack)
    {
        const char* pAhead = nullptr;
        const std::size_t iAhead = _pFile->GetCharsAhead(pAhead);
        if (iAhead > 0 && ScanAhead(pAhead, iAhead))
            return 1;
    }
    return ReadToken();
}

bool CTextLexer::ScanAhead(const char* pAhead, std::size_t iAhead)
{
    const char* p = pAhead;
    const char* const pEnd = pAhead + iAhead;
    std::int32_t iLineFeeds = 0;
    for (;;)
    {
        while (p < pEnd && (CharTable(p) & WHITESPACE) != 0)
        {
            iLineFeeds += *p == '\n';
            ++p;
        }
        if (p == pEnd)
            return false;
        const std::uint32_t iClass = CharTable(p);
        if (iClass == _TOKEN_COMMENT_)
        {
            const void* pFeed = std::memchr(p + 1, '\n', static_cast<std::size_t>(pEnd - (p + 1)));
            if (pFeed == nullptr)
                return false;
            ++iLineFeeds;
            p = static_cast<const char*>(pFeed) + 1;
            continue;
        }

        const char* pTaken;     // one past the last character the token takes from the file
        if (iClass == _TOKEN_QUOTE_)
        {
            const char* pClose = p + 1;
            while (pClose < pEnd && *pClose != '"')
            {
                iLineFeeds += *pClose == '\n';
                ++pClose;
            }
            if (pClose == pEnd)
                return false;
            _token.Set(_TOKEN_STRING_, p + 1, static_cast<std::size_t>(pClose - (p + 1)));
            pTaken = pClose + 1;
        }
        else if (iClass != _TOKEN_NONE_)
        {
            // The kind's own text is the character.
            _token.SetKeyword(iClass);
            pTaken = p + 1;
        }
        else
        {
            const char* pWordEnd = p + 1;
            while (pWordEnd < pEnd && CharTable(pWordEnd) == 0)
                ++pWordEnd;
            if (pWordEnd == pEnd)
                return false;
            const std::size_t iLength = static_cast<std::size_t>(pWordEnd - p);
            _token.Set(ClassifyWord(p, iLength), p, iLength);
            // A blank that ends the word is taken with it; any other character stays for
            // the next token, where ReadToken would read it back (on the same line).
            pTaken = pWordEnd;
            if ((CharTable(pWordEnd) & WHITESPACE) != 0)
            {
                iLineFeeds += *pWordEnd == '\n';
                ++pTaken;
            }
        }
        _pFile->TakeCharsAhead(static_cast<std::size_t>(pTaken - pAhead), iLineFeeds, pTaken[-1]);
        return true;
    }
}

std::int32_t CTextLexer::ReadToken()
{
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
            _token.Set(_TOKEN_STRING_, _sScratch.data(), _sScratch.size());
            return 1;
        }
        if (iClass != _TOKEN_NONE_)
        {
            _token.SetKeyword(iClass);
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
        _token.Set(ClassifyWord(_sScratch.data(), _sScratch.size()), _sScratch.data(), _sScratch.size());
        return 1;
    }
}
