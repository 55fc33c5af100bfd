#include "ai/aibuildarmyplan.h"

#include "ai/aiadmiral.h"
#include "ai/aibudget.h"
#include "ai/aiking.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "command/buildunitcommand.h"
#include "command/leadertemplatecommand.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/leader.h"
#include "country/mercenarypool.h"
#include "country/monarch.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/idea.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "foundation/idregistry.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "province/militaryconstruction.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace
{
    float ToFloat(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }

    float UnitCost(const CCountry& country, int iCategory)
    {
        return ToFloat(country.GetUnitCost(iCategory, false));
    }

    // The order's own test of the money when it executes: the treasury covers the unit, with
    // the surcharge for a hire. An order the treasury cannot pay would only be refused.
    bool TreasuryCovers(const CCountry& country, int iCategory, bool bMercenary)
    {
        return !(country.GetTreasury() < country.GetUnitCost(iCategory, bMercenary));
    }

    // The owned provinces the country also controls, free of sieges and battles.
    std::vector<CProvince*> QuietProvinces(const CCountry& country)
    {
        std::vector<CProvince*> apProvinces;
        const CGameState& state = GetGameState();
        for (const int iProvince : country.GetOwnedProvinces())
        {
            CProvince* pProvince = iProvince > 0 && iProvince < state.GetProvinceCount() ? state.GetProvince(iProvince) : nullptr;
            if (pProvince != nullptr && pProvince->GetControllerTag() == country.GetTag() && !pProvince->HasSiege()
                && !pProvince->HasBattle())
                apProvinces.push_back(pProvince);
        }
        return apProvinces;
    }

    // The infantry, cavalry and artillery regiments, counted in one walk.
    int CountLandRegiments(const CUnitList& units)
    {
        int iCount = 0;
        for (const CUnit* pUnit : units)
        {
            for (const CSubUnit* pRegiment : pUnit->GetSubUnits())
            {
                const int iCategory = pRegiment->GetUnitType()->GetCategory();
                if (iCategory == CUnitType::_TYPE_INFANTRY_ || iCategory == CUnitType::_TYPE_CAVALRY_
                    || iCategory == CUnitType::_TYPE_ARTILLERY_)
                    ++iCount;
            }
        }
        return iCount;
    }

    bool IsUsable(const CUnitType* pType)
    {
        return pType != nullptr && pType->IsValid();
    }

    // Kept inputs compared with their values on the way: the first difference ends the
    // comparison, and from there on every input is read afresh into its kept place.
    class CKeptInputs
    {
    public:
        explicit CKeptInputs(bool bCompare) : _bSame(bCompare) {}

        template <typename T>
        bool operator()(T& kept, const T& value)
        {
            if (_bSame)
                _bSame = kept == value;
            if (!_bSame)
                kept = value;
            return _bSame;
        }

        bool Same() const { return _bSame; }

    private:
        bool _bSame;
    };
}

CAIBuildArmyPlan::CAIBuildArmyPlan(CAIKing* pKing) : CAIPlan(pKing) {}

void CAIBuildArmyPlan::SpawnChildren()
{
    SetWeight(PRIORITY);
    CAIPlan::SpawnChildren();
    UpdateBudgetRequest();
    SetThinkCountdown(1);
}

void CAIBuildArmyPlan::Think()
{
    SetThinkCountdown(1);
    if (IsActive())
    {
        UpdateBudgetRequest();
        switch (_iRotation % 3)
        {
        case 0:
            BuildShips();
            break;
        case 1:
            BuildLandUnit();
            break;
        default:
            BuildTransports();
            break;
        }
        ++_iRotation;
    }
    RecruitLeaders();
}

bool CAIBuildArmyPlan::ReadPriceInputs(const CCountry& country, SPriceInputs& inputs, bool bCompare)
{
    CKeptInputs take(bCompare);
    take(inputs._pCountry, &country);
    take(inputs._iIndex, country.GetTag().GetIndex());
    take(inputs._iModifiers, country.GetModifiers().GetStamp());
    take(inputs._fInflation, country.GetInflation());
    for (int iType = 0; iType < 4; ++iType)
        take(inputs._aiLeaders[iType], country.CountLeaders(iType));
    return take.Same();
}

