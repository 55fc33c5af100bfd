// CNetworkGamePorts: where the network games of the front end meet: the set-up's host listens
// on the set-up port (1632), the running game's host on the in-game port (1633), and a scan
// of the local network probes the set-up port of the 254 addresses of this machine's subnet.
// A test moves the ports to free ones and the scan to the loopback subnet ("127.0.0."), so
// that nothing it sends leaves this machine.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CNetworkGamePorts
{
public:
    static constexpr std::uint32_t SETUP_PORT = 1632;
    static constexpr std::uint32_t INGAME_PORT = 1633;

    static std::uint32_t GetSetupPort() { return State()._iSetup; }
    static std::uint32_t GetInGamePort() { return State()._iInGame; }
    static void Set(std::uint32_t iSetup, std::uint32_t iInGame)
    {
        State()._iSetup = iSetup;
        State()._iInGame = iInGame;
    }
    // Empty (the default): this machine's own subnet.
    static const CString& GetScanPrefix() { return State()._sScanPrefix; }
    static void SetScanPrefix(const CString& sPrefix) { State()._sScanPrefix = sPrefix; }

private:
    struct SState
    {
        std::uint32_t _iSetup = SETUP_PORT;
        std::uint32_t _iInGame = INGAME_PORT;
        CString _sScanPrefix;
    };
    static SState& State()
    {
        static SState s_State;
        return s_State;
    }
};
