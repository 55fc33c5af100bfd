// One host and two clients of the bundled world as three qevheadless processes on 127.0.0.1:
// every machine executes the same days in the same order and so writes the same per-day
// checksums and the same save; a daily tick forged by a client is refused by the host. The host
// declares a war for one computer country and makes peace for both, which every machine carries
// out alike, as they do every other kind of diplomatic action the host proposes and answers,
// while a client's forged declaration and answer are refused. A script of unit orders
// (merge, split, move, recruit, disband) takes the same effect over three machines as on one, while
// the clients' forged unit orders change nothing. A vassalage made over three machines and
// aged a decade in its save is annexed over three machines that all continue that save. A
// client takes no country another machine's player leads and speaks for no other player.
#include "foundation/errorloglines.h"
#include "headlessprocess.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using HeadlessProcess::CountLines;
using HeadlessProcess::ReadFile;

constexpr int DAYS = 40;
// Far above what three sanitised processes need; only a hang reaches it.
constexpr auto RUN_LIMIT = std::chrono::seconds(300);

class HeadlessNetworkTest : public HeadlessProcess::CMachinesTest
{
protected:
    std::vector<std::string> Arguments(const std::string& sMode, const std::string& sAddress, int iDays = DAYS) const
    {
        std::vector<std::string> asArguments = {"--game", QEV_GAME_DIR, "--seed", "11", "--days", std::to_string(iDays)};
        if (!sMode.empty())
            asArguments.insert(asArguments.end(), {sMode, sAddress});
        return asArguments;
    }

    // No machine logged an error line and the host refused nothing.
    void ExpectCleanRun(const std::vector<std::string>& asNames) const
    {
        for (const std::string& sName : asNames)
        {
            const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / sName / "logs", Output(sName));
            EXPECT_TRUE(asErrors.empty()) << sName << ":\n" << ErrorLogLines::Join(asErrors);
        }
        const std::string sNetwork = ReadFile(_root / asNames.front() / "logs" / "headless_network.log");
        EXPECT_EQ(std::string::npos, sNetwork.find("refused")) << sNetwork;
    }
};

// In the save text, sFrom replaced by sTo inside the first block "    <sBlock>={" of the
// top-level block "<sOuter>={"; false when one of them is not there.
bool EditSavedValue(std::string& sSave, const std::string& sOuter, const std::string& sBlock, const std::string& sFrom,
                    const std::string& sTo)
{
    const std::size_t iOuter = sSave.find("\n" + sOuter + "={");
    const std::size_t iBlock = iOuter == std::string::npos ? iOuter : sSave.find("\n    " + sBlock + "={", iOuter);
    if (iBlock == std::string::npos)
        return false;
    const std::size_t iEnd = sSave.find("\n    }", iBlock);
    const std::size_t iAt = sSave.find(sFrom, iBlock);
    if (iAt == std::string::npos || iAt > iEnd)
        return false;
    sSave.replace(iAt, sFrom.size(), sTo);
    return true;
}

std::size_t CountOf(const std::string& sText, const std::string& sPart)
{
    std::size_t iCount = 0;
    for (std::size_t iAt = sText.find(sPart); iAt != std::string::npos; iAt = sText.find(sPart, iAt + 1))
        ++iCount;
    return iCount;
}

std::string WithoutSpace(std::string sText)
{
    std::erase_if(sText, [](unsigned char c) { return std::isspace(c) != 0; });
    return sText;
}
}

