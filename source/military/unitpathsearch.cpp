#include "military/unitpathsearch.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "province/province.h"
#include "session/executionobserver.h"

#include <algorithm>
#include <vector>

namespace
{
    // The enter answers of the search under way, by province: valid where the stamp is the
    // search's. Per thread, kept from search to search; a search that finds the stamp taken by
    // another asks the unit again.
    struct SEnterAnswers
    {
        std::vector<std::uint32_t> _aStamps;
        std::vector<std::uint8_t> _aAnswers;
        std::uint32_t _iStamp = 0;
        // While kept across searches: the unit the stamp's answers are of and the commands
        // executed when they began.
        bool _bKeep = false;
        const CUnit* _pUnit = nullptr;
        std::uint64_t _iExecuted = 0;
    };

    SEnterAnswers& EnterAnswers()
    {
        thread_local SEnterAnswers answers;
        return answers;
    }

    // A new stamp: no answer kept holds for it.
    void NewStamp(SEnterAnswers& answers)
    {
        if (++answers._iStamp == 0)
        {
            std::fill(answers._aStamps.begin(), answers._aStamps.end(), 0);
            answers._iStamp = 1;
        }
    }
}

void CUnitPathSearch::KeepEnterAnswers(bool bKeep)
{
    SEnterAnswers& answers = EnterAnswers();
    answers._bKeep = bKeep;
    answers._pUnit = nullptr;
    NewStamp(answers);
}

CUnitPathSearch::CUnitPathSearch(const CUnit* pUnit) : _pUnit(pUnit), _iSearch(0) {}

bool CUnitPathSearch::AskCanEnter(std::int32_t iProvince) const
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    return pProvince != nullptr && (_pUnit == nullptr || _pUnit->CanEnter(pProvince));
}

bool CUnitPathSearch::CanEnter(std::int32_t iProvince)
{
    SEnterAnswers& answers = EnterAnswers();
    if (_iSearch == 0 || _iSearch != answers._iStamp || iProvince < 0)
        return AskCanEnter(iProvince);
    const std::size_t iAt = static_cast<std::size_t>(iProvince);
    if (iAt >= answers._aStamps.size())
    {
        answers._aStamps.resize(iAt + 1, 0);
        answers._aAnswers.resize(iAt + 1, 0);
    }
    if (answers._aStamps[iAt] != _iSearch)
    {
        answers._aStamps[iAt] = _iSearch;
        answers._aAnswers[iAt] = AskCanEnter(iProvince) ? 1 : 0;
    }
    return answers._aAnswers[iAt] != 0;
}

bool CUnitPathSearch::CanStart(std::int32_t, std::int32_t iGoal)
{
    // Every search begins here: the answers of an earlier one may no longer hold, unless they
    // are kept, were the same unit's and no command has executed since.
    SEnterAnswers& answers = EnterAnswers();
    const std::uint64_t iExecuted = answers._bKeep ? GetExecutedCommandCount() : 0;
    if (!answers._bKeep || answers._pUnit != _pUnit || answers._iExecuted != iExecuted || answers._iStamp == 0)
    {
        NewStamp(answers);
        answers._pUnit = _pUnit;
        answers._iExecuted = iExecuted;
    }
    _iSearch = answers._iStamp;
    return CanEnter(iGoal);
}

bool CUnitPathSearch::IsNextStep(std::int32_t iStart, std::int32_t iGoal, CFixedPoint& fBorder)
{
    const CMapLogic* pMap = GetMapLogic();
    if (pMap == nullptr || iStart < 0 || iStart >= pMap->GetNumProvinces() || iGoal < 0 || iGoal >= pMap->GetNumProvinces())
        return false;
    const CProvinceTemplate* pStart = pMap->GetProvinceTemplate(iStart);
    const std::int32_t iIndex = pStart->FindNeighbour(iGoal);
    if (iIndex < 0)
        return false;
    const CAdjacency& entry = pStart->GetAdjacency(iIndex);
    const CFixedPoint fCost = pStart->GetPathEntry(iIndex).GetCost();
    if (fCost < CFixedPoint(0) || !CanStart(iStart, iGoal) || !CanStep(iGoal, iStart, iGoal, entry))
        return false;
    // The goal's estimate to itself is nothing.
    fBorder = CFixedPoint(0) + fCost;
    return true;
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

bool CUnitPathSearch::MayStep(std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry)
{
    if (!CPathSearch::MayStep(iCurrent, iNeighbour, entry))
        return false;
    if (GetMapRules() == 1)
    {
        const CMapLogic* pMap = GetMapLogic();
        const CProvinceTemplate* pFrom = pMap->GetProvinceTemplate(iCurrent);
        const CProvinceTemplate* pTo = pMap->GetProvinceTemplate(iNeighbour);
        if (pFrom->IsLand() && pFrom->_iSeaZone != iNeighbour)
            return false;
        if (pTo->IsLand() && pTo->_iSeaZone != iCurrent)
            return false;
    }
    return true;
}

std::int32_t CUnitPathSearch::GetMapRules() const
{
    return _pUnit != nullptr && _pUnit->IsNavy() ? 1 : 0;
}

bool CUnitPathSearch::CanStep(std::int32_t, std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry)
{
    return MayStep(iCurrent, iNeighbour, entry) && !IsCrossingBlocked(_pUnit, entry) && CanEnter(iNeighbour);
}
