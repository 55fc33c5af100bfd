#include "foundation/logstream.h"

#include "foundation/logtarget.h"

CLogStream::CLogStream(const CString& sSourceFile, int iLine, std::uint32_t iChannel)
    : _pTarget(GetLogTarget()), _sSourceFile(sSourceFile), _iLine(iLine), _iChannel(iChannel)
{
}

CLogStream::CLogStream(const CLogStream& other)
    : std::basic_ios<char>(), std::ostringstream(),
      _pTarget(other._pTarget), _sSourceFile(other._sSourceFile), _iLine(other._iLine), _iChannel(other._iChannel)
{
}

CLogStream::~CLogStream()
{
    try
    {
        _pTarget->Write(_iChannel, _sSourceFile, _iLine, CString(str()));
    }
    catch (...)
    {
        // A message ends in a destructor: nothing may leave it.
    }
}

CLogStream& CLogStream::operator<<(const char* pText)
{
    if (pText != nullptr)
        static_cast<std::ostream&>(*this) << pText;
    return *this;
}
