// CPathAccess: what the country searches of the route search need to know of one country,
// answered by the game above the map (its movement access, its knowledge of the map and its
// wars), so that the map library knows no game object.
#pragma once

#include <cstdint>

class CPathAccess
{
public:
    virtual ~CPathAccess() = default;

    // The country may move into the province.
    virtual bool CanEnter(std::int32_t iProvince) const = 0;
    // The country has discovered the province.
    virtual bool HasDiscovered(std::int32_t iProvince) const = 0;
    // The country's relation with the province's owner records a war.
    virtual bool IsAtWarWithOwnerOf(std::int32_t iProvince) const = 0;
};
