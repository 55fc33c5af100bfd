/*
 * Turns each message into one line through FormatLine, then writes it by length and flushes, so
 * the stream has it before Write returns.
 */
#include "foundation/debuglogtarget.h"

#include <iostream>

CDebugLogTarget::CDebugLogTarget(std::ostream* pStream)
    : _pStream(pStream != nullptr ? pStream : &std::cerr)
{
}

void CDebugLogTarget::Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText)
{
    CString sLine;
    FormatLine(iChannel, sSourceFile, iLine, sText, sLine);
    sLine += "\n";
    _pStream->write(sLine.CStr(), static_cast<std::streamsize>(sLine.Length()));
    _pStream->flush();
}
