/*
 * Once per think the agent rates diplomatic actions towards the countries it may approach and
 * sends at most one command. Think drops a stale war target, sets the next countdown, gathers the
 * core holders and access candidates, then runs the wartime or the peacetime walk. Both walks feed
 * their proposals through Consider, which keeps the highest in _pBest and _fBestScore, so both
 * must be reset before a walk begins. In peace a war target held by the agent is passed to the
 * King, and StartWar goes through the King's targets with the defend plan as judge. A war or claim
 * sent ends the think; otherwise SendBestCandidate sends the winner if it scored above 50.
 */
#include "ai/aidiplomatagent.h"

#include "ai/aidefendplan.h"
#include "ai/aiking.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "command/diplomaticactioncommand.h"
#include "country/country.h"
#include "country/empire.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "diplomacy/allianceaction.h"
#include "diplomacy/annexationaction.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/embargoaction.h"
#include "diplomacy/guaranteeaction.h"
#include "diplomacy/insultaction.h"
#include "diplomacy/milaccessaction.h"
#include "diplomacy/royalmarriageaction.h"
#include "diplomacy/tradeagreementaction.h"
#include "diplomacy/vassalaction.h"
#include "foundation/prefetch.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>

namespace
{
    // The walks over every country ask for the one this many ahead.
    constexpr int APPROACH_AHEAD = 4;

    // Subscribed in this order; kinds 14 and 20 to 23 are raised by nothing yet.
    constexpr int AGENT_EVENTS[] = {CGameEventListener::_EVENT_LEFT_WAR_, CGameEventListener::_EVENT_JOINED_WAR_, 20, 21, 14,
                                    22, 23, CGameEventListener::_EVENT_18_};
    constexpr int AGENT_EVENTS_LEFT[] = {CGameEventListener::_EVENT_18_, CGameEventListener::_EVENT_LEFT_WAR_,
                                         CGameEventListener::_EVENT_JOINED_WAR_, 20, 21, 14, 22, 23, 24, 25, 26, 27};

    // Rebels, natives and pirates have tags too, but CountryToApproach turns them away, so no
    // action is rated for them.
    bool IsOutlaw(const CCountryTag& tag)
    {
        return tag.IsRebels() || tag.IsNatives() || tag.IsPirates();
    }

    // Compares by country index. The collectors ask it before adding, which keeps their lists free
    // of duplicates.
    bool Lists(const std::vector<CCountryTag>& aTags, const CCountryTag& tag)
    {
        return std::any_of(aTags.begin(), aTags.end(),
                           [&tag](const CCountryTag& entry) { return entry.GetIndex() == tag.GetIndex(); });
    }

    // Null when the country has no capital province; the route search in CollectAccessCandidates
    // accepts that for either end.
    CProvinceGroup* CapitalGroupOf(const CCountry& country)
    {
        const CProvince* pCapital = country.GetCapitalProvince();
        return pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr;
    }

    // Only the first member is asked, and an empty group counts as having no port.
    bool HasPort(const CProvinceGroup& group)
    {
        return !group.GetMembers().empty() && group.GetMembers().front()->HasPort();
    }

    // The sender's test and whether the action can take effect at all: a marriage proposed to
    // a country already married would only be refused when it executes.
    bool MaySend(const CDiplomaticAction& action)
    {
        return action.CanSend() && action.IsPossible();
    }
}

CAIDiplomatAgent::CAIDiplomatAgent(CAIKing* pKing) : CAIDomainAgent(pKing) {}

CAIDiplomatAgent::~CAIDiplomatAgent() = default;

void CAIDiplomatAgent::SpawnChildren()
{
    CAIDomainAgent::SpawnChildren();
    for (int iKind : AGENT_EVENTS)
        Subscribe(iKind, IsPlan());
    // The remainder 0 to 2 plus 1 puts the first think at a countdown of 1 to 3, much sooner than
    // the 10 to 24 that ScheduleNextThink sets afterwards.
    SetThinkCountdown(GetAIRandom().Next() % 3 + 1);
}

void CAIDiplomatAgent::DetachChildren()
{
    for (int iKind : AGENT_EVENTS_LEFT)
        Unsubscribe(iKind);
    CAIDomainAgent::DetachChildren();
}

