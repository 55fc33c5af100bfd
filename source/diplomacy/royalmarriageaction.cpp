/*
 * Handles both asking for a royal marriage and breaking one, told apart by the action's value:
 * true asks, false breaks. A break takes effect as soon as it is sent, while a request changes
 * nothing until its answer comes back as accepted or refused. The checks before sending and the
 * texts that explain them look at much the same conditions, so a change to one usually concerns
 * the other. The computer's answer is a chance built up from relations, culture, distance and
 * existing marriages.
 */
#include "diplomacy/royalmarriageaction.h"

#include "country/country.h"
#include "country/relation.h"
#include "country/royalmarriage.h"
#include "database/culture.h"
#include "database/government.h"
#include "database/religion.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "province/province.h"

#include <algorithm>

using namespace DiplomacySupport;

namespace
{
    bool AllowsMarriage(const CCountry& country)
    {
        const CGovernment* pGovernment = country.GetGovernment();
        // A country without a government counts as one that does not allow marriage.
        return pGovernment != nullptr && pGovernment->AllowsRoyalMarriage();
    }

    template <typename TItem>
    bool SameGroup(const TItem* pA, const TItem* pB)
    {
        // Serves religions and cultures alike. Two items that both lack a group do not match,
        // although their null pointers are equal.
        return pA != nullptr && pB != nullptr && pA->GetGroup() != nullptr && pA->GetGroup() == pB->GetGroup();
    }
}

CRoyalMarriageAction::CRoyalMarriageAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CRoyalMarriageAction::CRoyalMarriageAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date,
                                           bool bValue)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, bValue)
{
}

std::unique_ptr<CDiplomaticAction> CRoyalMarriageAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CRoyalMarriageAction(*this));
}

CString CRoyalMarriageAction::GetDialogTitle() const
{
    return GetMessageText(GetValue() ? "MARREQTITLE" : "MARBREAKTITLE");
}

bool CRoyalMarriageAction::IsPossible() const
{
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetRecipient(), GetActor());
    // One comparison covers both uses: a request needs that no marriage exists, a break needs that
    // one does. Without a relation record neither is possible.
    return pRelation != nullptr && pRelation->HasRoyalMarriage() != GetValue();
}

bool CRoyalMarriageAction::CanSend() const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    // Both countries are checked first because the tests below dereference them.
    if (pActor == nullptr || pRecipient == nullptr || !CDiplomaticAction::CanSend())
        return false;
    if (!AllowsMarriage(*pRecipient) || !AllowsMarriage(*pActor) ||
        !SameGroup(pActor->GetReligion(), pRecipient->GetReligion()))
        return false;
    if (pActor->HasRecentDiplomat(GetRecipient()) || pActor->IsSubject() || pRecipient->IsSubject())
        return false;
    // Less than one whole diplomat in store is not enough, since envoys are counted in fractions.
    if (pActor->GetRelation(GetRecipient())->IsAtWar() || pActor->GetEnvoys(_DIPLOMATS_) < CFixedPoint(1))
        return false;
    return !IsAlreadyPending();
}

CString CRoyalMarriageAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    // The shared text wins if there is one. If a country is missing, the shared text is returned
    // even when empty, because the reasons below need both countries.
    if (!sShared.IsEmpty() || pActor == nullptr || pRecipient == nullptr)
        return sShared;
    // The first reason that applies is the only one shown, so the order of these tests decides
    // what the player reads.
    if (pActor->IsSubject())
        return GetMessageText("SUBJECT");
    if (pActor->GetRelation(GetRecipient())->IsAtWar())
        return GetMessageText("MARWAR");
    if (IsAlreadyPending())
        return GetMessageText("MARPENDING");
    if (!AllowsMarriage(*pRecipient))
        return GetMessageText("THEY_CANT_GOV_RM");
    if (!AllowsMarriage(*pActor))
        return GetMessageText("WE_CANT_GOV_RM");
    if (pRecipient->IsSubject())
        return FormatText("MAR_THEY_SUBJ", {{"LORD", pRecipient->GetOverlord().GetName()}});
    if (GetValue())
        return GetMessageText("RMDESCR");
    return FormatText("BREAKRMDESCR", {{"COUNTRY", GetRecipient().GetName()}});
}

CString CRoyalMarriageAction::GetShortDescription() const
{
    return FormatText(GetValue() ? "MARNEWDESC" : "BREAKMARNEWDESC", {{"COUNTRY", GetRecipient().GetName()}});
}

