// Months per second of the countries' monthly step over the bundled world: every country's
// MonthlyUpdate once per iteration, in game order, on the game the headless driver starts
// at 1453.5.30 (loaded once per process). The date stays, so every run books the same month
// again; what the authority posts (bank loans, bankruptcies) waits in the session unexecuted.
// The world comes as the other benchmarks of the bundled world take it (benchdriver.h).
#include "benchdriver.h"
#include "country/country.h"
#include "gamestate/gamestate.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
    constexpr std::uint32_t SEED = 1;

    void BM_CountryMonths(benchmark::State& state)
    {
        if (benchdriver::GetDriver(state, SEED) == nullptr)
            return;
        CGameState& game = GetGameState();
        std::int64_t iMonths = 0;
        for (auto _ : state)
        {
            for (int i = 1; i < game.GetCountryCount(); ++i)
            {
                if (CCountry* pCountry = game.GetCountry(i))
                    pCountry->MonthlyUpdate();
            }
            ++iMonths;
        }
        state.counters["months_per_second"] = benchmark::Counter(static_cast<double>(iMonths), benchmark::Counter::kIsRate);
    }
}

BENCHMARK(BM_CountryMonths)->Iterations(benchdriver::Iterations(120))->Unit(benchmark::kMillisecond);

QEV_BENCHMARK_MAIN();
