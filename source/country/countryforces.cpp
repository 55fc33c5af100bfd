// The country's forces: its armies and navies, its traditions and its manpower.
#include "country/country.h"

#include "database/defines.h"
#include "database/modifierkind.h"
#include "database/provincemodifiers.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/personids.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/combatmanager.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/construction.h"
#include "province/militaryconstruction.h"
#include "province/province.h"
#include "province/provincegroup.h"
#include "shell/qevsettings.h"

#include <algorithm>

namespace
{
    // The strength of the regiments or ships of the categories from iFirst to iLast over all
    // units, from each unit's kept sums by category rather than a walk of its subunits: the
    // sums wrap as integers do, so their order does not matter.
    // The units lie apart in memory: the walks ask for the kept sums of the unit after the
    // next and for the node after it while one unit is read.
    template <typename TRead>
    void WalkUnitSums(const CUnitList& units, TRead read)
    {
        // Walks the raw nodes, so it has to pass over those marked removed itself. The prefetches
        // are only hints to the processor: the result is the same without them, and a null address
        // does no harm.
        for (const CUnitList::CNode* pNode = units.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
        {
            if (const CUnitList::CNode* pNext = pNode->GetNext())
            {
                if (const CUnitList::CNode* pAfter = pNext->GetNext())
                {
                    pAfter->GetValue()->PrefetchSums();
                    __builtin_prefetch(pAfter->GetNext());
                }
            }
            if (!pNode->IsRemoved())
                read(*pNode->GetValue());
        }
    }

    // Both ends of the category range count, so iFirst equal to iLast gives a single category.
    CFixedPoint SumStrengthOfCategories(const CUnitList& units, int iFirst, int iLast)
    {
        CFixedPoint fCount(0);
        WalkUnitSums(units, [&fCount, iFirst, iLast](const CUnit& unit) { fCount += unit.GetStrengthOfCategories(iFirst, iLast); });
        return fCount;
    }
}

// Appends at the tail, which leaves the head in place as the unit CreateArmy gives its leftover
// regiments to. A unit already listed is not noticed.
void CCountry::AddUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    _units.AddTail(pUnit);
    pUnit->SetOwnerTag(_tag);
}

void CCountry::RemoveUnit(CUnit* pUnit)
{
    _units.Remove(_units.Find(pUnit));
}

// Reads the head afresh on each pass, because deleting a navy can take its carried armies out of
// the list too and would spoil a running iterator.
void CCountry::DeleteUnits()
{
    CGameState* pState = PeekGameState();
    while (!_units.IsEmpty())
    {
        CUnit* pUnit = _units.GetHead()->GetValue();
        // The game state takes the unit out of its owner's list, carried armies with their
        // navy; a unit whose owner tag names another country is only unlinked here. Off the
        // map first: a reset gives nothing back to the provinces (natives going home).
        if (pState != nullptr)
        {
            pUnit->SetLocation(nullptr);
            pState->DeleteUnit(pUnit);
        }
        // Guarantees progress: if the unit is still at the head it is unlinked here, or the loop
        // would not end. The pointer may be dead by now, so it is only compared. Without a game
        // state this unlinking is all that happens.
        if (!_units.IsEmpty() && _units.GetHead()->GetValue() == pUnit)
            _units.Remove(_units.GetHead());
    }
}

// Relies on the ship categories lying side by side in the enumeration, from big ship to transport,
// in the order of CATEGORY_KINDS.
CFixedPoint CCountry::GetNavySize() const
{
    return SumStrengthOfCategories(_units, CUnitType::_TYPE_BIG_SHIP_, CUnitType::_TYPE_TRANSPORT_);
}

// Tradition is kept between 0 and 1; values outside are cut, not refused.
void CCountry::SetArmyTradition(CFixedPoint fValue)
{
    _fArmyTradition = std::clamp(fValue, CFixedPoint(0), CFixedPoint(1));
}

void CCountry::SetNavyTradition(CFixedPoint fValue)
{
    _fNavyTradition = std::clamp(fValue, CFixedPoint(0), CFixedPoint(1));
}

// Occupied provinces give no men. The global modifier is a flat number added once, not a
// percentage.
CFixedPoint CCountry::GetYearlyManpower() const
{
    return SumHeldProvinces([](const CProvince& province) { return province.CalcManpower(); })
           + GetModifier(_KEYWORD_GLOBAL_MANPOWER_);
}

// The maximum is stored, so it has to be worked out again after provinces or modifiers change, as
// Bankruptcy does. It never drops below 1.
void CCountry::UpdateMaxManpower()
{
    _fMaximumManpower = std::max(GetYearlyManpower() * GetDefines()->GetMilitary(5), CFixedPoint(1));
}

CFixedPoint CCountry::GetMonthlyManpowerGain() const
{
    return GetYearlyManpower() / CFixedPoint(12);
}

