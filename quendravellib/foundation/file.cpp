/*
 * Holds the line count and one-character push-back that derived files share, and plain answers for
 * operations a kind may lack. A derived ReadChar calls BeginRead first, fetches a byte only when
 * that returns false, and hands it to EndRead. CreatePath and FileByteSum resolve their paths
 * through CHostPath first.
 */
#include "foundation/file.h"

#include "foundation/hostpath.h"

CFile::CFile(const CString& sName, int iMode, bool bWriting)
    : _iMode(iMode), _iLine(1), _bUnicode(iMode == _MODE_UNICODE_), _cLast(0), _bPushedBack(false),
      _bWriting(bWriting), _bBinary(iMode == _MODE_BINARY_), _sName(sName)
{
}

CFile::~CFile() = default;

bool CFile::Seek(std::uint32_t)
{
    return false;
}

bool CFile::Rewind()
{
    return false;
}

bool CFile::Flush()
{
    return false;
}

std::FILE* CFile::GetHandle()
{
    return nullptr;
}

std::size_t CFile::GetCharsAhead(const char*& pBytes)
{
    pBytes = nullptr;
    return 0;
}

std::size_t CFile::GetBytesAhead(const char*& pBytes)
{
    pBytes = nullptr;
    return 0;
}

void CFile::TakeBytesAhead(std::size_t) {}

void CFile::Unget()
{
    _bPushedBack = true;
    if (_cLast == '\n')
        --_iLine;
}

bool CFile::BeginRead()
{
    if (_cLast == '\n')
        ++_iLine;
    if (_bPushedBack)
    {
        _bPushedBack = false;
        return true;
    }
    return false;
}

char CFile::EndRead(int iByte)
{
    _cLast = iByte < 0 ? static_cast<char>(0xFF) : static_cast<char>(iByte);
    return _cLast;
}

CString& LastOpenedFile()
{
    static CString s_sName;
    return s_sName;
}

void CreatePath(const CString& sPath)
{
    CHostPath::CreateFolders(CHostPath::ForWriting(sPath));
}

std::uint32_t FileByteSum(const CString& sPath)
{
    std::FILE* pFile = std::fopen(CHostPath::ForReading(sPath).CStr(), "rb");
    if (pFile == nullptr)
        return 0;
    std::uint32_t iSum = 0;
    unsigned char aBlock[1024];
    for (;;)
    {
        const std::size_t iRead = std::fread(aBlock, 1, sizeof(aBlock), pFile);
        for (std::size_t i = 0; i < iRead; ++i)
            iSum += aBlock[i];
        // A read error ends the loop like the end of the file, leaving the sum so far.
        if (iRead < sizeof(aBlock))
            break;
    }
    std::fclose(pFile);
    return iSum;
}
