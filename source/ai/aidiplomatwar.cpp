// The diplomatic agent's war and peace: whom it wants to fight, and when and on what terms it
// seeks peace. Scores are floats; the war score and the budgets of the terms are integers.
#include "ai/aidiplomatagent.h"

#include "ai/aidefendplan.h"
#include "ai/aiking.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "country/country.h"
#include "country/empire.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/religion.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/diplomacysupport.h"
#include "diplomacy/peaceoffer.h"
#include "diplomacy/requestpeaceaction.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/war.h"
#include "province/province.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

namespace
{
    bool IsCountry(const CCountryTag& tag, const CCountryTag& other)
    {
        return tag.GetIndex() == other.GetIndex();
    }

    bool Leads(const CList<CCountryTag>& side, const CCountryTag& tag)
    {
        return !side.IsEmpty() && IsCountry(side.GetHead()->GetValue(), tag);
    }

    bool CapitalInEmpire(const CCountry& country)
    {
        const CProvince* pCapital = country.GetCapitalProvince();
        return pCapital != nullptr && pCapital->IsInEmpire();
    }

    float ToFloat(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }

    // One term at a time: the province of the greatest value above 0 (the first of equal ones)
    // is added, until none is left or the budget falls below 0 after an addition.
    void AddWhileBudget(const std::vector<int>& aiProvinces, int& iBudget,
                        const std::function<float(const CProvince&)>& value,
                        const std::function<void(const CProvince&)>& add)
    {
        while (true)
        {
            const CProvince* pBest = nullptr;
            float fBest = 0.0f;
            for (int iProvince : aiProvinces)
            {
                const CProvince* pProvince = CProvince::FindProvince(iProvince);
                if (pProvince == nullptr)
                    continue;
                const float fValue = value(*pProvince);
                if (fValue > fBest)
                {
                    pBest = pProvince;
                    fBest = fValue;
                }
            }
            if (pBest == nullptr)
                return;
            add(*pBest);
            if (iBudget < 0)
                return;
        }
    }

    const CReligionGroup* GroupOf(const CReligion* pReligion)
    {
        return pReligion != nullptr ? pReligion->GetGroup() : nullptr;
    }

    const CCultureGroup* GroupOf(const CCulture* pCulture)
    {
        return pCulture != nullptr ? pCulture->GetGroup() : nullptr;
    }

    // Land changes hands where its receiver can hold it: a land or strait neighbour of the
    // province is the receiver's own, or goes to the receiver by the same terms (their sides
    // built). Land anywhere else would be an enclave in the loser's or a third country's land.
    bool TouchesReceiver(const CProvince& province, const CCountryTag& receiver, const CPeaceOffer& terms,
                         const std::function<CCountryTag(const CProvince&)>& receiverOf)
    {
        const CProvinceTemplate* pTemplate = province.GetTemplate();
        for (int i = 0; pTemplate != nullptr && i < pTemplate->GetAdjacencyCount(); ++i)
        {
            const CAdjacency& adjacency = pTemplate->GetAdjacency(i);
            const CProvince* pNeighbour = CProvince::FindProvince(adjacency._iProvince);
            if (adjacency._iKind == CAdjacency::_KIND_IMPASSABLE_ || pNeighbour == nullptr)
                continue;
            if (IsCountry(pNeighbour->GetOwnerTag(), receiver) ||
                (terms.HasProvince(pNeighbour->GetId()) && IsCountry(receiverOf(*pNeighbour), receiver)))
                return true;
        }
        return false;
    }

    // One step further: a land neighbour of the province touches the receiver's land.
    bool IsNextButOne(const CProvince& province, const CCountryTag& receiver)
    {
        const CProvinceTemplate* pTemplate = province.GetTemplate();
        for (int i = 0; pTemplate != nullptr && i < pTemplate->GetAdjacencyCount(); ++i)
        {
            const CAdjacency& adjacency = pTemplate->GetAdjacency(i);
            const CProvince* pNeighbour = CProvince::FindProvince(adjacency._iProvince);
            if (adjacency._iKind != CAdjacency::_KIND_IMPASSABLE_ && pNeighbour != nullptr && pNeighbour->HasNeighbourOwnedBy(receiver))
                return true;
        }
        return false;
    }

    // Who takes a ceded province: its holder when that one is on the receiving side, else the
    // side's first, as the peace hands it over; the country itself outside a war.
    CCountryTag ReceiverOf(const CPeaceOffer& terms, const CCountryTag& tag, const CProvince& province)
    {
        return terms.GetReceivingSide().IsEmpty() ? tag : terms.GetProvinceReceiver(province);
    }

