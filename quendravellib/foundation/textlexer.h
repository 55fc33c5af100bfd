// CTextLexer: the lexer of the script text form (settings, data files, interface files,
// save games).
//
// Words are classified by ClassifyWord: a leading digit or '-' makes a number (kind 12, so
// "1453.5.30" and "-" are numbers and "3dButtonType" is never its keyword), then the
// keyword index gives a keyword id in any letter case, then a word made only of digits, '.'
// and '-' is a number (".5"), and anything else is an unquoted string (kind 15, "+5").
// Comments start with '#', '!' or ';' and run to the end of the line. A quoted string runs
// to the next '"' with no escape character; line breaks and comment characters inside it
// are text; an unclosed quote takes the rest of the input.
// Tokens are kept whole whatever their length. A last word that ends at the end of the input
// (no line break after it) is still a token.
// Where the source shows its bytes ahead (a memory file, a script file's window), a token is
// scanned there in place, classified by table, and taken from the file at once; a token that
// meets the end of what is shown (the end of the input, a window's end) is read character by
// character instead, so both ways read exactly the same tokens and lines.
#pragma once

#include "foundation/lexer.h"

#include <string>

class CTextLexer : public CLexer
{
public:
    // Opens the file through CScriptFile; throws CFileException when it cannot be opened.
    explicit CTextLexer(const CString& sPath);
    // Over an open source (a disc file, a script file or a memory file); takes ownership.
    explicit CTextLexer(CFile* pFile);
    ~CTextLexer() override;

    std::int32_t NextToken() override;
    bool IsBinary() const override;

    // The character class of the text form: 1 '=', 2 '"', 3 '{', 4 '}', 5 '(', 6 ')', 8 ',',
    // 9 for '#', '!' and ';', and 0 for every other (word) character.
    static constexpr std::uint32_t GetCharClass(char c);
    // Tab, line feed, vertical tab, form feed, carriage return and blank; no byte above 127.
    static constexpr bool IsWhitespace(char c);
    // The kind of a word (see above).
    static std::uint32_t ClassifyWord(const CString& sWord);
    static std::uint32_t ClassifyWord(const char* pWord, std::size_t iLength);

private:
    // The next token from the bytes the file shows ahead; false, with nothing taken, when
    // it does not end inside them. TFile is the file's own class where the lexer knows it.
    template <typename TFile>
    bool ScanAhead(TFile& file);
    // The next token character by character; 0 at the end of the input.
    std::int32_t ReadToken();
    // The next character; false at the end of the input.
    bool ReadNext(char& c);
    // The character ending a word goes back to the file for the next token.
    void PushBack();

    std::string _sScratch;      // the word being read, reused to spare allocations
    bool _bPushedBack;          // the file holds a character given back
};

constexpr std::uint32_t CTextLexer::GetCharClass(char c)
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

constexpr bool CTextLexer::IsWhitespace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
