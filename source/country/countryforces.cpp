// The country's forces: its armies and navies, its traditions and its manpower.
#include "country/country.h"

#include "database/defines.h"
#include "database/unittype.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"

#include <algorithm>

void CCountry::AddUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    _units.AddTail(pUnit);
    pUnit->SetOwnerTag(_tag);
}

void CCountry::RemoveUnit(CUnit* pUnit)
{
    _units.Remove(_units.Find(pUnit));
}

void CCountry::DeleteUnits()
{
    CGameState* pState = PeekGameState();
    while (!_units.IsEmpty())
    {
        CUnit* pUnit = _units.GetHead()->GetValue();
        // The game state takes the unit out of its owner's list, carried armies with their
        // navy; a unit whose owner tag names another country is only unlinked here. Off the
        // map first: a reset gives nothing back to the provinces (natives going home).
        if (pState != nullptr)
        {
            pUnit->SetLocation(nullptr);
            pState->DeleteUnit(pUnit);
        }
        if (!_units.IsEmpty() && _units.GetHead()->GetValue() == pUnit)
            _units.Remove(_units.GetHead());
    }
}

CFixedPoint CCountry::GetNavySize() const
{
    CFixedPoint fSize(0);
    for (const CUnit* pUnit : _units)
    {
        for (int i = 0; i < pUnit->GetNumSubUnits(); ++i)
        {
            const CSubUnit* pSubUnit = pUnit->GetSubUnit(i);
            const CUnitType* pType = pSubUnit != nullptr ? pSubUnit->GetUnitType() : nullptr;
            if (pType != nullptr && pType->IsNaval())
                fSize += pSubUnit->GetStrength();
        }
    }
    return fSize;
}

void CCountry::SetArmyTradition(CFixedPoint fValue)
{
    _fArmyTradition = std::clamp(fValue, CFixedPoint(0), CFixedPoint(1));
}

void CCountry::SetNavyTradition(CFixedPoint fValue)
{
    _fNavyTradition = std::clamp(fValue, CFixedPoint(0), CFixedPoint(1));
}

CFixedPoint CCountry::GetYearlyManpower() const
{
    return SumHeldProvinces([](const CProvince& province) { return province.CalcManpower(); })
           + GetModifier(_KEYWORD_GLOBAL_MANPOWER_);
}

void CCountry::UpdateMaxManpower()
{
    _fMaximumManpower = std::max(GetYearlyManpower() * GetDefines()->GetMilitary(5), CFixedPoint(1));
}

CFixedPoint CCountry::GetMonthlyManpowerGain() const
{
    return GetYearlyManpower() / CFixedPoint(12);
}
