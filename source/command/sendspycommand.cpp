/*
 * Resolves one spy mission against a province. Execute makes its random draws first and then works
 * from their results: penalties when discovered, effects when successful, a message for the local
 * player, and last the envoy and the cost. Discovery and success are separate draws, so a mission
 * can succeed and still be discovered. Only the choice of message depends on which machine runs
 * the command; the changes to countries do not.
 */
#include "command/sendspycommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/spyaction.h"
#include "database/spyactiondatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "command/commandmessages.h"
#include "country/countryledger.h"
#include "database/scriptblocks.h"
#include "foundation/random.h"
#include "gamestate/messagetypedatabase.h"
#include "province/province.h"
#include "shell/soundsystem.h"

namespace
{
    constexpr int RANDOM_SPIES = 28;
    constexpr int SPIES = 3; // the envoy kind

    // The mission travels as its keyword and is turned back into the database's entry here; the
    // command only points to that entry.
    const CSpyAction* FindSpyAction(CPersistentReader& reader)
    {
        return GetSpyActionDatabase()->Find(reader.GetValue().GetText());
    }
}

CSendSpyCommand::CSendSpyCommand() : CCommand(_TYPE_, false, 0, 0), _iTarget(0), _pAction(nullptr) {}

CSendSpyCommand::CSendSpyCommand(const CSpyAction* pAction, const CCountryTag& country, std::int32_t iTarget)
    : CCommand(_TYPE_, false, 0, 0), _iTarget(iTarget), _pAction(pAction), _country(country)
{
}

void CSendSpyCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_TARGET_, _iTarget);
    if (_pAction != nullptr)
        writer.WriteKeyword(_KEYWORD_ACTION_, _pAction->GetKeyword());
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
}

void CSendSpyCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TARGET_:
        reader.ReadInt(_iTarget);
        break;
    case _KEYWORD_ACTION_:
        _pAction = FindSpyAction(reader);
        break;
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CSendSpyCommand::Execute()
{
    CCountry* pSender = PeekCountry(_country);
    if (_pAction == nullptr || pSender == nullptr || !IsProvinceOfGame(_iTarget))
        return;
    CProvince& target = *GetGameState().GetProvince(_iTarget);
    // Copied before the effects run, so the effects' scope and the messages below use the owner
    // the province had when the mission began.
    const CCountryTag owner = target.GetOwnerTag();
    // The three draws in their fixed order: the scope's seed, discovery, success.
    const std::int32_t iSeed = GetRandom(RANDOM_SPIES);
    // The draw becomes a roll of 1 to 100 that must lie below the chance: with a chance of 30 the
    // rolls 1 to 29 discover the spy and 30 does not, and a chance of 1 or less never does. The
    // success roll works the same way.
    const bool bDiscovered = GetRandom(RANDOM_SPIES) % 100 + 1 < pSender->GetSpyDiscoveryChance(target);
    const bool bSucceeded = GetRandom(RANDOM_SPIES) % 100 + 1 < pSender->GetSpySuccessChance(*_pAction, target);

    CList<CMessageValue> values;
    values.AddTail(CMessageValue("MESSENGER", GetMessageText(CString("MESSAGE_HEAD_MARS"))));
    values.AddTail(CMessageValue("TRUTH", GetMessageText(CString(bDiscovered ? "SPY_DISCOVERED" : "SPY_SECRET"))));
    values.AddTail(CMessageValue("STATUS", GetMessageText(CString(bSucceeded ? "SPY_ACCOMPLISHED" : "SPY_FAILED"))));

    CSoundSystem* pSound = GetSoundSystem();
    // A negative id plays nothing, and a sound that is still playing is not started a second time.
    const std::int32_t iSound = pSound->GetSoundId(CString(bSucceeded ? "spiesuccess" : "spiefailure"), false);
    if (iSound >= 0 && !pSound->IsPlaying(iSound))
        pSound->Play(iSound);

    if (bDiscovered)
    {
        // Being discovered costs the sender prestige and adds badboy whether or not the mission
        // succeeded. The owner gains a casus belli against the sender only if its tag finds a
        // country.
        pSender->AddPrestige(-_pAction->GetPrestige());
        pSender->AddBadboy(CFixedPoint(_pAction->GetBadboy()));
        if (CCountry* pOwner = PeekCountry(owner))
            pOwner->AddCasusBelli(_country);
    }
    // The seed was drawn even if the mission failed, so the number of draws made here does not
    // depend on the outcome.
    if (bSucceeded && _pAction->GetEffects() != nullptr)
        _pAction->GetEffects()->ExecuteSeeded(owner, _iTarget, iSeed);

    // The owner's player comes first: if the local player is both owner and sender, he gets the
    // owner's message alone. It names the sending country only when the spy was discovered.
    if (IsLocalPlayer(owner))
    {
        values.AddTail(CMessageValue("COUNTRY", bDiscovered ? _country.GetName() : GetMessageText(CString("SPY_UNKNOWN"))));
        values.AddTail(CMessageValue("DESCR", _pAction->GetName()));
        PostCommandMessage("SPY_FOUND", values, _country, &target, owner, true);
    }
    else if (IsLocalPlayer(_country))
    {
        values.AddTail(CMessageValue("COUNTRY", target.GetName()));
        values.AddTail(CMessageValue("MESSENGER", GetMessageText(CString("MESSAGE_HEAD_CHAN"))));
        values.AddTail(CMessageValue("DESCR", _pAction->GetDesc()));
        // The sender's player is told only if he knows the capital of the province's controller,
        // which is asked for here instead of the owner.
        if (LocalPlayerKnowsCapitalOf(target.GetControllerTag()))
            PostCommandMessage("SPY_DONE", values, _country, &target, owner, true);
    }

    // Failure and discovery refund nothing: once past the checks at the top, each mission uses up
    // an envoy and its cost.
    pSender->UseEnvoy(SPIES);
    pSender->Spend(CCountryLedger::_EXPENSE_SPIES_, CFixedPoint(pSender->GetSpyCost(*_pAction)));
}

std::uint32_t CSendSpyCommand::GetType() const { return _TYPE_; }

bool CSendSpyCommand::IsLobbyCommand() const { return false; }

CCommand* CSendSpyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendSpyCommand::IsValid()
{
    // These tests come first because the mission and the province are dereferenced below.
    if (_pAction == nullptr || !_country.NamesCountry() || !IsProvinceOfGame(_iTarget))
        return false;
    const CCountry* pCountry = PeekCountry(_country);
    return pCountry != nullptr && pCountry->CanSendSpy(*_pAction, *GetGameState().GetProvince(_iTarget));
}

bool CSendSpyCommand::MayClientSend() const { return true; }

CCountryTag CSendSpyCommand::GetOrderingCountry() const { return _country; }
