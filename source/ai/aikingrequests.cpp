// The King's request market: filing, withdrawing and serving the plans' requests, and the
// holders of each category.
#include "ai/aiking.h"

#include "ai/aiadmiral.h"
#include "ai/aiplan.h"
#include "ai/aiprovincerequest.h"
#include "ai/airequest.h"
#include "ai/aiunitrequest.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "military/unit.h"

#include <algorithm>
#include <vector>

namespace
{
    bool IsCategory(int iCategory)
    {
        // The casts to std::size_t rely on this test: a negative category would turn into a huge
        // index into _pending or _holders.
        return iCategory >= 0 && iCategory < CAIKing::_REQUEST_CATEGORY_COUNT_;
    }
}

// Adds to the King's share and caps it at what the country really has. With 8 held, 5 added and a
// country total of 10, the sum of 13 falls back to 10. When no country is found for the tag, the
// sum stays uncapped.
void CAIKing::AddManpower(float fAmount)
{
    _fManpower += fAmount;
    if (const CCountry* pCountry = PeekCountry(_tag))
    {
        const float fCountry = static_cast<float>(pCountry->GetManpower().ToDouble());
        // The small margin keeps rounding between the fixed-point total and the float sum from
        // counting as an excess.
        if (fCountry + 0.0001f < _fManpower)
            _fManpower = fCountry;
    }
}

// The class made for a category must fit the static_casts in RequestFleets, RequestProvince and
// RequestSafeProvince, which trust the category alone. Army, fleet and province requests start
// here without a target.
CAIRequest* CAIKing::CreateRequest(CAIPlan* pOwner, int iCategory)
{
    switch (iCategory)
    {
    case _REQUEST_MONEY_:
        return new CAIMoneyRequest(pOwner);
    case _REQUEST_MANPOWER_:
        return new CAIManpowerRequest(pOwner);
    case _REQUEST_POOL3_:
        return new CAIPool3Request(pOwner);
    case _REQUEST_POOL4_:
        return new CAIPool4Request(pOwner);
    case _REQUEST_POOL5_:
        return new CAIPool5Request(pOwner);
    case _REQUEST_ARMIES_:
        return new CAIArmyRequest(pOwner, nullptr, 0);
    case _REQUEST_FLEETS_:
        return new CAIFleetRequest(pOwner, nullptr, 0, 0);
    case _REQUEST_PROVINCE_:
        return new CAIProvinceRequest(pOwner, nullptr);
    case _REQUEST_SAFE_PROVINCE_:
        return new CAISafeProvinceRequest(pOwner, nullptr);
    default:
        // FindOrFileRequest queues the result without testing it for null, so a category that can
        // be filed through it needs a case above.
        return nullptr;
    }
}

// Keeps the pending list in falling order of owner priority, with equals in order of filing. Into
// 5, 3, 3 a new 4 goes before the first 3, and a new 3 goes to the tail. The place is chosen once,
// at filing; a later change of priority moves nothing.
void CAIKing::QueueRequest(CAIRequest* pRequest)
{
    CList<CAIRequest*>& pending = _pending[static_cast<std::size_t>(pRequest->GetCategory())];
    const float fPriority = pRequest->GetOwnerPriority();
    for (CList<CAIRequest*>::CNode* pNode = pending.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        const CAIRequest* pOther = pNode->GetValue();
        // A withdrawn request stays listed until ProcessRequests sweeps it, and its plan may be
        // gone by then, so its priority is not asked.
        if (pNode->IsRemoved() || pOther->IsDetached())
            continue;
        if (pOther->GetOwnerPriority() < fPriority)
        {
            pending.InsertBefore(pNode, pRequest);
            return;
        }
    }
    pending.AddTail(pRequest);
}

CAIRequest* CAIKing::FindOrFileRequest(CAIPlan* pRequester, int iCategory)
{
    if (pRequester == nullptr || !IsCategory(iCategory))
        return nullptr;
    // A reference to the plan's own slot: the assignment below records the request in the plan,
    // which keeps it to one open request per category.
    CAIRequest*& pLink = pRequester->RequestLink(iCategory);
    if (pLink == nullptr)
    {
        pLink = CreateRequest(pRequester, iCategory);
        QueueRequest(pLink);
    }
    return pLink;
}

// Repeated calls raise one request instead of filing several: 10 and then 5 add 15 to the same
// weight while it is open.
void CAIKing::AddToRequest(CAIPlan* pRequester, int iCategory, float fAmount)
{
    if (CAIRequest* pRequest = FindOrFileRequest(pRequester, iCategory))
        pRequest->SetWeight(pRequest->GetWeight() + fAmount);
}

