/*
 * Rates the seats of centres of trade for the agent's country and fills the target list its next
 * merchant plan is drawn from. CollectTradeTargets has up to three stages and goes on to the next
 * while the list is still empty; GetTradeTargetValue supplies the weights of the first two. The
 * list takes values from 1 up, so a rating of -1 drops a seat without a check here.
 */
#include "ai/aitradeagent.h"

#include "ai/aisendmerchantplan.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/religion.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/tradegoods.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"
#include "province/province.h"

#include <algorithm>

namespace
{
    constexpr int DEFINE_MERCHANT_PLACES = 3;

    float ToFloat(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }

    // As the country's own trade rules take it: a capital-less country stands on no continent.
    bool OnOtherContinent(const CProvince& province, const CProvince* pCapital)
    {
        return province.GetContinent() != (pCapital != nullptr ? pCapital->GetContinent() : nullptr);
    }

    const CReligion* OwnerReligion(const CProvince& province)
    {
        const CCountry* pOwner = province.GetOwnerTag().NamesCountry() ? PeekCountry(province.GetOwnerTag()) : nullptr;
        return pOwner != nullptr ? pOwner->GetReligion() : nullptr;
    }
}

CAITradeAgent::CAITradeAgent(CAIKing* pKing) : CAIEnvoyAgent(pKing, CAIPlan::_PLAN_SEND_MERCHANT_, 2, 3) {}

bool CAITradeAgent::MayTrade(const CCountry& country)
{
    if (!CAISendEnvoyPlan::MayLookForTarget(country, CAISendEnvoyPlan::_ENVOY_MERCHANT_, CFixedPoint(1), _KEYWORD_MERCHANTS_))
        return false;
    return country.GetTechnology() != nullptr && country.GetTechnology()->AllowsMerchants() && country.Exists();
}

void CAITradeAgent::CollectPass(bool bRoomOnly)
{
    const int iPlaces = GetDefines()->GetEconomy(DEFINE_MERCHANT_PLACES).ToInt();
    for (const CCenterOfTrade* pCenter : GetGameState().GetCotManager().GetCenters())
    {
        // The room pass stops one level early: with 6 places it takes levels 0 to 4, and a centre
        // at level 5 waits for the second pass although one place is left.
        if (pCenter->GetProvince() == nullptr || (bRoomOnly && !(pCenter->GetLevel() < iPlaces - 1)))
            continue;
        _targets.Add(pCenter->GetProvince(), GetTradeTargetValue(*pCenter->GetProvince()));
    }
}

void CAITradeAgent::CollectTradeTargets()
{
    _targets.Clear();
    CollectPass(true);
    if (_targets.GetEntries().empty())
        CollectPass(false);
    if (!_targets.GetEntries().empty())
        return;
    // The capital's centre is added unrated, so it can be a target even where the rating refused
    // it; as the sole entry, its weight of 1 makes the draw certain.
    const CCountry* pCountry = PeekCountry(_tag);
    CProvince* pCapital = pCountry != nullptr ? pCountry->GetCapitalProvince() : nullptr;
    if (pCapital != nullptr && pCapital->GetCenterOfTrade() != nullptr && pCapital->GetCenterOfTrade()->GetProvince() != nullptr)
        _targets.Add(pCapital->GetCenterOfTrade()->GetProvince(), 1.0f);
}

float CAITradeAgent::GetTradeTargetValue(CProvince& seat) const
{
    const CCountry* pCountry = PeekCountry(_tag);
    const CCenterOfTrade* pCenter = seat.GetCenterOfTrade();
    if (pCountry == nullptr || pCenter == nullptr || !pCountry->CanTradeInCenter(seat))
        return -1.0f;
    const CProvince* pCapital = pCountry->GetCapitalProvince();
    const bool bOtherContinent = OnOtherContinent(seat, pCapital);
    const CTechnologyGroup* pGroup = pCountry->GetTechnologyGroup();
    if (pGroup != nullptr && pGroup->GetModifier() < CFixedPoint::FromRaw(800) && bOtherContinent)
        return -1.0f;
    float fValue = ToFloat(pCenter->GetValue());
    if (fValue == 0.0f && seat.GetTradeGoods() != nullptr)
        fValue = ToFloat(seat.GetTradeGoods()->GetPrice());
    const float fCost = ToFloat(pCountry->GetMerchantCost(*pCenter));
    // A cost of 1 or less leaves the value alone, so a free merchant neither divides by zero nor
    // inflates the worth.
    if (fCost > 1.0f)
        fValue /= fCost;
    fValue *= ToFloat(pCountry->GetMerchantPlacementChance(*pCenter)) * 0.01f;
    const int iRoom = GetDefines()->GetEconomy(DEFINE_MERCHANT_PLACES).ToInt() - pCenter->GetLevel();
    // Three places left give a factor of 1.3; none left gives 1.0 and then the cut to a tenth
    // below.
    fValue *= 1.0f + 0.1f * static_cast<float>(iRoom);
    if (iRoom < 1)
        fValue *= 0.1f;
    const CReligion* pTheirs = OwnerReligion(seat);
    const CReligion* pOurs = pCountry->GetReligion();
    // An unowned seat, or a missing religion on either side, takes the other branch. Within one
    // faith group, own merchants at level 3 multiply the value by 4.
    if (pTheirs != nullptr && pOurs != nullptr && pTheirs->GetGroup() == pOurs->GetGroup())
    {
        const CCotMerchants* pOwn = pCenter->GetMerchants(_tag);
        fValue *= static_cast<float>((pOwn != nullptr ? pOwn->GetLevel() : 0) + 1);
    }
    else
    {
        fValue *= 0.5f;
        if (bOtherContinent)
            fValue = 0.0f;
    }
    if (seat.GetOwnerTag().GetIndex() == _tag.GetIndex())
        fValue *= 500.0f;
    // The lower bound lifts the 0 of another faith's seat overseas back to 1, so it stays in the
    // draw at the least weight; the upper one holds an own centre worth 30 at 10000 instead of
    // 15000.
    return std::clamp(fValue, 1.0f, 10000.0f);
}

CAISendEnvoyPlan* CAITradeAgent::MakePlan()
{
    return new CAISendMerchantPlan(GetKing());
}
