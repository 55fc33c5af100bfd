/*
 * Runs a country's religious decisions step by step, each one reading the country afresh and
 * posting a command instead of changing the country itself. A think first refreshes the bribe
 * budget, which also stores every cardinal's bribe chance, then looks after the missionary plan,
 * the defender claim, the bribe, the tolerances and the conversion. The budget must come before
 * the bribe in that think, because the bribe reads the stored chances by their place in the
 * cardinal list. The budget received, not the one wanted, decides which bribes can be paid.
 */
#include "ai/aigenocideplan.h"

#include "ai/aibudget.h"
#include "ai/aiking.h"
#include "ai/airandom.h"
#include "ai/aisendmissionaryplan.h"
#include "ai/aitally.h"
#include "command/bribecardinalcommand.h"
#include "command/changetolerancecommand.h"
#include "command/claimdefendercommand.h"
#include "command/convertcommand.h"
#include "country/cardinal.h"
#include "country/country.h"
#include "country/papacy.h"
#include "database/countrydatabase.h"
#include "database/government.h"
#include "database/modifierkind.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace
{
    float ToFloat(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }

    // A country without a state religion counts as not papal.
    bool HasPapalReligion(const CCountry& country)
    {
        return country.GetReligion() != nullptr && country.GetReligion()->HasPapacy();
    }

    // The missionaries modifier is above 0 (the pool grows).
    bool HasMissionariesModifier(const CCountry& country)
    {
        const int iKind = FindModifierKindIndex(_KEYWORD_MISSIONARIES_);
        // A negative index means that no modifier kind has this keyword; it is tested first so
        // that the total is not asked with it.
        return iKind >= 0 && country.GetModifierTotal(iKind) > CFixedPoint(0);
    }
}

void CAIGenocidePlan::SpawnChildren()
{
    CAIPlan::SpawnChildren();
    UpdateBudgetRequest();
    ChooseMissionaryTarget();
    SetWeight(PRIORITY);
    SetThinkCountdown(1);
}

void CAIGenocidePlan::Think()
{
    SetThinkCountdown(GetAIRandom().Next() % 3 + 2);
    if (!IsActive())
        return;
    UpdateBudgetRequest();
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    // From here to the bribe the chances stored by the budget update count as fresh. A call of
    // BribeCardinal outside this span asks the cardinals itself.
    _bChancesKept = true;
    // At war no missionary target is chosen and no child is asked to send; the children stay for a
    // later think in peace.
    if (!pCountry->IsAtWar())
    {
        if (_children.IsEmpty())
            ChooseMissionaryTarget();
        else
            CAISendEnvoyPlan::TrySendEach(_children, _PLAN_SEND_COLONIST_);
    }
    // A missionary plan that gave up has ended this plan as well; the step still runs to its
    // end, as it began active.
    if (pCountry->CanClaimDefender())
        PostAICommand(new CClaimDefenderCommand(_tag));
    BribeCardinal();
    // Cleared at once, so that a later call cannot take these chances for fresh ones.
    _bChancesKept = false;
    UpdateTolerance();
    ConsiderConversion();
}

void CAIGenocidePlan::Shutdown()
{
    _targets.Clear();
    CAIPlan::Shutdown();
}

float CAIGenocidePlan::GetWantedBribeBudget(const CCountry& country)
{
    std::vector<int> aiChances;
    return GetWantedBribeBudget(country, aiChances);
}

// The budget starts at 1 and rises to 1 + the cost of the dearest cardinal of another controller
// whose chance reaches LOWEST_BRIBE_CHANCE. With costs of 10 at chance 40 and 30 at chance 20 the
// result is 11: the second cardinal is too unlikely to count. The 1 on top matters because the
// score asks for a cost strictly below the budget.
float CAIGenocidePlan::GetWantedBribeBudget(const CCountry& country, std::vector<int>& aiChances)
{
    aiChances.clear();
    if (!HasPapalReligion(country))
        return 0.0f;
    float fBudget = 1.0f;
    const CCardinal::SSuitor suitor = CCardinal::GetSuitor(country.GetTag());
    for (const CCardinal* pCardinal : GetGameState().GetPapacy().GetCardinals())
    {
        const bool bOwn = pCardinal->GetController().GetIndex() == country.GetTag().GetIndex();
        const int iChance = bOwn ? 0 : pCardinal->GetBribeChance(country.GetTag(), suitor);
        // Own cardinals get an entry too, so that entry i stays the chance of cardinal i.
        aiChances.push_back(iChance);
        if (!bOwn && iChance >= LOWEST_BRIBE_CHANCE)
            fBudget = std::max(fBudget, 1.0f + ToFloat(pCardinal->GetBribeCost(country.GetTag())));
    }
    return fBudget;
}

