// CCombat: a battle or a siege in one province, between an attacking and a defending side.
// Only what the units' movement calls on so far; the combat rules fill it in.
#pragma once

class CUnit;

class CCombat
{
public:
    virtual ~CCombat();

    // A unit leaves the combat: it moves away, retreats or is deleted.
    virtual void RemoveUnit(CUnit* pUnit, bool bDeleting);
};
