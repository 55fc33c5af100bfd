// Runs qevheadless as a program on the bundled world, each run with a user folder of its
// own, and compares what the runs leave behind byte for byte.
#include <gtest/gtest.h>

#include "foundation/errorloglines.h"
#include "headlessprocess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using HeadlessProcess::ReadFile;

std::vector<std::string> Lines(const std::string& sText)
{
    std::vector<std::string> asLines;
    std::istringstream stream(sText);
    for (std::string sLine; std::getline(stream, sLine);)
        asLines.push_back(sLine);
    return asLines;
}

struct SRun
{
    int _iExitCode = -1;     // -1: not ended normally
    std::string _sOutput;    // stdout and stderr
};

class HeadlessRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _root = HeadlessProcess::MakeTestRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(_root, error);
    }

    // Runs the driver until it ends, with the user folder <root>/<name>.
    SRun Start(const std::string& sName, const std::vector<std::string>& asArguments)
    {
        const fs::path output = _root / (sName + ".output.txt");
        const pid_t pid = HeadlessProcess::Spawn(_root / sName, output, asArguments);
        SRun run;
        int iStatus = 0;
        if (pid > 0 && ::waitpid(pid, &iStatus, 0) == pid && WIFEXITED(iStatus))
            run._iExitCode = WEXITSTATUS(iStatus);
        run._sOutput = ReadFile(output);
        return run;
    }

    // A run of the bundled world with the save and checksums in the user folder's defaults.
    SRun RunWorld(const std::string& sName, const std::string& sSeed, int iDays)
    {
        return Start(sName, {"--game", QEV_GAME_DIR, "--seed", sSeed, "--days", std::to_string(iDays)});
    }

    std::string Save(const std::string& sName) const { return ReadFile(_root / sName / "save games" / "headless.qev"); }
    std::string Checksums(const std::string& sName) const
    {
        return ReadFile(_root / sName / "headless" / "checksums.txt");
    }

    fs::path _root;    // everything of one test
};
}

TEST_F(HeadlessRunTest, AYearTwiceWithTheSameSeedGivesTheSameSaveAndChecksums)
{
    const SRun first = RunWorld("first", "7", 365);
    ASSERT_EQ(first._iExitCode, 0) << first._sOutput;
    const SRun second = RunWorld("second", "7", 365);
    ASSERT_EQ(second._iExitCode, 0) << second._sOutput;

    const std::string sSave = Save("first");
    ASSERT_FALSE(sSave.empty());
    EXPECT_EQ(0u, sSave.find("date=\"1454.5.30\"")) << sSave.substr(0, 200);
    EXPECT_TRUE(sSave == Save("second")) << "the saves differ";

    const std::string sChecksums = Checksums("first");
    const std::vector<std::string> asLines = Lines(sChecksums);
    ASSERT_EQ(365u, asLines.size());
    EXPECT_EQ(0u, asLines.front().find("1453.5.31 ")) << asLines.front();
    EXPECT_EQ(0u, asLines[1].find("1453.6.1 ")) << asLines[1];
    EXPECT_EQ(0u, asLines.back().find("1454.5.30 ")) << asLines.back();
    for (const std::string& sLine : asLines)
    {
        const std::size_t iBlank = sLine.find(' ');
        ASSERT_NE(std::string::npos, iBlank) << sLine;
        EXPECT_EQ(16u, sLine.size() - iBlank - 1) << sLine;
    }
    EXPECT_TRUE(sChecksums == Checksums("second")) << "the checksums differ";

    // Progress every 30 days: twelve lines in a year.
    std::size_t iProgress = 0;
    for (std::size_t iAt = first._sOutput.find("day "); iAt != std::string::npos;
         iAt = first._sOutput.find("day ", iAt + 1))
        ++iProgress;
    EXPECT_EQ(12u, iProgress) << first._sOutput;
}

