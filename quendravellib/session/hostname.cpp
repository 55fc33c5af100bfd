/*
 * Finds this machine's name and IPv4 address through the installed address provider and converts
 * addresses between text and number. The address look-up starts from the name, so without a name
 * there is no address either. In both caches an empty string means not yet found.
 */
#include "session/hostname.h"

#include "session/addressprovider.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace
{
    CString& CachedName()
    {
        static CString s_sName;
        return s_sName;
    }

    CString& CachedAddress()
    {
        static CString s_sAddress;
        return s_sAddress;
    }
}

CString GetLocalHostName()
{
    CString& sCache = CachedName();
    if (sCache.IsEmpty())
    {
        CString sName;
        if (GetAddressProvider().GetHostName(sName))
            sCache = sName;
    }
    return sCache;
}

CString GetLocalAddress()
{
    CString& sCache = CachedAddress();
    if (sCache.IsEmpty())
    {
        const CString sName = GetLocalHostName();
        std::uint32_t iAddress = 0;
        if (!sName.IsEmpty() && GetAddressProvider().ResolveFirstAddress(sName, iAddress))
            sCache = AddressToString(iAddress);
    }
    return sCache;
}

std::uint32_t StringToAddress(const CString& sText)
{
    in_addr address;
    if (inet_pton(AF_INET, sText.CStr(), &address) != 1)
        return 0xFFFFFFFFu;
    return address.s_addr;
}

CString AddressToString(std::uint32_t iAddress)
{
    in_addr address;
    address.s_addr = iAddress;
    char aText[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &address, aText, sizeof(aText)) == nullptr)
        return CString();
    return CString(aText);
}

void ForgetLocalHostName()
{
    CachedName() = CString();
    // The address was resolved from the old name, so it must go too.
    CachedAddress() = CString();
}
