// The province's base values with their ranges, the modifier table that Recalculate
// rebuilds from the province's buildings, situation and timed modifiers, and the values
// derived from it (tax, manpower, production, revolt risk, supply, attrition, fort level,
// nationalism), with the searches of the province's history they need.
#include "province/province.h"
#include "foundation/prefetch.h"

#include "country/country.h"
#include "country/relation.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/defines.h"
#include "database/modifierkind.h"
#include "database/realobject.h"
#include "database/religion.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologystate.h"
#include "database/timedmodifier.h"
#include "database/tradegoods.h"
#include "foundation/keywords.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "history/historyentries.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/provincehistoryindex.h"
#include "gamestate/messagetypedatabase.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "province/centeroftrade.h"
#include "shell/qevsettings.h"

#include <algorithm>
#include <cstdio>

namespace
{
    // The border between colony and city, and the unit in which city population scales its
    // modifier.
    const CFixedPoint CITY_THRESHOLD(1000);
    const CFixedPoint CITY_SIZE_MAX(999999);
    // 0.999, so that a size a thousandth short of 1 through rounding still counts as settled.
    const CFixedPoint SETTLED_THRESHOLD = CFixedPoint::FromRaw(999);
    // The number of people above the first 1000 over which the population factor rises from 1 to
    // 2.
    const CFixedPoint POPULATION_SPAN(200000);
    const CFixedPoint GOLD_PRODUCTION(40);
    const CFixedPoint LEAST_PRODUCTION_EFFICIENCY = CFixedPoint::FromRaw(10);
    const CFixedPoint NO_SUPPLY = CFixedPoint::FromRaw(10);
    constexpr int NATIONALISM_YEARS = 30;
    constexpr int MILITARY_GARRISON_DEFINE = 0;
    constexpr int COUNTRY_GROWTH_DEFINE = 12;

    using ENamed = CStaticModifierDatabase::ENamed;

    // The country record at the tag's index, the null country for "---" and "XXX".
    CCountry* CountryAt(const CCountryTag& tag)
    {
        const CGameState* pState = PeekGameState();
        if (pState == nullptr || tag.GetIndex() < 0 || tag.GetIndex() >= pState->GetCountryCount())
            return nullptr;
        return pState->GetCountry(tag.GetIndex());
    }

    // A null country gives 0, so the sums below need no case for a province without owner or
    // controller.
    CFixedPoint CountryModifier(const CCountry* pCountry, std::uint32_t iKeyword)
    {
        return pCountry != nullptr ? pCountry->GetModifierTotal(FindModifierKindIndex(iKeyword)) : CFixedPoint(0);
    }

    // The technology's production efficiency and the country's modifier, at least 0.01.
    CFixedPoint ProductionEfficiency(const CCountry* pCountry)
    {
        CFixedPoint fEfficiency = CountryModifier(pCountry, _KEYWORD_PRODUCTION_EFFICIENCY_);
        if (pCountry != nullptr && pCountry->GetTechnology() != nullptr)
            fEfficiency += pCountry->GetTechnology()->GetProductionEfficiency();
        return std::max(fEfficiency, LEAST_PRODUCTION_EFFICIENCY);
    }

    // Null when there is no country to ask; ChooseSupplyFactor tests each relation before reading
    // it.
    const CRelation* RelationOf(const CCountry* pCountry, const CCountryTag& other)
    {
        return pCountry != nullptr ? pCountry->GetRelation(other.GetIndex()) : nullptr;
    }

    // The supply factor a country gets in a province, with the key of its explanation line
    // (null for the plain factor 1).
    struct SSupplyFactor
    {
        int _iFactor;
        const char* _pKey;
    };

    // The first rule that fits decides, so the order matters. It runs from owner in control,
    // through ties to the controller, to a siege, an occupier and finally the plain factor. The
    // limit and its tooltip both choose here, which keeps them in agreement.
    SSupplyFactor ChooseSupplyFactor(const CProvince& province, const CCountryTag& country)
    {
        const CCountryTag& owner = province.GetOwnerTag();
        const CCountryTag& controller = province.GetControllerTag();
        const CCountry* pCountry = CountryAt(country);
        const CCountry* pController = CountryAt(controller);
        const CRelation* pToController = RelationOf(pCountry, controller);
        const bool bOtherController = controller.GetIndex() != country.GetIndex();
        // Left null when the country is the controller itself, so the alliance test below does not
        // look at a country's relation with itself.
        const CRelation* pFromController = bOtherController ? RelationOf(pController, country) : nullptr;
        if (country.GetIndex() == owner.GetIndex() && country.GetIndex() == controller.GetIndex())
            return { 5, "SUPPLY_OWNER" };
        if (pToController != nullptr && pToController->HasAlliance())
            return { 4, "SUPPLY_ALLIED" };
        if (pToController != nullptr && pToController->GivesMilitaryAccess())
            return { 4, "SUPPLY_ACCESS" };
        // The alliance as seen from the controller's side, reached when the country's own relation
        // showed neither alliance nor access. It gives 3 where the country's own side gives 4.
        if (pFromController != nullptr && pFromController->HasAlliance())
            return { 3, "SUPPLY_CONTROLLER_ALLIANCE" };
        // Holds for every country other than the controller that matched nothing above, whether or
        // not it is the one besieging.
        if (bOtherController && province.HasSiege())
            return { 2, "SUPPLY_SIEGE" };
        // The country controls the province but does not own it, since owner and controller in one
        // has returned at the top.
        if (!bOtherController)
            return { 3, "SUPPLY_CONTROLLER" };
        return { 1, nullptr };
    }

