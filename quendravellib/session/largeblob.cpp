/*
 * Cuts bytes into chunks on the sending side and joins them on the receiving side, counting
 * progress in chunks. Send queues the chunks but posts only the announcement; each SendNextChunk
 * call then posts one, so its callers set the pace. SetChunkCount must come before ReceiveChunk,
 * because a blob with count 0 already counts as complete. Without a session, queueing and counting
 * go on but nothing is posted.
 */
#include "session/largeblob.h"

#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "session/chunkreceivedcommand.h"
#include "session/sendchunkcommand.h"
#include "session/session.h"
#include "session/starttransfercommand.h"
#include "session/transferlistener.h"

#include <ostream>

CLargeBlob::CLargeBlob(const CId& id, std::int32_t iTargetMachine)
    : CIdObject(id, CString()), _iChunkCount(0), _iChunksReceived(0), _iChunkSize(_CHUNK_SIZE_),
      _bSendingStarted(false), _pSession(nullptr), _iTargetMachine(iTargetMachine), _iData(-1)
{
}

CLargeBlob::~CLargeBlob()
{
    _aChunks.DeleteAll();
}

CLargeBlob* CLargeBlob::Find(const CId& id)
{
    return dynamic_cast<CLargeBlob*>(FindIdObject(id));
}

void CLargeBlob::SetNameAndData(const CString& sName, std::int32_t iData)
{
    _sName = sName;
    _iData = iData;
}

bool CLargeBlob::Send(const CByteBuffer& bytes)
{
    const std::uint32_t iSize = bytes.GetSize();
    // Rounds up without the overflow that adding to iSize first could cause: 5000 bytes give 2
    // full chunks and a rest of 904, so 3. Zero bytes give no chunks, yet the blob is still
    // announced.
    const std::uint32_t iCount = iSize / _iChunkSize + (iSize % _iChunkSize != 0 ? 1 : 0);
    if (iCount > static_cast<std::uint32_t>(_MAX_CHUNKS_))
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "Blob of " << iSize << " bytes too large" << std::endl;
        return false;
    }
    _iChunkCount = static_cast<std::int32_t>(iCount);
    for (std::uint32_t i = 0; i < iCount; ++i)
    {
        const std::uint32_t iBegin = i * _iChunkSize;
        // The end is exclusive and capped at the size: 5000 bytes are cut at 0, 2048 and 4096, the
        // last chunk ending at 5000.
        const std::uint32_t iEnd = iBegin + _iChunkSize < iSize ? iBegin + _iChunkSize : iSize;
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
            << "Appending #" << i << " size: " << (iEnd - iBegin) << std::endl;
        _aChunks.AddTail(new CByteBuffer(bytes.GetRange(iBegin, iEnd)));
    }
    _bSendingStarted = true;
    if (_pSession != nullptr)
        _pSession->PostCommand(new CStartTransferCommand(_iChunkCount, *this, _iTargetMachine, _sName, _iData));
    return true;
}

void CLargeBlob::SendNextChunk()
{
    if (_aChunks.IsEmpty())
        return;
    CList<CByteBuffer*>::CNode* pFirst = _aChunks.GetHead();
    if (_pSession != nullptr)
        _pSession->PostCommand(new CSendChunkCommand(*pFirst->GetValue(), *this, _iTargetMachine));
    // The chunk leaves the queue even when there was no session to post it, so it cannot be sent
    // again from here.
    delete pFirst->GetValue();
    _aChunks.Remove(pFirst);
}

void CLargeBlob::ReceiveChunk(const CByteBuffer& chunk)
{
    if (IsComplete())
        return;
    if (chunk.GetSize() == 0 || chunk.GetSize() > static_cast<std::uint32_t>(_iChunkSize) ||
        _iChunksReceived >= _iChunkCount)
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "Chunk out of bounds dropped" << std::endl;
        return;
    }
    _Received.Append(chunk);
    ++_iChunksReceived;
    // Send alone fills the queue, so a blob that only receives posts no chunk here.
    if (!_aChunks.IsEmpty())
        SendNextChunk();
    // Even the last chunk is acknowledged as not done; the done flag comes from AnnounceDone
    // alone. Three chunks report about 0.33, 0.67 and 1.0.
    Acknowledge(GetProgress(), false);
}

void CLargeBlob::SetChunkCount(std::int32_t iCount)
{
    // Stored first, so that the listener sees the new count.
    _iChunkCount = iCount;
    if (CTransferListener* pListener = CTransferListener::Find())
        pListener->OnTransferStarted(*this);
}

float CLargeBlob::GetProgress() const
{
    // Avoids dividing by zero and agrees with IsComplete, which holds for 0 of 0 chunks.
    if (_iChunkCount == 0)
        return 1.0f;
    return static_cast<float>(_iChunksReceived) / static_cast<float>(_iChunkCount);
}

void CLargeBlob::AnnounceDone()
{
    Acknowledge(1.0f, true);
}

void CLargeBlob::Acknowledge(float fProgress, bool bDone)
{
    if (_pSession == nullptr)
        return;
    _pSession->PostCommand(
        new CChunkReceivedCommand(static_cast<std::int32_t>(_pSession->GetMachineId()), fProgress, bDone));
}
