/*
 * Runs one computer-controlled country: the King does its planning, and the code here settles
 * matters at home such as advisors, government, ideas, policies and investments. DailyUpdate
 * drives it all; MonthlyUpdate merely raises a flag, and the next DailyUpdate does the month's
 * work before the King's turn. The choosing methods read the country as const, put a worth on each
 * option with CAIWorth and send the result off as a command through PostAICommand. Several of them
 * hand lists to AIDomestic and get an index back, so those lists must keep the order of what they
 * were built from. The player's own modifier entries serve as weights for the advisor choice and
 * are reset at the start of each monthly step.
 */
#include "ai/aiplayer.h"

#include "ai/aidomestic.h"
#include "ai/aiking.h"
#include "command/setarmyplanscommand.h"
#include "military/army.h"
#include "ai/airandom.h"
#include "ai/aiworth.h"
#include "ai/aitally.h"
#include "command/changeadvisorcommand.h"
#include "command/changefogcommand.h"
#include "command/changeideacommand.h"
#include "command/changeinvestmentcommand.h"
#include "command/changepoliciescommand.h"
#include "command/changepreferedunitcommand.h"
#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/advisorpoolgroup.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/distributionsetting.h"
#include "database/advisortype.h"
#include "database/countrydatabase.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/ideagroup.h"
#include "database/modifierkind.h"
#include "database/policysetting.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/technologylevel.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/unittype.h"
#include "diplomacy/diplomaticaction.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"
#include "province/province.h"

#include <memory>
#include <vector>

namespace
{
    float ToWorth(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }

    // The outlaws think nothing of their own.
    bool IsOutlaw(const CCountryTag& tag)
    {
        // DailyUpdate stops at this test, so a country with such a tag gets no King's day, daily
        // advisor choice or army plans.
        return tag.IsRebels() || tag.IsPirates() || tag.IsNatives();
    }
}

// The King is created here and owned by the player. It gets its id at once, but its children wait
// for SpawnKing.
CAIPlayer::CAIPlayer(const CCountryTag& tag) : _tag(tag), _pKing(new CAIKing(tag))
{
    ResetWeights();
    _pKing->RegisterWithNewId();
}

CAIPlayer::~CAIPlayer()
{
    // A King whose children were never spawned is deleted without Shutdown.
    if (_bKingSpawned)
        _pKing->Shutdown();
    delete _pKing;
}

void CAIPlayer::SpawnKing()
{
    if (_bKingSpawned)
        return;
    // Set before the spawning, so a second call, even one made from within SpawnChildren, returns
    // at once.
    _bKingSpawned = true;
    _pKing->SpawnChildren();
}

// The order matters: the month's step first, then every unit's planning start, the King's day, and
// last the steps that work on what the King left behind. A country that is missing, no longer
// exists or is an outlaw leaves before any unit is touched.
void CAIPlayer::DailyUpdate()
{
    // The King's tree lies cold after the rest of the day: its first lines come meanwhile.
    _pKing->PrefetchDaily();
    // Stands before the tests below, because RunMonthlyStep does its own check of the country and
    // must lower the flag even when the day ends early.
    if (_bMonthBegun)
        RunMonthlyStep();
    CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !pCountry->Exists() || IsOutlaw(_tag))
        return;
    for (CUnit* pUnit : pCountry->GetUnits())
        pUnit->BeginAIPlanning();
    _pKing->PrefetchChildArray();
    // Switched off again on the last line. There is no return between the two, and one added there
    // would leave the remembering on after this country's day.
    RememberAISearches(true);
    _pKing->DailyUpdate();
    // The leader match's and the advisor choice's kept lists are read after the walk below;
    // the King's day has sent them out of the cache, and asked for now they come meanwhile.
    for (const char* pMember = reinterpret_cast<const char*>(&_aMatchedLeaders);
         pMember <= reinterpret_cast<const char*>(&_afCandidateWorths); pMember += 64)
        __builtin_prefetch(pMember);
    // The King's day may have ended units: the country's list holds only live ones.
    for (CUnit* pUnit : pCountry->GetUnits())
        pUnit->ClearAISubUnitList();
    if (IsAdvisorDay(_tag.GetIndex(), GetGameDate().GetDay()))
        ChooseAdvisor();
    HandleOccupiedColonies();
    AssignLeaders();
    // An empty list has nothing to answer and nothing to empty.
    if (!pCountry->GetPendingList().empty())
        AnswerPendingProposals(*pCountry, GetGameState().GetAnswerRandom());
    // Comes after the King's day and the steps above, so plans they changed today go out today.
    PostArmyPlans();
    RememberAISearches(false);
}

