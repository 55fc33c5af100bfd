// CCombatManager: the running battles and sieges; its block is the save's combat.
// Holds nothing yet: its reset clears nothing and its block is empty; the subsystem that
// owns it fills it in.
#pragma once

#include "foundation/persistent.h"

#include <memory>

class CCombat;
class CGameIdler;
class CProvince;
class CUnit;

class CCombatManager : public CPersistent
{
public:
    CCombatManager();
    ~CCombatManager() override;

    // Back to the start of a game.
    void Reset();
    // The day's battles and sieges.
    void DailyUpdate(CGameIdler* pScreen);
    // A unit has entered the province: a battle with hostile units there, a siege, or the
    // control of an undefended hostile province.
    void OnUnitEnteredProvince(CUnit* pUnit, CProvince* pProvince);
    // Ends a battle or siege and takes it off the list.
    void RemoveCombat(const std::shared_ptr<CCombat>& pCombat);
};
