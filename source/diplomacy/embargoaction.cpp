/*
 * Refuses or restores trade as a one-sided act, with the action's value choosing the direction in
 * the tests, the texts and the effect alike. IsPossible reads the actor's relation record with the
 * recipient, and CanSend puts the sending tests before it. DoEffect looks only at whether both
 * countries exist, so the state of the refusal must have been tested before it runs. It sets the
 * refusal, moves the relation values, then posts the messages and notifies the screen.
 */
#include "diplomacy/embargoaction.h"

#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/messagetypedatabase.h"

using namespace DiplomacySupport;

CEmbargoAction::CEmbargoAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CEmbargoAction::CEmbargoAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date, bool bValue)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, bValue)
{
}

std::unique_ptr<CDiplomaticAction> CEmbargoAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CEmbargoAction(*this));
}

bool CEmbargoAction::IsPossible() const
{
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetActor(), GetRecipient());
    if (pRelation == nullptr)
        return false;
    // Lifting needs nothing but a standing refusal, so a union or vassalage that came later does
    // not block it.
    if (!GetValue())
        return pRelation->IsTradeRefused();
    return !pRelation->IsTradeRefused() && !pRelation->IsInUnion() && !pRelation->IsVassal();
}

bool CEmbargoAction::CanSend() const
{
    return PassesSendTests(*this) && IsPossible();
}

CString CEmbargoAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    const CRelation* pRelation = DiplomacySupport::RelationOf(GetActor(), GetRecipient());
    // A reason from the shared tests hides the texts below, and without a relation record there is
    // nothing more to judge.
    if (!sShared.IsEmpty() || pRelation == nullptr)
        return sShared;
    if (pRelation->IsInUnion() || pRelation->IsVassal())
        return GetMessageText("EMBARGOSUBJECT");
    return GetMessageText(GetValue() ? "ISSUEEMBARGODESC" : "CANCELEMBARGO");
}

CString CEmbargoAction::GetShortDescription() const
{
    return FormatText(GetValue() ? "EMBARGONEWDESC" : "REVOKEEMBARGONEWDESC", {{"COUNTRY", GetRecipient().GetName()}});
}

void CEmbargoAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return;
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    pActor->GetRelation(GetRecipient())->SetTradeRefusal(GetValue());
    if (GetValue())
    {
        // The recipient shares its own faith, so it loses 25 here and 10 more in the loop, 35 in
        // all, while lifting the embargo later gives back 15.
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-25));
        // Every other country of the recipient's faith takes it ill, the recipient too (the
        // actor has no relation with itself to lose).
        const CCountryDatabase& countries = *GetCountryDatabase();
        for (int i = 1; i < countries.GetCount(); ++i)
        {
            const CCountry* pOther = countries.Get(i);
            if (i != GetActor().GetIndex() && pOther != nullptr && pOther->GetReligion() == pRecipient->GetReligion())
                pActor->ChangeRelation(countries.GetTag(i), CFixedPoint(-10));
        }
        PostThreeWay("OWNTRADEREFUSAL", "TRADEREFUSAL", "TRADEREFUSALOTHER", values, GetActor(), GetRecipient());
    }
    else
    {
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(15));
        PostThreeWay("OWNTRADEALLOW", "TRADEALLOW", "TRADEALLOWOTHER", values, GetActor(), GetRecipient());
    }
    NotifyScreen();
}
