// Test helper: RIFF/WAVE bytes made in memory, with every size field open to a test that
// wants it wrong.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace WaveTest
{
    // Low byte first, as RIFF stores its numbers: 0x1234 becomes 34 12. Bits above the low 16 are
    // dropped.
    inline void PutU16(std::string& s, std::uint32_t i)
    {
        s += static_cast<char>(i & 0xFF);
        s += static_cast<char>((i >> 8) & 0xFF);
    }

    // Low half first, so 0x3F000000 is written as 00 00 00 3F.
    inline void PutU32(std::string& s, std::uint32_t i)
    {
        PutU16(s, i & 0xFFFF);
        PutU16(s, i >> 16);
    }

    // Writes the claimed size unchecked and adds no pad byte, so the size may disagree with the
    // body. The id needs four readable characters.
    inline std::string Chunk(const char* pId, const std::string& sBody, std::uint32_t iClaimedSize)
    {
        std::string s(pId, 4);
        PutU32(s, iClaimedSize);
        s += sBody;
        return s;
    }

    // The well-formed variant. The size leaves out the pad byte that evens an odd body: "odd"
    // claims 3 and takes 8 + 3 + 1 = 12 bytes.
    inline std::string Chunk(const char* pId, const std::string& sBody)
    {
        std::string s = Chunk(pId, sBody, static_cast<std::uint32_t>(sBody.size()));
        if (sBody.size() % 2 != 0)
            s += '\0';
        return s;
    }

    // Gives the 16-byte basic format body. Stereo at 22050 Hz and 16 bits has 4 bytes a frame and
    // 88200 bytes a second.
    inline std::string Format(std::uint16_t iTag, int iChannels, int iFrequency, int iBits)
    {
        std::string s;
        PutU16(s, iTag);
        PutU16(s, static_cast<std::uint32_t>(iChannels));
        PutU32(s, static_cast<std::uint32_t>(iFrequency));
        PutU32(s, static_cast<std::uint32_t>(iFrequency * iChannels * iBits / 8));
        PutU16(s, static_cast<std::uint32_t>(iChannels * iBits / 8));
        PutU16(s, static_cast<std::uint32_t>(iBits));
        return s;
    }

    // The RIFF size counts everything after itself, so the 4 bytes of "WAVE" are added to the
    // chunks.
    inline std::string Riff(const std::string& sChunks)
    {
        std::string s = "RIFF";
        PutU32(s, static_cast<std::uint32_t>(sChunks.size() + 4));
        return s + "WAVE" + sChunks;
    }

    // The cast to unsigned keeps the bit pattern of negative samples: -1 becomes FF FF.
    inline std::string Pcm16(const std::vector<std::int16_t>& aSamples)
    {
        std::string s;
        for (std::int16_t i : aSamples)
            PutU16(s, static_cast<std::uint16_t>(i));
        return s;
    }

    // A 16-bit file of the samples (interleaved when stereo).
    inline std::string Wave16(const std::vector<std::int16_t>& aSamples, int iChannels, int iFrequency)
    {
        return Riff(Chunk("fmt ", Format(1, iChannels, iFrequency, 16)) + Chunk("data", Pcm16(aSamples)));
    }

    // A mono sine tone at half amplitude.
    inline std::string Tone(int iFrames, int iFrequency, double fHertz)
    {
        // The phase is computed in double, so i / iFrequency is no integer division. At 1000 Hz
        // and a rate of 8000, sample 1 is 11585 and sample 2 is the peak, 16384.
        std::vector<std::int16_t> aSamples;
        for (int i = 0; i < iFrames; ++i)
            aSamples.push_back(static_cast<std::int16_t>(16384.0 * std::sin(2.0 * 3.14159265358979 * fHertz * i / iFrequency)));
        return Wave16(aSamples, 1, iFrequency);
    }
}
