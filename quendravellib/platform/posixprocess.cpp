/*
 * Splits a command line into arguments, starts the program with posix_spawnp and follows it by its
 * process id. _iProcess carries the whole state: while it is positive the child has not been
 * collected by this object, otherwise there is nothing to wait for or to kill. After collection
 * the id must not be used again, since the system may give it to another process.
 */
#include "platform/posixprocess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "foundation/hostpath.h"

extern char** environ;

CPosixProcess::CPosixProcess(const CString& sCommandLine)
    : _iProcess(0)
{
    std::vector<CString> aArguments = SplitCommandLine(sCommandLine);
    if (aArguments.empty())
        return;
    const CString& sProgram = aArguments[0];
    CString sPath = sProgram;
    if (sProgram.Find('/') != CString::npos || sProgram.Find('\\') != CString::npos)
        sPath = CHostPath::ForReading(sProgram);

    // The pointers lead into the strings of aArguments, which must not change before the spawn
    // returns. The first stays the name as written, not the host path.
    std::vector<char*> aArgv;
    aArgv.reserve(aArguments.size() + 1);
    for (CString& sArgument : aArguments)
        aArgv.push_back(sArgument.Data());
    aArgv.push_back(nullptr);

    pid_t iProcess = 0;
    if (posix_spawnp(&iProcess, sPath.CStr(), nullptr, nullptr, aArgv.data(), environ) == 0)
        _iProcess = iProcess;
}

CPosixProcess::~CPosixProcess()
{
    // Collects a process that has ended; one still running is left alone.
    if (_iProcess > 0)
        waitpid(_iProcess, nullptr, WNOHANG);
}

void CPosixProcess::Terminate()
{
    // Collects a child that has already ended, so the signal cannot reach a stranger with a reused
    // id.
    if (!IsRunning())
        return;
    kill(_iProcess, SIGKILL);
    // Waits until the killed child is collected, so that no zombie remains.
    waitpid(_iProcess, nullptr, 0);
    _iProcess = -1;
}

bool CPosixProcess::IsRunning()
{
    if (_iProcess <= 0)
        return false;
    int iStatus = 0;
    // 0 means still running; the child's id means it was just collected, and an error that it
    // cannot be waited for.
    if (waitpid(_iProcess, &iStatus, WNOHANG) == 0)
        return true;
    _iProcess = -1;
    return false;
}

std::vector<CString> CPosixProcess::SplitCommandLine(const CString& sCommandLine)
{
    const std::string& sLine = sCommandLine.ToStdString();
    std::vector<CString> aArguments;
    std::string sArgument;
    bool bInArgument = false;
    bool bQuoted = false;
    std::size_t i = 0;
    while (i < sLine.size())
    {
        const char c = sLine[i];
        if (!bQuoted && (c == ' ' || c == '\t'))
        {
            if (bInArgument)
                aArguments.push_back(CString(sArgument));
            sArgument.clear();
            bInArgument = false;
            ++i;
            continue;
        }
        // Set before the quote is looked at, so that an empty pair of quotes still gives an empty
        // argument.
        bInArgument = true;
        if (c == '\\')
        {
            std::size_t iCount = 0;
            while (i < sLine.size() && sLine[i] == '\\')
            {
                ++iCount;
                ++i;
            }
            if (i < sLine.size() && sLine[i] == '"')
            {
                // 2n backslashes and a quote: n backslashes, the quote toggles; 2n+1: n and a quote.
                sArgument.append(iCount / 2, '\\');
                // An even count leaves the index on the quote, which the next pass toggles. Two
                // backslashes and a quote give one backslash and a toggle; three give one
                // backslash and a literal quote.
                if (iCount % 2 == 1)
                {
                    sArgument += '"';
                    ++i;
                }
            }
            else
            {
                sArgument.append(iCount, '\\');
            }
            continue;
        }
        if (c == '"')
        {
            bQuoted = !bQuoted;
            ++i;
            continue;
        }
        sArgument += c;
        ++i;
    }
    // The last argument has no blank after it; an unclosed quote ends here too.
    if (bInArgument)
        aArguments.push_back(CString(sArgument));
    return aArguments;
}
