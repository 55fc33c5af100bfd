/*
 * Sends the armies in _Armies to one target province and judges whether the attack still makes
 * sense. Init sets the target before SpawnChildren starts the thinking, and Think repeats the
 * march order for armies standing elsewhere. IsStillValid only answers; it does not end the plan
 * itself.
 */
#include "ai/aiplanconquer.h"

#include "ai/aiadmiral.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "military/unit.h"
#include "province/province.h"

#include <vector>

void CAIPlanConquer::Init(CAIObject* pParent, std::int32_t iTarget)
{
    CAIPlan::AttachToParent(pParent);
    _nTargetProvince = iTarget;
}

void CAIPlanConquer::SpawnChildren()
{
    CAIPlan::SpawnChildren();
    SetThinkCountdown(1);
}

bool CAIPlanConquer::TakeArmy(CUnit* pArmy)
{
    AddUnit(pArmy);
    return true;
}

void CAIPlanConquer::ReleaseArmy(CUnit* pArmy)
{
    UnlinkFromList(&_Armies, pArmy);
}

void CAIPlanConquer::DetachChildren()
{
    if (_pParent != nullptr)
    {
        // A copy is walked, because an army the parent takes leaves _Armies during the loop.
        const std::vector<CUnit*> apArmies(_Armies.begin(), _Armies.end());
        for (CUnit* pArmy : apArmies)
            _pParent->TakeArmy(pArmy);
    }
    CAIPlan::DetachChildren();
}

void CAIPlanConquer::Think()
{
    CProvince* pTarget = CAIAdmiral::ProvinceOf(_nTargetProvince);
    const std::vector<CUnit*> apArmies(_Armies.begin(), _Armies.end());
    for (CUnit* pArmy : apArmies)
    {
        // Armies that are marching or fighting are left alone, so a repeated order does not
        // disturb them.
        if (pTarget != nullptr && pArmy->GetLocation() != pTarget && !pArmy->IsMoving() && !pArmy->IsInBattle())
            MoveUnitTo(pArmy, pTarget, 0);
    }
    SetThinkCountdown(8);
}

bool CAIPlanConquer::IsStillValid() const
{
    if (_Armies.IsEmpty())
        return false;
    const CCountry* pOwn = PeekCountry(_tag);
    const CProvince* pTarget = CAIAdmiral::ProvinceOf(_nTargetProvince);
    if (pOwn == nullptr || pTarget == nullptr)
        return false;
    // Units of countries at war with ours count, whoever holds the province.
    int iEnemy = 0;
    for (const CUnit* pUnit : pTarget->GetUnits())
    {
        if (pOwn->IsAtWarWith(pUnit->GetOwnerTag()))
            iEnemy += pUnit->GetNumSubUnits();
    }
    int iOwn = 0;
    for (const CUnit* pArmy : _Armies)
        iOwn += pArmy->GetNumSubUnits();
    // Equal numbers pass: 5 against 5 holds, 4 against 5 does not.
    if (iOwn < iEnemy)
        return false;
    return pOwn->IsAtWarWith(pTarget->GetControllerTag());
}
