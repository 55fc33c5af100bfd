// The country's day, month and year: their steps in the written order, each step the call of
// the rule that owns it.
#include "country/country.h"

#include "country/advisor.h"
#include "country/countrysteplistener.h"
#include "country/empire.h"
#include "country/leader.h"
#include "country/loan.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "country/subsidies.h"
#include "database/countrydatabase.h"
#include "database/databasetext.h"
#include "database/government.h"
#include "database/technologystate.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "military/war.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "military/revolts.h"
#include "military/unit.h"
#include "province/province.h"

#include <algorithm>
#include <cstddef>

namespace
{
    // Leaders are safe in their first two years; from twenty on each year adds a chance.
    constexpr int LEADER_SAFE_YEARS = 2;
    constexpr int LEADER_PRIME_YEARS = 20;
    constexpr int LEADER_DEATH_DIVISOR = 9125;
    constexpr int RANDOM_LEADER_DEATH = 12;
    constexpr int REGENCY_YEARS = 3;
    constexpr int REGENCY_DIVISOR = 500;
    constexpr int RANDOM_REGENCY = 13;

    CCountryStepListener* s_pStepListener = nullptr;

    void Announce(const CCountry& country, CCountryStepListener::EUpdate eUpdate, int iStep)
    {
        if (s_pStepListener != nullptr)
            s_pStepListener->OnCountryStep(country, eUpdate, iStep);
    }

    void AnnounceDay(const CCountry& country, int iStep) { Announce(country, CCountryStepListener::_DAY_, iStep); }
    void AnnounceMonth(const CCountry& country, int iStep) { Announce(country, CCountryStepListener::_MONTH_, iStep); }

    // The country of a real tag of the database (not the null tag, not "XXX"), or null.
    CCountry* FindRealCountry(const CCountryTag& tag)
    {
        CCountryDatabase* pDatabase = PeekCountryDatabase();
        const int iIndex = tag.GetIndex();
        if (pDatabase == nullptr || iIndex <= 0 || iIndex >= pDatabase->GetCount() || tag.IsXXX())
            return nullptr;
        return pDatabase->GetCountry(tag);
    }
}

void SetCountryStepListener(CCountryStepListener* pListener)
{
    s_pStepListener = pListener;
}

// ---- the day

void CCountry::DailyUpdate()
{
    AnnounceDay(*this, 2);
    CheckCapital();
    AnnounceDay(*this, 3);
    HandleDueLoans();
    AnnounceDay(*this, 4);
    UpdateLeaderDeaths();
    AnnounceDay(*this, 5);
    UpdateRuler();
    AnnounceDay(*this, 6);
    ExpireComputerOffers();
    AnnounceDay(*this, 7);
    UpdateUnitsOfTheDay();
}

void CCountry::UpdateLeaderDeaths()
{
    const int iYear = GetGameDate().GetYear();
    const CLeader* pRulersOwn = GetMonarch()->GetLeader();
    // Asks nothing but the leader and draws: the list stays as it is.
    const auto Dies = [iYear, pRulersOwn](const CLeader* pLeader)
    {
        const int iAge = iYear - pLeader->GetActivationDate().GetYear();
        if (iAge < LEADER_SAFE_YEARS || pLeader == pRulersOwn)
            return false;
        const int iChance = std::max(iAge - LEADER_PRIME_YEARS, 0) + 1;
        return GetRandom(RANDOM_LEADER_DEATH) % LEADER_DEATH_DIVISOR < iChance;
    };
    const auto Bury = [this](CLeader* pLeader)
    {
        CUnit* pUnit = pLeader->GetUnit();
        if (GetGameState().GetPlayerTag().GetIndex() == _tag.GetIndex() && _tag.NamesCountry())
        {
            CList<CMessageValue> values = GetMessageValues();
            values.AddTail(CMessageValue("NAME", pLeader->GetName()));
            values.AddTail(CMessageValue("TYPE", pLeader->GetTypeText()));
            values.AddTail(CMessageValue("MESSENGER", GetDatabaseText("MESSAGE_HEAD_MARS", __FILE__, __LINE__)));
            CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
            const CMessage message(pTypes->Find("LEADERDIED"), values, _tag, nullptr, _tag, CString(),
                                   pUnit != nullptr ? pUnit->GetId() : NULL_ID);
            pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
        }
        if (pUnit != nullptr)
            pUnit->SetLeader(GetNullLeader());
        RemoveLeader(pLeader);
    };
    // Most days nobody dies: the list is walked in place up to the first death, and from
    // there on, as it stood, from a copy (the dead leave the list on the way).
    std::size_t iFirst = 0;
    while (iFirst < _apLeaders.size() && !Dies(_apLeaders[iFirst]))
        ++iFirst;
    if (iFirst == _apLeaders.size())
        return;
    const std::vector<CLeader*> apRest(_apLeaders.begin() + static_cast<std::ptrdiff_t>(iFirst), _apLeaders.end());
    Bury(apRest[0]);
    for (std::size_t i = 1; i < apRest.size(); ++i)
    {
        if (Dies(apRest[i]))
            Bury(apRest[i]);
    }
}