    // Whether a war could win the own country land of the target: the target has no land
    // but its capital (taken whole, it is annexed), or a province of it other than its capital
    // is one of the own cores or lies on land joined by land and straits to the own land. A
    // capital is never ceded, so a target whose other land lies only across the sea can give
    // a neighbour nothing by land.
    bool HasLandWithinReach(const CCountry& own, const CCountry& target)
    {
        const std::vector<int>& aiOwned = target.GetOwnedProvinces();
        if (aiOwned.size() < 2)
            return true;
        std::vector<const CProvince*> apOpen;
        std::vector<bool> abSeen(static_cast<std::size_t>(std::max(GetGameState().GetProvinceCount(), 0)), false);
        auto see = [&abSeen](int iProvince)
        {
            if (iProvince < 0 || static_cast<std::size_t>(iProvince) >= abSeen.size() || abSeen[static_cast<std::size_t>(iProvince)])
                return false;
            abSeen[static_cast<std::size_t>(iProvince)] = true;
            return true;
        };
        for (int iProvince : aiOwned)
        {
            const CProvince* pProvince = CProvince::FindProvince(iProvince);
            if (pProvince == nullptr || iProvince == target.GetCapital())
                continue;
            if (pProvince->IsCore(own.GetTag()))
                return true;
            if (see(iProvince))
                apOpen.push_back(pProvince);
        }
        while (!apOpen.empty())
        {
            const CProvince* pProvince = apOpen.back();
            apOpen.pop_back();
            if (IsCountry(pProvince->GetOwnerTag(), own.GetTag()))
                return true;
            const CProvinceTemplate* pTemplate = pProvince->GetTemplate();
            for (int i = 0; pTemplate != nullptr && i < pTemplate->GetAdjacencyCount(); ++i)
            {
                const CAdjacency& adjacency = pTemplate->GetAdjacency(i);
                const CProvince* pNeighbour = CProvince::FindProvince(adjacency._iProvince);
                if (adjacency._iKind != CAdjacency::_KIND_IMPASSABLE_ && pNeighbour != nullptr && pNeighbour->IsLand()
                    && see(adjacency._iProvince))
                    apOpen.push_back(pNeighbour);
            }
        }
        return false;
    }

    // Adds what the strength ratio gives a war target's score, a band at a time: much beside a
    // far weaker target, a little elsewhere, less against a stronger one.
    void AddStrengthTerm(float& fScore, float fRatio, bool bBorder)
    {
        if (bBorder)
        {
            if (fRatio > 6.0f)
                fScore += 500.0f;
            else if (fRatio > 5.0f)
                fScore += 200.0f;
            else if (fRatio > 4.0f)
                fScore += 100.0f;
            else if (fRatio > 3.0f)
                fScore += 50.0f;
        }
        if (fRatio > 2.0f)
            fScore += 25.0f;
        else if (fRatio > 1.5f)
            fScore += 20.0f;
        else if (fRatio > 1.25f)
            fScore += 10.0f;
        else if (fRatio > 1.0f)
            fScore += 5.0f;
        else if (fRatio > 0.75f)
            return;
        else if (fRatio > 0.5f)
            fScore -= 2.0f;
        else
            fScore -= bBorder ? 10.0f : 40.0f;
    }

    float StrengthTerm(float fRatio, bool bBorder)
    {
        float fTerm = 0.0f;
        AddStrengthTerm(fTerm, fRatio, bBorder);
        return fTerm;
    }

    // Why a declaration of war on the country may not be sent, by the declaration's own tests
    // in their order.
    const char* RefusalOf(const CCountry& own, const CCountryTag& tag)
    {
        const CRelation* pRelation = own.GetRelation(tag.GetIndex());
        if (pRelation != nullptr && pRelation->HasAlliance())
            return "allied";
        if ((pRelation != nullptr && (pRelation->LeadsUnion() || pRelation->IsInUnion())) || own.IsJuniorUnionPartner())
            return "union";
        if (own.GetMonarch() != nullptr && own.GetMonarch()->IsRegent())
            return "regent";
        if (own.IsSubject() && own.GetOverlord().GetIndex() != tag.GetIndex())
            return "subject";
        return "refused";
    }