namespace
{
    // Per unit category: the cost modifier kind and the province's recruit speed kind.
    struct SCategoryKinds
    {
        std::uint32_t _iCost;
        std::uint32_t _iRecruitSpeed;
    };
    // Indexed by category, so the rows must stay in the enumeration's order. The three land
    // categories share one recruit speed and the four ship categories another.
    constexpr SCategoryKinds CATEGORY_KINDS[CUnitType::_TYPE_COUNT_] = {
        { _KEYWORD_INFANTRY_COST_, _KEYWORD_REGIMENT_RECRUIT_SPEED_ },
        { _KEYWORD_CAVALRY_COST_, _KEYWORD_REGIMENT_RECRUIT_SPEED_ },
        { _KEYWORD_ARTILLERY_COST_, _KEYWORD_REGIMENT_RECRUIT_SPEED_ },
        { _KEYWORD_BIGSHIP_COST_, _KEYWORD_SHIP_RECRUIT_SPEED_ },
        { _KEYWORD_LIGHTSHIP_COST_, _KEYWORD_SHIP_RECRUIT_SPEED_ },
        { _KEYWORD_GALLEY_COST_, _KEYWORD_SHIP_RECRUIT_SPEED_ },
        { _KEYWORD_TRANSPORT_COST_, _KEYWORD_SHIP_RECRUIT_SPEED_ },
    };
    // The category is added to the first define of a block: artillery, category 2, has its cost at
    // 15 and its build days at 22. The seven categories fill both blocks, so an eighth would run
    // into the next one.
    constexpr int COST_DEFINE = 13;         // military defines 13..19
    constexpr int BUILD_DAYS_DEFINE = 20;   // military defines 20..26
    constexpr int MERCENARY_UPKEEP_DEFINE = 27;
    constexpr int LAND_UPKEEP_DEFINE = 11;  // economy, yearly
    constexpr int NAVAL_UPKEEP_DEFINE = 12; // economy, yearly

    bool IsCategory(int iCategory) { return iCategory >= 0 && iCategory < CUnitType::_TYPE_COUNT_; }

    // The share of a force beyond its limit; 0 within it.
    CFixedPoint OverrunFactor(CFixedPoint fSize, CFixedPoint fLimit)
    {
        // A size of 12 against a limit of 10 gives 2 / 12, about 0.17, as the excess is measured
        // against the force and not the limit. A force of 0 skips the division, and its negative
        // remainder is raised to 0.
        CFixedPoint fOver = fSize - fLimit;
        if (fSize > CFixedPoint(0))
            fOver = fOver / fSize;
        return std::max(fOver, CFixedPoint(0));
    }

    // Half the upkeep at slider 0, the whole at 1; the overrun adds its share of the base.
    CFixedPoint MaintenanceCost(CFixedPoint fBase, CFixedPoint fOverrun, CFixedPoint fLevel)
    {
        // A base of 12 with an overrun of 0.25 and the slider at 0.5 costs 15 * 0.75 = 11.25.
        const CFixedPoint fFactor = fLevel / CFixedPoint(2) + CFixedPoint::FromRaw(500);
        return (fBase + fBase * fOverrun) * fFactor;
    }
}

// Technology and modifier are added, and the sum is held at 0.1 or more.
CFixedPoint CCountry::GetLandMorale() const
{
    return std::max(_pTechnology->GetLandMorale() + GetModifier(_KEYWORD_LAND_MORALE_), CFixedPoint::FromRaw(100));
}

CFixedPoint CCountry::GetNavalMorale() const
{
    return std::max(_pTechnology->GetNavalMorale() + GetModifier(_KEYWORD_NAVAL_MORALE_), CFixedPoint::FromRaw(100));
}

// A quarter of the held base tax: 40 gives 10. The land and the naval limit both start from it.
CFixedPoint CCountry::GetForceLimitBase() const
{
    return GetTotalBaseTax() / CFixedPoint(4);
}

// The flat bonus is added before the percentage applies: a base of 10, a bonus of 3 and a modifier
// of 0.5 give 13 * 1.5 = 19.5. The limit is at least 1, so even the poorest country may keep one
// regiment.
CFixedPoint CCountry::GetLandForceLimit() const
{
    const CFixedPoint fLimit = (GetForceLimitBase() + GetModifier(_KEYWORD_LAND_FORCELIMIT_))
                               * (CFixedPoint(1) + GetModifier(_KEYWORD_LAND_FORCELIMIT_MODIFIER_));
    return std::max(fLimit, CFixedPoint(1));
}

CFixedPoint CCountry::GetNavalForceLimit() const
{
    const CFixedPoint fLimit = (GetForceLimitBase() + GetModifier(_KEYWORD_NAVAL_FORCELIMIT_))
                               * (CFixedPoint(1) + GetModifier(_KEYWORD_NAVAL_FORCELIMIT_MODIFIER_));
    return std::max(fLimit, CFixedPoint(1));
}

// Also the basis of upkeep, which passes false for bMercenary, so the surcharge for hired troops
// stays out of the monthly bill. An unknown category costs 1.
CFixedPoint CCountry::GetUnitCost(int iCategory, bool bMercenary) const
{
    if (!IsCategory(iCategory))
        return CFixedPoint(1);
    CFixedPoint fCost = GetDefines()->GetMilitary(COST_DEFINE + iCategory)
                        * (CFixedPoint(1) + GetModifier(CATEGORY_KINDS[iCategory]._iCost));
    const CGameState* pState = PeekGameState();
    const bool bHuman = pState != nullptr && !pState->IsComputerControlled(_tag);
    // Each mercenary a player already keeps makes the next one dearer.
    if (bMercenary && bHuman)
        fCost = fCost * (CFixedPoint(1) + CFixedPoint::FromRaw(100) * CFixedPoint(GetMercenaryCount()));
    return std::max(fCost, CFixedPoint(1));
}