// Gathers the changed plans of all the country's armies into a single command. The count asked
// first covers armies of any country, so a count above zero does not mean that this country has
// one.
void CAIPlayer::PostArmyPlans()
{
    // Mostly no army anywhere has a changed plan, and the walk over the units would find none.
    CCountry* pCountry = CArmy::GetPlanChangedCount() > 0 ? PeekCountry(_tag) : nullptr;
    if (pCountry == nullptr)
        return;
    CSetArmyPlansCommand* pCommand = nullptr;
    for (CUnit* pUnit : pCountry->GetUnits())
    {
        CArmy* pArmy = pUnit->AsArmy();
        if (pArmy == nullptr || !pArmy->HasPlanChanged())
            continue;
        // Created at the first changed army, so a country without one posts nothing.
        if (pCommand == nullptr)
            pCommand = new CSetArmyPlansCommand(_tag);
        pCommand->AddEntry({pArmy->GetId(), pArmy->GetPlannedStaging(), pArmy->GetPlannedTarget(), pArmy->IsPlannedInvasion()});
        // Cleared as soon as the values are copied into the entry; otherwise the same plan would
        // be sent again the next day.
        pArmy->ClearPlanChanged();
    }
    if (pCommand != nullptr)
        PostAICommand(pCommand);
}

// Does no work itself, so several calls before the next DailyUpdate still give one monthly step.
void CAIPlayer::MonthlyUpdate()
{
    _bMonthBegun = true;
}

void CAIPlayer::RunMonthlyStep()
{
    // Lowered before the country is checked: a country that does not exist loses this month's step
    // instead of trying again every day.
    _bMonthBegun = false;
    CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !pCountry->Exists())
        return;
    // Must come before ChooseAdvisor, which values advisors with these weights.
    ResetWeights();
    ChooseAdvisor();
    ChooseGovernment();
    UpgradeUnitTypes();
    SetInvestments();
    if (pCountry->GetFreeIdeaSlots() > 0)
        ChooseIdea();
    ChoosePolicyMove();
    ScrapOutdatedShips();
    DisbandMercenaries();
    DisbandForUpkeep();
}

void CAIPlayer::OnTreasuryChanged(float fChange)
{
    _pKing->OnTreasuryChanged(fChange);
}

// Sets every weight to 1, then, for a country without a connected port, sets the weights tied to
// naval technology to 0 so that such modifiers add nothing to a weighted worth. As the reset comes
// first, a country that gains a port has its naval weights back at the next call.
void CAIPlayer::ResetWeights()
{
    // An entry already at 1 is left alone: setting it again would change nothing.
    for (int i = 0; i < GetEntryCount(); ++i)
    {
        if (GetEntry(i).GetValue() != CFixedPoint(1))
            SetModifier(i, CFixedPoint(1));
    }
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || pCountry->GetConnectedPortCount() >= 1)
        return;
    for (const CTechnologyTable* pTable : GetTechnologyDatabase()->GetTables())
    {
        if (pTable == nullptr || pTable->GetLevelCount() == 0)
            continue;
        const CTechnologyLevel& first = *pTable->GetLevel(0);
        // A table counts as naval when its first level gives shock to any of the three ship kinds;
        // the later levels are not looked at.
        const bool bNaval = first.GetBigShipShock() > CFixedPoint(0) || first.GetLightShipShock() > CFixedPoint(0)
                            || first.GetGalleyShock() > CFixedPoint(0);
        if (!bNaval)
            continue;
        SetModifier(pTable->GetInvestmentModifierKind(), CFixedPoint(0));
        SetModifier(pTable->GetCostModifierKind(), CFixedPoint(0));
    }
}

