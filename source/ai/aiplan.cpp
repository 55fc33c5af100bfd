/*
 * Gives plans their shared behaviour: names by type, membership of a plan tree, start, release,
 * and one set of excluded units for the whole tree. AttachToParent fixes the root first, then
 * SpawnChildren dates the plan and makes it active, and Release or a child's end winds it down.
 * The exclusion methods run on the root, so sibling plans see the same set. IsHigherPriority also
 * looks at the roots, which makes a child rank exactly as its top plan does.
 */
#include "ai/aiplan.h"

#include "ai/aiking.h"
#include "ai/airequest.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"

namespace
{
    // The name of every plan type, by type.
    constexpr const char* PLAN_NAMES[CAIPlan::_PLAN_TYPE_COUNT_] = {
        "_CAI_PLAN_GATHERARMIES_",
        "_CAI_PLAN_GATHERFLEETS_",
        "_CAI_PLAN_LANDATTACK_",
        "_CAI_PLAN_NAVALATTACK_",
        "_CAI_PLAN_MOVEARMY_",
        "_CAI_PLAN_MOVEFLEET_",
        "_CAI_PLAN_TRANSPORT_",
        "_CAI_PLAN_BUILDARMY_",
        "_CAI_PLAN_BUILDFLEET_",
        "_CAI_PLAN_LANDCOMBAT_",
        "_CAI_PLAN_NAVALCOMBAT_",
        "_CAI_PLAN_CONQUER_",
        "_CAI_PLAN_DEFEND_",
        "_CAI_PLAN_NAVALDEFEND_",
        "_CAI_PLAN_BREAKBLOCKADE_",
        "_CAI_PLAN_BLOCKADE_",
        "_CAI_PLAN_INVASION_",
        "_CAI_PLAN_GARRISON_",
        "_CAI_PLAN_BOOST_STABILITY_",
        "_CAI_PLAN_BOOST_TRADE_",
        "_CAI_PLAN_BOOST_PRODUCTION_",
        "_CAI_PLAN_BOOST_LANDTECH_",
        "_CAI_PLAN_BOOST_NAVALTECH_",
        "_CAI_PLAN_SEND_COLONIST_",
        "_CAI_PLAN_SEND_MERCHANT_",
        "_CAI_PLAN_SEND_TRADER_",
        "_CAI_PLAN_BUILD_MANUFACTORY_",
        "_CAI_PLAN_DECLARE_WAR_",
        "_CAI_PLAN_OFFER_ROYAL_MARRIAGE_",
        "_CAI_PLAN_OFFER_VASSALIZATION_",
        "_CAI_PLAN_CANCEL_ROYAL_MARRIAGE_",
        "_CAI_PLAN_CANCEL_VASSALIZATION_",
        "_CAI_PLAN_OFFER_ANNEXATION_",
        "_CAI_PLAN_EXCHANGE_DISCOVERIES_",
        "_CAI_PLAN_REFUSE_TRADE_",
        "_CAI_PLAN_ALLOW_TRADE_",
        "_CAI_PLAN_ASK_FOR_LOAN_",
        "_CAI_PLAN_ASK_REFUSE_TRADE_",
        "_CAI_PLAN_ASK_OFFER_PEACE_",
        "_CAI_PLAN_ASK_LEAVE_NATION_",
        "_CAI_PLAN_ASK_DECLARE_WAR_",
        "_CAI_PLAN_INVITE_ALLIANCE_",
        "_CAI_PLAN_JOIN_ALLIANCE_",
        "_CAI_PLAN_LEAVE_ALLIANCE_",
        "_CAI_PLAN_BAN_ALLIANCE_",
        "_CAI_PLAN_ASK_LEAVE_AREA_",
        "_CAI_PLAN_ASK_HOLD_AREA_",
        "_CAI_PLAN_SEND_ECONOMIC_AID_",
        "_CAI_PLAN_OFFER_PEACE_",
        "_CAI_PLAN_ALLY_AGAINST_",
        "_CAI_PLAN_EXPLORE_SEAZONE_",
        "_CAI_PLAN_EXPLORE_PROVINCE_",
        "_CAI_PLAN_GENOCIDE_",
        "_CAI_PLAN_BUILD_BAILIFF_",
        "_CAI_PLAN_BUILD_CITYRIGHTS_",
        "_CAI_PLAN_BUILD_COURTHOUSE_",
        "_CAI_PLAN_BUILD_FORTRESS_",
        "_CAI_PLAN_BUILD_BARRACK_",
        "_CAI_PLAN_BUILD_SHIPYARD_",
        "_CAI_PLAN_INSULT_",
        "_CAI_PLAN_CLAIM_THRONE_",
        "_CAI_PLAN_OFFER_AGREEMENT_",
        "_CAI_PLAN_CANCEL_AGREEMENT_",
        "_CAI_PLAN_MILITARY_ACCESS_",
        "_CAI_PLAN_REVOKE_ACCESS_",
        "_CAI_PLAN_CANCEL_ACCESS_",
        "_CAI_PLAN_GUARANTEE_",
        "_CAI_PLAN_WARNING_",
        "_CAI_PLAN_AIR_IDLE_",
        "_CAI_PLAN_AIR_PEACETIME_REBASE_",
        "_CAI_PLAN_AIR_REORGANIZE_",
        "_CAI_PLAN_AIR_AIR_SUPREMACY_",
        "_CAI_PLAN_AIR_INTERDICTION_",
        "_CAI_PLAN_AIR_GROUND_ATTACK_",
        "_CAI_PLAN_AIR_LOGISTICAL_STRIKE_",
        "_CAI_PLAN_AIR_RUNWAY_CRATERING_",
        "_CAI_PLAN_AIR_STRATEGIC_STRIKE_",
        "_CAI_PLAN_AIR_NUKE_STRIKE_",
        "_CAI_PLAN_AIR_INSTALLATION_STRIKE_",
        "_CAI_PLAN_AIR_NAVAL_STRIKE_",
        "_CAI_PLAN_AIR_PORT_STRIKE_",
        "_CAI_PLAN_AIR_AIRBORNE_ASSULT_",
        "_CAI_PLAN_AIR_AIR_SUPPLY_",
    };
}