void CCountry::UpdateRuler()
{
    bool bElect = false;
    const CEmpire& empire = GetGameState().GetEmpire();
    const bool bEmperor = empire.GetEmperor().GetIndex() == _tag.GetIndex();
    if (!Exists())
    {
        bElect = bEmperor;
    }
    else
    {
        if (OnPersonalUnion())
        {
            OnNewMonarch();
            bElect = true;
        }
        if (GetMonarch()->IsRegent())
        {
            bElect = true;
            CDate regencyEnd = _rulerSince;
            regencyEnd.AddYears(REGENCY_YEARS);
            // A war fought over this succession holds the regency open.
            if (regencyEnd < GetGameDate() && !IsSuccessionFoughtOver() && GetRandom(RANDOM_REGENCY) % REGENCY_DIVISOR < 1)
                OnNewMonarch();
        }
    }
    const bool bRepublic = _pGovernment != nullptr && _pGovernment->IsValid() && _pGovernment->HasRepublicanName();
    if ((bRepublic || bElect) && bEmperor)
    {
        GetGameState().GetEmpire().ElectEmperor(
            [](const CCountry& elector)
            {
                // Every elector weighs its vote afresh before it is counted.
                CCountry* pElector = GetCountryDatabase()->Get(elector.GetTag().GetIndex());
                pElector->UpdateImperialVote();
                return pElector->GetImperialVote();
            });
    }
}

bool CCountry::IsSuccessionFoughtOver() const
{
    if (!IsAtWar())
        return false;
    for (const CWar* pWar : GetGameState().GetActiveWars())
    {
        if (pWar->IsSuccessionWar() && pWar->GetSuccessionTarget().GetIndex() == _tag.GetIndex())
            return true;
    }
    return false;
}

void CCountry::UpdateUnitsOfTheDay()
{
    CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return;
    const bool bComputer = pState->IsComputerControlled(_tag);
    // The next node is taken first: an emptied army leaves the list on the way. The units,
    // their nodes and provinces lie apart in memory, so the walk asks ahead for them: the
    // unit after the next and the node after that, and the next unit's province and route
    // (asked only: whatever a step changes is read afresh by the step that uses it).
    for (CUnitList::CNode* pNode = _units.GetHead(); pNode != nullptr;)
    {
        CUnitList::CNode* pNext = pNode->GetNext();
        if (pNext != nullptr)
        {
            if (const CUnitList::CNode* pAfter = pNext->GetNext())
            {
                pAfter->GetValue()->PrefetchDailyMembers();
                __builtin_prefetch(pAfter->GetNext());
            }
            const CUnit* pComing = pNext->GetValue();
            if (const CProvince* pLocation = pComing->GetLocation())
                pLocation->PrefetchForUnitStep();
            __builtin_prefetch(pComing->GetPath().GetHead());
        }
        CUnit* pUnit = pNode->GetValue();
        pUnit->DailyUpdate();
        if (pUnit->GetNumSubUnits() == 0 && pUnit->IsArmy() && bComputer)
            pState->DeleteUnit(pUnit);
        pNode = pNext;
    }
}

