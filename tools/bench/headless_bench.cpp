// Days per second of the bundled world, run headless as the driver runs it: the clock's fixed
// step, the computer players' queue to empty and the session in every frame. The world is
// loaded once per process; the days run on from 1453.5.30, so longer runs include later
// months. A second benchmark adds the per-day checksum of the save text that qevheadless
// writes. The game folder is QEV_GAME_DIR of the environment, else the build's assembled
// world; the logs go to a temporary user folder unless QEV_USER_DIR names one.
#include "gamestate/gamestate.h"
#include "headlessdriver.h"
#include "statechecksum.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
    constexpr std::uint32_t SEED = 1;

    CHeadlessDriver* g_pDriver = nullptr;
    std::string g_sTemporaryUser;

    void ReleaseDriver()
    {
        delete g_pDriver;
        g_pDriver = nullptr;
        if (!g_sTemporaryUser.empty())
        {
            std::error_code error;
            std::filesystem::remove_all(g_sTemporaryUser, error);
        }
    }

    // The driver with the world loaded and the game started; null when the world failed.
    CHeadlessDriver* GetDriver(benchmark::State& state)
    {
        if (g_pDriver != nullptr)
            return g_pDriver;
        if (std::getenv("QEV_USER_DIR") == nullptr)
        {
            std::string sTemplate = (std::filesystem::temp_directory_path() / "qev-bench-XXXXXX").string();
            if (::mkdtemp(sTemplate.data()) != nullptr)
            {
                g_sTemporaryUser = sTemplate;
                ::setenv("QEV_USER_DIR", sTemplate.c_str(), 1);
            }
        }
        const char* pGame = std::getenv("QEV_GAME_DIR");
        const std::string sGame = pGame != nullptr ? pGame : QEV_GAME_DIR;
        g_pDriver = new CHeadlessDriver();
        std::atexit(&ReleaseDriver);
        try
        {
            g_pDriver->LoadWorld(CString(sGame.c_str()));
            g_pDriver->StartLocalGame(SEED);
        }
        catch (...)
        {
            state.SkipWithError(("the world in " + sGame + " could not be loaded").c_str());
            return nullptr;
        }
        return g_pDriver;
    }

    void RunDays(benchmark::State& state, bool bChecksums)
    {
        CHeadlessDriver* pDriver = GetDriver(state);
        if (pDriver == nullptr)
            return;
        std::int64_t iDays = 0;
        for (auto _ : state)
        {
            if (!pDriver->RunDay())
            {
                state.SkipWithError("no day passed");
                return;
            }
            if (bChecksums)
                benchmark::DoNotOptimize(ComputeStateChecksum(GetGameState()));
            ++iDays;
        }
        state.counters["days_per_second"] = benchmark::Counter(static_cast<double>(iDays), benchmark::Counter::kIsRate);
    }

    void BM_HeadlessDays(benchmark::State& state) { RunDays(state, false); }
    void BM_HeadlessDaysWithChecksums(benchmark::State& state) { RunDays(state, true); }
}

// A year of days per run, so every run crosses month ends and a year end.
BENCHMARK(BM_HeadlessDays)->Iterations(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessDaysWithChecksums)->Iterations(365)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
