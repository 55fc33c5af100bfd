// Days per second of the bundled world, run headless as the driver runs it: the clock's fixed
// step, the computer players' queue to empty and the session in every frame. The world is
// loaded once per process; the days run on from 1453.5.30, so longer runs include later
// months. A second benchmark adds the per-day checksum of the save text that qevheadless
// writes. The game folder is QEV_GAME_DIR of the environment, else the build's assembled
// world; the logs go to a temporary user folder unless QEV_USER_DIR names one.
#include "benchdriver.h"
#include "gamestate/gamestate.h"
#include "statechecksum.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
    constexpr std::uint32_t SEED = 1;

    void RunDays(benchmark::State& state, bool bChecksums)
    {
        CHeadlessDriver* pDriver = benchdriver::GetDriver(state, SEED);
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
