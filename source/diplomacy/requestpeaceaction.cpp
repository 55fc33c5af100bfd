/*
 * Carries a peace proposal from the check whether it can be sent, through the computer's weighing
 * of it, to its effects on both countries and the war. The terms decide which of the two parties
 * receives and which gives, and this need not follow who asked. Acceptance works in a fixed order:
 * it notes leaders and parties while the war is intact, transfers what the terms name, takes the
 * parties out of the war, and annexes only after that. Refusal leaves the war alone and may cost
 * the recipient stability.
 */
#include "diplomacy/requestpeaceaction.h"

#include "country/country.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "country/union.h"
#include "country/vassal.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "diplomacy/diplomacysupport.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/diplomacy.h"
#include "military/revolts.h"
#include "military/war.h"
#include "province/province.h"

#include <vector>

using namespace DiplomacySupport;

namespace
{
    constexpr int INCOME_PEACE = 10;
    constexpr int EXPENSE_PEACE = 22;

    // A leader makes peace for its whole side, anyone else for itself alone. The result is a copy,
    // so callers can go through it while members are being removed from the war.
    std::vector<CCountryTag> Parties(const CList<CCountryTag>& side, const CCountryTag& tag)
    {
        std::vector<CCountryTag> aParties;
        if (Leads(side, tag))
        {
            for (const CCountryTag& member : side)
                aParties.push_back(member);
        }
        else
            aParties.push_back(tag);
        return aParties;
    }

    // A tag that is not an attacker is treated as a defender, so callers pass only countries of
    // this war.
    void LeaveWar(CWar& war, const CCountryTag& tag)
    {
        if (war.IsAttacker(tag))
            war.RemoveAttacker(tag, true);
        else
            war.RemoveDefender(tag, true);
    }

    // Whole months from the date to today.
    int MonthsSince(const CDate& date) { return GetGameDate().GetTotalMonths() - date.GetTotalMonths(); }
}

CRequestPeaceAction::CRequestPeaceAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CRequestPeaceAction::CRequestPeaceAction(const CCountryTag& actor, const CCountryTag& recipient,
                                         const CPeaceOffer& terms, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
    _terms.Assign(terms);
}

CRequestPeaceAction::CRequestPeaceAction(const CRequestPeaceAction& other) : CDiplomaticAction(other)
{
    SetValue(true);
    _terms.Assign(other._terms);
    // The base part is copied first, since the flag is computed from the actor and recipient. As
    // Clone comes through here, a copy may carry another flag than its source if the war has moved
    // on.
    _terms.UpdateEnforceable(GetActor(), GetRecipient());
}

std::unique_ptr<CDiplomaticAction> CRequestPeaceAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CRequestPeaceAction(*this));
}

CPeaceOffer CRequestPeaceAction::GetTerms() const
{
    CPeaceOffer copy;
    copy.Assign(_terms);
    return copy;
}

bool CRequestPeaceAction::IsAcceptedUnasked() const
{
    if (GetStage() != _STAGE_SENT_)
        return false;
    const CCountry* pRecipient = PeekCountry(GetRecipient());
    // A recipient that still controls a single province is always asked.
    if (pRecipient == nullptr || !pRecipient->GetControlledProvinces().empty())
        return false;
    // For a human actor, a demand costing exactly 100 passes and one costing 101 does not.
    return GetGameState().IsComputerControlled(GetActor()) || (_terms.IsDemand() && _terms.GetCost() <= 100);
}

void CRequestPeaceAction::WriteMembers(CPersistentWriter& writer) const
{
    CDiplomaticAction::WriteMembers(writer);
    writer.WriteObject(_KEYWORD_TERMS_, _terms);
}

void CRequestPeaceAction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_TERMS_)
        reader.ReadObject(_terms);
    else
        CDiplomaticAction::HandleToken(reader, iKey);
}

