#include "foundation/discfile.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"

namespace
{
    std::atomic<unsigned int> s_iTempCount{0};   // keeps two writes of one file apart

    bool IsOpenFolder(std::FILE* pStream)
    {
        struct stat info;
        return fstat(fileno(pStream), &info) == 0 && S_ISDIR(info.st_mode);
    }

    // The process id of a temporary file's name "<file>.qevtmp<pid>-<n>"; 0 for another name.
    pid_t TemporaryOwner(const std::string& sName)
    {
        const std::size_t iMark = sName.rfind(".qevtmp");
        if (iMark == std::string::npos)
            return 0;
        std::size_t i = iMark + 7;
        long long iPid = 0;
        const std::size_t iPidStart = i;
        while (i < sName.size() && sName[i] >= '0' && sName[i] <= '9' && iPid < 1000000000)
            iPid = iPid * 10 + (sName[i++] - '0');
        if (i == iPidStart || i >= sName.size() || sName[i] != '-' || i + 1 == sName.size())
            return 0;
        for (std::size_t j = i + 1; j < sName.size(); ++j)
        {
            if (sName[j] < '0' || sName[j] > '9')
                return 0;
        }
        return static_cast<pid_t>(iPid);
    }

    // A write killed half-way leaves its temporary file: the first whole-file write of a run
    // into a folder removes those of processes that have gone.
    void RemoveStaleTemporaries(const CString& sHostPath)
    {
        static std::mutex s_Lock;
        static std::set<std::string> s_aCleaned;
        const std::filesystem::path folder = std::filesystem::path(sHostPath.CStr()).parent_path();
        {
            std::lock_guard<std::mutex> guard(s_Lock);
            if (!s_aCleaned.insert(folder.string()).second)
                return;
        }
        std::error_code error;
        std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
        for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
        {
            const pid_t iOwner = TemporaryOwner(it->path().filename().string());
            if (iOwner <= 0 || iOwner == getpid())
                continue;
            // A process that still runs may be writing it.
            if (kill(iOwner, 0) == 0 || errno == EPERM)
                continue;
            std::error_code removeError;
            if (std::filesystem::is_regular_file(it->path(), removeError))
                std::filesystem::remove(it->path(), removeError);
        }
    }
}

CDiscFile::CDiscFile(const CString& sName, int iMode, bool bWriting, const CString& sSuffix, EWriteKind eWriteKind)
    : CFile(sName, iMode, bWriting), _pStream(nullptr), _pWideStream(nullptr), _eWriteKind(eWriteKind),
      _bFailed(false), _iUncaught(std::uncaught_exceptions())
{
    LastOpenedFile() = sName;
    Open(sSuffix);
}

CDiscFile::CDiscFile(const CString& sName, bool bWriting)
    : CDiscFile(sName, _MODE_TEXT_, bWriting, CString())
{
}

CDiscFile::~CDiscFile()
{
    Finish();
    if (_pWideStream != nullptr)
        std::fclose(_pWideStream);
}

void CDiscFile::Open(const CString& sSuffix)
{
    if (!_bWriting)
    {
        _sHostPath = CHostPath::ForReading(_sName);
        if (_iMode == _MODE_UNICODE_)
        {
            // A unicode file that cannot be opened reads as an empty text; nothing throws.
            _pWideStream = std::fopen(_sHostPath.CStr(), "rb");
            if (_pWideStream != nullptr && IsOpenFolder(_pWideStream))
            {
                std::fclose(_pWideStream);
                _pWideStream = nullptr;
            }
            return;
        }
        _pStream = std::fopen(_sHostPath.CStr(), ("rb" + sSuffix).CStr());
        if (_pStream != nullptr && IsOpenFolder(_pStream))
        {
            std::fclose(_pStream);
            _pStream = nullptr;
        }
        if (_pStream == nullptr)
            throw CFileException(__LINE__, __FILE__, "Could not open file: " + _sName);
        return;
    }

    _sHostPath = CHostPath::ForWriting(_sName);
    CHostPath::CreateFolders(_sHostPath);
    CString sOpenPath = _sHostPath;
    if (_eWriteKind == _WRITE_WHOLE_FILE_)
    {
        RemoveStaleTemporaries(_sHostPath);
        _sTempPath = _sHostPath + ".qevtmp" + CString(static_cast<int>(getpid())) + "-" + CString(++s_iTempCount);
        sOpenPath = _sTempPath;
    }
    CString sMode = _iMode == _MODE_TEXT_ ? CString("w") : CString("wb");
    if (_iMode != _MODE_UNICODE_)
        sMode += sSuffix;
    _pStream = std::fopen(sOpenPath.CStr(), sMode.CStr());
    if (_pStream == nullptr)
    {
        _sTempPath = CString();
        throw CFileException(__LINE__, __FILE__, "Could not open file: " + _sName);
    }
    if (_iMode == _MODE_UNICODE_)
    {
        // The 16-bit value 0xFFFE, little-endian.
        const unsigned char aMarker[2] = { 0xFE, 0xFF };
        if (!WriteBytes(aMarker, sizeof(aMarker)))
            _bFailed = true;
    }
}