TEST_F(HeadlessNetworkTest, HostAndTwoClientsRunTheSameDaysAndTheHostRefusesForgedCommands)
{
    const int iPort = HeadlessProcess::FreeLoopbackPort();
    ASSERT_GT(iPort, 0);
    const std::string sPort = std::to_string(iPort);
    const std::string sHost = "127.0.0.1:" + sPort;
    // The host's set-up command reaches every machine; the forger's host-only commands and its
    // orders for a country it does not lead do not.
    fs::create_directories(_root);
    const fs::path hostScript = _root / "host-script.txt";
    const fs::path forgerScript = _root / "forger-script.txt";
    // Sweden declares war on Denmark; once its diplomats' pause is over it asks for a white
    // peace, which the authority accepts in Denmark's name on the same day. A player of a
    // machine that is not connected leads Sweden, so that no computer player sends its
    // diplomats to Denmark in between (an embargo would start the pause again).
    std::ofstream(hostScript)
        << "0 host addplayer={ name=\"Ann\" machineid=9 value=yes }\n"
           "1 host set_controller={ machineid=9 country=\"SWE\" }\n"
           "1 host setdifficulty={ difficulty=4 }\n"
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
    // --- the standing ties, access, gifts and money actions ---
    // Milan guarantees Florence, Scotland warns England, Bohemia is given access through Saxony,
    // Morocco insults Tunis, Aragon sends Naples a gift, Poland claims the Austrian throne,
    // Lithuania pays its union's senior Poland subsidies (two that cannot fall out), Burgundy's
    // loan to Scotland is taken and Venice's sale of Dalmatia to Hungary accepted, each
    // proposal answered on its day.
    std::ofstream(hostScript, std::ios::app)
        << "4 host diplomaticactioncommand={ guaranteeaction={ type=0 actor=\"MLN\" recipient=\"FLO\" "
           "date=\"1453.6.2\" value=yes } }\n"

           "4 host diplomaticactioncommand={ milaccess={ type=0 actor=\"BOH\" recipient=\"SAX\" "
           "date=\"1453.6.2\" value=yes } }\n"
           "4 host diplomaticactioncommand={ milaccess={ type=2 actor=\"BOH\" recipient=\"SAX\" "
           "date=\"1453.6.2\" value=yes } }\n"
           "4 host diplomaticactioncommand={ insultaction={ type=0 actor=\"MOR\" recipient=\"TUN\" "
           "date=\"1453.6.2\" value=yes } }\n"
           "4 host diplomaticactioncommand={ giftaction={ type=0 actor=\"ARA\" recipient=\"NAP\" "
           "date=\"1453.6.2\" value=yes } }\n"
           "4 host diplomaticactioncommand={ claimaction={ type=0 actor=\"POL\" recipient=\"HAB\" "
           "date=\"1453.6.2\" value=yes } }\n"

           "4 host diplomaticactioncommand={ offerloan={ type=0 actor=\"BUR\" recipient=\"SCO\" "
           "date=\"1453.6.2\" value=yes amount=100 duration=5 interest=5 loan={ id=900010 idtype=4712 } } }\n"
           "4 host diplomaticactioncommand={ offerloan={ type=2 actor=\"BUR\" recipient=\"SCO\" "
           "date=\"1453.6.2\" value=yes amount=100 duration=5 interest=5 loan={ id=900010 idtype=4712 } } }\n"
           // Before the computer players' own diplomats go: Scotland's first proposal goes to
           // England, Lithuania's may go to a declaration of war, and Venice's diplomats to
           // proposals of its own from the second day, which would leave it none to close the
           // sale with.
           "1 host diplomaticactioncommand={ warningaction={ type=0 actor=\"SCO\" recipient=\"ENG\" "
           "date=\"1453.5.30\" value=yes } }\n"
           "1 host diplomaticactioncommand={ warsubsidy={ type=0 actor=\"LIT\" recipient=\"POL\" "
           "date=\"1453.5.30\" value=yes duration=12 amount=50 } }\n"
           "1 host diplomaticactioncommand={ sellprov={ type=0 actor=\"VEN\" recipient=\"HUN\" "
           "date=\"1453.5.30\" value=yes province=192 amount=100 } }\n"
           "1 host diplomaticactioncommand={ sellprov={ type=2 actor=\"VEN\" recipient=\"HUN\" "
           "date=\"1453.5.30\" value=yes province=192 amount=100 } }\n";
    // --- end of the standing ties, access, gifts and money actions ---
    std::ofstream(forgerScript)
        << "2 client setrandom={ seed=5 count=0 }\n"
           "2 client go_bankrupt={ country=\"SWE\" }\n"
           "2 client change_maintenance={ country=\"SWE\" land_maintenance=0.5 naval_maintenance=0.5 }\n"
           "2 client conquercommand={ province=1 owner=\"SWE\" }\n"
           // A cheat is a single-player matter: the host drops it before asking who sent it.
           "2 client debug={ name=\"cash\" country=\"SWE\" amount=1000 }\n"
           // So is a tutorial page's effect: this one would set Sweden's flag.
           "2 client tutorial={ file=\"08_time.txt\" page=1 country=\"SWE\" }\n"
           // England's: France's computer player has sent its diplomat by then, and a declaration
           // without one is dropped before the host asks who sent it.
           "3 client diplomaticactioncommand={ declarewar={ type=0 actor=\"ENG\" recipient=\"SWE\" "
           "date=\"1453.6.1\" value=yes } }\n";

    std::vector<std::string> asHost = Arguments("--host", sPort);
    asHost.insert(asHost.end(), {"--clients", "2", "--commands", hostScript.string()});
    std::vector<std::string> asForger = Arguments("--client", sHost);
    asForger.insert(asForger.end(), {"--forge-tick", "--commands", forgerScript.string()});
    ASSERT_TRUE(RunAll({{"host", asHost}, {"first", Arguments("--client", sHost)}, {"forger", asForger}}, RUN_LIMIT));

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
        const std::string sPlain = WithoutSpace(sSave);
        EXPECT_NE(std::string::npos, sPlain.find("alliance={first=\"BRA\"second=\"SAX\""));
        EXPECT_NE(std::string::npos, sPlain.find("royal_marriage={first=\"FRA\"second=\"CAS\""));
        EXPECT_NE(std::string::npos, sPlain.find("trade_refusal=yes"));
        EXPECT_EQ(std::string::npos, sPlain.find("trade_agreement={first=\"POR\"second=\"ENG\""));
        // The standing ties, the subsidies, the loan taken and the province sold.
        EXPECT_NE(std::string::npos, sPlain.find("guarantee={first=\"MLN\"second=\"FLO\""));
        EXPECT_NE(std::string::npos, sPlain.find("warning={first=\"SCO\"second=\"ENG\""));
        EXPECT_NE(std::string::npos, sPlain.find("subsidies={first=\"LIT\"second=\"POL\""));
        EXPECT_NE(std::string::npos, sPlain.find("loan={id={id=900010idtype=4712}lender=\"BUR\""));
        EXPECT_NE(std::string::npos, sPlain.find("192={flags={}owner=\"HUN\""));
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
    // A cheat and a tutorial page no client may send at all: refused before their fields are
    // looked at.
    EXPECT_NE(std::string::npos, sNetwork.find("Command 288 refused from machine ")) << sNetwork;
    EXPECT_NE(std::string::npos, sNetwork.find("Command 974 refused from machine ")) << sNetwork;
    EXPECT_EQ(std::string::npos, sSave.find("tutorial_time"));
}

