// CLocalHost: the transport of a single-player session. It opens no socket and behaves as a
// host whose only peers are the local hosts of this process, so single player takes the same
// road as multiplayer: a posted command is checked, stamped with the session's tick (its low
// 16 bits), written once in the binary command form and read back into a fresh command for
// every live local host, in the order the hosts were created; the session executes those
// copies on its next update. A command therefore runs from exactly the fields it would carry
// over the wire. A command that reads back unchanged (CCommand::ReadsBackUnchanged), of the
// class of its registered prototype and with the prototype's sender and taken flag, is
// cloned instead, under the session's name: the same command its bytes would give; the last
// host takes the posted command itself.
//
// Each Update advances the session's tick by one, with or without commands: a command posted
// in one frame executes in the next, in posting order. An invalid command is deleted at Post
// without a trace; a command that does not read back gives that host nothing. Main thread
// only; the registry of hosts is unguarded.
#pragma once

#include "foundation/list.h"
#include "session/nettransport.h"

class CLocalHost : public CNetTransport
{
public:
    explicit CLocalHost(CSession* pSession);
    ~CLocalHost() override;

    // Nothing: the base constructor started the network library already.
    void InitNetwork() override;
    // The session enters state 4.
    bool Connect(bool bFlag, std::uint32_t iArgument) override;
    // The session enters state 0.
    void Disconnect(std::uint32_t iTimeout) override;
    // Takes ownership; checks, stamps and delivers the command to every local host.
    void Post(CCommand* pCommand) override;
    // The inbox, cloned with the session's name (or handed on where the clone would be the
    // command without its name), to the received list; the tick advances.
    void Update(bool bFlag) override;
    // 3, as a game host.
    std::uint32_t GetHostKind() override;

    const CList<CCommand*>& GetInbox() const { return _aInbox; }
    // Every live local host, in creation order.
    static const CList<CLocalHost*>& GetLocalHosts();

private:
    CList<CCommand*> _aInbox;   // owned: decoded for this host, not yet handed on
};
