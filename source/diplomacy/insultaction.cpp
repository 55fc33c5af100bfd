/*
 * Carries out three acts that need no reply: an insult, a gift of money and a claim to a throne.
 * Small helpers shared by the classes look up peace, marriage and the ruler's skill and pick the
 * texts, so that a missing relation or monarch has one meaning throughout. Each DoEffect checks
 * that both countries exist and then changes them at once; peace, marriage and treasury are left
 * to IsPossible and CanSend. The gift's price is not stored but worked out by GetCost whenever it
 * is needed, for the texts, the treasury test and the payment.
 */
#include "diplomacy/insultaction.h"

#include "country/country.h"
#include "country/countryledger.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "diplomacy/diplomacysupport.h"
#include "foundation/random.h"
#include "gamestate/messagetypedatabase.h"

using namespace DiplomacySupport;

namespace
{
    // The call site in the random log.
    constexpr int RANDOM_GIFT = 38;

    // A missing relation counts as no peace, so an act towards a country without one is refused.
    bool AtPeace(const CCountryTag& actor, const CCountryTag& recipient)
    {
        const CRelation* pRelation = RelationOf(actor, recipient);
        return pRelation != nullptr && !pRelation->IsAtWar();
    }

    bool Married(const CCountryTag& actor, const CCountryTag& recipient)
    {
        const CRelation* pRelation = RelationOf(actor, recipient);
        return pRelation != nullptr && pRelation->HasRoyalMarriage();
    }

    // The shared reasons, then "WEWAR" when at war, else the description.
    CString PeacefulDescription(const CDiplomaticAction& action, const char* pDescription)
    {
        // The qualified name calls the base version directly; a virtual call would return to the
        // override that called this helper and never end.
        const CString sShared = action.CDiplomaticAction::GetDescription();
        if (!sShared.IsEmpty())
            return sShared;
        return GetMessageText(AtPeace(action.GetActor(), action.GetRecipient()) ? pDescription : "WEWAR");
    }

    CFixedPoint Clamped(CFixedPoint fValue, CFixedPoint fLow, CFixedPoint fHigh)
    {
        if (fValue < fLow)
            return fLow;
        if (fValue > fHigh)
            return fHigh;
        return fValue;
    }

    int RulerDip(const CCountry& country)
    {
        const CMonarch* pMonarch = country.GetMonarch();
        return pMonarch != nullptr ? pMonarch->GetDIP() : 0;
    }

    CString CountryText(const CDiplomaticAction& action, const char* pKey)
    {
        return FormatText(pKey, {{"COUNTRY", action.GetRecipient().GetName()}});
    }
}

CInsultAction::CInsultAction() : CInsultAction(CCountryTag(), CCountryTag(), CDate()) {}

CInsultAction::CInsultAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
}

std::unique_ptr<CDiplomaticAction> CInsultAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CInsultAction(*this));
}

bool CInsultAction::IsPossible() const { return AtPeace(GetActor(), GetRecipient()); }

CString CInsultAction::GetDescription() const { return PeacefulDescription(*this, "INSULTDESC"); }

CString CInsultAction::GetShortDescription() const { return CountryText(*this, "INSULTNEWDESC"); }

void CInsultAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return;
    pActor->ChangeRelation(GetRecipient(), CFixedPoint(-50));
    // The injured side gets the casus belli here; in a claim it is the actor who gains one.
    pRecipient->AddCasusBelli(GetActor());
    // Raw values count thousandths: -10 is -0.01.
    pActor->AddPrestige(CFixedPoint::FromRaw(-10));
    PostThreeWay("WEINSU", "INSUTOUS", "INSUOTHER", PartyValues(GetActor(), GetRecipient()), GetActor(),
                 GetRecipient());
}

CGiftAction::CGiftAction() : CGiftAction(CCountryTag(), CCountryTag(), CDate()) {}

CGiftAction::CGiftAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
}

std::unique_ptr<CDiplomaticAction> CGiftAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CGiftAction(*this));
}

// With 12 cities against 6 and a ruler's DIP of 5, the factors are 12/12 = 1, 6/12 = 0.5 and 1 +
// 0.1 x 5 = 1.5; their product 0.75 gives a price of 15.
CFixedPoint CGiftAction::GetCost() const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return CFixedPoint(0);
    const CFixedPoint fLow = CFixedPoint::FromRaw(200);
    const CFixedPoint fHigh(2);
    const int iActorCities = pActor->GetCityCount();
    const CFixedPoint f1 = Clamped(CFixedPoint(iActorCities) / CFixedPoint(12), fLow, fHigh);
    // An actor with one city or none reuses its own factor, which also keeps a zero out of the
    // divisor. Both factors are then 0.2, and with a DIP of 0 the product 0.04 is raised to 0.33,
    // a price of 6.6.
    const CFixedPoint f2 =
        iActorCities > 1 ? Clamped(CFixedPoint(pRecipient->GetCityCount()) / CFixedPoint(iActorCities), fLow, fHigh)
                         : f1;
    const CFixedPoint fSkill = CFixedPoint(1) + CFixedPoint::FromRaw(100) * CFixedPoint(RulerDip(*pActor));
    const CFixedPoint m = Clamped(f1 * f2 * fSkill, CFixedPoint::FromRaw(330), CFixedPoint(3));
    return CFixedPoint(20) * m;
}

