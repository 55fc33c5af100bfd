/*
 * Carries one piece of a large blob as a lobby command. The sending side fills in the bytes and
 * the blob's id, WriteMembers and HandleToken move both through the stream, and Execute looks the
 * blob up by that id and hands it the bytes.
 */
#include "session/sendchunkcommand.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "session/largeblob.h"
#include "session/session.h"

#include <ostream>

CSendChunkCommand::CSendChunkCommand() : CCommand(_TYPE_, true, 0, 0) {}

CSendChunkCommand::CSendChunkCommand(const CByteBuffer& chunk, const CLargeBlob& blob, std::int32_t iTargetMachine)
    : CCommand(_TYPE_, true, 0, 0), _Data(chunk), _Handler(blob.GetId())
{
    // The sender fields hold the target machine's address and port here. If the transport has no
    // record of the machine, they become 0xFFFFFFFF and 0xFFFF.
    if (CSession* pSession = blob.GetSession())
    {
        SetSenderAddress(pSession->GetMachineAddress(static_cast<std::uint32_t>(iTargetMachine)));
        SetSenderPort(pSession->GetMachinePort(static_cast<std::uint32_t>(iTargetMachine)));
    }
    CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "Sening blob size " << _Data.GetSize() << std::endl;
}

void CSendChunkCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteData(_KEYWORD_DATA_, _Data);
    writer.WriteId(_KEYWORD_HANDLER_, _Handler);
}

void CSendChunkCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_DATA_:
        // Starts from an empty buffer, so no bytes of an earlier data statement remain.
        _Data = CByteBuffer();
        reader.ReadData(_Data);
        break;
    case _KEYWORD_HANDLER_:
        reader.ReadId(_Handler);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CSendChunkCommand::Execute()
{
    if (CLargeBlob* pBlob = CLargeBlob::Find(_Handler))
        pBlob->ReceiveChunk(_Data);
}

std::uint32_t CSendChunkCommand::GetType() const { return _TYPE_; }

bool CSendChunkCommand::IsLobbyCommand() const { return true; }

CCommand* CSendChunkCommand::Clone(const CString&) const
{
    // The session name passed in is ignored.
    CSendChunkCommand* pCopy = new CSendChunkCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CSendChunkCommand::IsValid()
{
    // With a chunk size of 2048, sizes 0 and 2049 are refused and 2048 passes.
    return _Data.GetSize() > 0 && _Data.GetSize() <= static_cast<std::uint32_t>(CLargeBlob::_CHUNK_SIZE_);
}
