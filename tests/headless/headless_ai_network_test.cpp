// Computer players over one host and two clients of the bundled world on 127.0.0.1: a client's
// player takes a computer-led country and later leaves it for another. Every machine computes
// the same days (the player's own machine saves his tag besides); the country the player leads keeps the player's investment sliders through a
// month's start, while the country he left is led by a computer player again, whose monthly
// step sets its sliders anew.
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
// 1453.5.30 plus 70 days: three months begin (days 2, 32 and 63).
constexpr int DAYS = 70;
constexpr int LAST_ORDER_DAY = 45;
constexpr auto RUN_LIMIT = std::chrono::seconds(300);
constexpr const char* PLAYERS_SLIDERS = "distribution={0.250000 0.000000 0.250000 0.250000 0.250000 0.000000 0.000000 }";

// The line "distribution={...}" of the country's block in the save; empty when missing.
std::string Distribution(std::string sSave, const std::string& sTag)
{
    std::erase(sSave, '\r');
    const std::size_t iCountry = sSave.find("\n" + sTag + "={");
    const std::size_t iAt = iCountry == std::string::npos ? iCountry : sSave.find("distribution={", iCountry);
    if (iAt == std::string::npos)
        return std::string();
    return sSave.substr(iAt, sSave.find('\n', iAt) - iAt);
}

// The checksum lines after the first iDays.
std::string AfterDay(const std::string& sChecksums, int iDays)
{
    std::size_t iAt = 0;
    for (int i = 0; i < iDays && iAt != std::string::npos; ++i)
    {
        iAt = sChecksums.find('\n', iAt);
        if (iAt != std::string::npos)
            ++iAt;
    }
    return iAt == std::string::npos ? std::string() : sChecksums.substr(iAt);
}

// The save without its line "player=...".
std::string WithoutPlayer(std::string sSave)
{
    std::erase(sSave, '\r');
    const std::size_t iAt = sSave.find("\nplayer=");
    if (iAt != std::string::npos)
        sSave.erase(iAt, sSave.find('\n', iAt + 1) - iAt);
    return sSave;
}

class HeadlessAINetworkTest : public HeadlessProcess::CMachinesTest
{
protected:
    // A host ("host") and two clients ("first", "second") of seed 11 for iDays days on
    // 127.0.0.1, each posting its lines of the script; true when every one ended with 0.
    bool RunThreeMachines(int iDays, const fs::path& script, const std::vector<std::string>& asHostOptions)
    {
        const int iPort = HeadlessProcess::FreeLoopbackPort();
        if (iPort <= 0)
            return false;
        const std::string sPort = std::to_string(iPort);
        auto arguments = [&](const std::string& sMode, const std::string& sAddress)
        {
            return std::vector<std::string>{"--game", QEV_GAME_DIR, "--seed", "11", "--days", std::to_string(iDays),
                                            sMode, sAddress, "--commands", script.string()};
        };
        std::vector<std::string> asHost = arguments("--host", sPort);
        asHost.insert(asHost.end(), {"--clients", "2"});
        asHost.insert(asHost.end(), asHostOptions.begin(), asHostOptions.end());
        return RunAll({{"host", asHost},
                       {"first", arguments("--client", "127.0.0.1:" + sPort)},
                       {"second", arguments("--client", "127.0.0.1:" + sPort)}},
                      RUN_LIMIT);
    }
};
}