// The speed comes from the province's modifiers, whereas the cost takes the country's. It scales
// the days directly, so a negative value is the faster one: 30 days at -0.2 become 24. At least
// one day remains.
int CCountry::GetUnitBuildTime(int iCategory, const CProvince& province) const
{
    if (!IsCategory(iCategory))
        return 1;
    const CFixedPoint fSpeed = province.GetModifiers().GetModifier(FindModifierKindIndex(CATEGORY_KINDS[iCategory]._iRecruitSpeed));
    const CFixedPoint fDays = GetDefines()->GetMilitary(BUILD_DAYS_DEFINE + iCategory) * (CFixedPoint(1) + fSpeed);
    return std::max(fDays.ToInt(), 1);
}

// A category outside the table cannot use the kept sums, so it takes the slower walk below instead
// of being refused.
CFixedPoint CCountry::GetUnitCount(int iCategory) const
{
    if (iCategory >= 0 && iCategory < CUnitType::_TYPE_COUNT_)
        return SumStrengthOfCategories(_units, iCategory, iCategory);
    // No kept sum: each unit walks its subunits.
    CFixedPoint fCount(0);
    for (const CUnit* pUnit : _units)
        fCount += pUnit->GetStrengthOfCategory(iCategory);
    return fCount;
}

CFixedPoint CCountry::GetArmySize() const
{
    return SumStrengthOfCategories(_units, CUnitType::_TYPE_INFANTRY_, CUnitType::_TYPE_ARTILLERY_);
}

// Stores the levels as given. They are the slider values PayMaintenance uses, and MaintenanceCost
// is laid out for 0 to 1.
void CCountry::SetMaintenance(CFixedPoint fLand, CFixedPoint fNaval)
{
    _fLandMaintenance = fLand;
    _fNavalMaintenance = fNaval;
}

// Multiplies each land category's strength by its unit cost and a twelfth of the yearly rate. The
// slider and the overrun are left to MaintenanceCost.
CFixedPoint CCountry::GetLandUpkeepBase() const
{
    const CDefines* pDefines = GetDefines();
    const CFixedPoint fMonthly = pDefines->GetEconomy(LAND_UPKEEP_DEFINE) / CFixedPoint(12);
    // Has three slots, one for each land category. The IsLand test below keeps ships from being
    // written past the end.
    CFixedPoint afSums[CUnitType::_TYPE_ARTILLERY_ + 1] = { CFixedPoint(0), CFixedPoint(0), CFixedPoint(0) };
    for (const CUnit* pUnit : _units)
    {
        // Without the hired, whose strengths are weighed one by one, a unit's kept sums by
        // category are what its subunits add (the sums wrap, so their order does not matter).
        if (!pUnit->HasMercenaries())
        {
            for (int i = CUnitType::_TYPE_INFANTRY_; i <= CUnitType::_TYPE_ARTILLERY_; ++i)
                afSums[i] += pUnit->GetStrengthOfCategory(i);
            continue;
        }
        for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
        {
            const CUnitType* pType = pSubUnit->GetUnitType();
            if (pType == nullptr || !pType->IsLand())
                continue;
            CFixedPoint fStrength = pSubUnit->GetStrength();
            // A hired regiment weighs in by its strength times the mercenary define: at a define
            // of 2, strength 1 counts as 2.
            if (pSubUnit->IsMercenary())
                fStrength = fStrength * pDefines->GetMilitary(MERCENARY_UPKEEP_DEFINE);
            afSums[pType->GetCategory()] += fStrength;
        }
    }
    CFixedPoint fUpkeep(0);
    for (int i = CUnitType::_TYPE_INFANTRY_; i <= CUnitType::_TYPE_ARTILLERY_; ++i)
        fUpkeep += afSums[i] * GetUnitCost(i, false) * fMonthly;
    return fUpkeep;
}

// Unlike the land upkeep this gives hired ships no extra weight, so the kept sums serve for all
// units.
CFixedPoint CCountry::GetNavalUpkeepBase() const
{
    const CFixedPoint fMonthly = GetDefines()->GetEconomy(NAVAL_UPKEEP_DEFINE) / CFixedPoint(12);
    // The ship categories' strengths, each added unit by unit as GetUnitCount adds it, in one
    // walk rather than one a category.
    constexpr int FIRST = CUnitType::_TYPE_BIG_SHIP_;
    constexpr int LAST = CUnitType::_TYPE_TRANSPORT_;
    CFixedPoint afCounts[LAST - FIRST + 1] = {};
    WalkUnitSums(_units, [&afCounts](const CUnit& unit) {
        // The slots start at 0 for the first ship category, hence the subtraction of FIRST here
        // and in the sum below.
        for (int i = FIRST; i <= LAST; ++i)
            afCounts[i - FIRST] += unit.GetStrengthOfCategory(i);
    });
    CFixedPoint fUpkeep(0);
    for (int i = FIRST; i <= LAST; ++i)
        fUpkeep += afCounts[i - FIRST] * GetUnitCost(i, false) * fMonthly;
    return fUpkeep;
}

CFixedPoint CCountry::GetLandOverrunFactor() const
{
    return OverrunFactor(GetArmySize(), GetLandForceLimit());
}

CFixedPoint CCountry::GetNavalOverrunFactor() const
{
    return OverrunFactor(GetNavySize(), GetNavalForceLimit());
}

// Takes the level as an argument, so a slider position can be priced without being set.
CFixedPoint CCountry::GetLandMaintenanceCost(CFixedPoint fLevel) const
{
    return MaintenanceCost(GetLandUpkeepBase(), GetLandOverrunFactor(), fLevel);
}

