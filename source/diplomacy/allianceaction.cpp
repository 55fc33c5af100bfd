/*
 * Carries an alliance offer or its cancellation from one country to another; the action's value
 * chooses between them, true for an offer and false for a cancellation. IsPossible holds the
 * diplomatic rules, and CanSend adds the tests that apply to sending. AIEvaluate scores an offer
 * from the recipient's side. DoEffect then changes relations and prestige and posts the messages,
 * and for an offer it depends on the stage the answer has set.
 */
#include "diplomacy/allianceaction.h"

#include "country/alliance.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/messagetypedatabase.h"
#include "province/province.h"

using namespace DiplomacySupport;

namespace
{
    // The pointer serves only as an identity to compare. A country without a capital gives null,
    // and two nulls compare as equal.
    const void* ContinentOf(const CCountry& country)
    {
        const CProvince* pCapital = country.GetCapitalProvince();
        return pCapital != nullptr ? pCapital->GetContinent() : nullptr;
    }

    // A third country borders both.
    bool HasCommonNeighbour(const CCountryTag& a, const CCountryTag& b)
    {
        const CCountryDatabase& countries = *GetCountryDatabase();
        // Entry 0 is left out of the search. The scan covers the whole database, so AIEvaluate
        // asks for it only after its cheaper tests.
        for (int i = 1; i < countries.GetCount(); ++i)
        {
            const CCountry* pOther = countries.Get(i);
            if (i != a.GetIndex() && i != b.GetIndex() && pOther != nullptr && pOther->IsNeighbour(a) &&
                pOther->IsNeighbour(b))
                return true;
        }
        return false;
    }
}

CAllianceAction::CAllianceAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CAllianceAction::CAllianceAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
}

std::unique_ptr<CDiplomaticAction> CAllianceAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CAllianceAction(*this));
}

bool CAllianceAction::IsPossible() const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return false;
    const CRelation& relation = *pActor->GetRelation(GetRecipient());
    // The first test wants the opposite of what the action brings about: an offer fails if an
    // alliance exists, a cancellation fails if none does. War between the two blocks both.
    if (relation.HasAlliance() != !GetValue() || relation.IsAtWar() || pActor->IsSubject() ||
        !MayDealWithSubject(GetActor(), GetRecipient()))
        return false;
    // An offer may be made while either side fights someone else, but an alliance can be cancelled
    // only when both are at peace with everyone.
    return GetValue() || (!pActor->IsAtWar() && !pRecipient->IsAtWar());
}

bool CAllianceAction::CanSend() const
{
    if (!PassesSendTests(*this))
        return false;
    // An alliance inside a union cannot be cancelled by sending. IsPossible does not know this
    // rule, so it holds only for callers of CanSend.
    if (!GetValue() && GetActorCountry()->GetRelation(GetRecipient())->IsUnion())
        return false;
    return IsPossible();
}

CString CAllianceAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    const CCountry* pActor = GetActorCountry();
    // A text from the base class takes precedence. Past this test both countries exist, which the
    // relation lookup below needs.
    if (!sShared.IsEmpty() || pActor == nullptr || GetRecipientCountry() == nullptr)
        return sShared;
    if (pActor->GetRelation(GetRecipient())->IsAtWar())
        return GetMessageText("WEWAR");
    if (pActor->IsSubject())
        return GetMessageText("SUBJECT");
    return GetMessageText(GetValue() ? "OFFERALLIANCEDESC" : "CANCELALLIANCEDESC");
}

CString CAllianceAction::GetShortDescription() const
{
    return FormatText(GetValue() ? "ALLIANCENEWDESC" : "BREAKALLIANCENEWDESC", {{"COUNTRY", GetRecipient().GetName()}});
}

int CAllianceAction::AIEvaluate() const
{
    const CCountry* pRecipient = GetRecipientCountry();
    return pRecipient != nullptr ? AIEvaluate(pRecipient->GetDistanceToCountry(GetActor())) : 0;
}

