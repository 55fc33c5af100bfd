// The network transports of the session modes: mode 1 the game host, mode 0 the game
// client, mode 3 the lobby listener. The program installs them once at start-up, before it
// creates a network session.
#pragma once

// Installs the creators of modes 0, 1 and 3 on CSession.
void InstallNetworkTransports();