    // The tag of a history entry's letters, by index.
    int IndexOfLetters(const CString& sLetters)
    {
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        return pCountries != nullptr && sLetters.Length() == 3 ? pCountries->FindTag(sLetters).GetIndex() : 0;
    }

    // The date of the block holding the first entry the test accepts, depth first; year 1
    // (the default date) when none. A nested block's answer counts only past year 1.
    template <typename TTest>
    CDate FindEntryDate(const CHistoryBlock& node, const TTest& test)
    {
        // Children are taken in stored order and the first match wins without comparing dates, so
        // the result is the earliest date only as far as the blocks are stored by date.
        for (const CHistoryBlock* pChild : node.GetChildren())
        {
            if (pChild->HasChildren())
            {
                // Year 1 doubles as the sign for not found, so a nested block answering with it
                // does not end the search and the next child is tried.
                const CDate date = FindEntryDate(*pChild, test);
                if (date.GetYear() > 1)
                    return date;
            }
            else if (test(*pChild))
                // A root dates the entries it holds itself; its own date is scratch.
                return node.IsRoot() ? pChild->GetDate() : node.GetDate();
        }
        return CDate();
    }

    // The date of the first item whose letters name the country; the default date when none.
    CDate FirstDateNaming(const std::vector<CProvinceHistoryIndex::SDatedTag>& aItems, const CCountryTag& tag)
    {
        // Takes the list in its stored order, as FindEntryDate does with the blocks. Letters are
        // compared by country index, so each item costs a lookup in the country database until one
        // fits.
        for (const CProvinceHistoryIndex::SDatedTag& item : aItems)
        {
            if (IndexOfLetters(item.sLetters) == tag.GetIndex())
                return item.date;
        }
        return CDate();
    }

    // Each dated block counts at its first owner entry, +1 for a country, -1 for none; a
    // negative count of a nested block ends the walk. The root holds the blocks (and the
    // initial entries, each its own block of the first date): it counts every one.
    int CountOwners(const CHistoryBlock& node, bool& bStop)
    {
        // A root holding blocks with owners A, B, none and C gives 2: the block without an owner
        // returns -1, which stops the walk before C.
        int iCount = 0;
        for (const CHistoryBlock* pChild : node.GetChildren())
        {
            if (const CProvinceHistoryOwner* pOwner = dynamic_cast<const CProvinceHistoryOwner*>(pChild))
            {
                const int iOwner = IndexOfLetters(pOwner->GetTag()) != 0 ? 1 : -1;
                // In a dated block the first owner entry settles the answer and later entries are
                // not read. Whatever blocks nested before it have counted is included.
                if (!node.IsRoot())
                    return iCount + iOwner;
                // Among the root's own entries an ownerless one ends the walk and takes nothing
                // off the count.
                if (iOwner < 0)
                {
                    bStop = true;
                    return iCount;
                }
                iCount += iOwner;
                continue;
            }
            if (!pChild->HasChildren())
                continue;
            // A negative result is not added; it raises bStop. The flag is passed by reference, so
            // every level above returns with what it had counted so far.
            const int iNested = CountOwners(*pChild, bStop);
            if (iNested < 0)
                bStop = true;
            if (bStop)
                return iCount;
            iCount += iNested;
        }
        return iCount;
    }
}

// ---- base values

void CProvince::SetAtLeastZero(CFixedPoint& fField, CFixedPoint fValue, std::uint32_t iHistoryType, bool bHistory)
{
    // The history receives the value after the floor, not the one asked for: setting -2 stores and
    // records 0.
    fField = std::max(fValue, CFixedPoint(0));
    if (bHistory)
        AddNumberEntry(iHistoryType, fField);
}

// The modifier scaled by the base tax is not touched here; it follows at the next Recalculate. The
// same holds for manpower and the stored revolt risk.
void CProvince::SetBaseTax(CFixedPoint fValue, bool bHistory)
{
    SetAtLeastZero(_fBaseTax, fValue, _KEYWORD_BASE_TAX_, bHistory);
}

// Goes through the setter, so a reduction larger than the present value ends at 0.
void CProvince::AddBaseTax(CFixedPoint fDelta, bool bHistory)
{
    SetBaseTax(_fBaseTax + fDelta, bHistory);
}

void CProvince::SetManpower(CFixedPoint fValue, bool bHistory)
{
    SetAtLeastZero(_fManpower, fValue, _KEYWORD_MANPOWER_, bHistory);
}

void CProvince::AddManpower(CFixedPoint fDelta, bool bHistory)
{
    SetManpower(_fManpower + fDelta, bHistory);
}

// Sets the stored part of the risk alone. GetRevoltRisk adds the modifiers to it, so reading that
// value and setting it back here would count them twice.
void CProvince::SetRevoltRisk(CFixedPoint fValue, bool bHistory)
{
    SetAtLeastZero(_fRevoltRisk, fValue, _KEYWORD_REVOLT_RISK_, bHistory);
}

void CProvince::AddRevoltRisk(CFixedPoint fDelta, bool bHistory)
{
    SetRevoltRisk(_fRevoltRisk + fDelta, bHistory);
}