void CAIKing::RequestMoney(CAIPlan* pRequester, float fAmount) { AddToRequest(pRequester, _REQUEST_MONEY_, fAmount); }
void CAIKing::RequestManpower(CAIPlan* pRequester, float fAmount) { AddToRequest(pRequester, _REQUEST_MANPOWER_, fAmount); }
void CAIKing::RequestPool3(CAIPlan* pRequester, float fAmount) { AddToRequest(pRequester, _REQUEST_POOL3_, fAmount); }
void CAIKing::RequestPool4(CAIPlan* pRequester, float fAmount) { AddToRequest(pRequester, _REQUEST_POOL4_, fAmount); }
void CAIKing::RequestPool5(CAIPlan* pRequester, float fAmount) { AddToRequest(pRequester, _REQUEST_POOL5_, fAmount); }

void CAIKing::RequestArmies(CAIPlan* pRequester, float fStrength, CProvince* pTarget, std::int32_t iExtra)
{
    if (pRequester == nullptr)
        return;
    CAIRequest*& pLink = pRequester->RequestLink(_REQUEST_ARMIES_);
    if (pLink != nullptr)
    {
        // Only the strength grows. The target and iExtra of the call that filed the request stand,
        // and those of later calls are dropped.
        pLink->SetWeight(pLink->GetWeight() + fStrength);
        return;
    }
    pLink = new CAIArmyRequest(pRequester, pTarget, iExtra);
    pLink->SetWeight(fStrength);
    QueueRequest(pLink);
}

void CAIKing::RequestFleets(CAIPlan* pRequester, float fStrength, std::int32_t iTransports, CProvince* pTarget,
                            std::int32_t iExtra)
{
    if (pRequester == nullptr)
        return;
    CAIRequest*& pLink = pRequester->RequestLink(_REQUEST_FLEETS_);
    if (pLink != nullptr)
    {
        pLink->SetWeight(pLink->GetWeight() + fStrength);
        // The cast holds because both places that fill this link, here and in CreateRequest, make
        // a CAIFleetRequest. Transports add up like the strength, while the first target stays.
        static_cast<CAIFleetRequest*>(pLink)->AddTransports(iTransports);
        return;
    }
    pLink = new CAIFleetRequest(pRequester, pTarget, iTransports, iExtra);
    pLink->SetWeight(fStrength);
    QueueRequest(pLink);
}

void CAIKing::RequestProvince(CAIPlan* pRequester, CProvince* pProvince)
{
    if (auto* pRequest = static_cast<CAIProvinceRequest*>(FindOrFileRequest(pRequester, _REQUEST_PROVINCE_)))
    {
        // The weight goes up by one per call, while the province named last replaces the one
        // before.
        pRequest->SetWeight(pRequest->GetWeight() + 1.0f);
        pRequest->SetProvince(pProvince);
    }
}

void CAIKing::RequestSafeProvince(CAIPlan* pRequester, CProvince* pProvince)
{
    // The cast needs CAISafeProvinceRequest to stay derived from CAIProvinceRequest.
    if (auto* pRequest = static_cast<CAIProvinceRequest*>(FindOrFileRequest(pRequester, _REQUEST_SAFE_PROVINCE_)))
    {
        pRequest->SetWeight(pRequest->GetWeight() + 1.0f);
        pRequest->SetProvince(pProvince);
    }
}

void CAIKing::WithdrawRequests(CAIPlan* pPlan)
{
    // Also while the King is inactive: a plan deleted later must leave no request naming it.
    for (int i = 0; i < _REQUEST_CATEGORY_COUNT_; ++i)
    {
        RemoveHolder(i, pPlan);
        if (CAIRequest* pRequest = pPlan->RequestLink(i))
        {
            // Not deleted here, since the pending list still holds the pointer and a walk in
            // ProcessRequests may be standing on it. The sweep there or DeleteRequests frees it.
            pRequest->Reset();
            pRequest->Detach();
        }
    }
}

// Sorts the opposite way to QueueRequest, lowest priority first, so that ProcessRequests can stop
// at the first holder ranking too high. An object already listed keeps its place, even if its
// priority has changed since.
void CAIKing::AddHolder(int iCategory, CAIObject* pObject)
{
    if (!IsCategory(iCategory) || pObject == nullptr)
        return;
    CList<CAIObject*>& holders = _holders[static_cast<std::size_t>(iCategory)];
    if (holders.Find(pObject) != nullptr)
        return;
    const float fPriority = CAIRequest::GetPriority(pObject);
    for (CList<CAIObject*>::CNode* pNode = holders.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        if (!pNode->IsRemoved() && CAIRequest::GetPriority(pNode->GetValue()) > fPriority)
        {
            holders.InsertBefore(pNode, pObject);
            return;
        }
    }
    holders.AddTail(pObject);
}

void CAIKing::RemoveHolder(int iCategory, CAIObject* pObject)
{
    if (IsCategory(iCategory))
        UnlinkFromList(&_holders[static_cast<std::size_t>(iCategory)], pObject);
}

// No range test here or in GetPendingRequests, unlike AddHolder: the caller must pass a valid
// category.
const CList<CAIObject*>& CAIKing::GetHolders(int iCategory) const
{
    return _holders[static_cast<std::size_t>(iCategory)];
}

