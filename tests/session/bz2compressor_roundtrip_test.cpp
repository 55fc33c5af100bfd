// Buffer compression: round trips of any size (also past 1 MiB, also incompressible),
// refusal of empty and foreign input, the decompressed-size cap, and the file pair.
#include "foundation/bytebuffer.h"
#include "session/bz2compressor.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace
{
    // Compresses generated buffers and a temporary file and checks that decompression restores
    // them or that bad input is refused. Bytes makes either a repeating pattern or noise, and Same
    // compares the result with the source. The buffer functions size their output themselves,
    // while the CBz2Compressor methods write into a destination whose capacity the caller passes
    // in.
    CByteBuffer Bytes(std::uint32_t iSize, bool bRandom)
    {
        CByteBuffer buffer;
        // A fixed seed gives the same noise on every run, so a failure can be repeated.
        std::mt19937 generator(7);
        for (std::uint32_t i = 0; i < iSize; ++i)
            buffer.AppendByte(bRandom ? static_cast<std::uint8_t>(generator()) : static_cast<std::uint8_t>("save"[i % 4]));
        return buffer;
    }

    // The sizes are compared first; without that, std::equal could read past the end of a shorter
    // right buffer.
    bool Same(const CByteBuffer& left, const CByteBuffer& right)
    {
        return left.GetSize() == right.GetSize() &&
               std::equal(left.GetData(), left.GetData() + left.GetSize(), right.GetData());
    }

    struct SCase
    {
        std::uint32_t _iSize;
        bool _bRandom;
    };

    class Bz2RoundTrip : public ::testing::TestWithParam<SCase>
    {
    };

    TEST_P(Bz2RoundTrip, GivesTheSameBytesBack)
    {
        const CByteBuffer source = Bytes(GetParam()._iSize, GetParam()._bRandom);
        CByteBuffer compressed;
        ASSERT_TRUE(CompressByteBuffer(source, compressed));
        CByteBuffer restored;
        ASSERT_TRUE(DecompressByteBuffer(compressed, restored));
        EXPECT_TRUE(Same(source, restored));
    }

    // 3 MiB of noise compresses to more than 1 MiB: the destination is sized from the input.
    INSTANTIATE_TEST_SUITE_P(Sizes, Bz2RoundTrip,
                             ::testing::Values(SCase{1, false}, SCase{5000, true}, SCase{3 * 1048576, false},
                                               SCase{3 * 1048576, true}));

    TEST(Bz2Compressor, EmptyAndForeignInputFail)
    {
        CByteBuffer out;
        EXPECT_FALSE(CompressByteBuffer(CByteBuffer(), out));
        EXPECT_FALSE(DecompressByteBuffer(CByteBuffer(), out));
        // Noise does not begin with the header of a bzip2 stream.
        EXPECT_FALSE(DecompressByteBuffer(Bytes(300, true), out));
        CBz2Compressor compressor;
        std::uint8_t aOut[64];
        std::uint32_t iLength = sizeof(aOut);
        const CByteBuffer foreign = Bytes(50, true);
        EXPECT_FALSE(compressor.DecompressBuffer(aOut, iLength, foreign.GetData(), foreign.GetSize()));
    }

    TEST(Bz2Compressor, DecompressionStopsAtTheCap)
    {
        const CByteBuffer source = Bytes(200000, false);
        CByteBuffer compressed;
        ASSERT_TRUE(CompressByteBuffer(source, compressed));
        CByteBuffer restored;
        // The cap is inclusive: 200000 bytes pass a cap of 200000 and fail one of 199999. The same
        // buffer is used for both calls, so the failed attempt must leave nothing in the later
        // result.
        EXPECT_FALSE(DecompressByteBuffer(compressed, restored, 199999));
        EXPECT_TRUE(DecompressByteBuffer(compressed, restored, 200000));
        EXPECT_TRUE(Same(source, restored));
    }

    TEST(Bz2Compressor, TooSmallDestinationFails)
    {
        const CByteBuffer source = Bytes(5000, true);
        std::uint8_t aOut[100];
        std::uint32_t iLength = sizeof(aOut);
        CBz2Compressor compressor;
        // 5000 bytes of noise cannot shrink to 100, so the call has to report failure and not
        // write past the array.
        EXPECT_FALSE(compressor.CompressBuffer(aOut, iLength, source.GetData(), source.GetSize()));
    }

    TEST(Bz2Compressor, FileRoundTripRemovesTheCompressedFile)
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qev_bz2_test";
        std::filesystem::create_directories(folder);
        const std::string sPath = (folder / "game.eu").string();
        {
            // The block closes the stream, so all lines are on disk before the size is taken.
            std::ofstream out(sPath, std::ios::binary);
            for (int i = 0; i < 10000; ++i)
                out << "province = " << i << "\n";
        }
        const auto iSize = std::filesystem::file_size(sPath);
        CBz2Compressor compressor;
        ASSERT_TRUE(compressor.CompressFile(CString(sPath), false));
        ASSERT_TRUE(std::filesystem::exists(sPath + ".bz2"));
        EXPECT_TRUE(compressor.CompressFile(CString(sPath), true));   // current: skipped
        // With the original gone, the file found afterwards can come only from the compressed one.
        std::filesystem::remove(sPath);
        // Takes the name without .bz2, finds the compressed file beside it and removes that file
        // once it is unpacked.
        ASSERT_TRUE(compressor.DecompressFile(CString(sPath)));
        EXPECT_EQ(std::filesystem::file_size(sPath), iSize);
        EXPECT_FALSE(std::filesystem::exists(sPath + ".bz2"));
        EXPECT_FALSE(compressor.CompressFile(CString((folder / "missing").string()), false));
        std::filesystem::remove_all(folder);
    }
}
