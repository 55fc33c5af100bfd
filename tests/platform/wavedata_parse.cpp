/*
 * Feeds WAVE byte strings built in memory to CWaveData::Parse and checks the samples, channel
 * count, frequency and frame count that come out. The builders nest: Format and Pcm16 make chunk
 * bodies, Chunk puts an id and a size in front, and Riff wraps the result, so a test can spoil one
 * layer and keep the others well-formed. Samples are compared as floats scaled so that the lowest
 * integer value is -1.0. Accepted inputs go through the local Parse helper, while the rejected
 * ones are parsed from a heap copy of exact length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wavedata.h"
#include "platform/wavebuilder.h"

using namespace WaveTest;

namespace
{
    bool Parse(CWaveData& oWave, const std::string& sBytes)
    {
        return oWave.Parse(reinterpret_cast<const std::uint8_t*>(sBytes.data()), sBytes.size());
    }
}

TEST(WaveDataParse, Pcm16StereoDecodesInterleaved)
{
    CWaveData oWave;
    // 16-bit samples are divided by 32768, so 16384 gives 0.5 and -32768 gives -1.0. Four samples
    // in two channels make two frames, with the channels alternating in the sample array.
    ASSERT_TRUE(Parse(oWave, Wave16({16384, -16384, 32767, -32768}, 2, 22050)));
    EXPECT_EQ(2, oWave.GetChannels());
    EXPECT_EQ(22050, oWave.GetFrequency());
    ASSERT_EQ(2u, oWave.GetFrameCount());
    EXPECT_FLOAT_EQ(0.5f, oWave.GetSamples()[0]);
    EXPECT_FLOAT_EQ(-0.5f, oWave.GetSamples()[1]);
    EXPECT_FLOAT_EQ(-1.0f, oWave.GetSamples()[3]);
}

TEST(WaveDataParse, EightBitIsUnsignedAndOtherChunksAreSkipped)
{
    // The length is given because the last byte is zero and would end a plain C string. Silence is
    // at 128: 0xC0 gives (192 - 128) / 128 = 0.5, and 0 gives -1.0.
    std::string sData = std::string("\x80\xC0\x00", 3);
    // The three-byte LIST body is followed by a pad byte that its size does not count. A parser
    // that does not step over it looks for "fmt " one byte too early.
    std::string sBytes = Riff(Chunk("LIST", "odd") + Chunk("fmt ", Format(1, 1, 8000, 8)) + Chunk("data", sData));
    CWaveData oWave;
    ASSERT_TRUE(Parse(oWave, sBytes));
    ASSERT_EQ(3u, oWave.GetFrameCount());
    EXPECT_FLOAT_EQ(0.0f, oWave.GetSamples()[0]);
    EXPECT_FLOAT_EQ(0.5f, oWave.GetSamples()[1]);
    EXPECT_FLOAT_EQ(-1.0f, oWave.GetSamples()[2]);
}

TEST(WaveDataParse, FloatAndExtensibleFormatsPlay)
{
    std::string sFloat;
    PutU32(sFloat, 0x3F000000);    // 0.5f
    CWaveData oFloat;
    ASSERT_TRUE(Parse(oFloat, Riff(Chunk("fmt ", Format(3, 1, 44100, 32)) + Chunk("data", sFloat))));
    EXPECT_FLOAT_EQ(0.5f, oFloat.GetSamples()[0]);

    // An extensible format is the 16 basic bytes, a 2-byte extension size and 22 bytes of
    // extension, 40 in all. The real format tag is in the first two bytes of the 16-byte
    // sub-format.
    std::string sExtensible = Format(0xFFFE, 1, 44100, 16);
    PutU16(sExtensible, 22);
    PutU16(sExtensible, 16);
    PutU32(sExtensible, 0);
    PutU16(sExtensible, 1);     // the sub-format: PCM
    sExtensible += std::string(14, '\0');
    CWaveData oExtensible;
    ASSERT_TRUE(Parse(oExtensible, Riff(Chunk("fmt ", sExtensible) + Chunk("data", Pcm16({8192})))));
    EXPECT_FLOAT_EQ(0.25f, oExtensible.GetSamples()[0]);
}

TEST(WaveDataParse, RiffSizeBeyondTheFileIsLimitedToTheFile)
{
    std::string sBytes = Wave16({1000, 2000}, 1, 11025);
    // Bytes 4 and 5 are the low half of the RIFF size. The claim rises from 40 to 65535 while the
    // file has 48 bytes.
    sBytes[4] = '\xFF';
    sBytes[5] = '\xFF';
    CWaveData oWave;
    ASSERT_TRUE(Parse(oWave, sBytes));
    EXPECT_EQ(2u, oWave.GetFrameCount());
}

// Every size that points outside the bytes must fail without reading there (the sanitizer
// run checks the "without").
TEST(WaveDataParse, BadSizesAndFormatsFail)
{
    const std::string sFormat = Chunk("fmt ", Format(1, 1, 22050, 16));
    struct SCase
    {
        const char* _pName;
        std::string _sBytes;
    };
    // The claimed size 0xFFFFFFFF aims at 32-bit sums: with the 8 bytes of a chunk header added it
    // wraps to 7, which would pass a check on the end position.
    const std::vector<SCase> aCases = {
        {"empty", ""},
        {"not riff", "RIFX" + Wave16({1}, 1, 8000).substr(4)},
        {"not wave", Wave16({1}, 1, 8000).replace(8, 4, "AVI ")},
        {"header only", "RIFF\x04\x00\x00\x00WAVE"},
        {"data chunk runs past the end", Riff(sFormat + Chunk("data", Pcm16({1, 2}), 0x7FFFFFF0))},
        {"data chunk size wraps", Riff(sFormat + Chunk("data", Pcm16({1, 2}), 0xFFFFFFFF))},
        {"format chunk runs past the end", Riff(Chunk("fmt ", Format(1, 1, 8000, 16), 1000))},
        {"format chunk too short", Riff(Chunk("fmt ", Format(1, 1, 8000, 16).substr(0, 14)) + Chunk("data", Pcm16({1})))},
        {"no data chunk", Riff(sFormat)},
        {"no format chunk", Riff(Chunk("data", Pcm16({1})))},
        {"compressed format", Riff(Chunk("fmt ", Format(2, 1, 8000, 4)) + Chunk("data", "ab"))},
        {"three channels", Riff(Chunk("fmt ", Format(1, 3, 8000, 16)) + Chunk("data", Pcm16({1, 2, 3})))},
        {"zero frequency", Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + Chunk("data", Pcm16({1})))},
        {"twelve bits", Riff(Chunk("fmt ", Format(1, 1, 8000, 12)) + Chunk("data", Pcm16({1})))},
        {"extensible too short", Riff(Chunk("fmt ", Format(0xFFFE, 1, 8000, 16)) + Chunk("data", Pcm16({1})))},
        {"truncated chunk header", Riff(sFormat + "dat")},
    };
    for (const SCase& oCase : aCases)
    {
        // A copy of exactly the case's length, so any read past it is outside the heap block.
        std::vector<std::uint8_t> aBytes(oCase._sBytes.begin(), oCase._sBytes.end());
        // A fresh object for each case: after a failure it must still report no frames and no
        // channels, even where the format chunk was good and the fault came later.
        CWaveData oWave;
        EXPECT_FALSE(oWave.Parse(aBytes.data(), aBytes.size())) << oCase._pName;
        EXPECT_EQ(0u, oWave.GetFrameCount()) << oCase._pName;
        EXPECT_EQ(0, oWave.GetChannels()) << oCase._pName;
    }
}

TEST(WaveDataParse, DataWithAPartialLastFrameKeepsTheWholeFrames)
{
    // Seven bytes at 4 bytes a frame make one whole frame. The remaining 3 bytes are dropped and
    // do not fail the parse.
    std::string sData = Pcm16({100, 200, 300}) + "x";
    CWaveData oWave;
    ASSERT_TRUE(Parse(oWave, Riff(Chunk("fmt ", Format(1, 2, 8000, 16)) + Chunk("data", sData))));
    EXPECT_EQ(1u, oWave.GetFrameCount());
}
