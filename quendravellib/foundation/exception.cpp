/*
 * Renders an exception's stored source path, line and description: GetText shortens the path
 * through InTree at each call, while what() gives the description alone.
 */
#include "foundation/exception.h"

#include <string>

CException::CException(int iLine, const CString& sSourceFile, const CString& sDescription)
    : _iLine(iLine), _sSourceFile(sSourceFile), _sDescription(sDescription)
{
}

CException::~CException() = default;

CString CException::GetText() const
{
    return "Exception in: " + InTree(_sSourceFile) + ", line: " + CString(_iLine) + ". Description: " + _sDescription;
}

CString CException::InTree(const CString& sSourceFile)
{
    const std::string& sPath = sSourceFile.ToStdString();
    std::size_t iFrom = std::string::npos;
    // The rightmost match at the start of a path component wins, whichever folder name it is: in
    // "/b/source/x/tools/a.cpp", "source/" matches at 3 and "tools/" at 12, leaving "tools/a.cpp".
    // The test for a slash before it keeps "resource/" from counting as "source/".
    for (const char* pFolder : {"quendravellib/", "source/", "programs/", "tools/"})
        for (std::size_t i = sPath.find(pFolder); i != std::string::npos; i = sPath.find(pFolder, i + 1))
            if ((i == 0 || sPath[i - 1] == '/') && (iFrom == std::string::npos || i > iFrom))
                iFrom = i;
    return iFrom == std::string::npos ? sSourceFile : CString(sPath.substr(iFrom));
}

const char* CException::what() const noexcept
{
    return _sDescription.CStr();
}

// Out of line so that each kind has one home for its type information.
CFileException::~CFileException() = default;
CSoundException::~CSoundException() = default;
CClockException::~CClockException() = default;
CThreadException::~CThreadException() = default;
CChoiceException::~CChoiceException() = default;
CComInitException::~CComInitException() = default;
CDatabaseException::~CDatabaseException() = default;
