#include "domestic/domestictexts.h"

#include <cstdio>

#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/textrequest.h"

namespace domestictexts
{
CText LookedUp(const CString& sValue) { return CTextRequest(__FILE__, __LINE__).GetText(sValue); }

CString Printed(const char* pFormat, double fValue)
{
    // The program never leaves the C locale, so the decimal point is a point.
    char acText[64];
    std::snprintf(acText, sizeof(acText), pFormat, fValue);
    return CString(acText);
}

CCountry* CountryOf(const CCountryTag& tag)
{
    CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pCountries == nullptr || !tag.NamesCountry() || tag.GetIndex() >= pCountries->GetCount())
        return nullptr;
    return pCountries->GetCountry(tag);
}
}
