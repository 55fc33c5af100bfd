/*
 * Turns a client's password digest into two forms: a slow hash for storage and a fast key for one
 * login. Make and Verify share Derive and agree only when digest, salt text and iteration count
 * are the same. When OpenSSL fails to give random bytes or a derived hash, Make returns an empty
 * text and Verify false.
 */
#include "lobby/passwordhash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <string>
#include <vector>

namespace
{
    const char* const PREFIX = "pbkdf2-sha256";
    // Ten million still fits in an int, which the cast in Derive needs, and it bounds the time a
    // stored value can make Verify spend.
    constexpr std::uint32_t MAX_ITERATIONS = 10000000;

    CString Hex(const unsigned char* pBytes, std::size_t iCount)
    {
        static const char DIGITS[] = "0123456789abcdef";
        std::string sText(iCount * 2, '0');
        for (std::size_t i = 0; i < iCount; ++i)
        {
            sText[2 * i] = DIGITS[pBytes[i] >> 4];
            sText[2 * i + 1] = DIGITS[pBytes[i] & 0x0f];
        }
        return CString(sText);
    }

    bool Derive(const CString& sDigest, const CString& sSalt, std::uint32_t iIterations, unsigned char* pOut)
    {
        // The salt goes in as its hexadecimal text, not decoded to bytes; changing that would make
        // existing stored hashes fail.
        return PKCS5_PBKDF2_HMAC(sDigest.CStr(), static_cast<int>(sDigest.Length()),
                                 reinterpret_cast<const unsigned char*>(sSalt.CStr()), static_cast<int>(sSalt.Length()),
                                 static_cast<int>(iIterations), EVP_sha256(), 32, pOut) == 1;
    }
}

CString CPasswordHash::Make(const CString& sDigest, std::uint32_t iIterations)
{
    if (iIterations == 0 || iIterations > MAX_ITERATIONS)
        iIterations = _DEFAULT_ITERATIONS_;
    const CString sSalt = RandomSalt();
    unsigned char aHash[32];
    if (sSalt.IsEmpty() || !Derive(sDigest, sSalt, iIterations, aHash))
        return CString();
    return CString(PREFIX) + "$" + CString(static_cast<unsigned int>(iIterations)) + "$" + sSalt + "$" + Hex(aHash, 32);
}

bool CPasswordHash::Verify(const CString& sStored, const CString& sDigest)
{
    const std::vector<CString> aParts = sStored.Split('$');
    // Make's text splits into exactly four parts, as no part contains a dollar sign; 64 is the
    // length of 32 bytes in hexadecimal.
    if (aParts.size() != 4 || aParts[0] != PREFIX || aParts[2].IsEmpty() || aParts[3].Length() != 64)
        return false;
    // The count comes from the stored value, so hashes made with another default still verify.
    const int iIterations = aParts[1].ToInt();
    if (iIterations <= 0 || static_cast<std::uint32_t>(iIterations) > MAX_ITERATIONS)
        return false;
    unsigned char aHash[32];
    if (!Derive(sDigest, aParts[2], static_cast<std::uint32_t>(iIterations), aHash))
        return false;
    return Equal(Hex(aHash, 32), aParts[3]);
}

CString CPasswordHash::RandomSalt()
{
    unsigned char aSalt[32];
    if (RAND_bytes(aSalt, sizeof(aSalt)) != 1)
        return CString();
    return Hex(aSalt, sizeof(aSalt));
}

CString CPasswordHash::SessionKey(const CString& sSalt, const CString& sDigest)
{
    const CString sInput = sSalt + sDigest;
    unsigned char aHash[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(sInput.CStr()), sInput.Length(), aHash);
    return Hex(aHash, sizeof(aHash));
}

bool CPasswordHash::Equal(const CString& sLeft, const CString& sRight)
{
    // Lengths are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // texts.
    return sLeft.Length() == sRight.Length() && CRYPTO_memcmp(sLeft.CStr(), sRight.CStr(), sLeft.Length()) == 0;
}