    // The provinces the receiving side controls, in its order; the country's outside a war.
    std::vector<int> HeldBy(const CPeaceOffer& terms, const CCountry& country)
    {
        if (terms.GetReceivingSide().IsEmpty())
            return country.GetControlledProvinces();
        std::vector<int> aiHeld;
        for (const CCountryTag& tag : terms.GetReceivingSide())
        {
            if (const CCountry* pCountry = PeekCountry(tag))
                aiHeld.insert(aiHeld.end(), pCountry->GetControlledProvinces().begin(), pCountry->GetControlledProvinces().end());
        }
        return aiHeld;
    }
}

float CAIDiplomatAgent::EvaluateWarTarget(const CCountryTag& tag) const
{
    std::optional<float> fOwnStrength;
    return EvaluateWarTarget(tag, fOwnStrength);
}

float CAIDiplomatAgent::EvaluateWarTarget(const CCountryTag& tag, std::optional<float>& fOwnStrength) const
{
    return *EvaluateWarTarget(tag, fOwnStrength, SWarTargetUse{0.0f, false}, false);
}

std::optional<float> CAIDiplomatAgent::EvaluateWarTarget(const CCountryTag& tag, std::optional<float>& fOwnStrength,
                                                         const SWarTargetUse& use) const
{
    return EvaluateWarTarget(tag, fOwnStrength, use, true);
}

