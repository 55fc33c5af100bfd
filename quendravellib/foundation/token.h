// CToken: one token of a script file or of a binary token stream, the unit that lexers hand
// out and the persistent writer writes: a kind (a lexical kind 0..20 or a keyword id) and a
// text.
//
// Promises:
// - a plain value, copied freely;
// - the text is kept whole whatever its length (the lexers never cut or overflow a word, a
//   quoted string or a binary string payload);
// - the conversions answer what the C library's scans answer in the C locale, whatever
//   locale the process runs in, so "1.5" means the same on every machine; a failed
//   conversion leaves the target unchanged and answers false, an empty text counts as
//   converted. Plain decimals (the numbers the writers write) are converted here, to the
//   same bits as the scans; every other form goes to the scans themselves;
// - a token of the binary form keeps a keyword id, an integer or a float as it came and
//   makes its text only when the text is asked for, so reading a stream allocates and
//   formats nothing per token. The text of a keyword is the one KeywordToText gives when
//   it is made (dynamic keywords are only cleared at shutdown). A lexer's current token may
//   also see its text in the lexer's source until it is asked for or copied (SetView):
//   the lexer keeps those bytes unchanged while the token is current, and a copy holds
//   its own text. Such a token is used by one thread at a time, as every token is: asking
//   for its text fills it in.
// Readers switch on the kind, never on the text.
#pragma once

#include "foundation/string.h"

#include <cstdint>

// The lexical kinds. Kind 11 is not lexical: it is the keyword "id"; keyword ids are 11 and
// 21 upward.
enum ETokenKind : std::uint32_t
{
    _TOKEN_NONE_ = 0,           // initial kind of every token
    _TOKEN_EQUALS_ = 1,
    _TOKEN_QUOTE_ = 2,          // character class only, never a finished token
    _TOKEN_OPEN_BRACE_ = 3,
    _TOKEN_CLOSE_BRACE_ = 4,
    _TOKEN_OPEN_PAREN_ = 5,
    _TOKEN_CLOSE_PAREN_ = 6,
    _TOKEN_COMMA_ = 8,
    _TOKEN_COMMENT_ = 9,        // character class only, never a finished token
    _TOKEN_NUMBER_ = 12,        // number words of the text form; integers of the binary form
    _TOKEN_FLOAT_ = 13,
    _TOKEN_BOOL_ = 14,
    _TOKEN_STRING_ = 15,        // quoted strings and unclassified words
    _TOKEN_NEWLINE_ = 16,       // layout, writers only
    _TOKEN_INDENT_ = 17,        // layout, writers only
    _TOKEN_SPACE_ = 18,         // layout, writers only
    _TOKEN_END_ = 19,           // what PeekToken shows when no token is left
    _TOKEN_UNSIGNED_ = 20,      // the unsigned writer; read back as _TOKEN_NUMBER_
};

class CToken
{
public:
    // Kind 0 and an empty text.
    CToken();
    // Kind 20, "%u".
    explicit CToken(std::uint32_t iValue);
    // Kind 12, "%d".
    explicit CToken(std::int32_t iValue);
    // Kind 13, "%f" of the value widened to double: 1.5 gives "1.500000".
    explicit CToken(float fValue);
    // Kind 14, "yes" or "no".
    explicit CToken(bool bValue);
    // Kind 15.
    explicit CToken(const CString& sText);
    explicit CToken(const char* pText);
    // The given kind with the text.
    CToken(std::uint32_t iKind, const CString& sText);
    // A text that is still to be made is not copied: the copy makes it alike. A text seen in
    // a view is copied, so the copy may outlive the bytes.
    CToken(const CToken& other);
    CToken& operator=(const CToken& other);

    std::uint32_t GetKind() const;
    const CString& GetText() const;
    bool Is(std::uint32_t iKind) const;
    void SetKind(std::uint32_t iKind);
    void SetText(const CString& sText);
    void Set(std::uint32_t iKind, const CString& sText);
    // The given kind with exactly iLength characters, in the storage the text already has.
    void Set(std::uint32_t iKind, const char* pText, std::size_t iLength);
    // The tokens of the binary form, their texts made when asked for: the kind with
    // KeywordToText of it; kind 12 with "%d" of the value; kind 13 with the value as
    // CString writes a float (six significant digits).
    void SetKeyword(std::uint32_t iKind);
    void SetNumber(std::int32_t iValue);
    void SetFloat(float fValue);
    // The given kind with the iLength characters at pText, copied when the text is asked
    // for or the token is copied; the caller keeps them unchanged until then or until it
    // sets the token again.
    void SetView(std::uint32_t iKind, const char* pText, std::uint32_t iLength);

