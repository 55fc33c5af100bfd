/*
 * Moves countries between the players of the machines and the computer, keeping three things in
 * step: each player's tag, the flag that marks a country's primary human, and the country's
 * controller. Execute has two paths: without a country it only hands the other one back through
 * HandBack, otherwise it refuses a takeover, releases what the player held and then assigns the
 * new country. Whenever a flag is taken away, PassPrimaryMark looks for another human of that
 * country to carry it. The outcome is kept in _bChanged, which NeedsKeeping reports afterwards.
 */
#include "command/setcontrollercommand.h"

#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamesetuplistener.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "session/session.h"

#include <ostream>

namespace
{
    // While there is no country database the result is a default tag, not an error.
    CCountryTag ReadTag(CPersistentReader& reader)
    {
        CString sTag;
        reader.ReadString(sTag);
        CCountryDatabase* pDatabase = PeekCountryDatabase();
        return pDatabase != nullptr ? pDatabase->FindTag(sTag) : CCountryTag();
    }
}

CSetControllerCommand::CSetControllerCommand() : CCommand(_TYPE_, false, 0, 0), _iMachineId(0) {}

CSetControllerCommand::CSetControllerCommand(const CCountryTag& country, const CCountryTag& other,
                                             std::uint32_t iMachineId)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _other(other), _iMachineId(iMachineId)
{
}

void CSetControllerCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    // The id is unsigned here but travels as a signed integer; the cast back in HandleToken
    // restores it, so 4294967295 is written as -1 and read as 4294967295 again.
    writer.WriteInt(_KEYWORD_MACHINEID_, static_cast<std::int32_t>(_iMachineId));
    writer.WriteString(_KEYWORD_COUNTRY_, _country.GetText());
    if (_other.NamesCountry())
        writer.WriteString(_KEYWORD_OTHER_, _other.GetText());
}

void CSetControllerCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_MACHINEID_:
    {
        std::int32_t iValue = 0;
        // A value that cannot be read leaves the id as it was.
        if (reader.ReadInt(iValue))
            _iMachineId = static_cast<std::uint32_t>(iValue);
        break;
    }
    case _KEYWORD_COUNTRY_:
        _country = ReadTag(reader);
        break;
    case _KEYWORD_OTHER_:
        _other = ReadTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

// A tag that names no country is led by nobody, so an unused "other" never blocks a command.
// Players on the given machine itself do not count.
bool CSetControllerCommand::IsLedByAnotherMachine(const CCountryTag& tag, std::uint32_t iMachineId)
{
    if (!tag.NamesCountry())
        return false;
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
    {
        if (static_cast<std::uint32_t>(player.GetMachineId()) != iMachineId &&
            player.GetTag().GetIndex() == tag.GetIndex())
            return true;
    }
    return false;
}

bool CSetControllerCommand::TakesOverAnotherPlayer() const
{
    return IsLedByAnotherMachine(_country) || IsLedByAnotherMachine(_other);
}

void CSetControllerCommand::PassPrimaryMark(const CCountryTag& country)
{
    if (!country.NamesCountry())
        return;
    CGameState& state = GetGameState();
    // The first pass leaves everything alone if a human of the country already has the mark, so
    // calling this again never adds a second one.
    for (const CPlayerRecord& player : state.GetPlayers())
        if (player.GetTag().GetIndex() == country.GetIndex() && player.GetFlag())
            return;
    for (const CPlayerRecord& player : state.GetPlayers())
    {
        if (player.GetTag().GetIndex() != country.GetIndex())
            continue;
        // The list is read-only here, so the record to change is looked up by machine id. That
        // lookup does not know the country, which is why the tag is compared again.
        CPlayerRecord* pHeir = state.FindPlayerToChange(player.GetMachineId());
        if (pHeir == nullptr || pHeir->GetTag().GetIndex() != country.GetIndex())
            continue;
        pHeir->SetFlag(true);
        CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Human " << pHeir->GetName() << " set as primary local"
                                                   << std::endl;
        return;
    }
}

bool CSetControllerCommand::HandBack()
{
    CGameState& state = GetGameState();
    // The mark is taken off before the tests below, because PassPrimaryMark does nothing while any
    // record of the country still has it.
    if (CPlayerRecord* pRecord = state.FindPlayerToChange(static_cast<std::int32_t>(_iMachineId)))
        if (pRecord->GetFlag() && pRecord->GetTag().GetIndex() == _other.GetIndex())
        {
            pRecord->SetFlag(false);
            CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Human " << pRecord->GetName() << " unset as primary local"
                                                       << std::endl;
        }
    if (!_other.NamesCountry())
        return false;
    // A player of another machine who leads the country too keeps it, and answers for it.
    if (IsLedByAnotherMachine(_other))
    {
        PassPrimaryMark(_other);
        return false;
    }
    // Already the computer's: the lost player's removal, which comes first, gave it back.
    if (state.IsComputerControlled(_other))
        return false;
    state.SetController(_other, CGameState::_CONTROLLER_COMPUTER_);
    CLogStream(__FILE__, __LINE__, _LOG_AI_) << "AI will control " << _other.GetName() << std::endl;
    return true;
}

