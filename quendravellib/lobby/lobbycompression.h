// The compression of stored games: bzip2 through the session's compressor (block size 9,
// work factor 30) into a scratch area of fixed size, so a stored game can never make the
// server take more memory than that: 1 MiB of compressed data, 16 MiB of plain data.
// On success the result is appended to the target (which is not cleared first); on failure
// the target is untouched. Buffers belong to the caller.
#pragma once

#include <cstdint>

class CByteBuffer;

constexpr std::uint32_t _COMPRESSED_SCRATCH_ = 1048576;
constexpr std::uint32_t _DECOMPRESSED_SCRATCH_ = 16777216;

bool CompressBuffer(const CByteBuffer& source, CByteBuffer& target);
bool DecompressBuffer(const CByteBuffer& source, CByteBuffer& target);
