// Days per second of the bundled world, run headless as the driver runs it: the clock's fixed
// step, the computer players' queue to empty and the session in every frame. The world is
// loaded once per process; the days run on from 1453.5.30, so longer runs include later
// months. The runs: no checksum, a state checksum every 30 days (as qevheadless
// --checksum-every 30 takes them), one checksum alone, and one state digest alone (what every
// machine of a network game takes at the end of each day). The game folder is QEV_GAME_DIR
// of the environment, else the build's assembled world; the logs go to a temporary user
// folder unless QEV_USER_DIR names one.
#include "benchdriver.h"
#include "gamestate/gamestate.h"
#include "statechecksum.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
    constexpr std::uint32_t SEED = 1;
    constexpr int CHECKSUM_DAYS = 30;

    // Days with a checksum after every iChecksumDays-th (0: none).
    void RunDays(benchmark::State& state, int iChecksumDays)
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
            ++iDays;
            if (iChecksumDays > 0 && iDays % iChecksumDays == 0)
                benchmark::DoNotOptimize(ComputeStateChecksum(GetGameState()));
        }
        state.counters["days_per_second"] = benchmark::Counter(static_cast<double>(iDays), benchmark::Counter::kIsRate);
    }

    void BM_HeadlessDays(benchmark::State& state) { RunDays(state, 0); }
    void BM_HeadlessDaysWithChecksums(benchmark::State& state) { RunDays(state, CHECKSUM_DAYS); }

    // One checksum of the state where the runs before left it.
    void BM_StateChecksum(benchmark::State& state)
    {
        if (benchdriver::GetDriver(state, SEED) == nullptr)
            return;
        for (auto _ : state)
            benchmark::DoNotOptimize(ComputeStateChecksum(GetGameState()));
    }

    // One digest of the state where the runs before left it.
    void BM_StateDigest(benchmark::State& state)
    {
        if (benchdriver::GetDriver(state, SEED) == nullptr)
            return;
        for (auto _ : state)
            benchmark::DoNotOptimize(GetGameState().ComputeStateDigest());
    }
}

// Three years of days per run, so every run crosses month ends and year ends.
BENCHMARK(BM_HeadlessDays)->Iterations(benchdriver::Iterations(3 * 365))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessDaysWithChecksums)->Iterations(benchdriver::Iterations(3 * 365))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StateChecksum)->Iterations(benchdriver::Iterations(200))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StateDigest)->Iterations(benchdriver::Iterations(2000))->Unit(benchmark::kMicrosecond);

QEV_BENCHMARK_MAIN();
