/*
 * Gives diplomatic actions one common way to look up countries, report to the local player, and
 * make or end ties. Tags are turned into country records through Find, and the steps that end or
 * withdraw ties between two countries do nothing when either one is not found. Agreements are
 * added and ended through the game state's diplomacy object, while messages are chosen by who
 * plays on this machine. What the local player is or sees differs between machines, so it must not
 * decide a change of game state.
 */
#include "diplomacy/diplomacysupport.h"

#include "country/country.h"
#include "country/casusbelli.h"
#include "country/diplomaticagreement.h"
#include "country/relation.h"
#include "diplomacy/diplomaticaction.h"
#include "database/countrydatabase.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "military/diplomacy.h"
#include "military/war.h"
#include "province/province.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"

namespace DiplomacySupport
{
    CCountry* Find(const CCountryTag& tag) { return PeekCountry(tag); }

    // The tag has to name a country before the indexes are compared; otherwise an unset tag could
    // match a player tag that names no country either.
    bool IsLocalPlayer(const CCountryTag& tag)
    {
        const CGameState* pState = PeekGameState();
        return pState != nullptr && tag.NamesCountry() && pState->GetPlayerTag().GetIndex() == tag.GetIndex();
    }

    CProvince* Capital(const CCountryTag& tag)
    {
        const CCountry* pCountry = Find(tag);
        return pCountry != nullptr ? pCountry->GetCapitalProvince() : nullptr;
    }

    // Being seen hangs on the capital alone: a country without one counts as unseen, even if the
    // player has discovered other provinces of it.
    bool LocalPlayerSees(const CCountryTag& tag)
    {
        const CGameState* pState = PeekGameState();
        if (pState == nullptr || !pState->GetPlayerTag().NamesCountry())
            return false;
        const CProvince* pCapital = Capital(tag);
        return pCapital != nullptr && pCapital->IsDiscoveredBy(pState->GetPlayerTag());
    }

    CList<CMessageValue> LocalTitleValues()
    {
        const CGameState* pState = PeekGameState();
        const CCountry* pPlayer = pState != nullptr ? Find(pState->GetPlayerTag()) : nullptr;
        return pPlayer != nullptr ? pPlayer->GetMessageValues() : CList<CMessageValue>();
    }

    void Post(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
              const CCountryTag& target, CProvince* pProvince)
    {
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        pTypes->Dispatch(CMessage(pTypes->Find(pType), values, actor, pProvince, target, CString(), CId()), pTypes,
                         &CMessageTypeDatabase::JumpToMessage);
    }

    // A negative id means the sound was not found, and the call then passes silently.
    void PlaySound(const char* pName)
    {
        CSoundSystem* pSound = GetSoundSystem();
        const std::int32_t iSound = pSound->GetSoundId(pName, false);
        if (iSound >= 0 && !pSound->IsPlaying(iSound))
            pSound->Play(iSound);
    }

    // The tests run in order and stop at the first match, so one call posts at most one message
    // and a party to the action never gets the onlooker's text. For an onlooker the actor's
    // capital decides whether he hears of it, even when bOtherAtRecipient places the message at
    // the recipient's capital.
    void PostThreeWay(const char* pOwn, const char* pTheirs, const char* pOther, const CList<CMessageValue>& values,
                      const CCountryTag& actor, const CCountryTag& recipient, bool bOtherAtRecipient)
    {
        if (IsLocalPlayer(actor))
            Post(pOwn, values, actor, recipient, Capital(recipient));
        else if (IsLocalPlayer(recipient))
            Post(pTheirs, values, actor, recipient, Capital(actor));
        else if (LocalPlayerSees(actor))
            Post(pOther, values, actor, recipient, bOtherAtRecipient ? Capital(recipient) : Capital(actor));
    }

    // Null is accepted, so callers can pass on a relation's link without testing whether the
    // agreement exists.
    void EndAgreement(CDiplomaticAgreement* pAgreement)
    {
        if (pAgreement != nullptr)
            GetGameState().GetDiplomacy().EndAgreement(pAgreement, true);
    }

    void EndAlliance(const CCountryTag& a, const CCountryTag& b)
    {
        const CCountry* pA = Find(a);
        const CRelation* pRelation = pA != nullptr && Find(b) != nullptr ? pA->GetRelation(b) : nullptr;
        if (pRelation != nullptr)
            EndAgreement(pRelation->GetAlliance().get());
    }

    // Both countries are looked up before either record is changed, so access is never withdrawn
    // on one side only.
    void WithdrawAccess(const CCountryTag& a, const CCountryTag& b)
    {
        CCountry* pA = Find(a);
        CCountry* pB = Find(b);
        if (pA == nullptr || pB == nullptr)
            return;
        pA->GetRelation(b)->SetMilitaryAccess(false);
        pB->GetRelation(a)->SetMilitaryAccess(false);
    }

    void CancelLoansBetween(const CCountryTag& a, const CCountryTag& b)
    {
        CCountry* pA = Find(a);
        CCountry* pB = Find(b);
        if (pA == nullptr || pB == nullptr)
            return;
        pA->RemoveLoansFrom(b);
        pB->RemoveLoansFrom(a);
    }

    // Reads a's record only; b is looked up just to make sure that a record towards it can be
    // asked for.
    CWar* WarBetween(const CCountryTag& a, const CCountryTag& b)
    {
        const CCountry* pA = Find(a);
        if (pA == nullptr || Find(b) == nullptr)
            return nullptr;
        return pA->GetRelation(b)->GetWar();
    }