bool CAIPlayer::IsAdvisorDay(int iCountryIndex, int iDayOfMonth)
{
    // Spreads the countries over the days by the last digit. Index 23 gets days 3, 13 and 23;
    // index 41 gets days 1, 11, 21 and 31.
    return iCountryIndex % 10 == iDayOfMonth % 10;
}

const CAIWorth::SKinds& CAIPlayer::WorthKinds()
{
    // Kept between calls and built again once the number of modifier kinds no longer matches the
    // size of the kept table.
    if (!_worthKinds.has_value() || static_cast<int>(_worthKinds->_aiNeutral.size()) != GetModifierKindCount())
        _worthKinds.emplace();
    return *_worthKinds;
}

float CAIPlayer::GetWorth(const CModifierHolder& modifiers, const CCountry& country, bool bWeighted) const
{
    // With bWeighted the player itself is passed as the source of weights; null gives the plain
    // worth.
    return ToWorth(CAIWorth(country, bWeighted ? this : nullptr).Of(modifiers));
}

// Works out the worth of the hired advisors and of the pool's candidates, lets AIDomestic pick a
// candidate and a seat, and posts the change if the court's cost still fits the income. The cost
// is tested twice: as it stands, before any valuing, and again with the newcomer counted.
void CAIPlayer::ChooseAdvisor()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    CAdvisorPoolGroup* pGroup = GetGameState().GetAdvisorPool().GetGroupFor(_tag);
    const CCountryLedger& ledger = pCountry->GetLedger();
    const CFixedPoint fIncome = ledger.GetLastMonthRegularIncome();
    if (pGroup == nullptr || !AIDomestic::CourtAllowsHiring(ledger.GetLastMonthExpense(17), fIncome))
        return;
    const CAIWorth weighted(*pCountry, this, WorthKinds());
    auto worth = [&weighted](const CAdvisor& advisor) { return advisor.GetType() != nullptr ? ToWorth(weighted.Of(*advisor.GetType())) : 0.0f; };
    // The four lists are members, so their memory is reused from call to call; they must be
    // cleared before filling. The three candidate lists run in parallel, and one index serves them
    // all.
    std::vector<float>& afHired = _afHiredWorths;
    std::vector<CAdvisor*>& apCandidates = _apAdvisorCandidates;
    std::vector<float>& afCandidates = _afCandidateWorths;
    std::vector<float>& afWorths = _afCandidatePlainWorths;
    afHired.clear();
    apCandidates.clear();
    afCandidates.clear();
    afWorths.clear();
    // An empty seat is entered with worth 0 rather than skipped, so that a position in this list
    // stays the seat number.
    for (const CAdvisor* pAdvisor : pCountry->GetAdvisors())
        afHired.push_back(pAdvisor != nullptr ? worth(*pAdvisor) : 0.0f);
    for (CAdvisor* pAdvisor : pGroup->GetAdvisors())
    {
        if (pAdvisor == nullptr || !pAdvisor->CanBeHiredBy(_tag))
            continue;
        const int iHome = pAdvisor->GetLocation();
        // A location of 0 or beyond the province count gives no home, and the candidate is then
        // valued as one from outside the country.
        const CProvince* pHome = iHome > 0 && iHome < GetGameState().GetProvinceCount() ? GetGameState().GetProvince(iHome) : nullptr;
        apCandidates.push_back(pAdvisor);
        const float fWorth = worth(*pAdvisor);
        afWorths.push_back(fWorth);
        afCandidates.push_back(AIDomestic::CandidateWorth(fWorth, pHome != nullptr && pHome->GetOwnerTag() == _tag));
    }
    const AIDomestic::SAdvisorChoice choice = AIDomestic::ChooseAdvisor(afHired, afCandidates, afWorths);
    if (choice._iCandidate < 0)
        return;
    // The court with the newcomer (and without the one replaced) stays under the same share of
    // the income: one advisor's pay, charged every month, can be more than a small country earns.
    CFixedPoint fCourt = ledger.GetLastMonthExpense(17) + apCandidates[static_cast<std::size_t>(choice._iCandidate)]->GetYearlyCost(_tag);
    const std::vector<CAdvisor*>& apHired = pCountry->GetAdvisors();
    // Nothing is taken off when the seat is negative, out of range or empty, since nobody is
    // replaced then.
    if (choice._iSeat >= 0 && static_cast<std::size_t>(choice._iSeat) < apHired.size() && apHired[static_cast<std::size_t>(choice._iSeat)] != nullptr)
        fCourt -= apHired[static_cast<std::size_t>(choice._iSeat)]->GetYearlyCost(_tag);
    if (AIDomestic::CourtAllowsHiring(fCourt, fIncome))
        PostAICommand(new CChangeAdvisorCommand(_tag, apCandidates[static_cast<std::size_t>(choice._iCandidate)], choice._iSeat));
}

