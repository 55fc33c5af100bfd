/*
 * Both directions run through one routine and differ only in the compressor method and the scratch
 * size they pass.
 */
#include "lobby/lobbycompression.h"

#include "foundation/bytebuffer.h"
#include "session/bz2compressor.h"

#include <vector>

namespace
{
    using FOperation = bool (CBz2Compressor::*)(std::uint8_t*, std::uint32_t&, const std::uint8_t*, std::uint32_t);

    bool Run(FOperation pOperation, std::uint32_t iScratch, const CByteBuffer& source, CByteBuffer& target)
    {
        // Taken from the heap, as 16 MiB is too much for a usual stack; the vector frees it on
        // both returns.
        std::vector<std::uint8_t> aScratch(iScratch);
        // Goes in as the room available and comes back as the bytes produced, which limits the
        // append below.
        std::uint32_t iLength = iScratch;
        CBz2Compressor compressor;
        if (!(compressor.*pOperation)(aScratch.data(), iLength, source.GetData(), source.GetSize()))
            return false;
        target.Append(aScratch.data(), iLength);
        return true;
    }
}

bool CompressBuffer(const CByteBuffer& source, CByteBuffer& target)
{
    return Run(&CBz2Compressor::CompressBuffer, _COMPRESSED_SCRATCH_, source, target);
}

bool DecompressBuffer(const CByteBuffer& source, CByteBuffer& target)
{
    return Run(&CBz2Compressor::DecompressBuffer, _DECOMPRESSED_SCRATCH_, source, target);
}