std::optional<float> CAIDiplomatAgent::EvaluateWarTarget(const CCountryTag& tag, std::optional<float>& fOwnStrength,
                                                         const SWarTargetUse& use, bool bBounded,
                                                         SWarTargetVerdict* pVerdict) const
{
    auto reject = [pVerdict](const char* pReason)
    {
        if (pVerdict != nullptr)
            pVerdict->_pReason = pReason;
        return -1.0f;
    };
    if (pVerdict != nullptr)
        bBounded = false;
    const CCountry* pOwn = PeekCountry(_tag);
    const CCountry* pTarget = PeekCountry(tag);
    if (pOwn == nullptr || pTarget == nullptr)
        return reject("none");
    const CRelation* pRelation = pOwn->GetRelation(tag.GetIndex());
    const CDate today = GetGameDate();
    const bool bOverLimit = pTarget->IsOverBadboyLimit();
    if (pRelation == nullptr)
        return reject("none");
    if (pOwn->GetWarExhaustion() > CFixedPoint::FromRaw(100))
        return reject("exhausted");
    if (pOwn->GetStability() < CFixedPoint(-2) || (pOwn->GetStability() < CFixedPoint(0) && !bOverLimit))
        return reject("unstable");
    if (pRelation->HasTruce(today))
        return reject("truce");
    // Every test up to the score is pure and answers -1 alike: the dearest, whether war may be
    // declared, comes last.
    const bool bBorder = pOwn->IsNeighbour(tag);
    if (!bBorder && (pOwn->GetConnectedPortCount() < 1 || pTarget->GetConnectedPortCount() < 1))
        return reject("far");
    if (static_cast<int>(pTarget->GetControlledProvinces().size()) < static_cast<int>(pTarget->GetOwnedProvinces().size()) / 4)
        return reject("occupied");
    const CEmpire& empire = GetGameState().GetEmpire();
    const bool bEmperor = empire.GetEmperor().NamesCountry() && IsCountry(empire.GetEmperor(), _tag);
    const bool bTargetInEmpire = CapitalInEmpire(*pTarget);
    if (!bOverLimit && bEmperor && bTargetInEmpire && !pRelation->GetPermanentCasusBelli())
        return reject("emperor_member");
    if (bBorder && !HasLandWithinReach(*pOwn, *pTarget))
        return reject("out_of_reach");
    if (!CDeclareWarAction(_tag, tag, today).CanSend())
        return pVerdict != nullptr ? reject(RefusalOf(*pOwn, tag)) : -1.0f;
    if (pVerdict != nullptr)
    {
        pVerdict->_fBadboy = ToFloat(pTarget->GetBadboy());
        pVerdict->_fRelationTerm = -0.05f * ToFloat(pRelation->GetValue());
        pVerdict->_bCasusBelli = pRelation->HasCasusBelli();
        pVerdict->_bTied = pRelation->HasAlliance() || pRelation->HasRoyalMarriage() || pRelation->HasSubjectAgreement();
    }

    float fScore = 0.0f;
    if (bEmperor && !bOverLimit && !bTargetInEmpire)
    {
        // The emperor defends the members the target fights.
        for (const CCountryTag& enemy : pTarget->GetEnemies())
        {
            const CCountry* pEnemy = PeekCountry(enemy);
            if (pEnemy != nullptr && CapitalInEmpire(*pEnemy))
                fScore += 50.0f;
        }
    }
    const bool bSameGroup = pOwn->GetTechnologyGroup() != nullptr && pOwn->GetTechnologyGroup() == pTarget->GetTechnologyGroup();
    // The terms after the strengths, each as it is added below (all pure).
    const float fTargetExhaustion = ToFloat(pTarget->GetWarExhaustion());
    std::optional<float> fDistance;
    auto distance = [&]
    {
        if (!fDistance.has_value())
            fDistance = ToFloat(pOwn->GetDistanceToCountry(tag));
        return *fDistance;
    };
    if (bBorder || bSameGroup)
    {
        fScore += ToFloat(pTarget->GetBadboy()) + -0.05f * ToFloat(pRelation->GetValue());
        if (pRelation->HasCasusBelli())
            fScore += 10.0f;
        if (pRelation->GetPermanentCasusBelli())
            fScore += 20.0f;
        if (bBounded)
        {
            // The strengths add from -10 to 525 beside the target, from -40 to 25 elsewhere.
            // When the whole score stays at or below what it must exceed and, where its sign
            // matters, at or above 0, for every one of them, it decides nothing. The margin
            // is far above the rounding of the dozen float steps the score takes.
            double fAfter = 0.0;
            double fSize = std::fabs(static_cast<double>(fScore));
            auto after = [&fAfter, &fSize](double fTerm)
            {
                fAfter += fTerm;
                fSize += std::fabs(fTerm);
            };
            if (pRelation->HasAlliance())
                after(-20.0);
            if (pRelation->HasRoyalMarriage())
                after(-10.0);
            if (pRelation->HasSubjectAgreement())
                after(-30.0);
            if (bOverLimit)
                after(100.0);
            after(2.0 * static_cast<double>(fTargetExhaustion));
            if (!bBorder)
                after(-5.0 * std::max(0.0, static_cast<double>(distance()) - 50.0));
            const double fMost = bBorder ? 525.0 : 25.0;
            const double fLeast = bBorder ? -10.0 : -40.0;
            const double fMargin = 1.0 + 1.0e-4 * (fSize + 525.0);
            const double fHigh = static_cast<double>(fScore) + fMost + fAfter;
            const double fLow = static_cast<double>(fScore) + fLeast + fAfter;
            if (fHigh + fMargin <= static_cast<double>(use._fAbove) && (!use._bSign || fLow - fMargin >= 0.0))
                return std::nullopt;
        }
        float fTheirs = ToFloat(pTarget->GetMilitaryStrength()) + 1.0f;
        if (pTarget->IsVassal())
        {
            if (const CCountry* pOverlord = PeekCountry(pTarget->GetOverlord()))
                fTheirs += ToFloat(pOverlord->GetMilitaryStrength());
        }
        if (!fOwnStrength.has_value())
            fOwnStrength = ToFloat(pOwn->GetMilitaryStrength());
        const float fUncapped = (*fOwnStrength + 1.0f) / fTheirs;
        // Luck shields a country from the ordinary ones, not from another lucky one: in a world
        // of few countries the lucky powers border each other, and capped both ways no two of
        // them ever fought again.
        const bool bShielded = pTarget->IsLucky() && !pOwn->IsLucky();
        const float fRatio = bShielded ? std::min(fUncapped, 1.0f) : fUncapped;
        AddStrengthTerm(fScore, fRatio, bBorder);
        if (pVerdict != nullptr)
        {
            pVerdict->_fRatio = fRatio;
            pVerdict->_fLuckyLoss = StrengthTerm(fUncapped, bBorder) - StrengthTerm(fRatio, bBorder);
        }
    }
    if (pRelation->HasAlliance())
        fScore -= 20.0f;
    if (pRelation->HasRoyalMarriage())
        fScore -= 10.0f;
    if (pRelation->HasSubjectAgreement())
        fScore -= 30.0f;
    if (bOverLimit)
        fScore += 100.0f;
    fScore += 2.0f * fTargetExhaustion;
    if (!bBorder)
        fScore -= 5.0f * std::max(0.0f, distance() - 50.0f);
    if (pVerdict != nullptr)
        pVerdict->_fScore = fScore;
    return fScore;
}

CAIDiplomatAgent::SWarTargetVerdict CAIDiplomatAgent::ExplainWarTarget(const CCountryTag& tag) const
{
    SWarTargetVerdict verdict;
    std::optional<float> fOwnStrength;
    EvaluateWarTarget(tag, fOwnStrength, SWarTargetUse{0.0f, false}, false, &verdict);
    return verdict;
}

