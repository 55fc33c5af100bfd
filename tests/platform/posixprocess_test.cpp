// Outside processes: started without a shell, polled, ended; a failed start is silent.
#include <gtest/gtest.h>

#include <thread>

#include "platform/posixprocess.h"

TEST(CPosixProcessTest, ACommandLineIsCutAsThePlatformCutsIt)
{
    struct SCase
    {
        const char* _pLine;
        std::vector<CString> _aArguments;
    };
    const SCase aCases[] = {
        { "movies\\player.exe intro.bik", { "movies\\player.exe", "intro.bik" } },
        { "  a\t b  ", { "a", "b" } },
        { "\"with blank\" x", { "with blank", "x" } },
        { "a\"b c\"d", { "ab cd" } },
        { "a\\\\b", { "a\\\\b" } },
        { "a\\\"b", { "a\"b" } },
        { "a\\\\\"b c\"", { "a\\b c" } },
        { "\"\"", { "" } },
        { "", {} },
        { "x; rm -rf /", { "x;", "rm", "-rf", "/" } },
    };
    for (const SCase& test : aCases)
        EXPECT_EQ(CPosixProcess::SplitCommandLine(test._pLine), test._aArguments) << test._pLine;
}

TEST(CPosixProcessTest, AFailedStartIsNeverRunning)
{
    CPosixProcess process("/nonexistent/program --flag");
    EXPECT_FALSE(process.IsRunning());
    process.Terminate();
    EXPECT_FALSE(process.IsRunning());
    CPosixProcess empty("");
    EXPECT_FALSE(empty.IsRunning());
}

TEST(CPosixProcessTest, TerminateEndsARunningProcess)
{
    CPosixProcess process("sleep 60");
    EXPECT_TRUE(process.IsRunning());
    process.Terminate();
    EXPECT_FALSE(process.IsRunning());
}

TEST(CPosixProcessTest, AProcessThatEndsIsNoLongerRunning)
{
    CPosixProcess process("true");
    // Polled as the program polls its intro player: until it has ended.
    while (process.IsRunning())
        std::this_thread::yield();
    EXPECT_FALSE(process.IsRunning());
}

TEST(CPosixProcessTest, ShellCharactersAreNotInterpreted)
{
    // A shell would run "true" after the semicolon; here "false;" is no program at all.
    CPosixProcess process("false; true");
    EXPECT_FALSE(process.IsRunning());
}
