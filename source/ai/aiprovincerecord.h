// CAIProvinceRecord: what a front plan knows of one province: its own armies and regiments
// there, the hostile strength around it, its fort, worth and threat, and its friendly
// neighbours among the plan's records. A front plan keeps one for each province it defends
// and one for each hostile province beside them; the counter-attack also makes short-lived
// ones. Reset keeps only the province id. Figures of one assessment; nothing saved.
#pragma once

#include "foundation/list.h"

#include <cstdint>

class CUnit;

class CAIProvinceRecord
{
public:
    explicit CAIProvinceRecord(std::int32_t iProvince = 0) : _iProvince(iProvince) {}
    virtual ~CAIProvinceRecord() = default;
    CAIProvinceRecord(const CAIProvinceRecord&) = delete;
    CAIProvinceRecord& operator=(const CAIProvinceRecord&) = delete;

    // Every figure back to zero and every list emptied; the province stays.
    void Reset();

    std::int32_t _iProvince = 0;
    std::int32_t _iRegiments = 0;           // the plan's, standing there or on the way (hostile ones for a threat)
    std::int32_t _iOwnRegiments = 0;        // own and allied, idle there
    std::int32_t _iFriendlyNeighbours = 0;  // land neighbours held by the country or an ally
    float _fOwnStrength = 0.0f;             // the plan's and allied strength there (hostile ones for a threat)
    std::int32_t _iTargetValue = 0;         // worth as a counter-attack target; hostile neighbours of a source
    float _fEnemyStrength = 0.0f;           // hostile strength beside it
    std::int32_t _iEnemyRegiments = 0;      // hostile regiments beside it
    float _fFortValue = 0.0f;               // twice the fort level
    float _fThreat = 0.0f;                  // hostile strength against the fort; doubled when exposed behind
    float _fValue = 0.0f;                   // war-score value + 100, + 20 for a core of its controller
    bool _bExposed = false;                 // fewer than two friendly neighbours, and not safely behind one
    bool _bThreatDoubled = false;
    CList<CUnit*> _units;                   // armies counted here; not owned
    CList<CAIProvinceRecord*> _neighbours;  // the plan's records of friendly neighbours; not owned
    std::int32_t _iSearchDepth = 0;         // where the donor search reached it
    CList<CUnit*> _attackers;               // chosen to attack it; not owned
    bool _bAttackReady = false;
    bool _bCoveredByOtherPlan = false;      // beside another populated front plan of the country
    bool _bOnlyUnsuppliedEnemies = false;   // no hostile neighbour could supply troops
};

inline void CAIProvinceRecord::Reset()
{
    _iRegiments = 0;
    _iOwnRegiments = 0;
    _iFriendlyNeighbours = 0;
    _fOwnStrength = 0.0f;
    _iTargetValue = 0;
    _fEnemyStrength = 0.0f;
    _iEnemyRegiments = 0;
    _fFortValue = 0.0f;
    _fThreat = 0.0f;
    _fValue = 0.0f;
    _bExposed = false;
    _bThreatDoubled = false;
    _units.Clear();
    _neighbours.Clear();
    _iSearchDepth = 0;
    _attackers.Clear();
    _bAttackReady = false;
    _bCoveredByOtherPlan = false;
    _bOnlyUnsuppliedEnemies = false;
}
