/*
 * Holds a text together with its grammatical form; Format returns the text whatever form is
 * requested, while GetForm hands out the stored one.
 */
#include "foundation/textformpiece.h"

#include "foundation/textliteralpiece.h"

CTextFormPiece::CTextFormPiece(const CString& sMarkup, const CTextForm& form)
    : _sText(CTextLiteralPiece::RemoveEscapes(sMarkup)), _Form(form)
{
    _Form.SetLanguage(CTextForm::_LANGUAGE_ANY_);
}

CTextPiece* CTextFormPiece::Clone() const
{
    // Filled field by field, since the public constructor would strip backslashes from the already
    // unescaped text a second time.
    CTextFormPiece* pCopy = new CTextFormPiece();
    pCopy->_sText = _sText;
    pCopy->_Form = _Form;
    return pCopy;
}

CString CTextFormPiece::Format(const CText&, const CTextForm&) const
{
    return _sText;
}

CTextForm CTextFormPiece::GetForm() const
{
    return _Form;
}

CString CTextFormPiece::ToSource() const
{
    CString sSource("@");
    for (std::size_t i = 0; i < _sText.Length(); ++i)
    {
        if (_sText.GetAt(i) == '\\')
            sSource += "\\";
        sSource += CString(_sText.GetAt(i));
    }
    const CString sWords = _Form.ToWords();
    if (!sWords.IsEmpty())
        sSource += "|" + sWords;
    sSource += "@";
    return sSource;
}