bool CAIBuildArmyPlan::ReadTaxInputs(const CCountry& country, SPriceInputs& inputs, bool bCompare)
{
    // Compared as the country's own inputs are.
    CKeptInputs take(bCompare);
    // The direct tax as the country sums it: its controlled provinces that it owns, each
    // province's tax from its own modifiers and base tax, its controller's modifiers, and
    // whether it lies outside the group of its owner's capital.
    const CGameState& state = GetGameState();
    const int iCountries = state.GetCountryCount();
    const int iProvinces = state.GetProvinceCount();
    auto countryAt = [&state, iCountries](const CCountryTag& tag) -> const CCountry*
    { return tag.GetIndex() >= 0 && tag.GetIndex() < iCountries ? state.GetCountry(tag.GetIndex()) : nullptr; };
    const CCountry* pOwner = countryAt(country.GetTag());
    const CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
    take(inputs._pCapitalGroup, static_cast<const CProvinceGroup*>(pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr));
    const std::vector<int>& aiControlled = country.GetControlledProvinces();
    take(inputs._iProvinces, aiControlled.size());
    if (!take.Same())
        inputs._aProvinces.resize(aiControlled.size());
    auto provinceAt = [&state, iProvinces](int iProvince) -> const CProvince*
    { return iProvince > 0 && iProvince < iProvinces ? state.GetProvince(iProvince) : nullptr; };
    std::size_t i = 0;
    if (take.Same())
    {
        // Mostly everything is as kept: each kept entry is compared in place, field by field,
        // up to the first difference.
        for (; i < aiControlled.size(); ++i)
        {
            const STaxProvince& kept = inputs._aProvinces[i];
            const int iProvince = aiControlled[i];
            const CProvince* pProvince = provinceAt(iProvince);
            if (kept._iId != iProvince || kept._pProvince != pProvince)
                break;
            // An entry without a province holds nothing else.
            if (pProvince == nullptr)
                continue;
            if (kept._iOwner != pProvince->GetOwnerTag().GetIndex() || kept._iModifiers != pProvince->GetModifiers().GetStamp()
                || kept._fBaseTax != pProvince->GetBaseTax() || kept._pGroup != pProvince->GetProvinceGroup())
                break;
            const CCountry* pController = countryAt(pProvince->GetControllerTag());
            if (kept._pController != pController
                || kept._iControllerModifiers != (pController != nullptr ? pController->GetModifiers().GetStamp() : 0))
                break;
        }
        if (i == aiControlled.size())
            return true;
    }
    for (; i < aiControlled.size(); ++i)
    {
        const int iProvince = aiControlled[i];
        const CProvince* pProvince = provinceAt(iProvince);
        STaxProvince entry{iProvince, pProvince, 0, 0, CFixedPoint(0), nullptr, nullptr, 0};
        if (pProvince != nullptr)
        {
            const CCountry* pController = countryAt(pProvince->GetControllerTag());
            entry = STaxProvince{iProvince, pProvince, pProvince->GetOwnerTag().GetIndex(), pProvince->GetModifiers().GetStamp(),
                                 pProvince->GetBaseTax(), pProvince->GetProvinceGroup(), pController,
                                 pController != nullptr ? pController->GetModifiers().GetStamp() : 0};
        }
        inputs._aProvinces[i] = entry;
    }
    return false;
}

