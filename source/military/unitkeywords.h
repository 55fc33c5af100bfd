// The keyword ids of the save keys of units, regiments and ships, looked up once by text, and
// the province look-up that reading them shares.
#pragma once

#include <cstdint>

class CProvince;

struct SUnitKeywords
{
    std::uint32_t _iName, _iHome, _iType, _iMorale, _iStrength, _iMercenary, _iYes;
    std::uint32_t _iLeader, _iPrevious, _iMovementProgress, _iArrowState, _iPath, _iLocation;
    std::uint32_t _iRetreat, _iRegiment, _iShip, _iInvasion, _iTarget, _iStagingProvince, _iArmy;
    std::uint32_t _iAtSea;
};

const SUnitKeywords& GetUnitKeywords();

// The province of an id read from a save: null for 0 (which stands for no province) and,
// with an error logged, for an id outside the province list.
CProvince* FindSavedProvince(std::int32_t iId);
