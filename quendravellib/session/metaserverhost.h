// CMetaServerHost: the transport of the lobby server's session (mode 3). A listening host
// that hands out machine ids but runs no lockstep: every command a client sends becomes a
// raw received record that the lobby server executes at once (ExecuteLobbyCommands); the
// server answers one client (a targeted command) or every connected client (a broadcast).
//
// What it takes from the network: commands only from admitted peers whose address is not
// banned (a banned peer is disconnected), and of those only lobby commands that pass their
// IsValid when they execute. The peer limit is the network library's maximum (4095) at
// most. Without a network host (the port was taken) every operation does nothing.
// Main thread only.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"
#include "session/nettransport.h"

#include <cstdint>

class CIncomingCommand;

class CMetaServerHost : public CNetTransport
{
public:
    static constexpr std::uint32_t _MAX_PEERS_ = 4095;
    // The events one update takes at most, so requests run between bursts.
    static constexpr int _EVENTS_PER_UPDATE_ = 4096;

    // "localhost" listens on any address, another text on the address it resolves to.
    CMetaServerHost(CSession* pSession, const CString& sAddress, std::uint32_t iPort, std::uint32_t iPeerLimit);
    ~CMetaServerHost() override;

    void InitNetwork() override;
    bool Connect(bool bFlag, std::uint32_t iArgument) override;
    void Post(CCommand* pCommand) override;
    void Update(bool bFlag) override;
    // 4.
    std::uint32_t GetHostKind() override;
    void KickMachine(std::uint32_t iMachineId) override;
    std::uint32_t GetMachineAddress(std::uint32_t iMachineId) override;

    void AssignMachineId(_ENetEvent& event);

private:
    void HandleMessage(_ENetEvent& event);
    void HandleCommand(_ENetEvent& event);
    void HandleDeparture(_ENetEvent& event);
};

// Executes the records' commands at once, in order: only lobby commands that are valid; every
// record and command is destroyed, and the list is left empty.
void ExecuteLobbyCommands(CList<CIncomingCommand*>& aRecords);
