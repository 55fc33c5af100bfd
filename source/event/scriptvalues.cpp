/*
 * Turns a line's token into a whole number, a fixed-point value or a country's tag, which is the
 * null tag while no country database exists.
 */
#include "event/scriptvalues.h"

#include "database/countrydatabase.h"

std::int32_t ReadScriptInteger(const CToken& value)
{
    return value.ToInt();
}

CFixedPoint ReadScriptFixed(const CToken& value)
{
    return CFixedPoint(static_cast<float>(value.ToDouble()));
}

CCountryTag ReadScriptCountry(const CToken& value)
{
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    return pCountries != nullptr ? pCountries->FindTag(value.GetText()) : CCountryTag();
}
