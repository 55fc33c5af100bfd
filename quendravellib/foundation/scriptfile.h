// CScriptFile: a read-only disc file for script and data files, read through a buffer of
// 2048 bytes so that the character-at-a-time lexer does not call the C runtime per byte.
//
// Promises:
// - opens with "rb" (and the suffix) whatever mode and direction it is given; the mode is
//   only stored; a file that cannot be opened, or a folder, throws CFileException
//   "Could not open file: <name>";
// - IsGood is true while bytes are left in the buffer; once the buffer is used up it asks
//   the stream, so a file reports not good as soon as its last byte has been read, unless
//   its size is a multiple of 2048 (then the next read returns 0xFF first);
// - everything but ReadChar and IsGood does nothing: reads and writes answer true or
//   nothing, the size is 0, there is no handle.
#pragma once

#include <cstdio>

#include "foundation/file.h"

class CScriptFile : public CFile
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

private:
    std::FILE* _pStream;                    // open from construction to destruction
    unsigned char _aBuffer[BLOCK_SIZE];     // the current block
    int _iCount;                            // valid bytes in the block
    int _iPosition;                         // next byte; BLOCK_SIZE until the first read
};
