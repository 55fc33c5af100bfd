// CLogStream: one log message. An 8-bit output string stream that remembers its channel
// and its call site, and hands its text to the target that was installed when it was made
// at the end of its life, normally the end of the statement:
//
//     CLogStream(__FILE__, __LINE__, _LOG_KERNEL_DEBUG_) << "Loaded " << iCount << std::endl;
//
// The text is handed on also when it is empty. Logging never throws out of the message:
// a failure of the target is swallowed. A copy takes target, file, line and channel, not
// the text. A CFixedPoint streams as its raw thousandths (fixedpoint.h).
#pragma once

#include <cstdint>
#include <sstream>

#include "foundation/string.h"

class CLogTarget;

class CLogStream : public std::ostringstream
{
public:
    CLogStream(const CString& sSourceFile, int iLine, std::uint32_t iChannel);
    CLogStream(const CLogStream& other);
    ~CLogStream() override;

    CLogStream& operator=(const CLogStream&) = delete;

    using std::ostringstream::operator<<;
    // The characters up to the zero.
    CLogStream& operator<<(const char* pText);

    std::uint32_t GetChannel() const;
    const CString& GetSourceFile() const;
    int GetLine() const;

private:
    CLogTarget* _pTarget;       // installed at construction, not owned
    CString _sSourceFile;       // the call site's path, as it gives it
    int _iLine;                 // the call site's line
    std::uint32_t _iChannel;    // decides the route
};

inline std::uint32_t CLogStream::GetChannel() const { return _iChannel; }
inline const CString& CLogStream::GetSourceFile() const { return _sSourceFile; }
inline int CLogStream::GetLine() const { return _iLine; }
