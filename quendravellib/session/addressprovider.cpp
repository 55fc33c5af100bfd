/*
 * Answers host-name questions through one replaceable provider object. GetAddressProvider hands
 * out the installed provider or, while the owning slot is empty, a system-backed default;
 * SetAddressProvider changes that slot and then drops what was cached from the previous provider.
 */
#include "session/addressprovider.h"

#include "session/hostname.h"

#include <arpa/inet.h>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
    // A function-local static is built at first use, so the slot works whatever order the
    // program's other statics are initialized in.
    std::unique_ptr<CAddressProvider>& InstalledProvider()
    {
        static std::unique_ptr<CAddressProvider> s_pProvider;
        return s_pProvider;
    }
}

CAddressProvider::~CAddressProvider() = default;

bool CAddressProvider::GetHostName(CString& sName)
{
    char aName[256] = {};
    if (gethostname(aName, 255) != 0)
        return false;
    // gethostname need not terminate a name it had to cut short.
    aName[255] = 0;
    sName = CString(aName);
    return true;
}

bool CAddressProvider::ResolveFirstAddress(const CString& sName, std::uint32_t& iAddress)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* pResult = nullptr;
    if (getaddrinfo(sName.CStr(), nullptr, &hints, &pResult) != 0 || pResult == nullptr)
        return false;
    bool bFound = false;
    for (const addrinfo* p = pResult; p != nullptr; p = p->ai_next)
    {
        if (p->ai_family == AF_INET && p->ai_addr != nullptr)
        {
            iAddress = reinterpret_cast<const sockaddr_in*>(p->ai_addr)->sin_addr.s_addr;
            bFound = true;
            break;
        }
    }
    freeaddrinfo(pResult);
    return bFound;
}

CAddressProvider& GetAddressProvider()
{
    static CAddressProvider s_System;
    CAddressProvider* pInstalled = InstalledProvider().get();
    return pInstalled != nullptr ? *pInstalled : s_System;
}

void SetAddressProvider(CAddressProvider* pProvider)
{
    // Deletes the previous provider, so a reference taken earlier from GetAddressProvider must not
    // be used afterwards.
    InstalledProvider().reset(pProvider);
    ForgetLocalHostName();
}
