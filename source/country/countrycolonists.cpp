// Colonists and missionaries: where the country may send them, what they cost, how long they
// take, their chances, the panels' reason texts, and the sending itself.
#include "country/country.h"

#include "database/culture.h"
#include "database/defines.h"
#include "database/religion.h"
#include "foundation/keywords.h"
#include "foundation/textrequest.h"
#include "foundation/text.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "province/colonyconstruction.h"
#include "province/missionaryconstruction.h"
#include "province/port.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#include <algorithm>

namespace
{
    // These constants select entries by position: ENVOY_ values go to GetEnvoys and UseEnvoy,
    // EXPENSE_ values to Spend, and DEFINE_ values to the economy defines. Changing a number here
    // silently picks another entry.
    constexpr int ENVOY_COLONIST = 0;
    constexpr int ENVOY_MISSIONARY = 2;
    constexpr int EXPENSE_COLONIST = 5;
    constexpr int EXPENSE_MISSIONARY = 7;
    constexpr int DEFINE_COLONIST_COST = 19;
    constexpr int DEFINE_COLONIST_DISTANCE = 20;
    constexpr int DEFINE_COLONIST_TRAVEL = 21;
    constexpr int DEFINE_COLONISATION_CHANCE = 22;
    constexpr int DEFINE_MISSIONARY_COST = 23;
    constexpr int DEFINE_MISSIONARY_DAYS = 24;
    constexpr int DEFINE_MISSIONARY_DISTANCE = 25;
    // Both placement chances are clamped to these bounds, so modifiers can make an attempt neither
    // hopeless nor certain.
    const CFixedPoint LOWEST_CHANCE = CFixedPoint::FromRaw(10);
    const CFixedPoint HIGHEST_CHANCE = CFixedPoint::FromRaw(990);
    const CFixedPoint CHANCE_STEP = CFixedPoint::FromRaw(50);
    const CFixedPoint LOWEST_COLONIST_COST(5);

    CFixedPoint Economy(int iIndex)
    {
        return GetDefines()->GetEconomy(iIndex);
    }

    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    // The work of the country goes into the province from today, for that many days.
    void StartWork(CConstruction& work, const CCountryTag& tag, CProvince& province, int iDays)
    {
        const CDate today = GetGameState().GetDate();
        CDate end = today;
        // The end date starts as a copy of today and is then moved on, so 30 days of work ends 30
        // days from today.
        end.AddDays(iDays);
        work.SetCountry(tag);
        work.SetDates(today, end);
        // The province is handed the address of the work, so the object must outlive this call.
        // Both callers pass one made with new and do not delete it.
        province.AddConstruction(&work);
    }

    // The sea zone the province opens on: the map's; the port's without a map.
    std::int32_t SeaZoneOf(const CProvince& province)
    {
        // A template settles the answer even when its zone is 0; the port is then not consulted. A
        // result of 0 means the province has no sea zone.
        if (const CProvinceTemplate* pTemplate = province.GetTemplate())
            return pTemplate->_iSeaZone;
        return province.GetPort() != nullptr ? province.GetPort()->GetSeaZone() : 0;
    }
}

// Accepts discovered, unbesieged land that is either unowned or this country's own colony, as long
// as no civilian work is under way there and colonists can reach it. Money and available envoys
// are left to CanSendColonist.
bool CCountry::CanColonize(const CProvince& province) const
{
    if (!province.IsLand() || !province.IsDiscoveredBy(_tag) || province.HasSiege())
        return false;
    const CCountryTag& owner = province.GetOwnerTag();
    // An owned city is refused even when this country owns it; a city without an owner passes this
    // test.
    if (province.IsCity() && owner.NamesCountry())
        return false;
    if (owner.NamesCountry() && owner.GetIndex() != _tag.GetIndex())
        return false;
    if (province.HasNonMilitaryConstruction())
        return false;
    return IsReachableForColonists(province);
}

// There are two ways in. By sea, the province needs a sea zone and this country at least one
// connected port; by land, one neighbouring province owned by this country is enough. Without a
// template there are no neighbours to check, so only the sea route remains.
bool CCountry::IsReachableForColonists(const CProvince& province) const
{
    if (SeaZoneOf(province) != 0 && GetConnectedPortCount() > 0)
        return true;
    const CProvinceTemplate* pTemplate = province.GetTemplate();
    const std::int32_t iNeighbours = pTemplate != nullptr ? pTemplate->GetAdjacencyCount() : 0;
    for (std::int32_t i = 0; i < iNeighbours; ++i)
    {
        const CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetNeighbour(i));
        if (pNeighbour != nullptr && pNeighbour->GetOwnerTag().GetIndex() == _tag.GetIndex())
            return true;
    }
    return false;
}