bool CRequestPeaceAction::HasSameTerms(const CDiplomaticAction& other) const
{
    // The cast turns away actions of another kind, so their terms are never compared.
    const CRequestPeaceAction* pOther = dynamic_cast<const CRequestPeaceAction*>(&other);
    return pOther != nullptr && CDiplomaticAction::HasSameTerms(other) && _terms.HasSameTerms(pOther->_terms);
}

bool CRequestPeaceAction::IsPossible() const
{
    if (GetActorCountry() == nullptr || GetRecipientCountry() == nullptr)
        return false;
    const CWar* pWar = WarBetween(GetActor(), GetRecipient());
    if (pWar == nullptr || !pWar->HasBothSides())
        return false;
    // One leader among the two is enough, on whichever side it stands; two ordinary members cannot
    // make a separate peace.
    const bool bLeads = Leads(pWar->GetAttackers(), GetRecipient()) || Leads(pWar->GetDefenders(), GetRecipient()) ||
                        Leads(pWar->GetAttackers(), GetActor()) || Leads(pWar->GetDefenders(), GetActor());
    return bLeads && _terms.GetTreasury() >= 0 && (!_terms.GetUnion() || pWar->IsSuccessionWar());
}

bool CRequestPeaceAction::CanSend() const
{
    const CCountry* pActor = GetActorCountry();
    // IsPossible has to come before the actor is used: it is the test here that rules out a null
    // country.
    return CDiplomaticAction::CanSend() && IsPossible() && !pActor->HasRecentDiplomat(GetRecipient()) &&
           !(pActor->GetEnvoys(_DIPLOMATS_) < CFixedPoint(1));
}

bool CRequestPeaceAction::MayBePosted() const
{
    if (!CanSend())
        return false;
    // Each ceded province must be the giving side's to give, and every core given up a real
    // province: the host and every machine refuse terms that hand over a third country's land.
    CPeaceOffer sides;
    // BuildSides fills in the object it is called on, so it works on a copy and the action's own
    // terms stay as they are.
    sides.Assign(_terms);
    sides.BuildSides(GetActor(), GetRecipient());
    for (int iId : _terms.GetProvinces())
    {
        // An id of zero or less is not looked up and makes the terms unfit to post.
        const CProvince* pProvince = iId > 0 ? CProvince::FindProvince(iId) : nullptr;
        if (pProvince == nullptr || !Contains(sides.GetGivingSide(), pProvince->GetOwnerTag()))
            return false;
    }
    for (int iId : _terms.GetCores())
    {
        if (iId <= 0 || CProvince::FindProvince(iId) == nullptr)
            return false;
    }
    return true;
}

CString CRequestPeaceAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    if (!sShared.IsEmpty())
        return sShared;
    // The shared text goes first. The separate peace text then stands for any reason IsPossible
    // fails while a war with both sides filled exists.
    const CWar* pWar = WarBetween(GetActor(), GetRecipient());
    if (pWar != nullptr && pWar->HasBothSides() && !IsPossible())
        return GetMessageText("NO_SEPARATE_PEACE");
    return GetMessageText("DECWARDESC");
}

