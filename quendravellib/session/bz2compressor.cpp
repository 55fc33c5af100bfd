/*
 * Runs bzip2 over caller-owned buffers, over files and over byte buffers. CompressByteBuffer sizes
 * its output up front and goes through CompressBuffer; DecompressByteBuffer calls the library
 * itself, because it must tell a full output from other errors, which the success flag of
 * DecompressBuffer hides. The file functions stream pieces of 4096 bytes, so their memory use does
 * not grow with the file.
 */
#include "session/bz2compressor.h"

#include "foundation/bytebuffer.h"

#include <bzlib.h>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

CBz2Compressor::CBz2Compressor() : _iLevel(_LEVEL_) {}

CBz2Compressor::~CBz2Compressor() = default;

bool CBz2Compressor::CompressBuffer(std::uint8_t* pDestination, std::uint32_t& iDestinationLength,
                                    const std::uint8_t* pSource, std::uint32_t iSourceLength)
{
    // The library overwrites the length it is given; working on a copy leaves the caller's value
    // unchanged when the call fails.
    unsigned int iLength = iDestinationLength;
    const int iResult = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(pDestination), &iLength,
                                                 const_cast<char*>(reinterpret_cast<const char*>(pSource)),
                                                 iSourceLength, _LEVEL_, 0, _WORK_FACTOR_);
    if (iResult != BZ_OK)
        return false;
    iDestinationLength = iLength;
    return true;
}

bool CBz2Compressor::DecompressBuffer(std::uint8_t* pDestination, std::uint32_t& iDestinationLength,
                                      const std::uint8_t* pSource, std::uint32_t iSourceLength)
{
    unsigned int iLength = iDestinationLength;
    const int iResult = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(pDestination), &iLength,
                                                   const_cast<char*>(reinterpret_cast<const char*>(pSource)),
                                                   iSourceLength, 0, 0);
    if (iResult != BZ_OK)
        return false;
    iDestinationLength = iLength;
    return true;
}

bool CBz2Compressor::CompressFile(const CString& sPath, bool bSkipIfCurrent)
{
    const CString sCompressed = sPath + ".bz2";
    if (bSkipIfCurrent)
    {
        // Equal times count as current: with both at 1000 the work is skipped, with the source at
        // 1001 it is done again. If either file is missing, stat fails and compression goes ahead.
        struct stat source;
        struct stat compressed;
        if (stat(sPath.CStr(), &source) == 0 && stat(sCompressed.CStr(), &compressed) == 0 &&
            compressed.st_mtime >= source.st_mtime)
            return true;
        std::remove(sCompressed.CStr());
    }
    std::FILE* pSource = std::fopen(sPath.CStr(), "rb");
    if (pSource == nullptr)
    {
        std::printf("can't open [%s]\n", sPath.CStr());
        std::perror("reason:");
        return false;
    }
    // The level becomes one digit of the mode string, 9 giving "w9", so it has to stay within 1 to
    // 9.
    const char aMode[3] = {'w', static_cast<char>('0' + _iLevel), 0};
    BZFILE* pStream = BZ2_bzopen(sCompressed.CStr(), aMode);
    if (pStream == nullptr)
    {
        std::printf("can't bz2openstream\n");
        std::fclose(pSource);
        return false;
    }
    std::vector<char> aPiece(4096);
    bool bOk = true;
    std::size_t iRead = 0;
    while ((iRead = std::fread(aPiece.data(), 1, aPiece.size(), pSource)) > 0)
    {
        if (BZ2_bzwrite(pStream, aPiece.data(), static_cast<int>(iRead)) < 0)
        {
            bOk = false;
            break;
        }
    }
    BZ2_bzclose(pStream);
    std::fclose(pSource);
    return bOk;
}

