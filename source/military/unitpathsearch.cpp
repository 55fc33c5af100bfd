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

// The enter answers of one unit, by province: an entry is the stamp of the search that asked
// twice over plus 1 for yes. A search that finds the stamp taken by another asks the unit again.
struct CUnitPathSearch::SEnterAnswers
{
    std::vector<std::uint32_t> _aEntries;
    std::uint32_t _iStamp = 0;
    // While kept across searches: the unit the stamp's answers are of, the commands executed
    // when they began, and when a search last took them.
    const CUnit* _pUnit = nullptr;
    std::uint64_t _iExecuted = 0;
    std::uint64_t _iLastUse = 0;

    // A new stamp: no answer kept holds for it.
    void NewStamp()
    {
        if (++_iStamp >= 0x7FFFFFFFu)
        {
            std::fill(_aEntries.begin(), _aEntries.end(), 0);
            _iStamp = 1;
        }
    }
};

namespace
{
    // Per thread, kept from search to search: while kept, the answers of the units that
    // searched last, the one unused longest making way for a new one; else only the first,
    // new for every search.
    struct SEnterTable
    {
        static constexpr std::size_t UNITS = 8;
        CUnitPathSearch::SEnterAnswers _aUnits[UNITS];
        bool _bKeep = false;
        std::uint64_t _iUses = 0;
        std::uint64_t _iKeeping = 0;    // moved by every switch
    };

    SEnterTable& EnterTable()
    {
        thread_local SEnterTable table;
        return table;
    }
}

void CUnitPathSearch::KeepEnterAnswers(bool bKeep)
{
    SEnterTable& table = EnterTable();
    table._bKeep = bKeep;
    ++table._iKeeping;
    for (SEnterAnswers& answers : table._aUnits)
    {
        answers._pUnit = nullptr;
        answers.NewStamp();
    }
}

CUnitPathSearch::SKeptProof CUnitPathSearch::GetKeptProof()
{
    const SEnterTable& table = EnterTable();
    return table._bKeep ? SKeptProof{table._iKeeping, GetExecutedCommandCount()} : SKeptProof{};
}

bool CUnitPathSearch::HoldsNow(const SKeptProof& proof)
{
    const SEnterTable& table = EnterTable();
    return proof._iKeeping != 0 && table._bKeep && proof._iKeeping == table._iKeeping
           && proof._iExecuted == GetExecutedCommandCount();
}

CUnitPathSearch::CUnitPathSearch(const CUnit* pUnit)
    : _pUnit(pUnit), _pAnswers(nullptr), _iSearch(0), _iMapRules(pUnit != nullptr && pUnit->IsNavy() ? 1 : 0)
{
}

bool CUnitPathSearch::AskCanEnter(std::int32_t iProvince) const
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    return pProvince != nullptr && (_pUnit == nullptr || _pUnit->CanEnter(pProvince));
}

bool CUnitPathSearch::CanEnter(std::int32_t iProvince)
{
    if (_iSearch == 0 || _iSearch != _pAnswers->_iStamp || iProvince < 0)
        return AskCanEnter(iProvince);
    SEnterAnswers& answers = *_pAnswers;
    const std::size_t iAt = static_cast<std::size_t>(iProvince);
    if (iAt >= answers._aEntries.size())
        answers._aEntries.resize(iAt + 1, 0);
    std::uint32_t& iEntry = answers._aEntries[iAt];
    if ((iEntry >> 1) != _iSearch)
        iEntry = (_iSearch << 1) | (AskCanEnter(iProvince) ? 1u : 0u);
    return (iEntry & 1u) != 0;
}

bool CUnitPathSearch::CanStart(std::int32_t, std::int32_t iGoal)
{
    // Every search begins here: the answers of an earlier one may no longer hold, unless they
    // are kept, were the same unit's and no command has executed since.
    SEnterTable& table = EnterTable();
    SEnterAnswers* pAnswers = &table._aUnits[0];
    if (table._bKeep)
    {
        const std::uint64_t iExecuted = GetExecutedCommandCount();
        SEnterAnswers* pKept = nullptr;
        for (SEnterAnswers& answers : table._aUnits)
        {
            if (answers._pUnit == _pUnit && answers._iExecuted == iExecuted && answers._iStamp != 0)
            {
                pKept = &answers;
                break;
            }
            if (answers._iLastUse < pAnswers->_iLastUse)
                pAnswers = &answers;
        }
        if (pKept != nullptr)
            pAnswers = pKept;
        else
        {
            pAnswers->NewStamp();
            pAnswers->_pUnit = _pUnit;
            pAnswers->_iExecuted = iExecuted;
        }
        pAnswers->_iLastUse = ++table._iUses;
    }
    else
    {
        pAnswers->NewStamp();
        pAnswers->_pUnit = nullptr;
    }
    _pAnswers = pAnswers;
    _iSearch = pAnswers->_iStamp;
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
    if (_iMapRules != 1)
        return true;
    if (_pPortSeas == nullptr || _iPortGeneration != CProvinceTemplate::GetRouteGeneration())
    {
        _pPortSeas = GetPortSeas();
        _iPortGeneration = CProvinceTemplate::GetRouteGeneration();
    }
    const std::int32_t iFromPort = _pPortSeas[iCurrent];
    const std::int32_t iToPort = _pPortSeas[iNeighbour];
    return (iFromPort < 0 || iFromPort == iNeighbour) && (iToPort < 0 || iToPort == iCurrent);
}

std::int32_t CUnitPathSearch::GetMapRules() const
{
    return _iMapRules;
}

bool CUnitPathSearch::CanStep(std::int32_t, std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry)
{
    return CUnitPathSearch::MayStep(iCurrent, iNeighbour, entry) && !IsCrossingBlocked(_pUnit, entry) && CanEnter(iNeighbour);
}
