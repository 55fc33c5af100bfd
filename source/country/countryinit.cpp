// The country's start of a new game: a plausible position derived from the history that
// stands at the start date (money, stability, advisors, tolerance, prestige, research,
// relations, ideas, traditions, unit types, envoys and manpower). Never run for a loaded game.
#include "country/country.h"

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/advisorpoolgroup.h"
#include "country/empire.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "country/papacy.h"
#include "country/relation.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/defines.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/modifierkind.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/religiongroup.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/unittype.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "military/war.h"
#include "province/province.h"

#include <algorithm>
#include <ostream>

namespace
{
    // Subtracted in GetYearsSinceAnchor and added back in SetStartingResearch, so with a research
    // factor of 1 the reckoned year is the calendar year again.
    constexpr int ANCHOR_YEAR = 1453;
}

// Days are left out. February 1453 gives 0, January 1453 gives -1/12 and July 1500 gives 47 +
// 5/12. The result can therefore be negative, which callers have to allow for.
CFixedPoint CCountry::GetYearsSinceAnchor(const CDate& date)
{
    // The month counted from 0 less one: a start in January lies a twelfth of a year before
    // its year, as if the year had not begun yet.
    return CFixedPoint(date.GetYear() - ANCHOR_YEAR) + CFixedPoint(date.GetMonth() - 1) / CFixedPoint(12);
}

// The order of the steps matters. Prestige counts the advisors, so hiring comes first. Ideas and
// unit types read what the technology allows, so they follow SetStartingResearch and Recalculate.
// War exhaustion must be set before it scales the manpower the army used.
void CCountry::Init()
{
    CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    // Inflation is the years times a define, taken as hundredths: 50 years and a define of 2 give
    // 50 * 2 * 0.01 = 1.
    const CFixedPoint fYears = GetYearsSinceAnchor(today);

    // Inflation stays within its bounds: a January start in the anchor year would give less
    // than none.
    _fInflation = std::max(fYears * GetDefines()->GetCountry(6) * CFixedPoint::FromRaw(10), CFixedPoint(0));

    // Ends between 1 and -1: rebels in any number of provinces cost one point, and being at war
    // costs another.
    _fStability = CFixedPoint(1);
    if (_iRebelProvinces > 0)
        _fStability -= CFixedPoint(1);
    if (IsAtWar())
        _fStability -= CFixedPoint(1);

    HireStartingAdvisors();
    SetStartingTolerance();
    SetStartingPrestige();
    SetStartingWarExhaustion(today);
    AddToTreasury(CFixedPoint(2) * GetYearlyTaxIncome());
    SetStartingResearch(fYears);
    SetStartingRelations();
    // SetStartingResearch only sets levels and investments. What follows from the levels is
    // brought up to date here, before the ideas and unit types ask for it.
    _pTechnology->Recalculate();
    SetStartingIdeas();
    SetStartingTraditions();
    SetStartingUnitTypes();
    // Each counter is raised by the country's modifier of the same keyword, on top of the count it
    // already holds.
    for (CEnvoyCount& envoys : _aEnvoys)
        envoys.AddCount(GetModifier(envoys.GetKeyword()));
    // The pool is filled first, so that the army's share further down is taken from a full one.
    _fManpower = _fMaximumManpower;
    // A country that is not on the map still gets all the values above, so they are in place
    // should it appear later, but no army, navy or merchants.
    if (!Exists())
        return;
    // CreateArmy reports the manpower its units took. At war the bill grows by 1.2 plus 0.1 per
    // point of war exhaustion: 10 used at an exhaustion of 2 costs 10 * 1.4 = 14. As exhaustion
    // lies between 0 and 4 here, the factor runs from 1.2 to 1.6.
    CFixedPoint fUsed = CreateArmy();
    CreateStartingNavy();
    if (IsAtWar())
        fUsed = fUsed * (CFixedPoint::FromRaw(1200) + CFixedPoint::FromRaw(100) * _fWarExhaustion);
    AddManpower(-fUsed);
    PlaceStartingMerchants();
}

