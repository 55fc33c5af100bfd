// A word-wise hash: each 64-bit word multiplied in, the sum rotated and multiplied again, and a
// finaliser that spreads the last bits. A few cycles a word and the same on every machine: the
// headless driver's save checksum and the daily state digest of a network game use it.
#pragma once

#include <cstdint>

constexpr std::uint64_t WORD_HASH_SEED = 0xcbf29ce484222325ull;

constexpr std::uint64_t MixHashWord(std::uint64_t iHash, std::uint64_t iWord)
{
    iHash ^= iWord * 0xc2b2ae3d27d4eb4full;
    iHash = (iHash << 31) | (iHash >> 33);
    return iHash * 0x9e3779b97f4a7c15ull;
}

constexpr std::uint64_t FinishWordHash(std::uint64_t iHash)
{
    iHash ^= iHash >> 33;
    iHash *= 0xff51afd7ed558ccdull;
    iHash ^= iHash >> 33;
    iHash *= 0xc4ceb9fe1a85ec53ull;
    iHash ^= iHash >> 33;
    return iHash;
}
