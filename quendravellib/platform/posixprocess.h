// CPosixProcess: an outside process started at once from a command line.
//
// The command line is cut into arguments as the command lines of the game's platform are
// (blanks and tabs separate, double quotes group, backslashes escape only before a quote)
// and the program is started directly, never through a shell, so nothing in the line can
// change what runs. A program named with a folder ("movies\player") is found through
// CHostPath like a file to read; a bare name is looked for on the search path. A start that
// fails is silent: IsRunning answers false. Deleting the object does not end the process.
#pragma once

#include <sys/types.h>

#include <vector>

#include "foundation/string.h"
#include "shell/process.h"

class CPosixProcess : public CProcess
{
public:
    explicit CPosixProcess(const CString& sCommandLine);
    ~CPosixProcess() override;

    void Terminate() override;
    bool IsRunning() override;

    // The arguments a command line gives.
    static std::vector<CString> SplitCommandLine(const CString& sCommandLine);

private:
    pid_t _iProcess;    // 0 when the start failed; -1 once the process has been reaped
};
