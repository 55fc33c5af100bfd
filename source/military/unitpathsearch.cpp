#include "military/unitpathsearch.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "province/province.h"

CUnitPathSearch::CUnitPathSearch(const CUnit* pUnit) : _pUnit(pUnit) {}

bool CUnitPathSearch::CanEnter(std::int32_t iProvince) const
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    return pProvince != nullptr && (_pUnit == nullptr || _pUnit->CanEnter(pProvince));
}

bool CUnitPathSearch::CanStart(std::int32_t, std::int32_t iGoal)
{
    return CanEnter(iGoal);
}

bool CUnitPathSearch::IsCrossingBlocked(const CUnit* pUnit, const CAdjacency& entry)
{
    if (entry._iKind != CAdjacency::_KIND_SEA_ || pUnit == nullptr || entry._iProvince == 0)
        return false;
    const CProvince* pFar = CProvince::FindProvince(entry._iProvince);
    if (pFar == nullptr)
        return false;
    for (const CUnit* pOther : pFar->GetUnits())
    {
        if (pOther == nullptr || !pOther->IsNavy() || pOther->IsRetreating() || pOther->GetNumSubUnits() < 1)
            continue;
        const CCountry* pOwner = GetCountryDatabase()->GetCountry(pOther->GetOwnerTag());
        if (pOwner != nullptr && pOwner->IsAtWarWith(pUnit->GetOwnerTag()))
            return true;
    }
    return false;
}

bool CUnitPathSearch::CanStep(std::int32_t iGoal, std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry)
{
    if (!CPathSearch::CanStep(iGoal, iCurrent, iNeighbour, entry))
        return false;
    if (IsCrossingBlocked(_pUnit, entry))
        return false;
    if (_pUnit != nullptr && _pUnit->IsNavy())
    {
        const CMapLogic* pMap = GetMapLogic();
        const CProvinceTemplate* pFrom = pMap->GetProvinceTemplate(iCurrent);
        const CProvinceTemplate* pTo = pMap->GetProvinceTemplate(iNeighbour);
        if (pFrom->IsLand() && pFrom->_iSeaZone != iNeighbour)
            return false;
        if (pTo->IsLand() && pTo->_iSeaZone != iCurrent)
            return false;
    }
    return CanEnter(iNeighbour);
}