    bool Contains(const CList<CCountryTag>& list, const CCountryTag& tag)
    {
        for (const CCountryTag& entry : list)
        {
            if (entry.GetIndex() == tag.GetIndex())
                return true;
        }
        return false;
    }

    // The empty test must come first, since an empty list has no head to read.
    bool Leads(const CList<CCountryTag>& list, const CCountryTag& tag)
    {
        return !list.IsEmpty() && list.GetHead()->GetValue().GetIndex() == tag.GetIndex();
    }

    // A tag on neither side falls through to the defenders here and to the attackers in
    // OtherSideOf, so callers should pass a country that takes part in the war.
    const CList<CCountryTag>& SideOf(const CWar& war, const CCountryTag& tag)
    {
        return Contains(war.GetAttackers(), tag) ? war.GetAttackers() : war.GetDefenders();
    }

    const CList<CCountryTag>& OtherSideOf(const CWar& war, const CCountryTag& tag)
    {
        return Contains(war.GetAttackers(), tag) ? war.GetDefenders() : war.GetAttackers();
    }
}

namespace DiplomacySupport
{
    void NotifyScreen()
    {
        const CGameState* pState = PeekGameState();
        if (pState != nullptr && pState->NotifiesScreen() && pState->GetScreen() != nullptr)
            pState->GetScreen()->OnChange();
    }
}

namespace DiplomacySupport
{
    // Works in one direction: what b holds against a needs a second call with the tags swapped.
    void ClearCasusBelli(const CCountryTag& a, const CCountryTag& b)
    {
        const CCountry* pA = Find(a);
        if (pA == nullptr || Find(b) == nullptr)
            return;
        CRelation& relation = *pA->GetRelation(b);
        for (const std::shared_ptr<CCasusBelli>& pCasusBelli : relation.GetCasusBelliList())
            EndAgreement(pCasusBelli.get());
        // The links are dropped last because the loop above needs them to reach the agreements it
        // ends.
        relation.ClearCasusBelli();
    }
}

namespace DiplomacySupport
{
    // The arguments are set on the text before GetString turns it into a string for the chosen
    // language, so each language can place them where its sentence needs them.
    CString FormatText(const char* pKey, std::initializer_list<std::pair<const char*, CString>> aArguments)
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText(pKey);
        for (const auto& argument : aArguments)
            text.SetArgument(CString(argument.first), argument.second);
        return text.GetString(GetQevSettings().GetLanguage());
    }
}

namespace DiplomacySupport
{
    // The title values come from the local player's country, not from the actor's, so the same
    // action gives different lists on different machines.
    CList<CMessageValue> PartyValues(const CCountryTag& actor, const CCountryTag& recipient, bool bActorTwice)
    {
        CList<CMessageValue> values = LocalTitleValues();
        values.AddTail(CMessageValue::Plain("ACTOR", actor.GetName()));
        if (bActorTwice)
            values.AddTail(CMessageValue::Plain("ACTORS", actor.GetName()));
        values.AddTail(CMessageValue::Plain("RECIPIENT", recipient.GetName()));
        values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_CHAN"));
        return values;
    }

    // Unlike PartyValues, this opens with the recipient's own title values. An unknown recipient
    // still yields the two entries added below.
    CList<CMessageValue> RecipientValues(const CCountryTag& recipient)
    {
        const CCountry* pRecipient = Find(recipient);
        CList<CMessageValue> values = pRecipient != nullptr ? pRecipient->GetMessageValues() : CList<CMessageValue>();
        values.AddTail(CMessageValue::Plain("RECIPIENT", recipient.GetName()));
        values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_CHAN"));
        return values;
    }

    // The order matters: the parties and the date must be set before AddRelation, which links the
    // agreement by them, and it is activated only once it is in place.
    void Conclude(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, const CCountryTag& first,
                  const CCountryTag& second, const CDate& date)
    {
        pAgreement->Set(first, second, date);
        GetGameState().GetDiplomacy().AddRelation(pAgreement, true);
        pAgreement->Activate();
    }

    CRelation* RelationOf(const CCountryTag& a, const CCountryTag& b)
    {
        const CCountry* pA = Find(a);
        return pA != nullptr && Find(b) != nullptr ? pA->GetRelation(b) : nullptr;
    }

    // Only b's standing is tested; a may be a subject itself. If b is a subject of a third country
    // the answer is false, if it is a's own subject it is true, and an unknown b gives false.
    bool MayDealWithSubject(const CCountryTag& a, const CCountryTag& b)
    {
        const CCountry* pB = Find(b);
        return pB != nullptr && (!pB->IsSubject() || pB->GetOverlord().GetIndex() == a.GetIndex());
    }

    // The base CanSend is named explicitly to bypass the virtual call: a kind whose own CanSend
    // uses this helper would otherwise call itself without end. The diplomat count is fixed point,
    // so 0.9 of a diplomat fails and exactly 1 passes.
    bool PassesSendTests(const CDiplomaticAction& action)
    {
        const CCountry* pActor = action.GetActorCountry();
        return pActor != nullptr && action.GetRecipientCountry() != nullptr && action.CDiplomaticAction::CanSend() &&
               !pActor->HasRecentDiplomat(action.GetRecipient()) &&
               !(pActor->GetEnvoys(CDiplomaticAction::_DIPLOMATS_) < CFixedPoint(1));
    }
}
