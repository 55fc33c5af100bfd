// CLogFileTarget: writes the messages it receives into one log file, each as one formatted
// line flushed at once, so every message is on disc when the call returns. The message
// "CALL_STACK" (exactly, without a line end) writes the call stack of the calling thread
// instead of a line. A write that fails loses the line, never the program.
#pragma once

#include "foundation/logtarget.h"

class CFile;

class CLogFileTarget : public CLogTarget
{
public:
    // Takes ownership of the open file.
    explicit CLogFileTarget(CFile* pFile);
    ~CLogFileTarget() override;

    CLogFileTarget(const CLogFileTarget&) = delete;
    CLogFileTarget& operator=(const CLogFileTarget&) = delete;

    void Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText) override;

private:
    CFile* _pFile;      // owned; deleting it closes the file
};
