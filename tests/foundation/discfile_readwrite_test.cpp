// Disc files: text and unicode forms on disc, reading and line counting, the end of the
// file, failures, and whole-file writes that replace a file only when complete.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "foundation/bytebuffer.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"

namespace
{
    // GoogleTest builds a new fixture object for each test, so each test has its own _Disc and no
    // test depends on files left by another.
    class CDiscFileTest : public ::testing::Test
    {
    protected:
        CString At(const std::string& sRelative) const { return CString(_Disc.Join(sRelative)); }

        CTempFolder _Disc;
    };
}

// A text write goes through a copy of a few kilobytes: runs longer than the copy, feeds at
// its edges and a piece of many short lines must come out as they went in, every feed as
// CR LF.
TEST_F(CDiscFileTest, TextModeLongPiecesKeepEveryByte)
{
    std::string sIn, sExpected;
    for (std::size_t iRun : {0u, 1u, 8189u, 8190u, 8191u, 20000u, 3u, 0u})
    {
        for (std::size_t i = 0; i < iRun; ++i)
            sIn += static_cast<char>('a' + i % 26);
        sIn += '\n';
    }
    for (int i = 0; i < 5000; ++i)
        sIn += "line " + std::to_string(i) + "\n";
    sIn += "end";
    // Builds the expected text one character at a time, independent of how the writer cuts its
    // input into pieces.
    for (char c : sIn)
        sExpected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    {
        CDiscFile file(At("long.txt"), CFile::_MODE_TEXT_, true, CString());
        file.WriteData(sIn.data(), static_cast<std::uint32_t>(sIn.size()));
        // Two line feeds through the other write call, straight after a piece that ends without
        // one: each must still get its own carriage return.
        file.WriteString(CString("\n\n"));
    }
    EXPECT_EQ(_Disc.Get("long.txt"), sExpected + "\r\n\r\n");
}

TEST_F(CDiscFileTest, TextModeWritesCarriageReturnBeforeEveryLineFeed)
{
    {
        // The inner scope closes the file before its contents are compared. A whole-file write
        // appears under its final name only at that point.
        CDiscFile file(At("t.txt"), CFile::_MODE_TEXT_, true, CString());
        file.WriteString("a\nb\n");
        // Single bytes are translated as well, so this line feed also becomes CR LF. Binary mode,
        // below, leaves line feeds alone.
        file.WriteByte('\n');
        file.WriteData("c\n", 2);
    }
    EXPECT_EQ(_Disc.Get("t.txt"), "a\r\nb\r\n\r\nc\r\n");

    {
        CDiscFile file(At("b.bin"), CFile::_MODE_BINARY_, true, CString());
        file.WriteString("a\nb");
        file.WriteLong(0x0A0B0C0D);
    }
    // WriteLong puts out four bytes, lowest first: 0x0A0B0C0D becomes 0D 0C 0B 0A. With the three
    // text bytes that makes 7.
    EXPECT_EQ(_Disc.Get("b.bin"), std::string("a\nb\x0D\x0C\x0B\x0A", 7));
}

TEST_F(CDiscFileTest, ReadingShowsCarriageReturnsAndCountsLines)
{
    _Disc.Put("r.txt", "a\r\nb");
    CDiscFile file(At("r.txt"), false);
    EXPECT_EQ(file.ReadChar(), 'a');
    EXPECT_EQ(file.ReadChar(), '\r');
    EXPECT_EQ(file.ReadChar(), '\n');
    // The line feed still belongs to the line it ends. The count goes up when the next character
    // is read, which is why it is 1 here and 2 after 'b'.
    EXPECT_EQ(file.GetLine(), 1);
    EXPECT_EQ(file.ReadChar(), 'b');
    EXPECT_EQ(file.GetLine(), 2);
}

TEST_F(CDiscFileTest, UngetOfALineFeedKeepsTheLineCount)
{
    _Disc.Put("u.txt", "x\ny");
    CDiscFile file(At("u.txt"), false);
    file.ReadChar();
    EXPECT_EQ(file.ReadChar(), '\n');
    const int iLine = file.GetLine();
    // The line feed is read twice but must be counted once, so the line stays the same after the
    // second read and becomes 2 only at 'y'.
    file.Unget();
    EXPECT_EQ(file.ReadChar(), '\n');
    EXPECT_EQ(file.GetLine(), iLine);
    EXPECT_EQ(file.ReadChar(), 'y');
    EXPECT_EQ(file.GetLine(), 2);
}

