/*
 * Answers questions about a group of units by walking the list and asking each unit in turn. Plain
 * totals go through SumOver, averages through WeightedMean, and the totals tied to a war pick
 * their units with IsEnemyOf. The remaining methods pass a call on to the units or post a command
 * for each. No total is kept between calls, and the pointers are used untested, so the list must
 * hold no null.
 */
#include "military/unitlist.h"

#include "command/moveordercommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"
#include "province/province.h"

namespace
{
    // The sum of a value over the units.
    template <typename TValue, typename TGet>
    TValue SumOver(const CUnitList& list, TGet get)
    {
        TValue sum{};
        for (const CUnit* pUnit : list)
            sum += get(*pUnit);
        return sum;
    }

    // The units' means weighted by their subunits; 0 without subunits.
    template <typename TGet>
    CFixedPoint WeightedMean(const CUnitList& list, TGet get)
    {
        CFixedPoint fTotal;
        int iCount = 0;
        for (const CUnit* pUnit : list)
        {
            const int iSubUnits = pUnit->GetNumSubUnits();
            // Weighting by subunits lets a large unit count for more: 2 subunits at 3 and 6 at 1
            // give 12 / 8 = 1.5, where a plain mean of the units would give 2.
            fTotal += get(*pUnit) * CFixedPoint(iSubUnits);
            iCount += iSubUnits;
        }
        // With no subunits each term was multiplied by 0, so the untouched zero total is returned
        // and the division is avoided.
        return iCount != 0 ? fTotal / CFixedPoint(iCount) : fTotal;
    }

    bool IsEnemyOf(const CUnit& unit, const CCountryTag& country)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        const CCountryTag& owner = unit.GetOwnerTag();
        // The index is checked before GetCountry uses it; a unit whose owner has no entry there
        // counts as no enemy.
        if (pCountries == nullptr || owner.GetIndex() <= 0 || owner.GetIndex() >= pCountries->GetCount())
            return false;
        return pCountries->GetCountry(owner)->IsAtWarWith(country);
    }
}

int CUnitList::GetNumSubUnits() const
{
    return SumOver<int>(*this, [](const CUnit& unit) { return unit.GetNumSubUnits(); });
}

int CUnitList::GetNumArmySubUnits() const
{
    return SumOver<int>(*this, [](const CUnit& unit) { return unit.IsArmy() ? unit.GetNumSubUnits() : 0; });
}

int CUnitList::GetNumNavySubUnits() const
{
    return SumOver<int>(*this, [](const CUnit& unit) { return unit.IsNavy() ? unit.GetNumSubUnits() : 0; });
}

CFixedPoint CUnitList::GetTotalStrength() const
{
    return SumOver<CFixedPoint>(*this, [](const CUnit& unit) { return unit.GetStrength(); });
}

CFixedPoint CUnitList::GetTotalArmyStrength() const
{
    return SumOver<CFixedPoint>(*this, [](const CUnit& unit) { return unit.IsArmy() ? unit.GetStrength() : CFixedPoint(0); });
}

CFixedPoint CUnitList::GetTotal(int iCategory) const
{
    return SumOver<CFixedPoint>(*this, [iCategory](const CUnit& unit) { return unit.GetStrengthOfCategory(iCategory); });
}

int CUnitList::CountSubUnitsOfCategory(int iCategory) const
{
    return SumOver<int>(*this, [iCategory](const CUnit& unit) { return unit.CountSubUnitsOfCategory(iCategory); });
}

CFixedPoint CUnitList::ApplyPendingLosses()
{
    CFixedPoint fLost;
    for (CUnit* pUnit : *this)
        fLost += pUnit->ApplyPendingLosses();
    return fLost;
}

void CUnitList::RemoveDestroyedSubUnits(bool bKeepRegiments)
{
    for (CUnit* pUnit : *this)
        pUnit->RemoveDestroyedSubUnits(bKeepRegiments);
}

bool CUnitList::CanAllEngage(const CUnit* pUnit) const
{
    // Without the empty test the loop would find no objection and the answer would be true.
    if (pUnit == nullptr || IsEmpty())
        return false;
    for (const CUnit* pOwn : *this)
    {
        if (!pOwn->CanEngage(pUnit))
            return false;
    }
    return true;
}

void CUnitList::OrderAllMove(const CProvince* pProvince, bool bClear) const
{
    if (pProvince == nullptr)
        return;
    // The command carries the province's id, not its pointer. CUnit::OrderMove passes the same
    // flag as the opposite of its bAppend; its tests for a legal destination or a retreating unit
    // are not made here.
    for (CUnit* pUnit : *this)
        GetGameState().PostToScreenSession(new CMoveOrderCommand(pUnit, pProvince->GetId(), bClear));
}

int CUnitList::GetTransportSize() const
{
    return SumOver<int>(*this, [](const CUnit& unit) { return unit.GetTransportSize(); });
}

int CUnitList::GetNumTransports() const
{
    return SumOver<int>(*this, [](const CUnit& unit) { return unit.GetNumTransports(); });
}

CFixedPoint CUnitList::GetMercenaryShare() const
{
    return WeightedMean(*this, [](const CUnit& unit) { return unit.GetMercenaryShare(); });
}

CFixedPoint CUnitList::GetAverageMorale() const
{
    return WeightedMean(*this, [](const CUnit& unit) { return unit.GetAverageMorale(); });
}

CFixedPoint CUnitList::GetAverageSailSpeed() const
{
    // Armies in the list are not skipped: their subunits count in the divisor too.
    return WeightedMean(*this, [](const CUnit& unit) { return unit.GetAverageSailSpeed(); });
}

int CUnitList::GetStrengthOfRelation(const CCountryTag& country) const
{
    // SumOver is not used because it would keep the fractions to the end: three strengths of 1.9
    // would make 5.7, while here the total runs 1, 2, 3.
    int iTotal = 0;
    for (const CUnit* pUnit : *this)
    {
        // Each unit's fraction is dropped as its strength is added.
        if (IsEnemyOf(*pUnit, country))
            iTotal = static_cast<int>(static_cast<double>(iTotal) + pUnit->GetStrength().ToDouble());
    }
    return iTotal;
}

int CUnitList::GetNumSubUnitsOfRelation(const CCountryTag& country) const
{
    // CUnit::GetRetreatProvince relies on this count: a neighbour with 4 such subunits scores 1/4,
    // one with none is scored by its owner and controller.
    return SumOver<int>(*this, [&country](const CUnit& unit) { return IsEnemyOf(unit, country) ? unit.GetNumSubUnits() : 0; });
}

void CUnitList::FillAISubUnitLists()
{
    for (CUnit* pUnit : *this)
        pUnit->FillAISubUnitList();
}

void CUnitList::ClearAISubUnitLists()
{
    for (CUnit* pUnit : *this)
        pUnit->ClearAISubUnitList();
}

void CUnitList::CheckAccess() const
{
    for (CUnit* pUnit : *this)
    {
        const CProvince* pLocation = pUnit->GetLocation();
        const CCountry* pOwner = PeekCountry(pUnit->GetOwnerTag());
        // The flag is only ever set here, and a unit without a location or a known owner keeps
        // what it had. CArmy::CanEnter lets an evicted army cross other provinces of the same
        // owner, so that it can walk out.
        if (pLocation != nullptr && pOwner != nullptr && !pOwner->CanEnterProvince(*pLocation))
            pUnit->SetEvicted(true);
    }
}