// ---- the month

void CCountry::MonthlyUpdate()
{
    AnnounceMonth(*this, 1);
    GiveUpSaturatedShares();
    AnnounceMonth(*this, 2);
    const CFixedPoint fShared = ClampShares();
    AnnounceMonth(*this, 3);
    GiveUnsharedToTreasury(fShared);
    AnnounceMonth(*this, 4);
    UpdateAcceptedCultures(false);
    AnnounceMonth(*this, 5);
    UpdateCores(false);
    AnnounceMonth(*this, 6);
    BookSubsidies();
    AnnounceMonth(*this, 7);
    OnTriggeredModifiers();
    AnnounceMonth(*this, 8);
    UpdateModifiers();
    AnnounceMonth(*this, 9);
    UpdateMaxManpower();
    AnnounceMonth(*this, 10);
    UpdateBlockadeShare();
    AnnounceMonth(*this, 11);
    BookMonthlyTax();
    AnnounceMonth(*this, 12);
    AddProductionIncome();
    AnnounceMonth(*this, 13);
    BookDutiesAndFees();
    AnnounceMonth(*this, 14);
    GainMonthlyManpower();
    AnnounceMonth(*this, 15);
    GainMonthlyTraditions();
    AnnounceMonth(*this, 16);
    MonthlyPrestige();
    AnnounceMonth(*this, 17);
    MonthlyReputation();
    AnnounceMonth(*this, 18);
    MonthlyWarExhaustion();
    AnnounceMonth(*this, 19);
    MonthlyInflation();
    AnnounceMonth(*this, 20);
    PayInterest();
    AnnounceMonth(*this, 21);
    UpdateAdvisorDeaths();
    AnnounceMonth(*this, 22);
    PayMaintenance();
    AnnounceMonth(*this, 23);
    _fEstimatedMonthlyIncome = std::max(_fCurrentIncome, CFixedPoint::FromRaw(1));
    AnnounceMonth(*this, 24);
    const int iSpriteLevel = _pTechnology->GetSpriteLevel();
    InvestMonthlyIncome();
    AnnounceMonth(*this, 25);
    _ledger.EndMonth();
    AnnounceMonth(*this, 26);
    HelpComputerPlayer();
    AnnounceMonth(*this, 27);
    RefreshUnitGraphics(iSpriteLevel);
    AnnounceMonth(*this, 28);
    PostBankLoanOrBankruptcy();
    AnnounceMonth(*this, 29);
    GrowEnvoys();
    AnnounceMonth(*this, 30);
    MonthlyRelations();
    AnnounceMonth(*this, 31);
    UpdateUnitsOfTheMonth();
    AnnounceMonth(*this, 32);
    GetRevolts().MonthlyCountry(*this);
    AnnounceMonth(*this, 33);
    GiveUpSaturatedShares();
}

void CCountry::GiveUpSaturatedShares()
{
    if (_apDistribution.empty())
        return;
    CDistributionSetting& treasury = *_apDistribution.front();
    for (std::size_t i = 1; i < _apDistribution.size(); ++i)
    {
        CDistributionSetting& setting = *_apDistribution[i];
        if (setting.IsAtMaximum())
        {
            treasury.SetValue(treasury.GetValue() + setting.GetValue());
            setting.SetValue(CFixedPoint(0));
        }
    }
}

CFixedPoint CCountry::ClampShares()
{
    // The commands store any share; the month puts them in order here.
    CFixedPoint fSum(0);
    for (const std::unique_ptr<CDistributionSetting>& pSetting : _apDistribution)
    {
        const CFixedPoint fShare = std::clamp(pSetting->GetValue(), CFixedPoint(0), std::max(CFixedPoint(1) - fSum, CFixedPoint(0)));
        pSetting->SetValue(fShare);
        fSum += fShare;
    }
    return fSum;
}

void CCountry::GiveUnsharedToTreasury(CFixedPoint fShared)
{
    if (!_apDistribution.empty() && CFixedPoint(1) - fShared > CFixedPoint(0))
        _apDistribution.front()->SetValue(_apDistribution.front()->GetValue() + CFixedPoint(1) - fShared);
}

