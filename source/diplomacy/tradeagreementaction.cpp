/*
 * Handles both the proposal of a trade agreement and the cancellation of one, with the action's
 * value choosing between them in the tests, texts and effect. IsPossible looks at the current
 * relation, and CanSend puts the general sending tests before it. AIEvaluate scores a proposal
 * from the recipient's point of view. DoEffect then cancels at once, or follows the stage to
 * conclude the agreement or to record the refusal.
 */
#include "diplomacy/tradeagreementaction.h"

#include "country/country.h"
#include "country/relation.h"
#include "country/tradeagreement.h"
#include "database/religion.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/messagetypedatabase.h"

using namespace DiplomacySupport;

CTradeAgreementAction::CTradeAgreementAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CTradeAgreementAction::CTradeAgreementAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
}

std::unique_ptr<CDiplomaticAction> CTradeAgreementAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CTradeAgreementAction(*this));
}

bool CTradeAgreementAction::IsPossible() const
{
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetActor(), GetRecipient());
    if (pRelation == nullptr)
        return false;
    // War is no obstacle to cancelling; it only rules out a new agreement.
    if (!GetValue())
        return pRelation->HasTradeAgreement();
    return !pRelation->HasTradeAgreement() && !pRelation->IsAtWar();
}

bool CTradeAgreementAction::CanSend() const
{
    return PassesSendTests(*this) && IsPossible();
}

CString CTradeAgreementAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetActor(), GetRecipient());
    // A text from the base class takes precedence; the texts below are used only when it has none.
    if (!sShared.IsEmpty() || pRelation == nullptr)
        return sShared;
    if (!GetValue())
        return GetMessageText("CANCELTRADEDESC");
    return GetMessageText(pRelation->IsAtWar() ? "WEWAR" : "TRADEDESC");
}

CString CTradeAgreementAction::GetShortDescription() const
{
    return FormatText(GetValue() ? "TRADENEWDESC" : "CANCELTRADENEWDESC", {{"COUNTRY", GetRecipient().GetName()}});
}

int CTradeAgreementAction::AIEvaluate() const
{
    const CCountry* pRecipient = GetRecipientCountry();
    return pRecipient != nullptr ? AIEvaluate(pRecipient->GetDistanceToCountry(GetActor())) : 0;
}

int CTradeAgreementAction::AIEvaluate(CFixedPoint fRecipientDistance) const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return 0;
    // This is the recipient's record towards the actor, since the recipient is the one deciding.
    const CRelation& towardsActor = *pRecipient->GetRelation(GetActor());
    if (towardsActor.IsAtWar())
        return 0;
    // Relations of -200, 0 and 200 give 0, 25 and 50 points.
    int iScore = (towardsActor.GetValue().ToInt() + 200) / 8;
    // Agreements the recipient already has weigh against one more, while the actor's own count in
    // its favour. With relation 100, one agreement for the recipient and two for the actor, the
    // score is 37 - 20 + 10 = 27.
    iScore += -20 * pRecipient->GetTradeAgreementCount() + 5 * pActor->GetTradeAgreementCount();
    const CReligion* pActorReligion = pActor->GetReligion();
    const CReligion* pRecipientReligion = pRecipient->GetReligion();
    if (pActorReligion != nullptr && pRecipientReligion != nullptr &&
        pActorReligion->GetGroup() != pRecipientReligion->GetGroup())
        iScore -= 20;
    if (pActor->GetTradeEfficiency() > pRecipient->GetTradeEfficiency())
        iScore += 10;
    // Each full 40 of distance costs a point: 39 costs nothing, 80 costs 2. The result is not
    // clamped and may be negative.
    iScore += -(fRecipientDistance.ToInt() / 40);
    return iScore;
}

void CTradeAgreementAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    if (pActor == nullptr || GetRecipientCountry() == nullptr)
        return;
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient(), true);
    // The value is tested before the stage, so a cancellation takes effect whatever stage it
    // carries.
    if (!GetValue())
    {
        pActor->AddPrestige(-CFixedPoint::FromRaw(10));
        // The agreement is taken from the actor's relation record, where IsPossible requires one
        // to exist before a cancellation.
        EndAgreement(pActor->GetRelation(GetRecipient())->GetTradeAgreement().get());
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-25));
        PostThreeWay("WEBRKTRADE", "BRKTRADEUS", "BRKTRADEOTH", values, GetActor(), GetRecipient());
    }
    else if (GetStage() == _STAGE_ACCEPTED_)
    {
        pActor->AddPrestige(CFixedPoint::FromRaw(10));
        // The agreement is dated with the action's own date, not with the current game date.
        Conclude(std::make_shared<CTradeAgreement>(), GetActor(), GetRecipient(), GetDate());
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(20));
        PostThreeWay("ACTRAWITHUS", "WETRADEAG", "OTHERTRADEAG", values, GetActor(), GetRecipient());
    }
    else if (GetStage() == _STAGE_REFUSED_)
    {
        // A refusal lowers relations by as much as acceptance raises them, but leaves prestige
        // alone.
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-20));
        PostThreeWay("DETRAWITHUS", "WEDETRA", "DETRAWITHOTHER", values, GetActor(), GetRecipient());
    }
    NotifyScreen();
}
