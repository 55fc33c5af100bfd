// CAIRequest: what one plan asks of its King in one category of the King's market: money,
// manpower, pools 3 to 5 (the pool requests here), armies or fleets (aiunitrequest.h), an own
// province near a province or one not under siege (aiprovincerequest.h). The King files it
// among the category's pending requests by its owner's priority and serves it every day,
// from its own pool first and then from holders of lower priority.
//
// Promises: the weight (what is still wanted) is never negative; the owner and its link to
// the request are set and cleared together, so a detached request names no plan and no plan
// names a request the King has deleted. A request never outlives its King; one that is done
// or detached is deleted at its category's next serving.
#pragma once

#include <cstdint>

class CAIObject;
class CAIPlan;

class CAIRequest
{
public:
    // Weight 0; the owner's link is the filer's to set.
    CAIRequest(int iCategory, CAIPlan* pOwner);
    virtual ~CAIRequest() = default;
    CAIRequest(const CAIRequest&) = delete;
    CAIRequest& operator=(const CAIRequest&) = delete;

    // Nothing wanted any more (a weight within a millionth of 0).
    virtual bool IsDone() const;
    // Served through FulfilAlt (armies and fleets) rather than Fulfil.
    virtual bool IsServedByFulfilAlt() const { return false; }
    virtual void Reset() { _fWeight = 0.0f; }
    float GetWeight() const { return _fWeight; }
    // Serves what the source can give.
    virtual void Fulfil(CAIObject*) {}
    virtual void FulfilAlt(CAIObject*) {}
    // A negative weight becomes 0.
    virtual void SetWeight(float fWeight);

    int GetCategory() const { return _iCategory; }
    CAIPlan* GetOwner() const { return _pOwner; }
    bool IsDetached() const { return _pOwner == nullptr; }
    // The owner forgets the request and the request its owner.
    void Detach();
    // Only the owner's destructor: the request no longer names it.
    void ForgetOwner() { _pOwner = nullptr; }
    // The owner's priority; 0 once detached.
    float GetOwnerPriority() const;
    // The priority of a requester or holder in the market: its root plan's weight (0 for an
    // object that is no plan).
    static float GetPriority(CAIObject* pObject);

protected:
    std::int32_t _iCategory;    // 0 to 8
    CAIPlan* _pOwner;           // not owned; null once detached
    float _fWeight = 0.0f;      // still wanted
};

// Money, manpower and pools 3 to 5: served from the source's pool of the category, which
// hands it on with its pool transfer; a plan that gave refills itself from its own King.
class CAIPoolRequest : public CAIRequest
{
public:
    CAIPoolRequest(int iCategory, CAIPlan* pOwner) : CAIRequest(iCategory, pOwner) {}

    void Fulfil(CAIObject* pSource) override;
};

class CAIMoneyRequest : public CAIPoolRequest
{
public:
    explicit CAIMoneyRequest(CAIPlan* pOwner);
};

class CAIManpowerRequest : public CAIPoolRequest
{
public:
    explicit CAIManpowerRequest(CAIPlan* pOwner);
};

class CAIPool3Request : public CAIPoolRequest
{
public:
    explicit CAIPool3Request(CAIPlan* pOwner);
};

class CAIPool4Request : public CAIPoolRequest
{
public:
    explicit CAIPool4Request(CAIPlan* pOwner);
};

class CAIPool5Request : public CAIPoolRequest
{
public:
    explicit CAIPool5Request(CAIPlan* pOwner);
};
