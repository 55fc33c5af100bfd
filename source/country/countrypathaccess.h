// CCountryPathAccess: one country's view of the map for the country route searches (the
// colonist's walk and the land route): its movement access, its discoveries and its wars.
#pragma once

#include "database/countrytag.h"
#include "map/pathaccess.h"

class CCountryPathAccess : public CPathAccess
{
public:
    explicit CCountryPathAccess(const CCountryTag& tag);

    bool CanEnter(std::int32_t iProvince) const override;
    bool HasDiscovered(std::int32_t iProvince) const override;
    // The relation record with the province's owner records a war.
    bool IsAtWarWithOwnerOf(std::int32_t iProvince) const override;

private:
    CCountryTag _tag;   // the country searched for
};
