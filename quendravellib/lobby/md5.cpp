/*
 * Computes MD5 digests of bytes, files or streams and returns them as bytes or hex text. update
 * cuts the input into 64-byte blocks for Transform and leaves the remainder in _aBuffer for the
 * next call; finalize pads the last block, appends the length and stores the digest. The order is
 * fixed: updates, one finalize, then the digest methods. A call out of order writes a message to
 * std::cerr and changes nothing.
 */
#include "lobby/md5.h"

#include <cstring>
#include <iostream>

namespace
{
    // Per-round shift amounts and the sine-derived constants of RFC 1321.
    constexpr std::uint32_t SHIFTS[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                          5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                          4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                          6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

    constexpr std::uint32_t CONSTANTS[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

    constexpr std::uint8_t PADDING[64] = {0x80};

    std::uint32_t RotateLeft(std::uint32_t iValue, std::uint32_t iBits)
    {
        return (iValue << iBits) | (iValue >> (32 - iBits));
    }

    // Little-endian words to bytes.
    void Encode(std::uint8_t* pOutput, const std::uint32_t* pInput, std::uint32_t iLength)
    {
        // iLength counts bytes and must be a multiple of 4. The word 0x67452301 comes out as the
        // bytes 01 23 45 67.
        for (std::uint32_t i = 0, j = 0; j < iLength; ++i, j += 4)
        {
            pOutput[j] = static_cast<std::uint8_t>(pInput[i] & 0xff);
            pOutput[j + 1] = static_cast<std::uint8_t>((pInput[i] >> 8) & 0xff);
            pOutput[j + 2] = static_cast<std::uint8_t>((pInput[i] >> 16) & 0xff);
            pOutput[j + 3] = static_cast<std::uint8_t>((pInput[i] >> 24) & 0xff);
        }
    }
}

MD5::MD5()
    : _aState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, _aCount{0, 0}, _aBuffer{}, _aDigest{},
      _bFinalized(false)
{
}

MD5::MD5(std::FILE* pFile)
    : MD5()
{
    update(pFile);
    finalize();
}

MD5::MD5(std::istream& stream)
    : MD5()
{
    update(stream);
    finalize();
}

void MD5::update(const std::uint8_t* pInput, std::uint32_t iLength)
{
    if (_bFinalized)
    {
        std::cerr << "MD5::update:  Can't update a finalized digest!" << std::endl;
        return;
    }
    // _aCount holds the length so far in bits, low word first, and its byte count modulo 64 is the
    // fill of _aBuffer. After 70 bytes the count is 560 and the index 6.
    std::uint32_t iIndex = (_aCount[0] >> 3) & 0x3F;
    const std::uint32_t iLow = _aCount[0] + (iLength << 3);
    // A sum smaller than before has wrapped round, so a carry goes to the high word. The top 3
    // bits of iLength, lost in the shift, are added there too.
    if (iLow < _aCount[0])
        ++_aCount[1];
    _aCount[0] = iLow;
    _aCount[1] += iLength >> 29;
    const std::uint32_t iPartLength = 64 - iIndex;
    std::uint32_t i = 0;
    // With an empty buffer and 200 bytes, the first 64 pass through the buffer, two more blocks
    // are transformed straight from the input, and the last 8 are kept.
    if (iLength >= iPartLength)
    {
        std::memcpy(_aBuffer + iIndex, pInput, iPartLength);
        Transform(_aBuffer);
        for (i = iPartLength; i + 63 < iLength; i += 64)
            Transform(pInput + i);
        iIndex = 0;
    }
    if (iLength > i)
        std::memcpy(_aBuffer + iIndex, pInput + i, iLength - i);
}

// Reads to the end and closes the file, so the caller must not use or close pFile afterwards. Null
// is ignored.
void MD5::update(std::FILE* pFile)
{
    if (pFile == nullptr)
        return;
    std::uint8_t aBlock[1024];
    std::size_t iRead = 0;
    while ((iRead = std::fread(aBlock, 1, sizeof(aBlock), pFile)) > 0)
        update(aBlock, static_cast<std::uint32_t>(iRead));
    std::fclose(pFile);
}

void MD5::update(std::istream& stream)
{
    char aBlock[1024];
    while (stream.good())
    {
        // A short last read sets the fail state, but gcount still tells how many bytes came, so
        // they are hashed before the loop ends.
        stream.read(aBlock, sizeof(aBlock));
        const std::streamsize iRead = stream.gcount();
        if (iRead > 0)
            update(reinterpret_cast<const std::uint8_t*>(aBlock), static_cast<std::uint32_t>(iRead));
    }
}

void MD5::finalize()
{
    if (_bFinalized)
    {
        std::cerr << "MD5::finalize:  Already finalized this digest!" << std::endl;
        return;
    }
    std::uint8_t aBits[8];
    // The length has to be saved before the padding, because update counts the padding as well.
    Encode(aBits, _aCount, 8);
    const std::uint32_t iIndex = (_aCount[0] >> 3) & 0x3f;
    // Pads to 56 modulo 64, leaving 8 bytes for the length: 3 bytes in the buffer get 53 more,
    // while 60 get 60 and spill into a second block. The length then completes the block, so
    // _aState is final when it is encoded.
    const std::uint32_t iPadLength = iIndex < 56 ? 56 - iIndex : 120 - iIndex;
    update(PADDING, iPadLength);
    update(aBits, 8);
    Encode(_aDigest, _aState, 16);
    _bFinalized = true;
}

std::vector<std::uint8_t> MD5::raw_digest() const
{
    if (!_bFinalized)
    {
        std::cerr << "MD5::raw_digest:  Can't get digest if you haven't " << "finalized the digest!" << std::endl;
        return {};
    }
    return std::vector<std::uint8_t>(_aDigest, _aDigest + 16);
}

std::string MD5::hex_digest() const
{
    if (!_bFinalized)
    {
        std::cerr << "MD5::hex_digest:  Can't get digest if you haven't " << "finalized the digest!" << std::endl;
        return {};
    }
    static const char DIGITS[] = "0123456789abcdef";
    std::string sText(32, '0');
    for (int i = 0; i < 16; ++i)
    {
        sText[2 * i] = DIGITS[_aDigest[i] >> 4];
        sText[2 * i + 1] = DIGITS[_aDigest[i] & 0x0f];
    }
    return sText;
}

void MD5::Transform(const std::uint8_t* pBlock)
{
    std::uint32_t aWords[16];
    // Assembling the words byte by byte makes them little-endian on any machine and asks no
    // alignment of pBlock.
    for (int i = 0; i < 16; ++i)
        aWords[i] = static_cast<std::uint32_t>(pBlock[4 * i]) | (static_cast<std::uint32_t>(pBlock[4 * i + 1]) << 8) |
                    (static_cast<std::uint32_t>(pBlock[4 * i + 2]) << 16) |
                    (static_cast<std::uint32_t>(pBlock[4 * i + 3]) << 24);
    std::uint32_t a = _aState[0], b = _aState[1], c = _aState[2], d = _aState[3];
    for (std::uint32_t i = 0; i < 64; ++i)
    {
        std::uint32_t f = 0;
        std::uint32_t g = 0;
        if (i < 16)
        {
            f = (b & c) | (~b & d);
            g = i;
        }
        else if (i < 32)
        {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        }
        else if (i < 48)
        {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        }
        else
        {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // d is saved first because it is overwritten before a, whose old value the sum below still
        // needs.
        const std::uint32_t iNext = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + CONSTANTS[i] + aWords[g], SHIFTS[i]);
        a = iNext;
    }
    _aState[0] += a;
    _aState[1] += b;
    _aState[2] += c;
    _aState[3] += d;
}

std::ostream& operator<<(std::ostream& stream, const MD5& digest)
{
    return stream << digest.hex_digest();
}

// Gives 32 lowercase hex digits, for empty text too, since finalize always has a padded block to
// transform.
CString Md5Hex(const CString& sText)
{
    MD5 digest;
    digest.update(reinterpret_cast<const std::uint8_t*>(sText.CStr()), static_cast<std::uint32_t>(sText.Length()));
    digest.finalize();
    return CString(digest.hex_digest());
}