CString CGiftAction::GetTitle() const
{
    return FormatText("SENDGIFTTITLE", {{"COST", CString(GetCost(), 1)}});
}

bool CGiftAction::IsPossible() const { return AtPeace(GetActor(), GetRecipient()); }

bool CGiftAction::CanSend() const
{
    const CCountry* pActor = GetActorCountry();
    // A treasury exactly equal to the price is enough.
    return CDiplomaticAction::CanSend() && pActor != nullptr && !(pActor->GetTreasury() < GetCost()) && IsPossible();
}

CString CGiftAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    const CCountry* pActor = GetActorCountry();
    if (!sShared.IsEmpty() || pActor == nullptr)
        return sShared;
    if (!AtPeace(GetActor(), GetRecipient()))
        return GetMessageText("WEWAR");
    if (pActor->GetTreasury() < GetCost())
        return GetMessageText("SENDGIFTNOCASH");
    return GetMessageText("SENDGIFTDESC");
}

CString CGiftAction::GetShortDescription() const
{
    return FormatText("SENDGIFTNEWDESC", {{"COUNTRY", GetRecipient().GetName()}, {"COST", CString(GetCost(), 1)}});
}

void CGiftAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return;
    // Taken once, so the sum that leaves the actor, the sum that arrives and the one in the
    // message are the same.
    const CFixedPoint fCost = GetCost();
    // Separate statements fix the order of the two draws; inside one product C++ would leave it
    // open.
    const int iFirst = GetRandom(RANDOM_GIFT) % 25;
    const int iDip = RulerDip(*pActor);
    const int iSecond = GetRandom(RANDOM_GIFT) % 3;
    // With draws of 10 and 1 and a DIP of 5 the gain is 10 x (6 x 0.2) = 12. A first draw of 0
    // gives no gain at all, though the money is still paid.
    const CFixedPoint fGain = CFixedPoint(iFirst) * (CFixedPoint(iDip + iSecond) * CFixedPoint::FromRaw(200));
    pActor->Spend(CCountryLedger::_EXPENSE_GIFT_, fCost);
    pRecipient->AddIncome(CCountryLedger::_INCOME_GIFT_, fCost);
    pActor->ChangeRelation(GetRecipient(), fGain);
    CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    values.AddTail(CMessageValue::Plain("VALUE", CString(fCost, 2)));
    // The amount goes out without its sign and the INCDEC word carries the direction; a zero
    // change reads as INCREASED.
    values.AddTail(CMessageValue::Plain("CHANGE", CString(fGain.Abs(), 2)));
    values.AddTail(CMessageValue("INCDEC", fGain < CFixedPoint(0) ? "DECREASED" : "INCREASED"));
    PostThreeWay("WEGIFT", "GIFTTOUS", "GIFTTOOTHER", values, GetActor(), GetRecipient());
}

CClaimAction::CClaimAction() : CClaimAction(CCountryTag(), CCountryTag(), CDate()) {}

CClaimAction::CClaimAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
}

std::unique_ptr<CDiplomaticAction> CClaimAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CClaimAction(*this));
}

// The marriage is the whole test; unlike the insult and the gift, this one does not ask about war.
bool CClaimAction::IsPossible() const { return Married(GetActor(), GetRecipient()); }

CString CClaimAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    if (!sShared.IsEmpty())
        return sShared;
    return GetMessageText(IsPossible() ? "CLAIMDESC" : "NOCLAIMMARRIAGE");
}

CString CClaimAction::GetShortDescription() const { return CountryText(*this, "CLAIMNEWDESC"); }

void CClaimAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    if (pActor == nullptr || GetRecipientCountry() == nullptr)
        return;
    const CCountryDatabase& countries = *GetCountryDatabase();
    for (int i = 1; i < countries.GetCount(); ++i)
    {
        const CCountryTag tag = countries.GetTag(i);
        // The recipient loses its 25 through this same test, like the other married countries; it
        // gets no separate change.
        if (Married(GetActor(), tag))
            pActor->ChangeRelation(tag, CFixedPoint(-25));
    }
    pActor->AddCasusBelli(GetRecipient());
    pActor->AddBadboy(CFixedPoint(1));
    pActor->AddPrestige(CFixedPoint::FromRaw(20));
    PostThreeWay("WECLAIM", "CLAIMTOUS", "CLAIMTOOTH", PartyValues(GetActor(), GetRecipient()), GetActor(),
                 GetRecipient());
}