// Returns the recipient's willingness, higher being more willing. Early zeros cover missing
// countries, no war, a subject whose overlord leads, and an even war that is still young.
// Otherwise one of three formulas applies, for an empty offer, a demand or an offer, and weariness
// is added on top. The sum is not clamped here, so it can fall below 0 or rise above 100.
int CRequestPeaceAction::AIEvaluate() const
{
    const CCountry* pRecipient = GetRecipientCountry();
    if (pRecipient == nullptr || !pRecipient->Exists() || GetActorCountry() == nullptr)
        return 0;
    const CWar* pWar = pRecipient->GetRelation(GetActor())->GetWar();
    if (pWar == nullptr)
        return 0;
    // A subject leaves the peace to its overlord, while the overlord leads a side of this war:
    // one that has left it, never joined, or follows another leader (only a leader makes
    // peace) leaves the subject to make its own peace, or the war could never end.
    const CCountryTag& overlord = pRecipient->GetOverlord();
    if (overlord.NamesCountry() && (Leads(pWar->GetAttackers(), overlord) || Leads(pWar->GetDefenders(), overlord)))
        return 0;
    // Seen from the recipient: a positive score means that it is ahead of the actor.
    const int iScore = pWar->CalcWarScore(GetRecipient(), GetActor());
    const CFixedPoint fResolve(pRecipient->GetWarConfidence());
    const int iQuiet = MonthsSince(pWar->GetLastActionDate());
    const int iAge = MonthsSince(pWar->GetStartDate());
    if (iScore > -10 && iScore < 10)
    {
        // The draw is 0 to 3, so a war with a score from -9 to 9 is refused outright until it is 6
        // to 9 months old. The generator advances only in this branch, not on every evaluation.
        const int iDraw = GetGameState().GetAnswerRandom().Next() % 4;
        if (iAge < iDraw + 6)
            return 0;
    }
    const int iPrice = _terms.GetCost();
    // A war without action weighs in every answer, not only in that to an empty offer: a ducat
    // offered must not make a peace less welcome. So do a long war's years beyond ten, as
    // months without action: its skirmishes and sieges never leave it quiet, and a side sure of
    // its strength would fight on for ever.
    const CFixedPoint fFactor = pRecipient->IsNeighbour(GetActor()) ? CFixedPoint::FromRaw(2500) : CFixedPoint(6);
    // Quiet months count only once the war is more than 6 months old, worn years from the start.
    // Against a country that is no neighbour, 5 quiet months and 2 worn years in a war 12 months
    // old give (5 + 2) * 6 = 42.
    const CFixedPoint fWeariness = CFixedPoint((iAge > 6 ? iQuiet : 0) + pWar->GetYearsWorn()) * fFactor;
    CFixedPoint fResult;
    if (iPrice == 0 && !_terms.IsAnnex())
    {
        // A side ahead gives back what it holds for nothing only as the war score allows, as
        // it weighs any other offer.
        fResult = CFixedPoint(100) - fResolve;
        // With resolve 40 and score 20 the result is 100 - 40 - 20 = 40. A negative score adds
        // nothing: at -20 it stays 60.
        if (iScore > 0)
            fResult -= CFixedPoint(iScore);
    }
    else if (_terms.IsDemand())
    {
        // Price 30, score 20 and resolve 40 give (30 + 20 + 100) / 3 = 50, so 100 - 50 - 40 = 10.
        // At score -40 the quotient falls to 30 and the result rises to 30: a losing recipient
        // yields more readily.
        const int iX = (iPrice + iScore + 100) / 3;
        fResult = CFixedPoint(100 - iX) - fResolve;
    }
    else
    {
        int iAccept = iPrice;
        CFixedPoint fHeld(0);
        for (int iId : pRecipient->GetOwnedProvinces())
        {
            // Sums the war score value of everything the recipient owns, its core provinces
            // counting double, as the measure of how large the offer is to it.
            if (const CProvince* pProvince = CProvince::FindProvince(iId))
                fHeld += CFixedPoint(pProvince->GetWarScoreValue() * (pProvince->IsCore(GetRecipient()) ? 2 : 1));
        }
        // An offer that is large against the recipient's own holdings counts fourfold. With no
        // provinces the threshold is 0, which any price that is not negative meets.
        if (iPrice >= (CFixedPoint::FromRaw(450) * fHeld).ToInt())
            iAccept *= 4;
        // Only a surplus over the war score is doubled. Price 20 at score 5 gives 15, doubled to
        // 30; at score 30 it gives -10, which stays. With the plain price added, these make 50 and
        // 10 before the resolve part.
        int iDifference = iPrice - iScore;
        if (iDifference > 0)
            iDifference *= 2;
        fResult = CFixedPoint(iAccept + iDifference) + CFixedPoint::FromRaw(500) * (CFixedPoint(100) - fResolve);
    }
    fResult += fWeariness;
    return fResult.ToInt();
}