void CAIBuildArmyPlan::UpdateBudgetRequest()
{
    const CCountry* pCountry = PeekCountry(_tag);
    CAIKing* pKing = GetKing();
    if (pCountry == nullptr || pKing == nullptr)
        return;
    // The prices follow from these inputs alone, and the wanted budget, which never falls,
    // took in the dearest of them the last time they were worked out: while the inputs stay
    // as they were, the prices would change nothing. (Each kept stamp moved with any change
    // of its holder's entries.) The direct tax matters only where a leader may cost more than
    // the dearest unit and more than the wanted budget took in, which the country's own
    // inputs tell: only there are the tax inputs compared too. The budget never falls, so
    // once the tax is out of the question it stays out until the country's own inputs move,
    // and then everything is worked out afresh; the tax inputs are read only while it counts.
    if (ReadPriceInputs(*pCountry, _prices, _bPricesKnown))
    {
        const bool bTaxCounts = _prices._bLeaderMayCostMore
                                && !(_prices._bCapped && !(ToFloat(_prices._fDearestAtCap) + 1.0f > _fWantedBudget));
        if (!bTaxCounts || (_prices._bTaxRead && ReadTaxInputs(*pCountry, _prices, true)))
        {
            RequestWantedBudget(*this, _fWantedBudget, _fWantedBudget, _fBudget);
            return;
        }
    }
    _bPricesKnown = true;
    _prices._bTaxRead = false;
    CFixedPoint fDearest = pCountry->GetUnitCost(CUnitType::_TYPE_INFANTRY_, false);
    for (int iCategory = CUnitType::_TYPE_INFANTRY_ + 1; iCategory < CUnitType::_TYPE_COUNT_; ++iCategory)
        fDearest = std::max(fDearest, pCountry->GetUnitCost(iCategory, false));
    // A leader's price grows with the direct tax up to 50 of it: when even that price stays
    // within the dearest unit, the direct tax (a sum over the provinces) is not needed.
    const CFixedPoint fInflation = pCountry->GetInflation();
    const bool bCapped = !(fInflation < CFixedPoint(-100) || fInflation > CFixedPoint(100));
    bool bLeaderMayCostMore = fDearest < CFixedPoint(0) || !bCapped;
    CFixedPoint fDearestAtCap = fDearest;
    // A leader's price follows from the tax, the inflation and the count of its kind alone:
    // the kinds of an equal count share one price.
    int aiLeaders[4];
    for (int iType = 0; iType < 4; ++iType)
        aiLeaders[iType] = pCountry->CountLeaders(iType);
    auto dearestLeader = [&aiLeaders, fInflation](CFixedPoint fDirectTax)
    {
        CFixedPoint fMost;
        for (int iType = 0; iType < 4; ++iType)
        {
            if (std::find(aiLeaders, aiLeaders + iType, aiLeaders[iType]) != aiLeaders + iType)
                continue;
            const CFixedPoint fCost = GetLeaderCost(fDirectTax, fInflation, aiLeaders[iType]);
            fMost = iType == 0 ? fCost : std::max(fMost, fCost);
        }
        return fMost;
    };
    {
        const CFixedPoint fAtCap = dearestLeader(CFixedPoint(50));
        bLeaderMayCostMore = bLeaderMayCostMore || fAtCap > fDearest;
        fDearestAtCap = std::max(fDearestAtCap, fAtCap);
    }
    _prices._fDearest = fDearest;
    _prices._fDearestAtCap = fDearestAtCap;
    _prices._bLeaderMayCostMore = bLeaderMayCostMore;
    _prices._bCapped = bCapped;
    // The wanted budget only grows: when even the prices at 50 of direct tax stay within it,
    // the sum could change nothing.
    if (bLeaderMayCostMore && bCapped && !(ToFloat(fDearestAtCap) + 1.0f > _fWantedBudget))
        bLeaderMayCostMore = false;
    if (bLeaderMayCostMore)
    {
        // Taken once for the four kinds of leader; what it is summed from is kept with it.
        ReadTaxInputs(*pCountry, _prices, false);
        _prices._bTaxRead = true;
        fDearest = std::max(fDearest, dearestLeader(pCountry->GetDirectTaxIncome()));
    }
    const float fWanted = ToFloat(fDearest) + 1.0f;
    const float fBefore = _fWantedBudget;
    if (fWanted > _fWantedBudget)
        _fWantedBudget = fWanted;
    RequestWantedBudget(*this, fBefore, _fWantedBudget, _fBudget);
}