void CProvince::SetCitySize(CFixedPoint fValue, bool bHistory, bool bKeepCity)
{
    // Has to be worked out before the new size is stored, since IsCity looks at the present size.
    // With bKeepCity a city of 5000 set to 200 ends at 1000, while a colony of 500 set to 200 ends
    // at 200.
    const CFixedPoint fMinimum = bKeepCity && IsCity() ? CITY_THRESHOLD : CFixedPoint(0);
    _fCitySize = fValue;
    _fCitySize = std::max(_fCitySize, fMinimum);
    _fCitySize = std::min(_fCitySize, CITY_SIZE_MAX);
    MoveValuesStamp();
    if (bHistory)
        AddNumberEntry(_KEYWORD_CITYSIZE_, _fCitySize);
}

// Lets a city drop below 1000 and writes no history. MonthlyUpdate relies on seeing that drop and
// restores the size itself.
void CProvince::AddCitySize(CFixedPoint fDelta)
{
    SetCitySize(_fCitySize + fDelta, false, false);
}

// With a define of 1000 a fort of level 2 has room for 2000. The level comes from the modifier
// table, so the room changes when Recalculate rebuilds it.
CFixedPoint CProvince::GetGarrisonRoom() const
{
    return CFixedPoint(GetFortLevel()) * GetDefines()->GetMilitary(MILITARY_GARRISON_DEFINE);
}

void CProvince::SetGarrison(CFixedPoint fValue)
{
    // The upper bound is itself kept at 0 or more, because modifiers can push the fort level below
    // zero. A garrison above a shrunken room is cut back at the next call, not at the moment the
    // fort is lost.
    _fGarrison = std::min(std::max(fValue, CFixedPoint(0)), std::max(GetGarrisonRoom(), CFixedPoint(0)));
}

void CProvince::FillGarrison()
{
    SetGarrison(GetGarrisonRoom());
}

CFixedPoint CProvince::GetGarrisonRatio() const
{
    // A province without room for a garrison (no fort, or a define of 0) counts as full.
    const CFixedPoint fRoom = GetGarrisonRoom();
    // Either case would otherwise lead to a division by zero or a negative ratio.
    if (GetFortLevel() == 0 || fRoom <= CFixedPoint(0))
        return CFixedPoint(1);
    return _fGarrison / fRoom;
}

// The three tests split the size without overlap: below 0.999 is empty, from there to just under
// 1000 a colony, from 1000 on a city.
bool CProvince::IsSettled() const
{
    return _fCitySize >= SETTLED_THRESHOLD;
}

bool CProvince::IsColony() const
{
    return IsSettled() && _fCitySize < CITY_THRESHOLD;
}

bool CProvince::IsCity() const
{
    return IsSettled() && !IsColony();
}

// One level for each hundred people: 300 / 1000 * 10 is 3. A size of 50 still gives 1, so a small
// colony keeps some effect. There is no upper cap, and a city of 5000 gives 50.
int CProvince::GetCitySizeLevel() const
{
    const int iLevel = (_fCitySize / CITY_THRESHOLD * CFixedPoint(10)).ToInt();
    return std::max(iLevel, 1);
}

// ---- the modifier table

CFixedPoint CProvince::GetModifier(std::uint32_t iKindKeyword) const
{
    // Answers from the table as the last Recalculate left it; a building or winter changed since
    // then does not show yet. During Recalculate it sees what has been added up to that point.
    return _modifiers.GetModifier(FindModifierKindIndex(iKindKeyword));
}

// A modifier the database does not have is passed over, so its situation simply has no effect.
void CProvince::AddNamed(int iNamed)
{
    if (CStaticModifier* pModifier = GetStaticModifierDatabase()->GetNamed(static_cast<ENamed>(iNamed)))
        _modifiers.Add(pModifier);
}

// The table is handed the address of the copy, so the copy must not be a local of the caller.
// Recalculate passes members of the province, which live as long as the table does, and rewrites
// them after the table has been cleared.
void CProvince::AddScaled(CScaledModifier& copy, int iNamed, CFixedPoint fFactor)
{
    const CStaticModifier* pModifier = GetStaticModifierDatabase()->GetNamed(static_cast<ENamed>(iNamed));
    if (pModifier == nullptr)
        return;
    // The copy keeps the name, so that explanations name the source.
    copy.MakeFrom(*pModifier, fFactor);
    _modifiers.Add(&copy);
}

// Overseas means another province group than the capital's. Without an owner or a capital the
// comparison is with null, so a province that belongs to a group then counts as overseas.
bool CProvince::IsOverseas() const
{
    const CCountry* pOwner = CountryAt(_owner);
    const CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
    return _pProvinceGroup != (pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr);
}

// Belonging to a center of trade is not enough; the center must name this very province as its
// seat.
bool CProvince::IsCenterOfTradeSeat() const
{
    return _pCenterOfTrade != nullptr && _pCenterOfTrade->GetProvince() == this;
}

// Works in two passes and changes no value. With false it asks for the memory of the table and the
// scaled copies; with true it follows what those objects refer to, so it gains most when the first
// pass has already run.
void CProvince::PrefetchModifiers(bool bEntries) const
{
    if (!bEntries)
    {
        // Spans from the table to the end of the last copy, which depends on the order in which
        // the class declares these members. A member moved out of that run is no longer covered.
        PrefetchSpan(&_modifiers, &_toleranceModifier + 1);
        return;
    }
    _modifiers.PrefetchMarked();
    for (const CScaledModifier* pCopy : {&_revoltRiskModifier, &_taxModifier, &_manpowerModifier, &_populationModifier,
                                         &_nativeModifier, &_toleranceModifier})
        pCopy->PrefetchMarked();
}