void CAIGenocidePlan::UpdateBudgetRequest()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    const float fBefore = _fWantedBudget;
    // The larger value is kept: after a want of 11, a new reckoning of 6 leaves 11. The call still
    // refills the stored chances, whether or not the want rises, and the think's bribe depends on
    // that.
    _fWantedBudget = std::max(_fWantedBudget, GetWantedBribeBudget(*pCountry, _aiKeptChances));
    RequestWantedBudget(*this, fBefore, _fWantedBudget, _fBudget);
}

void CAIGenocidePlan::ChooseMissionaryTarget()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    if (!CAISendEnvoyPlan::MayLookForTarget(*pCountry, CAISendEnvoyPlan::_ENVOY_MISSIONARY_, CFixedPoint::FromRaw(250),
                                            _KEYWORD_MISSIONARIES_))
        return;
    if (!pCountry->Exists())
        return;
    CollectMissionaryTargets();
    // When nothing is drawn no child is made, so the next active think in peace without children
    // looks again.
    if (CProvince* pChosen = _targets.Draw(GetAIRandom()))
        StartMissionaryPlan(pChosen);
}

void CAIGenocidePlan::CollectMissionaryTargets()
{
    _targets.Clear();
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    const CGameState& state = GetGameState();
    for (const int iProvince : pCountry->GetOwnedProvinces())
    {
        // Ids outside 1 to count - 1 are dropped before the lookup.
        CProvince* pProvince = iProvince > 0 && iProvince < state.GetProvinceCount() ? state.GetProvince(iProvince) : nullptr;
        // Religions are compared by pointer, so a province without one differs from a country that
        // has one. A province that may not be converted is listed as well, with the value -1.
        if (pProvince != nullptr && pProvince->GetReligion() != pCountry->GetReligion())
            _targets.Add(pProvince, GetMissionaryTargetValue(*pProvince));
    }
}

float CAIGenocidePlan::GetMissionaryTargetValue(CProvince& province) const
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !pCountry->CanConvertProvince(province))
        return -1.0f;
    const float fCost = ToFloat(pCountry->GetMissionaryCost(province));
    // A free mission weighs the most: the division would give infinity, or nothing at all.
    if (fCost == 0.0f)
        return std::numeric_limits<float>::infinity();
    // With a chance of 5, a base tax of 6 and a cost of 200 this gives 5 x 6 / 200 + 1 = 1.15. The
    // 1 leaves a convertible province with a weight even when its chance or its tax is 0.
    return ToFloat(pCountry->GetMissionaryPlacementChance(province)) * ToFloat(province.GetBaseTax()) / fCost + 1.0f;
}

void CAIGenocidePlan::StartMissionaryPlan(CProvince* pProvince)
{
    CAISendEnvoyPlan::Start(*this, new CAISendMissionaryPlan(GetKing()), pProvince);
    ++GetAITally()._iMissionaryPlans;
}

float CAIGenocidePlan::GetBribeScore(const CCountry& country, const CCardinal& cardinal) const
{
    return GetBribeScore(country, cardinal, cardinal.GetBribeChance(country.GetTag()));
}

// A cardinal seated in an own province scores twice its chance over its cost; one seated elsewhere
// scores once that, and only with a positive missionaries modifier. A chance of 40 at a cost of 20
// gives 4 or 2. The -100 lies below the 0 from which BribeCardinal starts its search, so such a
// cardinal is not chosen.
float CAIGenocidePlan::GetBribeScore(const CCountry& country, const CCardinal& cardinal, int iChance) const
{
    const float fChance = static_cast<float>(iChance);
    const float fCost = ToFloat(cardinal.GetBribeCost(country.GetTag()));
    const CProvince* pSeat = cardinal.GetLocation();
    if (pSeat != nullptr && pSeat->GetOwnerTag().GetIndex() == country.GetTag().GetIndex())
        return fCost < _fBudget ? 2.0f * fChance / fCost : -100.0f;
    if (HasMissionariesModifier(country) && fCost < _fBudget)
        return fChance / fCost;
    return -100.0f;
}

