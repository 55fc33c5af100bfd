/*
 * Handles the proposal of vassalage and its end from either side. The action's value separates the
 * two, and for an ending IsOverlord tells a release by the overlord from a break by the vassal,
 * which selects keyword and texts. IsPossible sets the conditions, AIEvaluate scores a proposal
 * for the recipient, and DoEffect passes control to End, to Accept or to the refusal branch. Much
 * is read from the live relation and not stored in the action, so answers can change once the
 * vassalage has ended.
 */
#include "diplomacy/vassalaction.h"

#include "country/country.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "country/vassal.h"
#include "database/countrydatabase.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"

using namespace DiplomacySupport;

namespace
{
    // The relation value an overlord needs towards its future vassal.
    constexpr int CLOSE_RELATION = 190;
}

CVassalAction::CVassalAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CVassalAction::CVassalAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
}

std::unique_ptr<CDiplomaticAction> CVassalAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CVassalAction(*this));
}

bool CVassalAction::IsOverlord() const
{
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetActor(), GetRecipient());
    return pRelation != nullptr && pRelation->IsOverlord();
}

CString CVassalAction::GetKeyword() const
{
    if (GetValue())
        return "VASSAL";
    // Without a relation record, or once the actor is no longer overlord, IsOverlord is false and
    // an ending reads as a break.
    return IsOverlord() ? "CANCELVASSAL" : "BREAKVASSAL";
}

bool CVassalAction::IsPossible() const
{
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetActor(), GetRecipient());
    if (pRelation == nullptr)
        return false;
    // Either side may end the vassalage, but not while a truce between them runs.
    if (!GetValue())
        return !pRelation->HasTruce(GetGameDate()) && (pRelation->IsOverlord() || pRelation->IsVassal());
    const CCountry* pRecipient = GetRecipientCountry();
    // The relation measured is the actor's towards the recipient. Negating "less than" lets
    // exactly 190 pass, while 189 fails.
    return !pRecipient->IsSubject() && pRelation->HasRoyalMarriage() && pRelation->HasAlliance() &&
           !pRecipient->IsAtWar() && !(pRelation->GetValue() < CFixedPoint(CLOSE_RELATION));
}

bool CVassalAction::CanSend() const
{
    return CDiplomaticAction::CanSend() && IsPossible();
}

CString CVassalAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    if (!sShared.IsEmpty() || GetActorCountry() == nullptr || GetRecipientCountry() == nullptr)
        return sShared;
    if (!GetValue())
        return GetMessageText(IsOverlord() ? "CANCELVASSALDESC" : "BREAKVASSALDESC");
    const CRelation& relation = *GetActorCountry()->GetRelation(GetRecipient());
    // These repeat the marriage, alliance, war and relation conditions of IsPossible. A change to
    // one of them there has to be made here too, or the text would no longer agree with the test.
    const bool bReady = relation.HasRoyalMarriage() && relation.HasAlliance() && !GetRecipientCountry()->IsAtWar() &&
                        !(relation.GetValue() < CFixedPoint(CLOSE_RELATION));
    return GetMessageText(bReady ? "VASSALDESC" : "VASALINVALID");
}

CString CVassalAction::GetShortDescription() const
{
    const char* pKey = GetValue() ? "VASSALNEWDESC" : (IsOverlord() ? "VASSALCANCELDESC" : "VASSALBREAKDESC");
    return FormatText(pKey, {{"COUNTRY", GetRecipient().GetName()}});
}

int CVassalAction::AIEvaluate() const
{
    const CCountry* pRecipient = GetRecipientCountry();
    return pRecipient != nullptr ? AIEvaluate(pRecipient->GetDistanceToCountry(GetActor())) : 0;
}