// Rebuilds the table from nothing, so callers need not undo old modifiers, but each change of
// situation stays without effect until this runs. The order of the steps matters where a step
// reads the table while it is being filled.
void CProvince::Recalculate()
{
    CStaticModifierDatabase* pStatic = GetStaticModifierDatabase();
    const CCountry* pController = CountryAt(_controller);
    const CDate today = GetGameDate();
    // The six scaled copies lie side by side and are looked at once a month: they are asked of
    // memory while the buildings and the named modifiers are added.
    PrefetchSpan(&_revoltRiskModifier, &_toleranceModifier + 1);

    // Comes before any scaled copy is rewritten, so the table does not hold a copy whose values
    // change under it.
    _modifiers.Clear();
    for (CBuilding* pBuilding : GetBuildingDatabase()->GetList())
    {
        if (HasBuilding(pBuilding))
            _modifiers.Add(pBuilding);
    }

    // Culture and religion are the controller's concern: an occupier of the province's own
    // culture finds it content.
    bool bCultureMatches = false;
    // Without a controller neither culture nor religion adds anything, and bCultureMatches stays
    // false, which the center of trade step below reads.
    if (pController != nullptr)
    {
        const CCulture* pPrimary = pController->GetPrimaryCulture();
        // The primary and the accepted cultures add no modifier. The same group and a foreign
        // culture each have their own, so at most one applies.
        if (_pCulture == pPrimary || pController->IsAcceptedCulture(_pCulture))
            bCultureMatches = true;
        else if (pPrimary != nullptr && _pCulture->GetGroup() == pPrimary->GetGroup())
            AddNamed(CStaticModifierDatabase::_NAMED_SAME_CULTURE_GROUP_);
        else
            AddNamed(CStaticModifierDatabase::_NAMED_NON_ACCEPTED_CULTURE_);
        const CReligion* pReligion = pController->GetReligion();
        if (_pReligion != pReligion)
        {
            if (pReligion != nullptr && _pReligion->GetGroup() == pReligion->GetGroup())
                AddNamed(CStaticModifierDatabase::_NAMED_SAME_RELIGION_GROUP_);
            else
                AddNamed(CStaticModifierDatabase::_NAMED_DIFFERENT_RELIGION_);
        }
    }

    const bool bOverseas = IsOverseas();
    if (bOverseas)
        AddNamed(CStaticModifierDatabase::_NAMED_OVERSEAS_);
    // Climate alone is not enough: a tropical province in the same group as its owner's capital
    // does not get this.
    if (_pTemplate != nullptr && _pTemplate->_bTropical && bOverseas)
        AddNamed(CStaticModifierDatabase::_NAMED_TROPICAL_);
    // Asks for the owner's core, while culture and religion above ask the controller; under
    // occupation these are two different countries.
    if (IsCore(_owner))
        AddNamed(CStaticModifierDatabase::_NAMED_CORE_);

    // At most one of the three applies. Coastal land is tested first, so the plain land test means
    // inland, and open sea gets none.
    if (_pTemplate != nullptr && _pTemplate->IsCoastalLand())
        AddNamed(CStaticModifierDatabase::_NAMED_COASTAL_);
    else if (IsLand())
        AddNamed(CStaticModifierDatabase::_NAMED_NON_COASTAL_);
    else if (_pTemplate != nullptr && _pTemplate->IsCoastalSea())
        AddNamed(CStaticModifierDatabase::_NAMED_COASTAL_SEA_);

    // The search stops at the first neighbour under the same controller. A province without a
    // controller skips the search and is treated as cut off.
    bool bAdjacentControlled = false;
    if (_controller.NamesCountry() && _pTemplate != nullptr)
    {
        for (int i = 0; i < _pTemplate->GetAdjacencyCount() && !bAdjacentControlled; ++i)
        {
            const CProvince* pNeighbour = FindProvince(_pTemplate->GetNeighbour(i));
            bAdjacentControlled = pNeighbour != nullptr && pNeighbour->_controller.GetIndex() == _controller.GetIndex();
        }
    }
    if (!bAdjacentControlled)
        AddNamed(CStaticModifierDatabase::_NAMED_NO_ADJACENT_CONTROLLED_);

    if (IsLooted())
        AddNamed(CStaticModifierDatabase::_NAMED_LOOTED_);
    // The seat's bonus comes first and the culture penalty on top of it. A seat without a
    // controller also gets the penalty, since its culture matched nobody.
    if (IsCenterOfTradeSeat())
    {
        AddNamed(CStaticModifierDatabase::_NAMED_HAS_CENTER_OF_TRADE_);
        if (!bCultureMatches)
            AddNamed(CStaticModifierDatabase::_NAMED_NON_CULTURE_COT_);
    }
    if (HasSiege())
        AddNamed(CStaticModifierDatabase::_NAMED_UNDER_SIEGE_);
    if (_owner.GetIndex() != _controller.GetIndex())
        AddNamed(CStaticModifierDatabase::_NAMED_OCCUPIED_);

    // Reset before the level is looked at. GetAttrition subtracts this modifier's share, so a
    // pointer left from a past winter would take off attrition that is no longer in the table.
    _pWinterModifier = nullptr;
    if (_iWinter >= 1 && _iWinter <= 3)
    {
        static const ENamed aeWinters[3] = {CStaticModifierDatabase::_NAMED_MILD_WINTER_,
                                            CStaticModifierDatabase::_NAMED_NORMAL_WINTER_,
                                            CStaticModifierDatabase::_NAMED_SEVERE_WINTER_};
        _pWinterModifier = pStatic->GetNamed(aeWinters[_iWinter - 1]);
        if (_pWinterModifier != nullptr)
            _modifiers.Add(_pWinterModifier);
    }
    if (_bBlockaded)
        AddNamed(CStaticModifierDatabase::_NAMED_BLOCKADED_);
    AddNamed(IsLand() ? CStaticModifierDatabase::_NAMED_LAND_PROVINCE_ : CStaticModifierDatabase::_NAMED_SEA_ZONE_);

    // The controller's general tolerance plus its tolerance of this religion. Unlike the copies
    // below, this one is added even when the factor is 0.
    CFixedPoint fTolerance = CountryModifier(pController, _KEYWORD_TOLERANCE_);
    if (pController != nullptr && IsReal(_pReligion))
        fTolerance += pController->GetTolerance(_pReligion);
    AddScaled(_toleranceModifier, CStaticModifierDatabase::_NAMED_TOLERANCE_, fTolerance);
    // GetRevoltRisk reads the table built so far: buildings, culture, winter and tolerance are in
    // it, while nationalism and the timed modifiers are added further down. Moving this step
    // changes the factor.
    const CFixedPoint fRevoltRisk = GetRevoltRisk();
    if (fRevoltRisk > CFixedPoint(0))
        AddScaled(_revoltRiskModifier, CStaticModifierDatabase::_NAMED_REVOLT_RISK_, fRevoltRisk);
    // Nothing is added for a base of 0, and the same goes for manpower below.
    if (_fBaseTax > CFixedPoint(0))
        AddScaled(_taxModifier, CStaticModifierDatabase::_NAMED_PROVINCIAL_TAX_INCOME_, _fBaseTax);
    if (_fManpower > CFixedPoint(0))
        AddScaled(_manpowerModifier, CStaticModifierDatabase::_NAMED_MANPOWER_, _fManpower);
    // Colony and city share one copy, which works because a province is never both. A colony of
    // 300 scales its modifier by 3, a city of 12000 by 12. An unsettled province gets neither.
    if (IsColony())
        AddScaled(_populationModifier, CStaticModifierDatabase::_NAMED_COLONY_LEVEL_, CFixedPoint(GetCitySizeLevel()));
    else if (IsCity())
    {
        AddNamed(CStaticModifierDatabase::_NAMED_CITY_);
        AddScaled(_populationModifier, CStaticModifierDatabase::_NAMED_CITY_POPULATION_,
                  std::max(CFixedPoint(1), _fCitySize / CITY_THRESHOLD));
    }
    if (HasNatives())
        AddScaled(_nativeModifier, CStaticModifierDatabase::_NAMED_NATIVE_AGGRESSIVENESS_,
                  CFixedPoint(_iNativeHostileness));
    if (HasNationalism())
        AddNamed(CStaticModifierDatabase::_NAMED_NATIONALISM_);

    // A timed modifier applies up to its expiry day and goes at the first recalculation after
    // (one that a save of today held stays listed through today, applying no more).
    for (CList<CTimedModifier*>::CNode* pNode = _timedModifiers.GetHead(); pNode != nullptr;)
    {
        // Fetched first, because the current node may be removed before the step to the next.
        CList<CTimedModifier*>::CNode* pNext = pNode->GetNext();
        CTimedModifier* pTimed = pNode->GetValue();
        // There are three outcomes: the modifier applies, it leaves, or it does neither and stays
        // listed without effect. The list owns its modifiers, so leaving means both removing and
        // deleting.
        if (pTimed->AppliesOn(today))
        {
            if (pTimed->GetModifier() != nullptr)
                _modifiers.Add(pTimed->GetModifier());
        }
        else if (pTimed->LeavesOn(today))
        {
            _timedModifiers.Remove(pNode);
            delete pTimed;
        }
        pNode = pNext;
    }
}