void CAIBuildArmyPlan::SpendBudget(float fCost)
{
    _fBudget -= fCost;
    CAIKing* pKing = GetKing();
    if (pKing == nullptr)
        return;
    // The treasury pays when the order executes, and the King's pool follows the treasury.
    pKing->AddMoney(fCost);
    pKing->RequestMoney(this, std::trunc(fCost));
}

void CAIBuildArmyPlan::CountRecruits(const CCountry& country, int (&aiCounts)[7]) const
{
    std::fill(std::begin(aiCounts), std::end(aiCounts), 0);
    const CGameState& state = GetGameState();
    for (const int iProvince : country.GetOwnedProvinces())
    {
        const CProvince* pProvince = iProvince > 0 && iProvince < state.GetProvinceCount() ? state.GetProvince(iProvince) : nullptr;
        if (pProvince == nullptr)
            continue;
        for (const CConstruction* pConstruction : pProvince->GetConstructions())
        {
            const auto* pRecruit = dynamic_cast<const CMilitaryConstruction*>(pConstruction);
            if (pRecruit == nullptr || pRecruit->GetCountry() != _tag || pRecruit->GetUnitType() == nullptr)
                continue;
            const int iCategory = pRecruit->GetUnitType()->GetCategory();
            if (iCategory >= 0 && iCategory < CUnitType::_TYPE_COUNT_)
                ++aiCounts[iCategory];
        }
    }
}

CProvince* CAIBuildArmyPlan::ChoosePort(const CCountry& country) const
{
    CProvince* pBest = nullptr;
    float fBest = 0.0f;
    for (CProvince* pProvince : QuietProvinces(country))
    {
        // A port already raising a unit takes no second order: the order would be refused.
        if (!pProvince->HasPort() || pProvince->HasMilitaryConstruction())
            continue;
        float fValue = ToFloat(pProvince->GetBaseTax());
        if (pProvince->IsCore(_tag))
            fValue *= 5.0f;
        if (fValue > fBest)
        {
            fBest = fValue;
            pBest = pProvince;
        }
    }
    return pBest;
}

void CAIBuildArmyPlan::PostBuild(const CUnitType* pType, const CProvince& province, std::int32_t iMercenary)
{
    const CId idRegiment = GenerateId();
    const CId idUnit = GenerateId();
    PostAICommand(new CBuildUnitCommand(_tag, pType, province.GetId(), idRegiment, idUnit, iMercenary));
}

void CAIBuildArmyPlan::BuildNavalUnit(int iCategory, int iWanted)
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    const float fCost = UnitCost(*pCountry, iCategory);
    if (fCost > _fBudget || !TreasuryCovers(*pCountry, iCategory, false))
        return;
    int aiRecruits[7];
    CountRecruits(*pCountry, aiRecruits);
    if (pCountry->GetUnits().CountSubUnitsOfCategory(iCategory) + aiRecruits[iCategory] >= iWanted)
        return;
    const CProvince* pPort = ChoosePort(*pCountry);
    if (pPort == nullptr)
        return;
    for (const CUnitType* pType : pPort->GetShipTypes())
    {
        if (pType->GetCategory() == iCategory)
        {
            SpendBudget(fCost);
            PostBuild(pType, *pPort, -1);
            return;
        }
    }
}

void CAIBuildArmyPlan::BuildShips()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    int iCategory = pCountry->GetPortTerrainShare() > CFixedPoint(0.75f) ? CUnitType::_TYPE_GALLEY_ : CUnitType::_TYPE_BIG_SHIP_;
    const CAIAdmiral* pAdmiral = GetKing()->GetAdmiral();
    int iWanted = pAdmiral != nullptr ? pAdmiral->GetWantedWarFleetSize() : WANTED_WAR_FLEET;
    if (iCategory == CUnitType::_TYPE_BIG_SHIP_)
    {
        iWanted /= 2;
        if (GetAIRandom().Next() % 100 < 50)
            iCategory = CUnitType::_TYPE_LIGHT_SHIP_;
    }
    BuildNavalUnit(iCategory, iWanted);
}

void CAIBuildArmyPlan::BuildTransports()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    const int iWanted = (pCountry->GetMaxManpower() * CFixedPoint(0.2f) + CFixedPoint(1)).ToInt();
    BuildNavalUnit(CUnitType::_TYPE_TRANSPORT_, iWanted);
}

