/*
 * Picks one province from a source's list, hands it to the requesting plan and, when the giver is
 * an active plan, lets it ask its King for a replacement. Both request kinds share FulfilFrom; the
 * flag chooses the list, the transfer and the follow-up request, while the virtual Score ranks the
 * candidates. Scores are map distance plus penalties, so the lowest wins.
 */
#include "ai/aiprovincerequest.h"

#include "ai/aiking.h"
#include "ai/aiplan.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <vector>

CAIProvinceRequest::CAIProvinceRequest(CAIPlan* pOwner, CProvince* pProvince)
    : CAIProvinceRequest(CAIKing::_REQUEST_PROVINCE_, pOwner, pProvince)
{
}

CAIProvinceRequest::CAIProvinceRequest(int iCategory, CAIPlan* pOwner, CProvince* pProvince)
    : CAIRequest(iCategory, pOwner), _pProvince(pProvince)
{
}

void CAIProvinceRequest::Fulfil(CAIObject* pSource)
{
    if (pSource != nullptr)
        FulfilFrom(*pSource, false);
}

float CAIProvinceRequest::Score(const CProvince& candidate) const
{
    // At equal distance an unbesieged linked group (+40000) beats a besieged province of the
    // wanted group (+250000), which still beats an unlinked group (+4000000).
    float fScore = CAIObject::MapDistance(*_pProvince, candidate);
    if (candidate.HasSiege())
        fScore += 250000.0f;
    const CProvinceGroup* pWanted = _pProvince->GetProvinceGroup();
    const CProvinceGroup* pGroup = candidate.GetProvinceGroup();
    if (pWanted != nullptr && pGroup == pWanted)
        return fScore;
    // With no wanted group, every candidate takes the middle penalty, so only distance and sieges
    // decide.
    if (pWanted == nullptr || (pGroup != nullptr && pGroup->GetLinkCount(pWanted) > 0))
        return fScore + 40000.0f;
    return fScore + 4000000.0f;
}

void CAIProvinceRequest::FulfilFrom(CAIObject& source, bool bSafe)
{
    CList<CProvince*>* pList = bSafe ? source.GetProvinces2() : source.GetProvinces1();
    if (_pProvince == nullptr || _pOwner == nullptr || pList == nullptr || pList->IsEmpty())
        return;
    CProvince* pBest = nullptr;
    float fBest = 0.0f;
    for (CProvince* pCandidate : *pList)
    {
        const float fScore = Score(*pCandidate);
        if (fScore < 0.0f)
            continue;
        // The strict comparison keeps the earlier of two equal candidates.
        if (pBest == nullptr || fScore < fBest)
        {
            pBest = pCandidate;
            fBest = fScore;
        }
    }
    if (pBest == nullptr)
        return;
    CAIPlan* pOwner = _pOwner;
    // The weight drops to 0 before the handover, so the request already counts as done if the
    // transfer runs the owner's code.
    Reset();
    if (bSafe)
        source.GiveProvinceTo2(pOwner, pBest);
    else
        source.GiveProvinceTo1(pOwner, pBest);
    CAIPlan* pGiver = source.AsPlan();
    if (pGiver == nullptr || !source.IsActive() || source.GetKing() == nullptr)
        return;
    if (CProvince* pWanted = pGiver->GetProvinceToRequest(_iCategory))
    {
        if (bSafe)
            source.GetKing()->RequestSafeProvince(pGiver, pWanted);
        else
            source.GetKing()->RequestProvince(pGiver, pWanted);
    }
}

CAISafeProvinceRequest::CAISafeProvinceRequest(CAIPlan* pOwner, CProvince* pProvince)
    : CAIProvinceRequest(CAIKing::_REQUEST_SAFE_PROVINCE_, pOwner, pProvince)
{
}

void CAISafeProvinceRequest::Fulfil(CAIObject* pSource)
{
    if (pSource != nullptr)
        FulfilFrom(*pSource, true);
}

float CAISafeProvinceRequest::Score(const CProvince& candidate) const
{
    // A negative score makes FulfilFrom skip the candidate altogether, however near it is.
    if (candidate.HasSiege())
        return -1.0f;
    const CProvinceGroup* pWanted = _pProvince->GetProvinceGroup();
    const float fScore = CAIObject::MapDistance(*_pProvince, candidate);
    return pWanted != nullptr && candidate.GetProvinceGroup() != pWanted ? fScore + 1000000.0f : fScore;
}
