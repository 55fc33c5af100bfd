// CheckLogin: the server's login test of a user name and the digest a client sent, from the
// address and port the request came from. On success the user is registered as connected,
// with a session key of this login in place of the digest. Passwords are tested only
// against the account's slow salted hash; failures of an address count towards its login
// throttle.
//
// Results: 0 the account could not be read, 1 logged in, 2 wrong password, 3 unknown user
// (also a name that differs in letter case), 5 banned (whatever the password), 6 logged in
// already (before the password is tested).
#pragma once

#include "foundation/string.h"

#include <cstdint>

std::uint8_t CheckLogin(const CString& sName, const CString& sDigest, std::uint32_t& iUserId, std::uint32_t iAddress,
                        std::uint16_t iPort);