void CAIDiplomatAgent::ScheduleNextThink()
{
    SetThinkCountdown(GetAIRandom().Next() % 15 + 10);
}

// Tag and score change together; an empty tag with score 0 means the agent has no target of its
// own.
void CAIDiplomatAgent::SetWarTarget(const CCountryTag& tag, float fScore)
{
    _warTarget = tag;
    _fWarTargetScore = fScore;
}

void CAIDiplomatAgent::Send(CDiplomaticAction& action)
{
    // The command is released from its smart pointer, so from here on it belongs to the receiver
    // and must not be touched again. The action stays with the caller.
    PostAICommand(action.CreateCommand().release());
}

void CAIDiplomatAgent::Consider(std::unique_ptr<CDiplomaticAction> pAction, float fScore)
{
    // The comparison is strict: on a tie the proposal offered first stays. As Think starts from 0,
    // a score of 0 or below can never win, and a losing action is destroyed when this returns.
    if (fScore > _fBestScore)
    {
        _pBest = std::move(pAction);
        _fBestScore = fScore;
    }
}

void CAIDiplomatAgent::Consider(const CDiplomaticAction& action, float fScore)
{
    if (fScore > _fBestScore)
    {
        // The clone is made for a new best only, so callers can rate actions living on the stack
        // and pay for a copy just when one wins.
        _pBest = action.Clone();
        _fBestScore = fScore;
    }
}

// Keeps the agent from pestering human players: countries run by the computer cost nothing, and
// neither does one without a relation record.
float CAIDiplomatAgent::GetContactPenalty(const CCountryTag& tag) const
{
    if (GetGameState().IsComputerControlled(tag))
        return 0.0f;
    const CCountry* pOwn = PeekCountry(_tag);
    const CRelation* pRelation = pOwn != nullptr ? pOwn->GetRelation(tag.GetIndex()) : nullptr;
    if (pRelation == nullptr)
        return 0.0f;
    // The record holds the end of the month's pause after the diplomat went.
    const int iSent = pRelation->GetLastSendDiplomat().GetTotalMonths() - 1;
    // Ten points for each month left of 24 since the last diplomat. With a diplomat sent in month
    // 100 and today in month 106, 100 + 24 - 106 leaves 18 months, a penalty of 180; from month
    // 124 on it is 0.
    return 10.0f * static_cast<float>(std::max(0, iSent + 24 - GetGameDate().GetTotalMonths()));
}

// Lists each foreign owner of a province that is one of our cores, once. The list is emptied
// first, so it never carries over holders from an earlier think.
void CAIDiplomatAgent::CollectCoreHolders()
{
    _aCoreHolders.clear();
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return;
    for (int iProvince : pOwn->GetCores())
    {
        const CProvince* pProvince = CProvince::FindProvince(iProvince);
        if (pProvince == nullptr)
            continue;
        const CCountryTag& owner = pProvince->GetOwnerTag();
        if (owner.NamesCountry() && owner.GetIndex() != _tag.GetIndex() && !Lists(_aCoreHolders, owner))
            _aCoreHolders.push_back(owner);
    }
}

bool CAIDiplomatAgent::IsAccessCandidate(const CCountryTag& tag) const
{
    return Lists(_aAccessCandidates, tag);
}