int CAIBuildArmyPlan::GetLandTarget(float fIncome, float fInfantryCost, float fUpkeepShare, bool bWartime)
{
    const float fKeep = fInfantryCost * fUpkeepShare;
    int iTarget = 1;
    // Without income or upkeep there is nothing to divide: one regiment.
    if (fIncome > 0.0f && fKeep > 0.0f)
    {
        const float fTarget = fIncome * 0.3f / fKeep;
        iTarget = std::isfinite(fTarget) && fTarget < 1.0e9f ? static_cast<int>(fTarget) : 1000000000;
    }
    if (!bWartime)
        iTarget /= 4;
    return std::max(iTarget, 1);
}

int CAIBuildArmyPlan::RaiseTargetAgainst(int iTarget, int iEnemyRegiments)
{
    return std::max(iTarget, iEnemyRegiments + iEnemyRegiments / 10);
}

float CAIBuildArmyPlan::GetCavalryShare(CFixedPoint fInfantryFire, CFixedPoint fInfantryShock, CFixedPoint fCavalryFire,
                                        CFixedPoint fCavalryShock)
{
    const float fCavalry = ToFloat(fCavalryFire) + ToFloat(fCavalryShock);
    const float fAll = ToFloat(fInfantryFire) + ToFloat(fInfantryShock) + fCavalry;
    if (!(fAll > 0.0f))
        return 0.0f;
    const float fShare = 100.0f * fCavalry / fAll;
    if (!(fShare > 0.0f))
        return 0.0f;
    return fShare > 66.0f ? 66.0f : fShare;
}

bool CAIBuildArmyPlan::IsUpkeepTooHigh(int iRegiments, float fExpenses, float fIncome)
{
    if (iRegiments <= 0)
        return false;
    // Without income every expense is too high.
    if (!(fIncome > 0.0f))
        return true;
    return fExpenses / fIncome > 0.66f;
}

float CAIBuildArmyPlan::GetLandValue(const CCountry& country, const CProvince& province, bool bWartime) const
{
    const bool bRecruiting = province.HasMilitaryConstruction();
    if (bRecruiting && !bWartime)
        return 0.0f;
    float fValue = ToFloat(province.GetBaseTax());
    const CProvinceGroup* pGroup = province.GetProvinceGroup();
    if (pGroup != nullptr && pGroup->BordersHostile())
        fValue *= 2.0f;
    if (!country.IsAtWar() && !bRecruiting)
        fValue *= 10.0f;
    if (pGroup != nullptr && !pGroup->GetMembers().empty())
        fValue /= static_cast<float>(pGroup->GetMembers().size());
    if (province.GetCoreUnitTypes().empty())
        fValue *= 0.001f;
    return fValue;
}