TEST_F(HeadlessNetworkTest, UnitOrdersPlayTheSameOverThreeMachinesAsOnOneAndForgedOnesAreRefused)
{
    constexpr int ORDER_DAYS = 75;
    const int iPort = HeadlessProcess::FreeLoopbackPort();
    ASSERT_GT(iPort, 0);
    const std::string sPort = std::to_string(iPort);
    const std::string sHost = "127.0.0.1:" + sPort;
    // Sweden starts with two armies in Uppland (57): the infantry (3) and the bombard (4). A
    // player of a machine that is not connected leads Sweden, so no computer player moves them
    // and every machine saves the same state; the host gives the orders, with ids of its own
    // range (4713) that nothing else takes in the run. The clients lead nobody: machine 3
    // orders Sweden's units, machine 2 makes units with ids of other machines' ranges and
    // sets army plans, which only the authority's computer players send.
    fs::create_directories(_root);
    const fs::path script = _root / "orders.txt";
    std::ofstream(script)
        << "0 host addplayer={ name=\"Ann\" machineid=9 value=yes }\n"
           "1 host set_controller={ machineid=9 country=\"SWE\" }\n"
           "2 host merge_units={ unit={ id=3 idtype=43 } unit={ id=4 idtype=43 } }\n"
           "3 host create_unit={ country=\"SWE\" province=57 id={ id=900001 idtype=4713 } navy=no }\n"
           "4 host transfer_subunit={ unit={ id=900001 idtype=4713 } sub_unit={ id=1 idtype=43 } }\n"
           "5 host move_order={ unit={ id=900001 idtype=4713 } province=58 location=57 clear=yes }\n"
           "5 host buildunit={ country=\"SWE\" province=57 unit=\"western_medieval_infantry\" "
           "id={ id=900002 idtype=4713 } regiment={ id=900003 idtype=4713 } mercenary=-1 }\n"
           "70 host disband_unit={ unit={ id=3 idtype=43 } }\n"
           "4 3 merge_units={ unit={ id=3 idtype=43 } unit={ id=900001 idtype=4713 } }\n"
           "4 3 move_order={ unit={ id=3 idtype=43 } province=58 location=57 clear=yes }\n"
           "4 3 disband_unit={ unit={ id=3 idtype=43 } }\n"
           "4 3 disband_regiment={ sub_unit={ id=2 idtype=43 } }\n"
           "6 2 ordertype={ country=\"SWE\" unit={ id=3 idtype=43 } staging_province=58 target=58 invasion=yes }\n"
           "6 2 create_unit={ country=\"SWE\" province=57 id={ id=900101 idtype=4715 } navy=no }\n"
           "6 2 buildunit={ country=\"SWE\" province=58 unit=\"western_medieval_infantry\" "
           "id={ id=900102 idtype=4713 } regiment={ id=900103 idtype=4713 } mercenary=-1 }\n";
    auto scripted = [&](const std::string& sMode, const std::string& sAddress)
    {
        std::vector<std::string> asArguments = Arguments(sMode, sAddress, ORDER_DAYS);
        asArguments.insert(asArguments.end(), {"--commands", script.string()});
        return asArguments;
    };
    std::vector<std::string> asHost = scripted("--host", sPort);
    asHost.insert(asHost.end(), {"--clients", "2"});
    ASSERT_TRUE(RunAll({{"host", asHost},
                        {"first", scripted("--client", sHost)},
                        {"second", scripted("--client", sHost)},
                        {"alone", scripted("", "")}},
                       RUN_LIMIT));

    // The three machines play the same game. It need not be the single machine's: the
    // computer players' monthly orders run in the lockstep's own time.
    const std::string sChecksums = Checksums("host");
    EXPECT_EQ(static_cast<std::size_t>(ORDER_DAYS), CountLines(sChecksums));
    EXPECT_EQ(static_cast<std::size_t>(ORDER_DAYS), CountLines(Checksums("alone")));
    for (const char* pName : {"first", "second"})
    {
        EXPECT_TRUE(sChecksums == Checksums(pName)) << pName << "'s checksums differ from the host's";
        EXPECT_TRUE(Save("host") == Save(pName)) << pName << "'s save differs from the host's";
    }
    // The orders took effect, on one machine as on three: the bombard was split off into a new
    // army and marched to Ostergotland (58), the merged infantry army was disbanded, the
    // recruits stand in Uppland.
    for (const char* pName : {"alone", "host"})
    {
        SCOPED_TRACE(pName);
        std::string sSave = Save(pName);
        std::erase(sSave, '\r');
        const std::size_t iSweden = sSave.find("\nSWE={");
        ASSERT_NE(std::string::npos, iSweden);
        const std::string sSweden = sSave.substr(iSweden, sSave.find("\nDAN={", iSweden) - iSweden);
        auto army = [&sSweden](const std::string& sId) -> std::string
        {
            const std::size_t iAt = sSweden.find("    army={\n        id={\n            id=" + sId + "\n");
            return iAt == std::string::npos ? std::string() : sSweden.substr(iAt, sSweden.find("\n    }\n", iAt) - iAt);
        };
        const std::string sSplit = army("900001");
        EXPECT_NE(std::string::npos, sSplit.find("location=58")) << sSplit;
        EXPECT_NE(std::string::npos, sSplit.find("type=\"western_bombard\"")) << sSplit;
        const std::string sRecruits = army("900002");
        EXPECT_NE(std::string::npos, sRecruits.find("location=57")) << sRecruits;
        EXPECT_NE(std::string::npos, sRecruits.find("id=900003")) << sRecruits;
        EXPECT_EQ(std::string(), army("3")) << "the merged army was not disbanded";
        EXPECT_EQ(std::string(), army("4")) << "the second army was not merged";
        EXPECT_EQ(std::string::npos, sSave.find("id=900101")) << "a unit took another machine's id";
        EXPECT_EQ(std::string::npos, sSave.find("id=900102")) << "a unit took the host's id";
    }

    // Each forged order reached the host and went no further.
    const std::string sNetwork = ReadFile(_root / "host" / "logs" / "headless_network.log");
    for (const char* pLine : {"Command 842 refused from machine 3", "Command 521 refused from machine 3",
                              "Command 840 refused from machine 3", "Command 841 refused from machine 3",
                              "Command 852 refused from machine 2", "Command 197 refused from machine 2"})
        EXPECT_NE(std::string::npos, sNetwork.find(pLine)) << pLine;
    // The recruitment is tested against the host's state on the tick it arrives, which the
    // lockstep's timing decides: it fails that test or, still valid, the sender check.
    EXPECT_TRUE(sNetwork.find("Command 655 refused from machine 2") != std::string::npos
                || sNetwork.find("COMMAND LOST! 655;") != std::string::npos)
        << sNetwork;
}