// ---- derived values

CFixedPoint CProvince::GetRevoltRisk() const
{
    // The floor comes after the whole sum, so a negative local modifier can cancel the other
    // parts: 2 stored, 1 from the controller and -5 local give 0.
    CFixedPoint fRisk = _fRevoltRisk;
    if (_controller.NamesCountry())
        fRisk += CountryModifier(CountryAt(_controller), _KEYWORD_GLOBAL_REVOLT_RISK_);
    fRisk += GetModifier(_KEYWORD_LOCAL_REVOLT_RISK_);
    return std::max(fRisk, CFixedPoint(0));
}

// With a base tax of 5, a tax income of 1 and modifiers of 0.3 local and 0.2 global the result is
// 6 * 0.5 = 3. The percentages are added to each other before they multiply, and the floor keeps
// their sum from turning income into a loss.
CFixedPoint CProvince::CalcTaxIncome() const
{
    const CCountry* pController = CountryAt(_controller);
    // No implicit 1: a province without tax modifiers yields nothing.
    CFixedPoint fFactor = GetModifier(_KEYWORD_LOCAL_TAX_MODIFIER_) + CountryModifier(pController, _KEYWORD_GLOBAL_TAX_MODIFIER_);
    if (IsOverseas())
        fFactor += CountryModifier(pController, _KEYWORD_OVERSEAS_INCOME_);
    fFactor = std::max(fFactor, CFixedPoint(0));
    return (_fBaseTax + GetModifier(_KEYWORD_TAX_INCOME_)) * fFactor;
}

