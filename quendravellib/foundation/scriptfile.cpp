#include "foundation/scriptfile.h"

#include <sys/stat.h>

#include "foundation/exception.h"
#include "foundation/hostpath.h"

CScriptFile::CScriptFile(const CString& sName, int iMode, bool bWriting, const CString& sSuffix)
    : CFile(sName, iMode, bWriting), _pStream(nullptr), _pWindow(new char[WINDOW_SIZE]), _iCount(0), _iPosition(0),
      _bLastWindow(false), _iBlockEnd(0), _bShortBlock(false)
{
    LastOpenedFile() = sName;
    _pStream = std::fopen(CHostPath::ForReading(sName).CStr(), ("rb" + sSuffix).CStr());
    struct stat info;
    if (_pStream != nullptr && fstat(fileno(_pStream), &info) == 0 && S_ISDIR(info.st_mode))
    {
        std::fclose(_pStream);
        _pStream = nullptr;
    }
    if (_pStream == nullptr)
        throw CFileException(__LINE__, __FILE__, "Could not open file: " + sName);
    // The window is the buffer: the stream's own would only be copied through.
    std::setvbuf(_pStream, nullptr, _IONBF, 0);
}

CScriptFile::CScriptFile(const CString& sName, bool bWriting)
    : CScriptFile(sName, _MODE_TEXT_, bWriting, CString())
{
}

CScriptFile::~CScriptFile()
{
    std::fclose(_pStream);
}

void CScriptFile::NextBlock()
{
    if (_iPosition == _iCount && !_bLastWindow)
    {
        // Windows are read whole but the last, so a short read is the end of the data (or
        // a read error, which ends them as well).
        _iCount = std::fread(_pWindow.get(), 1, WINDOW_SIZE, _pStream);
        _bLastWindow = _iCount < WINDOW_SIZE;
        _iPosition = 0;
    }
    const std::size_t iLeft = _iCount - _iPosition;
    _iBlockEnd = _iPosition + (iLeft < static_cast<std::size_t>(BLOCK_SIZE) ? iLeft : BLOCK_SIZE);
    _bShortBlock = iLeft < static_cast<std::size_t>(BLOCK_SIZE);
}

char CScriptFile::ReadChar()
{
    if (BeginRead())
        return _cLast;
    // A block that was short is the last: nothing is read after it.
    if (_iPosition == _iBlockEnd && !_bShortBlock)
        NextBlock();
    if (_iPosition < _iBlockEnd)
        return EndRead(static_cast<unsigned char>(_pWindow[_iPosition++]));
    return EndRead(-1);
}

bool CScriptFile::ReadBuffer(CByteBuffer&)
{
    return true;
}

bool CScriptFile::Read(void*, std::uint32_t iSize)
{
    // No bytes: only the characters of ReadChar are read.
    return iSize == 0;
}

bool CScriptFile::ReadText(CByteBuffer&)
{
    return true;
}

void CScriptFile::WriteString(const CString&)
{
}

void CScriptFile::WriteLong(std::uint32_t)
{
}

void CScriptFile::WriteByte(std::uint8_t)
{
}

void CScriptFile::WriteData(const void*, std::uint32_t)
{
}

bool CScriptFile::IsGood()
{
    return _iPosition < _iBlockEnd || !_bShortBlock;
}

bool CScriptFile::Seek(std::uint32_t)
{
    return true;
}

bool CScriptFile::Rewind()
{
    return true;
}

bool CScriptFile::Flush()
{
    return true;
}

std::int32_t CScriptFile::GetSize()
{
    return 0;
}