// Finds whose land we would have to cross. It searches routes between province groups and lists
// the foreign controllers along them whose relation gives no military access yet.
// IsAccessCandidate only reads this list, so it must be rebuilt before either walk over the
// countries.
void CAIDiplomatAgent::CollectAccessCandidates()
{
    _aAccessCandidates.clear();
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return;
    const CWeightedProvinceCostFunctor cost(_tag);
    // Adds the controllers along one route. A missing end or a failed search adds nothing, and a
    // controller met on several routes is listed once.
    auto collect = [this, pOwn, &cost](CProvinceGroup* pStart, CProvinceGroup* pGoal)
    {
        std::vector<CProvinceGroup*> apRoute;
        if (pStart == nullptr || pGoal == nullptr || !FindPath(pStart, pGoal, cost, apRoute))
            return;
        for (const CProvinceGroup* pGroup : apRoute)
        {
            // The group's tag is replaced by the one its country record carries, so the tests
            // below and the stored entry use that tag.
            CCountryTag controller = pGroup->GetController();
            if (const CCountry* pController = PeekCountry(controller))
                controller = pController->GetTag();
            if (!controller.NamesCountry() || controller.GetIndex() == _tag.GetIndex() || Lists(_aAccessCandidates, controller))
                continue;
            const CRelation* pRelation = pOwn->GetRelation(controller.GetIndex());
            if (pRelation != nullptr && !pRelation->GivesMilitaryAccess())
                _aAccessCandidates.push_back(controller);
        }
    };
    const std::vector<CProvinceGroup*> apGroups = pOwn->GetProvinceGroups();
    if (pOwn->IsAtWar())
    {
        const CGameState& state = GetGameState();
        // Index 0 is left out here, as in the other walks over the country list.
        for (int i = 1; i < state.GetCountryCount(); ++i)
        {
            const CCountry* pEnemy = state.GetCountry(i);
            const CRelation* pRelation = pEnemy != nullptr ? pOwn->GetRelation(pEnemy->GetTag().GetIndex()) : nullptr;
            if (pEnemy == nullptr || !pEnemy->Exists() || pRelation == nullptr || !pRelation->IsAtWar())
                continue;
            // At war the routes run from each enemy's capital group to our own groups. Groups with
            // a port are passed over, so land access is sought only for the others.
            CProvinceGroup* pEnemyCapital = CapitalGroupOf(*pEnemy);
            for (CProvinceGroup* pGroup : apGroups)
            {
                if (pGroup != pEnemyCapital && !HasPort(*pGroup))
                    collect(pEnemyCapital, pGroup);
            }
        }
    }
    // With a single group there is nothing to connect. With more, the capital's group is linked to
    // each other group that has no port, at war and in peace alike.
    if (apGroups.size() > 1)
    {
        CProvinceGroup* pCapital = CapitalGroupOf(*pOwn);
        for (CProvinceGroup* pGroup : apGroups)
        {
            if (pGroup != pCapital && !HasPort(*pGroup))
                collect(pCapital, pGroup);
        }
    }
}

void CAIDiplomatAgent::Think()
{
    CCountry* pOwn = PeekCountry(_tag);
    // A target that no longer exists, or that we are already fighting, is forgotten first, so it
    // cannot be handed to the King further down.
    if (const CCountry* pTarget = _warTarget.NamesCountry() ? PeekCountry(_warTarget) : nullptr)
    {
        const CRelation* pRelation = pOwn != nullptr ? pOwn->GetRelation(_warTarget.GetIndex()) : nullptr;
        if (!pTarget->Exists() || (pRelation != nullptr && pRelation->IsAtWar()))
            SetWarTarget(CCountryTag(), 0.0f);
    }
    // Set before the early return below, so an agent that finds no diplomat still gets its next
    // think.
    ScheduleNextThink();
    _pBest.reset();
    _fBestScore = 0.0f;
    CollectCoreHolders();
    const bool bExplain = IsExplainingAIWarDecisions() && pOwn != nullptr;
    if (bExplain)
        CountWarDecision(pOwn->IsAtWar() ? "at_war" : "peace", CCountryTag());
    // Without a whole diplomat nothing could be sent, so the costly route searches and country
    // walks are skipped.
    if (pOwn == nullptr || pOwn->GetEnvoys(CDiplomaticAction::_DIPLOMATS_) < CFixedPoint(1))
    {
        if (bExplain && !pOwn->IsAtWar())
            CountWarDecision("no_diplomat", CCountryTag());
        return;
    }
    CollectAccessCandidates();
    if (pOwn->IsAtWar())
        ConsiderWartimeActions();
    else
        ConsiderPeacetimeActions();
    CAIKing* pKing = GetKing();
    // This must follow the walks, which may drop the agent's target, and precede StartWar, which
    // reads the King's list. A King who already has targets keeps his own.
    if (!pKing->HasWarTargets() && _warTarget.NamesCountry())
        pKing->AddWarTarget(_warTarget, _fWarTargetScore);
    if (!pOwn->IsAtWar() && StartWar())
    {
        if (bExplain)
            ExplainDeclaration();
        // The war or claim was this think's one action, so the best proposal is discarded unsent.
        _pBest.reset();
        return;
    }
    if (bExplain && !pOwn->IsAtWar())
        ExplainNoWar();
    SendBestCandidate();
}

