/*
 * Tests, applies and describes asking for, offering and ending military access, with one base
 * class for both directions. The base works through GuestRecord, which each derived class answers
 * with a different relation record; that record and the key table turn a request into an offer.
 * CanSend checks an action before it goes out, and DoEffect later reads value and stage to set or
 * clear the flag, shift the relation and pick the messages. AIEvaluate starts from the recipient's
 * relation towards the actor.
 */
#include "diplomacy/milaccessaction.h"

#include "country/country.h"
#include "country/relation.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/messagetypedatabase.h"

using namespace DiplomacySupport;

namespace
{
    const char* const CANCEL_MESSAGES[3] = {"WECANMIL", "CANCMILUS", "CANMILOTHE"};

    // A function static, because an action and its clones keep only a pointer to the table, which
    // must outlive them.
    const CAccessAction::SKeys& RequestKeys()
    {
        static const CAccessAction::SKeys s_keys{{"CANCELMILACC", "MILACC"},
                                                  {"CANCELMILACCNEWDESC", "MILACCNEWDESC"},
                                                  {"ACCMILUS", "WEACCMIL", "ACCMILOTHER"},
                                                  {"DECMILUS", "WEDECMIL", "DECMILOTHER"}};
        return s_keys;
    }

    const CAccessAction::SKeys& OfferKeys()
    {
        static const CAccessAction::SKeys s_keys{{"REVOKEMILACC", "OFFERMILACC"},
                                                  {"REVOKEMILACCNEWDESC", "OFFERMILACCNEWDESC"},
                                                  {"OFFACCMILUS", "WEOFFACCMIL", "OFFACCMILOTHER"},
                                                  {"OFFDECMILUS", "WEDECOFFMIL", "DECOFFMILOTHER"}};
        return s_keys;
    }
}

CAccessAction::CAccessAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date,
                             const SKeys& keys)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true), _pKeys(&keys)
{
}

// One inequality covers both directions of change: granting needs the flag clear, ending needs it
// set. A missing record makes either impossible.
bool CAccessAction::IsPossible() const
{
    const CRelation* pGuest = GuestRecord();
    return pGuest != nullptr && pGuest->GivesMilitaryAccess() != GetValue();
}

bool CAccessAction::CanSend() const
{
    // War is read from the actor's record even for an offer, where GuestRecord is the recipient's.
    const CRelation* pRelation = RelationOf(GetActor(), GetRecipient());
    return CDiplomaticAction::CanSend() && pRelation != nullptr && !pRelation->IsAtWar() && IsPossible();
}

CString CAccessAction::GetShortDescription() const
{
    return FormatText(_pKeys->_apNew[GetValue() ? 1 : 0], {{"COUNTRY", GetRecipient().GetName()}});
}

// Looks from the recipient to the actor, the reverse of CanSend. On false iValue is left
// untouched.
bool CAccessAction::RecipientValue(int& iValue) const
{
    const CRelation* pRelation = RelationOf(GetRecipient(), GetActor());
    if (pRelation == nullptr || pRelation->IsAtWar())
        return false;
    iValue = pRelation->GetValue().ToInt();
    return true;
}

void CAccessAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    CRelation* pGuest = GuestRecord();
    if (pActor == nullptr || pGuest == nullptr)
        return;
    const CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    const char* const* apMessages = nullptr;
    // Value 0 is tested before the stage, so ending access needs no answer from the other side.
    if (!GetValue())
    {
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-20));
        // For a request this is already the actor's own record; for an offer it is the
        // recipient's, so the actor's is cleared separately below.
        pGuest->SetMilitaryAccess(false);
        // A host that revokes gives up its own access in the other's land too.
        pActor->GetRelation(GetRecipient())->SetMilitaryAccess(false);
        apMessages = CANCEL_MESSAGES;
    }
    else if (GetStage() == _STAGE_ACCEPTED_)
    {
        pGuest->SetMilitaryAccess(true);
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(10));
        apMessages = _pKeys->_apAccepted;
    }
    else if (GetStage() == _STAGE_REFUSED_)
    {
        pActor->ChangeRelation(GetRecipient(), CFixedPoint(-10));
        apMessages = _pKeys->_apRefused;
    }
    // Still null for a value 1 action that is neither accepted nor refused: nothing changes and no
    // message is posted.
    if (apMessages != nullptr)
        PostThreeWay(apMessages[0], apMessages[1], apMessages[2], values, GetActor(), GetRecipient());
    NotifyScreen();
}

CMilAccessAction::CMilAccessAction() : CMilAccessAction(CCountryTag(), CCountryTag(), CDate()) {}

CMilAccessAction::CMilAccessAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CAccessAction(actor, recipient, date, RequestKeys())
{
}

// The copy constructor is private, so std::make_unique could not reach it; the copy is made here
// inside the class.
std::unique_ptr<CDiplomaticAction> CMilAccessAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CMilAccessAction(*this));
}

CRelation* CMilAccessAction::GuestRecord() const { return RelationOf(GetActor(), GetRecipient()); }

CString CMilAccessAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    const CRelation* pRelation = RelationOf(GetActor(), GetRecipient());
    if (!sShared.IsEmpty() || pRelation == nullptr)
        return sShared;
    // Comes before the war test, so giving up existing access keeps its own text even at war.
    if (!GetValue() && pRelation->GivesMilitaryAccess())
        return GetMessageText("CANCELMILACCDESC");
    if (pRelation->IsAtWar())
        return GetMessageText("ISATWAR");
    return GetMessageText("MILACCDESC");
}

int CMilAccessAction::AIEvaluate() const
{
    int iValue = 0;
    if (!RecipientValue(iValue))
        return 0;
    // True from -49 upwards: a relation of 0 gives 50, one of -49 gives 1.
    if (iValue + 200 > 150)
        return iValue + 50;
    const int iActorProvinces = GetActorCountry()->GetOwnedProvinceCount();
    // The halving rounds down: against 5 provinces an actor with 11 still gets 0 (11 / 2 = 5), one
    // with 12 passes. At relation -100 it then gets 100 / 5 + 5 = 25.
    if (iActorProvinces / 2 <= GetRecipientCountry()->GetOwnedProvinceCount())
        return 0;
    return (iValue + 200) / 5 + 5;
}

COfferMilAccessAction::COfferMilAccessAction() : COfferMilAccessAction(CCountryTag(), CCountryTag(), CDate()) {}

COfferMilAccessAction::COfferMilAccessAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CAccessAction(actor, recipient, date, OfferKeys())
{
}

std::unique_ptr<CDiplomaticAction> COfferMilAccessAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new COfferMilAccessAction(*this));
}

// The recipient of an offer is the guest, so the tags are swapped compared with a request.
CRelation* COfferMilAccessAction::GuestRecord() const { return RelationOf(GetRecipient(), GetActor()); }

CString COfferMilAccessAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    if (!sShared.IsEmpty())
        return sShared;
    return GetMessageText(GetValue() ? "OFFERMILACCDESC" : "REVOKEMILACCTITLE");
}

int COfferMilAccessAction::AIEvaluate() const
{
    int iValue = 0;
    // Relation -200 gives 0, 0 gives 50 and 200 gives 100; at war or without a record it is 0.
    return RecipientValue(iValue) ? (iValue + 200) / 4 : 0;
}