// Wars still running and wars already over are reckoned differently, and a country at war ignores
// its past ones. Only calendar months count: from the 31st of one month to the 1st of the next is
// a full month.
void CCountry::SetStartingWarExhaustion(const CDate& today)
{
    // 0.05 a month since the earliest running war began (at most 4), or the three points of
    // the last war less 0.05 a month since it ended.
    auto months = [&today](const CDate& since)
    { return (today.GetYear() * 12 + today.GetMonth()) - (since.GetYear() * 12 + since.GetMonth()); };
    const CGameState& state = GetGameState();
    if (IsAtWar())
    {
        bool bFound = false;
        CDate earliest;
        for (const CWar* pWar : state.GetActiveWars())
        {
            // Taking part on either side is enough; wars between others are passed over.
            if (!pWar->IsAttacker(_tag) && !pWar->IsDefender(_tag))
                continue;
            const CDate start = pWar->GetStartDate();
            // Wars dated after the start are skipped, as they would give a negative number of
            // months. bFound marks whether earliest holds a real date yet.
            if (start <= today && (!bFound || start < earliest))
            {
                earliest = start;
                bFound = true;
            }
        }
        // The cap is reached after 80 months, since 80 * 0.05 = 4. With no war begun by today the
        // value is 0.
        _fWarExhaustion = bFound ? std::min(CFixedPoint::FromRaw(50) * CFixedPoint(months(earliest)), CFixedPoint(4))
                                 : CFixedPoint(0);
        return;
    }
    CDate latest;
    for (const CWar* pWar : state.GetPreviousWars())
    {
        const CDate end = pWar->GetLastHistoryDate();
        if (pWar->HasTakenPart(_tag) && end > latest)
            latest = end;
    }
    // Ten months after the last war 3 - 0.5 = 2.5 points remain; from 60 months on the lower bound
    // keeps the value at 0.
    _fWarExhaustion = std::max(CFixedPoint(3) - CFixedPoint::FromRaw(50) * CFixedPoint(months(latest)), CFixedPoint(0));
}

// Each pass of the loop hires the most skilled advisor living in a province the country owns. It
// ends when no group or candidate is left, or when CanHireAdvisor refuses another after a hire.
void CCountry::HireStartingAdvisors()
{
    CGameState& state = GetGameState();
    CAdvisorPool& pool = state.GetAdvisorPool();
    for (;;)
    {
        // Looked up anew in each pass, because the removal below changes the pool.
        CAdvisorPoolGroup* pGroup = pool.GetGroupFor(_tag);
        if (pGroup == nullptr)
            return;
        CAdvisor* pBest = nullptr;
        int iBestSkill = 0;
        for (CAdvisor* pAdvisor : pGroup->GetAdvisors())
        {
            // The best skill starts at 0, so an advisor without skill is never picked. Among
            // equals the first one found stays.
            if (pAdvisor == nullptr || pAdvisor->GetSkill() <= iBestSkill)
                continue;
            // The location serves as an index into the provinces, so 0 and anything past the end
            // is turned away before GetProvince is called.
            const int iLocation = pAdvisor->GetLocation();
            if (iLocation <= 0 || iLocation >= state.GetProvinceCount())
                continue;
            if (state.GetProvince(iLocation)->GetOwnerTag().GetIndex() != _tag.GetIndex())
                continue;
            pBest = pAdvisor;
            iBestSkill = pAdvisor->GetSkill();
        }
        if (pBest == nullptr)
            return;
        // He must leave the pool before the next pass, or the same advisor would be found as the
        // best again.
        pool.RemoveAdvisor(pBest);
        AddAdvisor(pBest);
        if (!CanHireAdvisor())
            return;
    }
}

