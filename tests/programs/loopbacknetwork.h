// What the program tests of network games in process share: the real transports on
// 127.0.0.1 at ports that were free a moment ago, client waits that count a clock of their
// own instead of sleeping, and a front end opened on the multiplayer menu. Nothing is sent
// to any other address.
#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <functional>

#include "frontend/frontend.h"
#include "frontend/frontendview.h"
#include "frontend/networkports.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "programtest.h"
#include "render/graphics.h"
#include "session/gameclient.h"
#include "session/netwait.h"
#include "session/networktransports.h"

// A port of 127.0.0.1 that was free when asked; 0 when none could be had.
inline std::uint32_t FreeLoopbackPort()
{
    ENetAddress address;
    enet_address_set_host(&address, "127.0.0.1");
    address.port = 0;
    ENetHost* pHost = enet_host_create(&address, 1, 2, 0, 0);
    const std::uint32_t iPort = pHost != nullptr ? pHost->address.port : 0;
    if (pHost != nullptr)
        enet_host_destroy(pHost);
    return iPort;
}

// While it lives: the network transports, the set-up and game ports at free ports and set-up
// mode 0. Its end restores the standard ports, set-up mode 0 and the real client waits.
class CLoopbackNetwork
{
public:
    CLoopbackNetwork()
    {
        InstallNetworkTransports();
        CNetworkGamePorts::Set(FreeLoopbackPort(), FreeLoopbackPort());
        CFrontEndView::SetSetupMode(0);
    }

    ~CLoopbackNetwork()
    {
        CGameClient::SetWaitForNewClients(nullptr);
        CNetworkGamePorts::Set(CNetworkGamePorts::SETUP_PORT, CNetworkGamePorts::INGAME_PORT);
        CFrontEndView::SetSetupMode(0);
    }

    CLoopbackNetwork(const CLoopbackNetwork&) = delete;
    CLoopbackNetwork& operator=(const CLoopbackNetwork&) = delete;

    // From here a client's blocking waits count instead of sleeping and run the pump (the
    // hosts of the test) after each step: no test waits on real time.
    void CountClientWaits(std::function<void()> pump)
    {
        _Wait.SetClock([this]() { return _fNow += 0.01; });
        _Wait.SetSleep([this](std::uint32_t iMs) { _fNow += iMs / 1000.0; });
        _Wait.SetPump(std::move(pump));
        CGameClient::SetWaitForNewClients(&_Wait);
    }

private:
    double _fNow = 0.0;
    CNetWait _Wait;
};

// A front end of the bundled game's application, shown on the multiplayer menu.
inline CFrontEnd* OpenMultiplayerMenu(CQevApplication* pApplication, CMouse* pMouse, CKeyboard* pKeyboard)
{
    auto* pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), pApplication);
    pFrontEnd->Attach(pMouse, pKeyboard);
    pFrontEnd->Init();
    Click(pFrontEnd->GetMenuWindow()->FindWindow("mainmenu_panel")->FindButton("multi_player_button"));
    return pFrontEnd;
}
