// Shared by the tests that run qevheadless as a program: a folder of its own per test, the
// driver started in a child process with its user folder and its output in a file, several
// machines at once on the loopback.
#pragma once

#include "foundation/loopbackport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace HeadlessProcess
{
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// <QEV_USER_DIR or the temporary folder>/qev-headless-test/<test>-<pid>, made empty.
inline std::filesystem::path MakeTestRoot(const std::string& sTestName)
{
    const char* pBase = std::getenv("QEV_USER_DIR");
    const std::filesystem::path base =
        pBase != nullptr ? std::filesystem::path(pBase) : std::filesystem::temp_directory_path() / "qev-headless-test";
    const std::filesystem::path root = base / (sTestName + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

// Starts the driver with the user folder (made when missing); stdout and stderr go to the
// output file. The child's pid, or -1 when it could not be made.
inline pid_t Spawn(const std::filesystem::path& user, const std::filesystem::path& output,
                   const std::vector<std::string>& asArguments)
{
    std::filesystem::create_directories(user);
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        const int iOut = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(iOut, 1);
        ::dup2(iOut, 2);
        ::setenv("QEV_USER_DIR", user.c_str(), 1);
        std::vector<char*> apArguments{const_cast<char*>(QEV_HEADLESS_PROGRAM)};
        for (const std::string& sArgument : asArguments)
            apArguments.push_back(const_cast<char*>(sArgument.c_str()));
        apArguments.push_back(nullptr);
        ::execv(QEV_HEADLESS_PROGRAM, apArguments.data());
        ::_exit(127);
    }
    return pid;
}

inline std::size_t CountLines(const std::string& sText)
{
    std::size_t iCount = 0;
    for (char c : sText)
        iCount += c == '\n' ? 1 : 0;
    return iCount;
}

// A UDP port of the loopback that nothing holds right now.
inline int FreeLoopbackPort()
{
    return ::FreeLoopbackPort(SOCK_DGRAM);
}

// Machines started side by side, each with the user folder <root>/<name> and its output in
// <root>/<name>.txt; whatever still runs at the end of the test is killed.
class CMachinesTest : public ::testing::Test
{
protected:
    void SetUp() override { _root = MakeTestRoot(::testing::UnitTest::GetInstance()->current_test_info()->name()); }

    void TearDown() override
    {
        for (pid_t pid : _aPids)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    pid_t Start(const std::string& sName, const std::vector<std::string>& asArguments)
    {
        const pid_t pid = Spawn(_root / sName, _root / (sName + ".txt"), asArguments);
        if (pid > 0)
            _aPids.push_back(pid);
        return pid;
    }

    // The exit code of the machine, -1 when it did not end normally within the limit (it is
    // then killed at the end of the test).
    int Wait(pid_t pid, std::chrono::steady_clock::time_point deadline)
    {
        while (std::chrono::steady_clock::now() < deadline)
        {
            int iStatus = 0;
            const pid_t iDone = ::waitpid(pid, &iStatus, WNOHANG);
            if (iDone == pid)
            {
                std::erase(_aPids, pid);
                return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1;
            }
            if (iDone < 0)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    struct SMachine
    {
        std::string _sName;
        std::vector<std::string> _asArguments;
    };

    // Starts the machines side by side and waits for them, the first (a host) last, since it
    // waits for the others to leave; true when every one ended with 0 before the limit.
    bool RunAll(const std::vector<SMachine>& aMachines, std::chrono::seconds limit)
    {
        std::vector<pid_t> aStarted;
        for (const SMachine& machine : aMachines)
        {
            aStarted.push_back(Start(machine._sName, machine._asArguments));
            if (aStarted.back() <= 0)
            {
                ADD_FAILURE() << machine._sName << " did not start";
                return false;
            }
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        bool bAllDone = true;
        for (std::size_t i = 1; i <= aMachines.size(); ++i)
        {
            const std::size_t iMachine = i % aMachines.size();
            const int iExit = Wait(aStarted[iMachine], deadline);
            EXPECT_EQ(0, iExit) << aMachines[iMachine]._sName << ":\n" << Output(aMachines[iMachine]._sName);
            bAllDone = bAllDone && iExit == 0;
        }
        return bAllDone;
    }

    std::string Output(const std::string& sName) const { return ReadFile(_root / (sName + ".txt")); }
    std::string Checksums(const std::string& sName) const
    {
        return ReadFile(_root / sName / "headless" / "checksums.txt");
    }
    std::string Save(const std::string& sName) const { return ReadFile(_root / sName / "save games" / "headless.qev"); }

    std::filesystem::path _root;
    std::vector<pid_t> _aPids;   // started and not yet waited for
};
}