    // "%i": decimal, 0x for hexadecimal, a leading 0 for octal (010 is 8, 08 is 0).
    bool GetInt(std::int32_t& iOut) const;
    // "%u": "-1" gives 4294967295.
    bool GetUnsigned(std::uint32_t& iOut) const;
    // "%u" into 32 bits, then the low 16 bits; the target is 0 when nothing converts (also
    // for an empty text).
    bool GetUnsignedShort(std::uint16_t& iOut) const;
    // "%f".
    bool GetFloat(float& fOut) const;
    // "yes" or "no" in any letter case; any other text fails.
    bool GetBool(bool& bOut) const;
    // A copy of the text; always true.
    bool GetString(CString& sOut) const;
    // The C library's atoi and strtod of the text.
    int ToInt() const;
    double ToDouble() const;
    // The float that the "%f" text of fValue reads back as (ToDouble narrowed to float),
    // worked out without the text; false where the text has to be made and read (values of
    // 2^33 and above, infinities, NaN).
    static bool FloatThroughFixedText(float fValue, float& fOut);

private:
    // What the text still is to be made of.
    enum EPending : std::uint8_t
    {
        _PENDING_NONE_,         // the text is there
        _PENDING_KEYWORD_,      // KeywordToText of the kind
        _PENDING_INT_,          // "%d" of _iValue
        _PENDING_FLOAT_,        // CString of the float whose bits are _iValue
        _PENDING_VIEW_,         // the _iValue characters at _pView
    };

    void MakeText() const;
    // The text of a token whose own is there or seen in a view.
    void CopyText(const CToken& other);

    std::uint32_t _iKind;           // lexical kind or keyword id
    mutable EPending _ePending;     // cleared once the text is made
    std::uint32_t _iValue;          // a pending integer or float's bits, a view's length
    const char* _pView;             // the characters of a pending view
    mutable CString _sText;         // whole text, never cut; stale while a text is pending
};

inline CToken& CToken::operator=(const CToken& other)
{
    // Most tokens a reader copies keep a number or a keyword: nothing to copy but that.
    _iKind = other._iKind;
    _iValue = other._iValue;
    _ePending = other._ePending;
    if (_ePending == _PENDING_NONE_ || _ePending == _PENDING_VIEW_)
        CopyText(other);
    return *this;
}
inline std::uint32_t CToken::GetKind() const { return _iKind; }
inline const CString& CToken::GetText() const
{
    if (_ePending != _PENDING_NONE_)
        MakeText();
    return _sText;
}
inline bool CToken::Is(std::uint32_t iKind) const { return _iKind == iKind; }
inline void CToken::SetKind(std::uint32_t iKind)
{
    // The text of a pending keyword follows the kind it was made for.
    GetText();
    _iKind = iKind;
}
inline void CToken::SetText(const CString& sText) { _sText = sText; _ePending = _PENDING_NONE_; }
inline void CToken::Set(std::uint32_t iKind, const CString& sText) { _iKind = iKind; _sText = sText; _ePending = _PENDING_NONE_; }
inline void CToken::Set(std::uint32_t iKind, const char* pText, std::size_t iLength)
{
    _iKind = iKind;
    _sText.Assign(pText, iLength);
    _ePending = _PENDING_NONE_;
}
inline void CToken::SetKeyword(std::uint32_t iKind) { _iKind = iKind; _ePending = _PENDING_KEYWORD_; }
inline void CToken::SetView(std::uint32_t iKind, const char* pText, std::uint32_t iLength)
{
    _iKind = iKind;
    _pView = pText;
    _iValue = iLength;
    _ePending = _PENDING_VIEW_;
}
inline void CToken::SetNumber(std::int32_t iValue)
{
    _iKind = _TOKEN_NUMBER_;
    _iValue = static_cast<std::uint32_t>(iValue);
    _ePending = _PENDING_INT_;
}
