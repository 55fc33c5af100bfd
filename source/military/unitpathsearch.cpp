#include "military/unitpathsearch.h"

#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "province/province.h"
#include "session/executionobserver.h"

#include <algorithm>
#include <vector>

// The enter answers of one unit: the stamp its entries in the thread's table carry. An entry is
// the stamp of the unit's answers that wrote it twice over plus 1 for yes; another unit's may
// have taken its place since. A search that finds the stamp renewed asks the unit again.
struct CUnitPathSearch::SEnterAnswers
{
    std::vector<std::uint32_t>* _pEntries = nullptr;   // the table's, by province
    std::uint32_t _iStamp = 0;
    // While kept across searches: the unit the stamp's answers are of, the commands executed
    // when they began, and when a search last took them.
    const CUnit* _pUnit = nullptr;
    std::uint64_t _iExecuted = 0;
    std::uint64_t _iKeeping = 0;    // the time of keeping they were kept in
    std::uint64_t _iLastUse = 0;
    // The answers of the units alike with it the unit took, and their stamp then.
    CUnitPathSearch::SSharedAnswers* _pShared = nullptr;
    std::uint32_t _iShared = 0;
};

// The enter answers of every unit alike in all its enter test reads, kept while answers are kept:
// of one owner, army or navy, led by an explorer or not. An army's answer for a sea depends on
// the fleets there that can carry that army, and an evicted army's on where it stands: those
// are its own. The entries are written as the units' own are, in a table of their own.
struct CUnitPathSearch::SSharedAnswers
{
    std::vector<std::uint32_t>* _pEntries = nullptr;   // the table's, by province
    std::int32_t _iOwner = -1;
    bool _bNavy = false;
    bool _bExplorer = false;
    std::uint32_t _iStamp = 0;
    std::uint64_t _iExecuted = 0;
    std::uint64_t _iKeeping = 0;
    std::uint64_t _iLastUse = 0;
};

namespace
{
    // Per thread, kept from search to search: while kept, the answers of the units that
    // searched last, the one unused longest making way for a new one; else only the first,
    // new for every search. One table of entries serves them all, so that it stays at hand.
    struct SEnterTable
    {
        static constexpr std::size_t UNITS = 8;
        std::vector<std::uint32_t> _aEntries;
        CUnitPathSearch::SEnterAnswers _aUnits[UNITS];
        std::uint32_t _iLastStamp = 0;
        bool _bKeep = false;
        std::uint64_t _iUses = 0;
        std::uint64_t _iKeeping = 0;    // moved by every switch
        // The answers shared by alike units, kept as the units' own are.
        std::vector<std::uint32_t> _aSharedEntries;
        CUnitPathSearch::SSharedAnswers _aShared[UNITS];
        std::uint32_t _iLastSharedStamp = 0;

        SEnterTable()
        {
            for (CUnitPathSearch::SEnterAnswers& answers : _aUnits)
                answers._pEntries = &_aEntries;
            for (CUnitPathSearch::SSharedAnswers& shared : _aShared)
                shared._pEntries = &_aSharedEntries;
        }
        SEnterTable(const SEnterTable&) = delete;
        SEnterTable& operator=(const SEnterTable&) = delete;

        // A stamp no entry carries: none of the answers' entries holds for it.
        void Renew(CUnitPathSearch::SEnterAnswers& answers)
        {
            NextStamp(_iLastStamp, _aEntries, _aUnits, answers, [](CUnitPathSearch::SEnterAnswers& other) { other._pUnit = nullptr; });
        }

        void Renew(CUnitPathSearch::SSharedAnswers& answers)
        {
            NextStamp(_iLastSharedStamp, _aSharedEntries, _aShared, answers, [](CUnitPathSearch::SSharedAnswers& other) { other._iOwner = -1; });
        }

        // Past the stamps' range every entry and every holder of the table is forgotten.
        template <class TAnswers, std::size_t N, class FForget>
        static void NextStamp(std::uint32_t& iLast, std::vector<std::uint32_t>& aEntries, TAnswers (&aAll)[N], TAnswers& answers, FForget forget)
        {
            if (++iLast >= 0x7FFFFFFFu)
            {
                std::fill(aEntries.begin(), aEntries.end(), 0);
                for (TAnswers& other : aAll)
                {
                    other._iStamp = 0;
                    forget(other);
                }
                iLast = 1;
            }
            answers._iStamp = iLast;
        }
    };

    // The entry of a province in a table of answers written (stamp << 1) | yes.
    std::uint32_t& EntryOf(std::vector<std::uint32_t>& aEntries, std::int32_t iProvince)
    {
        const std::size_t iAt = static_cast<std::size_t>(iProvince);
        if (iAt >= aEntries.size())
            aEntries.resize(iAt + 1, 0);
        return aEntries[iAt];
    }

