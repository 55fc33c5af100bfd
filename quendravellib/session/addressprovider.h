// CAddressProvider: where the host-name functions learn this machine's name and the IPv4
// address a name resolves to. The default asks the system (gethostname, getaddrinfo for
// IPv4); tests install their own so that nothing depends on the machine's name service.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CAddressProvider
{
public:
    virtual ~CAddressProvider();
    // This machine's name; false when the system cannot give one.
    virtual bool GetHostName(CString& sName);
    // The first IPv4 address of the name, in network byte order as the network library
    // keeps it; false when the name does not resolve.
    virtual bool ResolveFirstAddress(const CString& sName, std::uint32_t& iAddress);
};

// The installed provider; the system's when none is installed.
CAddressProvider& GetAddressProvider();
// Takes ownership; null puts the system's back. Forgets the cached name and address.
void SetAddressProvider(CAddressProvider* pProvider);
