// CAIPlan: the base of every plan, an agent that pursues one goal. A plan belongs to the
// subtree of its root plan (itself for a top plan): the root's weight is the plan's priority
// when the King shares resources out, and the root keeps the subtree's excluded units. A plan
// that dissolves while its parent plan is active takes that parent with it.
#pragma once

#include "ai/aiagent.h"
#include "foundation/date.h"

#include <array>
#include <cstdint>

class CAIPlanNavalTarget;
class CAIRequest;
class CProvince;

class CAIPlan : public CAIAgent
{
public:
    // The plan types that have classes here or later; the name table holds all 83.
    enum EPlanType
    {
        _PLAN_TRANSPORT_ = 6,
        _PLAN_BUILDARMY_ = 7,
        _PLAN_CONQUER_ = 11,
        _PLAN_DEFEND_ = 12,
        _PLAN_BLOCKADE_ = 15,
        _PLAN_SEND_COLONIST_ = 23,
        _PLAN_SEND_MERCHANT_ = 24,
        _PLAN_BUILD_MANUFACTORY_ = 26,
        _PLAN_EXPLORE_SEAZONE_ = 50,
        _PLAN_GENOCIDE_ = 52,
        _PLAN_TYPE_COUNT_ = 83
    };
    static constexpr int REQUEST_KIND_COUNT = 9;

    explicit CAIPlan(CAIKing* pKing);
    // The King's requests that still name the plan forget it.
    ~CAIPlan() override;

    // The root plan is the parent's root when the parent is a plan, else the plan itself.
    void AttachToParent(CAIObject* pParent) override;
    // Withdraws the plan's requests from the King, then gives everything back.
    void Release() override;
    // Records the start date and marks the plan active.
    void SpawnChildren() override;
    // The child is released; an active plan then dissolves too.
    void OnChildDissolved(CAIObject* pChild) override;
    CUnit* FilterUnit(CUnit* pUnit) override;
    bool IsPlan() const override { return true; }
    CAIPlan* AsPlan() override { return this; }
    // The type's name from the table; the plan's own name for a type outside it.
    CString GetName() const override;

    // Done on the root plan.
    void ExcludeUnit(CUnit* pUnit) override;
    void ClearExclusions() override;
    bool IsExcluded(const CUnit* pUnit) const override;
    void ForgetExcludedUnit(CUnit* pUnit) override;
    void AddExclusion(CUnit* pUnit) override;

    virtual std::int32_t GetPlanType() const = 0;
    virtual bool ProtectsUnits() const { return false; }
    // The plan as one that holds fleets for a target province; null for the others.
    virtual CAIPlanNavalTarget* GetNavalTargetPlan() { return nullptr; }
    virtual bool IsSeaZonePlan() const { return false; }
    virtual void ResetWeight() { _fWeight = 1.0f; }
    // 1.0 when the other plan's root weighs strictly less than this plan's root, else 0.0.
    virtual float IsHigherPriority(const CAIPlan& other) const;
    // The province the plan asks for after it gave one of its own away in the King's
    // market (category 7 or 8); null: it asks for none.
    virtual CProvince* GetProvinceToRequest(int) { return nullptr; }

    // The name of a plan type: "_CAI_PLAN_UNDEFINED_" outside 0..82.
    static const char* GetTypeName(std::int32_t iType);

    CAIPlan* GetRootPlan() const { return _pRootPlan; }
    float GetWeight() const { return _fWeight; }
    void SetWeight(float fWeight) { _fWeight = fWeight; }
    const CDate& GetStartDate() const { return _StartDate; }
    CAIRequest*& RequestLink(int iKind) { return _apRequestLinks[static_cast<std::size_t>(iKind)]; }

protected:
    CAIPlan* _pRootPlan;                    // this for a top plan
    float _fWeight = 0.0f;                  // set by the plan's own scoring
    CDate _StartDate;                       // when SpawnChildren started the plan
    std::array<CAIRequest*, REQUEST_KIND_COUNT> _apRequestLinks{};  // the King's requests serving it
    CString _sName;                         // for a type without a table entry
};