TEST_F(CDiscFileTest, AByte0xFFReadsLikeTheEndOnlyIsGoodTellsThemApart)
{
    _Disc.Put("ff.bin", "\xFF");
    CDiscFile file(At("ff.bin"), CFile::_MODE_BINARY_, false, CString());
    // As a char, 0xFF equals the value ReadChar gives at the end of the file, so a loop that tests
    // only the character would stop early at such a byte. IsGood turns false only after a read
    // past the last byte.
    EXPECT_EQ(file.ReadChar(), static_cast<char>(0xFF));
    EXPECT_TRUE(file.IsGood());
    EXPECT_EQ(file.ReadChar(), static_cast<char>(0xFF));
    EXPECT_FALSE(file.IsGood());
}

TEST_F(CDiscFileTest, ReadAtTheEndOfTheFileIsFalse)
{
    _Disc.Put("d.bin", "1234");
    CDiscFile file(At("d.bin"), CFile::_MODE_BINARY_, false, CString());
    char aBytes[4];
    EXPECT_TRUE(file.Read(aBytes, 3));
    EXPECT_EQ(std::string(aBytes, 3), "123");
    // One byte is left and two are wanted, so the read is false. The one-byte read that follows is
    // false too; Rewind makes the file readable again.
    EXPECT_FALSE(file.Read(aBytes, 2));
    EXPECT_FALSE(file.Read(aBytes, 1));
    EXPECT_TRUE(file.Rewind());
    EXPECT_TRUE(file.Read(aBytes, 4));
    EXPECT_EQ(file.GetSize(), 4);
    // Seek counts from the start of the file and not from the current position: offset 2 in "1234"
    // is '3'.
    EXPECT_TRUE(file.Seek(2));
    EXPECT_EQ(file.ReadChar(), '3');
}

TEST_F(CDiscFileTest, ReadBufferHoldsTheWholeFile)
{
    _Disc.Put("whole.bin", std::string("ab\0c", 4));
    CDiscFile file(At("whole.bin"), CFile::_MODE_BINARY_, false, CString());
    CByteBuffer buffer;
    // Old contents longer than the file show that ReadBuffer replaces the buffer and does not
    // append. The zero byte in the file must not end the data either.
    buffer.Append("stale bytes", 11);
    EXPECT_TRUE(file.ReadBuffer(buffer));
    ASSERT_EQ(buffer.GetSize(), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.GetData()), 4), std::string("ab\0c", 4));
}

TEST_F(CDiscFileTest, AFileThatCannotBeOpenedThrowsWithItsName)
{
    // Linux lets a folder be opened for reading and fails only at the first read, so a successful
    // open alone does not prove that the name is a file.
    std::filesystem::create_directories(_Disc.Join("folder"));
    const CString aNames[] = { At("missing.txt"), At("folder") };
    for (const CString& sName : aNames)
    {
        try
        {
            CDiscFile file(sName, CFile::_MODE_BINARY_, false, CString());
            ADD_FAILURE() << "no exception for " << sName;
        }
        catch (const CFileException& exception)
        {
            // The message carries the name as the caller gave it, so a changed wording or a
            // resolved path would break this comparison.
            EXPECT_EQ(exception.GetDescription(), "Could not open file: " + sName);
        }
    }
}

TEST_F(CDiscFileTest, LastOpenedFileIsRecordedEvenWhenOpeningFails)
{
    // The name is recorded before the open is tried, so after a failure LastOpenedFile still tells
    // which file was wanted.
    EXPECT_THROW(CDiscFile(At("nothing.gui"), false), CFileException);
    EXPECT_EQ(LastOpenedFile(), At("nothing.gui"));
    _Disc.Put("x.txt", "x");
    CDiscFile file(At("x.txt"), false);
    EXPECT_EQ(LastOpenedFile(), At("x.txt"));
}