void CSetControllerCommand::Execute()
{
    CGameState& state = GetGameState();
    const std::int32_t iMachineId = static_cast<std::int32_t>(_iMachineId);
    // Reset on each run, so that the refusals below leave it false and an earlier result does not
    // linger.
    _bChanged = false;
    if (!_country.NamesCountry())
    {
        _bChanged = HandBack();
        return;
    }
    // Replayed lobby commands reach here without IsValid, so the test is made again.
    if (TakesOverAnotherPlayer())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Machine " << iMachineId << " may not take "
                                                    << _country.GetText() << " or " << _other.GetText()
                                                    << " from another machine's player" << std::endl;
        return;
    }
    CPlayerRecord* pRecord = state.FindPlayerToChange(iMachineId);
    // The country whose answering machine this player was: it must not be left without one.
    CCountryTag leftCountry;
    if (pRecord != nullptr && pRecord->GetFlag())
    {
        // Remembered now because SetTag overwrites the record's tag further down.
        leftCountry = pRecord->GetTag();
        pRecord->SetFlag(false);
        CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Human " << pRecord->GetName() << " unset as primary local"
                                                   << std::endl;
    }

    // This comes before the country is given out, so if both tags name the same country the later
    // SetController wins and the player has it. It also comes before the test for a missing
    // player, so the hand-back counts as a change even when the assignment then fails.
    if (_other.NamesCountry())
    {
        state.SetController(_other, CGameState::_CONTROLLER_COMPUTER_);
        CLogStream(__FILE__, __LINE__, _LOG_AI_) << "AI will control " << _other.GetName() << std::endl;
        _bChanged = true;
    }

    if (pRecord == nullptr || !_country.NamesCountry())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Attempted to assign " << _country.GetText()
                                                    << " to nonextistant human " << iMachineId << std::endl;
        PassPrimaryMark(leftCountry);
        return;
    }

    // The player's own mark was cleared above, so picking the same country again finds it free and
    // sets the mark anew.
    bool bPrimaryTaken = false;
    for (const CPlayerRecord& player : state.GetPlayers())
    {
        if (player.GetFlag() && player.GetTag().GetIndex() == _country.GetIndex())
            bPrimaryTaken = true;
    }
    if (!bPrimaryTaken)
    {
        pRecord->SetFlag(true);
        CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Human " << pRecord->GetName() << " set as primary local"
                                                   << std::endl;
    }
    pRecord->SetTag(_country);
    _bChanged = true;
    // Must follow SetTag: until then this player's record still has the old tag and could be given
    // the mark of the country he is leaving.
    PassPrimaryMark(leftCountry);
    // The set-up's player list shows the pick.
    if (CGameSetupListener* pSetup = CGameSetupListener::Find())
        pSetup->UpdatePlayer(*pRecord);

    // The same command gives different controllers on different machines: a pick for machine 2
    // makes the country local where the session's id is 2 and remote elsewhere, also where there
    // is no session.
    const CSession* pSession = state.GetScreenSession();
    if (pSession != nullptr && pSession->GetMachineId() == _iMachineId)
    {
        state.SetController(_country, CGameState::_CONTROLLER_LOCAL_);
        CLogStream(__FILE__, __LINE__, _LOG_AI_) << "Local player will control " << _country.GetName() << std::endl;
    }
    else
    {
        CLogStream(__FILE__, __LINE__, _LOG_AI_) << "Remote player will control " << _country.GetName() << std::endl;
        state.SetController(_country, CGameState::_CONTROLLER_REMOTE_);
    }
}

std::uint32_t CSetControllerCommand::GetType() const { return _TYPE_; }

bool CSetControllerCommand::IsLobbyCommand() const { return true; }

CCommand* CSetControllerCommand::Clone(const CString&) const
{
    // The copy takes _bChanged along with the fields, so it answers NeedsKeeping as its source did
    // at that moment.
    CSetControllerCommand* pCopy = new CSetControllerCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CSetControllerCommand::IsValid()
{
    // No country but another: the machine's player hands that one back.
    if (!_country.NamesCountry())
        return _other.NamesCountry();
    return !TakesOverAnotherPlayer();
}

bool CSetControllerCommand::MayClientSend() const { return true; }

bool CSetControllerCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    return iMachineId == _iMachineId;
}

bool CSetControllerCommand::NeedsKeeping() const { return _bChanged; }

// Widening the unsigned id to 64 bits keeps the slot non-negative, even for 4294967295.
std::int64_t CSetControllerCommand::GetKeptSlot() const { return _iMachineId; }
