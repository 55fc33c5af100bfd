// What the diplomatic actions share: the parties' records, the local player's view of them
// (messages and sounds depend on the local player only and change no game state), and the
// steps that end or withdraw ties between two countries.
#pragma once

#include "database/countrytag.h"
#include "foundation/list.h"
#include "gamestate/messagevalue.h"

class CCountry;
class CDiplomaticAgreement;
class CProvince;
class CWar;

namespace DiplomacySupport
{
    // The country of a tag from index 1 on; null otherwise.
    CCountry* Find(const CCountryTag& tag);
    // The local player leads the country of the tag.
    bool IsLocalPlayer(const CCountryTag& tag);
    // The local player's country has discovered the country's capital.
    bool LocalPlayerSees(const CCountryTag& tag);
    // The ruler title values of the local player's country; empty without one.
    CList<CMessageValue> LocalTitleValues();
    // The message of the type to this machine's handler, with the actor and the target.
    void Post(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
              const CCountryTag& target, CProvince* pProvince);
    // Plays the sound on this machine unless it is playing already.
    void PlaySound(const char* pName);
    // The capital's province of the tag's country; null without one.
    CProvince* Capital(const CCountryTag& tag);
    // The one message of a three-way report: the first type when the local player leads the
    // actor (at the recipient's capital, or at pActorPlace's when given), the second when he
    // leads the recipient (at the actor's capital), the third when he sees the actor's capital
    // (at the actor's capital, or the recipient's with bOtherAtRecipient).
    void PostThreeWay(const char* pOwn, const char* pTheirs, const char* pOther, const CList<CMessageValue>& values,
                      const CCountryTag& actor, const CCountryTag& recipient, bool bOtherAtRecipient = false);
    // The agreement ends in one step: out of the relation records and the relations list.
    void EndAgreement(CDiplomaticAgreement* pAgreement);
    // The alliance between the two, when there is one, ends (and a union between them with it).
    void EndAlliance(const CCountryTag& a, const CCountryTag& b);
    // Military access is withdrawn both ways.
    void WithdrawAccess(const CCountryTag& a, const CCountryTag& b);
    // Each cancels the loans it holds from the other.
    void CancelLoansBetween(const CCountryTag& a, const CCountryTag& b);
    // The war of a's relation record towards b; null without one.
    CWar* WarBetween(const CCountryTag& a, const CCountryTag& b);
    // The list of the war that holds the tag (attackers first), and the other one.
    const CList<CCountryTag>& SideOf(const CWar& war, const CCountryTag& tag);
    const CList<CCountryTag>& OtherSideOf(const CWar& war, const CCountryTag& tag);
    bool Contains(const CList<CCountryTag>& list, const CCountryTag& tag);
    // The first member of a non-empty list is the tag.
    bool Leads(const CList<CCountryTag>& list, const CCountryTag& tag);
}

namespace DiplomacySupport
{
    // The screen hears of the change while the game state passes changes on.
    void NotifyScreen();
}

namespace DiplomacySupport
{
    // Every casus belli of a's relation record towards b ends, out of the agreements list too
    // (a link cleared alone would come back with the next load).
    void ClearCasusBelli(const CCountryTag& a, const CCountryTag& b);
}

#include "foundation/string.h"

#include <initializer_list>
#include <utility>

namespace DiplomacySupport
{
    // The localised text of the key with its named arguments, in the settings' language.
    CString FormatText(const char* pKey, std::initializer_list<std::pair<const char*, CString>> aArguments);
}

#include "foundation/date.h"

#include <cstdint>
#include <memory>

class CDiplomaticAction;
class CRelation;

namespace DiplomacySupport
{
    // The values the messages of an action between two countries open with: the local ruler's
    // title values, "ACTOR" (and "ACTORS" when asked for: the actor's name once more),
    // "RECIPIENT" and "MESSENGER".
    CList<CMessageValue> PartyValues(const CCountryTag& actor, const CCountryTag& recipient, bool bActorTwice = false);
    // The recipient's ruler title values, "RECIPIENT" and "MESSENGER": the money actions' reports.
    CList<CMessageValue> RecipientValues(const CCountryTag& recipient);
    // The new agreement between first and second from the date, linked into both countries'
    // records and appended to the relations list (its history recorded).
    void Conclude(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, const CCountryTag& first,
                  const CCountryTag& second, const CDate& date);
    // a's relation record towards b; null when either is no country of the game.
    CRelation* RelationOf(const CCountryTag& a, const CCountryTag& b);
    // b is no subject, or b's overlord is a (by index).
    bool MayDealWithSubject(const CCountryTag& a, const CCountryTag& b);
    // The sender's first tests of most kinds: the base test (a whole diplomat), the actor's
    // pause towards the recipient over, and a whole diplomat again.
    bool PassesSendTests(const CDiplomaticAction& action);

    // The largest whole sum the money's fixed point carries: money actions name at most this.
    constexpr std::int32_t MAX_AMOUNT = 2147483;
    // From iLowest to MAX_AMOUNT.
    constexpr bool IsAmount(std::int32_t iAmount, std::int32_t iLowest = 1)
    {
        return iAmount >= iLowest && iAmount <= MAX_AMOUNT;
    }
}