bool CBz2Compressor::DecompressFile(const CString& sPath)
{
    const CString sCompressed = sPath + ".bz2";
    std::FILE* pOut = std::fopen(sPath.CStr(), "wb");
    if (pOut == nullptr)
    {
        std::printf("can't open [%s]\n", sPath.CStr());
        std::perror("reason:");
        return false;
    }
    BZFILE* pStream = BZ2_bzopen(sCompressed.CStr(), "rb");
    if (pStream == nullptr)
    {
        std::printf("can't bz2openstream\n");
        std::fclose(pOut);
        return false;
    }
    std::vector<char> aPiece(4096);
    bool bOk = true;
    // Signed, because BZ2_bzread returns a negative value on an error and 0 at the end; both end
    // the loop and are told apart after it.
    int iRead = 0;
    while ((iRead = BZ2_bzread(pStream, aPiece.data(), static_cast<int>(aPiece.size()))) > 0)
    {
        if (std::fwrite(aPiece.data(), 1, static_cast<std::size_t>(iRead), pOut) != static_cast<std::size_t>(iRead))
        {
            bOk = false;
            break;
        }
    }
    // A damaged stream must not pass for a whole file.
    if (iRead < 0)
        bOk = false;
    BZ2_bzclose(pStream);
    std::fclose(pOut);
    // After a read error or a short write the compressed file stays, so its data is not lost with
    // the failed attempt.
    if (bOk)
        std::remove(sCompressed.CStr());
    return bOk;
}

bool CompressByteBuffer(const CByteBuffer& source, CByteBuffer& destination)
{
    if (source.GetSize() == 0)
        return false;
    // bzip2's bound for incompressible input: 1 % and 600 bytes more than the source.
    const std::uint64_t iBound = static_cast<std::uint64_t>(source.GetSize()) + source.GetSize() / 100 + 601;
    // A source of 1000 bytes gives 1000 + 10 + 601 = 1611. The sum is made in 64 bits so that it
    // cannot wrap, and is refused here when the library's 32-bit length could not hold it.
    if (iBound > 0xFFFFFFFFull)
        return false;
    std::vector<std::uint8_t> aOut(static_cast<std::size_t>(iBound));
    std::uint32_t iLength = static_cast<std::uint32_t>(iBound);
    CBz2Compressor compressor;
    if (!compressor.CompressBuffer(aOut.data(), iLength, source.GetData(), source.GetSize()))
        return false;
    // The destination is replaced only after success, and the source is no longer needed by then,
    // so both may be the same object.
    destination = CByteBuffer();
    destination.Append(aOut.data(), iLength);
    return true;
}

bool DecompressByteBuffer(const CByteBuffer& source, CByteBuffer& destination, std::uint32_t iLimit)
{
    if (source.GetSize() == 0 || iLimit == 0)
        return false;
    // Start near the likely size and double up to the limit: a small transfer takes little.
    std::uint64_t iCapacity = static_cast<std::uint64_t>(source.GetSize()) * 8;
    // A source of 1000 bytes would start at 8000 and is raised to 65536; one of 100000 starts at
    // 800000 and doubles to 12800000, and the next step is cut to the default limit of 16777216.
    if (iCapacity < 65536)
        iCapacity = 65536;
    for (;;)
    {
        // Cutting before the allocation keeps the buffer within the limit and the capacity within
        // 32 bits for the cast below.
        if (iCapacity > iLimit)
            iCapacity = iLimit;
        std::vector<std::uint8_t> aOut(static_cast<std::size_t>(iCapacity));
        unsigned int iLength = static_cast<unsigned int>(iCapacity);
        // The one-shot call keeps no state between passes, so each retry decompresses the source
        // from its beginning.
        const int iResult = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(aOut.data()), &iLength,
                                                       const_cast<char*>(reinterpret_cast<const char*>(source.GetData())),
                                                       source.GetSize(), 0, 0);
        if (iResult == BZ_OK)
        {
            destination = CByteBuffer();
            destination.Append(aOut.data(), iLength);
            return true;
        }
        // Only a full output is worth another pass. Stopping once the limit has been tried is also
        // what ends the loop for a result that is too large.
        if (iResult != BZ_OUTBUFF_FULL || iCapacity >= iLimit)
            return false;
        iCapacity *= 2;
    }
}
