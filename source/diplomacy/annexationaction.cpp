/*
 * Carries an overlord's proposal to absorb its vassal from sending, through the computer's
 * scoring, to its effect. The tests come in two strengths: CanSend wants a good relation and an
 * old vassalage on top of what IsPossible asks, so a relation that sours after sending does not by
 * itself make the proposal impossible. DoEffect goes by the stage: acceptance annexes, refusal
 * costs relation, and another stage only notifies the screen.
 */
#include "diplomacy/annexationaction.h"

#include "country/country.h"
#include "country/diplomaticagreement.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"

using namespace DiplomacySupport;

namespace
{
    constexpr int CLOSE_RELATION = 190;
    constexpr int VASSALAGE_YEARS = 10;
}

CAnnexationAction::CAnnexationAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CAnnexationAction::CAnnexationAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
}

std::unique_ptr<CDiplomaticAction> CAnnexationAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CAnnexationAction(*this));
}

bool CAnnexationAction::IsPossible() const
{
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetActor(), GetRecipient());
    return pRelation != nullptr && pRelation->IsOverlord();
}

// The anniversary itself is too early because the comparison is strict: a vassalage begun on 1
// March 1500 fails on 1 March 1510 and passes from the next day. Without a subject agreement the
// answer is false.
bool CAnnexationAction::IsVassalageOldEnough() const
{
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetActor(), GetRecipient());
    const auto pVassalage = pRelation != nullptr ? pRelation->GetSubjectAgreement() : nullptr;
    if (pVassalage == nullptr)
        return false;
    CDate end = pVassalage->GetStartDate();
    end.AddYears(VASSALAGE_YEARS);
    return end < GetGameDate();
}

bool CAnnexationAction::CanSend() const
{
    const CCountry* pRecipient = GetRecipientCountry();
    if (GetActorCountry() == nullptr || pRecipient == nullptr || !CDiplomaticAction::CanSend() ||
        !MayDealWithSubject(GetActor(), GetRecipient()) || pRecipient->IsAtWar() || !IsPossible())
        return false;
    const CRelation& relation = *GetActorCountry()->GetRelation(GetRecipient());
    // Written as not-below, so a relation of exactly 190 is enough.
    return !(relation.GetValue() < CFixedPoint(CLOSE_RELATION)) && IsVassalageOldEnough();
}

CString CAnnexationAction::GetDescription() const
{
    // The base class's text wins; the annexation's own reasons are given only when it has none and
    // both countries exist.
    const CString sShared = CDiplomaticAction::GetDescription();
    const CCountry* pRecipient = GetRecipientCountry();
    if (!sShared.IsEmpty() || GetActorCountry() == nullptr || pRecipient == nullptr)
        return sShared;
    const CRelation& relation = *GetActorCountry()->GetRelation(GetRecipient());
    if (relation.IsOverlord() && !(relation.GetValue() < CFixedPoint(CLOSE_RELATION)))
        return GetMessageText(IsVassalageOldEnough() ? "ANNEXDESC" : "ANNEXINVALID");
    return GetMessageText(pRecipient->IsAtWar() ? "THEYATWAR" : "ANNEXINVALID");
}

CString CAnnexationAction::GetShortDescription() const
{
    return FormatText("ANNEXNEWDESC", {{"COUNTRY", GetRecipient().GetName()}});
}

// Adds up the vassal's stability, the age of the bond, and the overlord's badboy, size and ruler.
// With stability 0, no badboy, a vassalage of 15 years, no more provinces than the overlord and a
// DIP of 6, the score is 5 + 5 + 18 = 28.
int CAnnexationAction::AIEvaluate() const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return 0;
    const CRelation& towardsActor = *pRecipient->GetRelation(GetActor());
    if (towardsActor.IsAtWar() || pActor->GetRelation(GetRecipient())->GetValue() < CFixedPoint(CLOSE_RELATION))
        return 0;
    int iScore = 5;
    const CFixedPoint fStability = pRecipient->GetStability();
    // The steps build on each other: stability -1 gives 10, -2 gives 15 and -3 gives 25.
    if (fStability < CFixedPoint(0))
        iScore = 10;
    if (fStability < CFixedPoint(-1))
        iScore += 5;
    if (fStability < CFixedPoint(-2))
        iScore += 10;
    iScore -= pActor->GetBadboy().ToInt();
    if (const auto pSubject = towardsActor.GetSubjectAgreement())
    {
        // Whole years count, less ten: 131 months still give 0, 132 give 1 and 60 give -5.
        const int iMonths = GetGameDate().GetTotalMonths() - pSubject->GetStartDate().GetTotalMonths();
        iScore += iMonths / 12 - 10;
    }
    // Only an excess counts against it: 7 provinces against the overlord's 5 cost 50 points, fewer
    // or equally many cost nothing.
    const int iMore = pRecipient->GetOwnedProvinceCount() - pActor->GetOwnedProvinceCount();
    if (iMore > 0)
        iScore -= 25 * iMore;
    const CMonarch* pRuler = pActor->GetMonarch();
    iScore += 3 * (pRuler != nullptr ? pRuler->GetDIP() : 0);
    return iScore;
}

void CAnnexationAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    if (pActor == nullptr || GetRecipientCountry() == nullptr)
        return;
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    if (GetStage() == _STAGE_ACCEPTED_)
    {
        pActor->AddPrestige(CFixedPoint::FromRaw(50));
        // Told while the vassal still exists.
        PostThreeWay("ANNEXACCEPT", "WEANNEXACCEPT", "ANNEXACCEPTOTHER", values, GetActor(), GetRecipient());
        pActor->Annex(GetRecipient());
    }
    else if (GetStage() == _STAGE_REFUSED_)
    {
        PostThreeWay("ANNEXREJECT", "ANNEXREJECTWE", "ANNEXREJECTOTHER", values, GetActor(), GetRecipient());
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-50));
    }
    NotifyScreen();
}
