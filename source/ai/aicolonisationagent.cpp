/*
 * Finds the provinces a country could settle and weighs them against each other.
 * CollectColonyTargets refills _targets from the whole map and takes each kept province's weight
 * from GetColonyTargetValue, which consults IsNearOwnLand for land the country does not own.
 * MayColonise is a test of the country alone and looks at no province. MakePlan only builds the
 * plan object, for the King that GetKing returns.
 */
#include "ai/aicolonisationagent.h"

#include "ai/aisendcolonistplan.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/religion.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "province/construction.h"
#include "province/province.h"

namespace
{
    constexpr int DEFINE_COLONIST_COST = 19;
    // A province at the capital counts as this far, so its value stays finite.
    constexpr float NEAREST_DISTANCE = 0.01f;

    float ToFloat(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }
}

CAIColonisationAgent::CAIColonisationAgent(CAIKing* pKing) : CAIEnvoyAgent(pKing, CAIPlan::_PLAN_SEND_COLONIST_, 7, 7) {}

bool CAIColonisationAgent::MayColonise(const CCountry& country)
{
    if (!CAISendEnvoyPlan::MayLookForTarget(country, CAISendEnvoyPlan::_ENVOY_COLONIST_, CFixedPoint(1), _KEYWORD_COLONISTS_))
        return false;
    // A country without a religion passes this test; only a religion whose MayAnnex holds rules
    // colonising out.
    if (!country.Exists() || (country.GetReligion() != nullptr && country.GetReligion()->MayAnnex()))
        return false;
    // An income exactly equal to the cost is enough.
    return !(country.GetDirectTaxIncome() < GetDefines()->GetEconomy(DEFINE_COLONIST_COST));
}

void CAIColonisationAgent::CollectColonyTargets()
{
    // Cleared before the country is looked up, so a missing country leaves an empty list and not
    // the last one.
    _targets.Clear();
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    const CGameState& state = GetGameState();
    for (int i = 0; i < state.GetProvinceCount(); ++i)
    {
        CProvince* pProvince = state.GetProvince(i);
        if (pProvince == nullptr || !pProvince->IsLand() || !pProvince->IsDiscoveredBy(_tag))
            continue;
        const CCountryTag& owner = pProvince->GetOwnerTag();
        // Ownerless land and the country's own provinces both get past this.
        if (owner.NamesCountry() && owner.GetIndex() != _tag.GetIndex())
            continue;
        // A province the country cannot colonise is added too, with the weight -1.
        _targets.Add(pProvince, GetColonyTargetValue(*pProvince));
    }
}

bool CAIColonisationAgent::IsNearOwnLand(const CCountry& country, const CProvince& province)
{
    const CProvinceTemplate* pTemplate = province.GetTemplate();
    if (pTemplate == nullptr)
        return false;
    const int iOwn = country.GetTag().GetIndex();
    for (int i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
    {
        const CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetNeighbour(i));
        if (pNeighbour == nullptr)
            continue;
        if (pNeighbour->GetOwnerTag().GetIndex() == iOwn)
            return true;
        // Work counts on a neighbour whoever owns it, so a colony still being founded already
        // draws the next one.
        for (const CConstruction* pWork : pNeighbour->GetConstructions())
        {
            if (pWork->GetCountry().GetIndex() == iOwn)
                return true;
        }
    }
    return false;
}

float CAIColonisationAgent::GetColonyTargetValue(CProvince& province) const
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !pCountry->CanColonize(province))
        return -1.0f;
    float fDistance = ToFloat(pCountry->GetDistanceToProvince(province));
    if (fDistance == 0.0f)
        fDistance = NEAREST_DISTANCE;
    // Base tax 5 at distance 50 gives 5 / 0.5 = 10, and a placement chance of 0.5 makes it 5.
    float fValue = ToFloat(province.GetBaseTax()) / (fDistance * 0.01f);
    fValue *= ToFloat(pCountry->GetColonistPlacementChance(province));
    // Raised before the factors below, so that even a chance of zero leaves them something to
    // multiply.
    if (fValue < 1.0f)
        fValue = 1.0f;
    if (province.GetOwnerTag().GetIndex() == _tag.GetIndex())
    {
        fValue *= 5000.0f;
        // A value of 5 in an own colony of city level 2 becomes 5 x 5000 x 3 = 75000, against 5000
        // for free land next door.
        if (province.IsColony())
            fValue *= static_cast<float>(province.GetCitySizeLevel() + 1);
    }
    else if (IsNearOwnLand(*pCountry, province))
        fValue *= 1000.0f;
    return fValue;
}

CAISendEnvoyPlan* CAIColonisationAgent::MakePlan()
{
    return new CAISendColonistPlan(GetKing());
}