void CAIDiplomatAgent::CountWarDecision(const std::string& sOutcome, const CCountryTag& target) const
{
    CountAIWarDecision("cycle:" + sOutcome);
    const std::string sOwn = _tag.GetText().ToStdString();
    CountAIWarDecision("country:" + sOwn + ":" + sOutcome);
    if (target.NamesCountry())
        CountAIWarDecision("target:" + sOwn + ":" + target.GetText().ToStdString());
}

void CAIDiplomatAgent::ExplainDeclaration()
{
    // The one that went out: the first of the King's targets the defence plan finds ready.
    CAIKing* pKing = GetKing();
    CAIDefendPlan* pDefence = pKing->GetDefendPlan();
    for (const CAIKing::SWarTarget& target : pKing->GetWarTargets())
    {
        if (pDefence == nullptr || !pDefence->IsReadyToAttack(target._tag))
            continue;
        CountWarDecision("declared", target._tag);
        const CCountry* pOwn = PeekCountry(_tag);
        if (pOwn != nullptr && !CDeclareWarAction(_tag, target._tag, GetGameDate()).CanSend())
            CountAIWarDecision(std::string("refused:") + RefusalOf(*pOwn, target._tag));
        return;
    }
}

void CAIDiplomatAgent::ExplainNoWar()
{
    const CAIKing* pKing = GetKing();
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return;
    if (pKing->HasWarTargets())
    {
        // The King's targets stay while they score 0 or more, and the agent hands it another
        // only once it has none.
        const CCountryTag& target = pKing->GetWarTargets().front()._tag;
        CountWarDecision("not_ready", target);
        if (ExplainWarTarget(target)._fScore <= 20.0f)
            CountAIWarDecision("not_ready:under_bar");
        return;
    }
    // Every country the cycle dealt with, by its verdict; the cycle by the best scored one,
    // else by the most common reason beside it.
    std::map<std::string, int> reasons;
    std::optional<SWarTargetVerdict> best;
    CCountryTag bestTag;
    for (int i = 1; i < GetGameState().GetCountryCount(); ++i)
    {
        const CCountry* pOther = CountryToApproach(i);
        if (pOther == nullptr)
            continue;
        const SWarTargetVerdict verdict = ExplainWarTarget(pOther->GetTag());
        const std::string sReason = verdict._pReason;
        CountAIWarDecision("candidate:" + sReason);
        if (sReason == "far")
            continue;
        ++reasons[sReason];
        if (sReason == "scored" && (!best.has_value() || verdict._fScore + verdict._fLuckyLoss > best->_fScore + best->_fLuckyLoss))
        {
            best = verdict;
            bestTag = pOther->GetTag();
        }
    }
    if (best.has_value() && best->_fScore + best->_fLuckyLoss > GetWarTargetBar())
        CountWarDecision("lucky_cap", bestTag);
    else if (pOwn->IsSubject())
        CountWarDecision("subject", CCountryTag());
    else if (best.has_value())
    {
        CountWarDecision("under_bar", bestTag);
        CountAIWarDecision("under_bar:score_tenths", static_cast<std::int64_t>(std::lround(10.0f * best->_fScore)));
        if (!best->_bCasusBelli)
            CountAIWarDecision("under_bar:no_casus_belli");
        if (best->_fRatio <= 1.25f)
            CountAIWarDecision("under_bar:ratio_at_most_1.25");
        if (best->_fLuckyLoss > 0.0f)
            CountAIWarDecision("under_bar:lucky_capped");
        if (best->_fBadboy < 5.0f)
            CountAIWarDecision("under_bar:badboy_under_5");
        if (best->_fRelationTerm < 5.0f)
            CountAIWarDecision("under_bar:relation_above_-100");
        if (best->_bTied)
            CountAIWarDecision("under_bar:tied");
    }
    else
    {
        std::string sCycle = "no_candidate";
        int iMost = 0;
        for (const auto& [sReason, iCount] : reasons)
        {
            if (iCount > iMost)
            {
                iMost = iCount;
                sCycle = sReason;
            }
        }
        CountWarDecision(sCycle, CCountryTag());
    }
}

float CAIDiplomatAgent::ConsiderWarTarget(const CCountryTag& tag)
{
    std::optional<float> fOwnStrength;
    return ConsiderWarTarget(tag, fOwnStrength);
}

float CAIDiplomatAgent::GetWarTargetBar() const
{
    // The margin keeps a held target from changing for a little more; without a target the
    // score of none (0) plus the margin would hide the bar of 20 behind 40.
    return _warTarget.NamesCountry() ? std::max(20.0f, _fWarTargetScore + 40.0f) : 20.0f;
}

