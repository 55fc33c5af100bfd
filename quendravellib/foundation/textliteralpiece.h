// CTextLiteralPiece: plain text of a localised text. A backslash keeps the character after
// it as it is and is itself removed, also at the very end of the text.
#pragma once

#include "foundation/textpiece.h"

class CTextLiteralPiece : public CTextPiece
{
public:
    // sMarkup still holds its backslashes; they are removed here.
    explicit CTextLiteralPiece(const CString& sMarkup);

    CTextPiece* Clone() const override;
    CString Format(const CText& arguments, const CTextForm& form) const override;
    CString ToSource() const override;

    const CString& GetText() const { return _sText; }

    // The text without its escaping backslashes.
    static CString RemoveEscapes(const CString& sMarkup);
    // The text with a backslash before every character that markup would read.
    static CString AddEscapes(const CString& sText);

private:
    CTextLiteralPiece() = default;

    CString _sText;     // without backslashes
};