TEST_F(CDiscFileTest, UnicodeWritesSignExtendedLittleEndianUnitsAfterTheMarker)
{
    {
        CDiscFile file(At("a.txt"), CFile::_MODE_UNICODE_, true, CString());
        file.WriteString("A");
    }
    // The length is given because the text holds a zero byte, which would otherwise end the
    // string. 'A' is one 16-bit unit, 41 00, low byte first, after the two marker bytes.
    EXPECT_EQ(_Disc.Get("a.txt"), std::string("\xFE\xFF\x41\x00", 4));
    EXPECT_EQ(_Disc.Get("a.txt").size(), 4u);
    {
        CDiscFile file(At("e4.txt"), CFile::_MODE_UNICODE_, true, CString());
        // 0xE4 is negative as a signed char and is widened with its sign to 0xFFE4, hence the
        // bytes E4 FF. Reading must take only the low byte to get the character back.
        file.WriteString("\xE4");
    }
    EXPECT_EQ(_Disc.Get("e4.txt"), "\xFE\xFF\xE4\xFF");
}

TEST_F(CDiscFileTest, UnicodeTextReadsBackAsItWasWritten)
{
    {
        CDiscFile file(At("u.txt"), CFile::_MODE_UNICODE_, true, CString());
        file.WriteString("first \xE4\r\nsecond\nthird");
    }
    CDiscFile file(At("u.txt"), CFile::_MODE_UNICODE_, false, CString());
    CByteBuffer buffer;
    EXPECT_TRUE(file.ReadText(buffer));
    // Reading as text turns CR LF into a single line feed and ends the last line with one too, so
    // the text gains a final line feed that was never written.
    EXPECT_EQ(buffer.GetString(), "first \xE4\nsecond\nthird\n");
}

TEST_F(CDiscFileTest, UnicodeReadingOfAMissingFileGivesAnEmptyText)
{
    // Unlike the binary mode, which throws for a missing file, the Unicode mode opens it as an
    // empty text. ReadText still succeeds and clears the old buffer contents.
    CDiscFile file(At("none.txt"), CFile::_MODE_UNICODE_, false, CString());
    CByteBuffer buffer;
    buffer.SetString("old");
    EXPECT_TRUE(file.ReadText(buffer));
    EXPECT_EQ(buffer.GetString(), "");
}

TEST_F(CDiscFileTest, UnicodeReadingWithoutMarkerTakesOneCharacterPerByteAndCutsAtZero)
{
    _Disc.Put("plain.txt", std::string("ab\0cd\r\nef", 9));
    CDiscFile file(At("plain.txt"), CFile::_MODE_UNICODE_, false, CString());
    CByteBuffer buffer;
    file.ReadText(buffer);
    // The zero cuts only its own line: "ab\0cd" becomes "ab", and reading goes on with "ef" on the
    // next line.
    EXPECT_EQ(buffer.GetString(), "ab\nef\n");
}

TEST_F(CDiscFileTest, WritingZeroBytesSucceeds)
{
    CDiscFile file(At("zero.bin"), CFile::_MODE_BINARY_, true, CString());
    // A write of no bytes reports zero bytes written, which must not be taken for a failure.
    EXPECT_NO_THROW(file.WriteData("", 0));
    EXPECT_NO_THROW(file.WriteString(CString()));
}

TEST_F(CDiscFileTest, WritingToAFileOpenedForReadingThrows)
{
    _Disc.Put("ro.txt", "x");
    CDiscFile file(At("ro.txt"), CFile::_MODE_BINARY_, false, CString());
    EXPECT_THROW(file.WriteData("abc", 3), CFileException);
    EXPECT_THROW(file.WriteString("abc"), CFileException);
    EXPECT_THROW(file.WriteLong(1), CFileException);
    EXPECT_THROW(file.WriteByte(1), CFileException);
}

