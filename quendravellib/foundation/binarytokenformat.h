// The binary token stream: the form in which commands, lobby messages and the large-data
// transfer travel between machines. CPersistentWriter writes it and CBinaryLexer reads it;
// both take every byte-level rule from here.
//
// A stream is a sequence of tokens, each a 16-bit code followed by a payload that depends on
// the code. All multi-byte values are little-endian, whatever the host's byte order:
//
//   code 12  4 bytes, signed 32-bit integer          (also fixed-point values, raw)
//   code 13  4 bytes, IEEE 754 single-precision float
//   code 14  1 byte, 1 for yes, 0 for no
//   code 15  2 bytes unsigned length n, then n bytes of text without a terminator
//   code 20  4 bytes, unsigned 32-bit integer        (read back as kind 12, signed)
//   other    no payload: punctuation (1 "=", 3 "{", 4 "}", ...) and keyword ids
//
// Limits: a keyword id travels as its code, so it must be at most 65535; a string payload
// holds at most 65535 bytes. There are no comments, whitespace or layout tokens.
// The stream is outside input: a reader checks that every payload is there before using it.
#pragma once

#include <cstdint>

namespace BinaryTokenFormat
{
    constexpr std::uint16_t _CODE_INT_ = 12;
    constexpr std::uint16_t _CODE_FLOAT_ = 13;
    constexpr std::uint16_t _CODE_BOOL_ = 14;
    constexpr std::uint16_t _CODE_STRING_ = 15;
    constexpr std::uint16_t _CODE_UNSIGNED_ = 20;

    constexpr std::uint32_t _MAX_CODE_ = 0xFFFF;            // highest keyword id that fits
    constexpr std::uint32_t _MAX_STRING_LENGTH_ = 0xFFFF;   // longest string payload

    constexpr std::uint8_t _BOOL_YES_ = 1;
    constexpr std::uint8_t _BOOL_NO_ = 0;

    inline void EncodeU16(std::uint8_t* pOut, std::uint16_t iValue)
    {
        pOut[0] = static_cast<std::uint8_t>(iValue & 0xFF);
        pOut[1] = static_cast<std::uint8_t>(iValue >> 8);
    }

    inline void EncodeU32(std::uint8_t* pOut, std::uint32_t iValue)
    {
        pOut[0] = static_cast<std::uint8_t>(iValue & 0xFF);
        pOut[1] = static_cast<std::uint8_t>((iValue >> 8) & 0xFF);
        pOut[2] = static_cast<std::uint8_t>((iValue >> 16) & 0xFF);
        pOut[3] = static_cast<std::uint8_t>(iValue >> 24);
    }

    inline std::uint16_t DecodeU16(const std::uint8_t* pIn)
    {
        return static_cast<std::uint16_t>(pIn[0] | (pIn[1] << 8));
    }

    inline std::uint32_t DecodeU32(const std::uint8_t* pIn)
    {
        return static_cast<std::uint32_t>(pIn[0]) | (static_cast<std::uint32_t>(pIn[1]) << 8)
            | (static_cast<std::uint32_t>(pIn[2]) << 16) | (static_cast<std::uint32_t>(pIn[3]) << 24);
    }
}