// A year of the bundled world with the default seed asks nothing of the data that it lacks:
// no line of an error channel in the logs or the output.
TEST_F(HeadlessRunTest, AYearWritesNoErrorLine)
{
    const SRun run = Start("year", {"--game", QEV_GAME_DIR, "--days", "365"});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    ASSERT_TRUE(fs::is_regular_file(_root / "year" / "logs" / "headless_error.log"));
    const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / "year" / "logs", run._sOutput);
    EXPECT_TRUE(asErrors.empty()) << ErrorLogLines::Join(asErrors);
}

TEST_F(HeadlessRunTest, AnotherSeedGivesOtherChecksums)
{
    const SRun first = RunWorld("seed1", "1", 31);
    ASSERT_EQ(first._iExitCode, 0) << first._sOutput;
    const SRun second = RunWorld("seed2", "2", 31);
    ASSERT_EQ(second._iExitCode, 0) << second._sOutput;
    const std::vector<std::string> asFirst = Lines(Checksums("seed1"));
    const std::vector<std::string> asSecond = Lines(Checksums("seed2"));
    ASSERT_EQ(31u, asFirst.size());
    ASSERT_EQ(31u, asSecond.size());
    EXPECT_NE(asFirst.back(), asSecond.back());
}

TEST_F(HeadlessRunTest, NamedFilesTakeTheChecksumsAndTheSave)
{
    const fs::path checksums = _root / "named" / "sums.txt";
    const fs::path save = _root / "named" / "end.qev";
    fs::create_directories(checksums.parent_path());
    const SRun run = Start("user", {"--game", QEV_GAME_DIR, "--days", "3", "--checksums", checksums.string(),
                                    "--out", save.string()});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    EXPECT_EQ(3u, Lines(ReadFile(checksums)).size());
    EXPECT_EQ(0u, ReadFile(save).find("date=\"1453.6.2\""));
    EXPECT_FALSE(fs::exists(_root / "user" / "save games" / "headless.qev"));
}

TEST_F(HeadlessRunTest, AChecksumIntervalWritesEveryNthDayOnly)
{
    const SRun run = Start("sparse", {"--game", QEV_GAME_DIR, "--days", "8", "--checksum-every", "3"});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    const std::vector<std::string> asLines = Lines(Checksums("sparse"));
    ASSERT_EQ(2u, asLines.size());
    EXPECT_EQ(0u, asLines[0].find("1453.6.2 ")) << asLines[0];
    EXPECT_EQ(0u, asLines[1].find("1453.6.5 ")) << asLines[1];
    EXPECT_EQ(0u, Save("sparse").find("date=\"1453.6.7\""));
}

TEST_F(HeadlessRunTest, BadOptionsPrintTheUsageAndExitWithTwo)
{
    const std::vector<std::vector<std::string>> aCases = {
        {"--days"},
        {"--days", "-1"},
        {"--days", "12x"},
        {"--days", "200001"},
        {"--checksum-every"},
        {"--checksum-every", "0"},
        {"--checksum-every", "200001"},
        {"--checksum-every", "3", "--checksum-every", "3"},
        {"--seed", "4294967296"},
        {"--seed", "1", "--seed", "2"},
        {"--frobnicate"},
        {"--game", ""},
        {"--host", "0"},
        {"--client", "10.0.0.1:4000"},
        {"--client", "localhost:4000"},
        {"--client", "127.0.0.1"},
        {"--clients", "2"},
        {"--forge-tick"},
        {"--host", "4000", "--client", "127.0.0.1:4000"},
        {"--load", ""},
        {"--checkpoint", "12"},
        {"--checkpoint", "x:a.qev"},
        {"--checkpoint", "12:"},
        {"--days", "10", "--checkpoint", "11:a.qev"},
    };
    for (const std::vector<std::string>& asArguments : aCases)
    {
        std::string sLine;
        for (const std::string& sArgument : asArguments)
            sLine += sArgument + " ";
        const SRun run = Start("options", asArguments);
        EXPECT_EQ(run._iExitCode, 2) << sLine << "\n" << run._sOutput;
        EXPECT_NE(run._sOutput.find("usage: qevheadless"), std::string::npos) << sLine << "\n" << run._sOutput;
    }
}

