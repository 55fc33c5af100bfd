// MD5: the RFC 1321 message digest, for the lobby's password digests. Passwords never travel
// in plain text: a client sends the 32 lower-case hexadecimal digits of the digest of the
// password as typed, and the server keeps only a slow salted hash of that digest.
//
// One object digests one message: update as often as needed, then finalize once; only a
// finalized object gives a digest. Misuse (an update or a second finalize after finalizing,
// a digest before it) writes one line to standard error and changes nothing. Digesting does
// not allocate: input collects in the object's own 64-byte block. One thread at a time.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class MD5
{
public:
    MD5();
    // Initialise, digest the whole file or stream, finalize. The file is closed.
    explicit MD5(std::FILE* pFile);
    explicit MD5(std::istream& stream);

    // Adds the bytes to the message.
    void update(const std::uint8_t* pInput, std::uint32_t iLength);
    // The file in blocks of 1024 bytes up to its end; the file is closed.
    void update(std::FILE* pFile);
    // Up to 1024 bytes at a time while the stream is good.
    void update(std::istream& stream);
    // Pads the message and computes the digest.
    void finalize();

    // The 16 digest bytes; empty before finalize.
    std::vector<std::uint8_t> raw_digest() const;
    // The digest as 32 lower-case hexadecimal digits; empty before finalize.
    std::string hex_digest() const;

private:
    void Transform(const std::uint8_t* pBlock);

    std::uint32_t _aState[4];       // A, B, C, D of the RFC
    std::uint32_t _aCount[2];       // bits digested, low word first
    std::uint8_t _aBuffer[64];      // input not yet transformed
    std::uint8_t _aDigest[16];      // valid once finalized
    bool _bFinalized;
};

// The hex digest.
std::ostream& operator<<(std::ostream& stream, const MD5& digest);

// The 32 lower-case hexadecimal digits of the MD5 digest of exactly the text's bytes.
CString Md5Hex(const CString& sText);