void CCountry::BookSubsidies()
{
    // The relations lie apart in memory and few pay subsidies: the one after next is asked of
    // memory while one is looked at.
    constexpr std::size_t AHEAD = 2;
    for (std::size_t i = 0; i < _apRelations.size(); ++i)
    {
        if (i + AHEAD < _apRelations.size())
            __builtin_prefetch(_apRelations[i + AHEAD]);
        const CRelation* pRelation = _apRelations[i];
        if (!pRelation->HasSubsidies())
            continue;
        const std::shared_ptr<CSubsidies> pSubsidies = pRelation->GetSubsidies();
        if (pSubsidies == nullptr)
            continue;
        const CFixedPoint fAmount(pSubsidies->GetAmount());
        if (pSubsidies->GetFirst().GetIndex() == _tag.GetIndex())
            Spend(CCountryLedger::_EXPENSE_SUBSIDIES_, fAmount);
        else
            AddIncome(CCountryLedger::_INCOME_SUBSIDIES_, fAmount);
    }
}

void CCountry::BookMonthlyTax()
{
    // The tribute is half the month's tax, paid on top: the whole tax is still booked as the
    // vassal's own income.
    const CFixedPoint fTax = GetYearlyTaxIncome() / CFixedPoint(12);
    if (CCountry* pOverlord = FindRealCountry(_overlord))
    {
        const CFixedPoint fTribute = fTax / CFixedPoint(2);
        pOverlord->AddIncome(CCountryLedger::_INCOME_VASSAL_, fTribute);
        Spend(CCountryLedger::_EXPENSE_TRIBUTE_, fTribute);
    }
    AddIncome(CCountryLedger::_INCOME_TAX_, fTax);
}

void CCountry::BookDutiesAndFees()
{
    CFixedPoint fDuties(0);
    CFixedPoint fFees(0);
    for (int iProvince : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iProvince);
        if (pProvince == nullptr)
            continue;
        fDuties += pProvince->GetLocalTradeIncome();
        if (pProvince->IsCenterOfTradeSeat())
            fFees += pProvince->GetCotSeatIncome();
    }
    const CFixedPoint fMonths(12);
    AddIncome(CCountryLedger::_INCOME_EXPORT_DUTIES_, fDuties / fMonths);
    AddIncome(CCountryLedger::_INCOME_HARBOUR_FEES_, fFees / fMonths);
}

void CCountry::GainMonthlyManpower()
{
    CFixedPoint fGain = GetMonthlyManpowerGain();
    if (fGain > _fMaximumManpower - _fManpower)
        fGain = _fMaximumManpower - _fManpower;
    // Manpower above the maximum is kept, not cut.
    if (fGain > CFixedPoint(0))
        _fManpower += fGain;
}

void CCountry::GainMonthlyTraditions()
{
    AddArmyTradition(GetModifier(_KEYWORD_ARMY_TRADITION_) / CFixedPoint(12));
    AddNavyTradition(GetModifier(_KEYWORD_NAVY_TRADITION_) / CFixedPoint(12));
}

void CCountry::MonthlyPrestige()
{
    const CFixedPoint fMonths(12);
    _fPrestige = _fPrestige * (CFixedPoint(1) - GetModifier(_KEYWORD_PRESTIGE_DECAY_) / fMonths);
    AddPrestige(GetModifier(_KEYWORD_PRESTIGE_) / fMonths);
}

void CCountry::MonthlyWarExhaustion()
{
    // The whole modifier each month, not a twelfth.
    _fWarExhaustion += GetModifier(_KEYWORD_WAR_EXHAUSTION_);
    if (_fWarExhaustion < CFixedPoint(0))
        _fWarExhaustion = CFixedPoint(0);
    if (_fWarExhaustion > GetModifier(_KEYWORD_MAX_WAR_EXHAUSTION_))
        _fWarExhaustion = GetModifier(_KEYWORD_MAX_WAR_EXHAUSTION_);
}