// Picks a government by its plain worth, without the player's weights. A country with negative
// stability or without a government makes no choice.
void CAIPlayer::ChooseGovernment()
{
    const CCountry* pCountry = PeekCountry(_tag);
    const CGovernmentDatabase* pGovernments = GetGovernmentDatabase();
    if (pCountry == nullptr || pCountry->GetGovernment() == nullptr || pCountry->GetStability() < CFixedPoint(0))
        return;
    const CAIWorth worth(*pCountry, nullptr, WorthKinds());
    std::vector<AIDomestic::SGovernmentOption> aOptions;
    int iCurrent = -1;
    for (int i = 0; i < pGovernments->GetCount(); ++i)
    {
        const CGovernment* pType = pGovernments->Get(i);
        // A null database entry still adds an option with its default values, so an option's index
        // is also its database index. The callback and the command below rely on that.
        AIDomestic::SGovernmentOption option;
        if (pType != nullptr)
        {
            option._fWorth = ToWorth(worth.Of(*pType));
            option._fAdmEfficiency = static_cast<float>(pType->GetAdmEfficiency().ToDouble());
            option._bAvailable = pType->IsValid() && pCountry->GetTechnology()->EnablesGovernmentId(pType->GetId());
            option._bRepublicanName = pType->HasRepublicanName();
            option._bRoyalMarriage = pType->AllowsRoyalMarriage();
        }
        if (pType == pCountry->GetGovernment())
            iCurrent = i;
        aOptions.push_back(option);
    }
    const int iBest = AIDomestic::ChooseGovernment(aOptions, iCurrent, [pGovernments](int iFrom, int iTo)
                                                   { return pGovernments->Get(iFrom)->IsConversionAllowed(pGovernments->Get(iTo)); });
    // The chosen government travels in a CChangeFogCommand, and nothing is posted when the best
    // one is already in place.
    if (iBest >= 0 && iBest != iCurrent)
        PostAICommand(new CChangeFogCommand(_tag, pGovernments->Get(iBest)));
}

// Goes through the country's historical unit types in peace time and asks for each valid,
// available one whose index is higher than that of the type now set for its category, or whose
// category has none set.
void CAIPlayer::UpgradeUnitTypes()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || pCountry->IsAtWar())
        return;
    for (const CUnitType* pType : pCountry->GetHistoricalUnits())
    {
        if (pType == nullptr || !pType->IsValid() || !pCountry->IsUnitTypeAvailable(pType))
            continue;
        const int iCategory = pType->GetCategory();
        // Must come before GetUnitType, which is asked by this slot number.
        if (iCategory < 0 || iCategory >= CCountry::_UNIT_SLOT_COUNT_)
            continue;
        const CUnitType* pCurrent = pCountry->GetUnitType(iCategory);
        if (pCurrent == nullptr || pType->GetIndex() > pCurrent->GetIndex())
            PostAICommand(new CChangePreferedUnitCommand(_tag, pType));
    }
}