CFixedPoint CCountry::GetNavalMaintenanceCost(CFixedPoint fLevel) const
{
    return MaintenanceCost(GetNavalUpkeepBase(), GetNavalOverrunFactor(), fLevel);
}

// Land is paid first. A computer country that cannot afford both has its payment cut in Spend, so
// its navy gets what the army left over.
void CCountry::PayMaintenance()
{
    Spend(CCountryLedger::_EXPENSE_LAND_MAINTENANCE_, GetLandMaintenanceCost(_fLandMaintenance));
    Spend(CCountryLedger::_EXPENSE_NAVAL_MAINTENANCE_, GetNavalMaintenanceCost(_fNavalMaintenance));
}

// Needs a technology group with a modifier of at least 0.4. CreateStartingNavy relies on this and
// gives no ships otherwise.
bool CCountry::CanBuildShips() const
{
    return _pTechnologyGroup != nullptr && !(_pTechnologyGroup->GetModifier() < CFixedPoint::FromRaw(400));
}

namespace
{
    // Where a starting army stands and how many regiments it asks for.
    struct SPlacement
    {
        // Keeps the province's id and a relative demand. The demand becomes a number of regiments
        // only once the target and the total demand are known.
        std::int32_t _iProvince;
        std::int32_t _iDemand;
    };

    // The next regiment of the pool, which leaves it; null when the pool is empty.
    CSubUnit* TakeFirst(CList<CSubUnit*>& pool)
    {
        // Ownership passes to the caller, who has to put the regiment into a unit or delete it.
        return pool.IsEmpty() ? nullptr : pool.PopHead();
    }
}

namespace
{
    // The unit counter's next number that no object holds yet. The counter is not saved: a
    // load sets it above the saved units' numbers, which are the same on every machine.
    CId TakeUnitId()
    {
        // Units and their regiments or ships draw from the same counter, so a number is unique
        // among all of them. Numbers already held by a registered object are passed over.
        CId id(CPersonIds::_ID_TYPE_UNIT_, static_cast<std::uint32_t>(CPersonIds::TakeUnit()));
        while (FindIdObject(id) != nullptr)
            id = CId(CPersonIds::_ID_TYPE_UNIT_, static_cast<std::uint32_t>(CPersonIds::TakeUnit()));
        return id;
    }
}

// Raises a unit with a single regiment or ship, already listed and placed. It takes no money or
// manpower here and needs a running game for the combat manager.
CUnit* CCountry::RaiseUnitOfOne(const CUnitType& type, CProvince& province)
{
    const bool bLand = type.IsLand();
    CSubUnit* pSubUnit = bLand ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
    pSubUnit->Register(TakeUnitId(), CString());
    pSubUnit->SetName(GetSubUnitName(&type, province, false));
    pSubUnit->SetUnitType(&type);
    pSubUnit->SetHome(&province);
    pSubUnit->SetMorale(bLand ? GetLandMorale() : GetNavalMorale());

    CUnit* pUnit = bLand ? static_cast<CUnit*>(new CArmy()) : new CNavy();
    pUnit->Register(TakeUnitId(), CString());
    pUnit->SetName(GetArmyName(!bLand));
    AddUnit(pUnit);
    pUnit->PlaceModel(&province);
    pUnit->AddSubUnit(pSubUnit);
    // Comes last, so that the combat manager meets a unit that is placed and already has its
    // regiment or ship.
    GetGameState().GetCombatManager().OnUnitEnteredProvince(pUnit, &province);
    return pUnit;
}

// Returns a registered regiment that belongs to no unit yet. The caller holds it until AddSubUnit.
CSubUnit* CCountry::NewStartingRegiment(const CUnitType* pType, CProvince& home) const
{
    CRegiment* pRegiment = new CRegiment();
    pRegiment->Register(TakeUnitId(), CString());
    pRegiment->SetUnitType(pType);
    pRegiment->SetName(GetSubUnitName(pType, home, false));
    pRegiment->SetHome(&home);
    pRegiment->SetMorale(GetLandMorale());
    return pRegiment;
}

