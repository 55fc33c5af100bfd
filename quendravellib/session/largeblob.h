// CLargeBlob: a block of bytes too large for one command (a saved game), sent from one
// machine to one other in numbered chunks of 2048 bytes, one chunk per acknowledgement. The
// sender's blob cuts the bytes and posts "starttransfer" and then one "sendchunk" at a time;
// the receiver's blob, made by "starttransfer" under the sender's id, reassembles them and
// acknowledges each with "chunkreceived", which every machine executes.
//
// The receiving side trusts nothing it is told: a blob takes at most the chunk count it was
// announced with (itself at most _MAX_CHUNKS_), a chunk of at most 2048 bytes, and a
// complete blob ignores further chunks. Nothing of it is saved. Main thread only.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/idobject.h"
#include "foundation/list.h"
#include "foundation/string.h"

#include <cstdint>

class CSession;

class CLargeBlob : public CIdObject
{
public:
    static constexpr std::int32_t _CHUNK_SIZE_ = 2048;
    // 32 MiB: more than any compressed save that decompresses within its limit.
    static constexpr std::int32_t _MAX_CHUNKS_ = 16384;

    // A null id takes a fresh run-time id; another id is used as it is.
    CLargeBlob(const CId& id, std::int32_t iTargetMachine);
    ~CLargeBlob() override;

    void SetSession(CSession* pSession) { _pSession = pSession; }
    CSession* GetSession() const { return _pSession; }
    void SetNameAndData(const CString& sName, std::int32_t iData);
    // Cuts the bytes into chunks and announces the blob to the target machine; false (and
    // nothing sent) for bytes of more than _MAX_CHUNKS_ chunks.
    bool Send(const CByteBuffer& bytes);
    // Posts the first queued chunk and drops it from the queue.
    void SendNextChunk();
    // Appends one chunk and acknowledges it; ignored once complete or beyond the limits.
    void ReceiveChunk(const CByteBuffer& chunk);
    // Stores the count and tells the listener of the new transfer.
    void SetChunkCount(std::int32_t iCount);
    bool IsComplete() const { return _iChunksReceived == _iChunkCount; }
    void MarkComplete() { _iChunksReceived = _iChunkCount; }
    float GetProgress() const;
    const CByteBuffer& GetBuffer() const { return _Received; }
    // The sender's name text (not the id-system label).
    const CString& GetName() const { return _sName; }
    std::int32_t GetData() const { return _iData; }
    std::int32_t GetChunkCount() const { return _iChunkCount; }
    std::int32_t GetChunksReceived() const { return _iChunksReceived; }
    std::int32_t GetQueuedChunkCount() const { return _aChunks.GetCount(); }
    std::int32_t GetTargetMachine() const { return _iTargetMachine; }
    // Posts the acknowledgement of the whole blob.
    void AnnounceDone();

    // The blob registered under the id, or null when there is none or it is something else.
    static CLargeBlob* Find(const CId& id);

private:
    void Acknowledge(float fProgress, bool bDone);

    CList<CByteBuffer*> _aChunks;   // owned; to send, in chunk order
    CByteBuffer _Received;          // the reassembled bytes
    std::int32_t _iChunkCount;      // 0 until known
    std::int32_t _iChunksReceived;
    std::int32_t _iChunkSize;       // 2048
    bool _bSendingStarted;
    CSession* _pSession;            // not owned
    std::int32_t _iTargetMachine;   // receiving machine; 0 on a receiver
    CString _sName;                 // free text of the sender
    std::int32_t _iData;            // a number of the sender; -1 by default
};
