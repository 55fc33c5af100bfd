/*
 * Reports to an in-game lobby that a player has connected or left. The lobby is named by id and
 * looked up when the command is checked and again when it runs. Execute notes whether the report
 * changed the lobby's awaited answer for that name, which decides through NeedsKeeping whether the
 * command is kept, while GetKeptSlot derives its slot from the name and the direction.
 */
#include "command/playerconnectedcommand.h"

#include "command/addplayercommand.h"
#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CPlayerConnectedCommand::CPlayerConnectedCommand() : CCommand(_TYPE_, false, 0, 0), _iMachineId(0), _bConnected(false)
{
}

CPlayerConnectedCommand::CPlayerConnectedCommand(const CString& sName, std::int32_t iMachineId, bool bConnected,
                                                 const CId& lobby)
    : CCommand(_TYPE_, false, 0, 0), _sName(sName), _iMachineId(iMachineId), _bConnected(bConnected), _lobby(lobby)
{
}

void CPlayerConnectedCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteInt(_KEYWORD_MACHINEID_, _iMachineId);
    writer.WriteBool(_KEYWORD_VALUE_, _bConnected);
    writer.WriteId(_KEYWORD_OBJECT_, _lobby.GetId());
}

void CPlayerConnectedCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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
        reader.ReadBool(_bConnected);
        break;
    case _KEYWORD_OBJECT_:
        _lobby.SetId(ReadReference(reader));
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CPlayerConnectedCommand::Execute()
{
    // Cleared first, so a run that finds no lobby reports no change.
    _bChanged = false;
    CInGameLobbyListener* pLobby = _lobby.Get();
    if (pLobby == nullptr)
        return;
    // Has to be asked before the lobby hears the report, since the same question is put again
    // afterwards and only a different answer counts as a change.
    const bool bAwaited = pLobby->IsAwaited(_sName);
    if (_bConnected)
        pLobby->OnPlayerConnected(_sName, _iMachineId);
    else
        pLobby->OnPlayerLeft(_sName, _iMachineId);
    _bChanged = pLobby->IsAwaited(_sName) != bAwaited;
}

bool CPlayerConnectedCommand::NeedsKeeping() const { return _bChanged; }

std::uint32_t CPlayerConnectedCommand::GetType() const { return _TYPE_; }

bool CPlayerConnectedCommand::IsLobbyCommand() const { return true; }

CCommand* CPlayerConnectedCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CPlayerConnectedCommand::IsValid()
{
    return _sName.Length() <= static_cast<std::size_t>(CAddPlayerCommand::MAX_NAME_LENGTH) && _lobby.Get() != nullptr;
}

std::int64_t CPlayerConnectedCommand::GetKeptSlot() const
{
    // FNV-1a of the name. Only reports that changed whether a player is awaited are kept, and
    // those name the saved game's players, so no two names a joiner needs share a slot.
    std::uint64_t iHash = 14695981039346656037ull;
    for (std::size_t i = 0; i < _sName.Length(); ++i)
    {
        // The cast to an unsigned byte stops characters above 127 from being sign-extended into
        // the upper hash bits.
        iHash ^= static_cast<std::uint8_t>(_sName.GetAt(i));
        iHash *= 1099511628211ull;
    }
    // Bit 0 holds the direction, so one name has separate slots for connecting and leaving: a hash
    // of 13 gives 6 for left and 7 for connected. Dropping two bits and shifting back by one
    // leaves the top bit clear, so the slot is never negative.
    return static_cast<std::int64_t>((iHash >> 2) << 1) + (_bConnected ? 1 : 0);
}

bool CPlayerConnectedCommand::MayClientSend() const { return true; }

bool CPlayerConnectedCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    // The sign is tested before the cast, as -1 would otherwise turn into 4294967295 and could
    // equal a real unsigned id.
    return _iMachineId >= 0 && static_cast<std::uint32_t>(_iMachineId) == iMachineId;
}
