/*
 * Announces a large blob to another machine before its chunks are handled. The sending side builds
 * the command from its blob, WriteMembers and HandleToken carry the four fields across, and
 * Execute finds or makes the receiving blob under the same id and gives it the name, data and
 * chunk count.
 */
#include "session/starttransfercommand.h"

#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "session/largeblob.h"
#include "session/session.h"
#include "session/transferlistener.h"

#include <ostream>

// The size of -1 fails IsValid, so a command whose stream brought no size is skipped instead of
// executed.
CStartTransferCommand::CStartTransferCommand() : CCommand(_TYPE_, true, 0, 0), _iSize(-1), _iData(-1) {}

CStartTransferCommand::CStartTransferCommand(std::int32_t iChunkCount, const CLargeBlob& blob,
                                             std::int32_t iTargetMachine, const CString& sName, std::int32_t iData)
    : CCommand(_TYPE_, true, 0, 0), _iSize(iChunkCount), _Handler(blob.GetId()), _iData(iData), _sName(sName)
{
    // The base's sender fields are filled with the target machine's address and port, looked up in
    // the blob's session. A blob without a session leaves them as the base constructor set them.
    if (CSession* pSession = blob.GetSession())
    {
        SetSenderAddress(pSession->GetMachineAddress(static_cast<std::uint32_t>(iTargetMachine)));
        SetSenderPort(pSession->GetMachinePort(static_cast<std::uint32_t>(iTargetMachine)));
    }
}

void CStartTransferCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_SIZE_, _iSize);
    writer.WriteId(_KEYWORD_HANDLER_, _Handler);
    writer.WriteInt(_KEYWORD_DATA_, _iData);
    writer.WriteString(_KEYWORD_NAME_, _sName);
}

void CStartTransferCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SIZE_:
        reader.ReadInt(_iSize);
        break;
    case _KEYWORD_HANDLER_:
        reader.ReadId(_Handler);
        break;
    case _KEYWORD_DATA_:
        reader.ReadInt(_iData);
        break;
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    default:
        // Keys written by the base's WriteMembers come back through here.
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CStartTransferCommand::Execute()
{
    CLargeBlob* pBlob = CLargeBlob::Find(_Handler);
    // A blob already known under this id is reused and keeps its session; only name, data and
    // chunk count are set anew.
    if (pBlob == nullptr)
    {
        // An id taken by something that is not a blob is left alone.
        if (FindIdObject(_Handler) != nullptr)
            return;
        // The listener owns the receiving blob; one that nobody hears would never be freed.
        CTransferListener* pListener = CTransferListener::Find();
        if (pListener == nullptr)
        {
            CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
                << "Transfer of " << _iSize << " chunks refused: nothing here takes a transfer" << std::endl;
            return;
        }
        // Made under the id the command carries, so both machines name the transfer alike.
        pBlob = new CLargeBlob(_Handler, 0);
        pBlob->SetSession(pListener->GetSession());
    }
    pBlob->SetNameAndData(_sName, _iData);
    pBlob->SetChunkCount(_iSize);
}

std::uint32_t CStartTransferCommand::GetType() const { return _TYPE_; }

bool CStartTransferCommand::IsLobbyCommand() const { return true; }

// The passed name is ignored: the copy's session name is always empty. The caller owns the copy.
CCommand* CStartTransferCommand::Clone(const CString&) const
{
    CStartTransferCommand* pCopy = new CStartTransferCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CStartTransferCommand::IsValid()
{
    // Both bounds are inclusive: 0 chunks passes, -1 and _MAX_CHUNKS_ + 1 fail. The count may come
    // from another machine, so this bounds it before Execute hands it to the blob.
    return _iSize >= 0 && _iSize <= CLargeBlob::_MAX_CHUNKS_ && !_Handler.IsNull();
}