float CAIDiplomatAgent::ConsiderWarTarget(const CCountryTag& tag, std::optional<float>& fOwnStrength)
{
    const float fScore = EvaluateWarTarget(tag, fOwnStrength);
    if (fScore > GetWarTargetBar())
        SetWarTarget(tag, fScore);
    return fScore;
}

bool CAIDiplomatAgent::ConsiderWarTargetToDrop(const CCountryTag& tag, std::optional<float>& fOwnStrength, bool bHeldTarget)
{
    const std::optional<float> fScore =
        EvaluateWarTarget(tag, fOwnStrength, SWarTargetUse{GetWarTargetBar(), bHeldTarget});
    if (!fScore.has_value())
        return false;
    if (*fScore > GetWarTargetBar())
        SetWarTarget(tag, *fScore);
    return *fScore < 0.0f && bHeldTarget;
}

int CAIDiplomatAgent::GetOccupiedPercent(const CCountryTag& tag)
{
    const CCountry* pCountry = PeekCountry(tag);
    if (pCountry == nullptr || !pCountry->Exists())
        return 0;
    int iHeld = 0;
    for (int iProvince : pCountry->GetOwnedProvinces())
    {
        const CProvince* pProvince = CProvince::FindProvince(iProvince);
        if (pProvince != nullptr && !IsCountry(pProvince->GetControllerTag(), tag))
            ++iHeld;
    }
    // Nearest, halves to even.
    const float fPercent = 100.0f * static_cast<float>(iHeld) / static_cast<float>(pCountry->GetOwnedProvinces().size());
    return static_cast<int>(std::nearbyint(fPercent));
}

void CAIDiplomatAgent::EvaluatePeace(const CCountryTag& enemy)
{
    const CCountry* pOwn = PeekCountry(_tag);
    const CRelation* pRelation = pOwn != nullptr ? pOwn->GetRelation(enemy.GetIndex()) : nullptr;
    const CWar* pWar = pRelation != nullptr ? pRelation->GetWar() : nullptr;
    if (pWar == nullptr)
        return;
    const int iScore = pWar->CalcWarScore(_tag, enemy);
    const bool bLeader = Leads(pWar->GetAttackers(), _tag) || Leads(pWar->GetDefenders(), _tag) ||
                         Leads(pWar->GetAttackers(), enemy) || Leads(pWar->GetDefenders(), enemy);
    if (!bLeader)
        return;
    if (pOwn->CanAnnexConquered(enemy))
    {
        CPeaceOffer terms;
        terms.SetDemand(true);
        terms.SetAnnex(true);
        Consider(std::make_unique<CRequestPeaceAction>(_tag, enemy, terms, GetGameDate()), 99999.0f);
        return;
    }
    const int iConfidence = pOwn->GetWarConfidence();
    const int iToday = GetGameDate().GetTotalMonths();
    const int iQuiet = iToday - pWar->GetLastActionDate().GetTotalMonths();
    const int iAge = iToday - pWar->GetStartDate().GetTotalMonths();
    // A long war's years weigh like quiet months, which its skirmishes never leave it.
    const int iWorn = pWar->GetYearsWorn();
    if (iScore <= -10)
    {
        int iChance = 100 - iConfidence;
        if (iScore < -50)
            iChance = static_cast<int>(static_cast<float>(100 - iConfidence) - 0.5f * static_cast<float>(iScore));
        iChance += 10 * (iQuiet + iWorn);
        const int iOccupied = GetOccupiedPercent(_tag);
        iChance += iOccupied >= 99 ? 200 : iOccupied;
        if (GetAIRandom().Next() % 100 < iChance / 2)
            OfferConcessions(enemy, iScore);
        return;
    }
    if (iScore < 10 && iAge < 6 + GetAIRandom().Next() % 4)
        return;
    const bool bWeak = iConfidence + iScore <= 50;
    int iChance = 100 - iConfidence;
    if (iScore > 50)
        iChance += iScore;
    if (iScore == 100)
        iChance = 100;
    if (iAge > 24)
        iChance += (pOwn->IsNeighbour(enemy) ? 5 : 10) * (iQuiet + iWorn);
    if (GetOccupiedPercent(enemy) >= 99)
        iChance += 1000;
    if (bWeak)
        iChance += 5;
    // Our cores the enemy still holds himself make peace less welcome.
    int iCores = 0;
    int iHeld = 0;
    if (const CCountry* pEnemy = PeekCountry(enemy))
    {
        for (int iProvince : pEnemy->GetOwnedProvinces())
        {
            const CProvince* pProvince = CProvince::FindProvince(iProvince);
            if (pProvince == nullptr || !pProvince->IsCore(_tag))
                continue;
            ++iCores;
            if (IsCountry(pProvince->GetControllerTag(), pProvince->GetOwnerTag()))
                iHeld += 40;
        }
    }
    if (iCores > 0)
        iChance -= iHeld / iCores;
    if (GetAIRandom().Next() % 100 < iChance / 2)
    {
        if (bWeak)
            OfferWhitePeace(enemy);
        else
            DemandTerms(enemy, iScore);
    }
}

