// Ten years of the bundled world from the start date: two runs of one seed, side by side, end in
// the same save and the same checksum file, and so do a host and two clients on 127.0.0.1;
// no machine writes a line of an error channel; the first run's tally shows the computer
// players declaring wars, asking for peace and making it, and their navies sailing, merging,
// passing ships and starting blockades, and its campaign report has every figure. A checksum
// every CHECKSUM_DAYS days keeps the runs inside the test command's time in the sanitised
// build; the saves compare the whole state at the end.
#include "foundation/errorloglines.h"
#include "headlessprocess.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using HeadlessProcess::CountLines;

constexpr int DAYS = 3650;
constexpr int CHECKSUM_DAYS = 30;
// Below ctest's limit of the entry; only a hang or a machine far too busy reaches it.
constexpr auto RUN_LIMIT = std::chrono::seconds(840);

class HeadlessLongRunTest : public HeadlessProcess::CMachinesTest
{
protected:
    static std::vector<std::string> Arguments(std::vector<std::string> asMode)
    {
        std::vector<std::string> asArguments = {"--game", QEV_GAME_DIR, "--seed", "7", "--days", std::to_string(DAYS),
                                                "--checksum-every", std::to_string(CHECKSUM_DAYS)};
        asArguments.insert(asArguments.end(), asMode.begin(), asMode.end());
        return asArguments;
    }

    // The run's checksum file has a line for every 30th day, from 1453.6.29 to 1463.5.10, and
    // its save is of the last day; no error line anywhere.
    void ExpectCompleteRun(const std::string& sName) const
    {
        const std::string sChecksums = Checksums(sName);
        EXPECT_EQ(static_cast<std::size_t>(DAYS / CHECKSUM_DAYS), CountLines(sChecksums)) << sName;
        EXPECT_EQ(0u, sChecksums.find("1453.6.29 ")) << sName << ": " << sChecksums.substr(0, 80);
        EXPECT_NE(std::string::npos, sChecksums.find("\n1463.5.10 ")) << sName;
        EXPECT_EQ(0u, Save(sName).find("date=\"1463.5.30\"")) << sName << ": " << Save(sName).substr(0, 80);
        const std::vector<std::string> asErrors = ErrorLogLines::Find(_root / sName / "logs", Output(sName));
        EXPECT_TRUE(asErrors.empty()) << sName << ":\n" << ErrorLogLines::Join(asErrors);
    }

    // The count of a tally line; -1 when the line is missing.
    static long TallyCount(const std::string& sTally, const std::string& sKey)
    {
        const std::size_t iAt = sTally.find(sKey + " ");
        return iAt == std::string::npos ? -1 : std::atol(sTally.c_str() + iAt + sKey.size() + 1);
    }
};
}

