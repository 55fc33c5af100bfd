// CMemoryFile: reads and writes a CByteBuffer in memory through the file interface; the
// network code writes and reads commands this way. The buffer is not owned: its owner
// keeps it alive while the file is in use, and unchanged while a lexer reads it (the
// lexer's current token may see its text in the buffer).
//
// Promises:
// - reading starts at byte 0; writes append at the end of the buffer;
// - mode 2 (unicode) needs a buffer and throws CFileException "Could not open file
//   Memfile" without one; reading in mode 2 skips a leading marker (FE FF or FF FE) and
//   is unicode only when there was one; writing in mode 2 appends FE FF first and writes
//   each character as a sign-extended 16-bit little-endian unit;
// - at the end of the data ReadChar returns 0xFF, or for a unicode file its last
//   character again, and IsGood turns false; without a buffer every read answers false
//   or the end marker and the size is 0.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/file.h"

// Final, so that the lexers take its bytes ahead without a virtual call.
class CMemoryFile final : public CFile
{
public:
    CMemoryFile(CByteBuffer* pBuffer, bool bWriting, int iMode);

    char ReadChar() override;
    bool ReadBuffer(CByteBuffer& buffer) override;
    bool Read(void* pDestination, std::uint32_t iSize) override;
    bool ReadText(CByteBuffer& buffer) override;
    void WriteString(const CString& sText) override;
    void WriteLong(std::uint32_t iValue) override;
    void WriteByte(std::uint8_t iValue) override;
    void WriteData(const void* pSource, std::uint32_t iSize) override;
    bool IsGood() override;
    bool Rewind() override;
    std::int32_t GetSize() override;
    // The rest of the buffer from the position.
    std::size_t GetCharsAhead(const char*& pBytes) override;
    std::size_t GetBytesAhead(const char*& pBytes) override;
    void TakeBytesAhead(std::size_t iCount) override;

    std::uint32_t GetPosition() const;

private:
    CByteBuffer* _pBuffer;      // not owned
    std::uint32_t _iPosition;   // the next byte to read; one past the size once the end was read
};

inline std::uint32_t CMemoryFile::GetPosition() const { return _iPosition; }

inline std::size_t CMemoryFile::GetCharsAhead(const char*& pBytes)
{
    // A character given back comes before the buffer's bytes.
    if (_bPushedBack)
    {
        pBytes = nullptr;
        return 0;
    }
    return GetBytesAhead(pBytes);
}

inline std::size_t CMemoryFile::GetBytesAhead(const char*& pBytes)
{
    // From the buffer as it is now: a lexer asks for every token.
    if (_pBuffer == nullptr || _iPosition >= _pBuffer->GetSize())
    {
        pBytes = nullptr;
        return 0;
    }
    pBytes = reinterpret_cast<const char*>(_pBuffer->GetData()) + _iPosition;
    return _pBuffer->GetSize() - _iPosition;
}

inline void CMemoryFile::TakeBytesAhead(std::size_t iCount)
{
    _iPosition += static_cast<std::uint32_t>(iCount);
}
