/*
 * Judges, prices and carries out a declaration of war, and calls both sides' partners into it.
 * CanSend and GetDescription hold the limits on a sender, IsPossible only bars a second war
 * between the two, and GetStabilityCost both sums the price and writes its reasons. DoEffect
 * depends on its order: price and casus belli are read before they are changed, and the calls come
 * last because each CCallAction looks for a war that must already stand. CCallAction in turn uses
 * the price reckoning here for a country joining an attacker.
 */
#include "diplomacy/declarewaraction.h"

#include "command/diplomaticactioncommand.h"
#include "country/country.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/idea.h"
#include "database/religion.h"
#include "diplomacy/callaction.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/diplomacy.h"
#include "military/revolts.h"
#include "military/war.h"

#include <algorithm>

using namespace DiplomacySupport;

namespace
{
    // The cast is needed because 0xA7 does not fit a signed char. The byte stands before a letter
    // in the text, as AddReason puts it before R and W.
    const char COLOUR_ESCAPE = static_cast<char>(0xA7);

    // The cost grows while the line shows a loss: 5 is added to the sum and written as -5. The
    // line is appended, so the reasons gather in the order they are tested.
    void AddReason(CFixedPoint& fCost, CString& sText, int iCost, const char* pKey)
    {
        fCost += CFixedPoint(iCost);
        sText += CString(COLOUR_ESCAPE) + "R-" + CString(iCost) + ": " + CString(COLOUR_ESCAPE) + "W" +
                 GetMessageText(pKey) + "\n";
    }

    bool HasReligiousCasusBelli(const CCountry& country)
    {
        const std::vector<CIdea*>& apIdeas = country.GetIdeas();
        return std::any_of(apIdeas.begin(), apIdeas.end(),
                           [](const CIdea* pIdea) { return pIdea != nullptr && pIdea->GivesCbOnReligiousEnemies(); });
    }
}

CDeclareWarAction::CDeclareWarAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CDeclareWarAction::CDeclareWarAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true)
{
}

// Clone goes through here, so a clone has its value set whatever the source held; a default copy
// would carry the source's value over.
CDeclareWarAction::CDeclareWarAction(const CDeclareWarAction& other) : CDiplomaticAction(other)
{
    SetValue(true);
}

std::unique_ptr<CDiplomaticAction> CDeclareWarAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CDeclareWarAction(*this));
}

bool CDeclareWarAction::IsPossible() const
{
    const CCountry* pActor = GetActorCountry();
    return pActor != nullptr && GetRecipientCountry() != nullptr && !pActor->GetRelation(GetRecipient())->IsAtWar();
}

bool CDeclareWarAction::CanSend() const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    // The null tests come first because the rest dereferences both countries. A country is no
    // target for itself, and at least one whole diplomat is needed: a fraction is not enough.
    if (pActor == nullptr || pRecipient == nullptr || pActor == pRecipient || !CDiplomaticAction::CanSend() ||
        pActor->HasRecentDiplomat(GetRecipient()) || pActor->GetEnvoys(_DIPLOMATS_) < CFixedPoint(1))
        return false;
    const CRelation& relation = *pActor->GetRelation(GetRecipient());
    if (relation.IsAtWar() || relation.HasAlliance() || relation.LeadsUnion() || relation.IsInUnion())
        return false;
    // Stability of exactly -2 still allows a war; only below that is it barred.
    if (pActor->GetStability() < CFixedPoint(-2) || GetRecipient().IsRebels())
        return false;
    const CMonarch* pRuler = pActor->GetMonarch();
    if ((pRuler != nullptr && pRuler->IsRegent()) || pActor->IsJuniorUnionPartner())
        return false;
    // A subject may turn only on its own overlord.
    return !pActor->IsSubject() || pActor->GetOverlord().GetIndex() == GetRecipient().GetIndex();
}

CString CDeclareWarAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    const CCountry* pActor = GetActorCountry();
    if (!sShared.IsEmpty() || pActor == nullptr || GetRecipientCountry() == nullptr)
        return sShared;
    const CRelation& relation = *pActor->GetRelation(GetRecipient());
    const CMonarch* pRuler = pActor->GetMonarch();
    // The order decides which reason is shown when several hold: a regent is named before an
    // alliance, and both before low stability.
    if (pRuler != nullptr && pRuler->IsRegent())
        return GetMessageText("NO_WAR_WHEN_REGENCY");
    if (relation.HasAlliance())
        return GetMessageText("NO_WAR_ALLIED");
    if (relation.LeadsUnion() || relation.IsInUnion())
        return GetMessageText("NO_WAR_UNION");
    if (pActor->GetStability() < CFixedPoint(-2))
        return GetMessageText("NO_WAR_CHAOS");
    if (GetRecipient().GetText() == "REB")
        return GetMessageText("NO_REBELS");
    if (pActor->IsSubject() && pActor->GetOverlord().GetIndex() != GetRecipient().GetIndex())
        return GetMessageText("NO_WAR_ON_OTHERS_AS_VASSAL");
    return GetMessageText("WARDESC");
}