void CCountry::SetStartingTolerance()
{
    const CReligionDatabase* pReligions = GetReligionDatabase();
    // The null group stands first and is no group of the world.
    const int iGroups = static_cast<int>(pReligions->GetGroups().size()) - 1;
    const CReligionGroup* pStateGroup = _pReligion != nullptr ? _pReligion->GetGroup() : nullptr;
    const int iInGroup = pStateGroup != nullptr ? pStateGroup->GetReligions().GetCount() : 0;
    // One group with a single religion gives 1 + 1 - 2 = 0: there is no other faith to tolerate,
    // and the tolerances stay as they are.
    if (iGroups + iInGroup - 2 == 0)
        return;
    // Both arrays are indexed by religion, entry 0 is left alone, and the shorter one sets the
    // end. A religion followed in at least one counted province gets 5, the others -5.
    for (std::size_t i = 1; i < _afTolerance.size() && i < _aiReligionProvinces.size(); ++i)
        _afTolerance[i] = _aiReligionProvinces[i] > 0 ? CFixedPoint(5) : CFixedPoint(-5);
}

void CCountry::SetStartingPrestige()
{
    CGameState& state = GetGameState();
    const CFixedPoint fTenth = CFixedPoint::FromRaw(100);
    const CFixedPoint fFifth = CFixedPoint::FromRaw(200);
    const CFixedPoint fHundredth = CFixedPoint::FromRaw(10);
    CFixedPoint fPrestige = GetModifier(_KEYWORD_PRESTIGE_) * CFixedPoint(20);
    if (state.GetEmpire().GetEmperor().GetIndex() == _tag.GetIndex())
        fPrestige += fFifth;
    // Index 0 is shut out, so that a controller with index 0 earns country 0 nothing.
    if (state.GetPapacy().GetController().GetIndex() == _tag.GetIndex() && _tag.GetIndex() != 0)
        fPrestige += fFifth;
    // Each rebel province costs 0.05, so four of them cancel the gain from being emperor.
    fPrestige -= CFixedPoint::FromRaw(50) * CFixedPoint(_iRebelProvinces);
    if (_bSubject)
        fPrestige -= fTenth;
    // Counts the advisors hired a moment ago, 0.01 for each.
    fPrestige += fHundredth * CFixedPoint(static_cast<int>(_apAdvisors.size()));
    fPrestige += fHundredth * CFixedPoint(static_cast<int>(_apAcceptedCultures.size()));
    if (IsAtWar())
        fPrestige -= fFifth;
    fPrestige += CFixedPoint::FromRaw(20) * CFixedPoint(GetRoyalMarriageCount());
    fPrestige += CFixedPoint::FromRaw(50) * CFixedPoint(GetCardinalCount());
    // Clamped only by the later changes.
    _fPrestige = fPrestige;
}

// Raises each technology in which the other country is ahead to that country's level. It never
// lowers one, and investments are not touched.
void CCountry::TakeUpTechnologyOf(const CCountry& other)
{
    const CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    if (pDatabase == nullptr || _pTechnology == nullptr || other.GetTechnology() == nullptr)
        return;
    bool bRaised = false;
    for (int iTable = 0; iTable < pDatabase->GetTableCount(); ++iTable)
    {
        const CTechnologyTable* pTable = pDatabase->GetTable(iTable);
        const int iTheirs = other.GetTechnology()->GetLevel(pTable);
        if (iTheirs <= _pTechnology->GetLevel(pTable))
            continue;
        _pTechnology->SetLevel(pTable, iTheirs, true);
        bRaised = true;
    }
    // Recalculated once after all tables, and only if a level really changed.
    if (bRaised)
        _pTechnology->Recalculate();
}