TEST_F(HeadlessNetworkTest, AVassalageMadeOverThreeMachinesIsAnnexedADecadeLaterFromItsSave)
{
    constexpr int VASSAL_DAYS = 4;
    constexpr int ANNEX_DAYS = 3;
    fs::create_directories(_root);
    // Scotland and France are allied at a relation of 200, which a vassalage needs, but not
    // married: Scotland proposes the marriage on day 1 (a day counts from 1453.5.30, so day
    // N is the proposal's date N days on), France takes Scotland as its vassal on day 2, the
    // host answering each for the recipient on its day.
    const fs::path vassalScript = _root / "vassal-script.txt";
    std::ofstream(vassalScript)
        << "1 host diplomaticactioncommand={ royal_marriage={ type=0 actor=\"SCO\" recipient=\"FRA\" "
           "date=\"1453.5.31\" value=yes } }\n"
           "1 host diplomaticactioncommand={ royal_marriage={ type=2 actor=\"SCO\" recipient=\"FRA\" "
           "date=\"1453.5.31\" value=yes } }\n"
           "2 host diplomaticactioncommand={ vassalaction={ type=0 actor=\"FRA\" recipient=\"SCO\" "
           "date=\"1453.6.1\" value=yes } }\n"
           "2 host diplomaticactioncommand={ vassalaction={ type=2 actor=\"FRA\" recipient=\"SCO\" "
           "date=\"1453.6.1\" value=yes } }\n";
    auto machines = [this](const std::string& sPrefix, int iDays, const std::vector<std::string>& asExtra,
                           const fs::path& script)
    {
        const int iPort = HeadlessProcess::FreeLoopbackPort();
        EXPECT_GT(iPort, 0);
        const std::string sHost = "127.0.0.1:" + std::to_string(iPort);
        std::vector<std::string> asHost = Arguments("--host", std::to_string(iPort), iDays);
        asHost.insert(asHost.end(), {"--clients", "2", "--commands", script.string()});
        asHost.insert(asHost.end(), asExtra.begin(), asExtra.end());
        std::vector<std::string> asClient = Arguments("--client", sHost, iDays);
        asClient.insert(asClient.end(), asExtra.begin(), asExtra.end());
        return std::vector<SMachine>{
            {sPrefix + "host", asHost}, {sPrefix + "first", asClient}, {sPrefix + "second", asClient}};
    };
    auto expectSame = [this](const std::string& sPrefix, int iDays)
    {
        const std::string sChecksums = Checksums(sPrefix + "host");
        EXPECT_EQ(static_cast<std::size_t>(iDays), CountLines(sChecksums)) << sChecksums;
        for (const std::string& sClient : {sPrefix + "first", sPrefix + "second"})
        {
            EXPECT_TRUE(sChecksums == Checksums(sClient))
                << sChecksums << "\n--- " << sClient << ":\n" << Checksums(sClient);
            EXPECT_TRUE(Save(sPrefix + "host") == Save(sClient)) << sClient << "'s save differs from the host's";
        }
        ExpectCleanRun({sPrefix + "host", sPrefix + "first", sPrefix + "second"});
        return sChecksums;
    };

    ASSERT_TRUE(RunAll(machines("vassal-", VASSAL_DAYS, {}, vassalScript), RUN_LIMIT));
    expectSame("vassal-", VASSAL_DAYS);
    std::string sSave = Save("vassal-host");
    ASSERT_EQ(0u, sSave.find("date=\"1453.6.3\""));
    {
        const std::string sPlain = WithoutSpace(sSave);
        EXPECT_NE(std::string::npos, sPlain.find("royal_marriage={first=\"SCO\"second=\"FRA\"start_date=1453.5.31}"));
        ASSERT_NE(std::string::npos, sPlain.find("vassal={first=\"FRA\"second=\"SCO\"start_date=1453.6.1}"));
    }

    // An annexation is sent only strictly after a vassalage's tenth year, and France's
    // proposal started a month's pause of its envoys to Scotland. Both dates of the save go
    // ten years back: the vassalage's start in the "diplomacy" block's live record (the history
    // block beside it keeps what happened as it happened), and the pause's end in France's
    // relation record towards Scotland.
    ASSERT_TRUE(EditSavedValue(sSave, "diplomacy", "vassal", "start_date=1453.6.1", "start_date=1443.6.1"));
    ASSERT_TRUE(EditSavedValue(sSave, "FRA", "SCO", "last_send_diplomat=1453.7.1", "last_send_diplomat=1443.7.1"));
    // Ten years also give France its diplomats back: its computer player sent one of its own
    // in the first days, and the annexation needs a whole one.
    {
        const std::size_t iFrance = sSave.find("\nFRA={");
        const std::size_t iAt = iFrance == std::string::npos ? iFrance : sSave.find("\n    diplomats=", iFrance);
        ASSERT_NE(std::string::npos, iAt);
        const std::size_t iValue = iAt + std::string("\n    diplomats=").size();
        sSave.replace(iValue, sSave.find_first_not_of("0123456789.", iValue) - iValue, "2.000000");
    }
    const fs::path decade = _root / "decade.qev";
    std::ofstream(decade, std::ios::binary) << sSave;
    // Every machine continues the same save (the host sends none), France proposes the
    // annexation on the first day after it and the host answers for Scotland.
    const fs::path annexScript = _root / "annex-script.txt";
    std::ofstream(annexScript)
        << "1 host diplomaticactioncommand={ annexationaction={ type=0 actor=\"FRA\" recipient=\"SCO\" "
           "date=\"1453.6.4\" value=yes } }\n"
           "1 host diplomaticactioncommand={ annexationaction={ type=2 actor=\"FRA\" recipient=\"SCO\" "
           "date=\"1453.6.4\" value=yes } }\n";
    ASSERT_TRUE(RunAll(machines("annex-", ANNEX_DAYS, {"--load", decade.string()}, annexScript), RUN_LIMIT));
    EXPECT_EQ(0u, expectSame("annex-", ANNEX_DAYS).find("1453.6.4 "));

    // France owns and holds Scotland's two provinces, and Scotland is party to no live record.
    std::string sAnnexed = Save("annex-host");
    std::erase(sAnnexed, '\r');
    for (const char* pProvince : {"\n41={", "\n42={"})
    {
        const std::size_t iAt = sAnnexed.find(pProvince);
        ASSERT_NE(std::string::npos, iAt) << pProvince;
        const std::string sProvince = sAnnexed.substr(iAt, sAnnexed.find("\n}", iAt) - iAt);
        EXPECT_NE(std::string::npos, sProvince.find("\n    owner=\"FRA\"\n    controller=\"FRA\"\n")) << sProvince;
    }
    const std::size_t iDiplomacy = sAnnexed.find("\ndiplomacy={");
    ASSERT_NE(std::string::npos, iDiplomacy);
    const std::string sLive = sAnnexed.substr(iDiplomacy, sAnnexed.find("\n    history={", iDiplomacy) - iDiplomacy);
    EXPECT_EQ(std::string::npos, sLive.find("\"SCO\"")) << sLive;
}

