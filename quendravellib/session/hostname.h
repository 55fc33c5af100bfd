// The host-name functions: this machine's name and address as the network code shows and
// compares them, and the conversions between dotted text and the 32-bit address that the
// network library keeps (network byte order in memory). Name and address are cached once
// found; a failure caches nothing, so the next call asks again. Main thread only.
#pragma once

#include "foundation/string.h"

#include <cstdint>

// This machine's name, or empty when the system cannot give one.
CString GetLocalHostName();
// The dotted text of the first IPv4 address of this machine's name, or empty.
CString GetLocalAddress();
// The address of a dotted text; 0xFFFFFFFF for a text that is no IPv4 address.
std::uint32_t StringToAddress(const CString& sText);
// The dotted text of an address.
CString AddressToString(std::uint32_t iAddress);
// Empties both caches (a new address provider was installed).
void ForgetLocalHostName();
