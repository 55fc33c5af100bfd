#include "foundation/exception.h"

CException::CException(int iLine, const CString& sSourceFile, const CString& sDescription)
    : _iLine(iLine), _sSourceFile(sSourceFile), _sDescription(sDescription)
{
}

CException::~CException() = default;

CString CException::GetText() const
{
    return "Exception in: " + _sSourceFile + ", line: " + CString(_iLine) + ". Description: " + _sDescription;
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