// Runs from 0.1 for the smallest colony to 2 for a large city. A colony of 300 gives 0.3, a city
// of 1000 gives 1, one of 101000 gives 1.5, and from 201000 it stays at 2.
CFixedPoint CProvince::GetPopulationFactor() const
{
    if (IsCity())
        return CFixedPoint(1) + std::min(CFixedPoint(1), (_fCitySize - CITY_THRESHOLD) / POPULATION_SPAN);
    if (IsColony())
        return std::min(CFixedPoint(1), CFixedPoint(GetCitySizeLevel()) * CFixedPoint::FromRaw(100));
    // An unsettled province gives the neutral 1, not 0, so a caller for whom an empty province
    // must yield nothing has to test IsSettled itself, as CalcProductionIncome does.
    return CFixedPoint(1);
}

// An eighth of the population factor: 0.125 for a city of 1000 and 0.25 at the upper end.
CFixedPoint CProvince::GetManpowerFactor() const
{
    return GetPopulationFactor() / CFixedPoint(8);
}

// Uses the owner's modifier, where the tax uses the controller's. A manpower of 8 in a city of
// 1000 gives 1; with 1 from the local modifier and a factor of 1.5 the result is 3.
CFixedPoint CProvince::CalcManpower() const
{
    const CFixedPoint fBase = _fManpower * GetManpowerFactor() + GetModifier(_KEYWORD_LOCAL_MANPOWER_);
    CFixedPoint fFactor = CFixedPoint(1) + GetModifier(_KEYWORD_LOCAL_MANPOWER_MODIFIER_)
                          + CountryModifier(CountryAt(_owner), _KEYWORD_GLOBAL_MANPOWER_MODIFIER_);
    fFactor = std::max(fFactor, CFixedPoint(0));
    // The local modifier can make the base negative, so the product needs a floor as well as the
    // factor.
    return std::max(fBase * fFactor, CFixedPoint(0));
}

// Gold follows the population alone: 40 in a city of 1000, 80 at the cap, with neither price,
// trade modifiers nor efficiency. Other goods yield their trade value times the controller's
// efficiency.
CFixedPoint CProvince::CalcProductionIncome() const
{
    if (!IsSettled())
        return CFixedPoint(0);
    if (_pTradeGoods->IsGold())
        return GOLD_PRODUCTION * GetPopulationFactor();
    return GetTradeValue() * ProductionEfficiency(CountryAt(_controller));
}

// A price of 10 with a population factor of 1.5 gives 15; a trade income of 1 makes it 16, and a
// modifier of 0.25 makes it 20. The floor of 0 covers the price part and is applied before the
// modifiers.
CFixedPoint CProvince::GetTradeValue() const
{
    CFixedPoint fValue = GetPopulationFactor() * (_pTradeGoods != nullptr ? _pTradeGoods->GetPrice() : CFixedPoint(0));
    fValue = std::max(fValue, CFixedPoint(0));
    fValue += GetModifier(_KEYWORD_TRADE_INCOME_);
    return fValue * (CFixedPoint(1) + GetModifier(_KEYWORD_TRADE_INCOME_MODIFIER_));
}

// ---- trade: the seat's score, the seat's and the local trade's income, manufactories

CFixedPoint CProvince::GetCotScore() const
{
    // A province without an owner scores -1, below the 0.1 that an owned province starts from. A
    // trade value of 10 and an efficiency of 0.5 give 0.1 + 2 + 1.5 = 3.6.
    const CCountry* pOwner = _owner.NamesCountry() ? CountryAt(_owner) : nullptr;
    if (pOwner == nullptr)
        return CFixedPoint(-1);
    return CFixedPoint::FromRaw(100) + GetTradeValue() / CFixedPoint(5) + pOwner->GetTradeEfficiency() * CFixedPoint(3);
}

// Compares owner and controller alone, so a province that has neither passes too.
// GetLocalTradeIncome therefore tests for an owner separately.
bool CProvince::IsHeldInPeace() const
{
    return _owner.GetIndex() == _controller.GetIndex() && !HasSiege();
}

// Three for each level of the center. Asking this for the seat alone is left to the caller;
// IsCenterOfTradeSeat tells which province that is.
CFixedPoint CProvince::GetCotSeatIncome() const
{
    if (!IsHeldInPeace() || _pCenterOfTrade == nullptr)
        return CFixedPoint(0);
    return CFixedPoint(_pCenterOfTrade->GetLevel() * 3);
}

CFixedPoint CProvince::GetLocalTradeIncome() const
{
    const CCountry* pOwner = CountryAt(_owner);
    if (!IsHeldInPeace() || pOwner == nullptr)
        return CFixedPoint(0);
    // A city of 1000 has a base of 1 + 10 = 11, a colony of 300 one of 0.3 + 3 = 3.3, and an
    // unsettled province keeps 1. The owner's trade efficiency multiplies it, so an efficiency of
    // 0 yields nothing.
    CFixedPoint fBase = GetPopulationFactor();
    if (IsCity())
        fBase += CFixedPoint(10);
    else if (IsColony())
        fBase += CFixedPoint(GetCitySizeLevel());
    return pOwner->GetTradeEfficiency() * fBase;
}