// Works in four steps: choose places with their demands, set a target size, fill pools of
// regiments by type, then deal these out to one army per place. Without a home province nothing is
// made and 0 is returned.
CFixedPoint CCountry::CreateArmy()
{
    // Home: the capital while the country holds it, else the first province it holds.
    CProvince* pHome = nullptr;
    CProvince* pCapital = GetCapitalProvince();
    if (pCapital != nullptr && pCapital->GetControllerTag().GetIndex() == _tag.GetIndex())
        pHome = pCapital;
    else if (!_aiControlledProvinces.empty())
        pHome = FindProvince(_aiControlledProvinces.front());
    if (pHome == nullptr)
        return CFixedPoint(0);

    // Placements: the home first, then a field army at every stretch of land that borders
    // an enemy or is large, at its best-placed province.
    std::vector<SPlacement> aPlacements = { { pHome->GetId(), 1 } };
    std::int32_t iTotalDemand = 1;
    for (const CProvinceGroup* pGroup : _apProvinceGroups)
    {
        const bool bHostile = pGroup->BordersHostile();
        // A stretch of land without an enemy on its border gets an army only from six provinces
        // up.
        if (!bHostile && pGroup->GetMembers().size() <= 5)
            continue;
        const CProvince* pBest = nullptr;
        CFixedPoint fBest(0);
        for (const CProvince* pMember : pGroup->GetMembers())
        {
            // The score favours supply and forts, but each adjoining enemy province adds 10 and
            // usually decides. Supply 4, fort level 1 and two enemy neighbours give 1 + 4 + 2 + 20
            // = 27.
            CFixedPoint fScore = CFixedPoint(1) + pMember->GetSupplyLimit(_tag) + CFixedPoint(2 * pMember->GetFortLevel());
            if (const CProvinceTemplate* pTemplate = pMember->GetTemplate())
            {
                for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
                {
                    const CAdjacency& adjacency = pTemplate->GetAdjacency(i);
                    if (adjacency._iKind == CAdjacency::_KIND_IMPASSABLE_)
                        continue;
                    const CProvince* pNeighbour = FindProvince(adjacency._iProvince);
                    if (pNeighbour != nullptr && IsAtWarWith(pNeighbour->GetControllerTag()))
                        fScore += CFixedPoint(10);
                }
            }
            // Ties keep the earlier province, so the result depends on the order of the group's
            // members.
            if (fScore > fBest)
            {
                fBest = fScore;
                pBest = pMember;
            }
        }
        if (pBest == nullptr)
            continue;
        // On a hostile border the demand follows supply: a limit of 4 asks for 5 regiments. A
        // merely large stretch asks for 1.
        const std::int32_t iDemand = bHostile ? pBest->GetSupplyLimit(_tag).ToInt() + 1 : 1;
        aPlacements.push_back({ pBest->GetId(), iDemand });
        iTotalDemand += iDemand;
    }

    // The target: a quarter of the manpower at peace, all of it at war.
    const CFixedPoint fShare = IsAtWar() ? CFixedPoint(1) : CFixedPoint::FromRaw(250);
    // With 40 manpower the target is 1 + 10 = 11 at peace and 41 at war.
    CFixedPoint fTarget = CFixedPoint(1) + _fManpower * fShare;
    const CFixedPoint fEntries(static_cast<int>(aPlacements.size()));
    if (fTarget < fEntries)
        fTarget = fEntries;
    // Applied after the minimum of one regiment per army, so the force limit wins where the two
    // clash. Each army still gets at least one regiment below.
    const CFixedPoint fLimit(GetLandForceLimit().ToInt());
    if (fTarget > fLimit)
        fTarget = fLimit;

    // Composition: cavalry takes its cost share, artillery the next tenth.
    const CUnitType* pInfantry = GetUnitType(CUnitType::_TYPE_INFANTRY_);
    const CUnitType* pCavalry = GetUnitType(CUnitType::_TYPE_CAVALRY_);
    const CUnitType* pArtillery = GetUnitType(CUnitType::_TYPE_ARTILLERY_);
    CFixedPoint fCavalry(0);
    CFixedPoint fArtillery(0);
    if (pCavalry != nullptr && pCavalry->IsValid())
    {
        const CFixedPoint fInfantryCost = GetUnitCost(CUnitType::_TYPE_INFANTRY_, false);
        // Dearer cavalry means less of it: at costs of 10 and 20 the share is 10 / 30, about 0.33.
        fCavalry = fInfantryCost / (fInfantryCost + GetUnitCost(CUnitType::_TYPE_CAVALRY_, false));
    }
    // An upper bound counted from 0, not artillery's own share: with cavalry at 0.33 it is 0.43,
    // and the difference is the tenth.
    if (pArtillery != nullptr && pArtillery->IsValid())
        fArtillery = CFixedPoint::FromRaw(100) + fCavalry;

    // The regiments, their homes cycling through the provinces of the capital's stretch
    // of land.
    // A capital without a group (none, or groups not built) keeps the home alone.
    const CProvinceGroup* pCapitalGroup = pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr;
    // Named rather than temporary, since apHomes may refer to it for the rest of the method.
    const std::vector<CProvince*> apHomeOnly = { pHome };
    const std::vector<CProvince*>& apHomes = pCapitalGroup != nullptr ? pCapitalGroup->GetMembers() : apHomeOnly;
    std::size_t iCursor = 0;
    CList<CSubUnit*> aPools[3];
    CFixedPoint fResult(0);
    const int iTarget = fTarget.ToInt();
    // With a target of 11 and bounds of 0.33 and 0.43, regiments 0 to 2 are cavalry, 3 is
    // artillery and 4 to 10 are infantry.
    const int iCavalryBound = (fCavalry * fTarget).ToInt();
    const int iArtilleryBound = (fArtillery * fTarget).ToInt();
    for (int i = 0; i < iTarget; ++i)
    {
        const CUnitType* pType = pInfantry;
        if (i < iCavalryBound)
            pType = pCavalry;
        else if (i < iArtilleryBound)
            pType = pArtillery;
        // A missing type leaves its place unfilled, so the pools can hold fewer regiments than the
        // target.
        if (pType == nullptr || !pType->IsValid() || apHomes.empty())
            continue;
        CSubUnit* pRegiment = NewStartingRegiment(pType, *apHomes[iCursor]);
        aPools[std::min(pType->GetCategory(), 2)].AddTail(pRegiment);
        // The returned value counts 0.4 for each regiment put into the pools, so 10 regiments give
        // 4.
        fResult += CFixedPoint::FromRaw(400);
        iCursor = (iCursor + 1) % apHomes.size();
    }

    // The armies, each sized by its share of the target.
    const CFixedPoint fRatio = fTarget / CFixedPoint(iTotalDemand);
    for (const SPlacement& placement : aPlacements)
    {
        CProvince* pProvince = FindProvince(placement._iProvince);
        CArmy* pArmy = new CArmy();
        pArmy->Register(TakeUnitId(), CString());
        pArmy->SetName(GetArmyName(false));
        AddUnit(pArmy);
        pArmy->PlaceModel(pProvince);
        const CFixedPoint fSize = fRatio * CFixedPoint(placement._iDemand);
        // Sizes are cut to whole regiments but never below one. A target of 11 over demands of 1
        // and 5 gives 1.83 each: the home army gets 1, the field army 9 of its 9.17, and one
        // regiment is left over.
        const int iSize = std::max(fSize.ToInt(), 1);
        const int iArtillery = (fArtillery * fSize).ToInt();
        const int iCavalry = (fCavalry * fSize).ToInt();
        for (int j = 0; j < iSize; ++j)
        {
            CSubUnit* pRegiment = nullptr;
            // Artillery is tried first. Once that pool is empty, the places below iCavalry go to
            // cavalry.
            if (j < iArtillery)
                pRegiment = TakeFirst(aPools[2]);
            if (pRegiment == nullptr && j < iCavalry)
                pRegiment = TakeFirst(aPools[1]);
            // Fills a place still open, from infantry first and then from whatever remains. It
            // changes nothing once a regiment has been found.
            for (int iPool : { 0, 1, 2 })
            {
                if (pRegiment == nullptr)
                    pRegiment = TakeFirst(aPools[iPool]);
            }
            // The pools ran dry: a new infantry regiment of the army's province, not counted.
            if (pRegiment == nullptr && pInfantry != nullptr && pInfantry->IsValid() && pProvince != nullptr)
                pRegiment = NewStartingRegiment(pInfantry, *pProvince);
            if (pRegiment != nullptr)
                pArmy->AddSubUnit(pRegiment);
        }
    }

    // What the truncated sizes left over goes to the first unit: artillery, cavalry, then
    // infantry.
    CUnit* pFirst = _units.IsEmpty() ? nullptr : _units.GetHead()->GetValue();
    // Empties the pools for good, since a regiment left in them would belong to nobody. The first
    // unit is the head of the list, which is an older unit if the country already had one.
    for (int iPool : { 2, 1, 0 })
    {
        while (CSubUnit* pRegiment = TakeFirst(aPools[iPool]))
        {
            if (pFirst != nullptr)
                pFirst->AddSubUnit(pRegiment);
            else
                delete pRegiment;
        }
    }
    return fResult;
}

