// A port of 127.0.0.1 that nothing holds right now, for tests that start servers or games on
// the loopback: SOCK_DGRAM for the game's transport, SOCK_STREAM for a database server.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

inline int FreeLoopbackPort(int iSocketType)
{
    const int iSocket = ::socket(AF_INET, iSocketType, 0);
    if (iSocket < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t iLength = sizeof(address);
    int iPort = 0;
    if (::bind(iSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(iSocket, reinterpret_cast<sockaddr*>(&address), &iLength) == 0)
        iPort = ntohs(address.sin_port);
    ::close(iSocket);
    return iPort;
}