void CAIDiplomatAgent::OfferPeace(const CCountryTag& enemy, const CPeaceOffer& terms)
{
    const CCountry* pEnemy = PeekCountry(enemy);
    const int iProvinces = pEnemy != nullptr ? static_cast<int>(pEnemy->GetOwnedProvinces().size()) : 0;
    Consider(std::make_unique<CRequestPeaceAction>(_tag, enemy, terms, GetGameDate()), static_cast<float>(iProvinces) + 50.0f);
}

void CAIDiplomatAgent::OfferWhitePeace(const CCountryTag& enemy)
{
    OfferPeace(enemy, CPeaceOffer());
}

void CAIDiplomatAgent::DemandTerms(const CCountryTag& enemy, int iWarScore)
{
    const CCountry* pOwn = PeekCountry(_tag);
    const CCountry* pEnemy = PeekCountry(enemy);
    if (pOwn == nullptr || pEnemy == nullptr)
        return;
    const CRelation* pRelation = pOwn->GetRelation(enemy.GetIndex());
    const CWar* pWar = pRelation != nullptr ? pRelation->GetWar() : nullptr;
    CPeaceOffer terms;
    terms.SetDemand(true);
    // The receiving side: we alone, or when we lead our side every ally that fought beside
    // us, each taking the land it holds.
    terms.BuildSides(_tag, enemy);
    int iBudget = iWarScore + 20;
    const int iCapital = pEnemy->GetCapital();
    const CCountryTag own = _tag;
    const auto receiverOf = [&terms, &own](const CProvince& province) { return ReceiverOf(terms, own, province); };
    auto near = [&receiverOf](const CProvince& province) { return province.HasNeighbourOwnedBy(receiverOf(province)) ? 5.0f : 1.0f; };
    // Our cores first: the enemy's own or what we hold of them.
    AddWhileBudget(pEnemy->GetOwnedProvinces(), iBudget,
                   [&](const CProvince& province)
                   {
                       const CCountryTag& controller = province.GetControllerTag();
                       if (!province.IsCore(own) || province.GetId() == iCapital || terms.HasProvince(province.GetId()) ||
                           !(IsCountry(controller, enemy) || IsCountry(controller, own)))
                           return 0.0f;
                       return ToFloat(province.GetBaseTax()) * (province.HasNeighbourOwnedBy(own) ? 5.0f : 1.0f);
                   },
                   [&](const CProvince& province)
                   {
                       terms.AddProvince(province.GetId());
                       iBudget -= province.GetWarScoreValue() * (IsCountry(province.GetControllerTag(), enemy) ? 4 : 2);
                   });
    // Occupied land next to its holder's, or to land the terms give the holder; and once,
    // the province a step beyond it that bridges to a remnant touching nothing else, or, of
    // an enemy held whole, one held anywhere.
    const std::vector<int> aiHeld = HeldBy(terms, *pOwn);
    const bool bWhole = GetOccupiedPercent(enemy) >= 99;
    bool bBridged = false;
    auto occupied = [&](const CProvince& province)
    {
        if (!IsCountry(province.GetOwnerTag(), enemy) || province.GetId() == iCapital || terms.HasProvince(province.GetId()))
            return false;
        const CCountryTag holder = receiverOf(province);
        return TouchesReceiver(province, holder, terms, receiverOf) || (!bBridged && (bWhole || IsNextButOne(province, holder)));
    };
    auto cede = [&](const CProvince& province)
    {
        bBridged = bBridged || !TouchesReceiver(province, receiverOf(province), terms, receiverOf);
        terms.AddProvince(province.GetId());
        iBudget -= 2 * province.GetWarScoreValue();
    };
    if (iBudget > 0)
    {
        // The more our own in faith and people the better.
        const CReligion* pFaith = pOwn->GetReligion();
        const CCulture* pCulture = pOwn->GetPrimaryCulture();
        AddWhileBudget(aiHeld, iBudget,
                       [&](const CProvince& province)
                       {
                           if (!occupied(province))
                               return 0.0f;
                           float fValue = ToFloat(province.GetBaseTax());
                           if (GroupOf(province.GetReligion()) != GroupOf(pFaith))
                               fValue *= 0.5f;
                           if (province.GetReligion() != pFaith)
                               fValue *= 0.5f;
                           if (GroupOf(province.GetCulture()) != GroupOf(pCulture))
                               fValue *= 0.5f;
                           return fValue * near(province);
                       },
                       cede);
    }
    if (iBudget > 0)
    {
        // The enemy gives up his claims on our land.
        AddWhileBudget(pOwn->GetOwnedProvinces(), iBudget,
                       [&](const CProvince& province)
                       {
                           return province.IsCore(enemy) && !terms.HasCore(province.GetId()) ? ToFloat(province.GetBaseTax())
                                                                                              : 0.0f;
                       },
                       [&](const CProvince& province)
                       {
                           terms.AddCore(province.GetId());
                           iBudget -= province.GetWarScoreValue() / 2;
                       });
    }
    if (iBudget > 0)
    {
        AddWhileBudget(aiHeld, iBudget,
                       [&](const CProvince& province)
                       { return occupied(province) ? ToFloat(province.GetBaseTax()) * near(province) : 0.0f; },
                       cede);
    }
    // A winner with no land to take fights on for some, until the war wears on past ten
    // years: then it settles for what it can get.
    if (terms.GetProvinces().empty() && pWar != nullptr && pWar->GetYearsWorn() == 0)
        return;
    if (iBudget > 0)
        terms.SetTreasury(std::min(25 * iBudget, pEnemy->GetTreasury().ToInt()));
    OfferPeace(enemy, terms);
}