TEST_F(CDiscFileTest, AWholeFileWriteReplacesTheFileOnlyWhenDone)
{
    _Disc.Put("settings.txt", "old");
    {
        CDiscFile file(At("settings.txt"), true);
        file.WriteString("new");
        file.Flush();
        // Even a flush leaves the old contents in place; the new text takes over when the file
        // object goes out of scope.
        EXPECT_EQ(_Disc.Get("settings.txt"), "old");
    }
    EXPECT_EQ(_Disc.Get("settings.txt"), "new");
    // A single entry in the folder means that no temporary file was left beside the finished one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_Disc.Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(CDiscFileTest, AWriteLeftByAnExceptionKeepsTheOldFile)
{
    _Disc.Put("save.qev", "good");
    try
    {
        CDiscFile file(At("save.qev"), CFile::_MODE_BINARY_, true, CString());
        file.WriteString("half");
        // The file object is destroyed while the exception unwinds the stack. It has to tell this
        // from a normal end of scope and drop the half-written data, or "half" would replace the
        // good save.
        throw std::runtime_error("the writer gave up");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(_Disc.Get("save.qev"), "good");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_Disc.Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(CDiscFileTest, TheFirstWriteIntoAFolderRemovesTheTemporaryFilesOfGoneRuns)
{
    // A process that has ended: its id is free.
    const pid_t iGone = fork();
    ASSERT_GE(iGone, 0);
    // The child leaves through _exit so that it runs none of the test program's exit handlers and
    // flushes no copied output buffers.
    if (iGone == 0)
        _exit(0);
    // Until it is waited for, an ended child keeps its process id and would still look like a
    // running process.
    ASSERT_EQ(waitpid(iGone, nullptr, 0), iGone);
    // A temporary name is the target's name, ".qevtmp", the id of the writing process, a dash and
    // a number. The last two names in the list below lack the number after a dash, so they count
    // as ordinary files and must stay.
    const std::string sGone = "save.qev.qevtmp" + std::to_string(iGone) + "-3";
    const std::string sOwn = "save.qev.qevtmp" + std::to_string(getpid()) + "-9";
    // Process 1 always runs; its file may still be being written.
    const std::string sRunning = "save.qev.qevtmp1-2";
    for (const std::string& sName : {sGone, sOwn, sRunning, std::string("notes.qevtmp7"), std::string("a.qevtmp5-x")})
        _Disc.Put(sName, "half");
    {
        // Writing a different file is enough: the clean-up covers leftovers of other targets in
        // the same folder.
        CDiscFile file(At("other.qev"), CFile::_MODE_BINARY_, true, CString());
        file.WriteString("whole");
    }
    EXPECT_FALSE(_Disc.Has(sGone));
    for (const std::string& sName : {sOwn, sRunning, std::string("notes.qevtmp7"), std::string("a.qevtmp5-x")})
        EXPECT_TRUE(_Disc.Has(sName)) << sName;
    EXPECT_EQ(_Disc.Get("other.qev"), "whole");
}

TEST_F(CDiscFileTest, AStreamedWriteIsOnDiscAtEachFlush)
{
    // The streamed form writes straight to the final name, so the line can be read while the file
    // is still open. The missing logs folder is made on the way.
    CDiscFile file(At("logs/game.log"), CFile::_MODE_TEXT_, true, CString(), CDiscFile::_WRITE_STREAMED_);
    file.WriteString("line\n");
    EXPECT_TRUE(file.Flush());
    EXPECT_EQ(_Disc.Get("logs/game.log"), "line\r\n");
}

TEST_F(CDiscFileTest, RelativeNamesAreWrittenBelowTheUserFolderAndReadFromThere)
{
    CScopedEnvironment environment("QEV_USER_DIR", _Disc.Path().c_str());
    {
        CDiscFile file("Save Games\\test.qev", CFile::_MODE_BINARY_, true, CString());
        file.WriteString("data");
    }
    EXPECT_EQ(_Disc.Get("Save Games/test.qev"), "data");
    // The name differs from the one on disc in case and separator, yet finds the file. GetHostPath
    // gives the spelling on disc, and GetName keeps what the caller passed.
    CDiscFile file("save games/TEST.qev", CFile::_MODE_BINARY_, false, CString());
    EXPECT_EQ(file.GetHostPath(), At("Save Games/test.qev"));
    EXPECT_EQ(file.GetName(), "save games/TEST.qev");
    EXPECT_EQ(file.ReadChar(), 'd');
}
