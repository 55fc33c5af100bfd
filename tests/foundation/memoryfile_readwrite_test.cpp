// Memory files: reading and appending a byte buffer, the unicode marker, and the end.
#include <gtest/gtest.h>

#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/memoryfile.h"

namespace
{
    CByteBuffer Bytes(const std::string& sBytes)
    {
        // The size is passed along with the data, so zero bytes inside the string reach the buffer
        // too.
        CByteBuffer buffer;
        buffer.Append(sBytes.data(), static_cast<std::uint32_t>(sBytes.size()));
        return buffer;
    }

    std::string Text(const CByteBuffer& buffer)
    {
        // Built from pointer and size, because the buffer's bytes have no terminator and may
        // contain zeros.
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }
}

TEST(CMemoryFileTest, ReadsToTheEndThenTurnsNotGood)
{
    CByteBuffer buffer = Bytes("ab\nc");
    CMemoryFile file(&buffer, false, CFile::_MODE_TEXT_);
    EXPECT_EQ(file.ReadChar(), 'a');
    EXPECT_EQ(file.ReadChar(), 'b');
    EXPECT_EQ(file.ReadChar(), '\n');
    EXPECT_EQ(file.ReadChar(), 'c');
    // Lines count from 1, and the one line feed read so far makes it 2.
    EXPECT_EQ(file.GetLine(), 2);
    // Having read the last byte is not yet an error; the state changes with the first read beyond
    // it.
    EXPECT_TRUE(file.IsGood());
    // The cast makes both sides a char, since 0xFF as an int would differ from a char that is
    // signed.
    EXPECT_EQ(file.ReadChar(), static_cast<char>(0xFF));
    EXPECT_FALSE(file.IsGood());
    EXPECT_EQ(file.ReadChar(), static_cast<char>(0xFF));
    EXPECT_FALSE(file.IsGood());
}

TEST(CMemoryFileTest, ReadCopiesOnlyWhenEnoughBytesAreLeft)
{
    CByteBuffer buffer = Bytes("12345");
    CMemoryFile file(&buffer, false, CFile::_MODE_BINARY_);
    char aBytes[5] = {};
    EXPECT_TRUE(file.Read(aBytes, 2));
    EXPECT_EQ(std::string(aBytes, 2), "12");
    // Three bytes are left and four are wanted, so nothing is consumed: the position stays at 2
    // and the next read still gets all of "345".
    EXPECT_FALSE(file.Read(aBytes, 4));
    EXPECT_EQ(file.GetPosition(), 2u);
    EXPECT_TRUE(file.Read(aBytes, 3));
    EXPECT_EQ(std::string(aBytes, 3), "345");
    EXPECT_EQ(file.GetSize(), 5);
}

TEST(CMemoryFileTest, WritesAppendInTheirForms)
{
    CByteBuffer buffer;
    CMemoryFile file(&buffer, true, CFile::_MODE_TEXT_);
    file.WriteString("a\n");
    // Stored with the lowest byte first: 0x01020304 becomes 04 03 02 01.
    file.WriteLong(0x01020304);
    file.WriteByte(0xFF);
    file.WriteData("xy", 2);
    // A null pointer is accepted with a length of zero and appends nothing.
    file.WriteData(nullptr, 0);
    // The length is given because it counts every byte: two of text, four of the long, one byte
    // and two of data make 9.
    EXPECT_EQ(Text(buffer), std::string("a\n\x04\x03\x02\x01\xFFxy", 9));
}

TEST(CMemoryFileTest, UnicodeWritingPutsTheMarkerFirst)
{
    CByteBuffer buffer;
    CMemoryFile file(&buffer, true, CFile::_MODE_UNICODE_);
    // Each character becomes two bytes, the low one first. 0xE4 gets FF as its high byte and not
    // 00, as a sign-extended char does.
    file.WriteString("A\xE4");
    // The zero byte is added as a string of its own, since a literal would end at it.
    EXPECT_EQ(Text(buffer), "\xFE\xFF\x41" + std::string(1, '\0') + "\xE4\xFF");
}

TEST(CMemoryFileTest, UnicodeReadingSkipsEitherMarkerAndRepeatsTheLastCharacterAtTheEnd)
{
    // Both byte orders of the marker are recognised, but the text after it is read one byte per
    // character either way.
    for (const char* pMarker : { "\xFE\xFF", "\xFF\xFE" })
    {
        CByteBuffer buffer = Bytes(std::string(pMarker) + "xy");
        CMemoryFile file(&buffer, false, CFile::_MODE_UNICODE_);
        EXPECT_TRUE(file.IsUnicode());
        EXPECT_EQ(file.ReadChar(), 'x');
        EXPECT_EQ(file.ReadChar(), 'y');
        EXPECT_TRUE(file.IsGood());
        // In this mode a read beyond the end repeats the last character and does not return 0xFF,
        // so the loss of IsGood is the sign to look for.
        EXPECT_EQ(file.ReadChar(), 'y');
        EXPECT_FALSE(file.IsGood());
    }
}

TEST(CMemoryFileTest, UnicodeReadingWithoutMarkerStartsAtTheFirstByte)
{
    // The single "a" is shorter than a marker, so the check for one must cope with too few bytes
    // and lose none.
    for (const char* pBytes : { "ab", "a" })
    {
        CByteBuffer buffer = Bytes(pBytes);
        CMemoryFile file(&buffer, false, CFile::_MODE_UNICODE_);
        // Tells what was found in the data and not the mode that was asked for.
        EXPECT_FALSE(file.IsUnicode());
        EXPECT_EQ(file.ReadChar(), 'a');
    }
}

TEST(CMemoryFileTest, WithoutABufferReadsFailAndUnicodeThrows)
{
    CMemoryFile file(nullptr, false, CFile::_MODE_BINARY_);
    char c;
    EXPECT_FALSE(file.Read(&c, 1));
    EXPECT_EQ(file.ReadChar(), static_cast<char>(0xFF));
    EXPECT_FALSE(file.IsGood());
    EXPECT_EQ(file.GetSize(), 0);
    CByteBuffer target;
    EXPECT_FALSE(file.ReadBuffer(target));
    // Writing without a buffer is silently ignored.
    file.WriteString("nowhere");

    try
    {
        // The constructor itself throws, so the failure below is reached just when it does not.
        CMemoryFile unicode(nullptr, true, CFile::_MODE_UNICODE_);
        ADD_FAILURE() << "no exception";
    }
    catch (const CFileException& exception)
    {
        EXPECT_EQ(exception.GetDescription(), "Could not open file Memfile");
    }
}

TEST(CMemoryFileTest, ReadBufferCopiesEverythingAndMovesTheEnd)
{
    CByteBuffer buffer = Bytes("abc");
    CMemoryFile file(&buffer, false, CFile::_MODE_BINARY_);
    // Filled beforehand to show that the old contents are replaced and not appended to.
    CByteBuffer target = Bytes("old contents");
    EXPECT_TRUE(file.ReadBuffer(target));
    EXPECT_EQ(Text(target), "abc");
    EXPECT_EQ(file.GetPosition(), 3u);
    // Source and target are the same buffer here and the position is already at the end; the
    // contents must survive both.
    EXPECT_TRUE(file.ReadBuffer(buffer));
    EXPECT_EQ(Text(buffer), "abc");
    EXPECT_TRUE(file.Rewind());
    EXPECT_EQ(file.GetPosition(), 0u);
}
