// CBz2Compressor: the one place that calls the bzip2 library, with its parameters fixed
// (block size 9, work factor 30, the fast decompressor) and its status codes turned into a
// plain success flag. Buffers belong to the caller.
//
// Also here: the byte-buffer helpers that saves travel through. CompressByteBuffer sizes
// its destination from the input, so a save of any size compresses; DecompressByteBuffer
// grows its destination up to a cap (16 MiB by default) and fails beyond it, so data from
// the network cannot make it take unbounded memory.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CByteBuffer;

class CBz2Compressor
{
public:
    static constexpr std::int32_t _LEVEL_ = 9;
    static constexpr std::int32_t _WORK_FACTOR_ = 30;

    CBz2Compressor();
    virtual ~CBz2Compressor();

    // On entry the length is the destination's capacity, on success the bytes produced.
    bool CompressBuffer(std::uint8_t* pDestination, std::uint32_t& iDestinationLength, const std::uint8_t* pSource,
                        std::uint32_t iSourceLength);
    bool DecompressBuffer(std::uint8_t* pDestination, std::uint32_t& iDestinationLength, const std::uint8_t* pSource,
                          std::uint32_t iSourceLength);
    // sPath into sPath + ".bz2"; with the flag, skipped while the compressed file is current.
    bool CompressFile(const CString& sPath, bool bSkipIfCurrent);
    // sPath + ".bz2" into sPath; the compressed file is deleted.
    bool DecompressFile(const CString& sPath);

private:
    std::int32_t _iLevel;   // block size of the file operations
};

constexpr std::uint32_t _DECOMPRESSED_LIMIT_ = 16777216;

// The compressed bytes of the source in the destination (replaced); false for an empty
// source or a bzip2 failure.
bool CompressByteBuffer(const CByteBuffer& source, CByteBuffer& destination);
// The decompressed bytes in the destination (replaced); false for an empty source, bytes
// that are no bzip2 stream, or a result larger than the limit.
bool DecompressByteBuffer(const CByteBuffer& source, CByteBuffer& destination,
                          std::uint32_t iLimit = _DECOMPRESSED_LIMIT_);
