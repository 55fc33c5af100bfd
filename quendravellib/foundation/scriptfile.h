// CScriptFile: a read-only disc file for script and data files, read from the stream in
// windows of 64 KB that the text lexer scans in place (GetCharsAhead), so that reading a file
// costs one C runtime call per window and not one per byte.
//
// Promises:
// - opens with "rb" (and the suffix) whatever mode and direction it is given; the mode is
//   only stored; a file that cannot be opened, or a folder, throws CFileException
//   "Could not open file: <name>";
// - IsGood and the end marker keep the behaviour of a file read in blocks of BLOCK_SIZE
//   (2048) bytes: IsGood is true while bytes are left in the block; once the block is used
//   up it is true only while the data go on, so a file reports not good as soon as its last
//   byte has been read, unless its size is a multiple of 2048 (then the next read returns
//   0xFF first). A read error ends the data there;
// - everything but ReadChar, IsGood and the characters ahead does nothing: Read has no bytes
//   and answers false (true for 0 bytes), the other reads and the writes answer true or
//   nothing, the size is 0, there is no handle.
#pragma once

#include <cstdio>
#include <memory>

#include "foundation/file.h"

// Final, so that the text lexer takes its bytes ahead without a virtual call.
class CScriptFile final : public CFile
{
public:
    static constexpr int BLOCK_SIZE = 2048;

    CScriptFile(const CString& sName, int iMode, bool bWriting, const CString& sSuffix);
    // Text mode, no suffix.
    CScriptFile(const CString& sName, bool bWriting);
    ~CScriptFile() override;

    char ReadChar() override;
    bool ReadBuffer(CByteBuffer& buffer) override;
    bool Read(void* pDestination, std::uint32_t iSize) override;
    bool ReadText(CByteBuffer& buffer) override;
    void WriteString(const CString& sText) override;
    void WriteLong(std::uint32_t iValue) override;
    void WriteByte(std::uint8_t iValue) override;
    void WriteData(const void* pSource, std::uint32_t iSize) override;
    bool IsGood() override;
    bool Seek(std::uint32_t iPosition) override;
    bool Rewind() override;
    bool Flush() override;
    std::int32_t GetSize() override;
    // The rest of the window, but for the last byte of the data (IsGood may turn after it).
    std::size_t GetCharsAhead(const char*& pBytes) override;
    // The characters' part of TakeCharsAhead (a script file has no bytes for Read), with
    // the block that IsGood looks at.
    void TakeBytesAhead(std::size_t iCount) override;

private:
    // A multiple of the block, so that every block lies in one window.
    static constexpr std::size_t WINDOW_SIZE = 32 * BLOCK_SIZE;

    // The block at the position becomes the current one: the next window is read first
    // when the position is at the window's end.
    void NextBlock();
    // The block that holds the byte before the position, after bytes were taken ahead.
    void BlockBefore();

    std::FILE* _pStream;                    // open from construction to destruction
    std::unique_ptr<char[]> _pWindow;       // WINDOW_SIZE bytes read from the stream
    std::size_t _iCount;                    // valid bytes in the window
    std::size_t _iPosition;                 // next byte in the window
    bool _bLastWindow;                      // the stream had no more than this window
    std::size_t _iBlockEnd;                 // where the current block's bytes end in the window
    bool _bShortBlock;                      // the current block was short: the data end with it
};

inline std::size_t CScriptFile::GetCharsAhead(const char*& pBytes)
{
    std::size_t iAhead = _iCount - _iPosition;
    // After the last byte of the data IsGood may turn false: ReadChar reads that one.
    if (_bLastWindow && iAhead > 0)
        --iAhead;
    if (_bPushedBack || iAhead == 0)
    {
        pBytes = nullptr;
        return 0;
    }
    pBytes = _pWindow.get() + _iPosition;
    return iAhead;
}

inline void CScriptFile::TakeBytesAhead(std::size_t iCount)
{
    // Within the block the last byte was read from, the block stays the current one.
    _iPosition += iCount;
    if (_iPosition > _iBlockEnd)
        BlockBefore();
}

inline void CScriptFile::BlockBefore()
{
    // Windows start at multiples of the block, so blocks start at multiples in the window.
    const std::size_t iStart = (_iPosition - 1) / BLOCK_SIZE * BLOCK_SIZE;
    const std::size_t iLeft = _iCount - iStart;
    _iBlockEnd = iStart + (iLeft < static_cast<std::size_t>(BLOCK_SIZE) ? iLeft : BLOCK_SIZE);
    _bShortBlock = iLeft < static_cast<std::size_t>(BLOCK_SIZE);
}
