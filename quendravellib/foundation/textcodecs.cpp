/*
 * Converts bytes to and from three text alphabets. The base32 and base64 encoders work in fixed
 * groups of bytes and fill a short last group with '='; hexadecimal needs no padding. Each decoder
 * checks pointers, then the group size, then every character, and only then runs the shared
 * DecodeGroups, which relies on those checks and repeats none. The decode tables are built at
 * compile time from the same alphabet strings the encoders index, so both directions agree.
 */
#include "foundation/textcodecs.h"

#include <array>
#include <stdexcept>

namespace
{
    constexpr const char* HEX_ALPHABET = "0123456789ABCDEF";
    // The '=' at index 32 is no 5-bit value, so the encoder never reaches it by indexing. It
    // stands here so that the decode table accepts it; index 64 of the base64 alphabet does the
    // same.
    constexpr const char* BASE32_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567=";
    constexpr const char* BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

    // Must stay above the largest index of an alphabet, which is 64, or a real character would be
    // taken for a rejected one.
    constexpr std::uint8_t INVALID = 0xFF;

    using CDecodeTable = std::array<std::uint8_t, 128>;

    // Value of each accepted character; INVALID for every other code below 128. Codes from
    // 128 up are outside the table and rejected before it is read.
    constexpr CDecodeTable MakeTable(const char* pAlphabet, bool bLowerToo)
    {
        CDecodeTable aTable{};
        for (std::uint8_t& i : aTable)
            i = INVALID;
        for (int i = 0; pAlphabet[i] != 0; ++i)
        {
            const char c = pAlphabet[i];
            aTable[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(i);
            // Gives the small letter the value of its capital: in hexadecimal both 'A' and 'a' are
            // 10.
            if (bLowerToo && c >= 'A' && c <= 'Z')
                aTable[static_cast<unsigned char>(c - 'A' + 'a')] = static_cast<std::uint8_t>(i);
        }
        return aTable;
    }

    constexpr CDecodeTable HEX_TABLE = MakeTable(HEX_ALPHABET, true);
    constexpr CDecodeTable BASE32_TABLE = MakeTable(BASE32_ALPHABET, true);
    // Case carries meaning here, 'A' being 0 and 'a' 26, so the letters are not folded.
    constexpr CDecodeTable BASE64_TABLE = MakeTable(BASE64_ALPHABET, false);

    void CheckPointers(const void* pDestination, const void* pSource)
    {
        if (pDestination == nullptr || pSource == nullptr)
            throw std::runtime_error("Invalid parameter");
    }

    void CheckGroups(std::uint32_t iCharacters, std::uint32_t iGroup, const char* pError)
    {
        if (iCharacters % iGroup != 0)
            throw std::runtime_error(pError);
    }

    // The whole source is checked before the first byte is written.
    void CheckCharacters(const char* pSource, std::uint32_t iCharacters, const CDecodeTable& aTable)
    {
        for (std::uint32_t i = 0; i < iCharacters; ++i)
        {
            // Through unsigned char, since a plain char may be negative and would then make a
            // wrong index.
            const unsigned char c = static_cast<unsigned char>(pSource[i]);
            // The range test has to come first: a byte such as 0xC3 lies beyond the 128 entries of
            // the table.
            if (c >= aTable.size() || aTable[c] == INVALID)
                throw std::runtime_error("Invalid source, character outside the alphabet");
        }
    }

    // Has no range test of its own, so the character must have passed CheckCharacters.
    std::uint8_t Value(const CDecodeTable& aTable, char c)
    {
        return aTable[static_cast<unsigned char>(c)];
    }

    // The one decoder of the three codecs: each group of characters, of iBits bits each (the
    // padding's value contributes none), gives one whole block of bytes; the bytes that are
    // data are the block less one for every padding character where a shorter block's
    // data would end.
    std::uint32_t DecodeGroups(void* pDestination, const char* pSource, std::uint32_t iCharacters,
                               const CDecodeTable& aTable, std::uint32_t iGroup, std::uint32_t iBits)
    {
        // Gives 1 byte for hexadecimal (2 * 4 / 8), 5 for base32 (8 * 5 / 8) and 3 for base64 (4 *
        // 6 / 8).
        const std::uint32_t iBlock = iGroup * iBits / 8;
        const std::uint64_t iMask = (std::uint64_t{1} << iBits) - 1;
        std::uint8_t* pBytes = static_cast<std::uint8_t*>(pDestination);
        std::uint32_t iCount = 0;
        for (std::uint32_t i = 0; i < iCharacters; i += iGroup)
        {
            const char* pGroup = pSource + i;
            std::uint64_t iValue = 0;
            // The mask turns the value of '=' (32 or 64) into 0, while the shift still keeps its
            // place in the group. A base32 group gathers 40 bits, more than a 32-bit integer
            // holds.
            for (std::uint32_t k = 0; k < iGroup; ++k)
                iValue = (iValue << iBits) | (Value(aTable, pGroup[k]) & iMask);
            std::uint8_t* pOut = pBytes + i / iGroup * iBlock;
            // The highest byte goes out first: a 3-byte block uses the shifts 16, 8 and 0.
            for (std::uint32_t k = 0; k < iBlock; ++k)
                pOut[k] = static_cast<std::uint8_t>(iValue >> (8 * (iBlock - 1 - k)));
            iCount += iBlock;
            // A block of b bytes ends its data at character ceil(8b / bits).
            for (std::uint32_t iBytes = iBlock - 1; iBytes > 0; --iBytes)
            {
                // For base64 this looks at character 3, then 2: "QQ==" has '=' at both, so the
                // count drops from 3 to 1. For base32 it looks at 7, 5, 4 and 2. A hexadecimal
                // block of one byte never enters the loop.
                if (pGroup[(8 * iBytes + iBits - 1) / iBits] != '=')
                    break;
                --iCount;
            }
        }
        return iCount;
    }

    constexpr const char* HEX_SIZE_ERROR = "Invalid source, size is not a multiple of 2";
    constexpr const char* BASE32_SIZE_ERROR = "Invalid source, size is not a multiple of 8";
    constexpr const char* BASE64_SIZE_ERROR = "Invalid source, size is not a multiple of 4";
}

std::uint32_t GetHexEncodedSize(std::uint32_t iBytes)
{
    return iBytes * 2;
}

std::uint32_t GetHexDecodedSize(std::uint32_t iCharacters)
{
    CheckGroups(iCharacters, 2, HEX_SIZE_ERROR);
    return iCharacters / 2;
}

std::uint32_t EncodeHex(char* pDestination, const void* pSource, std::uint32_t iBytes)
{
    // Checked even when there are no bytes, so a null pointer throws for an empty source too.
    CheckPointers(pDestination, pSource);
    const std::uint8_t* pBytes = static_cast<const std::uint8_t*>(pSource);
    for (std::uint32_t i = 0; i < iBytes; ++i)
    {
        // The byte 0x3F gives '3', then 'F'.
        pDestination[2 * i] = HEX_ALPHABET[pBytes[i] >> 4];
        pDestination[2 * i + 1] = HEX_ALPHABET[pBytes[i] & 15];
    }
    return GetHexEncodedSize(iBytes);
}

std::uint32_t DecodeHex(void* pDestination, const char* pSource, std::uint32_t iCharacters)
{
    CheckPointers(pDestination, pSource);
    CheckGroups(iCharacters, 2, HEX_SIZE_ERROR);
    CheckCharacters(pSource, iCharacters, HEX_TABLE);
    return DecodeGroups(pDestination, pSource, iCharacters, HEX_TABLE, 2, 4);
}

std::uint32_t GetBase32EncodedSize(std::uint32_t iBytes)
{
    // Rounds up to whole groups: 1 to 5 bytes take 8 characters, 6 take 16, and 0 take none.
    return (iBytes + 4) / 5 * 8;
}

std::uint32_t GetBase32DecodedSize(std::uint32_t iCharacters)
{
    CheckGroups(iCharacters, 8, BASE32_SIZE_ERROR);
    return iCharacters / 8 * 5;
}

std::uint32_t EncodeBase32(char* pDestination, const void* pSource, std::uint32_t iBytes)
{
    CheckPointers(pDestination, pSource);
    const std::uint8_t* pBytes = static_cast<const std::uint8_t*>(pSource);
    std::uint32_t iOut = 0;
    for (std::uint32_t i = 0; i < iBytes; i += 5)
    {
        // 5 for every group but possibly the last, which has what is left.
        const std::uint32_t iCount = iBytes - i < 5 ? iBytes - i : 5;
        std::uint64_t iBits = 0;
        // Missing bytes enter as zero bits without being read, so the source is not overrun and
        // the last data character is filled up with zeros.
        for (std::uint32_t k = 0; k < 5; ++k)
            iBits = (iBits << 8) | (k < iCount ? pBytes[i + k] : 0u);
        // Characters that carry data: ceil(bits / 5) for 1 to 5 bytes.
        static constexpr std::uint32_t DATA_CHARACTERS[6] = {0, 2, 4, 5, 7, 8};
        for (std::uint32_t k = 0; k < 8; ++k)
        {
            // Takes the 40 bits from the top, with shifts from 35 down to 0. The single byte 0x41
            // gives the values 8 and 4, so the group reads "IE======".
            const std::uint32_t iValue = static_cast<std::uint32_t>((iBits >> (35 - 5 * k)) & 31u);
            pDestination[iOut++] = k < DATA_CHARACTERS[iCount] ? BASE32_ALPHABET[iValue] : '=';
        }
    }
    return iOut;
}

std::uint32_t DecodeBase32(void* pDestination, const char* pSource, std::uint32_t iCharacters)
{
    CheckPointers(pDestination, pSource);
    CheckGroups(iCharacters, 8, BASE32_SIZE_ERROR);
    CheckCharacters(pSource, iCharacters, BASE32_TABLE);
    return DecodeGroups(pDestination, pSource, iCharacters, BASE32_TABLE, 8, 5);
}

std::uint32_t GetBase64EncodedSize(std::uint32_t iBytes)
{
    // 1 to 3 bytes take 4 characters, 4 take 8, and 0 take none.
    return (iBytes + 2) / 3 * 4;
}

std::uint32_t GetBase64DecodedSize(std::uint32_t iCharacters)
{
    CheckGroups(iCharacters, 4, BASE64_SIZE_ERROR);
    return iCharacters / 4 * 3;
}

std::uint32_t EncodeBase64(char* pDestination, const void* pSource, std::uint32_t iBytes)
{
    CheckPointers(pDestination, pSource);
    const std::uint8_t* pBytes = static_cast<const std::uint8_t*>(pSource);
    std::uint32_t iOut = 0;
    for (std::uint32_t i = 0; i < iBytes; i += 3)
    {
        const std::uint32_t iCount = iBytes - i < 3 ? iBytes - i : 3;
        const std::uint32_t b0 = pBytes[i];
        const std::uint32_t b1 = iCount > 1 ? pBytes[i + 1] : 0u;
        const std::uint32_t b2 = iCount > 2 ? pBytes[i + 2] : 0u;
        // Four 6-bit values are cut from 24 bits. The bytes 0x41 and 0x42 give 16, 20 and 8, then
        // padding: "QUI=".
        pDestination[iOut++] = BASE64_ALPHABET[b0 >> 2];
        pDestination[iOut++] = BASE64_ALPHABET[((b0 & 3) << 4) | (b1 >> 4)];
        // A missing byte was read as 0, which would show as 'A'; testing the count writes '='
        // instead, so padding differs from real zero bytes.
        pDestination[iOut++] = iCount > 1 ? BASE64_ALPHABET[((b1 & 15) << 2) | (b2 >> 6)] : '=';
        pDestination[iOut++] = iCount > 2 ? BASE64_ALPHABET[b2 & 63] : '=';
    }
    return iOut;
}

std::uint32_t DecodeBase64(void* pDestination, const char* pSource, std::uint32_t iCharacters)
{
    CheckPointers(pDestination, pSource);
    CheckGroups(iCharacters, 4, BASE64_SIZE_ERROR);
    // Has to precede DecodeGroups, whose table lookups are unchecked.
    CheckCharacters(pSource, iCharacters, BASE64_TABLE);
    return DecodeGroups(pDestination, pSource, iCharacters, BASE64_TABLE, 4, 6);
}