CString CDeclareWarAction::GetShortDescription() const
{
    CString sLines;
    GetStabilityCost(sLines);
    return GetMessageText("DECWARREQDESC") + "\n" + sLines;
}

// The reasons add up: a truce, a relation of 160, no casus belli and the same religion make 5 + 2
// + 2 + 1 = 10. The caller's text is extended, not cleared, and with a country missing the cost is
// 0.
CFixedPoint CDeclareWarAction::GetStabilityCost(CString& sText) const
{
    CFixedPoint fCost(0);
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return fCost;
    const CRelation& relation = *pActor->GetRelation(GetRecipient());
    if (relation.HasTruce(GetGameDate()))
        AddReason(fCost, sText, 5, "STABHIT_FROM_TRUCE");
    // The two steps exclude each other and their bounds are strict: 151 costs 2, 150 costs 1 and
    // 100 nothing.
    if (relation.GetValue() > CFixedPoint(150))
        AddReason(fCost, sText, 2, "STABHIT_FROM_GREAT_RELATION");
    else if (relation.GetValue() > CFixedPoint(100))
        AddReason(fCost, sText, 1, "STABHIT_FROM_GOOD_RELATION");
    if (relation.GivesMilitaryAccess())
        AddReason(fCost, sText, 5, "STABHIT_FROM_MIL_ACCESS");
    const bool bSameReligion = pActor->GetReligion() == pRecipient->GetReligion();
    // An idea that gives a casus belli on religious enemies stands in for a real one only when the
    // religions differ. Against the same religion without a casus belli this charge and the next
    // both fall, 3 in all.
    if (!relation.HasCasusBelli() && (bSameReligion || !HasReligiousCasusBelli(*pActor)))
        AddReason(fCost, sText, 2, "STABHIT_FROM_NO_CB");
    if (bSameReligion)
        AddReason(fCost, sText, 1, "STABHIT_FROM_SAME_RELIGION_GROUP");
    if (relation.HasRoyalMarriage())
        AddReason(fCost, sText, 1, "STABHIT_FROM_ROYAL_MARRIAGE");
    if (relation.IsOverlord())
        AddReason(fCost, sText, 3, "STABHIT_FROM_OUR_VASSAL");
    if (relation.IsVassal())
        AddReason(fCost, sText, 3, "STABHIT_FROM_SUBJECT");
    return fCost;
}

