// The message header's bytes on the wire.
#include "foundation/bytebuffer.h"
#include "session/netmessageheader.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(NetMessageHeaderTest, EncodesLittleEndianIdThenValue)
{
    std::uint8_t aBytes[8];
    CNetMessageHeader(_NET_TICK_, 0x01020304).Encode(aBytes);
    // 5 is the id of _NET_TICK_, and 0x01020304 goes out lowest byte first as 4, 3, 2, 1. The
    // bytes are spelled out so that the result does not depend on the byte order of the machine
    // running the test.
    const std::uint8_t aExpected[8] = {5, 0, 0, 0, 4, 3, 2, 1};
    EXPECT_EQ(0, std::memcmp(aBytes, aExpected, 8));

    CNetMessageHeader parsed;
    ASSERT_TRUE(parsed.Parse(aBytes, 8));
    EXPECT_EQ(parsed.GetId(), 5u);
    EXPECT_EQ(parsed.GetValue(), 0x01020304u);
}

TEST(NetMessageHeaderTest, OnlyAWholeHeaderIsParsed)
{
    std::uint8_t aBytes[8];
    CNetMessageHeader(_NET_GAME_STATUS_, 7).Encode(aBytes);
    for (std::uint32_t iSize = 0; iSize <= 8; ++iSize)
    {
        // Starts from 99 and 98 so that a refused parse can be seen to leave both fields alone; at
        // size 8 they become 20 and 7.
        CNetMessageHeader header(99, 98);
        EXPECT_EQ(header.Parse(aBytes, iSize), iSize == 8) << iSize;
        EXPECT_EQ(header.GetId(), iSize == 8 ? 20u : 99u) << iSize;
        EXPECT_EQ(header.GetValue(), iSize == 8 ? 7u : 98u) << iSize;
    }
    EXPECT_FALSE(CNetMessageHeader().Parse(nullptr, 8));
}

TEST(NetMessageHeaderTest, PayloadFollowsTheHeader)
{
    CByteBuffer packet;
    CNetMessageHeader(_NET_GAME_STATE_, 0).AppendTo(packet);
    packet.Append("xyz", 3);
    CNetMessageHeader header;
    ASSERT_TRUE(header.Parse(packet.GetData(), packet.GetSize()));
    EXPECT_EQ(header.GetId(), 15u);
    // The packet is 11 bytes, 8 of header and 3 of payload, so the payload begins at byte 8 with
    // 'x'.
    EXPECT_EQ(CNetMessageHeader::GetPayloadSize(packet.GetSize()), 3u);
    EXPECT_EQ(CNetMessageHeader::GetPayload(packet.GetData())[0], 'x');
}
