// CQueuedTransport: joins two sessions of one process without a network through a pair of
// locked queues: what one side posts, the other side's next update receives. Every command
// received is rebuilt from its binary form, as over the wire. Nothing in the program creates
// it; it serves a second local session, possibly on another thread.
#pragma once

#include "session/nettransport.h"

class CLockedQueue;

class CQueuedTransport : public CNetTransport
{
public:
    // With a partner queue, each queue becomes the other's partner. The queues are not owned.
    CQueuedTransport(CSession* pSession, CLockedQueue* pQueue, CLockedQueue* pPartner, std::uint8_t iFlag);
    ~CQueuedTransport() override;

    void InitNetwork() override;
    // The session enters state 4.
    bool Connect(bool bFlag, std::uint32_t iArgument) override;
    // The session enters state 0.
    void Disconnect(std::uint32_t iTimeout) override;
    // Into the own queue; the command is released.
    void Post(CCommand* pCommand) override;
    // What the partner delivered joins the received list.
    void Update(bool bFlag) override;
    // Each command replaced by a copy read back from its binary form.
    CList<CCommand*>& GetReceivedCommands() override;
    // 5.
    std::uint32_t GetHostKind() override;
    void PushAll(const CList<CCommand*>& aCommands);

private:
    CLockedQueue* _pQueue;  // not owned
    std::uint8_t _iFlag;    // kept, never read
};