void CDiscFile::Finish()
{
    if (_pStream == nullptr)
        return;
    bool bKept = true;
    if (_bWriting)
        bKept = std::fflush(_pStream) == 0 && std::ferror(_pStream) == 0;
    bKept = std::fclose(_pStream) == 0 && bKept;
    _pStream = nullptr;
    if (_sTempPath.IsEmpty())
        return;

    // An exception passing while the file was open means the writer did not finish it.
    bKept = bKept && !_bFailed && std::uncaught_exceptions() <= _iUncaught;
    if (bKept && std::rename(_sTempPath.CStr(), _sHostPath.CStr()) == 0)
        return;
    std::remove(_sTempPath.CStr());
    if (std::uncaught_exceptions() <= _iUncaught)
        CLogStream(__FILE__, __LINE__, _LOG_KERNEL_COARSE_) << "Could not write file: " << _sName << std::endl;
}

bool CDiscFile::WriteBytes(const void* pSource, std::size_t iSize)
{
    if (_pStream == nullptr)
        return false;
    const char* pBytes = static_cast<const char*>(pSource);
    if (_iMode != _MODE_TEXT_)
        return std::fwrite(pBytes, 1, iSize, _pStream) == iSize;

    // Every line feed goes out as CR LF, through a copy of a few kilobytes at a time: a
    // save's text comes in large pieces of many short lines, one call to the stream each.
    char aCopy[8192];
    std::size_t iFill = 0;
    while (iSize > 0)
    {
        const char* pFeed = static_cast<const char*>(std::memchr(pBytes, '\n', iSize));
        // The run up to the feed and the feed as CR LF, or the rest; a piece at most as
        // long as the copy holds.
        std::size_t iRun = pFeed != nullptr ? static_cast<std::size_t>(pFeed - pBytes) : iSize;
        iRun = std::min(iRun, sizeof(aCopy) - 2);
        const bool bFeed = pFeed != nullptr && iRun == static_cast<std::size_t>(pFeed - pBytes);
        if (iFill + iRun + 2 > sizeof(aCopy))
        {
            if (std::fwrite(aCopy, 1, iFill, _pStream) != iFill)
                return false;
            iFill = 0;
        }
        std::memcpy(aCopy + iFill, pBytes, iRun);
        iFill += iRun;
        pBytes += iRun;
        iSize -= iRun;
        if (bFeed)
        {
            aCopy[iFill++] = '\r';
            aCopy[iFill++] = '\n';
            ++pBytes;
            --iSize;
        }
    }
    if (iFill > 0 && std::fwrite(aCopy, 1, iFill, _pStream) != iFill)
        return false;
    return true;
}

char CDiscFile::ReadChar()
{
    if (BeginRead())
        return _cLast;
    if (_pStream == nullptr)
        return EndRead(-1);
    const int iByte = std::fgetc(_pStream);
    return EndRead(iByte == EOF ? -1 : iByte);
}

bool CDiscFile::ReadBuffer(CByteBuffer& buffer)
{
    if (_pStream == nullptr)
        return false;
    const std::int32_t iSize = GetSize();
    if (iSize < 0)
        return false;
    buffer.Resize(static_cast<std::uint32_t>(iSize));
    std::size_t iRead = 0;
    if (iSize > 0)
        iRead = std::fread(buffer.GetData(), 1, static_cast<std::size_t>(iSize), _pStream);
    // Sized to what was read, so a read from the middle leaves no stale bytes behind.
    buffer.Resize(static_cast<std::uint32_t>(iRead));
    return std::ferror(_pStream) == 0;
}

bool CDiscFile::Read(void* pDestination, std::uint32_t iSize)
{
    if (_pStream == nullptr)
        return false;
    if (iSize == 0)
        return true;
    if (std::fread(pDestination, 1, iSize, _pStream) == iSize)
        return true;
    if (std::ferror(_pStream) != 0)
        throw CFileException(__LINE__, __FILE__, "Error reading datafile");
    return false;
}

