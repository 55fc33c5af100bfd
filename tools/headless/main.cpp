// qevheadless: runs the bundled world for a number of days without window, sound or player,
// writes one "<date> <checksum>" line per day (or every Nth day) and the save at the end. A
// tool for tests and benchmarks: the same world and seed give the same files on every run.
//
// Exit codes: 0 done, 1 the world or a file failed, 2 bad options or a command script that does
// not read, 23 the machines of a network game went out of step (the game's own check).
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/largepages.h"
#include "foundation/logescape.h"
#include "gamestate/gamestate.h"
#include "gamestate/savecheck.h"
#include "campaignreport.h"
#include "commandscript.h"
#include "headlessdriver.h"
#include "headlessoptions.h"
#include "headlesstally.h"
#include "statechecksum.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
    constexpr int PROGRESS_DAYS = 30;

    // Relative to the working folder: the host path rules would put a relative path written
    // below the user folder.
    std::string Absolute(const std::string& sPath)
    {
        if (sPath.empty())
            return sPath;
        return std::filesystem::absolute(sPath).lexically_normal().string();
    }

    std::string DefaultChecksumPath()
    {
        const std::filesystem::path folder = std::filesystem::path(CHostPath::GetUserFolder().ToStdString()) / "headless";
        std::filesystem::create_directories(folder);
        return (folder / "checksums.txt").string();
    }

    // The game of the options' mode; false with the reason on stderr.
    bool StartGame(CHeadlessDriver& driver, const CHeadlessOptions& options)
    {
        switch (options.GetMode())
        {
        case CHeadlessOptions::_MODE_HOST_:
            if (driver.StartHostGame(options.GetPort(), options.GetClientCount(), options.GetSeed(),
                                     options.SendsSave() ? CString(Absolute(options.GetLoadPath()).c_str()) : CString()))
                return true;
            std::fprintf(stderr, "qevheadless: %d client(s) did not join within %.0f s\n", options.GetClientCount(),
                         CHeadlessDriver::NETWORK_WAIT_SECONDS);
            return false;
        case CHeadlessOptions::_MODE_CLIENT_:
            if (driver.StartClientGame(CString(options.GetHostAddressText().c_str()), options.GetPort(),
                                       options.GetSeed(), options.ReceivesSave()))
                return true;
            std::fprintf(stderr, "qevheadless: the host at %s:%u did not admit this machine\n",
                         options.GetHostAddressText().c_str(), static_cast<unsigned>(options.GetPort()));
            return false;
        default:
            driver.StartLocalGame(options.GetSeed());
            return true;
        }
    }

    int Run(const CHeadlessOptions& options)
    {
        const std::string sGameFolder =
            options.GetGameFolder().empty() ? std::filesystem::current_path().string() : Absolute(options.GetGameFolder());
        const std::string sChecksumPath =
            options.GetChecksumPath().empty() ? DefaultChecksumPath() : Absolute(options.GetChecksumPath());
        const std::string sOutPath = Absolute(options.GetOutPath());
        const std::string sLoadPath = Absolute(options.GetLoadPath());
        const std::string sCheckpointPath = Absolute(options.GetCheckpointPath());

        std::ofstream checksums(sChecksumPath, std::ios::binary | std::ios::trunc);
        if (!checksums)
        {
            std::fprintf(stderr, "qevheadless: cannot write %s\n", sChecksumPath.c_str());
            return 1;
        }

        CHeadlessDriver driver;
        CHeadlessTally tally;
        const bool bTally = !options.GetTallyPath().empty();
        const std::string sTallyPath = bTally ? Absolute(options.GetTallyPath()) : std::string();
        CCampaignReport report;
        const bool bReport = !options.GetReportPath().empty();
        const auto loadStart = std::chrono::steady_clock::now();
        auto runStart = loadStart;
        int iDay = 0;
        bool bWritten = true;
        const bool bNetwork = options.GetMode() != CHeadlessOptions::_MODE_LOCAL_;
        // A network game's end save is of the last day's end, before anything executes after it
        // (a computer player's answer to that day's event, which a client that leaves never
        // sees), so every machine saves the same game. A game of this machine alone saves where
        // a checkpoint of the same day does; one that played no day since it started (or was
        // loaded) saves the game as it stands.
        bool bSaveTaken = false;
        bool bSaved = false;
        // Before the game starts: a client may execute its first days while it joins.
        driver.SetDayHandler(
            [&](const CDate& date)
            {
                ++iDay;
                if (iDay == options.GetPartDay())
                    CHeadlessDriver::PartFromTheGame();
                if (bTally)
                    tally.OnDay();
                if (bReport)
                    report.OnDay();
                if (iDay % options.GetChecksumInterval() == 0)
                {
                    checksums << date.ToString().CStr() << ' ' << ComputeStateChecksum(GetGameState()).CStr()
                              << '\n';
                    checksums.flush();
                    bWritten = bWritten && static_cast<bool>(checksums);
                }
                if (bNetwork && iDay == options.GetDays())
                {
                    bSaved = driver.Save(CString(sOutPath.c_str()));
                    bSaveTaken = true;
                }
                if (iDay % PROGRESS_DAYS == 0)
                {
                    const double fSeconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
                    std::fprintf(stderr, "qevheadless: day %d of %d, %s, %.1f days per second\n", iDay,
                                 options.GetDays(), date.ToString().CStr(), fSeconds > 0.0 ? iDay / fSeconds : 0.0);
                }
            });
        driver.LoadWorld(CString(sGameFolder.c_str()));
        std::fprintf(stderr, "qevheadless: world loaded in %.2f s, seed %u, %d days\n",
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart).count(),
                     options.GetSeed(), options.GetDays());
        // The one way a saved game is taken up: --load and the checkpoint both come here.
        auto loadAndStart = [&](const std::string& sPath)
        {
            if (!sPath.empty() && !driver.LoadGame(CString(sPath.c_str())))
            {
                std::fprintf(stderr, "qevheadless: the save %s could not be loaded%s\n",
                             EscapeLogText(sPath, false).c_str(), WasLastLoadDamaged() ? ": damaged save" : "");
                return false;
            }
            return StartGame(driver, options);
        };
        runStart = std::chrono::steady_clock::now();
        if (!loadAndStart(sLoadPath))
            return 1;
        int iStartDay = 0;
        // From the game as it starts: the set-up's own changes are not counted.
        if (bTally)
            tally.Begin();
        if (bReport)
            report.Begin();
        CCommandScript script;
        if (!options.GetCommandPath().empty() && !script.Load(Absolute(options.GetCommandPath())))
        {
            std::fprintf(stderr, "qevheadless: %s: %s\n", EscapeLogText(options.GetCommandPath(), false).c_str(),
                         EscapeLogText(script.GetError(), false).c_str());
            return 2;
        }
        // Up to iTarget days run; a script's commands are posted before the day after theirs.
        auto runTo = [&](int iTarget)
        {
            if (script.IsEmpty() || driver.GetSession() == nullptr)
                return driver.RunDays(iTarget - iDay);
            while (iDay < iTarget)
            {
                script.PostDue(iDay, *driver.GetSession());
                if (!driver.RunDays(1))
                    return false;
            }
            return true;
        };
        // The game of the day that ended: the commands posted since executed, as the next frame
        // would before its day; a save loaded from it plays on as this game does.
        auto saveDayEnd = [&](const std::string& sPath)
        {
            driver.ExecutePostedCommands();
            return driver.Save(CString(sPath.c_str()));
        };
        std::fprintf(stderr, "qevheadless: game running at %s\n", driver.GetDate().ToString().CStr());

        // A forged day goes out once the game runs; the host must drop it.
        if (options.ForgesTick() && iDay < options.GetDays())
        {
            if (!driver.RunDay())
            {
                std::fprintf(stderr, "qevheadless: no day passed after %s\n", driver.GetDate().ToString().CStr());
                return 1;
            }
            driver.PostForgedTick();
        }
        if (options.GetCheckpointDay() >= 0)
        {
            if (!runTo(options.GetCheckpointDay()))
            {
                std::fprintf(stderr, "qevheadless: no day passed after %s\n", driver.GetDate().ToString().CStr());
                return 1;
            }
            if (!saveDayEnd(sCheckpointPath))
            {
                std::fprintf(stderr, "qevheadless: the checkpoint could not be written\n");
                return 1;
            }
            // The game goes on from the save itself, read into a fresh game state as --load
            // reads it: what a save does not hold is gone, as in a process that loads it.
            driver.EndGame();
            if (!loadAndStart(sCheckpointPath))
                return 1;
            iStartDay = iDay;
        }
        if (!runTo(options.GetDays()))
        {
            std::fprintf(stderr, "qevheadless: no day passed after %s\n", driver.GetDate().ToString().CStr());
            return 1;
        }
        driver.SetDayHandler(nullptr);
        if (bTally)
        {
            tally.End();
            if (!tally.Write(sTallyPath))
            {
                std::fprintf(stderr, "qevheadless: cannot write %s\n", sTallyPath.c_str());
                return 1;
            }
        }
        if (bReport && !report.Write(Absolute(options.GetReportPath())))
        {
            std::fprintf(stderr, "qevheadless: cannot write %s\n", options.GetReportPath().c_str());
            return 1;
        }
        if (!bWritten)
        {
            std::fprintf(stderr, "qevheadless: cannot write %s\n", sChecksumPath.c_str());
            return 1;
        }
        if (options.GetMode() == CHeadlessOptions::_MODE_CLIENT_)
            driver.LeaveHost();
        else if (options.GetMode() == CHeadlessOptions::_MODE_HOST_ && !driver.WaitForClientsToLeave())
            std::fprintf(stderr, "qevheadless: not every client left within %.0f s\n",
                         CHeadlessDriver::NETWORK_WAIT_SECONDS);
        if (!bNetwork && iDay > iStartDay)
            bSaved = saveDayEnd(sOutPath);
        else if (!bSaveTaken)
            bSaved = driver.Save(CString(sOutPath.c_str()));
        if (!bSaved)
        {
            std::fprintf(stderr, "qevheadless: the save could not be written\n");
            return 1;
        }
        std::fprintf(stderr, "qevheadless: done at %s\n", driver.GetDate().ToString().CStr());
        return 0;
    }
}

int main(int iArgumentCount, char** apArguments)
{
    CLargePages::Request(apArguments);
    std::vector<std::string> asArguments;
    for (int i = 1; i < iArgumentCount; ++i)
        asArguments.emplace_back(apArguments[i]);
    CHeadlessOptions options;
    if (!options.Parse(asArguments))
    {
        std::fprintf(stderr, "qevheadless: %s\n%s", options.GetError().c_str(), CHeadlessOptions::GetUsage());
        return 2;
    }
    if (options.WantsHelp())
    {
        std::fputs(CHeadlessOptions::GetUsage(), stdout);
        return 0;
    }
    try
    {
        return Run(options);
    }
    catch (const CException& exception)
    {
        std::fprintf(stderr, "qevheadless: %s\n", exception.GetText().CStr());
    }
    catch (const std::exception& exception)
    {
        std::fprintf(stderr, "qevheadless: %s\n", exception.what());
    }
    return 1;
}
