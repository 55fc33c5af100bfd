#include "command/moveordercommand.h"

#include "command/commandfields.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"
#include "military/unitpathsearch.h"
#include "province/province.h"
#include "session/executionobserver.h"

#include <utility>
#include <vector>

namespace
{
    // Where the check of a unit's order last found no route between two provinces, a few kept
    // per thread, the oldest making way: an order refused again and again is refused from the
    // region while it proves the search fails (CPathSearch::IsShutIn), which it is asked
    // afresh each time. What is kept decides no answer.
    struct SRefusal
    {
        CId _unit;
        CPathSearchRegion _region;
    };
    constexpr std::size_t REFUSALS = 16;

    struct SRefusals
    {
        SRefusal _aKept[REFUSALS];
        std::size_t _iNext = 0;

        SRefusal* Find(const CId& unit, std::int32_t iFrom, std::int32_t iTo)
        {
            for (SRefusal& refusal : _aKept)
                if (refusal._unit == unit && refusal._region.IsBetween(iFrom, iTo))
                    return &refusal;
            return nullptr;
        }
        void Keep(SRefusal* pKept, const CId& unit, CPathSearchRegion&& region)
        {
            if (pKept == nullptr)
            {
                pKept = &_aKept[_iNext];
                _iNext = (_iNext + 1) % REFUSALS;
            }
            pKept->_unit = unit;
            pKept->_region = std::move(region);
        }
    };

    SRefusals& Refusals()
    {
        thread_local SRefusals refusals;
        return refusals;
    }

    // The last order a session's check (GetGuardCheck) found the unit may go to from where it
    // stands, by steps the rules allowed then.
    struct SWalked
    {
        const CUnit* _pUnit = nullptr;
        CId _unit;
        std::int32_t _iFrom = -1;
        std::int32_t _iTo = -1;
        std::uint64_t _iCheck = 0;
        std::uint64_t _iExecuted = 0;
    };
    // The last move order executed: its unit, the count of executed commands it ran under and
    // whether the unit stood in no siege and no battle, out of which its new route takes it.
    struct SMoved
    {
        const CUnit* _pUnit = nullptr;
        std::uint64_t _iExecuted = 0;
        bool _bClean = false;
    };
    thread_local SWalked t_walked;
    thread_local SMoved t_moved;
}

CMoveOrderCommand::CMoveOrderCommand()
    : CCommand(_TYPE_, false, 0, 0), _iTarget(0), _bClear(false), _iOrigin(0), _iWayCount(0)
{
}

CMoveOrderCommand::CMoveOrderCommand(CUnit* pUnit, std::int32_t iTarget, bool bClear)
    : CCommand(_TYPE_, false, 0, 0), _unit(pUnit), _iTarget(iTarget), _bClear(bClear), _iOrigin(0), _iWayCount(0)
{
    if (pUnit != nullptr && pUnit->GetLocation() != nullptr)
        _iOrigin = pUnit->GetLocation()->GetId();
}

void CMoveOrderCommand::SetWay(std::shared_ptr<const std::vector<std::int32_t>> pWay, std::size_t iCount,
                               const CUnitPathSearch::SKeptProof& proof)
{
    _pWay = std::move(pWay);
    _iWayCount = _pWay != nullptr && iCount <= _pWay->size() ? iCount : 0;
    const bool bToTarget = _pWay != nullptr && iCount < _pWay->size() && (*_pWay)[iCount] == _iTarget;
    _proof = bToTarget ? proof : CUnitPathSearch::SKeptProof{};
}

void CMoveOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteKey(_KEYWORD_UNIT_);
    writer.WriteId(_unit.GetId());
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
    writer.WriteInt(_KEYWORD_PROVINCE_, _iTarget);
    writer.WriteInt(_KEYWORD_LOCATION_, _iOrigin);
    if (_bClear)
        writer.WriteKeyword(_KEYWORD_CLEAR_, _KEYWORD_YES_);
    CCommand::WriteMembers(writer);
}

void CMoveOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UNIT_:
    {
        CId id;
        reader.ReadId(id);
        _unit.SetId(id);
        break;
    }
    case _KEYWORD_PROVINCE_:
        _iTarget = reader.GetValue().ToInt();
        break;
    case _KEYWORD_LOCATION_:
        reader.ReadInt(_iOrigin);
        break;
    case _KEYWORD_CLEAR_:
        _bClear = reader.GetValue().Is(_KEYWORD_YES_);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CMoveOrderCommand::Execute()
{
    CUnit* pUnit = _unit.Get();
    if (pUnit == nullptr)
        return;
    t_moved = SMoved{pUnit, GetExecutedCommandCount(), !pUnit->IsInSiege() && !pUnit->IsInBattle()};
    // An appended leg starts where the route ends.
    const CProvince* pStart = !_bClear && pUnit->IsMoving() ? pUnit->GetDestination() : pUnit->GetLocation();
    // The route is built in the last order's room, taken out while this order runs.
    static std::vector<std::int32_t> s_aRoom;
    std::vector<std::int32_t> aRoute = std::move(s_aRoom);
    aRoute.clear();
    if (pStart != nullptr)
    {
        CUnitPathSearch search(pUnit);
        // The walk begins with the province the search starts from: a first leg that ends
        // there again, before the unit leaves. The search appends its way after it.
        CFixedPoint fBorder;
        aRoute.push_back(pStart->GetId());
        if (search.IsNextStep(pStart->GetId(), _iTarget, fBorder))
            aRoute.push_back(_iTarget);
        else if (!search.Search(pStart->GetId(), _iTarget, aRoute))
            aRoute.clear();
    }
    pUnit->SetPath(aRoute, _bClear);
    s_aRoom = std::move(aRoute);
}

