// CClientRecord: what a host keeps of one admitted client: where it is, its machine id, the
// identities (in the client's own numbering) of the last 100 commands it sent, so that a
// command that arrives twice runs once, and how many of its commands were refused, so that a
// peer that floods refused commands is logged a bounded number of times.
#pragma once

#include "foundation/list.h"

#include <cstdint>

class CClientRecord
{
public:
    static constexpr int _IDENTITY_LIMIT_ = 100;
    // Refusals logged one by one; later ones are only counted.
    static constexpr std::uint32_t _LOGGED_REFUSALS_ = 20;

    CClientRecord(std::uint32_t iMachineId, std::uint32_t iAddress, std::uint16_t iPort);

    // Whether the identity is among the last 100 recorded.
    bool HasRecentIdentity(std::uint32_t iIdentity) const;
    // Records it, dropping the oldest beyond 100.
    void AddRecentIdentity(std::uint32_t iIdentity);
    // Counts a refused command: true while refusals are still logged one by one.
    bool CountRefusal();
    // The refusals counted and not logged since the last call; the count starts again.
    std::uint32_t TakeUnloggedRefusals();

    std::uint32_t GetMachineId() const { return _iMachineId; }
    std::uint32_t GetAddress() const { return _iAddress; }
    std::uint16_t GetPort() const { return _iPort; }
    std::uint64_t GetRefusals() const { return _iRefusals; }
    const CList<std::uint32_t>& GetRecentIdentities() const { return _aRecentIdentities; }

private:
    std::uint32_t _iAddress;                    // IPv4 as the network library gives it
    std::uint16_t _iPort;
    CList<std::uint32_t> _aRecentIdentities;    // oldest first
    std::uint32_t _iMachineId;                  // the key of the client table
    std::uint64_t _iRefusals = 0;               // every refused command of the machine
    std::uint32_t _iUnloggedRefusals = 0;       // refused past the logged ones, not yet told
};
