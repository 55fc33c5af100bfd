// CAISendEnvoyPlan: the base of the short plans that carry one missionary, colonist or
// merchant to its target province: a budget the King's market may pay into (each payment
// makes the plan try again) and the target. Its creator calls Init, adds it as a child and
// starts it; the plan posts its order and shuts down, or waits, or gives up.
#pragma once

#include "ai/aiplan.h"
#include "foundation/fixedpoint.h"

#include <cstdint>

class CCountry;

class CAISendEnvoyPlan : public CAIPlan
{
public:
    static constexpr float PRIORITY = 85.0f;
    // The country's envoy pools by kind.
    enum EEnvoy
    {
        _ENVOY_COLONIST_ = 0,
        _ENVOY_MERCHANT_ = 1,
        _ENVOY_MISSIONARY_ = 2
    };

    explicit CAISendEnvoyPlan(CAIKing* pKing) : CAIPlan(pKing) {}

    // The target; the root plan, the parent and a fresh id as AttachToParent gives them.
    void Init(CAIObject* pParent, CProvince* pProvince);
    // The plan's start, then priority 85.
    void SpawnChildren() override;
    float GetMoney() const override { return _fBudget; }
    // The payment, then TrySend while the plan runs.
    void AddMoney(float fAmount) override;
    void SubMoney(float fAmount) override { _fBudget -= fAmount; }

    // Posts the order and shuts down when it may; else waits or gives up.
    virtual void TrySend() = 0;

    CProvince* GetTarget() const { return _pTarget; }

    // The creator's three steps: Init with the parent and the target, the parent's AddChild,
    // the plan's start.
    static void Start(CAIObject& parent, CAISendEnvoyPlan* pPlan, CProvince* pTarget);
    // TrySend on each of the parent's children of the plan type, in child order.
    static void TrySendEach(CList<CAIObject*>& children, std::int32_t iPlanType);
    // A whole envoy of the kind is free.
    static bool HasEnvoy(const CCountry& country, int iKind);
    // The country has at least fLeast envoys of the kind, or the modifier of that name (which
    // makes the pool grow) is above 0: it may look for a target.
    static bool MayLookForTarget(const CCountry& country, int iKind, CFixedPoint fLeast, std::uint32_t iModifier);

protected:
    float _fBudget = 0.0f;
    CProvince* _pTarget = nullptr;  // not owned
};