    // The kept answers of the units alike with the unit in all its enter test reads, found or
    // begun; null for an evicted army, whose answers are its own (it may enter the land of its
    // own place's owner).
    CUnitPathSearch::SSharedAnswers* SharedAnswersOf(SEnterTable& table, const CUnit& unit, bool bNavy, std::uint64_t iExecuted)
    {
        if (!bNavy && unit.IsEvicted())
            return nullptr;
        const std::int32_t iOwner = unit.GetOwnerTag().GetIndex();
        const bool bExplorer = unit.GetLeader()->IsValid() && unit.GetLeader()->IsExplorer();
        CUnitPathSearch::SSharedAnswers* pShared = &table._aShared[0];
        for (CUnitPathSearch::SSharedAnswers& shared : table._aShared)
        {
            if (shared._iOwner == iOwner && shared._bNavy == bNavy && shared._bExplorer == bExplorer
                && shared._iExecuted == iExecuted && shared._iKeeping == table._iKeeping && shared._iStamp != 0)
            {
                shared._iLastUse = table._iUses;
                return &shared;
            }
            if (shared._iLastUse < pShared->_iLastUse)
                pShared = &shared;
        }
        table.Renew(*pShared);
        pShared->_iOwner = iOwner;
        pShared->_bNavy = bNavy;
        pShared->_bExplorer = bExplorer;
        pShared->_iExecuted = iExecuted;
        pShared->_iKeeping = table._iKeeping;
        pShared->_iLastUse = table._iUses;
        return pShared;
    }

    SEnterTable& EnterTable()
    {
        thread_local SEnterTable table;
        return table;
    }
}

void CUnitPathSearch::KeepEnterAnswers(bool bKeep)
{
    // The answers kept so far belong to the time of keeping that ends here.
    SEnterTable& table = EnterTable();
    table._bKeep = bKeep;
    ++table._iKeeping;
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

// Inline: asked for every province a search meets first.
[[gnu::always_inline]] inline bool CUnitPathSearch::AskAlike(std::int32_t iProvince)
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    if (pProvince == nullptr)
        return false;
    // An army's answer for a sea is its own (the fleets there that can carry it).
    if (_iShared != _pShared->_iStamp || (_iMapRules != 1 && !pProvince->IsLand()))
        return _pUnit->CanEnter(pProvince);
    std::uint32_t& iEntry = EntryOf(*_pShared->_pEntries, iProvince);
    if ((iEntry >> 1) != _iShared)
        iEntry = (_iShared << 1) | (_pUnit->CanEnter(pProvince) ? 1u : 0u);
    return (iEntry & 1u) != 0;
}

bool CUnitPathSearch::CanEnter(std::int32_t iProvince)
{
    if (_iSearch == 0 || _iSearch != _pAnswers->_iStamp || iProvince < 0)
        return AskCanEnter(iProvince);
    std::uint32_t& iEntry = EntryOf(*_pAnswers->_pEntries, iProvince);
    if ((iEntry >> 1) != _iSearch)
        iEntry = (_iSearch << 1) | ((_iShared != 0 ? AskAlike(iProvince) : AskCanEnter(iProvince)) ? 1u : 0u);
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
            if (answers._pUnit == _pUnit && answers._iExecuted == iExecuted && answers._iKeeping == table._iKeeping
                && answers._iStamp != 0)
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
            table.Renew(*pAnswers);
            pAnswers->_pUnit = _pUnit;
            pAnswers->_iExecuted = iExecuted;
            pAnswers->_iKeeping = table._iKeeping;
            pAnswers->_pShared = nullptr;
            pAnswers->_iShared = 0;
        }
        pAnswers->_iLastUse = ++table._iUses;
        // The alike units' answers the unit took while they are still theirs; else found or
        // begun again.
        if (pAnswers->_pShared != nullptr && pAnswers->_pShared->_iStamp == pAnswers->_iShared)
            pAnswers->_pShared->_iLastUse = table._iUses;
        else if (_pUnit != nullptr)
        {
            pAnswers->_pShared = SharedAnswersOf(table, *_pUnit, _iMapRules == 1, iExecuted);
            pAnswers->_iShared = pAnswers->_pShared != nullptr ? pAnswers->_pShared->_iStamp : 0;
        }
        _pShared = pAnswers->_pShared;
        _iShared = pAnswers->_iShared;
    }
    else
    {
        table.Renew(*pAnswers);
        pAnswers->_pUnit = nullptr;
        _pShared = nullptr;
        _iShared = 0;
    }
    _pAnswers = pAnswers;
    _iSearch = pAnswers->_iStamp;
    return CanEnter(iGoal);
}

bool CUnitPathSearch::IsNextStep(std::int32_t iStart, std::int32_t iGoal, CFixedPoint& fBorder)
{
    // The search's own table of the templates' borders, read in their order.
    CFixedPoint fCost;
    const CAdjacency* pEntry = FindBorder(iStart, iGoal, fCost);
    if (pEntry == nullptr || fCost < CFixedPoint(0) || !CanStart(iStart, iGoal) || !CanStep(iGoal, iStart, iGoal, *pEntry))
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