// Turns the time since the anchor into a year of progress for each technology, then finds the
// level that belongs to that year and how far the next one has come. Levels are expected in
// ascending order of their average year.
void CCountry::SetStartingResearch(CFixedPoint fYears)
{
    CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    // Without a technology group the factor is 0, and progress stands at the anchor year whatever
    // the date.
    const CFixedPoint fGroup = _pTechnologyGroup != nullptr ? _pTechnologyGroup->GetModifier() : CFixedPoint(0);
    const int iTechnologyCost = FindModifierKindIndex(_KEYWORD_TECHNOLOGY_COST_);
    for (int iTable = 0; iTable < pDatabase->GetTableCount(); ++iTable)
    {
        const CTechnologyTable* pTable = pDatabase->GetTable(iTable);
        const CFixedPoint fCost = CFixedPoint(1) + _modifiers.GetModifier(pTable->GetCostModifierKind())
                                  + _modifiers.GetModifier(iTechnologyCost);
        // A good group speeds progress up and a higher cost slows it down. 50 years with a group
        // factor of 0.5 and a cost of 1.25 give 1453 + 50 * 0.5 / 1.25 = 1473.
        const CFixedPoint fYear = CFixedPoint(ANCHOR_YEAR) + fYears * fGroup / fCost;
        const int iCount = pTable->GetLevelCount();
        int iLevel = -1;
        // Picks the level whose year has passed while the next one's has not. The last level is
        // never picked, because the investment below needs a level after it; later years settle on
        // the last but one. A table with fewer than two levels leaves the loop without a result.
        for (int i = 0; i < iCount - 1; ++i)
        {
            if (!(fYear > CFixedPoint(pTable->GetLevel(i)->GetAverageYear())))
                continue;
            if (i == iCount - 2 || !(fYear > CFixedPoint(pTable->GetLevel(i + 1)->GetAverageYear())))
            {
                iLevel = i;
                break;
            }
        }
        // Before the first level's year the history's level stands.
        if (iLevel < 0)
            continue;
        const CFixedPoint fFrom(pTable->GetLevel(iLevel)->GetAverageYear());
        const CFixedPoint fTo(pTable->GetLevel(iLevel + 1)->GetAverageYear());
        // The share of the way to the next level, times the cost. In 1473, between levels of 1460
        // and 1500, that is 13 / 40 = 0.325 of the cost.
        const CFixedPoint fInvestment = (fYear - fFrom) / (fTo - fFrom) * _pTechnology->GetCost(pTable, iLevel);
        _pTechnology->SetInvestment(pTable, fInvestment);
        _pTechnology->SetLevel(pTable, iLevel, true);
    }
}

// Adds up everything that binds or divides the two countries, seen from this one. Allies of the
// same religion, culture and government come to 100 + 50 + 50 + 10 = 210; two countries with no
// ties that differ in all three, and in kind, come to -100 - 25 = -125.
int CCountry::GetStartingRelation(const CCountry& other) const
{
    const CRelation* pRelation = GetRelation(other.GetTag().GetIndex());
    if (pRelation == nullptr)
        return 0;
    const CDate today = GetGameDate();
    int iValue = 0;
    if (pRelation->LeadsUnion())
        iValue += 200;
    if (pRelation->IsInUnion())
        iValue += 200;
    if (pRelation->IsOverlord())
        iValue += 100;
    if (pRelation->IsVassal())
        iValue += 100;
    if (pRelation->HasRoyalMarriage())
        iValue += 50;
    // An alliance counts double while both countries are at war, whether or not it is the same
    // war.
    if (pRelation->HasAlliance())
        iValue += IsAtWar() && other.IsAtWar() ? 200 : 100;
    if (pRelation->HasCasusBelli())
        iValue -= 10;
    if (pRelation->GetPermanentCasusBelli())
        iValue -= 50;
    // A truce counts only without a war between the two, so the two penalties never add up.
    if (pRelation->IsAtWar())
        iValue -= 200;
    else if (pRelation->HasTruce(today))
        iValue -= 100;
    // Three steps: the same religion, another one of the same group, or a foreign group. Countries
    // that both lack a religion compare as equal.
    if (_pReligion == other.GetReligion())
        iValue += 50;
    else if (_pReligion != nullptr && other.GetReligion() != nullptr && _pReligion->GetGroup() == other.GetReligion()->GetGroup())
        iValue -= 50;
    else
        iValue -= 100;
    if (_pPrimaryCulture == other.GetPrimaryCulture())
        iValue += 50;
    else if (_pPrimaryCulture != nullptr && other.GetPrimaryCulture() != nullptr &&
             _pPrimaryCulture->GetGroup() == other.GetPrimaryCulture()->GetGroup())
        iValue += 25;
    else
        iValue -= 25;
    // Sharing the kind of government is worth as much as sharing the government itself. A
    // difference costs nothing, unlike with religion and culture.
    if (_pGovernment == other.GetGovernment())
        iValue += 10;
    else if (_pGovernment != nullptr && other.GetGovernment() != nullptr &&
             _pGovernment->HasRepublicanName() == other.GetGovernment()->HasRepublicanName())
        iValue += 10;
    return iValue;
}