// The first run also counts the computer players' orders: in ten years they hold fronts and
// march, their navies sail and blockade, they build, look for missions and send colonists and
// merchants, and leaders are recruited and rulers take the field.
TEST_F(HeadlessLongRunTest, TenYearsTwiceWithTheSameSeedGiveTheSameSaveAndChecksums)
{
    // The tally and the report count on the machine that runs them and change nothing of the
    // game.
    const std::string sTallyPath = (_root / "tally.txt").string();
    const std::string sReportPath = (_root / "report.txt").string();
    ASSERT_TRUE(RunAll({{"first", Arguments({"--tally", sTallyPath, "--report", sReportPath})}, {"second", Arguments({})}},
                       RUN_LIMIT));

    ExpectCompleteRun("first");
    ExpectCompleteRun("second");
    EXPECT_TRUE(Checksums("first") == Checksums("second")) << "the checksums differ";
    EXPECT_TRUE(Save("first") == Save("second")) << "the saves differ";

    // The computer players declared wars and asked for peace of their own accord, wars ended in
    // a peace, their fronts were held, their armies marched, merged and counter-attacked into
    // hostile provinces and laid sieges, provinces changed hands, their navies went about their
    // roles and closed ports (a plan to blockade waits for the naval technology that knows it,
    // which no country has in these years), the leaders they asked for came, they built units,
    // hired advisors, sent armies overseas and on conquests, and every machine set the armies'
    // plans.
    const std::string sTally = HeadlessProcess::ReadFile(sTallyPath);
    for (const char* pKey : {"ai_executed declarewar", "ai_executed requestpeace", "wars_ended_by_peace",
                             "ai_front_plans", "ai_counter_attacks", "sieges_begun", "owner_changes",
                             "ai_executed_naval move_order", "ai_executed_naval merge_units",
                             "ai_executed_naval transfer_subunit", "blockades_begun", "ai_posted constructbuilding",
                             "ai_missionary_plans", "ai_posted send_colonist", "ai_posted send_merchant",
                             "ai_executed create_leader", "ai_executed convert_king", "ai_executed buildunit",
                             "ai_executed change_advisor", "ai_invasions", "ai_conquests", "ai_executed ordertype"})
        EXPECT_GT(TallyCount(sTally, pKey), 0) << pKey << "\n" << sTally;
    // An ordered building or mission keeps its cost out of the King's pool till the treasury
    // pays it, so no other order is granted that money and none of these is refused when it runs.
    // (In these years nine religion plans choose their targets from the first day, but no
    // mission is sent from seed 7: the King serves the building plans (55555, a building
    // costs 150) first, then the army plan (9999, about 50), and only then the religion plan's
    // reserve and its missions, which rank as the religion plan does (25); the treasuries, at
    // most about 200, never cover a mission of 101 behind the others.)
    for (const char* pKind : {"constructbuilding", "send_missionary"})
        EXPECT_EQ(std::max(0L, TallyCount(sTally, std::string("ai_posted ") + pKind)),
                  std::max(0L, TallyCount(sTally, std::string("ai_executed ") + pKind)))
            << pKind << "\n" << sTally;
    // The plans that end are deleted: about 450 objects stay alive at the end of these years.
    EXPECT_GT(TallyCount(sTally, "ai_live_objects"), 0) << sTally;
    EXPECT_LT(TallyCount(sTally, "ai_live_objects"), 2000) << sTally;
    // The report has every figure of the world's balance, read from these ten years: the
    // countries and their technology, the wars that began and ended, the faiths, the events
    // that fired and the emperor, and the plot of the 1400s.
    const std::string sReport = HeadlessProcess::ReadFile(sReportPath);
    EXPECT_EQ(0u, sReport.find("# Campaign report, 1453.5.30 to 1463.5.30\n")) << sReport;
    EXPECT_GT(TallyCount(sReport, "countries_with_land"), 20) << sReport;
    for (const char* pLine : {"technology land median ", "technology statecraft median ",
                              "\nloans_taken ", "\nbankruptcies ", "\noverspent_countries ", "\nlongest_war_years ",
                              "\ncessions ", "\nowner_changes ", "\nadvisor_changes ", "\nhighest_badboy ",
                              "\npirate_ships ", "\nblockades_begun ", "\nnew_world_owned ", " of 38\n",
                              "\nrelations_at_floor ", "\ngreat_powers_holding_land ", "\nfaith_provinces end catholic ",
                              "\nfaith_countries end catholic ", "\nevents_fired_more_than_5 ", "\nemperor_changes ",
                              "\ndays_without_emperor "})
        EXPECT_NE(std::string::npos, sReport.find(pLine)) << pLine << "\n" << sReport;
    EXPECT_GT(TallyCount(sReport, "wars_ended"), 0) << sReport;
    EXPECT_GT(TallyCount(sReport, "events_fired"), 0) << sReport;
    EXPECT_GT(TallyCount(sReport, "advisor_changes"), 0) << sReport;
    const std::string sPlot = HeadlessProcess::ReadFile(_root / "report-1400.svg");
    EXPECT_EQ(0u, sPlot.find("<svg ")) << sPlot.substr(0, 80);
    EXPECT_NE(std::string::npos, sPlot.find("<polyline ")) << sPlot.substr(0, 200);

    // Orders of armies: all orders of the kind less those of navies.
    for (const char* pKind : {"move_order", "merge_units"})
        EXPECT_GT(TallyCount(sTally, std::string("ai_executed ") + pKind), TallyCount(sTally, std::string("ai_executed_naval ") + pKind))
            << pKind << "\n" << sTally;
}

TEST_F(HeadlessLongRunTest, TenYearsOverAHostAndTwoClientsGiveTheSameChecksumsOnAllThree)
{
    const int iPort = HeadlessProcess::FreeLoopbackPort();
    ASSERT_GT(iPort, 0);
    const std::string sPort = std::to_string(iPort);
    ASSERT_TRUE(RunAll({{"host", Arguments({"--host", sPort, "--clients", "2"})},
                        {"first", Arguments({"--client", "127.0.0.1:" + sPort})},
                        {"second", Arguments({"--client", "127.0.0.1:" + sPort})}},
                       RUN_LIMIT));

    for (const char* pName : {"host", "first", "second"})
        ExpectCompleteRun(pName);
    const std::string sChecksums = Checksums("host");
    EXPECT_TRUE(sChecksums == Checksums("first")) << "the first client's checksums differ";
    EXPECT_TRUE(sChecksums == Checksums("second")) << "the second client's checksums differ";
    EXPECT_TRUE(Save("host") == Save("first")) << "the first client's save differs";
    EXPECT_TRUE(Save("host") == Save("second")) << "the second client's save differs";
}