bool CRequestPeaceAction::AreAtWar() const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    // Both directions must hold a war. The null tests also cover Accept and Refuse, which use the
    // country pointers only after this check.
    return pActor != nullptr && pRecipient != nullptr && pActor->GetRelation(GetRecipient())->IsAtWar() &&
           pRecipient->GetRelation(GetActor())->IsAtWar();
}

CList<CMessageValue> CRequestPeaceAction::MessageValues() const
{
    CList<CMessageValue> values = LocalTitleValues();
    values.AddTail(CMessageValue::Plain("ACTOR", GetActor().GetName()));
    values.AddTail(CMessageValue::Plain("RECIPIENT", GetRecipient().GetName()));
    values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_MARS"));
    return values;
}

void CRequestPeaceAction::DoEffect()
{
    // The sent stage has no effect of its own; only an answer changes anything.
    if (GetStage() == _STAGE_ACCEPTED_)
        Accept();
    else if (GetStage() == _STAGE_REFUSED_)
        Refuse();
}

void CRequestPeaceAction::Accept()
{
    CCountry* pActor = GetActorCountry();
    if (!AreAtWar())
        return;
    CWar* pWarOfPair = WarBetween(GetActor(), GetRecipient());
    CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    // From here a is the receiver and b the giver, either of which may be the actor.
    const CCountryTag a = _terms.GetReceiver(GetActor(), GetRecipient());
    const CCountryTag b = _terms.GetGiver(GetActor(), GetRecipient());
    CCountry* pA = Find(a);
    CCountry* pB = Find(b);
    CWar& war = *pWarOfPair;

    // 1-2. The sides of the terms and the news.
    _terms.BuildSides(GetActor(), GetRecipient());
    CList<CMessageValue> values = MessageValues();
    values.AddTail(CMessageValue::Plain("TERMS", _terms.Describe(a, b)));
    if (IsLocalPlayer(GetActor()))
        PlaySound("diplomaticsuccess");
    PostThreeWay("PEACEACCEPT", "PEACEWEACCEPT", "PEACEACCEPTOTHER", values, GetActor(), GetRecipient(), true);

    // The parties.
    const CList<CCountryTag>& sideA = SideOf(war, a);
    const CList<CCountryTag>& sideB = OtherSideOf(war, a);
    // Leadership and parties are settled now, before LeaveWar changes who stands on each side. The
    // later steps rely on these values and not on the war as it is by then.
    const bool bALeads = Leads(sideA, a);
    const bool bBLeads = Leads(sideB, b);
    const std::vector<CCountryTag> aPartiesA = Parties(sideA, a);
    const std::vector<CCountryTag> aPartiesB = Parties(sideB, b);

    // 4-5. Money and religion.
    if (_terms.GetTreasury() > 0)
    {
        pA->AddIncome(INCOME_PEACE, CFixedPoint(_terms.GetTreasury()));
        pB->Spend(EXPENSE_PEACE, CFixedPoint(_terms.GetTreasury()));
    }
    if (_terms.GetReligion())
    {
        pB->SetReligion(pA->GetReligion(), true);
        pA->SetConverting(true);
    }

    // Vassalage: the new overlord's bond replaces B's old overlord and alliances.
    const CCountryDatabase& countries = *GetCountryDatabase();
    if (_terms.GetVassal())
    {
        Conclude(std::make_shared<CVassal>(), a, b, GetGameDate());
        // The count starts at 1, leaving out entry 0. The bond just concluded survives because a
        // is skipped; any other existing country loses its overlordship of b and its alliance with
        // b.
        for (int i = 1; i < countries.GetCount(); ++i)
        {
            const CCountry* pOther = countries.Get(i);
            if (i == a.GetIndex() || i == b.GetIndex() || !pOther->Exists())
                continue;
            const CRelation& towardsB = *pOther->GetRelation(b);
            if (towardsB.IsOverlord())
                EndAgreement(towardsB.GetSubjectAgreement().get());
            if (towardsB.HasAlliance())
                EndAgreement(towardsB.GetAlliance().get());
        }
    }

    // The succession.
    if (war.IsSuccessionWar())
    {
        CCountry* pTarget = Find(war.GetSuccessionTarget());
        if (_terms.GetUnion() && pTarget != nullptr)
        {
            Conclude(std::make_shared<CUnion>(), a, war.GetSuccessionTarget(), GetGameDate());
            // The old ruler is recorded among the previous monarchs before SetMonarch puts a's
            // ruler in his place. The target and a then have the same monarch.
            CMonarch* pOldRuler = pTarget->GetMonarch();
            if (pOldRuler != nullptr && pOldRuler->IsValid())
                pTarget->AddPreviousMonarch(pOldRuler);
            pTarget->SetMonarch(pA->GetMonarch(), false);
            pA->AddPrestige(CFixedPoint::FromRaw(400));
        }
        else if (!_terms.GetUnion() && bALeads && bBLeads)
            pA->AddPrestige(CFixedPoint::FromRaw(-500));
    }

    // Ceded provinces: only what the giving side still owns changes hands.
    for (int iId : _terms.GetProvinces())
    {
        CProvince* pProvince = CProvince::FindProvince(iId);
        // Ownership may have changed since the offer was made, so a province that the giving side
        // has lost is passed over while the rest of the terms go on.
        if (pProvince == nullptr || iId == 0 || !Contains(_terms.GetGivingSide(), pProvince->GetOwnerTag()))
            continue;
        const CCountryTag receiver = _terms.GetProvinceReceiver(*pProvince);
        CCountry* pReceiver = Find(receiver);
        if (pReceiver == nullptr)
            continue;
        pProvince->ChangeOwner(receiver, today, true);
        // Three ceded provinces take 3 points from b and add 3 in all to the receivers, one to the
        // country that gets each province.
        pB->AddBadboy(CFixedPoint(-1));
        pReceiver->AddBadboy(CFixedPoint(1));
        if (pProvince->IsCore(receiver))
            pReceiver->AddPrestige(CFixedPoint::FromRaw(10));
    }
    // Cores given up.
    for (int iId : _terms.GetCores())
    {
        // These are b's own claims: its core is removed whoever owns the province, at a prestige
        // cost for each one.
        if (CProvince* pProvince = iId > 0 ? CProvince::FindProvince(iId) : nullptr)
        {
            pProvince->RemoveCore(b, true);
            pB->AddPrestige(CFixedPoint::FromRaw(-10));
        }
    }
    // Released vassals.
    for (const CCountryTag& vassal : _terms.GetReleasedVassals())
    {
        if (Find(vassal) == nullptr)
            continue;
        const CRelation& towardsVassal = *pB->GetRelation(vassal);
        // A vassal that has left b in the meantime is skipped, and costs b no prestige.
        if (towardsVassal.IsOverlord())
        {
            EndAgreement(towardsVassal.GetSubjectAgreement().get());
            pB->AddPrestige(CFixedPoint::FromRaw(-50));
        }
    }
    // Released countries.
    for (const CCountryTag& released : _terms.GetCountries())
    {
        const CCountry* pReleased = Find(released);
        if (pReleased == nullptr)
            continue;
        // Gathers the released country's core provinces that b itself still owns; those held by
        // b's allies stay with them. The list is complete before the revolt receives it.
        std::vector<CProvince*> apProvinces;
        for (int iId : pReleased->GetCores())
        {
            CProvince* pProvince = CProvince::FindProvince(iId);
            if (pProvince != nullptr && pProvince->GetOwnerTag().GetIndex() == b.GetIndex())
                apProvinces.push_back(pProvince);
        }
        // With nothing left to release, the country is skipped before any prestige or badboy
        // changes.
        if (apProvinces.empty())
            continue;
        const int iCount = static_cast<int>(apProvinces.size());
        pActor->AddPrestige(CFixedPoint::FromRaw(-20) * CFixedPoint(iCount));
        const CReligion* pReligion = pReleased->GetReligion();
        // Releasing four provinces takes 4 points from b, unless the released country's religion
        // is one that may be annexed.
        if (pReligion == nullptr || !pReligion->MayAnnex())
            pB->AddBadboy(CFixedPoint(-iCount));
        GetRevolts().IndependenceRevolt(released, apProvinces);
    }
    // Trade opens again and occupations end between the parties.
    for (const CCountryTag& x : aPartiesB)
    {
        // Goes through each pair across the two parties, so three countries against two make six
        // pairs. It runs while b still exists as a country, ahead of any annexation.
        CCountry* pX = Find(x);
        for (const CCountryTag& y : aPartiesA)
        {
            CCountry* pY = Find(y);
            if (pX == nullptr || pY == nullptr)
                continue;
            pX->GetRelation(y)->SetTradeRefusal(false);
            pX->ReturnOccupiedProvinces(y);
            pY->ReturnOccupiedProvinces(x);
        }
    }
    // Leaving the war.
    if (bBLeads)
    {
        // Each leader releases the opposite party. If b leads and a is an ordinary member, the
        // list holds a alone, which leaves while its allies fight on; if both lead, both sides
        // leave entirely.
        for (const CCountryTag& member : aPartiesA)
            LeaveWar(war, member);
    }
    if (bALeads)
    {
        for (const CCountryTag& member : aPartiesB)
            LeaveWar(war, member);
    }
    else if (_terms.IsAnnex())
        LeaveWar(war, b);
    // Annexation.
    if (_terms.IsAnnex())
    {
        // The capital is looked up before Annex, while b still has one. A core of a on it lowers
        // the badboy from 5 to 2, and a missing capital counts as no core.
        const CProvince* pCapital = pB->GetCapitalProvince();
        pA->AddBadboy(CFixedPoint(pCapital != nullptr && pCapital->IsCore(a) ? 2 : 5));
        pA->Annex(b);
    }
    // The same clean-up as after a white peace: combats between former enemies end,
    // blockades lift.
    for (const std::vector<CCountryTag>* pParties : {&aPartiesA, &aPartiesB})
    {
        for (const CCountryTag& member : *pParties)
        {
            // The lists still name everyone who made peace although they have left the war; a tag
            // that no longer finds a country is skipped.
            if (CCountry* pMember = Find(member))
                pMember->RefreshAfterPeace();
        }
    }
}

