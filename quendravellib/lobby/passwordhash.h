// CPasswordHash: how the lobby keeps passwords. The account table holds only a slow salted
// hash (PBKDF2-HMAC-SHA256) of the digest the client sends, never the password or the digest
// itself: "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in hexadecimal. A stored
// value of any other form never matches.
//
// A logged-in user's requests are checked against a session key instead: a keyed SHA-256 of
// the digest with a random salt of that login, kept in memory only, so the check is fast and
// the digest is not kept.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CPasswordHash
{
public:
    static constexpr std::uint32_t _DEFAULT_ITERATIONS_ = 100000;

    // The stored form of the digest with a new random salt.
    static CString Make(const CString& sDigest, std::uint32_t iIterations = _DEFAULT_ITERATIONS_);
    // Whether the digest gives the stored form; compared in constant time.
    static bool Verify(const CString& sStored, const CString& sDigest);
    // 32 random bytes in hexadecimal.
    static CString RandomSalt();
    // SHA-256 of the salt and the digest, in hexadecimal.
    static CString SessionKey(const CString& sSalt, const CString& sDigest);
    // Constant-time comparison of two texts.
    static bool Equal(const CString& sLeft, const CString& sRight);
};
