// CClientRecord: what a host keeps of one admitted client: where it is, its machine id, the
// identities (in the client's own numbering) of the last 100 commands it sent, so that a
// command that arrives twice runs once, and how many of its commands and messages were refused
// (a command that is no command or that it may not send, one that came twice, a message of no
// known kind, a repeated connection request), so that a peer that floods them is logged a
// bounded number of times.
#pragma once

#include "foundation/countedlog.h"
#include "foundation/list.h"

#include <cstdint>

class CClientRecord
{
public:
    static constexpr int _IDENTITY_LIMIT_ = 100;
    // Refusals logged one by one; later ones are only counted.
    static constexpr std::uint32_t _LOGGED_REFUSALS_ = CCountedLog::_LOGGED_;

    CClientRecord(std::uint32_t iMachineId, std::uint32_t iAddress, std::uint16_t iPort);

    // Whether the identity is among the last 100 recorded.
    bool HasRecentIdentity(std::uint32_t iIdentity) const;
    // Records it, dropping the oldest beyond 100.
    void AddRecentIdentity(std::uint32_t iIdentity);
    // Counts a refused command: true while refusals are still logged one by one.
    bool CountRefusal() { return _refusals.Count(); }
    // The refusals counted and not logged since the last call; the count starts again.
    std::uint32_t TakeUnloggedRefusals() { return _refusals.TakeUnlogged(); }

    std::uint32_t GetMachineId() const { return _iMachineId; }
    std::uint32_t GetAddress() const { return _iAddress; }
    std::uint16_t GetPort() const { return _iPort; }
    std::uint64_t GetRefusals() const { return _refusals.GetCount(); }
    const CList<std::uint32_t>& GetRecentIdentities() const { return _aRecentIdentities; }

private:
    std::uint32_t _iAddress;                    // IPv4 as the network library gives it
    std::uint16_t _iPort;
    CList<std::uint32_t> _aRecentIdentities;    // oldest first
    std::uint32_t _iMachineId;                  // the key of the client table
    CCountedLog _refusals;                      // the machine's refused commands and messages
};