void CRequestPeaceAction::Refuse()
{
    CCountry* pRecipient = GetRecipientCountry();
    // An answer that arrives after the war has ended posts no message and costs nothing.
    if (!AreAtWar())
        return;
    CList<CMessageValue> values = MessageValues();
    if (IsLocalPlayer(GetActor()))
        PlaySound("diplomaticfailure");
    PostThreeWay("PEACEREJECT", "PEACEWEREJECT", "PEACEREJECTOTHER", values, GetActor(), GetRecipient(), true);
    // The flag as the war stands now, not as the sender wrote it.
    _terms.UpdateEnforceable(GetActor(), GetRecipient());
    if (_terms.IsBetter())
    {
        pRecipient->ReduceStability(CFixedPoint(1));
        // Follows the loss of stability, so the revolts are brought up to date with it already
        // applied.
        GetRevolts().UpdateCountry(*pRecipient, 2);
    }
}

bool AcceptPeace(const CCountryTag& actor, const CCountryTag& recipient, const CPeaceOffer& terms)
{
    // The action lives only for this call and is not filed as a proposal. CanSend is not asked, so
    // neither envoys nor a recent diplomat matter; IsPossible alone decides.
    CRequestPeaceAction action(actor, recipient, terms, GetGameDate());
    action.SetStage(CDiplomaticAction::_STAGE_ACCEPTED_);
    if (!action.IsPossible())
        return false;
    action.DoEffect();
    return true;
}