TEST_F(HeadlessNetworkTest, AClientTakesNoCountryAnotherMachinesPlayerLeadsAndSpeaksForNoOtherPlayer)
{
    constexpr int TAKEOVER_DAYS = 300;
    const int iPort = HeadlessProcess::FreeLoopbackPort();
    ASSERT_GT(iPort, 0);
    const std::string sPort = std::to_string(iPort);
    const std::string sHost = "127.0.0.1:" + sPort;
    // The host's player leads Sweden, the player of the client admitted first (machine 2)
    // Denmark, so that no computer player moves either; machine 3's player Cid leads nothing.
    // Machine 3 then tries to take the host's and the other client's countries, to hand
    // Denmark back to the computer while moving to Scotland, to hand Denmark back in machine
    // 2's name, to add a player named as Denmark's, and to give Sweden's orders; then to take
    // the computer's Castile, disband its army (86) and hand it back.
    fs::create_directories(_root);
    const fs::path script = _root / "takeover.txt";
    std::ofstream(script)
        << "0 host addplayer={ name=\"Hal\" machineid=1 value=yes }\n"
           "1 host set_controller={ machineid=1 country=\"SWE\" }\n"
           "0 host addplayer={ name=\"Bea\" machineid=2 value=yes }\n"
           "1 host set_controller={ machineid=2 country=\"DAN\" }\n"
           "0 host addplayer={ name=\"Cid\" machineid=3 value=yes }\n"
           "3 3 set_controller={ machineid=3 country=\"SWE\" }\n"
           "3 3 set_controller={ machineid=3 country=\"DAN\" other=\"FRA\" }\n"
           "3 3 set_controller={ machineid=3 country=\"SCO\" other=\"DAN\" }\n"
           "3 3 set_controller={ machineid=2 country=\"---\" other=\"DAN\" }\n"
           "3 3 addplayer={ name=\"Bea\" machineid=3 value=yes }\n"
           "4 3 change_maintenance={ country=\"SWE\" land_maintenance=0 naval_maintenance=0 }\n"
           "4 3 change_maintenance={ country=\"FRA\" land_maintenance=-50 naval_maintenance=0.5 }\n"
           "5 3 set_controller={ machineid=3 country=\"CAS\" }\n"
           "6 3 disband_unit={ unit={ id=86 idtype=43 } }\n"
           "7 3 set_controller={ machineid=3 country=\"---\" other=\"CAS\" }\n";
    std::vector<std::string> asHost = Arguments("--host", sPort, TAKEOVER_DAYS);
    asHost.insert(asHost.end(), {"--clients", "2", "--commands", script.string()});
    std::vector<std::string> asClient = Arguments("--client", sHost, TAKEOVER_DAYS);
    asClient.insert(asClient.end(), {"--commands", script.string()});
    ASSERT_TRUE(RunAll({{"host", asHost}, {"first", asClient}, {"second", asClient}}, RUN_LIMIT));

    // The machines computed the same days and saved the same game: every byte but the second
    // line, which names each machine's own player's country. Before the last day an event
    // fires for Sweden or a province of Denmark (seed 11), whose players no headless machine
    // answers for, so every machine saves it pending. An event of a computer-led country waits
    // only for the day after it fires, and which day that is follows the ticks the orders land
    // on, which the machines' timing decides: a save of the day one fired for a computer-led
    // country was pending on some runs only, and on some no players' event came in 100 days.
    const std::string sChecksums = Checksums("host");
    EXPECT_EQ(static_cast<std::size_t>(TAKEOVER_DAYS), CountLines(sChecksums)) << sChecksums;
    EXPECT_TRUE(sChecksums == Checksums("first")) << sChecksums << "\n--- first:\n" << Checksums("first");
    EXPECT_TRUE(sChecksums == Checksums("second")) << sChecksums << "\n--- second:\n" << Checksums("second");
    auto split = [this](const std::string& sName)
    {
        const std::string sSave = Save(sName);
        const std::size_t iSecond = sSave.find('\n') + 1;
        const std::size_t iThird = sSave.find('\n', iSecond) + 1;
        return std::pair<std::string, std::string>(WithoutSpace(sSave.substr(iSecond, iThird - iSecond)),
                                                   sSave.substr(0, iSecond) + sSave.substr(iThird));
    };
    const auto [sHostPlayer, sHostSave] = split("host");
    ASSERT_NE(std::string::npos, WithoutSpace(sHostSave).find("event={event={id=")) << "no event pending";
    EXPECT_EQ("player=\"SWE\"", sHostPlayer);
    std::vector<std::string> asClientPlayers;
    for (const char* pClient : {"first", "second"})
    {
        const auto [sPlayer, sSave] = split(pClient);
        EXPECT_TRUE(sHostSave == sSave) << pClient << "'s save differs from the host's";
        asClientPlayers.push_back(sPlayer);
    }
    std::sort(asClientPlayers.begin(), asClientPlayers.end());
    EXPECT_EQ((std::vector<std::string>{"player=\"---\"", "player=\"DAN\""}), asClientPlayers);
    // Each forged order reached the host and went no further, so no machine executed one: a
    // client changes no country's hands in a running game, so the sender check, which comes
    // first, refuses every set_controller, the orders for Sweden, France (a slider out of
    // range) and Castile; the spoofed name fails the order's own test. Each is told once.
    const std::string sNetwork = ReadFile(_root / "host" / "logs" / "headless_network.log");
    EXPECT_EQ(0u, CountOf(sNetwork, "COMMAND LOST! 849;")) << sNetwork;
    EXPECT_EQ(1u, CountOf(sNetwork, "COMMAND LOST! 865;")) << sNetwork;
    EXPECT_EQ(0u, CountOf(sNetwork, "COMMAND LOST! 646;")) << sNetwork;
    EXPECT_EQ(2u, CountOf(sNetwork, "Command 646 refused from machine 3")) << sNetwork;
    EXPECT_EQ(6u, CountOf(sNetwork, "Command 849 refused from machine 3")) << sNetwork;
    EXPECT_EQ(1u, CountOf(sNetwork, "Command 840 refused from machine 3")) << sNetwork;
    // Castile's army stands, and Castile stayed the computer's, on every machine.
    for (const char* pName : {"host", "first", "second"})
    {
        std::string sSave = Save(pName);
        std::erase(sSave, '\r');
        const std::size_t iCastile = sSave.find("\nCAS={");
        ASSERT_NE(std::string::npos, iCastile) << pName;
        const std::string sCastile = sSave.substr(iCastile, sSave.find("\n}", iCastile) - iCastile);
        EXPECT_NE(std::string::npos, sCastile.find("    army={\n        id={\n            id=86\n            idtype=43\n"))
            << pName;
        const std::string sAi = ReadFile(_root / pName / "logs" / "headless_ai.log");
        EXPECT_EQ(std::string::npos, sAi.find("control Castile")) << pName;
    }
    for (const char* pName : {"host", "first", "second"})
    {
        const std::string sErrors = ErrorLogLines::Join(ErrorLogLines::Find(_root / pName / "logs", Output(pName)));
        EXPECT_EQ(std::string::npos, sErrors.find("from another machine's player")) << pName << ": " << sErrors;
        const std::string sAi = ReadFile(_root / pName / "logs" / "headless_ai.log");
        EXPECT_EQ(std::string::npos, sAi.find("AI will control Denmark")) << pName;
    }
}

