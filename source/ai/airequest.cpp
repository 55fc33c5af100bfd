/*
 * Holds the bookkeeping common to the market's requests and the serving of the five pool
 * categories. A pool request takes the smaller of what it still wants and what the source holds,
 * lowers its weight and moves the amount through the source's transfer. A giving plan then asks
 * its own King for the same amount, so the shortage passes on to the market.
 */
#include "ai/airequest.h"

#include "ai/aiking.h"
#include "ai/aiplan.h"

CAIRequest::CAIRequest(int iCategory, CAIPlan* pOwner) : _iCategory(iCategory), _pOwner(pOwner) {}

bool CAIRequest::IsDone() const
{
    // Written as a negated comparison so that a weight that is not a number also counts as done.
    return !(_fWeight > 0.000001f);
}

void CAIRequest::SetWeight(float fWeight)
{
    _fWeight = fWeight < 0.0f ? 0.0f : fWeight;
}

void CAIRequest::Detach()
{
    // The link is cleared only if it still points here; a newer request filed by the owner in this
    // category keeps its link.
    if (_pOwner != nullptr && _pOwner->RequestLink(_iCategory) == this)
        _pOwner->RequestLink(_iCategory) = nullptr;
    _pOwner = nullptr;
}

float CAIRequest::GetOwnerPriority() const
{
    return GetPriority(_pOwner);
}

float CAIRequest::GetPriority(CAIObject* pObject)
{
    CAIPlan* pPlan = pObject != nullptr ? pObject->AsPlan() : nullptr;
    // A sub-plan ranks by its root, not by itself: weight 85 under a root of weight 40 counts as
    // 40.
    return pPlan != nullptr ? pPlan->GetRootPlan()->GetWeight() : 0.0f;
}

namespace
{
    // PoolOf, Transfer and AskKing must map categories alike, since the amount is capped by one
    // pool and must leave that same pool. Their default branch is pool 5.
    float PoolOf(const CAIObject& object, int iCategory)
    {
        switch (iCategory)
        {
        case CAIKing::_REQUEST_MONEY_:
            return object.GetMoney();
        case CAIKing::_REQUEST_MANPOWER_:
            return object.GetManpower();
        case CAIKing::_REQUEST_POOL3_:
            return object.GetPool3();
        case CAIKing::_REQUEST_POOL4_:
            return object.GetPool4();
        default:
            return object.GetPool5();
        }
    }

    void Transfer(CAIObject& source, CAIObject* pTarget, int iCategory, float fAmount)
    {
        switch (iCategory)
        {
        case CAIKing::_REQUEST_MONEY_:
            source.TransferMoney(pTarget, fAmount);
            break;
        case CAIKing::_REQUEST_MANPOWER_:
            source.TransferManpower(pTarget, fAmount);
            break;
        case CAIKing::_REQUEST_POOL3_:
            source.TransferPool3(pTarget, fAmount);
            break;
        case CAIKing::_REQUEST_POOL4_:
            source.TransferPool4(pTarget, fAmount);
            break;
        default:
            source.TransferPool5(pTarget, fAmount);
            break;
        }
    }

    void AskKing(CAIKing& king, CAIPlan* pPlan, int iCategory, float fAmount)
    {
        switch (iCategory)
        {
        case CAIKing::_REQUEST_MONEY_:
            king.RequestMoney(pPlan, fAmount);
            break;
        case CAIKing::_REQUEST_MANPOWER_:
            king.RequestManpower(pPlan, fAmount);
            break;
        case CAIKing::_REQUEST_POOL3_:
            king.RequestPool3(pPlan, fAmount);
            break;
        case CAIKing::_REQUEST_POOL4_:
            king.RequestPool4(pPlan, fAmount);
            break;
        default:
            king.RequestPool5(pPlan, fAmount);
            break;
        }
    }
}

void CAIPoolRequest::Fulfil(CAIObject* pSource)
{
    if (pSource == nullptr || _pOwner == nullptr)
        return;
    float fAmount = _fWeight;
    const float fPool = PoolOf(*pSource, _iCategory);
    // With 100 wanted and 30 in the pool, 30 move, 70 stay wanted and a giving plan asks for 30.
    if (fPool < fAmount)
        fAmount = fPool;
    if (!(fAmount > 0.0f))
        return;
    // Lowered before the transfer, because a payment can make the receiving plan act at once, and
    // it must then see the remaining weight.
    SetWeight(_fWeight - fAmount);
    Transfer(*pSource, _pOwner, _iCategory, fAmount);
    // A drained plan fills itself up from above; what the King gives is simply gone.
    CAIPlan* pPlan = pSource->AsPlan();
    // Only an active plan refills, so one that has stopped draws nothing more from the market.
    if (pPlan != nullptr && pSource->IsActive() && pSource->GetKing() != nullptr)
        AskKing(*pSource->GetKing(), pPlan, _iCategory, fAmount);
}

CAIMoneyRequest::CAIMoneyRequest(CAIPlan* pOwner) : CAIPoolRequest(CAIKing::_REQUEST_MONEY_, pOwner) {}
CAIManpowerRequest::CAIManpowerRequest(CAIPlan* pOwner) : CAIPoolRequest(CAIKing::_REQUEST_MANPOWER_, pOwner) {}
CAIPool3Request::CAIPool3Request(CAIPlan* pOwner) : CAIPoolRequest(CAIKing::_REQUEST_POOL3_, pOwner) {}
CAIPool4Request::CAIPool4Request(CAIPlan* pOwner) : CAIPoolRequest(CAIKing::_REQUEST_POOL4_, pOwner) {}
CAIPool5Request::CAIPool5Request(CAIPlan* pOwner) : CAIPoolRequest(CAIKing::_REQUEST_POOL5_, pOwner) {}
