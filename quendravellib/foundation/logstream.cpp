/*
 * Turns a message statement into one call on a log target. The stream gathers text while the
 * statement runs, and its destructor escapes the whole text and hands it on.
 */
#include "foundation/logstream.h"

#include "foundation/logescape.h"
#include "foundation/logtarget.h"

#include <string>

std::string EscapeLogText(const std::string& sText, bool bKeepLineBreaks)
{
    std::size_t iEnd = sText.size();
    // Sets a final "\n" or "\r\n" aside so the loop doesn't escape its '\r': "ab\r\n" leaves iEnd
    // at 2. A '\r' anywhere else is still written out.
    if (bKeepLineBreaks && iEnd > 0 && sText[iEnd - 1] == '\n')
    {
        --iEnd;
        if (iEnd > 0 && sText[iEnd - 1] == '\r')
            --iEnd;
    }
    std::string sEscaped;
    sEscaped.reserve(sText.size());
    static const char aHex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < iEnd; ++i)
    {
        // Unsigned, because bytes from 0x80 up would be negative in a signed char and count as
        // control characters.
        const unsigned char c = static_cast<unsigned char>(sText[i]);
        if ((c >= 0x20 && c != 0x7F) || (bKeepLineBreaks && (c == '\n' || c == '\t')))
            sEscaped += static_cast<char>(c);
        else if (c == '\n')
            sEscaped += "\\n";
        else if (c == '\r')
            sEscaped += "\\r";
        else if (c == '\t')
            sEscaped += "\\t";
        else
        {
            sEscaped += "\\x";
            // High digit first: 0x1B gives '1', then 'B'.
            sEscaped += aHex[c >> 4];
            sEscaped += aHex[c & 0x0F];
        }
    }
    // Puts back the line end set aside above; appends nothing when there was none.
    sEscaped.append(sText, iEnd, std::string::npos);
    return sEscaped;
}

std::string QuoteLogText(const std::string& sText)
{
    // The limit counts bytes before escaping, so 256 bytes of 0x1B still grow to 1024 characters.
    if (sText.size() <= LOG_QUOTE_LIMIT)
        return EscapeLogText(sText, false);
    return EscapeLogText(sText.substr(0, LOG_QUOTE_LIMIT), false) + "... (" + std::to_string(sText.size()) +
           " bytes)";
}

CLogStream::CLogStream(const CString& sSourceFile, int iLine, std::uint32_t iChannel)
    : _pTarget(GetLogTarget()), _sSourceFile(sSourceFile), _iLine(iLine), _iChannel(iChannel)
{
}

// The stream state is a virtual base: this class, the most derived, starts it afresh as well.
CLogStream::CLogStream(const CLogStream& other)
    : std::basic_ios<char>(), std::ostringstream(),
      _pTarget(other._pTarget), _sSourceFile(other._sSourceFile), _iLine(other._iLine), _iChannel(other._iChannel)
{
}

CLogStream::~CLogStream()
{
    try
    {
        _pTarget->Write(_iChannel, _sSourceFile, _iLine, CString(EscapeLogText(str(), true)));
    }
    catch (...)
    {
        // A message ends in a destructor: nothing may leave it.
    }
}

CLogStream& CLogStream::operator<<(const char* pText)
{
    // The standard operator must not be given null; here null adds nothing.
    if (pText != nullptr)
        static_cast<std::ostream&>(*this) << pText;
    return *this;
}