void CCountry::SetStartingRelations()
{
    CCountryDatabase* pDatabase = PeekCountryDatabase();
    if (pDatabase == nullptr)
        return;
    for (int i = 0; i < pDatabase->GetCount(); ++i)
    {
        CCountry* pOther = pDatabase->GetCountry(pDatabase->GetTag(i));
        if (pOther == nullptr || !pOther->Exists())
            continue;
        // Known by its capital.
        const CProvince* pOtherCapital = pOther->GetCapitalProvince();
        // Countries whose capital this one has not discovered are left out and keep the relation
        // they have.
        if (pOtherCapital == nullptr || !pOtherCapital->IsDiscoveredBy(_tag))
            continue;
        ChangeRelation(pOther->GetTag(), CFixedPoint(GetStartingRelation(*pOther)));
    }
}

// Entry i of the historical list goes into slot i, overwriting what is there. The allowed number,
// the list and the slots each set a limit, so later slots keep their content.
void CCountry::SetStartingIdeas()
{
    const int iAllowed = _pTechnology->GetAllowedIdeas();
    for (int i = 0; i < iAllowed && i < static_cast<int>(_apHistoricalIdeas.size()) &&
                    i < static_cast<int>(_apIdeaSlots.size());
         ++i)
    {
        CIdea* pIdea = _apHistoricalIdeas[static_cast<std::size_t>(i)];
        // The history may have adopted it into this very slot already: only another slot
        // holding it makes a duplicate.
        auto held = std::find(_apIdeaSlots.begin(), _apIdeaSlots.end(), pIdea);
        // An idea held in slot 0 and listed again as entry 2 is reported. The message changes
        // nothing else: the idea is still written into its slot.
        if (held != _apIdeaSlots.end() && held - _apIdeaSlots.begin() != i)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << _tag.GetText() << " has duplicate historical idea '"
                                                        << pIdea->GetName() << "'" << std::endl;
        _apIdeaSlots[static_cast<std::size_t>(i)] = pIdea;
    }
}

// War and buildings are added up first and the leaders scale the sums afterwards. The order
// counts, since anything added after the leaders would escape their reduction.
void CCountry::SetStartingTraditions()
{
    CFixedPoint fArmy(0);
    CFixedPoint fNavy(0);
    if (IsAtWar())
        fArmy = fNavy = CFixedPoint::FromRaw(200);
    const int iArmyKind = FindModifierKindIndex(_KEYWORD_ARMY_TRADITION_);
    const int iNavyKind = FindModifierKindIndex(_KEYWORD_NAVY_TRADITION_);
    const std::vector<CBuilding*>& apBuildings = GetBuildingDatabase()->GetList();
    for (int iProvince : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iProvince);
        if (pProvince == nullptr)
            continue;
        for (const CBuilding* pBuilding : apBuildings)
        {
            if (!pProvince->HasBuilding(pBuilding))
                continue;
            // Five times the building's modifier, once for each owned province that has it.
            fArmy += pBuilding->GetModifier(iArmyKind) * CFixedPoint(5);
            fNavy += pBuilding->GetModifier(iNavyKind) * CFixedPoint(5);
        }
    }
    const CLeader* pRulersOwn = GetMonarch()->GetLeader();
    for (const CLeader* pLeader : _apLeaders)
    {
        // The ruler's own leader is free; only the others use up tradition.
        if (pLeader == pRulersOwn)
            continue;
        const int iType = pLeader->GetType();
        // These two types leave 0.49 of the tradition, the others 0.98. Factors multiply: two
        // generals leave 0.98 * 0.98, about 0.96, of the army's.
        const bool bHalved = iType == CLeader::_TYPE_DAVADIREZOZE_ || iType == CLeader::_TYPE_EXPLORER_;
        const CFixedPoint fFactor = bHalved ? CFixedPoint::FromRaw(490) : CFixedPoint::FromRaw(980);
        // Any type other than the two named here draws on the navy's tradition.
        if (iType == CLeader::_TYPE_GENERAL_ || iType == CLeader::_TYPE_DAVADIREZOZE_)
            fArmy = fArmy * fFactor;
        else
            fNavy = fNavy * fFactor;
    }
    SetArmyTradition(fArmy);
    SetNavyTradition(fNavy);
}

