// Shared by the tests that run qevheadless as a program: a folder of its own per test, the
// driver started in a child process with its user folder and its output in a file.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
}
