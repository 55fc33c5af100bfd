/*
 * Adds a player to the game, or removes one, by name and machine id. Execute changes the game
 * state first and then tells the setup listener, if there is one, so that both see the same
 * record. An add must pass IsValid and is skipped if the machine already holds that name; a
 * removal also settles who controls the country the player leaves. Whether the player list was
 * changed is remembered in _bChanged, which NeedsKeeping reports afterwards.
 */
#include "command/addplayercommand.h"

#include "command/commandfields.h"
#include "command/setcontrollercommand.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamesetuplistener.h"
#include "gamestate/gamestate.h"
#include "gamestate/playerrecord.h"

#include <ostream>

CAddPlayerCommand::CAddPlayerCommand() : CCommand(_TYPE_, false, 0, 0), _iMachineId(0), _bAdd(false) {}

CAddPlayerCommand::CAddPlayerCommand(const CString& sName, std::int32_t iMachineId, bool bAdd)
    : CCommand(_TYPE_, false, 0, 0), _sName(sName), _iMachineId(iMachineId), _bAdd(bAdd)
{
}

void CAddPlayerCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteInt(_KEYWORD_MACHINEID_, _iMachineId);
    writer.WriteBool(_KEYWORD_VALUE_, _bAdd);
}

// Reads back the three fields WriteMembers wrote; other keys belong to the base class, which must
// see them.
void CAddPlayerCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    case _KEYWORD_MACHINEID_:
        reader.ReadInt(_iMachineId);
        break;
    case _KEYWORD_VALUE_:
        reader.ReadBool(_bAdd);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

bool CAddPlayerCommand::IsNameOfAnotherMachine() const
{
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
    {
        if (player.GetMachineId() != _iMachineId && player.GetName() == _sName)
            return true;
    }
    return false;
}

bool CAddPlayerCommand::IsNameOfThisMachine() const
{
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
    {
        if (player.GetMachineId() == _iMachineId && player.GetName() == _sName)
            return true;
    }
    return false;
}

// Keeps a machine to one name: if machine 3 is listed as "A", adding "B" for machine 3 is refused
// by IsValid, while "A" again passes there and is stopped in Execute.
bool CAddPlayerCommand::HoldsAnotherName() const
{
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
    {
        if (player.GetMachineId() == _iMachineId && player.GetName() != _sName)
            return true;
    }
    return false;
}

void CAddPlayerCommand::HandBack(const CCountryTag& country) const
{
    // An empty tag arrives when no player was found or he had no country, and then no controller
    // changes.
    if (!country.NamesCountry())
        return;
    // A player of another machine who leads the country too keeps it, and answers for it.
    if (CSetControllerCommand::IsLedByAnotherMachine(country, static_cast<std::uint32_t>(_iMachineId)))
    {
        CSetControllerCommand::PassPrimaryMark(country);
        return;
    }
    CGameState& state = GetGameState();
    // Reached only when no other machine leads the country, so a human partner is not replaced by
    // the computer.
    state.SetController(country, CGameState::_CONTROLLER_COMPUTER_);
    CLogStream(__FILE__, __LINE__, _LOG_AI_) << "AI will control " << country.GetName() << std::endl;
}

void CAddPlayerCommand::Execute()
{
    const CPlayerRecord record(_sName, _iMachineId, CCountryTag(), false);
    CGameState& state = GetGameState();
    // Cleared first, so that a refused or repeated add reports no change.
    _bChanged = false;
    // Replayed lobby commands reach here without IsValid; a record the machine already holds
    // is not made twice.
    if (_bAdd && (!IsValid() || IsNameOfThisMachine()))
        return;
    if (_bAdd)
    {
        state.AddPlayer(record);
        _bChanged = true;
    }
    else
    {
        const CPlayerRecord& removed = state.FindPlayer(_iMachineId);
        // FindPlayer returns a reference even when nobody matches, so the id is compared before
        // the record is believed; -1 never counts as a match.
        _bChanged = _iMachineId != -1 && removed.GetMachineId() == _iMachineId;
        // The tag is copied before RemovePlayer, since the reference points at the record about to
        // go.
        const CCountryTag country = _bChanged ? removed.GetTag() : CCountryTag();
        state.RemovePlayer(record);
        HandBack(country);
    }
    // Refused adds have returned by now, but a removal that matched nobody is still passed on.
    if (CGameSetupListener* pSetup = CGameSetupListener::Find())
    {
        if (_bAdd)
            pSetup->AddPlayer(record);
        else
            pSetup->RemovePlayer(record);
    }
}

std::uint32_t CAddPlayerCommand::GetType() const { return _TYPE_; }

bool CAddPlayerCommand::IsLobbyCommand() const { return true; }

CCommand* CAddPlayerCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CAddPlayerCommand::IsValid()
{
    // These limits hold for adds and removals alike; the name clashes below matter only to an add.
    if (_sName.IsEmpty() || _sName.Length() > static_cast<std::size_t>(MAX_NAME_LENGTH) || _iMachineId == -1)
        return false;
    return !_bAdd || (!IsNameOfAnotherMachine() && !HoldsAnotherName());
}

bool CAddPlayerCommand::NeedsKeeping() const { return _bChanged; }

// An add and a removal for machine 4 both give slot 4, and UndoesKeptSlot tells them apart;
// negative ids give -1.
std::int64_t CAddPlayerCommand::GetKeptSlot() const { return _iMachineId >= 0 ? _iMachineId : -1; }

bool CAddPlayerCommand::UndoesKeptSlot() const { return !_bAdd; }

std::vector<std::uint32_t> CAddPlayerCommand::GetKeptFollowers() const { return {CSetControllerCommand::_TYPE_}; }

bool CAddPlayerCommand::MayClientSend() const { return true; }

bool CAddPlayerCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    // The sign is tested before the cast, because -1 would become 4294967295 and match a sender
    // with that id.
    return _iMachineId >= 0 && static_cast<std::uint32_t>(_iMachineId) == iMachineId;
}
