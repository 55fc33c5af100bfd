// The action keywords that give the scope's country a new unit of one regiment or one ship
// of its current type in a category, made at once in the province the line numbers (`this`:
// the root scope's province). The unit arrives there as a moving unit does, so it may start a
// battle or a siege on the spot; it takes its ids from the simulation's unit counter, so
// every machine gives it the same ones. A country without a current type of the category
// gets nothing and is shown nothing; a number that is no province is logged while reading
// and makes nothing.
#pragma once

#include "event/effectlist.h"
#include "event/effectregistry.h"

#include <cstdint>

class CProvince;
class CUnitType;

class CUnitEffect : public CEffectList
{
public:
    // A signed whole number; `this` sets the flag and leaves 0.
    void ReadValue(CToken value) override;
    void Execute(CEventScope& scope) const override;
    // Where the unit appears and what it is.
    CString GetHeaderText(CEventScope& scope) const override;

    // The scope country's current type of the keyword's category; null when it has none.
    virtual const CUnitType* GetUnitType(const CEventScope& scope) const = 0;
    std::int32_t GetProvinceNumber() const { return _iProvince; }

private:
    // The numbered province, or the root scope's for `this`; null when it is none.
    CProvince* FindTarget(const CEventScope& scope) const;

    std::int32_t _iProvince = 0;
};

void RegisterUnitEffects(CEffectTable& table);
