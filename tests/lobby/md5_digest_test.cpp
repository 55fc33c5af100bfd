// The password digest: RFC 1321's own test suite, input fed in any pieces, the padding
// boundaries, and the misuse that must leave the digest alone.
#include "lobby/md5.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
    // Checks the digest class against known values and against itself, through two helpers: one
    // hashes a message in a single call, the other feeds it to an MD5 object in pieces. An object
    // takes updates, is finalized once and then gives its hex form; the stream constructor does
    // all of that by itself.
    std::string Digest(const std::string& sMessage)
    {
        return Md5Hex(CString(sMessage)).ToStdString();
    }

    std::string DigestInPieces(const std::string& sMessage, std::size_t iPiece)
    {
        MD5 digest;
        // The piece size must not be zero, or the loop would never advance.
        for (std::size_t i = 0; i < sMessage.size(); i += iPiece)
        {
            // The last piece may be shorter: 300 bytes in pieces of 127 go in as 127, 127 and 46.
            const std::size_t iLength = std::min(iPiece, sMessage.size() - i);
            digest.update(reinterpret_cast<const std::uint8_t*>(sMessage.data() + i), static_cast<std::uint32_t>(iLength));
        }
        // Needed before reading the result, since hex_digest is empty until then.
        digest.finalize();
        return digest.hex_digest();
    }
}

TEST(Md5Digest, RfcTestSuite)
{
    const std::pair<const char*, const char*> aCases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& entry : aCases)
        EXPECT_EQ(Digest(entry.first), entry.second) << '"' << entry.first << '"';
}

TEST(Md5Digest, PiecesOfAnySizeGiveTheWholeMessagesDigest)
{
    std::string sMessage;
    for (int i = 0; i < 300; ++i)
        sMessage += static_cast<char>('a' + i % 26);
    const std::string sWhole = Digest(sMessage);
    // Sizes just below, at and above the 64-byte block exercise both the buffering of partial
    // blocks and pieces that span a block's end.
    for (const std::size_t iPiece : {1u, 7u, 63u, 64u, 65u, 127u, 200u})
        EXPECT_EQ(DigestInPieces(sMessage, iPiece), sWhole) << iPiece;
}

TEST(Md5Digest, PaddingBoundaries)
{
    // Known digests of runs of 'a' around the 56- and 64-byte boundaries of one and two blocks.
    const std::pair<std::size_t, const char*> aCases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},  {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"},  {64, "014842d480b571495a4a0363793f7367"},
        {119, "8a7bd0732ed6a28ce75f6dabc90e1613"}, {120, "5f61c0ccad4cac44c75ff505e1f1e537"}};
    // Padding takes one marker byte and eight length bytes: 55 + 9 = 64 just fits one block, while
    // 56 needs a second. 119 and 120 repeat this one block later.
    for (const auto& entry : aCases)
        EXPECT_EQ(Digest(std::string(entry.first, 'a')), entry.second) << entry.first;
}

TEST(Md5Digest, HexFormIsThirtyTwoLowerCaseDigits)
{
    const std::string sDigest = Digest("Secret");
    ASSERT_EQ(sDigest.size(), 32u);
    EXPECT_EQ(sDigest.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The letter case of the password counts.
    EXPECT_NE(Digest("secret"), sDigest);
}

TEST(Md5Digest, MisuseChangesNothing)
{
    MD5 digest;
    // Before finalize both forms are empty.
    EXPECT_EQ(digest.hex_digest(), "");
    EXPECT_TRUE(digest.raw_digest().empty());
    digest.update(reinterpret_cast<const std::uint8_t*>("abc"), 3);
    digest.finalize();
    const std::string sDigest = digest.hex_digest();
    // Neither a second finalize nor a late update may alter the finished digest, which stays that
    // of "abc".
    digest.finalize();
    digest.update(reinterpret_cast<const std::uint8_t*>("def"), 3);
    EXPECT_EQ(digest.hex_digest(), sDigest);
    EXPECT_EQ(sDigest, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digest.raw_digest().size(), 16u);
}

TEST(Md5Digest, StreamFormDigestsTheWholeStream)
{
    // 3000 bytes are 46 full blocks and 56 bytes over, so the padding also spills into an extra
    // block.
    std::istringstream stream(std::string(3000, 'x'));
    MD5 digest(stream);
    EXPECT_EQ(digest.hex_digest(), Digest(std::string(3000, 'x')));
    std::ostringstream out;
    out << digest;
    EXPECT_EQ(out.str(), digest.hex_digest());
}