// Fills one slot per unit category in two passes: first from the history, then from the types the
// technology offers. Neither pass replaces a valid type already in its slot.
void CCountry::SetStartingUnitTypes()
{
    // A null pointer and an invalid type both count as an empty slot.
    auto isReal = [](const CUnitType* pType) { return pType != nullptr && pType->IsValid(); };
    auto enabled = [this](const CUnitType* pType) { return IsUnitTypeAvailable(pType); };
    // Returns the slot by reference, so that assigning to the result fills it. The category is
    // used as an index unchecked; callers must test its range first.
    auto slotOf = [this](const CUnitType* pType) -> CUnitType*&
    { return _apUnitTypes[static_cast<std::size_t>(pType->GetCategory())]; };

    // The last valid entry of a category in the file wins.
    for (auto it = _apHistoricalUnits.rbegin(); it != _apHistoricalUnits.rend(); ++it)
    {
        CUnitType* pType = *it;
        if (!isReal(pType) || !enabled(pType) || pType->GetCategory() < 0 || pType->GetCategory() >= _UNIT_SLOT_COUNT_)
            continue;
        if (!isReal(slotOf(pType)))
            slotOf(pType) = pType;
    }
    // The copy is walked from the back, so of several suitable types the last one listed takes the
    // slot.
    std::vector<CUnitType*> apEnabled;
    for (CUnitType* pType : _pTechnology->GetUnitTypes())
        apEnabled.push_back(pType);
    for (auto it = apEnabled.rbegin(); it != apEnabled.rend(); ++it)
    {
        CUnitType* pType = *it;
        if (!isReal(pType) || pType->GetCategory() < 0 || pType->GetCategory() >= _UNIT_SLOT_COUNT_)
            continue;
        const CTechnologyGroup* pGroup = pType->GetTechGroup();
        // A type without a valid group is open to everybody; otherwise its group must be the
        // country's own.
        if (pGroup != nullptr && pGroup->IsValid() && pGroup != _pTechnologyGroup)
            continue;
        if (isReal(slotOf(pType)))
            continue;
        slotOf(pType) = pType;
        // Only infantry and cavalry filled in this way are reported; the other categories are
        // filled silently.
        if (pType->GetCategory() == CUnitType::_TYPE_INFANTRY_ || pType->GetCategory() == CUnitType::_TYPE_CAVALRY_)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << _tag.GetText() << " had no default sub-unit defined for '"
                                                        << pType->GetCategoryName() << "' Assigning " << pType->GetName()
                                                        << std::endl;
    }
    // Reached with the infantry slot still empty after both passes. Country 0 and the tag XXX are
    // exempt from the message.
    if (!isReal(_apUnitTypes[CUnitType::_TYPE_INFANTRY_]) && _tag.GetIndex() != 0 && _tag.GetText() != "XXX")
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << _tag.GetText() << " can not find an infantry sub-unit for its '"
                                                    << (_pTechnologyGroup != nullptr ? _pTechnologyGroup->GetTag() : CString())
                                                    << "' technology group." << std::endl;
}