// A client that floods the host with what it may not give: two hundred more players for its
// machine, chat lines with control characters and colour markers, an empty army of its
// country in a Danish province, three hundred acknowledgements, refused tutorial pages with
// names of 16 KiB, three hundred countries taken and handed back in the running game. The
// host keeps one player per machine, refuses what no sender of the game sends, logs a bounded
// number of refusals and sums up the rest, makes no computer player for the toggles, and every
// machine plays the same days; the client's empty army in its own country's province is made
// everywhere. The days run on well past the flood, so that all of it reaches the host before
// the game ends.
TEST_F(HeadlessNetworkTest, AFloodingClientIsRefusedInBoundsAndTheOthersPlayTheSameDays)
{
    constexpr int FLOOD_DAYS = 40;
    const int iPort = HeadlessProcess::FreeLoopbackPort();
    ASSERT_GT(iPort, 0);
    const std::string sPort = std::to_string(iPort);
    const std::string sHost = "127.0.0.1:" + sPort;
    fs::create_directories(_root);
    const fs::path script = _root / "flood.txt";
    {
        std::ofstream lines(script);
        lines << "0 host addplayer={ name=\"Hal\" machineid=1 value=yes }\n"
                 "1 host set_controller={ machineid=1 country=\"SWE\" }\n"
                 "0 host addplayer={ name=\"Bea\" machineid=2 value=yes }\n"
                 "1 host set_controller={ machineid=2 country=\"DAN\" }\n"
                 "1 3 addplayer={ name=\"Eve\" machineid=3 value=yes }\n"
                 "2 host set_controller={ machineid=3 country=\"SCO\" }\n";
        for (int i = 0; i < 300; ++i)
            lines << "4 3 set_controller={ machineid=3 country=\"" << (i % 2 == 0 ? "CAS" : "SCO") << "\" other=\""
                  << (i % 2 == 0 ? "SCO" : "CAS") << "\" }\n";
        for (int i = 0; i < 200; ++i)
            lines << "4 3 addplayer={ name=\"Eve" << i << "\" machineid=3 value=yes }\n";
        for (const char* pText : {"\x1b[31mred", "bell\x07", "\xA7Rcoloured", "del\x7F"})
            lines << "4 3 chatmessage={ chatbuffer={ id=22 idtype=26 } standardchatmessage={ message=\"" << pText
                  << "\" user=\"Eve\" } }\n";
        for (int i = 0; i < 300; ++i)
            lines << "4 3 chunkreceived={ user=3 up=" << (i % 10) / 10.0 << " announcedone=no }\n";
        const std::string sHuge(16 * 1024, 't');
        for (int i = 0; i < 30; ++i)
            lines << "4 3 tutorial={ file=\"" << sHuge << i << "\" page=1 country=\"SCO\" }\n";
        lines << "3 3 create_unit={ country=\"SCO\" province=48 id={ id=900301 idtype=4715 } navy=no }\n"
                 "3 3 create_unit={ country=\"SCO\" province=41 id={ id=900302 idtype=4715 } navy=no }\n";
    }
    std::vector<std::string> asHost = Arguments("--host", sPort, FLOOD_DAYS);
    asHost.insert(asHost.end(), {"--clients", "2", "--commands", script.string()});
    std::vector<std::string> asClient = Arguments("--client", sHost, FLOOD_DAYS);
    asClient.insert(asClient.end(), {"--commands", script.string()});
    ASSERT_TRUE(RunAll({{"host", asHost}, {"first", asClient}, {"second", asClient}}, RUN_LIMIT));

    const std::string sChecksums = Checksums("host");
    EXPECT_EQ(static_cast<std::size_t>(FLOOD_DAYS), CountLines(sChecksums)) << sChecksums;
    EXPECT_TRUE(sChecksums == Checksums("first")) << sChecksums << "\n--- first:\n" << Checksums("first");
    EXPECT_TRUE(sChecksums == Checksums("second")) << sChecksums << "\n--- second:\n" << Checksums("second");
    // Scotland's empty army stands in its own province only, on every machine.
    for (const char* pName : {"host", "first", "second"})
    {
        const std::string sSave = WithoutSpace(Save(pName));
        EXPECT_NE(std::string::npos, sSave.find("id={id=900302idtype=4715}")) << pName;
        EXPECT_EQ(std::string::npos, sSave.find("id=900301")) << pName;
    }
    // The refusals: twenty told one by one, the rest summed up when the machine left.
    const std::string sNetwork = ReadFile(_root / "host" / "logs" / "headless_network.log");
    const std::size_t iTold = CountOf(sNetwork, "refused from machine 3") + CountOf(sNetwork, "COMMAND LOST!");
    EXPECT_EQ(20u, iTold) << sNetwork.substr(0, 4000);
    EXPECT_EQ(1u, CountOf(sNetwork, "Machine 3: further refused commands are only counted"));
    // 300 toggles, 200 players, 4 chat lines, 30 tutorial pages and the army in Denmark: the
    // rest counted.
    std::size_t iCounted = 0;
    for (std::size_t iAt = sNetwork.find("Machine 3: "); iAt != std::string::npos; iAt = sNetwork.find("Machine 3: ", iAt + 1))
        iCounted += static_cast<std::size_t>(std::atoi(sNetwork.c_str() + iAt + 11));
    EXPECT_EQ(535u, iTold + iCounted) << iTold << " told, " << iCounted << " counted";
    // Castile stayed the computer's all along: no computer player was made or discarded.
    for (const char* pName : {"host", "first", "second"})
        EXPECT_EQ(std::string::npos, ReadFile(_root / pName / "logs" / "headless_ai.log").find("control Castile")) << pName;
    EXPECT_LT(sNetwork.size(), 2u * 1024 * 1024);
    // No line of any machine's logs quotes a 16 KiB name whole.
    for (const char* pName : {"host", "first", "second"})
        for (const char* pLog : {"headless_error.log", "headless_network.log"})
        {
            std::istringstream lines(ReadFile(_root / pName / "logs" / pLog));
            for (std::string sLine; std::getline(lines, sLine);)
                EXPECT_LT(sLine.size(), 2000u) << pName << " " << pLog;
        }
}

