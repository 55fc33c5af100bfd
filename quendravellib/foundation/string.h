// CString: the engine's one string type, an 8-bit character string with value semantics.
// Keys, file names, tokens, log text and message texts are all CStrings.
//
// Promises:
// - a value: copies are independent; CStr never returns null and the text is always
//   followed by a terminating zero, so it can be handed to C interfaces;
// - number texts are made and read in the C locale whatever the process locale is, so
//   every machine writes and reads the same digits;
// - case changes touch only the letters A-Z and a-z; bytes from 0x80 up stay as they are;
// - comparisons are byte-wise on unsigned bytes, the shorter string first at equal bytes;
// - the hash takes each byte as a signed 8-bit value (h = (h + c) * 61, wrapping), a value
//   that hash tables and stored data may depend on.
// Index results are unsigned with npos for "not found", except FindOutside, which
// answers -1 as a signed int (the same bit pattern).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class CFixedPoint;

class CString
{
public:
    static constexpr std::size_t npos = std::string::npos;

    CString();
    CString(const char* pText);                       // up to the first zero; null gives empty
    CString(const char* pText, std::size_t iLength);  // exactly iLength characters
    CString(const std::string& sText);
    // Each wide character narrowed to its low 8 bits.
    explicit CString(const wchar_t* pText);
    // Converted with the C runtime's wide-to-multibyte conversion; the result ends at the
    // first zero of a buffer one larger than the number of wide characters.
    explicit CString(const std::wstring& sText);
    CString(const wchar_t* pText, std::size_t iLength);

    // Number texts. The plain forms write like a default standard output stream ("%g" with
    // six significant digits for floating values); the forms with a precision write fixed
    // notation with exactly that many digits after the point.
    explicit CString(int iValue);
    explicit CString(unsigned int iValue);
    explicit CString(unsigned short iValue);
    explicit CString(char cValue);
    explicit CString(float fValue);
    explicit CString(double fValue);
    CString(float fValue, int iPrecision);
    // A fixed-point value goes through its double conversion narrowed to float.
    explicit CString(const CFixedPoint& fValue);
    CString(const CFixedPoint& fValue, int iPrecision);

    // The one program-wide empty string, for getters of objects without a text of their own.
    static const CString& GetDefaultStaticObject();

    std::size_t Length() const;
    bool IsEmpty() const;
    // Empty, or made only of blanks (a tab or a newline is not a blank).
    bool IsBlank() const;

    const char* CStr() const;
    char* Data();
    // Neither checks the index: callers keep it below the length.
    char& At(std::size_t iIndex);
    char GetAt(std::size_t iIndex) const;
    const std::string& ToStdString() const;

    void Reserve(std::size_t iCount);
    CString Copy() const;
    // Exactly iLength characters, in the storage the string already has where they fit.
    void Assign(const char* pText, std::size_t iLength);

    CString& operator+=(const CString& sOther);

    // First c at or after iStart; npos when none or iStart is not below the length.
    std::size_t Find(char c, std::size_t iStart = 0) const;
    // First occurrence of sText at or after iStart; an empty text answers iStart when
    // iStart is not past the length.
    std::size_t Find(const CString& sText, std::size_t iStart = 0) const;
    // Last c; with iLimit >= 0 only the characters before index iLimit are searched.
    std::size_t ReverseFind(char c, int iLimit = -1) const;
    // First c at nesting depth 0, where characters of sOpen and sClose open and close
    // regions (the same characters in both sets alternate); -1 when none.
    int FindOutside(char c, std::size_t iStart, const CString& sOpen, const CString& sClose) const;

    // Characters from iStart up to, not including, iEnd (clamped to the length). An end
    // below the start gives everything from the start on.
    CString SubString(std::size_t iStart, std::size_t iEnd) const;
    // Without leading and trailing newlines, tabs and blanks (not carriage returns); a
    // string made only of those comes back unchanged.
    CString Trim() const;
    // Every separator ends a field, also an empty one; the empty string gives one field.
    std::vector<CString> Split(char cSeparator) const;
    // As Split, at the separators FindOutside finds.
    std::vector<CString> SplitOutside(char cSeparator, const CString& sOpen, const CString& sClose) const;

    void ReplaceChar(char cFrom, char cTo);
    // Replaces the first occurrence; false and unchanged when there is none. An empty
    // sFind matches at index 0.
    bool Replace(const CString& sFind, const CString& sWith);
    // Replaces every occurrence, left to right, never searching inside inserted text;
    // false and unchanged when there is none (or sFind is empty).
    bool ReplaceAll(const CString& sFind, const CString& sWith);
    void ToLower();
    void ToUpper();
    // Upper-cases the first character and every character right after a blank.
    void CapitalizeWords();

    // Leading white space skipped, a sign accepted, reading stops at the first character
    // that does not fit; 0 when no number can be read.
    int ToInt() const;
    float ToFloat() const;
    double ToDouble() const;

    std::uint32_t Hash() const;

private:
    std::string _sText;     // the characters; std::string keeps the terminating zero
};

bool operator==(const CString& sLeft, const CString& sRight);
bool operator!=(const CString& sLeft, const CString& sRight);
bool operator<(const CString& sLeft, const CString& sRight);
CString operator+(const CString& sLeft, const CString& sRight);
CString operator+(const char* pLeft, const CString& sRight);
CString operator+(const CString& sLeft, const char* pRight);
std::ostream& operator<<(std::ostream& stream, const CString& sText);

inline std::size_t CString::Length() const { return _sText.size(); }
inline bool CString::IsEmpty() const { return _sText.empty(); }
inline const char* CString::CStr() const { return _sText.c_str(); }
inline char* CString::Data() { return _sText.data(); }
inline void CString::Assign(const char* pText, std::size_t iLength) { _sText.assign(pText, iLength); }
inline char& CString::At(std::size_t iIndex) { return _sText[iIndex]; }
inline char CString::GetAt(std::size_t iIndex) const { return _sText[iIndex]; }
inline const std::string& CString::ToStdString() const { return _sText; }