bool CDiscFile::ReadText(CByteBuffer& buffer)
{
    if (_bWriting || _iMode != _MODE_UNICODE_)
        return true;
    std::vector<unsigned char> aBytes;
    if (_pWideStream != nullptr)
    {
        unsigned char aBlock[4096];
        std::size_t iRead;
        while ((iRead = std::fread(aBlock, 1, sizeof(aBlock), _pWideStream)) > 0)
            aBytes.insert(aBytes.end(), aBlock, aBlock + iRead);
    }

    // A file that starts with the marker holds the 16-bit units this class writes; each
    // unit is a widened 8-bit character, so its low byte gives the character back. A file
    // without it is read one character per byte.
    std::vector<unsigned int> aUnits;
    const bool bMarked = aBytes.size() >= 2 && ((aBytes[0] == 0xFE && aBytes[1] == 0xFF) ||
                                                (aBytes[0] == 0xFF && aBytes[1] == 0xFE));
    if (bMarked)
    {
        for (std::size_t i = 2; i + 1 < aBytes.size(); i += 2)
            aUnits.push_back(aBytes[i] | (static_cast<unsigned int>(aBytes[i + 1]) << 8));
    }
    else
    {
        aUnits.assign(aBytes.begin(), aBytes.end());
    }

    // Line by line, as a text-mode stream reads: CR LF arrives as LF, each line ends at its
    // first zero, and every line read is followed by a line feed.
    std::string sText;
    std::string sLine;
    bool bLineEnded = false;    // a zero ended the line; skip to its line feed
    bool bPending = false;      // a line has begun
    for (std::size_t i = 0; i < aUnits.size(); ++i)
    {
        const unsigned int iUnit = aUnits[i];
        if (iUnit == '\r' && i + 1 < aUnits.size() && aUnits[i + 1] == '\n')
            continue;
        if (iUnit == '\n')
        {
            sText += sLine;
            sText += '\n';
            sLine.clear();
            bLineEnded = false;
            bPending = false;
            continue;
        }
        bPending = true;
        if (iUnit == 0)
            bLineEnded = true;
        if (!bLineEnded)
            sLine += static_cast<char>(iUnit & 0xFF);
    }
    if (bPending)
    {
        sText += sLine;
        sText += '\n';
    }
    buffer.SetString(CString(sText));
    return true;
}

void CDiscFile::WriteString(const CString& sText)
{
    bool bWritten;
    if (_iMode == _MODE_UNICODE_)
    {
        std::vector<unsigned char> aUnits;
        aUnits.reserve(sText.Length() * 2);
        for (std::size_t i = 0; i < sText.Length(); ++i)
        {
            const std::uint16_t iUnit = static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<signed char>(sText.GetAt(i))));
            aUnits.push_back(static_cast<unsigned char>(iUnit & 0xFF));
            aUnits.push_back(static_cast<unsigned char>(iUnit >> 8));
        }
        bWritten = WriteBytes(aUnits.data(), aUnits.size());
    }
    else
    {
        bWritten = WriteBytes(sText.CStr(), sText.Length());
    }
    if (!bWritten)
    {
        _bFailed = true;
        throw CFileException(__LINE__, __FILE__, "Error while writing string: " + sText);
    }
}

void CDiscFile::WriteLong(std::uint32_t iValue)
{
    const unsigned char aBytes[4] = { static_cast<unsigned char>(iValue), static_cast<unsigned char>(iValue >> 8),
                                      static_cast<unsigned char>(iValue >> 16), static_cast<unsigned char>(iValue >> 24) };
    if (!WriteBytes(aBytes, sizeof(aBytes)))
    {
        _bFailed = true;
        throw CFileException(__LINE__, __FILE__, "Error while writing long");
    }
}

void CDiscFile::WriteByte(std::uint8_t iValue)
{
    if (!WriteBytes(&iValue, 1))
    {
        _bFailed = true;
        throw CFileException(__LINE__, __FILE__, "Error while writing byte");
    }
}

void CDiscFile::WriteData(const void* pSource, std::uint32_t iSize)
{
    if (iSize == 0)
        return;
    if (!WriteBytes(pSource, iSize))
    {
        _bFailed = true;
        throw CFileException(__LINE__, __FILE__, "Error while writing data");
    }
}

bool CDiscFile::IsGood()
{
    if (_pStream != nullptr)
        return std::feof(_pStream) == 0 && std::ferror(_pStream) == 0;
    if (_pWideStream != nullptr)
        return std::feof(_pWideStream) == 0 && std::ferror(_pWideStream) == 0;
    return false;
}

bool CDiscFile::Seek(std::uint32_t iPosition)
{
    return _pStream != nullptr && std::fseek(_pStream, static_cast<long>(iPosition), SEEK_SET) == 0;
}

bool CDiscFile::Rewind()
{
    return _pStream != nullptr && std::fseek(_pStream, 0, SEEK_SET) == 0;
}

bool CDiscFile::Flush()
{
    return _pStream != nullptr && std::fflush(_pStream) == 0;
}

std::int32_t CDiscFile::GetSize()
{
    std::FILE* pStream = _pStream != nullptr ? _pStream : _pWideStream;
    if (pStream == nullptr)
        return 0;
    const long iPosition = std::ftell(pStream);
    if (iPosition < 0 || std::fseek(pStream, 0, SEEK_END) != 0)
        return 0;
    const long iSize = std::ftell(pStream);
    std::fseek(pStream, iPosition, SEEK_SET);
    return static_cast<std::int32_t>(iSize);
}

std::FILE* CDiscFile::GetHandle()
{
    return _pStream;
}