void CAIDiplomatAgent::SendBestCandidate()
{
    // Exactly 50 is not enough. The proposal is dropped either way, and the next think rates
    // everything afresh.
    if (_fBestScore > 50.0f && _pBest != nullptr)
        Send(*_pBest);
    _pBest.reset();
}

// Returns true once an order has gone out. Targets are tried in the King's order and the first one
// the defend plan is ready for is taken; their scores are not compared here.
bool CAIDiplomatAgent::StartWar()
{
    CAIKing* pKing = GetKing();
    CAIDefendPlan* pDefence = pKing->GetDefendPlan();
    const CCountry* pOwn = PeekCountry(_tag);
    if (pDefence == nullptr || pOwn == nullptr)
        return false;
    // A copy: the readiness test may ask the King again.
    const std::vector<CAIKing::SWarTarget> aTargets = pKing->GetWarTargets();
    for (const CAIKing::SWarTarget& target : aTargets)
    {
        if (!pDefence->IsReadyToAttack(target._tag))
            continue;
        const CRelation* pRelation = pOwn->GetRelation(target._tag.GetIndex());
        // Against a country tied to us by royal marriage, with no casus belli, a claim is sent in
        // place of a declaration, provided more than two diplomats are at hand; exactly two still
        // leads to the declaration.
        const bool bClaim = pRelation != nullptr && pRelation->HasRoyalMarriage() && !pRelation->HasCasusBelli() &&
                            pOwn->GetEnvoys(CDiplomaticAction::_DIPLOMATS_) > CFixedPoint(2);
        std::unique_ptr<CDiplomaticAction> pAction;
        if (bClaim)
            pAction = std::make_unique<CClaimAction>(_tag, target._tag, GetGameDate());
        else
            pAction = std::make_unique<CDeclareWarAction>(_tag, target._tag, GetGameDate());
        Send(*pAction);
        return true;
    }
    return false;
}

// A non-null result guarantees that our own country, our relation with the other and its capital
// province all exist. Both walks rely on this and use those pointers without testing them again.
const CCountry* CAIDiplomatAgent::CountryToApproach(int iIndex) const
{
    const CCountry* pOwn = PeekCountry(_tag);
    const CCountry* pOther = GetGameState().GetCountry(iIndex);
    if (pOwn == nullptr || pOther == nullptr)
        return nullptr;
    const CCountryTag& other = pOther->GetTag();
    // Pure tests, the cheapest first: most countries of the list do not exist.
    if (other.GetIndex() == _tag.GetIndex() || !pOther->Exists() || IsOutlaw(other) || pOwn->GetRelation(other.GetIndex()) == nullptr)
        return nullptr;
    const CProvince* pCapital = pOther->GetCapitalProvince();
    // A country whose capital we have not discovered, or that received our diplomat recently, is
    // left alone for this think.
    if (pCapital == nullptr || !pCapital->IsDiscoveredBy(_tag) || pOwn->HasRecentDiplomat(other))
        return nullptr;
    return pOther;
}

// Only hints to the processor, with no effect on results. An index past the end of the list is
// ignored, so the walks may ask beyond their last country.
void CAIDiplomatAgent::PrefetchApproach(const CCountry& own, int iIndex) const
{
    const CGameState& state = GetGameState();
    if (iIndex >= state.GetCountryCount())
        return;
    if (const CCountry* pOther = state.GetCountry(iIndex))
    {
        __builtin_prefetch(&pOther->GetTag());
        __builtin_prefetch(&pOther->GetOwnedProvinces());
    }
    if (const CRelation* pRelation = own.GetRelation(iIndex))
        PrefetchBytes(pRelation, sizeof(CRelation));
}

