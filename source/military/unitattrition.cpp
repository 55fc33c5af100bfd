// Attrition: the percent of armies and navies, the step that applies it (with pillage and
// ships lost at sea), reinforcement from manpower and the repair of fleets in port.
#include "military/unit.h"

#include <algorithm>

#include "country/country.h"
#include "country/leader.h"
#include "database/defines.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "province/province.h"

#include <cstdio>
#include <cstring>
#include <ostream>

namespace
{
    constexpr int RANDOM_CALLER_ATTRITION = 29;
    constexpr int DEFINE_REINFORCEMENT = 28;
    constexpr int DEFINE_FLEET_REPAIR = 29;
    // FromRaw counts thousandths, so this is a strength of 0.01, and the same raw 10 turns a
    // percent into a fraction below.
    const CFixedPoint SINKING_STRENGTH = CFixedPoint::FromRaw(10);
    constexpr int LEDGER_PILLAGE = 0;
}

// All or nothing: the percent is the province's maximum or 0, however far the load exceeds supply.
// Armies of every owner in the province count, this one included, while the leader's manoeuvre
// comes off for this unit alone, so two armies side by side can get different answers. With 12
// strength present, a manoeuvre of 3 and a province attrition of 2, the load is 11: over a supply
// of 10, but not over 11.
CFixedPoint CUnit::GetAttritionPercent() const
{
    if (_pLocation == nullptr)
        return CFixedPoint(0);
    CFixedPoint fLoad;
    for (const CUnit* pUnit : _pLocation->GetUnits())
    {
        if (pUnit->IsArmy())
            fLoad += pUnit->GetStrength();
    }
    if (HasLeader())
        fLoad -= CFixedPoint(_pLeader->GetManeuver());
    fLoad += _pLocation->GetAttrition(_owner);
    const int iSupply = _pLocation->GetSupplyLimit(_owner).ToInt();
    return fLoad > CFixedPoint(iSupply) ? CFixedPoint(_pLocation->GetMaxAttrition()) : CFixedPoint(0);
}

// Grows with the months at sea instead of with load. Three months out in open sea under a leader
// of manoeuvre 2 gives 7 + 5 - 2 = 10. Computer countries, fleets in a land province and fleets
// beside a province their country owns or controls pay nothing.
CFixedPoint CNavy::GetAttritionPercent() const
{
    const CProvince* pLocation = GetLocation();
    if (CCountry::IsComputerCountry(GetOwnerTag()) || pLocation == nullptr || pLocation->IsLand()
        || pLocation->HasNeighbourOwnedOrControlledBy(GetOwnerTag()))
        return CFixedPoint(0);
    int iPercent = 2 * _iMonthsAtSea + 1;
    const CProvinceTemplate* pTemplate = pLocation->GetTemplate();
    // A province without a template is charged as open sea.
    if (pTemplate == nullptr || !pTemplate->IsCoastalSea())
        iPercent += 5;
    if (HasLeader())
        iPercent -= GetLeader()->GetManeuver();
    // A good leader can push the sum below zero; the floor matters because the caller turns the
    // percent into an unsigned chance.
    return CFixedPoint(iPercent > 0 ? iPercent : 0);
}

bool CUnit::IsSupplied() const
{
    if (_bEvicted || _pLocation == nullptr || !_pLocation->GetOwnerTag().NamesCountry())
        return false;
    const CCountry* pOwner = GetOwnerCountry();
    // The controller decides, not the owner: enemy land held by a friendly occupier supplies the
    // unit.
    if (pOwner == nullptr || !pOwner->IsAtWarWith(_pLocation->GetControllerTag()))
        return true;
    const CProvinceTemplate* pTemplate = _pLocation->GetTemplate();
    // One neighbour is enough. It must have a real country as owner, so sea or empty land next
    // door does not help.
    for (std::int32_t i = 0; pTemplate != nullptr && i < pTemplate->GetAdjacencyCount(); ++i)
    {
        const CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetAdjacency(i)._iProvince);
        if (pNeighbour != nullptr && pNeighbour->GetOwnerTag().NamesCountry()
            && !pOwner->IsAtWarWith(pNeighbour->GetControllerTag()))
            return true;
    }
    return false;
}