// Puts all starting ships into one navy in the main province of the capital's group, and gives
// none if that province has no port.
void CCountry::CreateStartingNavy()
{
    if (!CanBuildShips())
        return;
    CProvince* pCapital = GetCapitalProvince();
    const CProvinceGroup* pGroup = pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr;
    CProvince* pPort = pGroup != nullptr ? FindProvince(pGroup->GetMainProvince()) : nullptr;
    if (pPort == nullptr || !pPort->HasPort())
        return;

    // s from the ports' wealth in men, h its half before the inland-sea share scales it.
    CFixedPoint fShips(0);
    for (int iId : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        // Each owned port counts its base tax times its manpower, so a port poor in either adds
        // little.
        if (pProvince != nullptr && pProvince->HasPort())
            fShips += pProvince->GetBaseTax() * pProvince->GetManpower();
    }
    fShips = fShips / CFixedPoint(10);
    const CFixedPoint fHalf = fShips / CFixedPoint(2);
    const CFixedPoint fShare = GetPortTerrainShare();
    // The share scales the ships between half and the whole. With a port sum of 60, s is 6 and h
    // is 3; a share of 0.5 then makes s 6 * 0.75 = 4.5.
    fShips = fShips * (CFixedPoint::FromRaw(500) + CFixedPoint::FromRaw(500) * fShare);
    // A third more and one for each province group come on top as transports: 4.5 + 1.5 + 2 groups
    // = 8.
    CFixedPoint fCount = fShips + (fShips / CFixedPoint(3) + CFixedPoint(static_cast<int>(_apProvinceGroups.size())));
    const CFixedPoint fLimit(GetNavalForceLimit().ToInt());
    if (fCount > fLimit)
        fCount = fLimit;

    const int iCount = fCount.ToInt();
    // The bounds are positions in one row, so galleys come first and transports last. With s at
    // 4.5, h at 3 and a share of 0.5 there are 2 galleys, 1 big ship up to position 3, 1 light
    // ship up to position 4, then 4 transports. A force limit of 5 cuts the row at its end and
    // leaves a single transport.
    const int iGalleys = (fShare * fShips).ToInt();
    const int iWarships = fShips.ToInt();
    const int iBigShips = (fShips - fHalf * (CFixedPoint(1) - fShare)).ToInt();
    CNavy* pNavy = nullptr;
    for (int i = 0; i < iCount; ++i)
    {
        int iCategory = CUnitType::_TYPE_TRANSPORT_;
        if (i < iGalleys)
            iCategory = CUnitType::_TYPE_GALLEY_;
        else if (i < iWarships)
            iCategory = i < iBigShips ? CUnitType::_TYPE_BIG_SHIP_ : CUnitType::_TYPE_LIGHT_SHIP_;
        const CUnitType* pType = GetUnitType(iCategory);
        if (pType == nullptr || !pType->IsValid())
            continue;
        // The navy is made with the first ship that has a valid type, so a country without ship
        // types gets no empty navy.
        if (pNavy == nullptr)
        {
            pNavy = new CNavy();
            pNavy->Register(TakeUnitId(), CString());
            pNavy->SetName(GetArmyName(true));
            AddUnit(pNavy);
            pNavy->PlaceModel(pPort);
        }
        CShip* pShip = new CShip();
        pShip->Register(TakeUnitId(), CString());
        pShip->SetUnitType(pType);
        pShip->SetName(GetSubUnitName(pType, *pCapital, false));
        pShip->SetMorale(GetNavalMorale());
        pShip->SetHome(pCapital);
        pNavy->AddSubUnit(pShip);
    }
}