void CAIGenocidePlan::BribeCardinal()
{
    const CCountry* pCountry = PeekCountry(_tag);
    // War rules out a bribe here, although the think calls this in war as well.
    if (pCountry == nullptr || !HasPapalReligion(*pCountry) || pCountry->IsAtWar())
        return;
    CCardinal* pBest = nullptr;
    float fBest = 0.0f;
    const CList<CCardinal*>& apCardinals = GetGameState().GetPapacy().GetCardinals();
    // The chances the think's budget asked, when it asked them of this list.
    const bool bKept = _bChancesKept && static_cast<int>(_aiKeptChances.size()) == apCardinals.GetCount();
    std::size_t iAt = 0;
    std::optional<CCardinal::SSuitor> suitor;
    for (CCardinal* pCardinal : apCardinals)
    {
        // Counted before any cardinal is skipped, or the later ones would read another cardinal's
        // chance.
        const std::size_t iIndex = iAt++;
        // The chance asked once for the test and the score alike.
        if (pCardinal->GetController().GetIndex() == pCountry->GetTag().GetIndex())
            continue;
        // Made at most once, and only when a chance really has to be asked.
        if (!bKept && !suitor.has_value())
            suitor = CCardinal::GetSuitor(pCountry->GetTag());
        const int iChance = bKept ? _aiKeptChances[iIndex] : pCardinal->GetBribeChance(pCountry->GetTag(), *suitor);
        if (iChance < LOWEST_BRIBE_CHANCE)
            continue;
        const float fScore = GetBribeScore(*pCountry, *pCardinal, iChance);
        // The strict test keeps the earlier of two equal cardinals.
        if (fScore > fBest)
        {
            fBest = fScore;
            pBest = pCardinal;
        }
    }
    if (pBest != nullptr)
        PostAICommand(new CBribeCardinalCommand(_tag, pBest));
}

void CAIGenocidePlan::UpdateTolerance()
{
    const CCountry* pCountry = PeekCountry(_tag);
    const CReligionDatabase* pReligions = GetReligionDatabase();
    if (pCountry == nullptr || pReligions == nullptr)
        return;
    // The null religion too: the provinces of none count as any other faith's.
    auto wanted = [pCountry, pReligions](int i) { return pCountry->GetReligionProvinceCount(pReligions->Get(i)) > 0 ? 5 : -5; };
    bool bDiffers = false;
    // Stops at the first religion whose tolerance, as a whole number, is not the wanted one.
    for (int i = 0; i < pReligions->GetReligionCount() && !bDiffers; ++i)
        bDiffers = pCountry->GetTolerance(pReligions->Get(i)).ToInt() != wanted(i);
    // Mostly nothing differs: the list for the command is made only when something does.
    if (!bDiffers)
        return;
    // The command gets a value for every religion in database order, not only for those that
    // differ, so the position in the list tells which religion is meant.
    std::vector<CFixedPoint> afWanted;
    for (int i = 0; i < pReligions->GetReligionCount(); ++i)
        afWanted.push_back(CFixedPoint(wanted(i)));
    PostAICommand(new CChangeToleranceCommand(_tag, afWanted));
}

// Takes the enabled religion of the greatest value among the conversions the present one allows.
// The search starts at 0, so a religion worth 0 or less is never taken. The margin guards against
// a change for a small gain: with a current value of 10, a best of 10.5 changes nothing, while 12
// passes the price test and goes on to CanConvertTo.
void CAIGenocidePlan::ConsiderConversion()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || pCountry->GetReligion() == nullptr)
        return;
    if (pCountry->GetGovernment() != nullptr && pCountry->GetGovernment()->IsReligious())
        return;
    const float fCurrent = ToFloat(pCountry->GetReligion()->GetAiValue(*pCountry));
    CReligion* pBest = nullptr;
    float fBest = 0.0f;
    for (CReligion* pReligion : pCountry->GetReligion()->GetAllowedConversions())
    {
        if (!pReligion->IsEnabled())
            continue;
        const float fValue = ToFloat(pReligion->GetAiValue(*pCountry));
        if (fValue > fBest)
        {
            fBest = fValue;
            pBest = pReligion;
        }
    }
    // The price test first: the block test writes out the reason's text.
    if (pBest != nullptr && fCurrent * 1.1f < fBest && pCountry->CanConvertTo(pBest))
        PostAICommand(new CConvertCommand(_tag, pBest));
}
