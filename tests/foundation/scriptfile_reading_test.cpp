// Script files: block-buffered reading, when IsGood turns false, and opening failures.
#include <gtest/gtest.h>

#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/scriptfile.h"
#include "foundation/tempfolder.h"

namespace
{
    class CScriptFileTest : public ::testing::Test
    {
    protected:
        CString At(const std::string& sRelative) const { return CString(_Disc.Join(sRelative)); }

        CTempFolder _Disc;
    };
}

TEST_F(CScriptFileTest, ReadsEveryByteAndReportsNotGoodAfterTheLast)
{
    _Disc.Put("s.txt", "a\r\nb");
    CScriptFile file(At("s.txt"), false);
    EXPECT_TRUE(file.IsGood());
    EXPECT_EQ(file.ReadChar(), 'a');
    EXPECT_EQ(file.ReadChar(), '\r');
    EXPECT_EQ(file.ReadChar(), '\n');
    EXPECT_TRUE(file.IsGood());
    EXPECT_EQ(file.ReadChar(), 'b');
    EXPECT_EQ(file.GetLine(), 2);
    // The last block is only partly filled, so the end is known as soon as its last byte is taken.
    // A read past it gives 0xFF.
    EXPECT_FALSE(file.IsGood());
    EXPECT_EQ(file.ReadChar(), static_cast<char>(0xFF));
    EXPECT_FALSE(file.IsGood());
}

TEST_F(CScriptFileTest, AFileOfWholeBlocksReadsTheEndMarkerBeforeItIsNotGood)
{
    // Both sizes fill their last block completely, so the end shows only when one more read finds
    // nothing. A loop on IsGood then receives an extra 0xFF character.
    for (const std::size_t iSize : { std::size_t(2048), std::size_t(4096) })
    {
        _Disc.Put("block.txt", std::string(iSize, 'x'));
        CScriptFile file(At("block.txt"), false);
        for (std::size_t i = 0; i < iSize; ++i)
            ASSERT_EQ(file.ReadChar(), 'x') << i;
        EXPECT_TRUE(file.IsGood());
        EXPECT_EQ(file.ReadChar(), static_cast<char>(0xFF));
        EXPECT_FALSE(file.IsGood());
    }
}

TEST_F(CScriptFileTest, ReadsAcrossBlockBoundaries)
{
    std::string sBytes;
    for (int i = 0; i < 5000; ++i)
        sBytes += static_cast<char>('a' + i % 26);
    // 5000 bytes are two blocks of 2048 and 904 more; because the last block is partial, the loop
    // below collects no end marker.
    _Disc.Put("long.txt", sBytes);
    CScriptFile file(At("long.txt"), false);
    std::string sRead;
    while (file.IsGood())
        sRead += file.ReadChar();
    EXPECT_EQ(sRead, sBytes);
}

TEST_F(CScriptFileTest, AnUnreadableFileThrows)
{
    std::filesystem::create_directories(_Disc.Join("folder"));
    for (const char* pName : { "missing.txt", "folder" })
    {
        const CString sName = At(pName);
        try
        {
            CScriptFile file(sName, false);
            ADD_FAILURE() << "no exception for " << pName;
        }
        catch (const CFileException& exception)
        {
            EXPECT_EQ(exception.GetDescription(), "Could not open file: " + sName);
        }
        // The name is recorded even though opening failed, so it tells which file was tried last.
        EXPECT_EQ(LastOpenedFile(), sName);
    }
}

TEST_F(CScriptFileTest, OpensForReadingWhateverItIsGiven)
{
    _Disc.Put("w.txt", "keep");
    // The arguments ask for a writable file, yet it is opened for reading: both writes are
    // dropped, and size and handle give 0 and null although the file holds four bytes.
    CScriptFile file(At("w.txt"), CFile::_MODE_BINARY_, true, CString());
    file.WriteString("lost");
    file.WriteData("lost", 4);
    EXPECT_EQ(file.ReadChar(), 'k');
    EXPECT_EQ(file.GetSize(), 0);
    EXPECT_EQ(file.GetHandle(), nullptr);
    EXPECT_EQ(_Disc.Get("w.txt"), "keep");
}