// Ignores an unknown category or a null type, so a category's type can be replaced but not cleared
// here.
void CCountry::SetUnitType(int iCategory, CUnitType* pType)
{
    if (!IsCategory(iCategory) || pType == nullptr)
        return;
    CUnitType* pOld = _apUnitTypes[static_cast<std::size_t>(iCategory)];
    // Setting the same type again must stop here, or the regiments would lose their morale for
    // nothing.
    if (pOld == pType)
        return;
    // Regiments of the old type retrain, losing their morale; hired ones keep their type.
    // Ships keep theirs; land recruitments under way in our provinces switch.
    if (pType->IsLand())
    {
        for (CUnit* pUnit : _units)
        {
            for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
            {
                if (pSubUnit->IsRegiment() && pSubUnit->GetUnitType() == pOld && !pSubUnit->IsMercenary())
                {
                    pSubUnit->SetUnitType(pType);
                    pSubUnit->SetMorale(CFixedPoint(0));
                }
            }
        }
        for (int iId : _aiOwnedProvinces)
        {
            CProvince* pProvince = FindProvince(iId);
            if (pProvince == nullptr)
                continue;
            for (CConstruction* pConstruction : pProvince->GetConstructions())
            {
                // Constructions of other kinds give null in the cast and are passed over.
                auto* pRecruitment = dynamic_cast<CMilitaryConstruction*>(pConstruction);
                if (pRecruitment != nullptr && pRecruitment->GetUnitType() == pOld)
                    pRecruitment->SetUnitType(pType);
            }
        }
    }
    // Written for ships too, so new ships use the new type while those afloat keep the old one.
    _apUnitTypes[static_cast<std::size_t>(iCategory)] = pType;
}

// Compares the type objects themselves, so an equal copy of an enabled type would not count.
bool CCountry::IsUnitTypeAvailable(const CUnitType* pType) const
{
    if (_pTechnology == nullptr || pType == nullptr)
        return false;
    for (const CUnitType* pEnabled : _pTechnology->GetUnitTypes())
    {
        if (pEnabled == pType)
            return true;
    }
    return false;
}

bool CCountry::CanDisbandUnit(const CUnit& unit)
{
    return !unit.IsInBattle();
}

// Asks for two or more units, all out of battle and standing where the first one stands.
bool CCountry::CanMergeUnits(const CList<CUnit*>& units)
{
    if (units.GetCount() < 2)
        return false;
    const CProvince* pFirst = units.GetHead()->GetValue()->GetLocation();
    return std::none_of(units.begin(), units.end(),
                        [pFirst](const CUnit* pUnit) { return pUnit->IsInBattle() || pUnit->GetLocation() != pFirst; });
}

bool CCountry::CanReinforceUnits(const CList<CUnit*>& units)
{
    return !units.IsEmpty() && std::none_of(units.begin(), units.end(), [](const CUnit* pUnit) { return pUnit->IsInBattle(); });
}

// Regiments go only into armies and ships only into navies. A regiment or ship without a unit may
// join anywhere; otherwise both units must be out of battle and in the same province.
bool CCountry::CanTransferSubUnit(const CSubUnit& subUnit, const CUnit& target)
{
    if (target.IsInBattle() || subUnit.IsRegiment() != target.IsArmy())
        return false;
    const CUnit* pUnit = subUnit.GetUnit();
    return pUnit == nullptr || (!pUnit->IsInBattle() && pUnit->GetLocation() == target.GetLocation());
}

// The colony must belong to an enemy but already be under this country's control, so it has to be
// occupied first.
bool CCountry::CanSeizeColony(const CUnit& unit) const
{
    const CProvince* pProvince = unit.GetLocation();
    return !unit.IsInBattle() && pProvince != nullptr && pProvince->IsColony() && IsAtWarWith(pProvince->GetOwnerTag())
           && pProvince->GetControllerTag().GetIndex() == _tag.GetIndex();
}

bool CCountry::CanBurnColony(const CUnit& unit) const
{
    return CanSeizeColony(unit);
}

bool CCountry::CanAttackNatives(const CUnit& unit) const
{
    const CProvince* pProvince = unit.GetLocation();
    return !unit.IsInBattle() && pProvince != nullptr && pProvince->GetNativeSize() > CFixedPoint(0);
}

// One recruitment at a time per province, and only where this country has control. Land units also
// need at least 1 manpower, which ships do not. The price tested is the one without the mercenary
// surcharge.
bool CCountry::CanBuildUnit(const CProvince& province, const CUnitType& type) const
{
    const bool bRecruiting = std::any_of(province.GetConstructions().begin(), province.GetConstructions().end(),
                                         [](const CConstruction* pConstruction) { return pConstruction->IsMilitary(); });
    if (bRecruiting || province.GetControllerTag().GetIndex() != _tag.GetIndex())
        return false;
    if (type.IsLand() && _fManpower < CFixedPoint(1))
        return false;
    if (_fTreasury < GetUnitCost(type.GetCategory(), false))
        return false;
    return province.GetBattle() == nullptr;
}