int CRoyalMarriageAction::AIEvaluate() const
{
    const CCountry* pRecipient = GetRecipientCountry();
    // Measures the distance itself; a caller that already knows it can use the other overload
    // directly.
    return pRecipient != nullptr ? AIEvaluate(pRecipient->GetDistanceToCountry(GetActor())) : 0;
}

int CRoyalMarriageAction::AIEvaluate(CFixedPoint fRecipientDistance) const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return 0;
    const CRelation& towardsActor = *pRecipient->GetRelation(GetActor());
    // Maps the relation to a base chance: -200 gives 0, 0 gives 50 and 200 gives 100.
    int iChance = (towardsActor.GetValue().ToInt() + 200) / 4;
    if (!towardsActor.HasCasusBelli())
        iChance += 10;
    if (pActor->GetOwnedProvinceCount() < pRecipient->GetOwnedProvinceCount())
        iChance += 10;
    if (pActor->IsAtWar())
        iChance -= 5;
    // Shared culture group weighs most among the fixed terms: 20 up against 5 down, a swing of 25
    // points.
    iChance += SameGroup(pActor->GetPrimaryCulture(), pRecipient->GetPrimaryCulture()) ? 20 : -5;
    if (pActor->GetReligion() != nullptr && pActor->GetReligion() == pRecipient->GetReligion())
        iChance += 5;
    if (pRecipient->IsNeighbour(GetActor()))
        iChance += 5;
    // A distance of 250 takes off 25 points; each marriage that either country already has takes
    // off one more.
    iChance -= fRecipientDistance.ToInt() / 10;
    iChance -= pActor->GetRoyalMarriageCount() + pRecipient->GetRoyalMarriageCount();
    const CProvince* pActorCapital = pActor->GetCapitalProvince();
    // The bonus applies when the recipient is the emperor and the actor's capital lies in the
    // empire.
    if (GetGameState().GetEmpire().GetEmperor().GetIndex() == GetRecipient().GetIndex() && pActorCapital != nullptr &&
        pActorCapital->IsInEmpire())
        iChance += 10;
    // The chance stays from 1 to 99, so an evaluated request is never certain either way; 0 is
    // returned only when a country is missing.
    return std::clamp(iChance, 1, 99);
}

void CRoyalMarriageAction::DoEffect()
{
    if (GetActorCountry() == nullptr || GetRecipientCountry() == nullptr)
        return;
    // A request at the sent stage matches no branch and so does nothing yet.
    if (GetStage() == _STAGE_SENT_ && !GetValue())
        Break();
    else if (GetStage() == _STAGE_ACCEPTED_ && GetValue())
        Accept();
    else if (GetStage() == _STAGE_REFUSED_)
        Refuse();
}

void CRoyalMarriageAction::Break()
{
    CCountry* pActor = GetActorCountry();
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    pActor->AddPrestige(-CFixedPoint::FromRaw(10));
    pActor->ReduceStability(CFixedPoint(1));
    EndAgreement(GetRecipientCountry()->GetRelation(GetActor())->GetRoyalMarriage().get());
    // The two changes together ask for a drop of 40, on top of the prestige and the point of
    // stability lost above.
    pActor->ChangeRelation(GetRecipient(), CFixedPoint(-30));
    pActor->ChangeRelation(GetRecipient(), CFixedPoint(-10));
    PostThreeWay("ROYMARWEBREAK", "ROYMAROTHERBREAKUS", "ROYMAROTHERBREAK", values, GetActor(), GetRecipient());
}

void CRoyalMarriageAction::Accept()
{
    CCountry* pActor = GetActorCountry();
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    // The marriage is dated by the action, not by the day on which the answer takes effect.
    Conclude(std::make_shared<CRoyalMarriage>(), GetActor(), GetRecipient(), GetDate());
    pActor->ChangeRelation(GetRecipient(), CFixedPoint(25));
    pActor->AddPrestige(CFixedPoint::FromRaw(10));
    PostThreeWay("ROYMARACCEPT", "ROYMARWEACCEPT", "ROYMARACCEPTOTHER", values, GetActor(), GetRecipient());
}

void CRoyalMarriageAction::Refuse()
{
    CCountry* pActor = GetActorCountry();
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    pActor->ChangeRelation(GetRecipient(), CFixedPoint(-10));
    // The actor pays for being turned down: five times the prestige that an acceptance brings.
    pActor->AddPrestige(-CFixedPoint::FromRaw(50));
    PostThreeWay("ROYMARREJECT", "ROYMARWEREJECT", "ROYMARREJECTOTHER", values, GetActor(), GetRecipient());
}
