// The load driver against a lobby server that goes away under it: stopped (SIGTERM) or killed
// (SIGKILL), the server takes the driver's clients with it, and the driver stops with an error
// within seconds and removes the accounts it made. Both programs run as processes on 127.0.0.1.
#include "foundation/loopbackport.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverchannel.h"
#include "lobby/metaserverconfig.h"
#include "lobby/sqlitelobbydatabase.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
    namespace fs = std::filesystem;

    std::string ReadFile(const fs::path& path)
    {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    // The program with its output in the file; the child's pid.
    pid_t Spawn(const char* pProgram, const fs::path& output, const std::vector<std::string>& asArguments)
    {
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            const int iOut = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(iOut, 1);
            ::dup2(iOut, 2);
            std::vector<char*> apArguments{const_cast<char*>(pProgram)};
            for (const std::string& sArgument : asArguments)
                apArguments.push_back(const_cast<char*>(sArgument.c_str()));
            apArguments.push_back(nullptr);
            ::execv(pProgram, apArguments.data());
            ::_exit(127);
        }
        return pid;
    }

    // Waits until the file holds the text; false when the time runs out first.
    bool WaitForText(const fs::path& path, const std::string& sText, std::chrono::seconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            if (ReadFile(path).find(sText) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The exit status of the child, or -1 when it still runs when the time is up.
    int WaitForExit(pid_t pid, std::chrono::seconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            int iStatus = 0;
            if (::waitpid(pid, &iStatus, WNOHANG) == pid)
                return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : 128 + WTERMSIG(iStatus);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    class LobbyLoadServerLoss : public ::testing::TestWithParam<int>
    {
    protected:
        void SetUp() override
        {
            const char* pBase = std::getenv("QEV_USER_DIR");
            _root = (pBase != nullptr ? fs::path(pBase) : fs::temp_directory_path()) /
                    ("qev-lobbyload-" + std::to_string(GetParam()) + "-" + std::to_string(::getpid()));
            fs::remove_all(_root);
            fs::create_directories(_root);
        }
        void TearDown() override
        {
            for (pid_t pid : _aPids)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
            fs::remove_all(_root);
        }

        fs::path _root;
        std::vector<pid_t> _aPids;
    };

    TEST_P(LobbyLoadServerLoss, TheDriverStopsWithAnErrorAndRemovesItsAccounts)
    {
        const int iPort = FreeLoopbackPort(SOCK_DGRAM);
        ASSERT_GT(iPort, 0);
        const fs::path settings = _root / "lobby.txt";
        std::ofstream(settings) << "name=\"lobby\"\nbind=\"127.0.0.1\"\nport=" << iPort
                                << "\nchannellist={ channel={ name=\"GENERAL\" } }\n";
        const pid_t server = Spawn(QEV_LOBBY_PROGRAM, _root / "server.txt", {"--config", settings.string()});
        _aPids.push_back(server);
        ASSERT_TRUE(WaitForText(_root / "server.txt", "Listening on", std::chrono::seconds(60)))
            << ReadFile(_root / "server.txt");
        // Far more requests than the run lets it send.
        const pid_t load = Spawn(QEV_LOBBYLOAD_PROGRAM, _root / "load.txt",
                                 {"--config", settings.string(), "--port", std::to_string(iPort), "--clients", "5",
                                  "--requests", "10000000"});
        _aPids.push_back(load);
        ASSERT_TRUE(WaitForText(_root / "load.txt", "Logged in: 5", std::chrono::seconds(120))) << ReadFile(_root / "load.txt");

        ::kill(server, GetParam());
        ::waitpid(server, nullptr, 0);
        _aPids.erase(_aPids.begin());
        // At most the driver's wait for an answer that does not come, and a margin.
        const int iStatus = WaitForExit(load, std::chrono::seconds(60));
        _aPids.clear();
        const std::string sOutput = ReadFile(_root / "load.txt");
        ASSERT_NE(iStatus, -1) << "still running:\n" << sOutput;
        EXPECT_EQ(iStatus, 1) << sOutput;
        EXPECT_NE(sOutput.find("stopped answering"), std::string::npos) << sOutput;
        EXPECT_NE(sOutput.find("Accounts removed: 5"), std::string::npos) << sOutput;

        CMetaserverConfig config;
        ASSERT_TRUE(config.Load(CString(settings.string())));
        GetConfig() = config;
        CSqliteLobbyDatabase database;
        ASSERT_TRUE(database.Connect(CString((_root / "lobby.sqlite").string()), CString()));
        EXPECT_EQ(database.Query(CString("SELECT COUNT(*) FROM ") + CLobbyTables::Accounts() + " WHERE username LIKE 'load%'")
                      .GetValue(0, 0),
                  CString("0"));
        database.Disconnect();
        for (CMetaserverChannel* pChannel : config.GetChannels())
            delete pChannel;
        GetConfig() = CMetaserverConfig();
    }

    INSTANTIATE_TEST_SUITE_P(StoppedOrKilled, LobbyLoadServerLoss, ::testing::Values(SIGTERM, SIGKILL));
}