const CList<CAIRequest*>& CAIKing::GetPendingRequests(int iCategory) const
{
    return _pending[static_cast<std::size_t>(iCategory)];
}

// Serves the requests in list order, asking the King before the holders, and frees the finished
// ones in a second pass. What is still open stays pending for the next call.
void CAIKing::ProcessRequests(int iCategory)
{
    if (!IsCategory(iCategory))
        return;
    CList<CAIRequest*>& pending = _pending[static_cast<std::size_t>(iCategory)];
    CList<CAIObject*>& holders = _holders[static_cast<std::size_t>(iCategory)];
    // Most categories have nothing pending on most days: the walks would find nothing to do.
    if (pending.GetHead() == nullptr)
    {
        // The fleets are handed over on each call for this category, whether or not a fleet was
        // asked for.
        if (iCategory == _REQUEST_FLEETS_)
            HandBusyFleetsToAdmiral();
        return;
    }
    // Serving may file new requests (a holder that gave refills itself): the next node is
    // read after each serving, so one filed behind this one is served the same day.
    // The nodes and the requests lie apart: the next request and the node after it are asked
    // for while one is served (only a hint: the walk still reads the next node afterwards).
    pending.BeginWalk();
    if (const CList<CAIRequest*>::CNode* pFirst = pending.GetHead())
        __builtin_prefetch(pFirst->GetNext());
    for (CList<CAIRequest*>::CNode* pNode = pending.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        if (const CList<CAIRequest*>::CNode* pNext = pNode->GetNext())
        {
            __builtin_prefetch(pNext->GetNext());
            __builtin_prefetch(pNext->GetValue());
        }
        CAIRequest* pRequest = pNode->GetValue();
        if (pNode->IsRemoved() || pRequest->IsDone() || pRequest->IsDetached())
            continue;
        // These requests are settled with the King alone and never reach the holders.
        if (pRequest->IsServedByFulfilAlt())
        {
            pRequest->FulfilAlt(this);
            continue;
        }
        pRequest->Fulfil(this);
        // Serving can also withdraw the request, so both states are tested again before more is
        // asked for it.
        if (pRequest->IsDone() || pRequest->IsDetached())
            continue;
        // Lowest priority first; a holder gives only to a requester ranking more than 0.1 above.
        holders.BeginWalk();
        for (CList<CAIObject*>::CNode* pHolder = holders.GetHead(); pHolder != nullptr; pHolder = pHolder->GetNext())
        {
            if (pHolder->IsRemoved())
                continue;
            // For a requester at 0.7, a holder at 0.5 gives (0.6 < 0.7) and one at 0.65 does not
            // (0.75). The list rises, so those behind it are not asked either.
            if (!(CAIRequest::GetPriority(pHolder->GetValue()) + 0.1f < pRequest->GetOwnerPriority()))
                break;
            pRequest->Fulfil(pHolder->GetValue());
            if (pRequest->IsDone() || pRequest->IsDetached())
                break;
        }
        // Both breaks above leave only the inner loop and still arrive here. A return from inside
        // it would leave the list marked as walked.
        holders.EndWalk();
    }
    // A pass of its own also catches a request that was finished or withdrawn after the first pass
    // had gone by it.
    for (CList<CAIRequest*>::CNode* pNode = pending.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        CAIRequest* pRequest = pNode->GetValue();
        if (pNode->IsRemoved() || (!pRequest->IsDone() && !pRequest->IsDetached()))
            continue;
        // FindOrFileRequest reuses any link that is not null, so the owner has to be parted from
        // the request before it is deleted.
        pRequest->Detach();
        // While the walk is open, removal only marks the node, so the loop can still step on from
        // it.
        pending.Remove(pNode);
        delete pRequest;
    }
    pending.EndWalk();
    if (iCategory == _REQUEST_FLEETS_)
        HandBusyFleetsToAdmiral();
}

void CAIKing::HandBusyFleetsToAdmiral()
{
    if (_pAdmiral != nullptr && std::any_of(_fleets.begin(), _fleets.end(), [](const CUnit* pNavy) { return pNavy->IsBusy(); }))
    {
        // TakeFleet can take the unit out of _fleets, so the loop runs over a copy, made only when
        // at least one fleet qualifies.
        const std::vector<CUnit*> apFleets(_fleets.begin(), _fleets.end());
        for (CUnit* pNavy : apFleets)
        {
            if (pNavy->IsBusy())
                _pAdmiral->TakeFleet(pNavy);
        }
    }
}

// Frees finished and open requests alike. It must not run inside ProcessRequests, whose walk would
// go on reading deleted requests.
void CAIKing::DeleteRequests()
{
    for (CList<CAIRequest*>& pending : _pending)
    {
        for (CAIRequest* pRequest : pending)
        {
            pRequest->Detach();
            delete pRequest;
        }
        pending.Clear();
    }
}
