/*
 * Supplies one integer both as decimal text and as a grammatical number, ignoring the requested
 * form in each case.
 */
#include "foundation/textintargument.h"

CTextIntArgument::CTextIntArgument(const CString& sName, std::int32_t iValue)
    : CTextArgument(sName), _iValue(iValue)
{
}

CTextArgument* CTextIntArgument::Clone() const
{
    return new CTextIntArgument(GetName(), _iValue);
}

CTextForm CTextIntArgument::GetForm(const CTextForm&) const
{
    CTextForm form;
    // Zero and negative values count as plural too: 0 and -1 both give number 1.
    form.SetNumber(_iValue == 1 ? CTextForm::_NUMBER_SINGULAR_ : CTextForm::_NUMBER_PLURAL_);
    return form;
}

CString CTextIntArgument::GetString(const CTextForm&) const
{
    return CString(static_cast<int>(_iValue));
}

std::int32_t CTextIntArgument::GetInt() const
{
    return _iValue;
}
