/*
 * Passes commands between sessions through locked queues instead of a network host. Post pushes
 * into the transport's queue, Update collects what has arrived there for the session's name, and
 * GetReceivedCommands sends the waiting commands through their binary form before the session gets
 * them.
 */
#include "session/queuedtransport.h"

#include "foundation/bytebuffer.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/lockedqueue.h"
#include "session/session.h"

CQueuedTransport::CQueuedTransport(CSession* pSession, CLockedQueue* pQueue, CLockedQueue* pPartner,
                                   std::uint8_t iFlag)
    : CNetTransport(pSession, 0), _pQueue(pQueue), _iFlag(iFlag)
{
    // Links both directions at once, so one of the two transports can make the connection for
    // both.
    if (_pQueue != nullptr && pPartner != nullptr)
    {
        _pQueue->AddPartner(pPartner);
        pPartner->AddPartner(_pQueue);
    }
}

CQueuedTransport::~CQueuedTransport() = default;

void CQueuedTransport::InitNetwork() {}

bool CQueuedTransport::Connect(bool, std::uint32_t)
{
    GetSession()->SetState(CSession::_STATE_RUNNING_);
    return true;
}

void CQueuedTransport::Disconnect(std::uint32_t)
{
    GetSession()->SetState(CSession::_STATE_NOT_CONNECTED_);
}

void CQueuedTransport::Post(CCommand* pCommand)
{
    if (pCommand == nullptr)
        return;
    if (_pQueue != nullptr)
        _pQueue->Push(*pCommand);
    delete pCommand;
}

void CQueuedTransport::PushAll(const CList<CCommand*>& aCommands)
{
    if (_pQueue != nullptr)
        _pQueue->PushAll(aCommands);
}

// Goes to the base's list directly, because this class's GetReceivedCommands would rebuild every
// command already waiting.
void CQueuedTransport::Update(bool)
{
    // Appended, not replaced: what the session has not taken yet is kept.
    CList<CCommand*>& aReceived = CNetTransport::GetReceivedCommands();
    if (_pQueue == nullptr)
        return;
    CList<CCommand*> aTaken = _pQueue->Take(GetSession()->GetName());
    for (CCommand* pCommand : aTaken)
        aReceived.AddTail(pCommand);
}

// Each call deletes the waiting commands and puts copies in their place, so pointers from an
// earlier call are dead. A command that cannot be read back drops out; the others keep their
// order.
CList<CCommand*>& CQueuedTransport::GetReceivedCommands()
{
    CList<CCommand*>& aReceived = CNetTransport::GetReceivedCommands();
    const CString& sName = GetSession()->GetName();
    CList<CCommand*> aRebuilt;
    for (CCommand* pCommand : aReceived)
    {
        CByteBuffer bytes;
        WriteCommandPacket(*pCommand, bytes);
        if (CCommand* pCopy = ReadCommandPacket(bytes, sName))
            aRebuilt.AddTail(pCopy);
        delete pCommand;
    }
    aReceived.Clear();
    aReceived = std::move(aRebuilt);
    return aReceived;
}

std::uint32_t CQueuedTransport::GetHostKind()
{
    return 5;
}
