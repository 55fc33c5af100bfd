// CUnitList: the engine list of unit pointers that countries and provinces keep, with the
// sums, shares and tests over its units. Every query walks the list from head to tail and
// changes no unit; the list owns none of them.
//
// Promises: an empty list sums to 0, its means are 0 (also when no unit has subunits, with
// no division), and no unit of it can engage anything (CanAllEngage is false).
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/list.h"

class CCountryTag;
class CProvince;
class CUnit;

class CUnitList : public CList<CUnit*>
{
public:
    int GetNumSubUnits() const;
    int GetNumArmySubUnits() const;
    int GetNumNavySubUnits() const;
    CFixedPoint GetTotalStrength() const;
    CFixedPoint GetTotalArmyStrength() const;
    // The strength of the subunits of one category.
    CFixedPoint GetTotal(int iCategory) const;
    int CountSubUnitsOfCategory(int iCategory) const;
    // The real size lost by all units at the end of a combat day.
    CFixedPoint ApplyPendingLosses();
    void RemoveDestroyedSubUnits(bool bKeepRegiments);
    // Every unit can engage the given one; false for none and for an empty list.
    bool CanAllEngage(const CUnit* pUnit) const;
    // Every unit whose owner may no longer enter its location is flagged evicted (outlaws
    // never are); the units' daily step clears the flag once access is back.
    void CheckAccess() const;
    // One move order per unit through the screen's session.
    void OrderAllMove(const CProvince* pProvince, bool bClear) const;

    // The units' cargo sizes and transport ships, summed.
    int GetTransportSize() const;
    int GetNumTransports() const;
    // The units' own means weighted by their numbers of subunits.
    CFixedPoint GetMercenaryShare() const;
    CFixedPoint GetAverageMorale() const;
    CFixedPoint GetAverageSailSpeed() const;
    // Over the units whose owner is at war with the country: their strengths added each as
    // a whole number (1.9 and 2.9 give 3), and their subunits counted.
    int GetStrengthOfRelation(const CCountryTag& country) const;
    int GetNumSubUnitsOfRelation(const CCountryTag& country) const;
    // Around the computer player's thinking: every unit's work list filled, then emptied.
    void FillAISubUnitLists();
    void ClearAISubUnitLists();
};