// Takes the first building in database order that is both shown on the map and present here. If a
// province had two, the later one would not count for the bonus.
const CBuilding* CProvince::GetManufactory() const
{
    for (const CBuilding* pBuilding : GetBuildingDatabase()->GetList())
    {
        if (pBuilding->IsOnMap() && HasBuilding(pBuilding))
            return pBuilding;
    }
    return nullptr;
}

// 12 when the manufactory works the goods this province produces, 6 for other goods, 0 without a
// manufactory.
CFixedPoint CProvince::GetManufactoryBonus() const
{
    const CBuilding* pManufactory = GetManufactory();
    if (pManufactory == nullptr)
        return CFixedPoint(0);
    const bool bOwnGoods = pManufactory->GetManufactoryGoods().Find(_pTradeGoods) != nullptr;
    return CFixedPoint(bOwnGoods ? 12 : 6);
}

CString CProvince::GetProductionTooltip() const
{
    const CTextForm& form = GetQevSettings().GetLanguage();
    // Each line has a label and an amount with two decimals, then switches the text colour back so
    // that the next label is not coloured.
    const auto ValueLine = [](const CString& sLabel, CFixedPoint fValue) {
        char acValue[32];
        std::snprintf(acValue, sizeof(acValue), "%.2f", fValue.ToDouble());
        return sLabel + " \xA7Y" + acValue + "\xA4\xA7W\n";
    };
    CString sText;
    const CFixedPoint fTrade = GetTradeValue();
    if (_pTradeGoods != nullptr && _pTradeGoods->IsGold())
        sText += ValueLine(GetMessageText("PROV_PROD_GOLD"), CFixedPoint(40) * fTrade);
    else
    {
        sText += ValueLine(GetMessageText("PROV_PROD_GOODS"), fTrade);
        const CCountry* pOwner = CountryAt(_owner);
        char acEfficiency[32];
        std::snprintf(acEfficiency, sizeof(acEfficiency), "%.2f",
                      (pOwner != nullptr ? pOwner->GetProductionEfficiency() * CFixedPoint(100) : CFixedPoint(0)).ToDouble());
        CText efficiency = CTextRequest(__FILE__, __LINE__).GetText("PROV_PROD_EFF");
        efficiency.SetArgument("VALUE", CString("\xA7G") + acEfficiency + "\xA7W");
        sText += efficiency.GetString(form) + "\n";
    }
    CFixedPoint fTotal = CalcProductionIncome();
    const CFixedPoint fBonus = GetManufactoryBonus();
    if (fBonus > CFixedPoint(0))
    {
        // CalcProductionIncome does not contain the manufactory's bonus, so it is added here for
        // the total line.
        fTotal += fBonus;
        // A bonus above 0 means GetManufactory found a building, so its name can be read without a
        // test.
        sText += ValueLine(GetManufactory()->GetName(), fBonus);
    }
    sText += ValueLine(GetMessageText("PROV_PROD_TOTAL"), fTotal);
    return sText;
}

// With a supply modifier of 2 the owner in control gets (1 + 2) * 5 = 15, and a country with no
// tie to the controller gets 3.
CFixedPoint CProvince::GetSupplyLimit(const CCountryTag& country) const
{
    const SSupplyFactor factor = ChooseSupplyFactor(*this, country);
    return (CFixedPoint(1) + GetModifier(_KEYWORD_SUPPLY_LIMIT_)) * CFixedPoint(factor._iFactor);
}

CString CProvince::GetSupplyTooltip(const CCountryTag& country) const
{
    CTextRequest request(__FILE__, __LINE__);
    const CTextForm& language = GetQevSettings().GetLanguage();
    // The base is shown as a whole number, while GetSupplyLimit multiplies the exact one; with a
    // fractional modifier the lines shown need not multiply out to the limit.
    CString sText = request.GetText("BASE").GetString(language) + " "
                    + CString((GetModifier(_KEYWORD_SUPPLY_LIMIT_).ToInt() + 1)) + "\n";
    const SSupplyFactor factor = ChooseSupplyFactor(*this, country);
    // The plain factor 1 has no key and gets no line, as it changes nothing.
    if (factor._pKey != nullptr)
        sText += request.GetText(factor._pKey).GetString(language) + " x" + CString(factor._iFactor) + "\n";
    return sText;
}

// Compares with 0.01 instead of 0; a negative modifier counts as no supply too.
bool CProvince::HasNoSupply() const
{
    return GetModifier(_KEYWORD_SUPPLY_LIMIT_) < NO_SUPPLY;
}

// The table already contains the winter's share, and it is taken out again for a country that is
// not at war with the owner. With 3 in total, 2 of it from winter, an enemy suffers 3 and others
// 1.
CFixedPoint CProvince::GetAttrition(const CCountryTag& country) const
{
    CFixedPoint fAttrition = GetModifier(_KEYWORD_ATTRITION_);
    // Set by Recalculate together with the table, so what is subtracted below is what was added
    // there.
    if (_pWinterModifier == nullptr)
        return fAttrition;
    const CCountry* pCountry = CountryAt(country);
    const bool bAtWar = pCountry != nullptr ? pCountry->IsAtWarWith(_owner) : false;
    if (!bAtWar)
        fAttrition -= _pWinterModifier->GetModifier(FindModifierKindIndex(_KEYWORD_ATTRITION_));
    return fAttrition;
}