void CDeclareWarAction::DoEffect()
{
    CCountry* pActor = GetActorCountry();
    CCountry* pRecipient = GetRecipientCountry();
    if (pActor == nullptr || pRecipient == nullptr)
        return;
    const CCountryTag actor = GetActor();
    const CCountryTag recipient = GetRecipient();
    CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    const bool bComputer = CCountry::IsComputerCountry(actor);

    // 1-4. Stability; what would fall below -3 turns into revolt risk and a player's badboy.
    CString sUnused;
    // Reckoned before anything else is touched, since the relation, the casus belli, the military
    // access and the vassalage that set the price are changed or ended further down.
    const CFixedPoint fCost = GetStabilityCost(sUnused);
    // Stability -1 and a cost of 4 come to -5, two below the floor of -3, so the shortfall is 2;
    // stability 3 with the same cost leaves none.
    const int iShortfall = std::max(0, -(pActor->GetStability() - fCost + CFixedPoint(3)).ToInt());
    if (fCost > CFixedPoint::FromRaw(900))
        pActor->ReduceStability(fCost);
    GetRevolts().UpdateCountry(*pActor, iShortfall);
    if (!bComputer)
        pActor->AddBadboy(CFixedPoint(iShortfall));

    // The war.
    CRelation& relation = *pActor->GetRelation(recipient);
    CWar* pWar = new CWar();
    // The state gets the raw pointer at once and the war is not deleted here; the lines below only
    // fill it in.
    state.AddActiveWar(pWar);
    pWar->AddAttacker(actor, true, false);
    pWar->AddDefender(recipient, true, false);
    pWar->SetLastActionDate(today);
    // Named when both sides have their first member, and while the casus belli it is told of is
    // still there, as ClearCasusBelli runs later.
    pWar->CreateName(false, relation.HasCasusBelli());

    // 6-9. Relations, badboy and prestige, the casus belli used up.
    pActor->ChangeRelation(recipient, CFixedPoint(-100));
    // The charge is 2, halved by a casus belli, which also earns prestige; without one a computer
    // pays a third of 2.
    CFixedPoint fBadboy(2);
    if (relation.HasCasusBelli())
    {
        fBadboy = CFixedPoint(1);
        pActor->AddPrestige(CFixedPoint::FromRaw(10));
    }
    else if (bComputer)
        fBadboy = fBadboy / CFixedPoint(3);
    const CReligion* pRecipientReligion = pRecipient->GetReligion();
    // A recipient whose religion answers yes to MayAnnex costs no badboy, while one without a
    // religion costs the full charge.
    if (pRecipientReligion == nullptr || !pRecipientReligion->MayAnnex())
        pActor->AddBadboy(fBadboy);
    ClearCasusBelli(actor, recipient);

    // 10-12. Third countries.
    if (pRecipient->GetRelation(actor)->IsOverlord())
        pRecipient->AddCasusBelli(actor);
    const CCountryDatabase& countries = *GetCountryDatabase();
    const int iDefender = pRecipientReligion != nullptr && pRecipientReligion->HasDefender()
                              ? pRecipientReligion->GetDefenderIndex()
                              : 0;
    // Index 0 stands for no defender, and the upper bound keeps a stray index out of the database.
    if (iDefender > 0 && iDefender < countries.GetCount())
        countries.Get(iDefender)->AddCasusBelli(actor);
    for (int i = 1; i < countries.GetCount(); ++i)
    {
        CCountry* pOther = countries.Get(i);
        const CCountryTag other = countries.GetTag(i);
        // Read from the attacked country's record. The charges below add up: a marriage and a
        // subject agreement with the same country cost the attacker 25 + 100 = 125 of relation
        // with it.
        const CRelation& towardsOther = *pRecipient->GetRelation(other);
        if (towardsOther.HasRoyalMarriage())
            pActor->ChangeRelation(other, CFixedPoint(-25));
        if (towardsOther.HasSubjectAgreement())
            pActor->ChangeRelation(other, CFixedPoint(-100));
        if (towardsOther.IsGuaranteed())
            pOther->AddCasusBelli(actor);
        // The warning is read the other way, from the third country's record towards the attacker.
        if (pOther->GetRelation(actor)->IsWarning())
            pOther->AddCasusBelli(actor);
    }

    // 13-16. The ties between the two end.
    EndAgreement(relation.GetSubjectAgreement().get());
    CancelLoansBetween(actor, recipient);
    WithdrawAccess(actor, recipient);
    pActor->OnWarStateChanged();
    pRecipient->OnWarStateChanged();

    // The news, on this machine.
    CList<CMessageValue> values = LocalTitleValues();
    values.AddTail(CMessageValue("AGRESSOR", actor.GetText()));
    values.AddTail(CMessageValue("DEFENDER", recipient.GetText()));
    values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_MARS"));
    static const char* const s_apBadWords[] = {"MESS_BADWORDS1", "MESS_BADWORDS2", "MESS_BADWORDS3"};
    // The attacker's index picks the text, so the same country uses the same one each time: index
    // 7 gives 7 % 3 = 1, the second.
    values.AddTail(CMessageValue("BADWORD", s_apBadWords[actor.GetIndex() % 3]));
    if (IsLocalPlayer(actor))
    {
        PlaySound("declarewar");
        Post("WEDECLWAR", values, actor, recipient, Capital(recipient));
    }
    else if (IsLocalPlayer(recipient))
    {
        PlaySound("declarewar_onus");
        Post("DECLWAR", values, actor, recipient, Capital(actor));
    }
    else if (LocalPlayerSees(actor))
        Post("DECLWAROTHER", values, actor, recipient, Capital(actor));

    // 18-19. The calls to arms, executed at once.
    if (pRecipient->IsVassal())
    {
        // Asked after the agreement between the two was ended above, so that an attacking overlord
        // is not called to fight itself.
        const CCountryTag overlord = pRecipient->GetOverlord();
        const CCountry* pOverlord = Find(overlord);
        // An overlord that is also an ally is left to CallAllies, or it would be called twice.
        if (pOverlord != nullptr && !pRecipient->GetRelation(overlord)->HasAlliance())
            CCallAction(recipient, overlord, actor, today).CreateCommand()->ExecuteAction();
    }
    // The attacker's allies come first. An ally of both that accepts at once loses its alliance
    // with the defender in CCallAction::Accept, and so is not called again by the second pass.
    CallAllies(actor, recipient);
    CallAllies(recipient, actor);
    NotifyScreen();
}

void CDeclareWarAction::CallAllies(const CCountryTag& country, const CCountryTag& enemy)
{
    const CCountry* pCountry = Find(country);
    if (pCountry == nullptr || Find(enemy) == nullptr)
        return;
    const CCountryDatabase& countries = *GetCountryDatabase();
    const CDate today = GetGameDate();
    for (int i = 1; i < countries.GetCount(); ++i)
    {
        const CCountryTag ally = countries.GetTag(i);
        // Alliance and war are read afresh for each country, as calls executed earlier in this
        // loop may have changed them. An ally already fighting the enemy, in whichever war, is
        // passed over.
        if (!pCountry->GetRelation(ally)->HasAlliance() || countries.Get(i)->GetRelation(enemy)->IsAtWar())
            continue;
        CCallAction(country, ally, enemy, today).CreateCommand()->ExecuteAction();
    }
}

// Starts a war directly by applying DoEffect at once. It asks only for two different, existing
// countries not yet at war, so the limits in CanSend, such as diplomats or a regency, do not hold
// here. False means that nothing was changed.
bool DeclareWar(const CCountryTag& actor, const CCountryTag& recipient)
{
    CDeclareWarAction action(actor, recipient, GetGameDate());
    if (Find(actor) == nullptr || Find(recipient) == nullptr || actor.GetIndex() == recipient.GetIndex() ||
        !action.IsPossible())
        return false;
    action.DoEffect();
    return true;
}