void CAIBuildArmyPlan::BuildLandUnit()
{
    const CCountry* pCountry = PeekCountry(_tag);
    CAIKing* pKing = GetKing();
    if (pCountry == nullptr || pKing == nullptr)
        return;
    CMercenaryPool& pool = GetMercenaryPool();
    // The plan's own hire of an earlier day has executed by now, and left the pending list, or
    // was refused and left its mark.
    const std::int64_t iToday = GetGameDate().GetTotalDays();
    if (_iHireDay >= 0 && _iHireDay < iToday && pool.IsPending(_tag))
        pool.DropPending(_tag);
    const float fInfantryCost = UnitCost(*pCountry, CUnitType::_TYPE_INFANTRY_);
    if (fInfantryCost > _fBudget)
        return;
    const float fShare = ToFloat(GetDefines()->GetEconomy(11)) / 12.0f;
    const float fIncome = ToFloat(pCountry->GetEstimatedMonthlyIncome());
    const bool bWartime = pKing->HasWarTargets() || pCountry->IsAtWar();
    int iTarget = GetLandTarget(fIncome, fInfantryCost, fShare, bWartime);

    int aiRecruits[7];
    CountRecruits(*pCountry, aiRecruits);
    const int iRegiments = CountLandRegiments(pCountry->GetUnits()) + aiRecruits[CUnitType::_TYPE_INFANTRY_]
                           + aiRecruits[CUnitType::_TYPE_CAVALRY_] + aiRecruits[CUnitType::_TYPE_ARTILLERY_];
    if (iRegiments > 2 * pCountry->GetLandForceLimit().ToInt())
        return;
    float fExpenses = ToFloat(pCountry->GetLandMaintenanceCost(CFixedPoint(1)));
    fExpenses += ToFloat(pCountry->GetNavalMaintenanceCost(CFixedPoint(1)));
    fExpenses += ToFloat(pCountry->GetLedger().GetYearExpense(15));
    fExpenses += fShare * (fInfantryCost * static_cast<float>(aiRecruits[CUnitType::_TYPE_INFANTRY_])
                           + UnitCost(*pCountry, CUnitType::_TYPE_CAVALRY_) * static_cast<float>(aiRecruits[CUnitType::_TYPE_CAVALRY_])
                           + UnitCost(*pCountry, CUnitType::_TYPE_ARTILLERY_) * static_cast<float>(aiRecruits[CUnitType::_TYPE_ARTILLERY_]));
    if (IsUpkeepTooHigh(iRegiments, fExpenses, fIncome))
        return;
    const CGameState& state = GetGameState();
    // The target only rises and serves only the test below: once above the regiments, no
    // enemy's army can change the answer.
    for (int i = 0; i < state.GetCountryCount() && iTarget <= iRegiments; ++i)
    {
        const CCountry* pOther = state.GetCountry(i);
        if (pOther == nullptr || pOther == pCountry)
            continue;
        if (pKing->IsAtWarWith(*pCountry, pOther->GetTag()) || pKing->IsWarTarget(pOther->GetTag()))
            iTarget = RaiseTargetAgainst(iTarget, CountLandRegiments(pOther->GetUnits()));
    }
    if (iRegiments >= iTarget)
        return;
    const std::vector<CProvince*> apCandidates = QuietProvinces(*pCountry);
    CProvince* pChosen = nullptr;
    float fBest = 0.0f;
    for (CProvince* pProvince : apCandidates)
    {
        const float fValue = GetLandValue(*pCountry, *pProvince, bWartime);
        if (fValue > fBest)
        {
            fBest = fValue;
            pChosen = pProvince;
        }
    }
    if (pChosen == nullptr || pool.IsPending(_tag))
        return;

    const CTechnologyState* pTechnology = pCountry->GetTechnology();
    const float fCavalryShare = pTechnology == nullptr ? 0.0f
                                                       : GetCavalryShare(pTechnology->GetInfantryFire(), pTechnology->GetInfantryShock(),
                                                                         pTechnology->GetCavalryFire(), pTechnology->GetCavalryShock());
    int iCategory = static_cast<float>(GetAIRandom().Next() % 100) < fCavalryShare ? CUnitType::_TYPE_CAVALRY_ : CUnitType::_TYPE_INFANTRY_;
    if (IsUsable(pCountry->GetUnitType(CUnitType::_TYPE_ARTILLERY_)) && GetAIRandom().Next() % 100 < 10)
        iCategory = CUnitType::_TYPE_ARTILLERY_;
    if (_fBudget < UnitCost(*pCountry, iCategory))
        iCategory = CUnitType::_TYPE_INFANTRY_;

    const bool bRecruiting = pChosen->HasMilitaryConstruction();
    const std::vector<CUnitType*> apCoreTypes = pChosen->GetCoreUnitTypes();
    const CTechnologyGroup* pGroup = pCountry->GetTechnologyGroup();
    const int iGroup = pGroup != nullptr ? pGroup->GetId() : -1;
    // A hire adds a regiment where one is already being raised, which only wartime chooses; a
    // province that can raise its own raises it. Hired wherever core types stood, every
    // regiment was a hire, and every hire went at the next peace, or the next month when hired
    // in peace (CAIPlayer::DisbandMercenaries), to be hired again. Only the offers the hires of
    // the day's other computer players have not already claimed count: an order for a company
    // already taken would be refused.
    if (bRecruiting && iGroup >= 0 && pool.GetCount(iGroup) > pool.CountPending(iGroup))
    {
        const CUnitType* pType = pool.GetUnitType(iGroup, iCategory);
        if (!IsUsable(pType))
            pType = pool.GetUnitType(iGroup, CUnitType::_TYPE_INFANTRY_);
        const CProvince* pHome = pool.GetFirst(iGroup);
        if (!IsUsable(pType) || pHome == nullptr || !TreasuryCovers(*pCountry, pType->GetCategory(), true))
            return;
        SpendBudget(UnitCost(*pCountry, pType->GetCategory()));
        PostBuild(pType, *pChosen, pHome->GetId());
        pool.AddPending(_tag);
        _iHireDay = iToday;
        return;
    }
    if (bRecruiting || apCoreTypes.empty())
        return;
    const CUnitType* pType = apCoreTypes.front();
    for (const CUnitType* pCore : apCoreTypes)
    {
        if (pCore->GetCategory() == iCategory)
        {
            pType = pCore;
            break;
        }
    }
    // The order's own test: without the manpower of a regiment it is refused, day after day,
    // and the budget it was charged to would be asked for again each time.
    if (!pCountry->CanBuildUnit(*pChosen, *pType))
        return;
    SpendBudget(UnitCost(*pCountry, pType->GetCategory()));
    PostBuild(pType, *pChosen, -1);
}