// A new plan is its own root, so the exclusion methods and IsHigherPriority work even before
// AttachToParent is called.
CAIPlan::CAIPlan(CAIKing* pKing) : CAIAgent(pKing), _pRootPlan(this), _sName("_CAI_PLAN_UNDEFINED_") {}

CAIPlan::~CAIPlan()
{
    // The requests point back at this plan, so each one still linked is told to drop that pointer
    // before the plan's memory goes. A slot is null when no request of that kind is linked.
    for (CAIRequest* pRequest : _apRequestLinks)
    {
        if (pRequest != nullptr)
            pRequest->ForgetOwner();
    }
}

const char* CAIPlan::GetTypeName(std::int32_t iType)
{
    // Tested before the table is indexed: 82 gives the last name, while 83 and -1 give the
    // undefined one.
    if (iType < 0 || iType >= _PLAN_TYPE_COUNT_)
        return "_CAI_PLAN_UNDEFINED_";
    return PLAN_NAMES[iType];
}

// The root is copied once, here, so the parent must already be attached to its own parent. With B
// under A, attaching C to B gives C the root A in one step. Attaching B elsewhere later does not
// change C's root in this method. A null parent, or one that is not a plan, leaves the plan as its
// own root.
void CAIPlan::AttachToParent(CAIObject* pParent)
{
    CAIPlan* pParentPlan = pParent != nullptr ? pParent->AsPlan() : nullptr;
    _pRootPlan = pParentPlan != nullptr ? pParentPlan->GetRootPlan() : this;
    CAIObject::AttachToParent(pParent);
}

void CAIPlan::Release()
{
    // The requests go first, while the plan is still whole, so that the King does not serve a plan
    // that is giving its things back.
    if (CAIKing* pKing = GetKing())
        pKing->WithdrawRequests(this);
    CAIObject::Release();
}

void CAIPlan::SpawnChildren()
{
    _StartDate = GetGameState().GetDate();
    _bActive = true;
}

void CAIPlan::OnChildDissolved(CAIObject* pChild)
{
    // DeleteChild comes first, so pChild must not be used after it. The active test stops a plan
    // that is already inactive from being dissolved again by its children's ends.
    DeleteChild(pChild);
    if (IsActive())
        Dissolve();
}

// The unit must not be null. Whatever is not an army is treated as a fleet.
CUnit* CAIPlan::FilterUnit(CUnit* pUnit)
{
    return pUnit->IsArmy() ? FilterArmy(pUnit) : FilterFleet(pUnit);
}

CString CAIPlan::GetName() const
{
    // The same bounds as GetTypeName, but a type outside them falls back on _sName, which a
    // derived plan can set.
    const std::int32_t iType = GetPlanType();
    if (iType >= 0 && iType < _PLAN_TYPE_COUNT_)
        return PLAN_NAMES[iType];
    return _sName;
}

// Forwarding takes one step, because a root's _pRootPlan is itself. The root then calls the
// CAIObject version by its qualified name; a plain call would come back here without end.
void CAIPlan::ExcludeUnit(CUnit* pUnit)
{
    if (_pRootPlan != this)
        _pRootPlan->ExcludeUnit(pUnit);
    else
        CAIObject::ExcludeUnit(pUnit);
}

// Called on any plan of the tree, this clears the exclusions of the whole tree, its siblings'
// included.
void CAIPlan::ClearExclusions()
{
    if (_pRootPlan != this)
        _pRootPlan->ClearExclusions();
    else
        CAIObject::ClearExclusions();
}

bool CAIPlan::IsExcluded(const CUnit* pUnit) const
{
    return _pRootPlan != this ? _pRootPlan->IsExcluded(pUnit) : CAIObject::IsExcluded(pUnit);
}

void CAIPlan::ForgetExcludedUnit(CUnit* pUnit)
{
    if (_pRootPlan != this)
        _pRootPlan->ForgetExcludedUnit(pUnit);
    else
        CAIObject::ForgetExcludedUnit(pUnit);
}

void CAIPlan::AddExclusion(CUnit* pUnit)
{
    if (_pRootPlan != this)
        _pRootPlan->AddExclusion(pUnit);
    else
        CAIObject::AddExclusion(pUnit);
}

// Equal weights give 0.0 in both directions, and so do two plans under one root. With root weights
// of 1000 and 100, the first plan gets 1.0 against the second and the second gets 0.0 against the
// first.
float CAIPlan::IsHigherPriority(const CAIPlan& other) const
{
    return other.GetRootPlan()->GetWeight() < _pRootPlan->GetWeight() ? 1.0f : 0.0f;
}