void CAIDiplomatAgent::OfferConcessions(const CCountryTag& enemy, int iWarScore)
{
    const CCountry* pOwn = PeekCountry(_tag);
    const CCountry* pEnemy = PeekCountry(enemy);
    if (pOwn == nullptr || pEnemy == nullptr)
        return;
    CPeaceOffer terms;
    // The receiving side: the enemy alone, or its whole side when it leads it.
    terms.BuildSides(_tag, enemy);
    int iBudget = 3 * (-iWarScore / 5);
    const CCountryTag own = _tag;
    if (iBudget > 0)
    {
        // Our claims on the enemy's land, the richest first.
        AddWhileBudget(pEnemy->GetOwnedProvinces(), iBudget,
                       [&](const CProvince& province)
                       { return province.IsCore(own) && !terms.HasCore(province.GetId()) ? ToFloat(province.GetBaseTax()) : 0.0f; },
                       [&](const CProvince& province)
                       {
                           terms.AddCore(province.GetId());
                           iBudget -= province.GetWarScoreValue() / 2;
                       });
    }
    // Our own land next to its receiver's, the poorest first; a province without tax goes
    // before any other. What the enemy side holds goes before what we still hold, each to
    // its holder; held whole, we give up one province held anywhere too.
    const int iCapital = pOwn->GetCapital();
    bool bFar = GetOccupiedPercent(own) >= 99;
    const auto receiverOf = [&terms, &enemy](const CProvince& province) { return ReceiverOf(terms, enemy, province); };
    auto ours = [&](const CProvince& province, bool bHeld)
    {
        if (province.GetId() == iCapital || terms.HasProvince(province.GetId()) ||
            (bHeld ? !DiplomacySupport::Contains(terms.GetReceivingSide(), province.GetControllerTag()) : !IsCountry(province.GetControllerTag(), own)) ||
            !((bHeld && bFar) || TouchesReceiver(province, receiverOf(province), terms, receiverOf)))
            return 0.0f;
        const float fTax = ToFloat(province.GetBaseTax());
        return fTax == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / fTax;
    };
    auto cede = [&](const CProvince& province)
    {
        bFar = bFar && TouchesReceiver(province, receiverOf(province), terms, receiverOf);
        terms.AddProvince(province.GetId());
        iBudget -= 2 * province.GetWarScoreValue();
    };
    for (const bool bHeld : {true, false})
    {
        if (iBudget > 10)
            AddWhileBudget(pOwn->GetOwnedProvinces(), iBudget, [&](const CProvince& province) { return ours(province, bHeld); }, cede);
    }
    if (iBudget > 0)
        terms.SetTreasury(std::min(25 * iBudget, pOwn->GetTreasury().ToInt()));
    OfferPeace(enemy, terms);
}