std::uint32_t CMoveOrderCommand::GetType() const { return _TYPE_; }

bool CMoveOrderCommand::IsLobbyCommand() const { return false; }

CCommand* CMoveOrderCommand::Clone(const CString&) const
{
    CMoveOrderCommand* pCopy = new CMoveOrderCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CMoveOrderCommand::ClonesAsCopy() const { return true; }

bool CMoveOrderCommand::IsValid()
{
    // Tested again on every machine: the order comes from the network. While the proof of
    // the search that found the way holds, the unit its sender found registered still is.
    const bool bProven = CUnitPathSearch::HoldsNow(_proof);
    const CUnit* pUnit = bProven ? _unit.GetCached() : _unit.Get();
    if (pUnit == nullptr || pUnit->GetNumSubUnits() < 1 || pUnit->GetLocation() == nullptr || _iTarget <= 0
        || _iTarget >= GetGameState().GetProvinceCount())
        return false;
    const CProvince* pTarget = CProvince::FindProvince(_iTarget);
    if (pTarget == nullptr || !pUnit->IsLegalDestination(pTarget))
        return false;
    const std::int32_t iFrom = pUnit->GetLocation()->GetId();
    const bool bReached = Reaches(*pUnit, iFrom, bProven);
    if (bReached && GetGuardCheck() != 0)
        t_walked = SWalked{pUnit, _unit.GetId(), iFrom, _iTarget, GetGuardCheck(), GetExecutedCommandCount()};
    return bReached;
}

bool CMoveOrderCommand::Reaches(const CUnit& unit, std::int32_t iFrom, bool bProven) const
{
    const CUnit* pUnit = &unit;
    // The way was found by these rules from where the unit stands, and nothing has changed
    // since: the search reaches the target.
    if (bProven && CPathSearch::FindsEveryWalk())
        return true;
    CUnitPathSearch search(pUnit);
    // The check before this one found a walk from here to the last order's target, and since
    // then only a move order of this unit executed, out of no siege or battle: that changed
    // no step the unit may take (its route is none of what they read), and the walk goes on
    // to this target when the unit may step there from that one (the unit search's start
    // test reads only the goal).
    static const std::vector<std::int32_t> s_aNone;
    const std::uint64_t iCheck = GetGuardCheck();
    const std::uint64_t iExecuted = GetExecutedCommandCount();
    if (iCheck != 0 && t_walked._iCheck + 1 == iCheck && t_walked._pUnit == pUnit && t_walked._unit == _unit.GetId()
        && t_walked._iFrom == iFrom && t_walked._iExecuted + 2 == iExecuted && t_moved._pUnit == pUnit
        && t_moved._iExecuted == t_walked._iExecuted + 1 && t_moved._bClean && search.CanWalk(t_walked._iTo, _iTarget, s_aNone))
        return true;
    CFixedPoint fBorder;
    if (search.IsNextStep(iFrom, _iTarget, fBorder))
        return true;
    // A way to try before searching, when the unit may take each of its steps now: the one
    // the sender found, else, for a leg appended to a route, the route walked on.
    thread_local std::vector<std::int32_t> aWay;
    if (_pWay != nullptr)
        aWay.assign(_pWay->begin(), _pWay->begin() + static_cast<std::ptrdiff_t>(_iWayCount));
    else if (pUnit->IsMoving())
        aWay.assign(pUnit->GetPath().begin(), pUnit->GetPath().end());
    else
        aWay.clear();
    if (!aWay.empty() && search.CanWalk(iFrom, _iTarget, aWay))
        return true;
    SRefusals& refusals = Refusals();
    SRefusal* pKept = refusals.Find(_unit.GetId(), iFrom, _iTarget);
    if (pKept != nullptr && search.IsShutIn(iFrom, _iTarget, pKept->_region))
        return false;
    CPathSearchRegion region;
    aWay.clear();
    const bool bReached = search.CanReach(iFrom, _iTarget, aWay, region);
    if (!region.IsEmpty())
        refusals.Keep(pKept, _unit.GetId(), std::move(region));
    else if (pKept != nullptr)
        pKept->_region.Clear();
    return bReached;
}

bool CMoveOrderCommand::MayClientSend() const { return true; }

CCountryTag CMoveOrderCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }

bool CMoveOrderCommand::ReadsBackUnchanged() const { return true; }
