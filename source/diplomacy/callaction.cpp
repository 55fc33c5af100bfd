/*
 * Takes one call to arms from test to answer: whether the recipient may join, how much a computer
 * wants to, and what accepting or refusing changes. The call stores only the enemy's tag beside
 * the shared members; the methods that need the war find it through the relation between actor and
 * enemy, so they must cope with there being none. Accept clears the recipient's ties to the other
 * side before adding it to the war, and reckons the stability cost after that with the rules of
 * CDeclareWarAction.
 */
#include "diplomacy/callaction.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/diplomaticagreement.h"
#include "country/relation.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/diplomacysupport.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/revolts.h"
#include "military/war.h"
#include "province/provincegroup.h"

#include <algorithm>

using namespace DiplomacySupport;

namespace
{
    // Countries that cannot be found add nothing, and the floor of 1 keeps AIEvaluate's division
    // from meeting a zero when a side has no strength.
    CFixedPoint SideStrength(const CList<CCountryTag>& side)
    {
        CFixedPoint fSum(0);
        for (const CCountryTag& tag : side)
        {
            if (const CCountry* pCountry = Find(tag))
                fSum += pCountry->GetMilitaryStrength();
        }
        return std::max(fSum, CFixedPoint(1));
    }

    CString Names(const CList<CCountryTag>& side)
    {
        CString sNames;
        for (const CCountryTag& tag : side)
            sNames += (sNames.IsEmpty() ? CString() : CString(", ")) + tag.GetName();
        return sNames;
    }
}

CCallAction::CCallAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

CCallAction::CCallAction(const CCountryTag& actor, const CCountryTag& recipient, const CCountryTag& versus,
                         const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true), _versus(versus)
{
}

std::unique_ptr<CDiplomaticAction> CCallAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CCallAction(*this));
}

void CCallAction::WriteMembers(CPersistentWriter& writer) const
{
    CDiplomaticAction::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_VERSUS_, _versus);
}

void CCallAction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_VERSUS_)
        _versus = ReadCountryTag(reader);
    else
        CDiplomaticAction::HandleToken(reader, iKey);
}

// Two calls between the same countries differ when they name different enemies, so the enemy
// counts among the terms. An action that is no CCallAction does not match.
bool CCallAction::HasSameTerms(const CDiplomaticAction& other) const
{
    const CCallAction* pOther = dynamic_cast<const CCallAction*>(&other);
    return pOther != nullptr && CDiplomaticAction::HasSameTerms(other) && pOther->_versus.GetIndex() == _versus.GetIndex();
}

bool CCallAction::IsPossible() const
{
    const CCountry* pActor = GetActorCountry();
    // An unset tag is turned away before the lookup, and the relation lookups below rely on all
    // three countries having been found.
    const CCountry* pEnemy = _versus.NamesCountry() ? Find(_versus) : nullptr;
    if (pActor == nullptr || GetRecipientCountry() == nullptr || pEnemy == nullptr)
        return false;
    // Read from the actor's side, so IsVassal means that the actor serves the recipient; a vassal
    // of the actor that is not also its ally cannot be called.
    const CRelation& towardsRecipient = *pActor->GetRelation(GetRecipient());
    if (!towardsRecipient.HasAlliance() && !towardsRecipient.IsVassal())
        return false;
    if (pEnemy->GetRelation(GetRecipient())->IsAtWar())
        return false;
    const CWar* pWar = pActor->GetRelation(_versus)->GetWar();
    // Being on either side already rules the recipient out, the actor's side included, or it would
    // be entered in the same war twice.
    if (pWar == nullptr || Contains(pWar->GetAttackers(), GetRecipient()) || Contains(pWar->GetDefenders(), GetRecipient()))
        return false;
    // Joining links the recipient with every member of the other side: one it fights in
    // another war already would be at war with it twice.
    const CCountry* pRecipient = GetRecipientCountry();
    const CList<CCountryTag>& opposing =
        Contains(pWar->GetAttackers(), GetActor()) ? pWar->GetDefenders() : pWar->GetAttackers();
    for (const CCountryTag& member : opposing)
    {
        const CCountry* pMember = Find(member);
        // Both countries' records are asked, and a war in either one bars the call.
        if (pRecipient->GetRelation(member)->IsAtWar() || (pMember != nullptr && pMember->GetRelation(GetRecipient())->IsAtWar()))
            return false;
    }
    return true;
}