// A client that changed one value of its game alone (a ducat more for one country, after day
// 5) parts from the host: the digest of its sixth day differs, and the seventh day's post,
// which carries the host's, ends it with the out-of-step line and exit code 23.
TEST_F(HeadlessNetworkTest, AClientThatPartsIsToldByTheNextDayThatCarriesTheHostsDigest)
{
    constexpr int PART_DAY = 5;
    const int iPort = HeadlessProcess::FreeLoopbackPort();
    ASSERT_GT(iPort, 0);
    const std::string sPort = std::to_string(iPort);
    std::vector<std::string> asHost = Arguments("--host", sPort, 12);
    asHost.insert(asHost.end(), {"--clients", "1"});
    std::vector<std::string> asClient = Arguments("--client", "127.0.0.1:" + sPort, 12);
    asClient.insert(asClient.end(), {"--part-on", std::to_string(PART_DAY)});
    ASSERT_GT(Start("host", asHost), 0);
    const pid_t client = Start("parted", asClient);
    ASSERT_GT(client, 0);
    EXPECT_EQ(23, Wait(client, std::chrono::steady_clock::now() + RUN_LIMIT)) << Output("parted");

    const std::string sErrors = ReadFile(_root / "parted" / "logs" / "headless_error.log");
    EXPECT_NE(std::string::npos, sErrors.find("Games out of synch: Seed is 11, should be 11 Count is ")) << sErrors;
    EXPECT_NE(std::string::npos, sErrors.find(" State is ")) << sErrors;
    EXPECT_NE(std::string::npos, sErrors.find(" on 1453.6.6")) << sErrors;
    // Its days up to the one it parted on are the host's; the day after is its last.
    const std::string sParted = Checksums("parted");
    EXPECT_EQ(static_cast<std::size_t>(PART_DAY + 1), CountLines(sParted)) << sParted;
    const std::string sHost = Checksums("host");
    const std::size_t iKept = sParted.find("1453.6.4 ");
    ASSERT_NE(std::string::npos, iKept) << sParted;
    EXPECT_EQ(sHost.substr(0, iKept), sParted.substr(0, iKept));
}
