/*
 * Carries one receiver's progress from machine to machine and hands it to the transfer listener.
 * The three fields are written and read back under the same keywords, and other keywords go to
 * CCommand. _iUser links the rest: IsValid refuses its unset value, GetKeptSlot files the command
 * under it, and MayComeFrom compares it with the sender.
 */
#include "session/chunkreceivedcommand.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "session/transferlistener.h"

// The -1 remains when no user keyword is read, and IsValid then refuses the command.
CChunkReceivedCommand::CChunkReceivedCommand() : CCommand(_TYPE_, false, 0, 0), _iUser(-1), _fUp(0.0f), _bAnnounceDone(false) {}

CChunkReceivedCommand::CChunkReceivedCommand(std::int32_t iMachineId, float fProgress, bool bDone)
    : CCommand(_TYPE_, false, 0, 0), _iUser(iMachineId), _fUp(fProgress), _bAnnounceDone(bDone)
{
}

void CChunkReceivedCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_USER_, _iUser);
    writer.WriteFloat(_KEYWORD_UP_, _fUp);
    writer.WriteBool(_KEYWORD_ANNOUNCEDONE_, _bAnnounceDone);
}

void CChunkReceivedCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_USER_:
        reader.ReadInt(_iUser);
        break;
    case _KEYWORD_UP_:
        reader.ReadFloat(_fUp);
        break;
    case _KEYWORD_ANNOUNCEDONE_:
        reader.ReadBool(_bAnnounceDone);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChunkReceivedCommand::Execute()
{
    // Without a listener the acknowledgement has no effect.
    if (CTransferListener* pListener = CTransferListener::Find())
        pListener->OnChunkReceived(_iUser, _fUp, _bAnnounceDone);
}

std::uint32_t CChunkReceivedCommand::GetType() const { return _TYPE_; }

bool CChunkReceivedCommand::IsLobbyCommand() const { return true; }

std::int64_t CChunkReceivedCommand::GetKeptSlot() const { return _iUser; }

CCommand* CChunkReceivedCommand::Clone(const CString&) const
{
    CChunkReceivedCommand* pCopy = new CChunkReceivedCommand(*this);
    // The copy's session name is emptied, whatever name the caller passes.
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CChunkReceivedCommand::IsValid()
{
    // Written as (x >= 0 && x <= 1) so that a NaN from the wire fails.
    return _iUser != -1 && _fUp >= 0.0f && _fUp <= 1.0f;
}

bool CChunkReceivedCommand::MayClientSend() const
{
    return true;
}

bool CChunkReceivedCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    // The sign is tested before the cast, since -1 would turn into 4294967295 and could equal an
    // id.
    return _iUser >= 0 && static_cast<std::uint32_t>(_iUser) == iMachineId;
}