int CVassalAction::AIEvaluate(CFixedPoint fRecipientDistance) const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return 0;
    const CRelation& towardsActor = *pRecipient->GetRelation(GetActor());
    // A recipient at war with the actor, or already bound to it by a subject agreement, gives no
    // chance at all.
    if (towardsActor.IsAtWar() || towardsActor.HasSubjectAgreement())
        return 0;
    const CMonarch* pRuler = pActor->GetMonarch();
    // Example: an actor ruler with DIP 6 gives 30; 40 provinces against 10 add 30 / 4 = 7; a
    // shared border adds 20; distance 80 takes 2; the recipient's 10 provinces take 10; a computer
    // actor adds 50; stability 2 against 1 adds 5. The total is 100.
    int iScore = 5 * (pRuler != nullptr ? pRuler->GetDIP() : 0);
    const int iMore = pActor->GetOwnedProvinceCount() - pRecipient->GetOwnedProvinceCount();
    // A recipient with more provinces than the actor never accepts; equal counts go on with no
    // bonus.
    if (iMore < 0)
        return 0;
    iScore += iMore / 4;
    iScore += pRecipient->IsNeighbour(GetActor()) ? 20 : -10;
    iScore += -(fRecipientDistance.ToInt() / 40);
    iScore -= pRecipient->GetOwnedProvinceCount();
    if (pActor->IsAI())
        iScore += 50;
    // The recipient's own stability works against the proposal and the actor's for it, 5 points a
    // step.
    iScore += -5 * pRecipient->GetStability().ToInt() + 5 * pActor->GetStability().ToInt();
    return iScore;
}

void CVassalAction::DoEffect()
{
    if (GetActorCountry() == nullptr || GetRecipientCountry() == nullptr)
        return;
    // An ending is carried out whatever the stage; only a proposal waits for an answer.
    if (!GetValue())
        End();
    else if (GetStage() == _STAGE_ACCEPTED_)
        Accept();
    else if (GetStage() == _STAGE_REFUSED_)
    {
        GetActorCountry()->ChangeRelation(GetRecipient(), CFixedPoint(-30));
        PostThreeWay("VASALLREJECT", "VASALLWEREJECT", "VASALLREJECTOTHER", PartyValues(GetActor(), GetRecipient()),
                     GetActor(), GetRecipient());
    }
    NotifyScreen();
}

void CVassalAction::Accept()
{
    const CCountryTag actor = GetActor();
    const CCountryTag recipient = GetRecipient();
    GetActorCountry()->AddPrestige(CFixedPoint::FromRaw(20));
    Conclude(std::make_shared<CVassal>(), actor, recipient, GetDate());
    // The new vassal keeps only its alliance with its overlord.
    const CCountryDatabase& countries = *GetCountryDatabase();
    for (int i = 1; i < countries.GetCount(); ++i)
    {
        // The actor is left out because the alliance with it, required by IsPossible, is to
        // survive, and the recipient because it cannot be its own ally. The other tags visited are
        // passed to EndAlliance without first asking whether an alliance exists.
        if (i != actor.GetIndex() && i != recipient.GetIndex())
            EndAlliance(countries.GetTag(i), recipient);
    }
    PostThreeWay("VASALLACCEPT", "VASALLWEACCEPT", "VASALLACCEPTOTHER", PartyValues(actor, recipient), actor, recipient);
}

void CVassalAction::End()
{
    CCountry* pActor = GetActorCountry();
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    // Both sides pay 0.02 prestige, whoever ends it.
    pActor->AddPrestige(-CFixedPoint::FromRaw(20));
    PostThreeWay("WEVASALLBREAK", "VASALLBREAK", "VASALLBREAKOTHER", values, GetActor(), GetRecipient());
    // This asks whether the actor is the vassal breaking free, which costs it stability, badboy
    // and 100 relation; a releasing overlord loses only 50 relation. The question has to come
    // before EndAgreement below, because it depends on the vassalage still being in place.
    if (pActor->GetOverlord().GetIndex() == GetRecipient().GetIndex())
    {
        pActor->ReduceStability(CFixedPoint(3));
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-100));
        pActor->AddBadboy(CFixedPoint(2));
    }
    else
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-50));
    // The actor's record towards the recipient gives the shared agreement, whichever of them is
    // the overlord.
    EndAgreement(pActor->GetRelation(GetRecipient())->GetSubjectAgreement().get());
}