CString CCallAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    return sShared.IsEmpty() ? GetMessageText("CALLDESC") : sShared;
}

CString CCallAction::GetShortDescription() const
{
    CString sText = GetMessageText("CALLNEWDESC");
    const CWar* pWar = WarBetween(GetActor(), _versus);
    // Only joining an attacker costs stability, so the lines are shown only then. The declaration
    // is built just to reckon what the recipient would pay for attacking the enemy itself, and is
    // not carried out.
    if (pWar != nullptr && Contains(pWar->GetAttackers(), GetActor()))
    {
        CString sLines;
        CDeclareWarAction(GetRecipient(), _versus, GetGameDate()).GetStabilityCost(sLines);
        if (!sLines.IsEmpty())
            sText += CString("\n") + sLines;
    }
    return sText;
}

int CCallAction::AIEvaluate() const
{
    const CCountry* pActor = GetActorCountry();
    const CCountry* pRecipient = GetRecipientCountry();
    const CCountry* pEnemy = Find(_versus);
    if (pActor == nullptr || pRecipient == nullptr || pEnemy == nullptr)
        return 0;
    const CWar* pWar = pEnemy->GetRelation(GetActor())->GetWar();
    if (pWar == nullptr)
        return 0;
    // An enemy not run by the computer and with any badboy at all settles the matter; the sum
    // below is for the rest.
    if (!CCountry::IsComputerCountry(_versus) && pEnemy->GetBadboy() > CFixedPoint(0))
        return 100;
    const CRelation& actorTowardsRecipient = *pActor->GetRelation(GetRecipient());
    if (actorTowardsRecipient.IsOverlord() || actorTowardsRecipient.IsVassal())
        return 100;
    int iScore = pEnemy->GetBadboy().ToInt() - pActor->GetBadboy().ToInt();
    const CRelation& recipientTowardsActor = *pRecipient->GetRelation(GetActor());
    // Eight points of difference make one of score: relations of 120 towards the caller and -40
    // towards the enemy give 160 / 8 = 20.
    iScore += (recipientTowardsActor.GetValue().ToInt() - pRecipient->GetRelation(_versus)->GetValue().ToInt()) / 8;
    int iMonths = GetGameDate().GetTotalMonths();
    if (const auto pAlliance = recipientTowardsActor.GetAlliance())
        iMonths -= pAlliance->GetStartDate().GetTotalMonths();
    iScore += iMonths / 24;
    const CList<CCountryTag>& own = SideOf(*pWar, GetActor());
    const CList<CCountryTag>& enemies = OtherSideOf(*pWar, GetActor());
    // The sides are told apart by address, which works only while SideOf returns a reference to
    // the war's own list and not a copy.
    if (&own == &pWar->GetDefenders() && !pEnemy->IsOverBadboyLimit())
        iScore += 40;
    // Equal sides give 0, twice the enemies' strength gives 25, and a side with next to no
    // strength sinks towards -25.
    iScore += (SideStrength(own) / SideStrength(enemies) * CFixedPoint(25) - CFixedPoint(25)).ToInt();
    return iScore;
}

CList<CMessageValue> CCallAction::MessageValues() const
{
    CList<CMessageValue> values = PartyValues(GetActor(), GetRecipient());
    values.AddTail(CMessageValue::Plain("VERSUS", _versus.GetText()));
    return values;
}

void CCallAction::DoEffect()
{
    if (GetStage() == _STAGE_ACCEPTED_)
        Accept();
    else if (GetStage() == _STAGE_REFUSED_)
        Refuse();
}

