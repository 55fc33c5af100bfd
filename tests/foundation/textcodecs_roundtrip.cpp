/*
 * Checks the hex, base32 and base64 codecs against known texts, against each other's inverse and
 * against bad input. All three share the same function shapes, so a table of function pointers
 * lets the common tests loop over them. Callers size the buffer with the matching size function,
 * then encode or decode and use the returned count, which can be smaller than the buffer after
 * decoding. Errors arrive as std::runtime_error, and the tests compare the messages word for word.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/textcodecs.h"

namespace
{
    using CEncode = std::uint32_t (*)(char*, const void*, std::uint32_t);
    using CDecode = std::uint32_t (*)(void*, const char*, std::uint32_t);
    using CSize = std::uint32_t (*)(std::uint32_t);

    // Allocates exactly the size that the size function reports and then requires the encoder to
    // return that same count, so a wrong size shows up in each test that encodes through here.
    std::string Encode(CEncode encode, CSize encodedSize, const std::string& sBytes)
    {
        std::string sText(encodedSize(static_cast<std::uint32_t>(sBytes.size())), '?');
        char cDummy = 0;
        // For empty input the encoder gets the address of a local char, which gives it a valid
        // destination even though there is nothing to write.
        const std::uint32_t n = encode(sText.empty() ? &cDummy : sText.data(), sBytes.data(), static_cast<std::uint32_t>(sBytes.size()));
        EXPECT_EQ(n, sText.size());
        return sText;
    }

    std::string Decode(CDecode decode, CSize decodedSize, const std::string& sText)
    {
        // The extra byte keeps the vector from being empty for empty text, where data() may be
        // null and the codecs reject null pointers.
        std::vector<char> aBytes(decodedSize(static_cast<std::uint32_t>(sText.size())) + 1);
        const std::uint32_t n = decode(aBytes.data(), sText.data(), static_cast<std::uint32_t>(sText.size()));
        // The decoded size is an upper bound when the text is padded: for "YQ==" it is 3 but n is
        // 1. Building the string from the count also keeps zero bytes.
        return std::string(aBytes.data(), n);
    }

    // Returns the message of the exception, or an empty string when nothing is thrown. The buffer
    // is fixed, so the text must not decode to more than 64 bytes. Exceptions of other types pass
    // through and fail the test.
    std::string ErrorOf(CDecode decode, const std::string& sText)
    {
        char aBytes[64] = {};
        try
        {
            decode(aBytes, sText.data(), static_cast<std::uint32_t>(sText.size()));
        }
        catch (const std::runtime_error& e)
        {
            return e.what();
        }
        return "";
    }

    // One row for each codec, so that a test can run the same steps on all of them and name the
    // codec in its failure message.
    struct SCodec
    {
        const char* _pName;
        CEncode _encode;
        CDecode _decode;
        CSize _encodedSize;
        CSize _decodedSize;
    };

    const SCodec CODECS[] = {
        {"hex", EncodeHex, DecodeHex, GetHexEncodedSize, GetHexDecodedSize},
        {"base32", EncodeBase32, DecodeBase32, GetBase32EncodedSize, GetBase32DecodedSize},
        {"base64", EncodeBase64, DecodeBase64, GetBase64EncodedSize, GetBase64DecodedSize},
    };
}

TEST(TextCodecBase64, KnownTextsAndPadding)
{
    EXPECT_EQ(Encode(EncodeBase64, GetBase64EncodedSize, "abc"), "YWJj");
    EXPECT_EQ(Encode(EncodeBase64, GetBase64EncodedSize, "ab"), "YWI=");
    EXPECT_EQ(Encode(EncodeBase64, GetBase64EncodedSize, "a"), "YQ==");
    // The high bytes split into the six-bit values 63, 63, 59 and 61, which covers the '/' at the
    // end of the alphabet.
    EXPECT_EQ(Encode(EncodeBase64, GetBase64EncodedSize, "\xFF\xFE\xFD"), "//79");
    // Ten bytes need four groups of three, the last one partly filled, and each group gives four
    // characters.
    EXPECT_EQ(GetBase64EncodedSize(10), 16u);
    EXPECT_EQ(GetBase64DecodedSize(8), 6u);
}

TEST(TextCodecBase64, DecodeWritesWholeBlocksAndCountsData)
{
    // The destination has room for a whole block of three, although "YQ==" carries a single data
    // byte; a buffer sized by the returned count would be too small.
    std::uint8_t aBytes[3] = {0xEE, 0xEE, 0xEE};
    EXPECT_EQ(DecodeBase64(aBytes, "YQ==", 4), 1u);
    EXPECT_EQ(aBytes[0], 'a');
    EXPECT_EQ(DecodeBase64(aBytes, "YWI=", 4), 2u);
    EXPECT_EQ(aBytes[1], 'b');
    EXPECT_EQ(Decode(DecodeBase64, GetBase64DecodedSize, "YWJjZA=="), "abcd");
}

TEST(TextCodecBase64, WrongLengthThrowsBeforeWriting)
{
    // The filler value makes any write visible, so the loop below can show that the length is
    // checked first.
    std::uint8_t aBytes[8] = {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
    try
    {
        DecodeBase64(aBytes, "YWJjZA=", 7);
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "Invalid source, size is not a multiple of 4");
    }
    for (std::uint8_t b : aBytes)
        EXPECT_EQ(b, 0x11);
    // The size function makes the same check, so a caller that sizes its buffer first sees the
    // exception there.
    EXPECT_THROW(GetBase64DecodedSize(7), std::runtime_error);
}

TEST(TextCodecHex, UpperCaseOutEitherCaseIn)
{
    EXPECT_EQ(Encode(EncodeHex, GetHexEncodedSize, "\xAB\x01"), "AB01");
    EXPECT_EQ(Decode(DecodeHex, GetHexDecodedSize, "ab01"), "\xAB\x01");
    EXPECT_EQ(Decode(DecodeHex, GetHexDecodedSize, "AB01"), "\xAB\x01");
    // Two characters make one byte, so an odd length cannot be decoded.
    EXPECT_EQ(ErrorOf(DecodeHex, "abc"), "Invalid source, size is not a multiple of 2");
}

TEST(TextCodecBase32, KnownTextsAndPaddingCounts)
{
    // Five bytes fill a group of eight characters. One to four leftover bytes use 2, 4, 5 or 7
    // characters, and "=" fills the rest, which is why there are 6, 4, 3 or 1 of them.
    EXPECT_EQ(Encode(EncodeBase32, GetBase32EncodedSize, "f"), "MY======");
    EXPECT_EQ(Encode(EncodeBase32, GetBase32EncodedSize, "fo"), "MZXQ====");
    EXPECT_EQ(Encode(EncodeBase32, GetBase32EncodedSize, "foo"), "MZXW6===");
    EXPECT_EQ(Encode(EncodeBase32, GetBase32EncodedSize, "foob"), "MZXW6YQ=");
    EXPECT_EQ(Encode(EncodeBase32, GetBase32EncodedSize, "fooba"), "MZXW6YTB");
    EXPECT_EQ(Encode(EncodeBase32, GetBase32EncodedSize, "foobar"), "MZXW6YTBOI======");
    EXPECT_EQ(Decode(DecodeBase32, GetBase32DecodedSize, "MY======"), "f");
    // Small letters are accepted when decoding, though the encoder writes capitals.
    EXPECT_EQ(Decode(DecodeBase32, GetBase32DecodedSize, "mzxq===="), "fo");
    EXPECT_EQ(Decode(DecodeBase32, GetBase32DecodedSize, "MZXW6==="), "foo");
    EXPECT_EQ(Decode(DecodeBase32, GetBase32DecodedSize, "MZXW6YQ="), "foob");
    EXPECT_EQ(ErrorOf(DecodeBase32, "MZXW6YQ"), "Invalid source, size is not a multiple of 8");
}

TEST(TextCodecAll, RoundTripEveryLengthAndByte)
{
    std::string sBytes;
    for (int i = 0; i < 256; ++i)
        sBytes += static_cast<char>(i);
    for (const SCodec& codec : CODECS)
    {
        // Lengths 0 to 12 pass through every remainder of the three-byte and five-byte groups at
        // least twice, so each kind of padding is met.
        for (std::size_t n = 0; n <= 12; ++n)
        {
            // Every slice ends at byte value 249, so the short inputs consist of bytes above 127,
            // where a signed char would go wrong.
            const std::string sSlice = sBytes.substr(250 - n, n);
            EXPECT_EQ(Decode(codec._decode, codec._decodedSize, Encode(codec._encode, codec._encodedSize, sSlice)), sSlice) << codec._pName << ' ' << n;
        }
        // The full run of 256 values adds the zero byte and the low values that the slices leave
        // out.
        EXPECT_EQ(Decode(codec._decode, codec._decodedSize, Encode(codec._encode, codec._encodedSize, sBytes)), sBytes) << codec._pName;
    }
}

TEST(TextCodecAll, ZeroBytesAndNullPointers)
{
    for (const SCodec& codec : CODECS)
    {
        char aText[4] = {'x', 'x', 'x', 'x'};
        const std::uint8_t iByte = 1;
        EXPECT_EQ(codec._encode(aText, &iByte, 0), 0u) << codec._pName;
        // A length of zero must leave the destination untouched, not even writing a terminator.
        EXPECT_EQ(aText[0], 'x');
        EXPECT_EQ(codec._decode(aText, "", 0), 0u);
        try
        {
            codec._encode(nullptr, &iByte, 1);
            ADD_FAILURE() << codec._pName;
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_STREQ(e.what(), "Invalid parameter");
        }
        // The pointer check comes before the size check.
        try
        {
            // Three characters are a wrong length for all three codecs, so the message tells which
            // of the two checks came first.
            codec._decode(nullptr, "abc", 3);
            ADD_FAILURE() << codec._pName;
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_STREQ(e.what(), "Invalid parameter");
        }
        // A null source is an error even with length 0, while the empty but non-null source above
        // gives 0.
        EXPECT_THROW(codec._decode(aText, nullptr, 0), std::runtime_error);
    }
}

TEST(TextCodecAll, CharactersOutsideTheAlphabetAreRejected)
{
    const std::string sOutside = "Invalid source, character outside the alphabet";
    // Bytes from 0x80 up are negative where char is signed, so a table lookup has to convert them
    // to unsigned first.
    EXPECT_EQ(ErrorOf(DecodeBase64, "YW\x80j"), sOutside);
    EXPECT_EQ(ErrorOf(DecodeBase64, "YW\xFFj"), sOutside);
    EXPECT_EQ(ErrorOf(DecodeBase64, "YW j"), sOutside);
    // The '-' belongs to the URL variant of base64, which is not accepted.
    EXPECT_EQ(ErrorOf(DecodeBase64, "YW-j"), sOutside);
    // The length is given because the zero byte would otherwise end the string after two
    // characters and cause the length error instead.
    EXPECT_EQ(ErrorOf(DecodeBase64, std::string("YW\0j", 4)), sOutside);
    EXPECT_EQ(ErrorOf(DecodeHex, "0G"), sOutside);
    // 0xC1 is 'A' with the top bit set; a decoder that dropped that bit would accept it.
    EXPECT_EQ(ErrorOf(DecodeHex, "\xC1\x30"), sOutside);
    EXPECT_EQ(ErrorOf(DecodeBase32, "MY=====1"), sOutside);
    EXPECT_EQ(ErrorOf(DecodeBase32, "MY\xE9====="), sOutside);

    // Nothing is written when a later group holds the bad character.
    std::uint8_t aBytes[6] = {7, 7, 7, 7, 7, 7};
    // The first group, "YWJj", is valid and the bad byte sits in the second. The bytes stay 7 only
    // if the whole text is checked before the first group is stored.
    EXPECT_THROW(DecodeBase64(aBytes, "YWJjY\x80==", 8), std::runtime_error);
    for (std::uint8_t b : aBytes)
        EXPECT_EQ(b, 7);
}
