// A host continues a save of the 1600s and sends it to a client that has none: the client
// stores the file the host sent, byte for byte, and both machines play a year with the same
// checksum on every day. The treasuries of the save are far above what a 32-bit float holds
// to the thousandth, so a joining machine that read them back rounded would part company
// with the host on the first day.
#include "foundation/errorloglines.h"
#include "headlessprocess.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using HeadlessProcess::CountLines;
using HeadlessProcess::ReadFile;

constexpr int DAYS = 365;
// Far above what two sanitised processes need for a year; only a hang reaches it.
constexpr auto RUN_LIMIT = std::chrono::seconds(800);

class HeadlessSaveTransferTest : public HeadlessProcess::CMachinesTest
{
};
}

TEST_F(HeadlessSaveTransferTest, AClientJoiningA1600sSaveGetsItWholeAndPlaysAYearInStepWithTheHost)
{
    fs::create_directories(_root);
    const fs::path start = _root / "start.qev";
    ASSERT_TRUE(RunAll({{"start", {"--game", QEV_GAME_DIR, "--seed", "5", "--days", "1", "--out", start.string()}}},
                       RUN_LIMIT));
    std::string sSave = ReadFile(start);
    ASSERT_EQ(0u, sSave.find("date=\"1453.5.31\"")) << sSave.substr(0, 80);
    sSave.replace(0, std::string("date=\"1453.5.31\"").size(), "date=\"1605.3.1\"");
    // Every treasury above a million with a thousandth a float cannot carry.
    int iTreasuries = 0;
    for (std::size_t iAt = sSave.find("\n    treasury="); iAt != std::string::npos;
         iAt = sSave.find("\n    treasury=", iAt + 1))
    {
        const std::size_t iValue = iAt + std::string("\n    treasury=").size();
        const std::size_t iEnd = sSave.find_first_not_of("-0123456789.", iValue);
        sSave.replace(iValue, iEnd - iValue, std::to_string(1234567 + 7 * iTreasuries) + ".891");
        ++iTreasuries;
    }
    ASSERT_GT(iTreasuries, 10);
    const fs::path later = _root / "later 1605.qev";
    std::ofstream(later, std::ios::binary) << sSave;

    const int iPort = HeadlessProcess::FreeLoopbackPort();
    ASSERT_GT(iPort, 0);
    const std::vector<std::string> asCommon = {"--game", QEV_GAME_DIR, "--seed", "5", "--days", std::to_string(DAYS)};
    std::vector<std::string> asHost = asCommon;
    asHost.insert(asHost.end(), {"--host", std::to_string(iPort), "--load", later.string(), "--send-save"});
    std::vector<std::string> asClient = asCommon;
    asClient.insert(asClient.end(), {"--client", "127.0.0.1:" + std::to_string(iPort), "--receive-save"});
    ASSERT_TRUE(RunAll({{"host", asHost}, {"client", asClient}}, RUN_LIMIT));

    // The client's copy is the host's file, under the name the host gave.
    EXPECT_TRUE(ReadFile(_root / "client" / "save games" / "later 1605.qev") == sSave)
        << "the client's stored save differs from the host's file";
    const std::string sChecksums = Checksums("host");
    EXPECT_EQ(static_cast<std::size_t>(DAYS), CountLines(sChecksums));
    EXPECT_EQ(0u, sChecksums.find("1605.3.2 ")) << sChecksums.substr(0, 80);
    EXPECT_TRUE(sChecksums == Checksums("client")) << sChecksums.substr(0, 400) << "\n--- client:\n"
                                                   << Checksums("client").substr(0, 400);
    EXPECT_TRUE(Save("host") == Save("client")) << "the client's final save differs from the host's";
    for (const char* pName : {"host", "client"})
    {
        const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / pName / "logs", Output(pName));
        EXPECT_TRUE(asErrors.empty()) << pName << ":\n" << ErrorLogLines::Join(asErrors);
    }
}