void CCallAction::Accept()
{
    CCountry* pActor = GetActorCountry();
    CCountry* pRecipient = GetRecipientCountry();
    CCountry* pEnemy = Find(_versus);
    CWar* pWar = pActor != nullptr && pEnemy != nullptr ? pActor->GetRelation(_versus)->GetWar() : nullptr;
    // A missing actor or enemy leaves the war null, so this one test covers all four pointers.
    if (pRecipient == nullptr || pWar == nullptr)
        return;
    const CCountryTag actor = GetActor();
    const CCountryTag recipient = GetRecipient();
    CList<CMessageValue> values = MessageValues();

    pActor->AddPrestige(CFixedPoint::FromRaw(10));
    pRecipient->AddPrestige(CFixedPoint::FromRaw(5));
    EndAlliance(recipient, _versus);
    // Joining sets the recipient at war with every member of the other side: a vassalage or
    // union with one of them, or another alliance, would stand beside that war.
    for (const CCountryTag& member : OtherSideOf(*pWar, actor))
    {
        EndAlliance(recipient, member);
        if (const CRelation* pTowardsMember = pRecipient->GetRelation(member))
            EndAgreement(pTowardsMember->GetSubjectAgreement().get());
    }
    // Needs both more strength and more provinces than the caller; a tie in either leaves it
    // false. It is settled before the recipient joins, because joining takes the result.
    const bool bTakeOver = pActor->GetMilitaryStrength() < pRecipient->GetMilitaryStrength() &&
                           pActor->GetOwnedProvinceCount() < pRecipient->GetOwnedProvinceCount();
    WithdrawAccess(recipient, _versus);
    const bool bAttacker = Contains(pWar->GetAttackers(), actor);
    if (bAttacker)
        pWar->AddAttacker(recipient, true, bTakeOver);
    else
        pWar->AddDefender(recipient, true, bTakeOver);
    const CList<CCountryTag> opposing = bAttacker ? pWar->GetDefenders() : pWar->GetAttackers();
    CancelLoansBetween(recipient, _versus);
    if (bAttacker)
    {
        // Granted before the cost is reckoned so that the charge of 2 for having no casus belli is
        // not made, and taken away again once the cost is paid.
        pRecipient->AddCasusBelli(_versus);
        CString sUnused;
        const CFixedPoint fCost = CDeclareWarAction(recipient, _versus, GetGameDate()).GetStabilityCost(sUnused);
        // What stability cannot pay above -3 goes to the revolt update: stability 0 less a cost of
        // 5 is -5, two below the floor, so the shortfall is 2.
        const int iShortfall = std::max(0, -(pRecipient->GetStability() - fCost + CFixedPoint(3)).ToInt());
        if (fCost > CFixedPoint::FromRaw(900))
            pRecipient->ReduceStability(fCost);
        // Runs whether or not the cost was large enough to lower stability, and with a shortfall
        // of 0 too.
        GetRevolts().UpdateCountry(*pRecipient, iShortfall);
        ClearCasusBelli(recipient, _versus);
    }
    pEnemy->ChangeRelation(recipient, CFixedPoint(-100));
    pActor->OnWarStateChanged();
    pRecipient->OnWarStateChanged();
    pEnemy->OnWarStateChanged();
    values.AddTail(CMessageValue::Plain("TARGETLIST", Names(opposing)));
    PostThreeWay("MILALLHONOUR", "WEMILALLHONOUR", "OTHERMILALLHONOUR", values, actor, recipient);
    RebuildProvinceGroupSets();
}

// The penalties fall whether or not the war still runs, unlike Accept, which does nothing without
// one.
void CCallAction::Refuse()
{
    CCountry* pActor = GetActorCountry();
    CCountry* pRecipient = GetRecipientCountry();
    CCountry* pEnemy = Find(_versus);
    if (pActor == nullptr || pRecipient == nullptr || pEnemy == nullptr)
        return;
    const CCountryTag actor = GetActor();
    const CCountryTag recipient = GetRecipient();
    CList<CMessageValue> values = MessageValues();

    pRecipient->ChangeRelation(actor, CFixedPoint(-50));
    pEnemy->ChangeRelation(actor, CFixedPoint(10));
    // The casus belli goes to the abandoned caller, against the country that refused.
    pActor->AddCasusBelli(recipient);
    EndAlliance(actor, recipient);
    const CWar* pWar = pActor->GetRelation(_versus)->GetWar();
    // With the war over the list goes out empty, but the message is still posted.
    values.AddTail(CMessageValue::Plain("TARGETLIST", pWar != nullptr ? Names(OtherSideOf(*pWar, actor)) : CString()));
    PostThreeWay("MILALLDISHONOUR", "WEMILALLDISHONOUR", "OTHERMILALLDISHONOUR", values, actor, recipient);
}
