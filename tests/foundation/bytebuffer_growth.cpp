/*
 * Pins down how CByteBuffer manages its storage and what its append, range, copy and text
 * functions put into it. Two helpers carry the tests: one builds a buffer byte by byte, the other
 * copies the contents into a vector for comparison. Size and capacity are checked separately,
 * since many expectations depend on whether an operation fits the storage already there. Building
 * byte by byte matters for that, because it leaves the capacity that single appends produce, not
 * the exact size.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/bytebuffer.h"

namespace
{
    std::vector<std::uint8_t> Bytes(const CByteBuffer& buffer)
    {
        // An empty buffer may have null data, so no range is formed from the pointer.
        if (buffer.GetSize() == 0)
            return {};
        return std::vector<std::uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetSize());
    }

    CByteBuffer Make(std::initializer_list<std::uint8_t> aBytes)
    {
        CByteBuffer buffer;
        // Capacity follows the growth rule: four bytes end with capacity 4 and a full buffer, five
        // bytes with capacity 8 and three to spare.
        for (std::uint8_t b : aBytes)
            buffer.AppendByte(b);
        return buffer;
    }
}

TEST(ByteBufferStorage, NewBufferHasNoStorage)
{
    const CByteBuffer buffer;
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_TRUE(buffer.ToText().IsEmpty());
    const CByteBuffer reserved(16);
    EXPECT_EQ(reserved.GetSize(), 0u);
    EXPECT_EQ(reserved.GetCapacity(), 16u);
    EXPECT_NE(reserved.GetData(), nullptr);
    // Reserving zero bytes counts as no storage, unlike the 16 above, which give a pointer while
    // the size is still 0.
    EXPECT_EQ(CByteBuffer(0).GetData(), nullptr);
}

TEST(ByteBufferStorage, GrowsBySizePlusLargerOfSizeAndAdded)
{
    CByteBuffer buffer;
    // A full buffer grows to size + max(size, added). From empty that is 0+1=1, then 1+1=2, then
    // 2+2=4; the fourth byte fits, and the fifth gives 4+4=8.
    const std::uint32_t aExpected[] = {1, 2, 4, 4, 8};
    for (std::uint32_t iExpected : aExpected)
    {
        buffer.AppendByte(0x42);
        EXPECT_EQ(buffer.GetCapacity(), iExpected);
    }
    CByteBuffer three;
    const std::uint8_t aTen[10] = {};
    three.Append(aTen, 3);
    EXPECT_EQ(three.GetCapacity(), 3u);
    three.Append(aTen, 10);
    // Here the added part is the larger: 3 + max(3, 10) = 13, exactly enough.
    EXPECT_EQ(three.GetCapacity(), 13u);
    EXPECT_EQ(three.GetSize(), 13u);
}

TEST(ByteBufferStorage, ResizeAddsZerosAndShrinkKeepsStorage)
{
    CByteBuffer buffer = Make({1, 2, 3, 4, 5});
    buffer.Resize(8);
    EXPECT_EQ(Bytes(buffer), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 0, 0, 0}));
    const std::uint32_t iCapacity = buffer.GetCapacity();
    // The five bytes already had capacity 8, so the resize fits; a reallocation by the growth rule
    // would have given 5+5=10.
    EXPECT_EQ(iCapacity, 8u);
    buffer.Resize(2);
    EXPECT_EQ(Bytes(buffer), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(buffer.GetCapacity(), iCapacity);
    buffer.Resize(2);
    EXPECT_EQ(buffer.GetSize(), 2u);
    // Grown again within the kept storage: the dropped bytes come back as zeros.
    buffer.Resize(4);
    EXPECT_EQ(Bytes(buffer), (std::vector<std::uint8_t>{1, 2, 0, 0}));
    CByteBuffer empty;
    empty.Resize(3);
    EXPECT_EQ(empty.GetCapacity(), 3u);
    EXPECT_EQ(Bytes(empty), (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST(ByteBufferAppend, StringsIntegersAndBuffers)
{
    CByteBuffer buffer;
    buffer.AppendString(CString("abc"));
    // The terminating zero is stored as well, so three letters take four bytes and an empty string
    // still adds one.
    EXPECT_EQ(Bytes(buffer), (std::vector<std::uint8_t>{0x61, 0x62, 0x63, 0x00}));
    CByteBuffer number;
    number.AppendInt32(0x12345678u);
    // Lowest byte first, a fixed order that readers of the bytes can rely on.
    EXPECT_EQ(Bytes(number), (std::vector<std::uint8_t>{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(number.GetCapacity(), 4u);
    buffer.Append(number);
    EXPECT_EQ(buffer.GetSize(), 8u);
    CByteBuffer empty;
    empty.AppendString(CString());
    EXPECT_EQ(Bytes(empty), (std::vector<std::uint8_t>{0}));
}

TEST(ByteBufferAppend, AppendingItselfCopiesTheOldBytes)
{
    // Full buffer: the append reallocates while the source is the old storage.
    CByteBuffer buffer = Make({1, 2, 3, 4});
    // The source's size changes during the call, so the count must be fixed beforehand, and the
    // old storage must live until its bytes are copied.
    buffer.Append(buffer);
    EXPECT_EQ(Bytes(buffer), (std::vector<std::uint8_t>{1, 2, 3, 4, 1, 2, 3, 4}));
    // Room to spare: copied in place.
    CByteBuffer roomy(16);
    roomy.AppendByte(9);
    roomy.Append(roomy);
    EXPECT_EQ(Bytes(roomy), (std::vector<std::uint8_t>{9, 9}));
}

TEST(ByteBufferRange, EndClampedToTheSize)
{
    const CByteBuffer buffer = Make({1, 2, 3, 4, 5});
    // The end is exclusive and is cut to the size: 2 to 100 becomes 2 to 5, three bytes, and the
    // result reserves just those.
    const CByteBuffer range = buffer.GetRange(2, 100);
    EXPECT_EQ(Bytes(range), (std::vector<std::uint8_t>{3, 4, 5}));
    EXPECT_EQ(range.GetCapacity(), 3u);
    EXPECT_EQ(Bytes(buffer.GetRange(1, 3)), (std::vector<std::uint8_t>{2, 3}));
    // A start at the size, a start beyond it and an end before the start each give an empty
    // buffer; a length computed as end minus start without a check could wrap.
    EXPECT_EQ(buffer.GetRange(5, 9).GetSize(), 0u);
    EXPECT_EQ(buffer.GetRange(7, 9).GetSize(), 0u);
    EXPECT_EQ(buffer.GetRange(4, 2).GetSize(), 0u);
}

TEST(ByteBufferCopy, CopiesBytesNotTheString)
{
    CByteBuffer buffer = Make({1, 2, 3});
    buffer.SetString(CString("text"));
    const CByteBuffer copy(buffer);
    EXPECT_EQ(Bytes(copy), Bytes(buffer));
    // The source has capacity 4 from its single appends; the copy takes only the size, 3.
    EXPECT_EQ(copy.GetCapacity(), 3u);
    EXPECT_TRUE(copy.GetString().IsEmpty());
    EXPECT_NE(copy.GetData(), buffer.GetData());
    CByteBuffer assigned;
    assigned.SetString(CString("old"));
    assigned = buffer;
    EXPECT_EQ(Bytes(assigned), Bytes(buffer));
    // Assignment drops the target's own string too, so "old" must not survive beside the new
    // bytes.
    EXPECT_TRUE(assigned.GetString().IsEmpty());
    EXPECT_EQ(buffer.GetString(), CString("text"));
    // Moving, unlike copying, takes the string along with the bytes.
    const CByteBuffer moved(std::move(buffer));
    EXPECT_EQ(moved.GetString(), CString("text"));
    EXPECT_EQ(Bytes(moved), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(ByteBufferText, Base64RoundTrip)
{
    CByteBuffer buffer = Make({'a', 'b', 'c', 'd'});
    EXPECT_EQ(buffer.ToText(), CString("YWJjZA=="));
    CByteBuffer back;
    back.AppendText(buffer.ToText());
    EXPECT_EQ(Bytes(back), Bytes(buffer));
    CByteBuffer one;
    one.AppendText(CString("YQ=="));
    EXPECT_EQ(Bytes(one), (std::vector<std::uint8_t>{'a'}));
    one.AppendText(CString());
    EXPECT_EQ(one.GetSize(), 1u);
    CByteBuffer all;
    // Covers each byte value, so a mistake with zero or with values above 127 would show in the
    // round trip.
    for (int i = 0; i < 256; ++i)
        all.AppendByte(static_cast<std::uint8_t>(i));
    const CString sText = all.ToText();
    // Base64 turns each started group of three bytes into four characters: 256 bytes make 86
    // groups, 344 characters.
    EXPECT_EQ(sText.Length(), 4u * 86u);
    CByteBuffer allBack;
    allBack.AppendText(sText);
    EXPECT_EQ(Bytes(allBack), Bytes(all));
}

TEST(ByteBufferText, BadTextThrowsAndAppendsNothing)
{
    CByteBuffer buffer = Make({1});
    // Three characters are not a whole group of four. The next text has the right length but holds
    // bytes outside the alphabet, so a length check alone would let it through.
    EXPECT_THROW(buffer.AppendText(CString("YWJ")), std::runtime_error);
    EXPECT_THROW(buffer.AppendText(CString("YW\xC3\xA9")), std::runtime_error);
    // Even the valid "YW" at the start of the second text must leave no bytes behind.
    EXPECT_EQ(Bytes(buffer), (std::vector<std::uint8_t>{1}));
}