bool CCountry::CanSendColonist(const CProvince& province) const
{
    if (!CanColonize(province))
        return false;
    // A computer player's colonists are not held back by money here.
    const CGameState* pState = PeekGameState();
    // A cost equal to the treasury is still affordable. Without a game state the money test is
    // skipped altogether.
    if (pState != nullptr && !pState->IsComputerControlled(_tag) && GetColonistCost(province) > _fTreasury)
        return false;
    return GetEnvoys(ENVOY_COLONIST) >= CFixedPoint(1);
}

// Returns the first reason that applies, so the order of the tests decides what the panel shows,
// and an empty string when none does. Siege, discovery and city status have no text here, so an
// empty result is not permission to send; CanSendColonist decides that.
CString CCountry::GetColonizeText(const CProvince& province) const
{
    const CCountryTag& owner = province.GetOwnerTag();
    if (owner.NamesCountry() && owner.GetIndex() != _tag.GetIndex())
        return Localised("NOTOWN");
    if (province.HasNonMilitaryConstruction())
    {
        for (const CConstruction* pConstruction : province.GetConstructions())
        {
            // A colony already on its way explains itself through its own tooltip; other civilian
            // work gets the general text after the loop.
            if (pConstruction->GetKindKeyword() == _KEYWORD_COLONY_CONSTRUCTION_)
                return pConstruction->GetTooltip(const_cast<CProvince*>(&province))._sText;
        }
        return Localised("UNDERCONSTR");
    }
    if (GetColonistCost(province) > _fTreasury)
        return Localised("NOMONEY");
    if (GetEnvoys(ENVOY_COLONIST) < CFixedPoint(1))
        return Localised("NOCOLONISTS");
    if (!IsReachableForColonists(province))
        return Localised("NOPORTOTHERCONTINENT");
    return CString();
}

CFixedPoint CCountry::GetColonistCost(const CProvince& province) const
{
    CFixedPoint fCost = Economy(DEFINE_COLONIST_COST) * (CFixedPoint(1) + GetModifier(_KEYWORD_COLONIST_COST_))
                        * (CFixedPoint(1) + province.GetModifier(_KEYWORD_LOCAL_COLONIST_COST_));
    // A define of 0 or less would divide by nothing: the distance then counts as one unit.
    const CFixedPoint fUnit = Economy(DEFINE_COLONIST_DISTANCE);
    CFixedPoint fDistance = fUnit > CFixedPoint(0) ? GetDistanceToProvince(province) / fUnit : CFixedPoint(1);
    // Nearby provinces never get a discount and remote ones never cost more than three times as
    // much: 0.4 units count as 1, and 7 units count as 3.
    fDistance = std::clamp(fDistance, CFixedPoint(1), CFixedPoint(3));
    fCost = fCost * fDistance;
    // The minimum is applied last, so strong cost reductions cannot push the price below it.
    return std::max(fCost, LOWEST_COLONIST_COST);
}

// The extra day keeps the journey from taking no time at all: distance 0 gives 1 day, and distance
// 10 with a factor of 0.5 gives 5 + 1 = 6.
int CCountry::GetColonistTravelTime(const CProvince& province) const
{
    return (GetDistanceToProvince(province) * Economy(DEFINE_COLONIST_TRAVEL)).ToInt() + 1;
}

// Adds the base chance and both modifiers, then one step each for matching religion, primary
// culture and culture group. From a raw sum of 300, a province sharing all three reaches 300 + 3 *
// 50 = 450. Clamping comes last, so the bonuses can lift a negative sum first.
CFixedPoint CCountry::GetColonistPlacementChance(const CProvince& province) const
{
    CFixedPoint fChance = Economy(DEFINE_COLONISATION_CHANCE) + GetModifier(_KEYWORD_COLONIST_PLACEMENT_CHANCE_)
                          + province.GetModifier(_KEYWORD_LOCAL_COLONIST_PLACEMENT_CHANCE_);
    if (province.GetReligion() == _pReligion)
        fChance += CHANCE_STEP;
    const CCulture* pCulture = province.GetCulture();
    if (pCulture == _pPrimaryCulture)
        fChance += CHANCE_STEP;
    // A province of the primary culture passes this test as well and so earns two steps, while a
    // merely related culture earns one. Both pointers are checked because either may be null.
    if (pCulture != nullptr && _pPrimaryCulture != nullptr && pCulture->GetGroup() == _pPrimaryCulture->GetGroup())
        fChance += CHANCE_STEP;
    return std::clamp(fChance, LOWEST_CHANCE, HIGHEST_CHANCE);
}