// The stored share is kept while both stamps and the capital are unchanged. Anything new that the
// share depends on has to move one of the three, or the old value stays.
void CCountry::UpdateBlockadeShare()
{
    const CProvince* pCapital = GetCapitalProvince();
    // Ships entering and leaving a sea zone ask again for every port beside it: while nothing
    // the share is made of changed, it is what it was made.
    const std::uint64_t iStamp = CProvince::GetBlockadeStamp();
    const std::uint64_t iControlStamp = CProvince::GetControlStamp();
    if (_iBlockadeStamp == iStamp && _iBlockadeControlStamp == iControlStamp && _pBlockadeCapital == pCapital)
        return;
    _iBlockadeStamp = iStamp;
    _iBlockadeControlStamp = iControlStamp;
    _pBlockadeCapital = pCapital;
    const CProvinceGroup* pCapitalGroup = pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr;
    const CContinent* pCapitalContinent = pCapital != nullptr ? pCapital->GetContinent() : nullptr;
    int iPorts = 0;
    int iBlockaded = 0;
    for (int iId : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        if (pProvince == nullptr || pCapital == nullptr)
            continue;
        // Only ports in the capital's group or on its continent count, so a blockade of distant
        // colonies leaves the share alone. Null groups or continents do not match each other.
        const bool bHome = (pCapitalGroup != nullptr && pProvince->GetProvinceGroup() == pCapitalGroup)
                           || (pCapitalContinent != nullptr && pProvince->GetContinent() == pCapitalContinent);
        if (!bHome || !pProvince->HasPort())
            continue;
        ++iPorts;
        if (pProvince->IsBlockaded())
            ++iBlockaded;
    }
    // Without such ports, or without a capital, the share is 0. One blockaded port out of four
    // gives 0.25.
    _fBlockadedPorts = CFixedPoint(0);
    if (iPorts > 0)
        _fBlockadedPorts = CFixedPoint(iBlockaded) / CFixedPoint(iPorts);
}

// Uses the share UpdateBlockadeShare stored, so that must have run first. With 0.25 blockaded and
// an overseas modifier of 5, the factor is 1 - 0.25 + 0.05 = 0.8. No connected port gives 0 at
// once.
CFixedPoint CCountry::GetOverseasTradeFactor() const
{
    if (GetConnectedPortCount() == 0)
        return CFixedPoint(0);
    const CFixedPoint fFactor = CFixedPoint(1) - _fBlockadedPorts + CFixedPoint::FromRaw(10) * GetModifier(_KEYWORD_OVERSEAS_INCOME_);
    return std::max(fFactor, CFixedPoint(0));
}

// Lists the technology's value and then the sources of the modifier, the two parts GetLandMorale
// and GetNavalMorale add. The lower bound of 0.1 is not shown.
CString CCountry::GetMoraleText(CFixedPoint fTechnology, std::uint32_t iKind) const
{
    CString sText = GetMessageText("COUNTRY_MORALE_TECH") + ": " + CString(fTechnology) + "\n";
    return sText + _modifiers.GetSourceText(FindModifierKindIndex(iKind));
}

CString CCountry::GetLandMoraleText() const
{
    return GetMoraleText(_pTechnology->GetLandMorale(), _KEYWORD_LAND_MORALE_);
}

CString CCountry::GetNavalMoraleText() const
{
    return GetMoraleText(_pTechnology->GetNavalMorale(), _KEYWORD_NAVAL_MORALE_);
}

// Follows the order of the calculation: base, flat bonuses, then percentages. A kind without
// sources adds no line, so no blank lines appear.
CString CCountry::GetForceLimitText(std::uint32_t iLimitKind, std::uint32_t iFactorKind) const
{
    CString sText = GetMessageText("BASE") + ": " + CString(GetForceLimitBase());
    for (std::uint32_t iKind : { iLimitKind, iFactorKind })
    {
        const CString sSources = _modifiers.GetSourceText(FindModifierKindIndex(iKind));
        if (!sSources.IsEmpty())
            sText += CString("\n") + sSources;
    }
    return sText;
}

CString CCountry::GetLandForceLimitText() const
{
    return GetForceLimitText(_KEYWORD_LAND_FORCELIMIT_, _KEYWORD_LAND_FORCELIMIT_MODIFIER_);
}

CString CCountry::GetNavalForceLimitText() const
{
    return GetForceLimitText(_KEYWORD_NAVAL_FORCELIMIT_, _KEYWORD_NAVAL_FORCELIMIT_MODIFIER_);
}

// Uses the same cost and build time methods as the rules do, so the text follows them when they
// change. The province matters only for the time.
CString CCountry::GetUnitCostText(const CUnitType& type, const CProvince& province, bool bMercenary) const
{
    CText text = CTextRequest(__FILE__, __LINE__).GetText("COST");
    text.SetArgument("AMOUNT", CString(GetUnitCost(type.GetCategory(), bMercenary)));
    text.SetArgument("TIME", CString(GetUnitBuildTime(type.GetCategory(), province)));
    return text.GetString(GetQevSettings().GetLanguage());
}