// Takes the distance as an argument, so a caller that already has it need not have it measured
// again.
int CAllianceAction::AIEvaluate(CFixedPoint fRecipientDistance) const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return 0;
    const CRelation& towardsActor = *pRecipient->GetRelation(GetActor());
    const int iValue = towardsActor.GetValue().ToInt();
    // Relations below -100 end the evaluation with 0.
    if (iValue + 200 < 100)
        return 0;
    // Integer division: a relation of -100 gives 8 + 10 = 18, 0 gives 16 + 10 = 26 and 100 gives
    // 25 + 10 = 35.
    int iScore = (iValue + 200) / 12 + 10;
    const CReligion* pActorReligion = pActor->GetReligion();
    const CReligion* pRecipientReligion = pRecipient->GetReligion();
    if (pActorReligion != nullptr && pRecipientReligion != nullptr)
    {
        if (pActorReligion->GetGroup() != pRecipientReligion->GetGroup())
            iScore -= 20;
        else if (pActorReligion == pRecipientReligion)
            iScore += 5;
    }
    if (!pRecipient->IsNeighbour(GetActor()))
    {
        const bool bSameContinent = ContinentOf(*pActor) == ContinentOf(*pRecipient);
        // For an AI actor without a common border another continent rules the alliance out, while
        // the same continent costs nothing. A human actor's score is cut instead: 26 becomes 13 on
        // another continent, and 13 / 20 is 0 without a common neighbour.
        if (pActor->IsAI())
        {
            if (!bSameContinent)
                return 0;
        }
        else
        {
            if (!bSameContinent)
                iScore /= 2;
            if (!HasCommonNeighbour(GetRecipient(), GetActor()))
                iScore /= 20;
        }
    }
    // Order matters from here on. The marriage bonus comes before the war halving and is worth
    // about 5 in wartime; the bonuses after it count in full.
    if (towardsActor.HasRoyalMarriage())
        iScore += 10;
    if (pActor->IsAtWar())
        iScore /= 2;
    if (pActor->GetGovernment() != nullptr && pActor->GetGovernment() == pRecipient->GetGovernment())
        iScore += 20;
    // Large enough to outweigh the usual penalties; a vassal in a union gets both.
    if (towardsActor.IsVassal())
        iScore += 999;
    if (towardsActor.IsUnion())
        iScore += 999;
    // A distance of 250 costs 25, and each alliance on either side costs 20, so three between them
    // cost 60. The result may be negative.
    iScore += -(fRecipientDistance.ToInt() / 10);
    iScore -= 20 * pRecipient->GetAllianceCount() + 20 * pActor->GetAllianceCount();
    return iScore;
}

void CAllianceAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return;
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    // A cancellation needs no answer and takes effect whatever the stage.
    if (!GetValue())
    {
        EndAgreement(pActor->GetRelation(GetRecipient())->GetAlliance().get());
        pRecipient->ChangeRelation(GetActor(), CFixedPoint(-50));
        // FromRaw takes the number's raw units, so this 10 is not ten whole points like the 50
        // above. It takes back the same amount that a concluded alliance gives.
        pActor->AddPrestige(-CFixedPoint::FromRaw(10));
        PostThreeWay("MILALLWEBAN", "MILALLBAN", "MILALLBANOTHER", values, GetActor(), GetRecipient());
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-30));
    }
    else if (GetStage() == _STAGE_ACCEPTED_)
    {
        Conclude(std::make_shared<CAlliance>(), GetActor(), GetRecipient(), GetDate());
        pActor->AddPrestige(CFixedPoint::FromRaw(10));
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(15));
        PostThreeWay("MILALLACCEPT", "MILALLWEACCEPT", "MILLALLINVACCEPTOTHER", values, GetActor(), GetRecipient());
    }
    else if (GetStage() == _STAGE_REFUSED_)
    {
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-5));
        PostThreeWay("MILALLREJECT", "MILALLWEREJECT", "MILLALLJOINREJECTOTHER", values, GetActor(), GetRecipient());
    }
    // Reached at other stages too: an offer still waiting for its answer changes nothing but
    // notifies the screen.
    NotifyScreen();
}