void CCountry::MonthlyInflation()
{
    const CFixedPoint fMonths(12);
    CFixedPoint fInflation = GetTreasuryShare() / fMonths + GetGoldInflation() / fMonths;
    const CGameState* pState = PeekGameState();
    // The difficulty is the game state's synchronised value, the same on every machine.
    if (pState != nullptr && pState->IsComputerControlled(_tag) && pState->GetDifficulty() >= 2)
        fInflation = fInflation * CFixedPoint::FromRaw(330);
    _fInflation = std::clamp(_fInflation + fInflation - GetInflationReduction() / fMonths, CFixedPoint(0), CFixedPoint(1000));
}

void CCountry::PayInterest()
{
    for (const CLoan* pLoan : _apLoans)
    {
        const CFixedPoint fCost = CFixedPoint(pLoan->GetAmount()) * (CFixedPoint(pLoan->GetInterest()) / CFixedPoint(1200));
        Spend(CCountryLedger::_EXPENSE_INTEREST_, fCost);
        if (pLoan->IsBankLoan())
            continue;
        if (CCountry* pLender = FindRealCountry(pLoan->GetLender()))
            pLender->AddIncome(CCountryLedger::_INCOME_LOAN_, fCost);
    }
}

void CCountry::UpdateAdvisorDeaths()
{
    const CDate today = GetGameDate();
    // A copy: a dead advisor leaves the list on the way.
    const std::vector<CAdvisor*> apAdvisors = _apAdvisors;
    for (CAdvisor* pAdvisor : apAdvisors)
    {
        if (!pAdvisor->ShouldDie(today))
        {
            // The yearly cost, charged in full every month.
            Spend(CCountryLedger::_EXPENSE_COURT_, pAdvisor->GetYearlyCost(_tag));
            continue;
        }
        RemoveAdvisor(pAdvisor);
        pAdvisor->OnDeath(_tag);
    }
}

void CCountry::InvestMonthlyIncome()
{
    CFixedPoint fTotal(0);
    for (const std::unique_ptr<CDistributionSetting>& pSetting : _apDistribution)
        fTotal += pSetting->Invest(_fCurrentIncome);
    AddToTreasury(fTotal);
    _fCurrentIncome = CFixedPoint(0);
}

void CCountry::HelpComputerPlayer()
{
    const CGameState* pState = PeekGameState();
    const CFixedPoint fInterest = _ledger.GetLastMonthExpense(CCountryLedger::_EXPENSE_INTEREST_);
    if (pState != nullptr && pState->IsComputerControlled(_tag) && _fTreasury < CFixedPoint(100) && fInterest > CFixedPoint(0))
        AddToTreasury(CFixedPoint(2) * fInterest);
}

void CCountry::RefreshUnitGraphics(int iSpriteLevelBefore)
{
    if (_pTechnology->GetSpriteLevel() <= iSpriteLevelBefore)
        return;
    // Each unit's model is made again on its next quiet day.
    for (CUnit* pUnit : _units)
        if (pUnit != nullptr)
            pUnit->RequestGraphicsRefresh();
}

void CCountry::GrowEnvoys()
{
    // Each pool grows by a twelfth of the modifier of its own name (its save key), never by
    // position: the modifier kinds stand in another order than the envoy kinds.
    for (CEnvoyCount& envoys : _aEnvoys)
        envoys.AddCount(GetModifier(envoys.GetKeyword()) / CFixedPoint(12));
}

void CCountry::UpdateUnitsOfTheMonth()
{
    // The next node is taken first: the unit may leave the list in its step.
    for (CUnitList::CNode* pNode = _units.GetHead(); pNode != nullptr;)
    {
        CUnitList::CNode* pNext = pNode->GetNext();
        pNode->GetValue()->MonthlyUpdate();
        pNode = pNext;
    }
}

// ---- the year

void CCountry::YearlyUpdate()
{
    Announce(*this, CCountryStepListener::_YEAR_, 1);
    AddIncome(CCountryLedger::_INCOME_YEARLY_TAX_, GetDirectTaxIncome());
    Announce(*this, CCountryStepListener::_YEAR_, 2);
    _ledger.EndYear();
}
