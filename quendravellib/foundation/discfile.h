// CDiscFile: a file on disc, read or written in binary (mode 0), text (mode 1) or 16-bit
// unicode (mode 2) form. Open from construction to destruction; a file that cannot be
// opened throws CFileException "Could not open file: <name>".
//
// Promises:
// - the name is a path as the game writes it; CHostPath turns it into the host path
//   (relative writes below the user folder, relative reads there first);
// - a whole-file write goes to a temporary name in the same folder and is renamed over
//   the real name when the file is destroyed, so a reader never sees half a file and a
//   failed write (a write error, or an exception passing while the file is open) leaves
//   the old file as it was; a streamed write (the log files) writes in place;
// - text mode writes every line feed as CR LF; reading sees every byte as it is on disc;
// - unicode mode writes each 8-bit character widened by sign extension to a 16-bit
//   little-endian unit, after the two bytes FE FF; reading such a file is ReadText only;
// - Read returns false at the end of the file and throws "Error reading datafile" on a
//   stream error; writes that do not complete throw; WriteData of 0 bytes writes nothing
//   and succeeds.
#pragma once

#include <cstdio>

#include "foundation/file.h"

class CDiscFile : public CFile
{
public:
    enum EWriteKind
    {
        _WRITE_WHOLE_FILE_ = 0,   // temporary name, renamed into place when destroyed
        _WRITE_STREAMED_ = 1      // in place, for files that grow while the program runs
    };

    // The suffix follows the C runtime mode text of modes 0 and 1.
    CDiscFile(const CString& sName, int iMode, bool bWriting, const CString& sSuffix,
              EWriteKind eWriteKind = _WRITE_WHOLE_FILE_);
    // Text mode, no suffix.
    CDiscFile(const CString& sName, bool bWriting);
    ~CDiscFile() override;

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
    std::FILE* GetHandle() override;

    // The path on this host that the file is read from or will end up at.
    const CString& GetHostPath() const;

private:
    void Open(const CString& sSuffix);
    // Writes the bytes, a text-mode line feed as CR LF; false when not all were written.
    bool WriteBytes(const void* pSource, std::size_t iSize);
    // The end of a write: the temporary file replaces the real one, or is dropped.
    void Finish();

    std::FILE* _pStream;        // null while closed and for unicode reading
    std::FILE* _pWideStream;    // the byte source of unicode reading, null when it failed
    CString _sHostPath;         // where the file is on disc
    CString _sTempPath;         // a whole-file write's temporary name; empty otherwise
    EWriteKind _eWriteKind;
    bool _bFailed;              // a write failed: the temporary file is dropped
    int _iUncaught;             // exceptions in flight at construction
};

inline const CString& CDiscFile::GetHostPath() const { return _sHostPath; }
