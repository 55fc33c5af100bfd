// One host and two clients of the bundled world as three qevheadless processes on 127.0.0.1:
// every machine executes the same days in the same order and so writes the same per-day
// checksums and the same save; a daily tick forged by a client is refused by the host. The host
// declares a war for one computer country and makes peace for both, which every machine carries
// out alike, while a client's forged declaration and answer are refused.
#include <gtest/gtest.h>

#include "headlessprocess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using HeadlessProcess::ReadFile;

constexpr int DAYS = 40;
// Far above what three sanitised processes need; only a hang reaches it.
constexpr auto RUN_LIMIT = std::chrono::seconds(300);

std::size_t CountLines(const std::string& sText)
{
    std::size_t iCount = 0;
    for (char c : sText)
        iCount += c == '\n' ? 1 : 0;
    return iCount;
}

// A UDP port of the loopback that nothing holds right now.
int FreeLoopbackPort()
{
    const int iSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (iSocket < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t iLength = sizeof(address);
    int iPort = 0;
    if (::bind(iSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(iSocket, reinterpret_cast<sockaddr*>(&address), &iLength) == 0)
        iPort = ntohs(address.sin_port);
    ::close(iSocket);
    return iPort;
}

class HeadlessNetworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _root = HeadlessProcess::MakeTestRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void TearDown() override
    {
        for (pid_t pid : _aPids)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code error;
        fs::remove_all(_root, error);
    }

    // Starts a machine with the user folder <root>/<name>; its output goes to <name>.txt.
    pid_t Start(const std::string& sName, const std::vector<std::string>& asArguments)
    {
        const pid_t pid = HeadlessProcess::Spawn(_root / sName, _root / (sName + ".txt"), asArguments);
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

    std::vector<std::string> Arguments(const std::string& sMode, const std::string& sAddress) const
    {
        return {"--game", QEV_GAME_DIR, "--seed", "11", "--days", std::to_string(DAYS), sMode, sAddress};
    }

    std::string Output(const std::string& sName) const { return ReadFile(_root / (sName + ".txt")); }
    std::string Checksums(const std::string& sName) const
    {
        return ReadFile(_root / sName / "headless" / "checksums.txt");
    }
    std::string Save(const std::string& sName) const { return ReadFile(_root / sName / "save games" / "headless.qev"); }

    fs::path _root;
    std::vector<pid_t> _aPids;   // started and not yet waited for
};
}

TEST_F(HeadlessNetworkTest, HostAndTwoClientsRunTheSameDaysAndTheHostRefusesForgedCommands)
{
    const int iPort = FreeLoopbackPort();
    ASSERT_GT(iPort, 0);
    const std::string sPort = std::to_string(iPort);
    const std::string sHost = "127.0.0.1:" + sPort;
    // The host's set-up command reaches every machine; the forger's host-only commands and its
    // orders for a country it does not lead do not.
    fs::create_directories(_root);
    const fs::path hostScript = _root / "host-script.txt";
    const fs::path forgerScript = _root / "forger-script.txt";
    // Sweden declares war on Denmark; once its diplomats' pause is over it asks for a white
    // peace, which the authority accepts in Denmark's name on the same day.
    std::ofstream(hostScript)
        << "1 host setdifficulty={ difficulty=4 }\n"
           "2 host diplomaticactioncommand={ declarewar={ type=0 actor=\"SWE\" recipient=\"DAN\" date=\"1453.5.31\" "
           "value=yes } }\n"
           "36 host diplomaticactioncommand={ requestpeace={ type=0 actor=\"SWE\" recipient=\"DAN\" date=\"1453.7.4\" "
           "value=yes terms={ demand=no } } }\n"
           "36 host diplomaticactioncommand={ requestpeace={ type=2 actor=\"SWE\" recipient=\"DAN\" date=\"1453.7.4\" "
           "value=yes terms={ demand=no } } }\n";
    // --- the marriage, alliance and trade actions ---
    // France marries into Castile, Brandenburg allies with Saxony, England embargoes France and
    // Portugal's trade offer to England is refused, each proposal answered on its day; a month
    // on, France breaks the marriage.
    std::ofstream(hostScript, std::ios::app)
        << "3 host diplomaticactioncommand={ royal_marriage={ type=0 actor=\"FRA\" recipient=\"CAS\" "
           "date=\"1453.6.1\" value=yes } }\n"
           "3 host diplomaticactioncommand={ royal_marriage={ type=2 actor=\"FRA\" recipient=\"CAS\" "
           "date=\"1453.6.1\" value=yes } }\n"
           "3 host diplomaticactioncommand={ allianceaction={ type=0 actor=\"BRA\" recipient=\"SAX\" "
           "date=\"1453.6.1\" value=yes } }\n"
           "3 host diplomaticactioncommand={ allianceaction={ type=2 actor=\"BRA\" recipient=\"SAX\" "
           "date=\"1453.6.1\" value=yes } }\n"
           "3 host diplomaticactioncommand={ embargoaction={ type=0 actor=\"ENG\" recipient=\"FRA\" "
           "date=\"1453.6.1\" value=yes } }\n"
           "3 host diplomaticactioncommand={ tradeagreementaction={ type=0 actor=\"POR\" recipient=\"ENG\" "
           "date=\"1453.6.1\" value=yes } }\n"
           "3 host diplomaticactioncommand={ tradeagreementaction={ type=1 actor=\"POR\" recipient=\"ENG\" "
           "date=\"1453.6.1\" value=yes } }\n"
           "34 host diplomaticactioncommand={ royal_marriage={ type=0 actor=\"FRA\" recipient=\"CAS\" "
           "date=\"1453.7.2\" value=no } }\n";
    // --- end of the marriage, alliance and trade actions ---
    std::ofstream(forgerScript)
        << "2 client setrandom={ seed=5 count=0 }\n"
           "2 client go_bankrupt={ country=\"SWE\" }\n"
           "2 client change_maintenance={ country=\"SWE\" land_maintenance=0.5 naval_maintenance=0.5 }\n"
           "2 client conquercommand={ province=1 owner=\"SWE\" }\n"
           "3 client diplomaticactioncommand={ declarewar={ type=0 actor=\"FRA\" recipient=\"SWE\" "
           "date=\"1453.6.1\" value=yes } }\n";

    std::vector<std::string> asHost = Arguments("--host", sPort);
    asHost.insert(asHost.end(), {"--clients", "2", "--commands", hostScript.string()});
    const pid_t host = Start("host", asHost);
    const pid_t first = Start("first", Arguments("--client", sHost));
    std::vector<std::string> asForger = Arguments("--client", sHost);
    asForger.insert(asForger.end(), {"--forge-tick", "--commands", forgerScript.string()});
    const pid_t forger = Start("forger", asForger);
    ASSERT_GT(host, 0);
    ASSERT_GT(first, 0);
    ASSERT_GT(forger, 0);

    const auto deadline = std::chrono::steady_clock::now() + RUN_LIMIT;
    EXPECT_EQ(0, Wait(first, deadline)) << Output("first");
    EXPECT_EQ(0, Wait(forger, deadline)) << Output("forger");
    ASSERT_EQ(0, Wait(host, deadline)) << Output("host");

    const std::string sChecksums = Checksums("host");
    EXPECT_EQ(static_cast<std::size_t>(DAYS), CountLines(sChecksums)) << sChecksums;
    EXPECT_TRUE(sChecksums == Checksums("first")) << sChecksums << "\n--- first:\n" << Checksums("first");
    EXPECT_TRUE(sChecksums == Checksums("forger")) << sChecksums << "\n--- forger:\n" << Checksums("forger");
    const std::string sSave = Save("host");
    ASSERT_FALSE(sSave.empty());
    EXPECT_TRUE(sSave == Save("first"));
    EXPECT_TRUE(sSave == Save("forger"));
    EXPECT_NE(std::string::npos, sSave.find("difficulty=\"VERY_HARD\""));
    // The war was made and ended again on every machine alike.
    EXPECT_NE(std::string::npos, sSave.find("add_attacker=\"SWE\"")) << sSave.substr(0, 2000);
    EXPECT_NE(std::string::npos, sSave.find("rem_defender=\"DAN\""));

    // --- the marriage, alliance and trade actions ---
    {
        std::string sPlain = sSave;
        std::erase_if(sPlain, [](unsigned char c) { return std::isspace(c) != 0; });
        EXPECT_NE(std::string::npos, sPlain.find("alliance={first=\"BRA\"second=\"SAX\""));
        EXPECT_NE(std::string::npos, sPlain.find("royal_marriage={first=\"FRA\"second=\"CAS\""));
        EXPECT_NE(std::string::npos, sPlain.find("trade_refusal=yes"));
        EXPECT_EQ(std::string::npos, sPlain.find("first=\"POR\"second=\"ENG\""));
    }
    // --- end of the marriage, alliance and trade actions ---
    // The forger is the machine admitted second or first; either way its day went no further.
    const std::string sNetwork = ReadFile(_root / "host" / "logs" / "headless_network.log");
    EXPECT_NE(std::string::npos, sNetwork.find("Command 581 refused from machine ")) << sNetwork;
    EXPECT_NE(std::string::npos, sNetwork.find("Command 873 refused from machine ")) << sNetwork;
    EXPECT_NE(std::string::npos, sNetwork.find("Command 537 refused from machine ")) << sNetwork;
    EXPECT_NE(std::string::npos, sNetwork.find("Command 678 refused from machine ")) << sNetwork;
    EXPECT_NE(std::string::npos, sNetwork.find("Command 646 refused from machine ")) << sNetwork;
    EXPECT_NE(std::string::npos, sNetwork.find("Command 410 refused from machine ")) << sNetwork;
}
