// CTextFormPiece: a form marker of a localised text, '@' text '@' or '@' text '|' words '@'.
// It shows its text and tells which grammatical form the text has, so that texts which
// refer to it through an argument can agree with it.
#pragma once

#include "foundation/textpiece.h"

class CTextFormPiece : public CTextPiece
{
public:
    // sMarkup still holds its backslashes; the form's language is always 0.
    CTextFormPiece(const CString& sMarkup, const CTextForm& form);

    CTextPiece* Clone() const override;
    CString Format(const CText& arguments, const CTextForm& form) const override;
    CTextForm GetForm() const override;
    CString ToSource() const override;

    const CString& GetText() const { return _sText; }

private:
    CTextFormPiece() = default;

    CString _sText;         // without backslashes
    CTextForm _Form;        // language 0
};