// A save must survive a load unchanged: a year played and saved, loaded in a fresh process and
// saved again gives the same bytes; and 60 more days from the save give the same game as 60
// more days of the process that wrote it, which went on as a loaded game goes on.
TEST_F(HeadlessRunTest, ASaveLoadedInAFreshProcessSavesTheSameBytesAndPlaysOnTheSame)
{
    const fs::path checkpoint = _root / "year.qev";
    const fs::path played = _root / "played.qev";
    const SRun first = Start("first", {"--game", QEV_GAME_DIR, "--seed", "11", "--days", "425", "--checkpoint",
                                       "365:" + checkpoint.string(), "--out", played.string()});
    ASSERT_EQ(first._iExitCode, 0) << first._sOutput;
    const std::string sYear = ReadFile(checkpoint);
    ASSERT_EQ(0u, sYear.find("date=\"1454.5.30\"")) << sYear.substr(0, 200);

    const fs::path again = _root / "again.qev";
    const SRun reload = Start("reload", {"--game", QEV_GAME_DIR, "--seed", "11", "--days", "0", "--load",
                                         checkpoint.string(), "--out", again.string()});
    ASSERT_EQ(reload._iExitCode, 0) << reload._sOutput;
    EXPECT_TRUE(sYear == ReadFile(again)) << "the save changed through a load";

    const fs::path resumed = _root / "resumed.qev";
    const SRun resume = Start("resume", {"--game", QEV_GAME_DIR, "--seed", "11", "--days", "60", "--load",
                                         checkpoint.string(), "--out", resumed.string()});
    ASSERT_EQ(resume._iExitCode, 0) << resume._sOutput;
    const std::string sPlayed = ReadFile(played);
    EXPECT_EQ(0u, sPlayed.find("date=\"1454.7.29\"")) << sPlayed.substr(0, 200);
    EXPECT_TRUE(sPlayed == ReadFile(resumed)) << "the loaded game played on differently";
    const std::vector<std::string> asPlayed = Lines(Checksums("first"));
    const std::vector<std::string> asResumed = Lines(Checksums("resume"));
    ASSERT_EQ(425u, asPlayed.size());
    ASSERT_EQ(60u, asResumed.size());
    EXPECT_EQ(std::vector<std::string>(asPlayed.end() - 60, asPlayed.end()), asResumed);
}

TEST_F(HeadlessRunTest, AFolderWithoutTheWorldFailsWithOne)
{
    const SRun run = Start("empty", {"--game", (_root / "nothing").string(), "--days", "1"});
    EXPECT_EQ(run._iExitCode, 1) << run._sOutput;
    EXPECT_FALSE(fs::exists(_root / "empty" / "save games" / "headless.qev"));
}

