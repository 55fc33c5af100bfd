// CDebugLogTarget: the target for channels without a file. Writes each message as one
// formatted line followed by one more line end, to the standard error stream (the stream
// is a constructor argument, so tests can capture it). Message texts end with their own
// line end, so each message shows with an empty line after it.
#pragma once

#include <iosfwd>

#include "foundation/logtarget.h"

class CDebugLogTarget : public CLogTarget
{
public:
    // Null means the standard error stream.
    explicit CDebugLogTarget(std::ostream* pStream = nullptr);

    void Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText) override;

private:
    std::ostream* _pStream;     // not owned
};