void CAIDiplomatAgent::ConsiderPeacetimeActions()
{
    const CCountry* pOwn = PeekCountry(_tag);
    CAIKing* pKing = GetKing();
    const CGameState& state = GetGameState();
    const CDate today = GetGameDate();
    const CCountryTag emperor = state.GetEmpire().GetEmperor();
    const bool bEmperor = emperor.NamesCountry() && emperor.GetIndex() == _tag.GetIndex();
    std::optional<float> fOwnStrength;
    for (int i = 1; i < APPROACH_AHEAD && pOwn != nullptr; ++i)
        PrefetchApproach(*pOwn, i);
    for (int i = 1; i < state.GetCountryCount(); ++i)
    {
        if (pOwn != nullptr)
            PrefetchApproach(*pOwn, i + APPROACH_AHEAD);
        const CCountry* pOther = CountryToApproach(i);
        if (pOther == nullptr)
            continue;
        const CCountryTag other = pOther->GetTag();
        const CProvince* pCapital = pOther->GetCapitalProvince();
        const CRelation* pRelation = pOwn->GetRelation(other.GetIndex());
        // Taken off the scores for marriage, alliance, vassalage, access and trade, but not off
        // annexation.
        const float fPenalty = GetContactPenalty(other);
        const bool bWarTarget = pKing->IsWarTarget(other);

        // Each action is made here and copied only when it becomes the best so far; whether it
        // may be sent is asked only of a score that would make it so (the tests are pure). The
        // evaluations between the two countries share the distance, measured once: nothing
        // here changes it.
        const CCountry* pRecipient = PeekCountry(other);
        const CFixedPoint fDistance = pRecipient != nullptr ? pRecipient->GetDistanceToCountry(_tag) : CFixedPoint(0);
        const CRoyalMarriageAction marriage(_tag, other, today, true);
        // Each marriage we already have costs 25 points. With one marriage, no penalty and an
        // evaluation of 10 this gives 75 + 10 = 85; from the fifth marriage on the first term is
        // negative. Marriage is rated even for a war target, unlike the friendly actions below.
        const float fMarriage = 25.0f * static_cast<float>(4 - pOwn->GetRoyalMarriageCount()) - fPenalty +
                                static_cast<float>(marriage.AIEvaluate(fDistance));
        if (fMarriage > _fBestScore && MaySend(marriage))
            Consider(marriage, fMarriage);
        if (!bWarTarget)
        {
            const CAllianceAction alliance(_tag, other, today);
            const float fAlliance = 25.0f * static_cast<float>(4 - pOwn->GetAllianceCount()) - fPenalty +
                                    static_cast<float>(alliance.AIEvaluate(fDistance));
            if (fAlliance > _fBestScore && MaySend(alliance))
                Consider(alliance, fAlliance);
            // Vassalage is proposed only to a country we share a royal marriage with, and only
            // while neither side is a subject.
            if (pRelation->HasRoyalMarriage() && !pOwn->IsSubject() && !pOther->IsSubject())
            {
                const CVassalAction vassal(_tag, other, today);
                const float fVassal = static_cast<float>(vassal.AIEvaluate(fDistance)) + 10.0f - fPenalty;
                // With no penalty the evaluation must exceed 30 to pass the floor of 40.
                if (fVassal > 40.0f && fVassal > _fBestScore && MaySend(vassal))
                    Consider(vassal, fVassal);
            }
            if (pRelation->HasSubjectAgreement())
            {
                const CAnnexationAction annexation(_tag, other, today);
                const float fAnnexation = static_cast<float>(annexation.AIEvaluate()) + 10.0f;
                // As 10 is added to the evaluation, this floor simply demands an evaluation above
                // 0.
                if (fAnnexation > 10.0f && fAnnexation > _fBestScore && MaySend(annexation))
                    Consider(annexation, fAnnexation);
            }
            if (IsAccessCandidate(other))
            {
                const CMilAccessAction access(_tag, other, today);
                const float fAccess = static_cast<float>(access.AIEvaluate()) + 10.0f - fPenalty;
                // The plain score must be positive; the 500 then lifts access above ordinary
                // proposals. An evaluation of 5 without penalty gives 15 and is offered at 515.
                if (fAccess > 0.0f && fAccess + 500.0f > _fBestScore && MaySend(access))
                    Consider(access, fAccess + 500.0f);
            }
            // Trade is rated only while we have no trade agreement at all.
            if (pOwn->GetTradeAgreementCount() < 1)
            {
                const CTradeAgreementAction trade(_tag, other, today);
                const float fTrade = static_cast<float>(trade.AIEvaluate(fDistance)) + 10.0f - fPenalty;
                if (fTrade > 40.0f && fTrade > _fBestScore && MaySend(trade))
                    Consider(trade, fTrade);
            }
            const CRelation* pTheirs = pOther->GetRelation(_tag.GetIndex());
            // Passing false lifts our embargo, at a fixed 100, once the other side's own record
            // shows no refusal. Without such a record nothing is offered.
            if (pRelation->IsTradeRefused() && pTheirs != nullptr && !pTheirs->IsTradeRefused())
                Consider(CEmbargoAction(_tag, other, today, false), 100.0f);
            if (!pRelation->IsGuaranteeing() && bEmperor && pCapital->IsInEmpire())
                Consider(CGuaranteeAction(_tag, other, today), state.GetEmpire().IsElector(other) ? 45.0f : 25.0f);
        }
        else if (pRelation->GivesMilitaryAccess())
        {
            // Tested as the request, sent as giving the access up.
            CMilAccessAction access(_tag, other, today);
            if (access.CanSend())
            {
                access.SetValue(false);
                // Asked after the value is switched, so it judges the cancellation and not the
                // request. The score of 90000 puts it ahead of the fixed scores in this walk.
                if (access.IsPossible())
                    Consider(access, 90000.0f);
            }
        }
        // A target of the agent's alone that is none now goes as well: the King drops an ally
        // from his list every day, and the agent would hand it to him again in every cycle.
        const bool bKings = pKing->IsWarTarget(other);
        const bool bOwn = _warTarget.GetIndex() == other.GetIndex();
        // This runs for every country approached, target or not. Both holders of the target are
        // cleared before Think reaches its hand-over and StartWar, so a dropped target is not
        // attacked in the same think.
        if (ConsiderWarTargetToDrop(other, fOwnStrength, bKings || bOwn))
        {
            if (bKings)
                pKing->RemoveWarTarget(other);
            if (bOwn)
                SetWarTarget(CCountryTag(), 0.0f);
        }
    }
}