TEST_F(HeadlessRunTest, AScriptOfCommandsPlayedTwiceGivesTheSameRunAndChangesTheGame)
{
    fs::create_directories(_root);
    const fs::path script = _root / "script.txt";
    {
        std::ofstream file(script, std::ios::binary);
        file << "# set-up, then players, then the generator moved on\n"
                "0 host setdifficulty={ difficulty=4 }\n"
                "0 host addplayer={ name=\"Ann\" machineid=1 value=yes }\n"
                "1 host set_controller={ machineid=1 country=\"SWE\" }\n"
                "\n"
                "4 1 setrandom={ seed=99 count=2 }\n";
    }
    const std::vector<std::string> asScripted = {"--game", QEV_GAME_DIR, "--seed", "5", "--days", "10",
                                                 "--commands", script.string()};
    const SRun first = Start("first", asScripted);
    ASSERT_EQ(0, first._iExitCode) << first._sOutput;
    const SRun second = Start("second", asScripted);
    ASSERT_EQ(0, second._iExitCode) << second._sOutput;
    const SRun plain = RunWorld("plain", "5", 10);
    ASSERT_EQ(0, plain._iExitCode) << plain._sOutput;

    EXPECT_EQ(Checksums("first"), Checksums("second"));
    EXPECT_TRUE(Save("first") == Save("second"));
    const std::vector<std::string> asScriptedDays = Lines(Checksums("first"));
    const std::vector<std::string> asPlainDays = Lines(Checksums("plain"));
    ASSERT_EQ(10u, asScriptedDays.size());
    ASSERT_EQ(10u, asPlainDays.size());
    EXPECT_NE(asPlainDays, asScriptedDays);
    const std::string sSave = Save("first");
    EXPECT_NE(std::string::npos, sSave.find("difficulty=\"VERY_HARD\""));
    EXPECT_NE(std::string::npos, sSave.find("player=\"SWE\"")) << sSave.substr(0, 200);
    EXPECT_TRUE(ErrorLogLines::Find(_root / "first" / "logs", first._sOutput).empty());
}

TEST_F(HeadlessRunTest, AScriptLineThatDoesNotReadStopsTheRunWithTwo)
{
    fs::create_directories(_root);
    const std::vector<std::string> asLines = {"x host startgame={ }", "1 nobody startgame={ }", "1 host nothing={ }"};
    for (const std::string& sLine : asLines)
    {
        const fs::path script = _root / "bad.txt";
        {
            std::ofstream file(script, std::ios::binary | std::ios::trunc);
            file << sLine << "\n";
        }
        const SRun run = Start("bad", {"--game", QEV_GAME_DIR, "--days", "2", "--commands", script.string()});
        EXPECT_EQ(2, run._iExitCode) << sLine << "\n" << run._sOutput;
        EXPECT_NE(std::string::npos, run._sOutput.find("line 1:")) << run._sOutput;
    }
}

TEST_F(HeadlessRunTest, AColonistSettlesTheNewWorldTheSameOnTwoRuns)
{
    // The Haudenosaunee send colonists to their unowned neighbour Lenape until one settles
    // (an order while one is under way is refused; later ones grow the colony).
    fs::create_directories(_root);
    const fs::path script = _root / "script.txt";
    {
        std::ofstream file(script, std::ios::binary);
        for (int iDay = 0; iDay <= 300; iDay += 25)
            file << iDay << " host send_colonist={ country=\"HAU\" location=220 }\n";
    }
    const fs::path early = _root / "early.qev";
    const std::vector<std::string> asArguments = {"--game", QEV_GAME_DIR, "--seed", "3", "--days", "330",
                                                  "--commands", script.string(), "--checkpoint", "15:" + early.string()};
    const SRun first = Start("first", asArguments);
    ASSERT_EQ(0, first._iExitCode) << first._sOutput;
    const SRun second = Start("second", asArguments);
    ASSERT_EQ(0, second._iExitCode) << second._sOutput;
    EXPECT_EQ(Checksums("first"), Checksums("second"));
    EXPECT_TRUE(Save("first") == Save("second"));

    EXPECT_NE(std::string::npos, ReadFile(early).find("colony_construction=")) << "no colonist was sent";
    const std::string sSave = Save("first");
    const std::size_t iLenape = sSave.find("\n220={");
    ASSERT_NE(std::string::npos, iLenape);
    const std::size_t iNext = sSave.find("\n221={", iLenape);
    EXPECT_NE(std::string::npos, sSave.substr(iLenape, iNext - iLenape).find("owner=\"HAU\"")) << "Lenape was not settled";
    EXPECT_TRUE(ErrorLogLines::Find(_root / "first" / "logs", first._sOutput).empty());
}
