/*
 * Shows one named argument through a restricted format that is checked again on each call to
 * Format. CheckFormat splits the format into its conversion and the plain text after it; Format
 * then looks the argument up and joins its value to that text.
 */
#include "foundation/textformatpiece.h"

#include "foundation/text.h"
#include "foundation/textargument.h"
#include "foundation/textargumentpiece.h"

CTextFormatPiece::CTextFormatPiece(const CString& sName, const CString& sFormat)
    : _sName(sName), _sFormat(sFormat)
{
}

CTextPiece* CTextFormatPiece::Clone() const
{
    return new CTextFormatPiece(_sName, _sFormat);
}

char CTextFormatPiece::CheckFormat(const CString& sFormat, CString& sTail)
{
    // Cleared before sFormat is read, so a refused format leaves an empty tail; the two parameters
    // must be different strings.
    sTail = CString();
    if (sFormat.Length() < 2 || sFormat.GetAt(0) != '%')
        return 0;
    const char cConversion = sFormat.GetAt(1);
    if (cConversion != 'd' && cConversion != 's')
        return 0;
    std::string sText;
    for (std::size_t i = 2; i < sFormat.Length(); ++i)
    {
        const char c = sFormat.GetAt(i);
        if (c == '%')
        {
            // A lone '%' refuses the whole format: "%d%%" gives 'd' with the tail "%", while "%d
            // %s" gives 0.
            if (i + 1 >= sFormat.Length() || sFormat.GetAt(i + 1) != '%')
                return 0;
            ++i;
        }
        sText += c;
    }
    sTail = CString(sText);
    return cConversion;
}

CString CTextFormatPiece::Format(const CText& arguments, const CTextForm& form) const
{
    CString sTail;
    const char cConversion = CheckFormat(_sFormat, sTail);
    // The format is judged before the argument is looked up, so a bad format is reported even when
    // the argument is missing too.
    if (!cConversion)
        return "Unknown format: " + _sFormat;
    const CTextArgument* pArgument = arguments.FindArgument(_sName);
    if (!pArgument)
        return CTextArgumentPiece::MissingArgument(_sName);
    if (cConversion == 'd')
        return CString(static_cast<int>(pArgument->GetInt())) + sTail;
    // As printf's "%s" would, the value ends at its first zero byte.
    const CString sValue = pArgument->GetString(form);
    return CString(sValue.CStr()) + sTail;
}

CString CTextFormatPiece::ToSource() const
{
    return "$" + _sName + ":" + _sFormat + "$";
}

std::vector<CString> CTextFormatPiece::GetArgumentNames() const
{
    return std::vector<CString>{ _sName };
}
