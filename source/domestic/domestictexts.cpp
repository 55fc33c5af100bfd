/*
 * Turns values and tags into what the pages show, keeping no state; CapitalOf goes through
 * CountryOf, so the tag checks there cover both.
 */
#include "domestic/domestictexts.h"

#include <cstdio>
#include <cstring>

#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/textrequest.h"
#include "gui/icon.h"
#include "province/province.h"
#include "render/graphicsobject.h"

namespace domestictexts
{
CText LookedUp(const CString& sValue) { return CTextRequest(__FILE__, __LINE__).GetText(sValue); }

CString Printed(const char* pFormat, double fValue)
{
    // The program never leaves the C locale, so the decimal point is a point.
    char acText[64];
    std::snprintf(acText, sizeof(acText), pFormat, fValue);
    // A loss too small to show reads as none, not as "-0".
    const char* pDigits = acText[0] == '-' ? acText + 1 : acText;
    // With "%.1f", -0.04 prints as "-0.0": only zeros and the point follow the sign, so "0.0" is
    // returned. -0.06 prints as "-0.1" and keeps its sign.
    if (pDigits != acText && pDigits[std::strspn(pDigits, "0.")] == '\0')
        return CString(pDigits);
    return CString(acText);
}

CCountry* CountryOf(const CCountryTag& tag)
{
    CCountryDatabase* pCountries = PeekCountryDatabase();
    // The index must stay below the count: among 200 countries 199 passes, 200 gives null.
    if (pCountries == nullptr || !tag.NamesCountry() || tag.GetIndex() >= pCountries->GetCount())
        return nullptr;
    return pCountries->GetCountry(tag);
}

CProvince* CapitalOf(const CCountryTag& tag)
{
    const CCountry* pCountry = CountryOf(tag);
    return pCountry != nullptr && pCountry->GetCapital() > 0 ? CProvince::FindProvince(pCountry->GetCapital()) : nullptr;
}

void ShowFlag(CGuiElement* pShield, const CCountryTag& tag)
{
    // A null shield casts to null as well, so the result of a failed find may be passed.
    auto* pIcon = dynamic_cast<CIcon*>(pShield);
    if (pIcon != nullptr && pIcon->GetSprite() != nullptr)
        pIcon->GetSprite()->SetOwner(tag.GetIndex());
}
}