// Gives the month of the entry's next level as one running number, or -1 when there is none: a bad
// index, a setting that is not a technology, a table at its last level or an estimate of
// DATE_NEVER. Year 1500 and month 6 give 1500 * 12 + 6 = 18006, so months of different years
// compare directly.
int CAIPlayer::GetNextLevelMonth(const CCountry& country, int iEntry)
{
    const auto& apEntries = country.GetDistribution();
    if (iEntry < 0 || iEntry >= static_cast<int>(apEntries.size()))
        return -1;
    const CDistributionSetting& setting = *apEntries[static_cast<std::size_t>(iEntry)];
    // A table at its last level has no next one, whatever date its estimate gives.
    if (dynamic_cast<const CTechnologySetting*>(&setting) == nullptr || setting.IsAtMaximum())
        return -1;
    const CDate date = setting.GetEstimatedDate();
    if (!(date < DATE_NEVER))
        return -1;
    return date.GetYear() * 12 + date.GetMonth();
}

// Adds up the fixed costs, describes every distribution entry by next level month, level and
// present value, and has AIDomestic plan new values.
void CAIPlayer::SetInvestments()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    float fFixed = static_cast<float>(pCountry->GetLedger().GetYearExpense(15).ToDouble());
    fFixed += static_cast<float>(pCountry->GetNavalMaintenanceCost(CFixedPoint(1)).ToDouble());
    fFixed += static_cast<float>(pCountry->GetLandMaintenanceCost(CFixedPoint(1)).ToDouble());
    const auto& apEntries = pCountry->GetDistribution();
    std::vector<int> aiMonths;
    std::vector<int> aiLevels;
    std::vector<float> afCurrent;
    // The three lists get one element per entry, in the distribution's order; the plan is compared
    // with afCurrent on that footing.
    for (int i = 0; i < static_cast<int>(apEntries.size()); ++i)
    {
        aiMonths.push_back(GetNextLevelMonth(*pCountry, i));
        aiLevels.push_back(apEntries[static_cast<std::size_t>(i)]->GetLevel());
        afCurrent.push_back(static_cast<float>(apEntries[static_cast<std::size_t>(i)]->GetValue().ToDouble()));
    }
    const std::vector<float> afPlan =
        AIDomestic::PlanInvestments(fFixed, static_cast<float>(pCountry->GetEstimatedMonthlyIncome().ToDouble()), GetGameDate().GetMonth(),
                                    static_cast<float>(pCountry->GetTreasury().ToDouble()), aiMonths, aiLevels);
    // A plan that AIDomestic does not count as different from the present values posts no command.
    if (!AIDomestic::InvestmentsDiffer(afCurrent, afPlan))
        return;
    std::vector<CFixedPoint> afData;
    for (const float fValue : afPlan)
        afData.push_back(CFixedPoint(fValue));
    PostAICommand(new CChangeInvestmentCommand(_tag, afData));
}

