/*
 * Keeps plain text unescaped in memory, so Format returns it directly, and puts the escapes back
 * only when ToSource rebuilds the markup.
 */
#include "foundation/textliteralpiece.h"

CTextLiteralPiece::CTextLiteralPiece(const CString& sMarkup)
    : _sText(RemoveEscapes(sMarkup))
{
}

CTextPiece* CTextLiteralPiece::Clone() const
{
    // Copies the stored text directly; passing it through the markup constructor would remove real
    // backslashes.
    CTextLiteralPiece* pCopy = new CTextLiteralPiece();
    pCopy->_sText = _sText;
    return pCopy;
}

CString CTextLiteralPiece::Format(const CText&, const CTextForm&) const
{
    return _sText;
}

CString CTextLiteralPiece::ToSource() const
{
    return AddEscapes(_sText);
}

CString CTextLiteralPiece::RemoveEscapes(const CString& sMarkup)
{
    if (sMarkup.Find('\\') == CString::npos)
        return sMarkup;
    std::string sText;
    sText.reserve(sMarkup.Length());
    for (std::size_t i = 0; i < sMarkup.Length(); ++i)
    {
        char c = sMarkup.GetAt(i);
        if (c == '\\')
        {
            // Steps to the escaped character, which is then copied unexamined, so a doubled
            // backslash yields one. A final backslash has nothing to keep and is dropped.
            if (++i >= sMarkup.Length())
                break;
            c = sMarkup.GetAt(i);
        }
        sText += c;
    }
    return CString(sText);
}

CString CTextLiteralPiece::AddEscapes(const CString& sText)
{
    std::string sMarkup;
    sMarkup.reserve(sText.Length());
    for (std::size_t i = 0; i < sText.Length(); ++i)
    {
        const char c = sText.GetAt(i);
        // The backslash itself is escaped as well, so RemoveEscapes gives back exactly the same
        // text.
        if (c == '\\' || c == '$' || c == '@')
            sMarkup += '\\';
        sMarkup += c;
    }
    return CString(sMarkup);
}