bool CCountry::CanConvertProvince(const CProvince& province) const
{
    // Owning the province is not enough, it must be controlled too. Religions are compared by
    // pointer, so the same religion means the same object.
    return province.GetControllerTag().GetIndex() == _tag.GetIndex() && province.GetOwnerTag().GetIndex() == _tag.GetIndex()
           && !province.HasSiege() && !province.HasNonMilitaryConstruction() && province.GetReligion() != _pReligion
           && province.IsCity();
}

bool CCountry::CanSendMissionary(const CProvince& province) const
{
    // Unlike colonists, missionaries must be affordable for computer-led countries too.
    return CanConvertProvince(province) && !(GetMissionaryCost(province) > _fTreasury)
           && GetEnvoys(ENVOY_MISSIONARY) >= CFixedPoint(1);
}

// Works like GetColonizeText: the first matching reason wins and an empty string means none was
// found. A siege blocks CanConvertProvince but has no text here.
CString CCountry::GetMissionaryText(const CProvince& province) const
{
    if (province.GetControllerTag().GetIndex() != _tag.GetIndex() || province.GetOwnerTag().GetIndex() != _tag.GetIndex())
        return Localised("NOTYOURS");
    if (province.HasNonMilitaryConstruction())
        return Localised(province.HasConstructionOfKind(_KEYWORD_BUILDING_CONSTRUCTION_) ? "MISS_BUILD" : "EXPENROUTE");
    if (province.GetReligion() == _pReligion)
        return Localised("OURRELIGION");
    if (!province.IsCity())
        return Localised("MISCOLONY");
    if (GetMissionaryCost(province) > _fTreasury)
        return Localised("NOMONEY");
    if (GetEnvoys(ENVOY_MISSIONARY) < CFixedPoint(1))
        return Localised("NOMISS");
    return CString();
}

// Distance plays no part and there is no minimum, unlike the colonist cost. A base of 200 with
// modifiers of -0.25 and 0.1 gives 200 * 0.75 * 1.1 = 165.
CFixedPoint CCountry::GetMissionaryCost(const CProvince& province) const
{
    return Economy(DEFINE_MISSIONARY_COST) * (CFixedPoint(1) + GetModifier(_KEYWORD_MISSIONARY_COST_))
           * (CFixedPoint(1) + province.GetModifier(_KEYWORD_LOCAL_MISSIONARY_COST_));
}

// There is no base value: the chance comes from the two modifiers alone. When both are 0, the
// clamp lifts the result to the lowest chance.
CFixedPoint CCountry::GetMissionaryPlacementChance(const CProvince& province) const
{
    const CFixedPoint fChance =
        GetModifier(_KEYWORD_MISSIONARY_PLACEMENT_CHANCE_) + province.GetModifier(_KEYWORD_LOCAL_MISSIONARY_PLACEMENT_CHANCE_);
    return std::clamp(fChance, LOWEST_CHANCE, HIGHEST_CHANCE);
}

// A fixed number of days plus a share for distance, each turned into whole days before adding.
// With 300 fixed days, distance 40 and a factor of 0.5, the result is 300 + 20 = 320.
int CCountry::GetMissionaryTime(const CProvince& province) const
{
    return Economy(DEFINE_MISSIONARY_DAYS).ToInt()
           + (GetDistanceToProvince(province) * Economy(DEFINE_MISSIONARY_DISTANCE)).ToInt();
}

// Does not test whether sending is allowed; those conditions are in CanSendColonist. The colony
// work starts at once and ends after the travel time, and one envoy is used up.
void CCountry::SendColonist(CProvince& province)
{
    CColonyConstruction* pColonist = new CColonyConstruction();
    pColonist->SetOrigin(GetCapitalProvince());
    StartWork(*pColonist, _tag, province, GetColonistTravelTime(province));
    UseEnvoy(ENVOY_COLONIST);
    // A computer-led country sends its colonists at no net cost; the expense is booked.
    if (GetGameState().IsComputerControlled(_tag))
        AddToTreasury(GetColonistCost(province));
    Spend(EXPENSE_COLONIST, GetColonistCost(province));
}

// Like SendColonist it tests nothing itself, CanSendMissionary does. Computer-led countries get no
// matching credit here, so they pay the full cost.
void CCountry::SendMissionary(CProvince& province)
{
    StartWork(*new CMissionaryConstruction(), _tag, province, GetMissionaryTime(province));
    UseEnvoy(ENVOY_MISSIONARY);
    Spend(EXPENSE_MISSIONARY, GetMissionaryCost(province));
}
