/*
 * Keeps one string and returns it whatever form is requested; the integer is converted from that
 * string at each call, not stored.
 */
#include "foundation/textstringargument.h"

CTextStringArgument::CTextStringArgument(const CString& sName, const CString& sValue)
    : CTextArgument(sName), _sValue(sValue)
{
}

CTextArgument* CTextStringArgument::Clone() const
{
    return new CTextStringArgument(GetName(), _sValue);
}

CString CTextStringArgument::GetString(const CTextForm&) const
{
    return _sValue;
}

std::int32_t CTextStringArgument::GetInt() const
{
    return _sValue.ToInt();
}
