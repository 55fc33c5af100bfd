// CFile: the one interface that every byte the engine reads or writes goes through. Its
// kinds are CDiscFile (a file on disc), CScriptFile (a read-only, block-buffered disc file
// for the lexers) and CMemoryFile (a CByteBuffer in memory).
//
// Promises:
// - ReadChar counts lines: the line number grows when the character after a line feed is
//   read, and Unget takes the line feed's line back, so the count stays right; Unget
//   takes back one character only;
// - at the end of the data ReadChar returns 0xFF (-1), exactly like a byte 0xFF: only
//   IsGood tells them apart;
// - modes: 0 binary, 1 text (writes end lines with CR LF, reads see every byte, CRs too),
//   2 unicode (16-bit little-endian units, the two bytes FE FF first).
// - a source that holds its bytes in memory (a memory file, a script file's read window)
//   shows them to the lexers, which scan them in place and take what they used: exactly as
//   the ReadChar or Read calls they stand for would have, so position, line count and
//   IsGood stay what those calls make them.
// Also here: LastOpenedFile, the name the most recent disc or script file was opened with;
// CreatePath; FileByteSum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "foundation/string.h"

class CByteBuffer;

class CFile
{
public:
    enum EMode
    {
        _MODE_BINARY_ = 0,
        _MODE_TEXT_ = 1,
        _MODE_UNICODE_ = 2
    };

    CFile(const CString& sName, int iMode, bool bWriting);
    virtual ~CFile();

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // The next character, signed; 0xFF at the end of the data.
    virtual char ReadChar() = 0;
    // The whole file into the buffer.
    virtual bool ReadBuffer(CByteBuffer& buffer) = 0;
    // Exactly iSize bytes; false at the end of the data.
    virtual bool Read(void* pDestination, std::uint32_t iSize) = 0;
    // A unicode file as 8-bit text, into the buffer's string.
    virtual bool ReadText(CByteBuffer& buffer) = 0;
    virtual void WriteString(const CString& sText) = 0;
    // 4 bytes, little-endian.
    virtual void WriteLong(std::uint32_t iValue) = 0;
    virtual void WriteByte(std::uint8_t iValue) = 0;
    virtual void WriteData(const void* pSource, std::uint32_t iSize) = 0;
    virtual bool IsGood() = 0;
    // An absolute position from the start. The base answers false.
    virtual bool Seek(std::uint32_t iPosition);
    virtual bool Rewind();
    virtual bool Flush();
    virtual std::int32_t GetSize() = 0;
    // The C runtime stream, where there is one.
    virtual std::FILE* GetHandle();
    // The bytes that the next ReadChar calls would return, where the source holds them in
    // memory: each of them reads with IsGood true after it (the end of the data is left to
    // ReadChar). They stay where they are, unchanged, until the next ReadChar (a memory
    // file's as long as its buffer is not changed). None (0) while a character is pushed
    // back, and in the base.
    virtual std::size_t GetCharsAhead(const char*& pBytes);
    // The bytes that the next Read calls would return, where the source holds them in
    // memory; the source is good while it shows any. Valid until the next call on the
    // file. None (0) in the base.
    virtual std::size_t GetBytesAhead(const char*& pBytes);
    // Takes the first iCount bytes ahead as Read would: the position only. The base shows
    // none.
    virtual void TakeBytesAhead(std::size_t iCount);
    // Takes the first iCount (at least 1) characters ahead as that many ReadChar calls
    // would: the position, the line count and the last character. The caller counted the
    // line feeds among them and names the last one.
    void TakeCharsAhead(std::size_t iCount, std::int32_t iLineFeeds, char cLast);

    int GetLine() const;
    bool IsBinary() const;
    bool IsUnicode() const;
    bool IsWriting() const;
    int GetMode() const;
    // The next ReadChar returns the last character again.
    void Unget();
    const CString& GetName() const;

protected:
    // The line count and the push-back that open every ReadChar; true when the last
    // character is to be returned again without reading.
    bool BeginRead();
    // Stores and returns a character just read (a negative value: the end marker).
    char EndRead(int iByte);

    int _iMode;             // EMode
    int _iLine;             // 1 after construction
    bool _bUnicode;         // mode 2 (a memory file read in mode 2: only with the marker)
    char _cLast;            // the most recent ReadChar's character
    bool _bPushedBack;      // set by Unget
    bool _bWriting;         // opened for writing
    bool _bBinary;          // mode 0
    CString _sName;         // as given to the constructor
};

// The name the most recent CDiscFile or CScriptFile was constructed with, recorded before
// it opens, whether or not opening succeeds.
CString& LastOpenedFile();

// Makes the folders of a path before a file is written there (the last component, the
// file name, is never made). A relative path is taken below the user folder, as the file's
// write would be.
void CreatePath(const CString& sPath);

// The 32-bit wrapping sum of all bytes (0 to 255) of a file; 0 when it cannot be opened.
std::uint32_t FileByteSum(const CString& sPath);

inline void CFile::TakeCharsAhead(std::size_t iCount, std::int32_t iLineFeeds, char cLast)
{
    // Each ReadChar counts the line feed read before it: every one taken but the last, and
    // the one that was last before them.
    _iLine += (_cLast == '\n' ? 1 : 0) + iLineFeeds - (cLast == '\n' ? 1 : 0);
    _cLast = cLast;
    TakeBytesAhead(iCount);
}
inline int CFile::GetLine() const { return _iLine; }
inline bool CFile::IsBinary() const { return _bBinary; }
inline bool CFile::IsUnicode() const { return _bUnicode; }
inline bool CFile::IsWriting() const { return _bWriting; }
inline int CFile::GetMode() const { return _iMode; }
inline const CString& CFile::GetName() const { return _sName; }