// The limit is handed out as a whole number, though the table keeps fractions.
int CProvince::GetMaxAttrition() const
{
    return GetModifier(_KEYWORD_MAX_ATTRITION_).ToInt();
}

int CProvince::GetFortLevel() const
{
    return GetModifier(_KEYWORD_FORT_LEVEL_).ToInt();
}

// Holds for an owner without a core during the 30 years after its first date in the history, and
// only if the province has had more than one owner. The cheap core test comes first and spares
// most histories the search.
bool CProvince::HasNationalism() const
{
    if (IsCore(_owner) || !_owner.NamesCountry())
        return false;
    // An owner the history does not name gives year 1, so the end falls in year 31 and the
    // province has no nationalism.
    CDate end = FindOwnerDate(_owner);
    end.AddYears(NATIONALISM_YEARS);
    // The end date itself is already free of nationalism. The owners are counted only while the
    // date test still holds.
    return GetGameDate() < end && CountOwnerChanges() > 1;
}

// ---- history searches

// The owner and controller searches and the owner count run every month for every
// province: the history's index answers them as the walks would (provincehistoryindex.h),
// the walks only a history of another shape.

CDate CProvince::FindOwnerDate(const CCountryTag& tag) const
{
    if (!_pHistory)
        return CDate();
    // Both ways must give the same date: the regular index keeps the owners as a flat list, and
    // the walk serves a history the index cannot represent. A change to the matching rule has to
    // be made in both.
    const CProvinceHistoryIndex& index = _pHistory->GetIndex();
    if (index.IsRegular())
        return FirstDateNaming(index.GetOwnerDates(), tag);
    return FindEntryDate(*_pHistory, [&tag](const CHistoryBlock& entry) {
        const CProvinceHistoryOwner* pOwner = dynamic_cast<const CProvinceHistoryOwner*>(&entry);
        return pOwner != nullptr && IndexOfLetters(pOwner->GetTag()) == tag.GetIndex();
    });
}

// Works as FindOwnerDate does, on the controller entries; it gives the first time the country took
// control, where FindLatestControllerDate gives the last.
CDate CProvince::FindControllerDate(const CCountryTag& tag) const
{
    if (!_pHistory)
        return CDate();
    const CProvinceHistoryIndex& index = _pHistory->GetIndex();
    if (index.IsRegular())
        return FirstDateNaming(index.GetControllerDates(), tag);
    return FindEntryDate(*_pHistory, [&tag](const CHistoryBlock& entry) {
        const CProvinceHistoryController* pController = dynamic_cast<const CProvinceHistoryController*>(&entry);
        return pController != nullptr && IndexOfLetters(pController->GetTag()) == tag.GetIndex();
    });
}

CDate CProvince::FindLatestControllerDate(const CCountryTag& tag) const
{
    CDate latest;
    if (!_pHistory)
        return latest;
    // The index is searched by the letters themselves and not by country index, so they are put
    // into upper case first.
    CString sTag = tag.GetText();
    sTag.ToUpper();
    CDate found;
    // Asked whether or not the index is regular. If nothing is found the default date is returned,
    // as in the other searches.
    if (_pHistory->GetIndex().FindLatest(_KEYWORD_CONTROLLER_, sTag, found))
        latest = found;
    return latest;
}

CDate CProvince::FindAddCoreDate(const CCountryTag& tag) const
{
    if (!_pHistory)
        return CDate();
    return FindEntryDate(*_pHistory, [&tag](const CHistoryBlock& entry) {
        const CHistoryListEntry* pCore = dynamic_cast<const CHistoryListEntry*>(&entry);
        // The entry's class alone does not tell an added core, so the type keyword is checked as
        // well before the letters are compared.
        return pCore != nullptr && pCore->GetType() == _KEYWORD_ADD_CORE_ && IndexOfLetters(pCore->GetName()) == tag.GetIndex();
    });
}

CDate CProvince::FindBuildingDate(const CBuilding* pBuilding) const
{
    if (!_pHistory || pBuilding == nullptr)
        return CDate();
    return FindEntryDate(*_pHistory, [pBuilding](const CHistoryBlock& entry) {
        const CProvinceHistoryBuilding* pEntry = dynamic_cast<const CProvinceHistoryBuilding*>(&entry);
        // Matched by the building's tag and not by its pointer, because the history entry stores
        // the tag.
        return pEntry != nullptr && pEntry->GetTag() == pBuilding->GetTag();
    });
}

int CProvince::CountOwnerChanges() const
{
    if (!_pHistory)
        return 0;
    const CProvinceHistoryIndex& index = _pHistory->GetIndex();
    if (index.IsRegular())
    {
        // Stops at the first owner that is no country, as CountOwners does: A, B, none, C gives 2.
        // HasNationalism wants more than 1, so the first owner alone does not cause it.
        int iCount = 0;
        for (const CString& sLetters : index.GetCountedOwners())
        {
            if (IndexOfLetters(sLetters) == 0)
                break;
            ++iCount;
        }
        return iCount;
    }
    bool bStop = false;
    return CountOwners(*_pHistory, bStop);
}

CFixedPoint CProvince::GetDistanceTo(const CProvince& other) const
{
    // Without a map the distance is 0, which a caller cannot tell from the distance of a province
    // to itself.
    const CMapLogic* pMap = GetMapLogic();
    return pMap != nullptr ? pMap->GetDistance(_iId, other._iId) : CFixedPoint(0);
}