// Scores every idea the country does not have and posts the best. An idea of worth 0.5 starts at
// 50; if it allows exploring and the country may go overseas with 3 ports, it gains 10 * 3 + 50 =
// 80 and stands at 130 before noise.
void CAIPlayer::ChooseIdea()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    const int iColonists = FindModifierKindIndex(_KEYWORD_COLONISTS_);
    const int iMissionaries = FindModifierKindIndex(_KEYWORD_MISSIONARIES_);
    const CTechnologyGroup* pGroup = pCountry->GetTechnologyGroup();
    const int iPorts = pCountry->GetConnectedPortCount();
    // All conditions must hold together: a connected port, colonists, at least three provinces, a
    // port terrain share under 0.6 and a technology group modifier above 0.8.
    const bool bMayGoOverseas = iPorts >= 1 && pCountry->GetModifierTotal(iColonists) > CFixedPoint(0)
                                && pCountry->GetOwnedProvinceCount() > 2 && pCountry->GetPortTerrainShare() < CFixedPoint(0.6f)
                                && pGroup != nullptr && pGroup->GetModifier() > CFixedPoint(0.8f);
    const CAIWorth worth(*pCountry, nullptr, WorthKinds());
    CIdea* pBest = nullptr;
    float fBest = 0.0f;
    for (const CIdeaGroup* pIdeaGroup : GetIdeaDatabase()->GetGroups())
    {
        if (pIdeaGroup == nullptr)
            continue;
        for (CIdea* pIdea : pIdeaGroup->GetIdeas())
        {
            if (pIdea == nullptr || pCountry->HasIdea(pIdea))
                continue;
            float fScore = 100.0f * ToWorth(worth.Of(*pIdea));
            if (pIdea->MayExplore() && bMayGoOverseas)
                fScore += static_cast<float>(10 * iPorts + 50);
            if (pIdea->GivesCbOnReligiousEnemies())
                fScore += 100.0f * static_cast<float>(pCountry->GetModifierTotal(iMissionaries).ToDouble());
            const int iRange = AIDomestic::IdeaNoiseRange(fScore);
            // One random number is drawn for each idea scored, so skipping or reordering ideas
            // changes the numbers the later ones get. The range must not be 0, as it is the
            // divisor.
            fScore += static_cast<float>(GetAIRandom().Next() % iRange);
            fScore += static_cast<float>(AIDomestic::HistoricalIdeaBonus(pCountry->GetHistoricalIdeas(), pIdea, iRange));
            // With fBest starting at 0, an idea with a negative score is never chosen, and of two
            // equal scores the later idea wins.
            if (fScore >= fBest)
            {
                fBest = fScore;
                pBest = pIdea;
            }
        }
    }
    if (pBest != nullptr)
        PostAICommand(new CChangeIdeaCommand(_tag, pBest, pCountry->CountIdeas()));
}

// Compares each policy setting's present position with its two neighbours and posts at most one
// step. Nothing is done while the country may not change a policy.
void CAIPlayer::ChoosePolicyMove()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !pCountry->CanChangePolicy())
        return;
    const CAIWorth worth(*pCountry, nullptr, WorthKinds());
    std::vector<AIDomestic::SPolicyWorths> aWorths;
    for (const CPolicySetting* pSetting : pCountry->GetPolicySettings())
    {
        // A null setting still adds an entry, so that _iSetting of the chosen move points at the
        // right position below. At either end of the scale the neighbour that does not exist keeps
        // its default worth.
        AIDomestic::SPolicyWorths worths;
        if (pSetting != nullptr)
        {
            worths._iPosition = pSetting->GetValue();
            worths._fCurrent = ToWorth(worth.Of(*pSetting));
            // The neighbouring positions are valued as settings of their own would hold them:
            // the country's stays as it is.
            if (worths._iPosition > CPolicySetting::MIN_VALUE)
                worths._fLower = ToWorth(worth.OfPolicy(*pSetting->GetPolicy(), worths._iPosition - 1));
            if (worths._iPosition < CPolicySetting::MAX_VALUE)
                worths._fHigher = ToWorth(worth.OfPolicy(*pSetting->GetPolicy(), worths._iPosition + 1));
        }
        aWorths.push_back(worths);
    }
    const AIDomestic::SPolicyMove move = AIDomestic::ChoosePolicyMove(aWorths);
    if (move._iSetting < 0)
        return;
    std::vector<std::int32_t> aiPositions;
    for (const AIDomestic::SPolicyWorths& worths : aWorths)
        aiPositions.push_back(worths._iPosition);
    // The command carries the positions of all settings, with just the moved one altered: 3, 5, 2
    // with setting 1 moved to 6 goes out as 3, 6, 2.
    aiPositions[static_cast<std::size_t>(move._iSetting)] = move._iPosition;
    PostAICommand(new CChangePoliciesCommand(_tag, aiPositions));
}
