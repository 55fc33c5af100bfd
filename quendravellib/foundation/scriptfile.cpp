#include "foundation/scriptfile.h"

#include <sys/stat.h>

#include "foundation/exception.h"
#include "foundation/hostpath.h"

CScriptFile::CScriptFile(const CString& sName, int iMode, bool bWriting, const CString& sSuffix)
    : CFile(sName, iMode, bWriting), _pStream(nullptr), _aBuffer(), _iCount(0), _iPosition(BLOCK_SIZE)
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
}

CScriptFile::CScriptFile(const CString& sName, bool bWriting)
    : CScriptFile(sName, _MODE_TEXT_, bWriting, CString())
{
}

CScriptFile::~CScriptFile()
{
    std::fclose(_pStream);
}

char CScriptFile::ReadChar()
{
    if (BeginRead())
        return _cLast;
    if (_iPosition == BLOCK_SIZE)
    {
        _iCount = static_cast<int>(std::fread(_aBuffer, 1, BLOCK_SIZE, _pStream));
        _iPosition = 0;
    }
    if (_iPosition < _iCount)
        return EndRead(_aBuffer[_iPosition++]);
    return EndRead(-1);
}

bool CScriptFile::ReadBuffer(CByteBuffer&)
{
    return true;
}

bool CScriptFile::Read(void*, std::uint32_t)
{
    return true;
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
    if (_iPosition < _iCount)
        return true;
    return std::feof(_pStream) == 0 && std::ferror(_pStream) == 0;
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