// The war tested here is with the province's owner, whereas IsSupplied looks at its controller;
// Attrition needs both answers before it pillages. The const_cast is there because AsArmy is not
// const; nothing is changed through it.
bool CUnit::CanLoot() const
{
    const CArmy* pArmy = const_cast<CUnit*>(this)->AsArmy();
    if (pArmy == nullptr || pArmy->IsTransported() || _pLocation == nullptr || !_pLocation->IsLand()
        || _pLocation->IsLooted())
        return false;
    const CCountryTag& owner = _pLocation->GetOwnerTag();
    const CCountry* pOwner = GetOwnerCountry();
    return owner.NamesCountry() && owner.GetIndex() != _owner.GetIndex() && pOwner != nullptr && pOwner->IsAtWarWith(owner);
}

// Call only after CanLoot has returned true: the location is used without a null test.
void CUnit::Loot()
{
    if (CCountry* pOwner = GetOwnerCountry())
        pOwner->AddIncome(LEDGER_PILLAGE, _pLocation->GetBaseTax());
    _pLocation->SetLooted();
}

void CUnit::Attrition()
{
    // The one draw comes first, whatever follows, so every machine draws alike.
    const std::uint32_t iDraw = static_cast<std::uint32_t>(GetRandom(RANDOM_CALLER_ATTRITION));
    const bool bLog = IsRandomLogEnabled();
    if (bLog)
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_)
            << _owner.GetText() << (IsArmy() ? " Army " : " Navy ") << GetId().GetNumber() << " in "
            << (_pLocation != nullptr ? _pLocation->GetName() : CString()) << " " << GetNumSubUnits() << " "
            << GetStrength().ToDouble() << std::endl;
    // These exits stand after the draw, so a unit in battle still uses up one random number.
    if (IsInBattle() || std::strcmp(_owner.GetLetters(), "PIR") == 0 || _pLocation == nullptr)
        return;
    CFixedPoint fPercent = GetAttritionPercent();
    // Pillage comes before the test for zero attrition, so an unsupplied army with a percent of 0
    // still loots. CanLoot refuses navies, so their percent is never halved.
    if (!IsSupplied() && CanLoot())
    {
        Loot();
        fPercent = fPercent / CFixedPoint(2);
    }
    // A percent of 7 becomes 0.07 of strength, taken off each subunit that is hit.
    const CFixedPoint fFraction = fPercent * CFixedPoint::FromRaw(10);
    if (bLog)
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Attrition factor " << fFraction.ToDouble() << " "
                                                     << fPercent.ToDouble() << std::endl;
    if (fFraction <= CFixedPoint(0))
        return;

    const CCountryTag player = GetGameState().GetPlayerTag();
    const bool bLocal = !player.IsNull() && player.GetIndex() == _owner.GetIndex();
    // The percent also serves as the number of tenths of the ships hit: at 7, remainders 0 to 6
    // are hit and 7 to 9 spared; from 10 up no ship escapes. It is above zero here, so the
    // unsigned conversion is sound.
    const std::uint32_t iChance = static_cast<std::uint32_t>(fPercent.ToInt());
    int iSunkHere = 0;
    bool bSunk = false;
    _subUnits.Walk([&](CList<CSubUnit*>::CNode* pNode) {
        CSubUnit* pSubUnit = pNode->GetValue();
        if (pSubUnit->IsRegiment())
        {
            pSubUnit->SetStrength(pSubUnit->GetStrength() - fFraction);
            return;
        }
        // The id number, the same on every machine, picks the ships the one draw hits.
        const std::uint32_t iCompare = (pSubUnit->GetId().GetNumber() * iDraw) % 10u;
        if (bLog)
            CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Chance to attrition remove " << iChance
                                                         << " Attr compare " << iCompare << std::endl;
        if (iCompare >= iChance)
            return;
        pSubUnit->SetStrength(pSubUnit->GetStrength() - fFraction);
        if (pSubUnit->GetStrength() >= SINKING_STRENGTH)
            return;
        if (bLog)
            CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Attrition removed unit " << pSubUnit->GetId().GetNumber()
                                                         << std::endl;
        // The subunit is gone after this call, so its id is logged beforehand.
        DeleteSubUnit(pNode);
        bSunk = true;
        // Differs between machines, so it may feed only the message; the removal of the unit below
        // rests on bSunk.
        if (bLocal)
            ++iSunkHere;
    });

    if (iSunkHere > 0)
    {
        CList<CMessageValue> values;
        if (const CCountry* pPlayer = GetOwnerCountry())
            values = pPlayer->GetMessageValues();
        char acNumber[16];
        std::snprintf(acNumber, sizeof(acNumber), "%d", iSunkHere);
        values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_ADM")));
        values.AddTail(CMessageValue::Plain("PROV", _pLocation->GetName()));
        values.AddTail(CMessageValue::Plain("NUMBER", CString(acNumber)));
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        const CMessage message(pTypes->Find("SHIPSUNK"), values, player, _pLocation, player, CString(), NULL_ID);
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }
    // Removal is left to the game state because this unit's own method is still running. Without
    // bSunk, a unit that was already empty would be removed too.
    if (bSunk && GetNumSubUnits() == 0)
        GetGameState().RemoveUnitLater(this);
}