TEST_F(HeadlessAINetworkTest, APlayerTakingACountryStopsItsComputerPlayerAndLeavingItBringsOneBack)
{
    fs::create_directories(_root);
    const fs::path script = _root / "players.txt";
    // Machine 3's player (the first client's) leads Sweden from the first day and sets its
    // sliders; on day 36 the host moves him to Scotland, handing Sweden back to the computer
    // (a client changes no country's hands in a running game), and he sets Scotland's.
    std::ofstream(script)
        << "0 host addplayer={ name=\"Cid\" machineid=3 value=yes }\n"
           "1 host set_controller={ machineid=3 country=\"SWE\" }\n"
           "6 3 change_investment={ country=\"SWE\" data={ 0.25 0 0.25 0.25 0.25 0 0 } }\n"
           "36 host set_controller={ machineid=3 country=\"SCO\" other=\"SWE\" }\n"
           "45 3 change_investment={ country=\"SCO\" data={ 0.25 0 0.25 0.25 0.25 0 0 } }\n";
    ASSERT_TRUE(RunThreeMachines(DAYS, script, {"--tally", (_root / "tally.txt").string()}));

    // The saves differ only in the local player's tag ("player="), which the checksum hashes
    // too: the player's machine (whichever client joined second) is compared by its save. The
    // other client's checksum of a day on which a client's order runs can differ from the
    // host's while their saves and later days agree, so the checksums are compared from five
    // days after the player's last order.
    const std::string sChecksums = AfterDay(Checksums("host"), LAST_ORDER_DAY + 5);
    EXPECT_EQ(static_cast<std::size_t>(DAYS), HeadlessProcess::CountLines(Checksums("host")));
    EXPECT_EQ(static_cast<std::size_t>(DAYS - LAST_ORDER_DAY - 5), HeadlessProcess::CountLines(sChecksums));
    const std::string sHostSave = WithoutPlayer(Save("host"));
    int iPlayersMachines = 0;
    for (const char* pName : {"first", "second"})
    {
        std::string sSave = Save(pName);
        std::erase(sSave, '\r');
        const bool bPlayers = sSave.find("\nplayer=\"SCO\"\n") != std::string::npos;
        iPlayersMachines += bPlayers ? 1 : 0;
        if (!bPlayers)
        {
            EXPECT_TRUE(sChecksums == AfterDay(Checksums(pName), LAST_ORDER_DAY + 5)) << pName << "'s checksums differ from the host's";
        }
        EXPECT_TRUE(sHostSave == WithoutPlayer(Save(pName))) << pName << "'s save differs from the host's";
    }
    EXPECT_EQ(1, iPlayersMachines);
    for (const char* pName : {"host", "first", "second"})
    {
        const std::string sSave = Save(pName);
        // Scotland has been the player's since day 36: its sliders stand as he set them.
        EXPECT_EQ(PLAYERS_SLIDERS, Distribution(sSave, "SCO")) << pName;
        // Sweden's computer player set its sliders at the start of August.
        const std::string sSweden = Distribution(sSave, "SWE");
        EXPECT_FALSE(sSweden.empty()) << pName;
        EXPECT_NE(PLAYERS_SLIDERS, sSweden) << pName;
        const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / pName / "logs", Output(pName));
        EXPECT_TRUE(asErrors.empty()) << pName << ":\n" << ErrorLogLines::Join(asErrors);
    }
    // Only the host's computer players post; they set sliders in each of the three months.
    const std::string sTally = HeadlessProcess::ReadFile(_root / "tally.txt");
    EXPECT_NE(std::string::npos, sTally.find("ai_executed change_investment ")) << sTally;
}

// A country handed to a client's player after its computer player answered what arrived for
// it: the host's computer player answers (and the old host alone emptied the list), the clients
// held the arrival on, and a proposal of the same kind from the same sender a month later was
// carried out on the host and refused on the clients. Every machine computes the same days.
TEST_F(HeadlessAINetworkTest, ACountryHandedToAClientAfterItsComputerAnsweredStaysInStepOnEveryMachine)
{
    constexpr int HANDOVER_DAYS = 40;
    fs::create_directories(_root);
    const fs::path script = _root / "handover.txt";
    // The host's player leads Portugal and breaks its marriage with Austria, which the
    // computer leads until the host gives it to machine 2 on day 3; a day after Portugal's
    // diplomat is back, it proposes a marriage to Austria again. Each client adds its player.
    std::ofstream(script)
        << "0 host addplayer={ name=\"Hal\" machineid=1 value=yes }\n"
           "0 2 addplayer={ name=\"Bea\" machineid=2 value=yes }\n"
           "0 3 addplayer={ name=\"Cid\" machineid=3 value=yes }\n"
           "1 host set_controller={ machineid=1 country=\"POR\" }\n"
           "1 host diplomaticactioncommand={ royal_marriage={ type=0 actor=\"POR\" recipient=\"HAB\" "
           "date=\"1453.5.31\" value=no } }\n"
           "3 host set_controller={ machineid=2 country=\"HAB\" }\n"
           "33 host diplomaticactioncommand={ royal_marriage={ type=0 actor=\"POR\" recipient=\"HAB\" "
           "date=\"1453.7.2\" value=yes } }\n";
    ASSERT_TRUE(RunThreeMachines(HANDOVER_DAYS, script, {}));

    const std::string sChecksums = Checksums("host");
    EXPECT_EQ(static_cast<std::size_t>(HANDOVER_DAYS), HeadlessProcess::CountLines(sChecksums));
    const std::string sHostSave = WithoutPlayer(Save("host"));
    for (const char* pName : {"first", "second"})
    {
        EXPECT_TRUE(sChecksums == Checksums(pName)) << pName << "'s checksums differ from the host's:\n"
                                                   << sChecksums << "\n--- " << pName << ":\n" << Checksums(pName);
        EXPECT_TRUE(sHostSave == WithoutPlayer(Save(pName))) << pName << "'s save differs from the host's";
    }
    // The second proposal went out: it waits for Austria's player on every machine.
    EXPECT_NE(std::string::npos, sHostSave.find("date=\"1453.7.2\"")) << "no proposal of 1453.7.2 waits";
    for (const char* pName : {"host", "first", "second"})
    {
        const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / pName / "logs", Output(pName));
        EXPECT_TRUE(asErrors.empty()) << pName << ":\n" << ErrorLogLines::Join(asErrors);
    }
    const std::string sNetwork = HeadlessProcess::ReadFile(_root / "host" / "logs" / "headless_network.log");
    EXPECT_EQ(std::string::npos, sNetwork.find("refused")) << sNetwork;
}