void CAIDiplomatAgent::ConsiderWartimeActions()
{
    const CCountry* pOwn = PeekCountry(_tag);
    const CGameState& state = GetGameState();
    const CDate today = GetGameDate();
    for (int i = 1; i < APPROACH_AHEAD && pOwn != nullptr; ++i)
        PrefetchApproach(*pOwn, i);
    for (int i = 1; i < state.GetCountryCount(); ++i)
    {
        if (pOwn != nullptr)
            PrefetchApproach(*pOwn, i + APPROACH_AHEAD);
        const CCountry* pOther = CountryToApproach(i);
        if (pOther == nullptr)
            continue;
        const CCountryTag other = pOther->GetTag();
        const CRelation* pRelation = pOwn->GetRelation(other.GetIndex());
        // Enemies get peace, the end of trade and an embargo weighed. Cancelling the agreement at
        // 999 outranks the embargo at 200, and as one action leaves per think, the embargo has to
        // wait for a later one.
        if (pRelation->IsAtWar())
        {
            EvaluatePeace(other);
            if (pRelation->HasTradeAgreement())
            {
                auto pCancel = std::make_unique<CTradeAgreementAction>(_tag, other, today);
                pCancel->SetValue(false);
                Consider(std::move(pCancel), 999.0f);
            }
            if (!pRelation->IsTradeRefused())
                Consider(std::make_unique<CEmbargoAction>(_tag, other, today, true), 200.0f);
        }
        else if (IsAccessCandidate(other))
        {
            auto pAccess = std::make_unique<CMilAccessAction>(_tag, other, today);
            // Unlike in peace, no 500 is added, so the score itself must pass the sending limit:
            // an evaluation of 45 without penalty gives 55 and can go, but an embargo on an enemy
            // at 200 goes first.
            const float fAccess = static_cast<float>(pAccess->AIEvaluate()) + 10.0f - GetContactPenalty(other);
            if (MaySend(*pAccess) && fAccess > 0.0f)
                Consider(std::move(pAccess), fAccess);
        }
    }
}
