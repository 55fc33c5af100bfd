/*
 * Base defaults: an argument starts without a text and gives the zero form.
 */
#include "foundation/textargument.h"

CTextArgument::CTextArgument(const CString& sName)
    : _pText(nullptr), _sName(sName)
{
}

CTextArgument::~CTextArgument() = default;

CTextForm CTextArgument::GetForm(const CTextForm&) const
{
    return CTextForm();
}
