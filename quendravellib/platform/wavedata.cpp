/*
 * Turns the bytes of a RIFF/WAVE file into interleaved floats. Parse empties the object, walks the
 * chunks to locate the format and the sample data, checks the format fields, then runs
 * DecodeSample over the data into a local vector. The members are filled through SetSamples only
 * as the last step, so an early false leaves the object as Clear left it.
 */
#include "platform/wavedata.h"

#include <cstring>
#include <utility>

namespace
{
    const std::uint16_t FORMAT_PCM = 1;
    const std::uint16_t FORMAT_FLOAT = 3;
    // This tag only says that the real format stands further on in the chunk; Parse replaces it
    // before it picks a decoder.
    const std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

    // Builds the little-endian value byte by byte, so neither the host's byte order nor the
    // alignment of p matters.
    std::uint32_t ReadU32(const std::uint8_t* p)
    {
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

    std::uint16_t ReadU16(const std::uint8_t* p)
    {
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }

    // The caller must have checked the format and bit count: whatever is neither float nor 8, 16
    // or 24 bits is read as 32-bit PCM.
    float DecodeSample(const std::uint8_t* p, std::uint16_t iFormat, int iBits)
    {
        if (iFormat == FORMAT_FLOAT)
        {
            float f;
            std::uint32_t iRaw = ReadU32(p);
            std::memcpy(&f, &iRaw, sizeof(f));
            // Only a NaN differs from itself, and the clamp below would let it through because
            // both its comparisons would be false.
            if (!(f == f))
                return 0.0f;    // a NaN must not poison the mix
            return f < -1.0f ? -1.0f : (f > 1.0f ? 1.0f : f);
        }
        switch (iBits)
        {
        case 8:
            // Unsigned samples rest at 128, so 0 gives -1, 128 gives 0 and 255 gives about 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<std::int16_t>(ReadU16(p)) / 32768.0f;
        case 24:
        {
            // The three bytes go into the top of the word so that their sign bit becomes bit 31:
            // bytes 00 00 80 make 0x80000000, which gives -1.
            std::int32_t i = static_cast<std::int32_t>((static_cast<std::uint32_t>(p[0]) << 8) |
                                                       (static_cast<std::uint32_t>(p[1]) << 16) |
                                                       (static_cast<std::uint32_t>(p[2]) << 24));
            return static_cast<float>(i / 2147483648.0);
        }
        default:
            return static_cast<float>(static_cast<std::int32_t>(ReadU32(p)) / 2147483648.0);
        }
    }
}

CWaveData::CWaveData() : _iChannels(0), _iFrequency(0)
{
}

void CWaveData::Clear()
{
    _iChannels = 0;
    _iFrequency = 0;
    _aSamples.clear();
}

// Nothing is checked here; the sample count should be a multiple of the channels, since
// GetFrameCount rounds down.
void CWaveData::SetSamples(int iChannels, int iFrequency, std::vector<float> aSamples)
{
    _iChannels = iChannels;
    _iFrequency = iFrequency;
    _aSamples = std::move(aSamples);
}

bool CWaveData::Parse(const std::uint8_t* pBytes, std::size_t iSize)
{
    Clear();
    if (pBytes == nullptr || iSize < 12 || std::memcmp(pBytes, "RIFF", 4) != 0 ||
        std::memcmp(pBytes + 8, "WAVE", 4) != 0)
        return false;

    // The RIFF block may claim more than the file holds; the file's end is the hard limit.
    std::size_t iEnd = static_cast<std::size_t>(ReadU32(pBytes + 4)) + 8;
    if (iEnd > iSize)
        iEnd = iSize;

    // The chunks are only remembered in the loop and decoded after it, so the data chunk may come
    // before the format chunk.
    const std::uint8_t* pFormat = nullptr;
    std::size_t iFormatSize = 0;
    const std::uint8_t* pData = nullptr;
    std::size_t iDataSize = 0;

    std::size_t iPos = 12;
    while ((pFormat == nullptr || pData == nullptr) && iEnd - iPos >= 8)
    {
        const std::uint8_t* pChunk = pBytes + iPos;
        std::size_t iChunkSize = ReadU32(pChunk + 4);
        std::size_t iBody = iPos + 8;
        if (iChunkSize > iEnd - iBody)
            return false;
        if (pFormat == nullptr && std::memcmp(pChunk, "fmt ", 4) == 0)
        {
            pFormat = pBytes + iBody;
            iFormatSize = iChunkSize;
        }
        else if (pData == nullptr && std::memcmp(pChunk, "data", 4) == 0)
        {
            pData = pBytes + iBody;
            iDataSize = iChunkSize;
        }
        // A pad byte missing at the very end is tolerated; iPos never passes iEnd.
        iPos = iBody + iChunkSize;
        if ((iChunkSize & 1) != 0 && iPos < iEnd)
            ++iPos;
    }
    // The fields read below reach up to byte 15 of the format chunk.
    if (pFormat == nullptr || pData == nullptr || iFormatSize < 16)
        return false;

    std::uint16_t iFormat = ReadU16(pFormat);
    int iChannels = ReadU16(pFormat + 2);
    std::uint32_t iFrequency = ReadU32(pFormat + 4);
    std::size_t iBlockAlign = ReadU16(pFormat + 12);
    int iBits = ReadU16(pFormat + 14);
    if (iFormat == FORMAT_EXTENSIBLE)
    {
        if (iFormatSize < 40)
            return false;
        iFormat = ReadU16(pFormat + 24);    // first two bytes of the sub-format id
    }
    bool bPcm = iFormat == FORMAT_PCM && (iBits == 8 || iBits == 16 || iBits == 24 || iBits == 32);
    bool bFloat = iFormat == FORMAT_FLOAT && iBits == 32;
    if (!bPcm && !bFloat)
        return false;
    // The upper limit also keeps the later cast of the frequency to int exact.
    if (iChannels < 1 || iChannels > 2 || iFrequency == 0 || iFrequency > 1000000)
        return false;
    std::size_t iSampleBytes = static_cast<std::size_t>(iBits / 8);
    // Samples must be packed without filler, for example 3 * 2 = 6 bytes for 24-bit stereo. The
    // check also rules out a zero divisor below.
    if (iBlockAlign != iSampleBytes * static_cast<std::size_t>(iChannels))
        return false;

    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, so 4
    // samples.
    std::size_t iFrames = iDataSize / iBlockAlign;
    std::vector<float> aSamples(iFrames * static_cast<std::size_t>(iChannels));
    const std::uint8_t* p = pData;
    for (float& fSample : aSamples)
    {
        fSample = DecodeSample(p, iFormat, iBits);
        p += iSampleBytes;
    }
    SetSamples(iChannels, static_cast<int>(iFrequency), std::move(aSamples));
    return true;
}