void CAIBuildArmyPlan::TryLeader(const CCountry& country, int iType)
{
    if (country.CanRecruitLeader(iType) && ToFloat(GetLeaderCost(iType, _tag)) > _fBudget)
        PostAICommand(new CCreateLeaderCommand(_tag, iType));
}

void CAIBuildArmyPlan::RecruitLeaders()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    // The ships and regiments (walks of every unit) are counted only on the ways that ask.
    std::optional<int> iShipCount;
    auto ships = [pCountry, &iShipCount]
    {
        if (!iShipCount.has_value())
            iShipCount = pCountry->GetUnits().GetNumNavySubUnits();
        return *iShipCount;
    };
    const int iGenerals = pCountry->CountLeaders(0);
    const int iAdmirals = pCountry->CountLeaders(1);
    // Whether an idea allows exploring is asked only on the way that needs it.
    auto mayExplore = [pCountry]
    {
        return std::any_of(pCountry->GetIdeas().begin(), pCountry->GetIdeas().end(),
                           [](const CIdea* pIdea) { return pIdea != nullptr && pIdea->IsValid() && pIdea->MayExplore(); });
    };
    const bool bPort = pCountry->GetConnectedPortCount() > 0;
    const bool bAtWar = pCountry->IsAtWar();
    const CMonarch* pRuler = pCountry->GetMonarch();
    if (bAtWar && pRuler != nullptr && pRuler->GetLeader() == nullptr
        && pCountry->GetArmyTradition() * CFixedPoint(10) < CFixedPoint(pRuler->GetMIL()) && pCountry->CanRulerLead())
    {
        PostAICommand(new CConvertKingCommand(_tag));
        return;
    }
    const bool bWantGeneral = iGenerals < 1 || iGenerals < pCountry->GetUnits().GetNumArmySubUnits() / 10;
    auto wantAdmiral = [iAdmirals, &ships] { return iAdmirals < 1 || iAdmirals < ships() / 10; };
    if (bWantGeneral)
        TryLeader(*pCountry, 0);
    else if (bAtWar)
    {
        if (bPort && wantAdmiral())
            TryLeader(*pCountry, 1);
    }
    else if (bPort && wantAdmiral())
        TryLeader(*pCountry, 1);
    else if (mayExplore())
    {
        if (bPort && ships() > 0 && pCountry->CountLeaders(3) < 1)
            TryLeader(*pCountry, 3);
        else if (pCountry->GetProvinceGroups().size() > 1 && pCountry->CountLeaders(2) < 1 && !bAtWar)
            TryLeader(*pCountry, 2);
    }
}
