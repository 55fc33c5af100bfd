/*
 * Keeps the one factory pointer, null until it is set, through which country records are made.
 */
#include "database/countryentry.h"

namespace
{
    CCountryFactory s_pFactory = nullptr;
}

CCountryEntry::~CCountryEntry() = default;

void SetCountryFactory(CCountryFactory pFactory)
{
    s_pFactory = pFactory;
}

CCountryFactory GetCountryFactory()
{
    return s_pFactory;
}
