// Runs qevheadless as a program on the bundled world, each run with a user folder of its
// own, and compares what the runs leave behind byte for byte.
#include <gtest/gtest.h>

#include "foundation/errorloglines.h"
#include "headlessprocess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

// The save's text without its carriage returns, for reading.
std::string Unix(std::string sText)
{
    sText.erase(std::remove(sText.begin(), sText.end(), '\r'), sText.end());
    return sText;
}

// The text of a top-level block "key={ ... }" of a save read through Unix, up to the first
// "}" at a line's start.
std::string TopBlock(const std::string& sSave, const std::string& sKey)
{
    const std::size_t iStart = sSave.find("\n" + sKey + "={\n");
    if (iStart == std::string::npos)
        return std::string();
    const std::size_t iEnd = sSave.find("\n}\n", iStart + 1);
    return sSave.substr(iStart + 1, iEnd == std::string::npos ? std::string::npos : iEnd - iStart);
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

    // The same arguments run as "first" and as "second": both end well and leave the same
    // checksums and save. The first run.
    SRun RunTwiceAlike(const std::vector<std::string>& asArguments)
    {
        const SRun first = Start("first", asArguments);
        const SRun second = Start("second", asArguments);
        EXPECT_EQ(0, first._iExitCode) << first._sOutput;
        EXPECT_EQ(0, second._iExitCode) << second._sOutput;
        EXPECT_EQ(Checksums("first"), Checksums("second"));
        EXPECT_TRUE(Save("first") == Save("second")) << "the saves differ";
        return first;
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

// Two years of the bundled world with the default seed ask nothing of the data that it lacks
// (no line of an error channel in the logs or the output), and the computer players govern
// and recruit: they hire advisors, invest, adopt ideas and raise units, and the orders run.
TEST_F(HeadlessRunTest, TwoYearsWriteNoErrorLineAndComputerPlayersHireInvestAdoptIdeasAndRecruit)
{
    const fs::path tally = _root / "tally.txt";
    const SRun run = Start("years", {"--game", QEV_GAME_DIR, "--days", "730", "--tally", tally.string()});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    ASSERT_TRUE(fs::is_regular_file(_root / "years" / "logs" / "headless_error.log"));
    const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / "years" / "logs", run._sOutput);
    EXPECT_TRUE(asErrors.empty()) << ErrorLogLines::Join(asErrors);

    const std::string sTally = ReadFile(tally);
    for (const char* pKeyword : {"change_advisor", "change_investment", "changeidea", "buildunit"})
    {
        for (const char* pKind : {"ai_posted ", "ai_executed "})
        {
            const std::string sKey = pKind + std::string(pKeyword) + " ";
            const std::size_t iAt = sTally.find(sKey);
            ASSERT_NE(std::string::npos, iAt) << sKey << "\n" << sTally;
            EXPECT_GT(std::atoi(sTally.c_str() + iAt + sKey.size()), 0) << sKey;
        }
    }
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
        {"--host", "4000", "--checkpoint", "1:a.qev"},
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
// more days of the process that wrote it, which took the save up as a fresh process does. On
// the checkpoint's day proposals to computer-led countries are still waiting for their
// answers, which a save does not hold, and a naval battle is under way: Sweden's fleet sails
// from Uppland (57) into the Bothnian Sea (261), where three pirate cogs wait for it (the
// ships' targets are not saved either).
TEST_F(HeadlessRunTest, ASaveLoadedInAFreshProcessSavesTheSameBytesAndPlaysOnTheSame)
{
    fs::create_directories(_root);
    const fs::path script = _root / "proposals.txt";
    std::ofstream(script)
        << "345 host move_order={ unit={ id=5 idtype=43 } province=261 location=57 clear=yes }\n"
           "348 host buildunit={ country=\"PIR\" province=261 unit=\"cog\" id={ id=900011 idtype=4712 } "
           "regiment={ id=900012 idtype=4712 } mercenary=1 }\n"
           "348 host buildunit={ country=\"PIR\" province=261 unit=\"cog\" id={ id=900013 idtype=4712 } "
           "regiment={ id=900014 idtype=4712 } mercenary=1 }\n"
           "348 host buildunit={ country=\"PIR\" province=261 unit=\"cog\" id={ id=900015 idtype=4712 } "
           "regiment={ id=900016 idtype=4712 } mercenary=1 }\n"
           "364 host diplomaticactioncommand={ royal_marriage={ type=0 actor=\"FRA\" recipient=\"CAS\" "
           "date=\"1454.5.28\" value=yes } }\n"
           "364 host diplomaticactioncommand={ allianceaction={ type=0 actor=\"BRA\" recipient=\"SAX\" "
           "date=\"1454.5.28\" value=yes } }\n";
    const fs::path checkpoint = _root / "year.qev";
    const fs::path played = _root / "played.qev";
    const SRun first = Start("first", {"--game", QEV_GAME_DIR, "--seed", "11", "--days", "425", "--commands",
                                       script.string(), "--checkpoint", "365:" + checkpoint.string(), "--out",
                                       played.string()});
    ASSERT_EQ(first._iExitCode, 0) << first._sOutput;
    const std::string sYear = ReadFile(checkpoint);
    ASSERT_EQ(0u, sYear.find("date=\"1454.5.30\"")) << sYear.substr(0, 200);
    const std::string sCombats = TopBlock(Unix(sYear), "combat");
    const std::size_t iNaval = sCombats.find("\n    naval_combat={\n        location=261\n");
    ASSERT_NE(std::string::npos, iNaval) << sCombats;
    EXPECT_NE(std::string::npos, sCombats.find("id=900011", iNaval)) << sCombats;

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

// The end save of a run's last day and a checkpoint of that day are one game: the commands the
// day's end posts (on day 3 of seed 7 a computer player orders an army on its way) are executed
// before either is written, so a game loaded from either plays on as the other. A checkpoint on
// the last day leaves an end save equal to it.
TEST_F(HeadlessRunTest, TheEndSaveOfTheLastDayHoldsWhatACheckpointOfThatDayHolds)
{
    const fs::path end = _root / "end.qev";
    const fs::path checkpoint = _root / "checkpoint.qev";
    const fs::path lastCheckpoint = _root / "last-checkpoint.qev";
    const fs::path lastEnd = _root / "last-end.qev";
    const SRun ending = Start("ending", {"--game", QEV_GAME_DIR, "--seed", "7", "--days", "3", "--out", end.string()});
    const SRun through = Start("through", {"--game", QEV_GAME_DIR, "--seed", "7", "--days", "4", "--checkpoint",
                                           "3:" + checkpoint.string(), "--out", (_root / "through.qev").string()});
    const SRun last = Start("last", {"--game", QEV_GAME_DIR, "--seed", "7", "--days", "3", "--checkpoint",
                                     "3:" + lastCheckpoint.string(), "--out", lastEnd.string()});
    ASSERT_EQ(0, ending._iExitCode) << ending._sOutput;
    ASSERT_EQ(0, through._iExitCode) << through._sOutput;
    ASSERT_EQ(0, last._iExitCode) << last._sOutput;
    const std::string sEnd = ReadFile(end);
    ASSERT_EQ(0u, sEnd.find("date=\"1453.6.2\"")) << sEnd.substr(0, 200);
    EXPECT_TRUE(sEnd == ReadFile(checkpoint)) << "the end save and the checkpoint of day 3 differ";
    EXPECT_TRUE(ReadFile(lastCheckpoint) == ReadFile(checkpoint));
    EXPECT_TRUE(ReadFile(lastEnd) == ReadFile(lastCheckpoint)) << "the end save after a checkpoint on the last day";
}

// A new game and the same game saved before its first day and loaded play the same month: the
// save holds where the synchronised generator stands after the start's draws.
TEST_F(HeadlessRunTest, ANewGameAndItsStartSavedAndLoadedPlayTheSameMonth)
{
    const fs::path start = _root / "start.qev";
    const SRun saving = Start("saving", {"--game", QEV_GAME_DIR, "--seed", "3", "--days", "0", "--out", start.string()});
    ASSERT_EQ(saving._iExitCode, 0) << saving._sOutput;
    const std::string sStart = ReadFile(start);
    ASSERT_EQ(0u, sStart.find("date=\"1453.5.30\"")) << sStart.substr(0, 200);
    ASSERT_NE(std::string::npos, Unix(sStart).find("\nsetrandom={\n    seed=3\n    count=")) << sStart.substr(0, 400);

    const SRun fresh = RunWorld("fresh", "3", 30);
    ASSERT_EQ(fresh._iExitCode, 0) << fresh._sOutput;
    const SRun loaded = Start("loaded", {"--game", QEV_GAME_DIR, "--seed", "3", "--days", "30", "--load", start.string()});
    ASSERT_EQ(loaded._iExitCode, 0) << loaded._sOutput;
    const std::vector<std::string> asFresh = Lines(Checksums("fresh"));
    ASSERT_EQ(30u, asFresh.size());
    EXPECT_EQ(asFresh, Lines(Checksums("loaded")));
    EXPECT_TRUE(Save("fresh") == Save("loaded")) << "the loaded game played on differently";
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
    const SRun first = RunTwiceAlike(asArguments);
    ASSERT_EQ(0, first._iExitCode) << first._sOutput;

    EXPECT_NE(std::string::npos, ReadFile(early).find("colony_construction=")) << "no colonist was sent";
    const std::string sSave = Save("first");
    const std::size_t iLenape = sSave.find("\n220={");
    ASSERT_NE(std::string::npos, iLenape);
    const std::size_t iNext = sSave.find("\n221={", iLenape);
    EXPECT_NE(std::string::npos, sSave.substr(iLenape, iNext - iLenape).find("owner=\"HAU\"")) << "Lenape was not settled";
    EXPECT_TRUE(ErrorLogLines::Find(_root / "first" / "logs", first._sOutput).empty());
}

namespace
{
// The rest of the line after the first "field" from the position.
std::string FieldAfter(const std::string& sText, const std::string& sField, std::size_t iFrom = 0)
{
    const std::size_t iAt = sText.find(sField, iFrom);
    if (iAt == std::string::npos)
        return std::string();
    const std::size_t iValue = iAt + sField.size();
    return sText.substr(iValue, sText.find('\n', iValue) - iValue);
}

// After every "key" of the save's own text but the first ones skipped, the value of the next
// "field" replaced by the text; the save's line ends stay as they are.
std::string ReplaceValues(std::string sSave, const std::string& sKey, const std::string& sField, const std::string& sValue,
                          int iSkipped = 0)
{
    for (std::size_t iAt = sSave.find(sKey); iAt != std::string::npos; iAt = sSave.find(sKey, iAt + 1))
    {
        const std::size_t iField = sSave.find(sField, iAt);
        if (iSkipped-- > 0 || iField == std::string::npos)
            continue;
        const std::size_t iValue = iField + sField.size();
        sSave.replace(iValue, sSave.find_first_of("\r\n", iValue) - iValue, sValue);
    }
    return sSave;
}

// The save without the synchronised generator's state, as a save of before it was saved: a
// game loaded from it draws from the seed it is given, so each seed plays it its own way.
std::string WithoutGenerator(std::string sSave)
{
    const std::size_t iAt = sSave.find("\nsetrandom={");
    if (iAt != std::string::npos)
        sSave.erase(iAt + 1, sSave.find('\n', sSave.find('}', iAt)) - iAt);
    return sSave;
}

void WriteFile(const fs::path& path, const std::string& sText)
{
    std::ofstream file(path, std::ios::binary);
    file << sText;
}

// One centre of trade as the save's trade block holds it.
struct SCentre
{
    int _iLocation = 0;
    double _fStagnation = 0;
    int _iLevel = 0;
    int _iHighestEntry = 0;    // the most merchants one country keeps there
    double _fShares = 0;       // the countries' yearly income from it, as the month paid it
    bool _bEnRoute = false;
};

std::vector<SCentre> Centres(const std::string& sSave)
{
    const std::string sTrade = TopBlock(Unix(sSave), "trade");
    std::vector<SCentre> aCentres;
    const std::string sOpen = "\n    cot={\n";
    for (std::size_t iAt = sTrade.find(sOpen); iAt != std::string::npos; iAt = sTrade.find(sOpen, iAt + 1))
    {
        const std::string sBlock = sTrade.substr(iAt, sTrade.find("\n    }\n", iAt + 1) - iAt);
        SCentre centre;
        centre._iLocation = std::atoi(FieldAfter(sBlock, "\n        location=").c_str());
        centre._fStagnation = std::atof(FieldAfter(sBlock, "\n        stagnation=").c_str());
        centre._iLevel = std::atoi(FieldAfter(sBlock, "\n        level=").c_str());
        const std::string sEntryLevel = "\n            level=";
        for (std::size_t iEntry = sBlock.find(sEntryLevel); iEntry != std::string::npos; iEntry = sBlock.find(sEntryLevel, iEntry + 1))
            centre._iHighestEntry = std::max(centre._iHighestEntry, std::atoi(FieldAfter(sBlock, sEntryLevel, iEntry).c_str()));
        const std::string sShare = "\n            value=";
        for (std::size_t iEntry = sBlock.find(sShare); iEntry != std::string::npos; iEntry = sBlock.find(sShare, iEntry + 1))
            centre._fShares += std::atof(FieldAfter(sBlock, sShare, iEntry).c_str());
        centre._bEnRoute = sBlock.find("enroute=") != std::string::npos;
        aCentres.push_back(centre);
    }
    return aCentres;
}

std::vector<int> Stagnated(const std::string& sSave)
{
    const std::string sTrade = TopBlock(Unix(sSave), "trade");
    std::vector<int> aiSeats;
    const std::string sField = "\n    stagnated=";
    for (std::size_t iAt = sTrade.find(sField); iAt != std::string::npos; iAt = sTrade.find(sField, iAt + 1))
        aiSeats.push_back(std::atoi(FieldAfter(sTrade, sField, iAt).c_str()));
    return aiSeats;
}

std::string ProvinceBlock(const std::string& sSave, int iId) { return TopBlock(Unix(sSave), std::to_string(iId)); }

// The bundled define: a monopoly from 6 merchants.
const int MONOPOLY = 6;
}

// Ten years cannot show a centre vanish or be founded on the bundled world: at most
// (1 + 1 + 2) / 12 = 1/3 stagnation a month (a monopoly, under 8 merchants, under two
// payments) takes 300 months to reach 100 from 0, and each arrival sets it back to -0.01;
// the world opens with 15 centres for 191 owned provinces (a target of 191 / 35 = 5), and
// even all of its 319 provinces owned would ask for 9. What a month does is the same
// whatever the month: every centre's stagnation moves by the written delta / 12, and in a
// state where centres have stagnated those are removed, their seats barred, and one centre
// is founded while fewer stand than the owned provinces ask for.
TEST_F(HeadlessRunTest, CentresOfTradeStagnateVanishAndAreFoundedInTheMonthsStep)
{
    const fs::path july = _root / "july.qev";
    const SRun played = Start("played", {"--game", QEV_GAME_DIR, "--seed", "7", "--days", "62", "--out", july.string()});
    ASSERT_EQ(0, played._iExitCode) << played._sOutput;
    const std::string sJuly = ReadFile(july);
    ASSERT_EQ(0u, sJuly.find("date=\"1453.7.31\"")) << sJuly.substr(0, 100);

    // A month: a centre that no merchant reaches moves by its delta.
    const fs::path august = _root / "august.qev";
    const SRun month = Start("month", {"--game", QEV_GAME_DIR, "--seed", "7", "--days", "1", "--load", july.string(),
                                       "--out", august.string()});
    ASSERT_EQ(0, month._iExitCode) << month._sOutput;
    const std::vector<SCentre> aBefore = Centres(sJuly);
    const std::vector<SCentre> aAfter = Centres(ReadFile(august));
    ASSERT_EQ(15u, aBefore.size());
    ASSERT_EQ(aBefore.size(), aAfter.size());
    int iChecked = 0;
    for (std::size_t i = 0; i < aBefore.size(); ++i)
    {
        const SCentre& before = aBefore[i];
        const SCentre& after = aAfter[i];
        ASSERT_EQ(before._iLocation, after._iLocation);
        // The merchants placed are paid from the centre's trade.
        if (after._iLevel > 0)
        {
            EXPECT_GT(after._fShares, 0.0) << "centre in " << after._iLocation;
        }
        if (before._bEnRoute || before._iLevel != after._iLevel)
            continue;
        ++iChecked;
        double fDelta = before._iHighestEntry >= MONOPOLY ? 1 : 0;
        for (int iAbove : {19, 15, 12})
            fDelta -= before._iLevel > iAbove ? 0.5 : 0;
        fDelta += before._iLevel < 8 ? 1 : 0;
        // The payments' term depends on the members, which the save does not list.
        bool bFound = false;
        for (double fPayments : {-0.5, 1.15, 2.0})
            bFound = bFound || std::abs(after._fStagnation - before._fStagnation - (fDelta + fPayments) / 12) < 0.0015;
        EXPECT_TRUE(bFound) << "centre in " << before._iLocation << ": " << before._fStagnation << " to "
                            << after._fStagnation << " at level " << before._iLevel;
    }
    EXPECT_GT(iChecked, 0);

    // All but the first four centres stagnated: they go, one centre is founded (4 < 5), and
    // the stagnated list keeps the removed seats but the oldest.
    const fs::path stagnated = _root / "stagnated.qev";
    WriteFile(stagnated, ReplaceValues(sJuly, "\n    cot={", "stagnation=", "100.000000", 4));
    const std::vector<SCentre> aEdited = Centres(ReadFile(stagnated));
    ASSERT_EQ(11, std::count_if(aEdited.begin(), aEdited.end(), [](const SCentre& centre) { return centre._fStagnation == 100; }));
    const std::vector<std::string> asMonth = {"--game", QEV_GAME_DIR, "--seed", "7", "--days", "1", "--load",
                                              stagnated.string()};
    const SRun first = RunTwiceAlike(asMonth);
    ASSERT_EQ(0, first._iExitCode) << first._sOutput;
    EXPECT_TRUE(ErrorLogLines::Find(_root / "first" / "logs", first._sOutput).empty());

    const std::string sSave = Save("first");
    const std::vector<SCentre> aLeft = Centres(sSave);
    ASSERT_EQ(5u, aLeft.size());
    std::vector<int> aiRemoved;
    for (std::size_t i = 4; i < aBefore.size(); ++i)
        aiRemoved.push_back(aBefore[i]._iLocation);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(aBefore[i]._iLocation, aLeft[i]._iLocation);
    const int iFounded = aLeft[4]._iLocation;
    EXPECT_EQ(aiRemoved.end(), std::find(aiRemoved.begin(), aiRemoved.end(), iFounded)) << iFounded;
    // The founder's owner keeps its one merchant; the new centre has had its first month.
    EXPECT_EQ(1, aLeft[4]._iLevel);
    EXPECT_GT(aLeft[4]._fStagnation, 0.0);
    EXPECT_EQ(std::vector<int>(aiRemoved.begin() + 1, aiRemoved.end()), Stagnated(sSave));
    EXPECT_NE(std::string::npos, ProvinceBlock(sSave, iFounded).find("1453.8.1={\n            cot=yes")) << iFounded;
    for (int iSeat : aiRemoved)
        EXPECT_NE(std::string::npos, ProvinceBlock(sSave, iSeat).find("1453.8.1={\n            cot=no")) << iSeat;
}

// A missionary works 720 days and two for each unit of distance from the capital, so no
// run of the test's length sees one finish: Persia (shiite, Armenia orthodox) and the Papal
// State (catholic, Rhodes orthodox) borrow the cost and send theirs through the orders on the
// first day, before their computer players spend the loans on buildings, and the saved work is
// then made due on the day of the save. Of the seeds, the first under which a missionary
// converts is played twice.
TEST_F(HeadlessRunTest, AMissionarySentByItsCountryConvertsACityTheSameOnTwoRuns)
{
    fs::create_directories(_root);
    const fs::path script = _root / "script.txt";
    WriteFile(script, "0 host take_bank_loan={ country=\"PER\" id={ id=900001 idtype=4712 } }\n"
                      "0 host take_bank_loan={ country=\"PAP\" id={ id=900002 idtype=4712 } }\n"
                      "1 host send_missionary={ country=\"PER\" location=99 }\n"
                      "1 host send_missionary={ country=\"PAP\" location=205 }\n");
    const fs::path sent = _root / "sent.qev";
    const SRun sending = Start("sending", {"--game", QEV_GAME_DIR, "--seed", "7", "--days", "6", "--commands",
                                           script.string(), "--out", sent.string()});
    ASSERT_EQ(0, sending._iExitCode) << sending._sOutput;
    const std::string sSent = ReadFile(sent);
    ASSERT_EQ(0u, sSent.find("date=\"1453.6.5\"")) << sSent.substr(0, 100);
    const struct
    {
        int iProvince;
        const char* pCountry;
        const char* pReligion;
    } aMissions[] = {{99, "PER", "shiite"}, {205, "PAP", "catholic"}};
    for (const auto& mission : aMissions)
    {
        const std::string sProvince = ProvinceBlock(sSent, mission.iProvince);
        const std::size_t iWork = sProvince.find("missionary_construction={");
        ASSERT_NE(std::string::npos, iWork) << mission.iProvince;
        EXPECT_EQ("\"1453.5.31\"", FieldAfter(sProvince, "start_date=", iWork));
        EXPECT_LE("\"1455.", FieldAfter(sProvince, "\n        date=", iWork)) << mission.iProvince;
        EXPECT_EQ(std::string("\"") + mission.pCountry + "\"", FieldAfter(sProvince, "country=", iWork));
    }
    const fs::path due = _root / "due.qev";
    WriteFile(due, WithoutGenerator(ReplaceValues(sSent, "missionary_construction={", "\n        date=", "\"1453.6.5\"")));

    std::vector<std::string> asArguments;
    int iConverted = 0;
    for (int iSeed = 1; iSeed <= 20 && iConverted == 0; ++iSeed)
    {
        asArguments = {"--game", QEV_GAME_DIR, "--seed", std::to_string(iSeed), "--days", "1", "--load", due.string()};
        const SRun run = Start("first", asArguments);
        ASSERT_EQ(0, run._iExitCode) << run._sOutput;
        EXPECT_TRUE(ErrorLogLines::Find(_root / "first" / "logs", run._sOutput).empty());
        const std::string sSave = Save("first");
        for (const auto& mission : aMissions)
        {
            const std::string sProvince = ProvinceBlock(sSave, mission.iProvince);
            // Done either way: converted or left with a revolt.
            EXPECT_EQ(std::string::npos, sProvince.find("missionary_construction")) << mission.iProvince;
            if (FieldAfter(sProvince, "\n    religion=") == mission.pReligion)
            {
                iConverted = mission.iProvince;
                EXPECT_NE(std::string::npos, sProvince.find(std::string("1453.6.6={\n            religion=\"") + mission.pReligion))
                    << sProvince;
            }
        }
    }
    ASSERT_NE(0, iConverted) << "no missionary converted under 20 seeds";
    const SRun second = Start("second", asArguments);
    ASSERT_EQ(0, second._iExitCode) << second._sOutput;
    EXPECT_EQ(Checksums("first"), Checksums("second"));
    EXPECT_TRUE(Save("first") == Save("second"));
}

// A save of the 1600s whose province history records an abandoned colony (its owner and
// controller changed to no country, as the game writes it) loads and plays on without an
// Error line; the same save cut short, or empty, is refused as damaged and the driver ends
// with 1, writing no save.
TEST_F(HeadlessRunTest, AClean1600sSaveLoadsWithoutAnErrorAndADamagedOneEndsTheRunWithOne)
{
    const fs::path start = _root / "start.qev";
    const SRun first = Start("first", {"--game", QEV_GAME_DIR, "--seed", "3", "--days", "1", "--out", start.string()});
    ASSERT_EQ(first._iExitCode, 0) << first._sOutput;
    std::string sSave = ReadFile(start);
    ASSERT_EQ(0u, sSave.find("date=\"1453.5.31\"")) << sSave.substr(0, 80);
    sSave.replace(0, std::string("date=\"1453.5.31\"").size(), "date=\"1605.3.1\"");
    const std::size_t iHistory = sSave.find("\n    history={", sSave.find("\n1={"));
    ASSERT_NE(std::string::npos, iHistory);
    sSave.insert(sSave.find('\n', iHistory + 1) + 1,
                 "        1519.4.2={\r\n            owner=\"---\"\r\n            controller=\"---\"\r\n        }\r\n");
    const fs::path later = _root / "later.qev";
    std::ofstream(later, std::ios::binary) << sSave;

    const SRun loaded = Start("loaded", {"--game", QEV_GAME_DIR, "--seed", "3", "--days", "1", "--load", later.string()});
    ASSERT_EQ(loaded._iExitCode, 0) << loaded._sOutput;
    EXPECT_EQ(0u, Save("loaded").find("date=\"1605.3.2\"")) << Save("loaded").substr(0, 80);
    const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / "loaded" / "logs", loaded._sOutput);
    EXPECT_TRUE(asErrors.empty()) << ErrorLogLines::Join(asErrors);

    for (const std::string& sDamaged : {sSave.substr(0, sSave.size() * 92 / 100), std::string()})
    {
        std::ofstream(later, std::ios::binary | std::ios::trunc) << sDamaged;
        const SRun refused =
            Start("refused", {"--game", QEV_GAME_DIR, "--seed", "3", "--days", "1", "--load", later.string()});
        EXPECT_EQ(refused._iExitCode, 1) << refused._sOutput;
        EXPECT_NE(std::string::npos, refused._sOutput.find("damaged save")) << refused._sOutput;
        EXPECT_FALSE(fs::exists(_root / "refused" / "save games" / "headless.qev"));
    }
}

// Poland leads Lithuania in a personal union from the start. A senior ruler's successor may
// take the junior country over when the senior owns more provinces than the junior, with a
// chance of ten per point of stability and ten for luck; the bundled Poland owns fewer than
// Lithuania. The save of the first day is arranged so that it may: two Lithuanian provinces
// are Poland's, Poland has three points of stability and luck (and may move no policy slider
// for a while, which its computer player would pay a point for), and its ruler took the throne
// in year 2, so that the death check, whose chance grows with the years of a reign, takes him
// within weeks. Of the seeds, the first under which Lithuania is inherited is played twice.
TEST_F(HeadlessRunTest, AJuniorOfAPersonalUnionIsInheritedWhenTheSeniorsRulerDies)
{
    const fs::path start = _root / "start.qev";
    const SRun first = Start("start", {"--game", QEV_GAME_DIR, "--seed", "3", "--days", "1", "--out", start.string()});
    ASSERT_EQ(first._iExitCode, 0) << first._sOutput;
    std::string sSave = ReadFile(start);
    const std::string sStart = Unix(sSave);
    const std::string sLithuania = TopBlock(sStart, "LIT");
    ASSERT_NE(std::string::npos, sLithuania.find("\n    army={")) << "Lithuania starts without an army";
    ASSERT_NE(std::string::npos, sLithuania.find("\n    navy={")) << "Lithuania starts without a navy";
    const std::string sUnion = "\n    union={\n        first=\"POL\"\n        second=\"LIT\"\n";
    ASSERT_NE(std::string::npos, TopBlock(sStart, "diplomacy").find(sUnion));
    const std::vector<int> aiKept = {75, 76, 77, 80};
    for (int iId : {75, 76, 77, 78, 79, 80})
        ASSERT_EQ("\"LIT\"", FieldAfter(ProvinceBlock(sSave, iId), "\n    owner=")) << iId;
    for (const char* pProvince : {"\n78={", "\n79={"})
    {
        sSave = ReplaceValues(sSave, pProvince, "\n    owner=", "\"POL\"");
        sSave = ReplaceValues(sSave, pProvince, "\n    controller=", "\"POL\"");
    }
    sSave = ReplaceValues(sSave, "\nPOL={", "\n    stability=", "3.000000");
    sSave = ReplaceValues(sSave, "\nPOL={", "\n    last_policy_change=", "1460.1.1");
    const std::size_t iPoland = sSave.find("\nPOL={");
    const std::size_t iStability = sSave.find("\n    stability=", iPoland);
    sSave.insert(sSave.find('\n', iStability + 1) + 1, "    luck=yes\r\n");
    const std::string sReign = "\n        1447.6.25={";
    const std::size_t iReign = sSave.find(sReign, iPoland);
    ASSERT_NE(std::string::npos, iReign);
    ASSERT_NE(std::string::npos, sSave.find("monarch={", iReign)) << "the reign is not the ruler's";
    sSave.replace(iReign, sReign.size(), "\n        2.6.25={");
    // Every country's relation with Poland and Lithuania holds a truce from a war just ended,
    // so that no neighbour's computer player takes one of the provinces in these weeks.
    for (const char* pRelation : {"\n    POL={\r\n", "\n    LIT={\r\n"})
    {
        for (std::size_t iAt = sSave.find(pRelation); iAt != std::string::npos; iAt = sSave.find(pRelation, iAt + 1))
            sSave.insert(iAt + std::strlen(pRelation), "        last_war=1453.5.1\r\n");
    }
    const fs::path arranged = _root / "arranged.qev";
    WriteFile(arranged, WithoutGenerator(sSave));

    std::vector<std::string> asArguments;
    std::string sInherited;
    for (int iSeed = 1; iSeed <= 10 && sInherited.empty(); ++iSeed)
    {
        asArguments = {"--game", QEV_GAME_DIR, "--seed", std::to_string(iSeed), "--days", "60", "--load", arranged.string()};
        const SRun run = Start("first", asArguments);
        ASSERT_EQ(0, run._iExitCode) << run._sOutput;
        const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / "first" / "logs", run._sOutput);
        EXPECT_TRUE(asErrors.empty()) << ErrorLogLines::Join(asErrors);
        if (FieldAfter(ProvinceBlock(Save("first"), 76), "\n    owner=") == "\"POL\"")
            sInherited = Save("first");
    }
    ASSERT_FALSE(sInherited.empty()) << "Lithuania was not inherited under 10 seeds";

    // The new ruler's day is the day of the takeover: Lithuania's provinces are Poland's from
    // then, with their cores left as they were; its units are gone and so is the union.
    const std::string sPoland = TopBlock(Unix(sInherited), "POL");
    const std::string sCrowned = "={\n            monarch={";
    const std::size_t iCrowned = sPoland.rfind(sCrowned);
    ASSERT_NE(std::string::npos, iCrowned);
    const std::size_t iDate = sPoland.rfind("\n        ", iCrowned) + 9;
    const std::string sDay = sPoland.substr(iDate, iCrowned - iDate);
    ASSERT_NE("2.6.25", sDay) << "Poland's ruler did not die";
    for (int iId : aiKept)
    {
        const std::string sProvince = ProvinceBlock(sInherited, iId);
        EXPECT_EQ("\"POL\"", FieldAfter(sProvince, "\n    owner=")) << iId;
        EXPECT_EQ("\"POL\"", FieldAfter(sProvince, "\n    controller=")) << iId;
        EXPECT_EQ("\"LIT\"", FieldAfter(sProvince, "\n    core=")) << iId;
        EXPECT_NE(std::string::npos, sProvince.find("\n        " + sDay + "={\n            owner=\"POL\"")) << iId << " on " << sDay;
    }
    const std::string sJunior = TopBlock(Unix(sInherited), "LIT");
    EXPECT_EQ(std::string::npos, sJunior.find("\n    army={"));
    EXPECT_EQ(std::string::npos, sJunior.find("\n    navy={"));
    EXPECT_EQ(std::string::npos, TopBlock(Unix(sInherited), "diplomacy").find(sUnion));

    const SRun second = Start("second", asArguments);
    ASSERT_EQ(0, second._iExitCode) << second._sOutput;
    EXPECT_EQ(Checksums("first"), Checksums("second"));
    EXPECT_TRUE(sInherited == Save("second"));
}
