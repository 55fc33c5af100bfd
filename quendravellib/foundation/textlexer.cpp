#include "foundation/textlexer.h"

#include "foundation/file.h"
#include "foundation/keywordindex.h"
#include "foundation/memoryfile.h"
#include "foundation/scriptfile.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    // ClassifyWord of a word of at least one character; bSixteenReadable when 16 bytes can
    // be read from its start.
    std::uint32_t KindOfWord(const char* pWord, std::size_t iLength, bool bSixteenReadable)
    {
        const char cFirst = pWord[0];
        if ((cFirst >= '0' && cFirst <= '9') || cFirst == '-')
            return _TOKEN_NUMBER_;
        const CKeywordIndex& index = GetKeywordIndex();
        if (const std::uint32_t iId = bSixteenReadable && iLength <= 16 ? index.FindInBuffer(pWord, iLength) : index.Find(pWord, iLength))
            return iId;
        for (std::size_t i = 0; i < iLength; ++i)
        {
            if (!IsNumberChar(pWord[i]))
                return _TOKEN_STRING_;
        }
        return _TOKEN_NUMBER_;
    }

#if defined(__SSE2__)
    // Sixteen bytes at a time (SSE2 is part of every x86-64): a bit per byte, set where the
    // byte is blank, or where it ends a word (a blank or a character of a non-zero class).
    // Both sets are exactly those of the table.
    __m128i InRange(__m128i bytes, char cFirst, char cLast)
    {
        const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8(cFirst));
        const __m128i width = _mm_set1_epi8(static_cast<char>(cLast - cFirst));
        return _mm_cmpeq_epi8(_mm_min_epu8(offset, width), offset);
    }

    __m128i Blanks(__m128i bytes)
    {
        return _mm_or_si128(InRange(bytes, '\t', '\r'), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')));
    }

    unsigned WordEnds(__m128i bytes)
    {
        // Blank and ! " # are 0x20 to 0x23, ( ) are 0x28 and 0x29.
        __m128i ends = _mm_or_si128(InRange(bytes, '\t', '\r'), InRange(bytes, ' ', '#'));
        ends = _mm_or_si128(ends, InRange(bytes, '(', ')'));
        for (char c : {',', ';', '=', '{', '}'})
            ends = _mm_or_si128(ends, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
        return static_cast<unsigned>(_mm_movemask_epi8(ends));
    }

    __m128i Load16(const char* p)
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }

    unsigned LineFeeds(__m128i bytes)
    {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
    }
#endif

    // Past the blanks from p on, counting their line feeds; at most to pEnd.
    [[gnu::always_inline]] inline const char* SkipBlanks(const char* p, const char* pEnd, std::int32_t& iLineFeeds)
    {
        // Most tokens follow the one before without a blank ("key=value").
        if (p < pEnd && (CharTable(p) & WHITESPACE) == 0)
            return p;
#if defined(__SSE2__)
        while (pEnd - p >= 16)
        {
            const __m128i bytes = Load16(p);
            const unsigned iBlanks = static_cast<unsigned>(_mm_movemask_epi8(Blanks(bytes)));
            const unsigned iRun = static_cast<unsigned>(std::countr_one(iBlanks));
            // A run of blanks holds a line feed or two: counted bit by bit, as a popcount
            // instruction is not in the base instruction set.
            for (unsigned iFeeds = LineFeeds(bytes) & ((1u << iRun) - 1); iFeeds != 0; iFeeds &= iFeeds - 1)
                ++iLineFeeds;
            p += iRun;
            if (iRun < 16)
                return p;
        }
#endif
        while (p < pEnd && (CharTable(p) & WHITESPACE) != 0)
        {
            iLineFeeds += *p == '\n';
            ++p;
        }
        return p;
    }

    // The end of the word that starts at p (a word character): the first character after it
    // that ends it, or pEnd.
    [[gnu::always_inline]] inline const char* WordEnd(const char* p, const char* pEnd)
    {
#if defined(__SSE2__)
        while (pEnd - p >= 16)
        {
            const unsigned iEnds = WordEnds(Load16(p));
            if (iEnds != 0)
                return p + std::countr_zero(iEnds);
            p += 16;
        }
#endif
        while (p < pEnd && CharTable(p) == 0)
            ++p;
        return p;
    }
}

CTextLexer::CTextLexer(const CString& sPath) : CLexer(new CScriptFile(sPath, false)), _bPushedBack(false) {}

CTextLexer::CTextLexer(CFile* pFile) : CLexer(pFile), _bPushedBack(false)
{
    if (IsUnicodeDiscFile())
        RefuseSource("a unicode file is no script text");
}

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
    return iLength == 0 ? _TOKEN_STRING_ : KindOfWord(pWord, iLength, false);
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
    if (_bStreamError)
        return 0;
    if (!_bPushedBack)
    {
        if (_pMemoryFile != nullptr ? ScanAhead(*_pMemoryFile)
                                    : (_pScriptFile != nullptr ? ScanAhead(*_pScriptFile) : ScanAhead(*_pFile)))
            return 1;
    }
    // Reading on may move the bytes the current token sees (a script file's next window),
    // and at the end of the input the current token stays: it takes its text first.
    _token.GetText();
    return ReadToken();
}

template <typename TFile>
bool CTextLexer::ScanAhead(TFile& file)
{
    const char* pAhead = nullptr;
    const std::size_t iAhead = file.GetCharsAhead(pAhead);
    if (iAhead == 0)
        return false;
    const char* p = pAhead;
    const char* const pEnd = pAhead + iAhead;
    std::int32_t iLineFeeds = 0;
    for (;;)
    {
        p = SkipBlanks(p, pEnd, iLineFeeds);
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
            _token.SetView(_TOKEN_STRING_, p + 1, static_cast<std::uint32_t>(pClose - (p + 1)));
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
            const char* pWordEnd = WordEnd(p + 1, pEnd);
            if (pWordEnd == pEnd)
                return false;
            const std::size_t iLength = static_cast<std::size_t>(pWordEnd - p);
            _token.SetView(KindOfWord(p, iLength, pEnd - p >= 16), p, static_cast<std::uint32_t>(iLength));
            // A blank that ends the word is taken with it; any other character stays for
            // the next token, where ReadToken would read it back (on the same line).
            pTaken = pWordEnd;
            if ((CharTable(pWordEnd) & WHITESPACE) != 0)
            {
                iLineFeeds += *pWordEnd == '\n';
                ++pTaken;
            }
        }
        file.TakeCharsAhead(static_cast<std::size_t>(pTaken - pAhead), iLineFeeds, pTaken[-1]);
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
