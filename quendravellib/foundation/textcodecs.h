// Text codecs: hexadecimal, base32 and base64 (RFC 4648 alphabets and padding), for binary
// data that travels inside script text. Base64 is the one the engine uses.
//
// Every codec has the same shape: the encoded size of n bytes, the decoded size of n
// characters (the room a decode needs, padding included), an encoder that writes no
// terminating zero, and a decoder that writes a whole block per group and returns how many
// of the bytes are data.
//
// Errors throw std::runtime_error: "Invalid parameter" for a null pointer (checked first),
// "Invalid source, size is not a multiple of N" for a character count that is not whole
// groups, and "Invalid source, character outside the alphabet" for a character the decoder
// does not accept. Every check runs before anything is written, and no decoder reads past
// its table, whatever the bytes of the source.
#pragma once

#include <cstdint>

std::uint32_t GetHexEncodedSize(std::uint32_t iBytes);
std::uint32_t GetHexDecodedSize(std::uint32_t iCharacters);
// Upper-case digits, high nibble first.
std::uint32_t EncodeHex(char* pDestination, const void* pSource, std::uint32_t iBytes);
// Accepts the digits and A to F in either case.
std::uint32_t DecodeHex(void* pDestination, const char* pSource, std::uint32_t iCharacters);

std::uint32_t GetBase32EncodedSize(std::uint32_t iBytes);
std::uint32_t GetBase32DecodedSize(std::uint32_t iCharacters);
std::uint32_t EncodeBase32(char* pDestination, const void* pSource, std::uint32_t iBytes);
// Accepts the alphabet, its letters also in lower case, and "=".
std::uint32_t DecodeBase32(void* pDestination, const char* pSource, std::uint32_t iCharacters);

std::uint32_t GetBase64EncodedSize(std::uint32_t iBytes);
std::uint32_t GetBase64DecodedSize(std::uint32_t iCharacters);
std::uint32_t EncodeBase64(char* pDestination, const void* pSource, std::uint32_t iBytes);
// Accepts the alphabet and "=".
std::uint32_t DecodeBase64(void* pDestination, const char* pSource, std::uint32_t iCharacters);
