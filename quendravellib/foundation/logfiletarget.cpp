/*
 * Formats each message and writes it to the owned file, or writes the call stack when asked to.
 */
#include "foundation/logfiletarget.h"

#include "foundation/callstack.h"
#include "foundation/exception.h"
#include "foundation/file.h"

CLogFileTarget::CLogFileTarget(CFile* pFile)
    : _pFile(pFile)
{
}

CLogFileTarget::~CLogFileTarget()
{
    delete _pFile;
}

void CLogFileTarget::Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText)
{
    if (_pFile == nullptr)
        return;
    if (sText == "CALL_STACK")
    {
        WriteCallStack(*_pFile);
        return;
    }
    CString sLine;
    // The result is ignored: a message on an unregistered channel is still written, with the
    // prefix FormatLine gives it.
    FormatLine(iChannel, sSourceFile, iLine, sText, sLine);
    try
    {
        _pFile->WriteString(sLine);
        _pFile->Flush();
    }
    catch (const CException&)
    {
        // Nothing may leave a log write: messages end in destructors.
    }
}