// Maintenance scales the defined rate: at half maintenance each regiment regains half as much.
CFixedPoint CArmy::GetReinforcementRate() const
{
    const CCountry* pOwner = GetOwnerCountry();
    return pOwner != nullptr ? pOwner->GetLandMaintenance() * GetDefines()->GetMilitary(DEFINE_REINFORCEMENT) : CFixedPoint(0);
}

CFixedPoint CArmy::GetReinforcement(bool bApply)
{
    CCountry* pOwner = GetOwnerCountry();
    CFixedPoint fUsed;
    if (pOwner == nullptr)
        return fUsed;
    if (!bApply)
        return GetPendingReinforcement(pOwner->GetManpower());
    const CFixedPoint fRate = GetReinforcementRate();
    for (CSubUnit* pSubUnit : GetSubUnits())
    {
        // A regiment gains at most the rate and never passes full strength: at 0.95 with a rate of
        // 0.08 it needs 0.05.
        CFixedPoint fNeed = std::min(CFixedPoint(1) - pSubUnit->GetStrength(), fRate);
        if (!pSubUnit->IsMercenary())
        {
            // Manpower is read afresh for each regiment, so those early in the list are served
            // first. With 0.1 left and a rate of 0.08, two weak regiments get 0.08 and 0.02.
            // Mercenaries skip this and refill at no cost in manpower.
            fNeed = std::min(fNeed, pOwner->GetManpower());
            fUsed += fNeed;
            pOwner->AddManpower(-fNeed);
        }
        pSubUnit->SetStrength(pSubUnit->GetStrength() + fNeed);
    }
    return fUsed;
}

// Here fManpower limits each regiment separately and is not drawn down along the list: the same
// two regiments add up to 0.16.
CFixedPoint CArmy::GetPendingReinforcement(CFixedPoint fManpower) const
{
    CFixedPoint fUsed;
    if (GetOwnerCountry() == nullptr)
        return fUsed;
    const CFixedPoint fRate = GetReinforcementRate();
    for (const CSubUnit* pSubUnit : GetSubUnits())
        if (!pSubUnit->IsMercenary())
            fUsed += std::min({CFixedPoint(1) - pSubUnit->GetStrength(), fRate, fManpower});
    return fUsed;
}

// Repair costs no manpower, so the result is zero even when ships were repaired. A docked fleet
// stands in the land province itself, hence the test for land with a port.
CFixedPoint CNavy::GetReinforcement(bool bApply)
{
    const CProvince* pLocation = GetLocation();
    const CCountry* pOwner = GetOwnerCountry();
    if (!bApply || pOwner == nullptr || pLocation == nullptr || !pLocation->IsLand() || !pLocation->HasPort())
        return CFixedPoint(0);
    const CFixedPoint fRepair = GetDefines()->GetMilitary(DEFINE_FLEET_REPAIR) * pOwner->GetNavalMaintenance();
    for (CSubUnit* pSubUnit : GetSubUnits())
        pSubUnit->SetStrength(pSubUnit->GetStrength() + fRepair);
    return CFixedPoint(0);
}
