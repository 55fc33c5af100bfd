// The computer players' day over the bundled world, every country computer-led: each AI
// player's daily step once per iteration, in the game state's order, on the game the headless
// driver starts at 1453.5.30 (loaded once per process). The date stays, so every run thinks
// about the same day again; what the players post waits in the session unexecuted.
// Reported: microseconds per AI country-day (mean and the slowest), and the path searches and
// commands posted per AI country-day.
#include "ai/aiplayer.h"
#include "ai/aitally.h"
#include "benchdriver.h"
#include "gamestate/gamestate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace
{
    constexpr std::uint32_t SEED = 1;

    void BM_AICountryDays(benchmark::State& state)
    {
        if (benchdriver::GetDriver(state, SEED) == nullptr)
            return;
        CGameState& game = GetGameState();
        GetAITally() = SAITally();
        std::int64_t iCountryDays = 0;
        double fTotalMicroseconds = 0.0;
        double fMaxMicroseconds = 0.0;
        for (auto _ : state)
        {
            for (CAIPlayer* pPlayer : game.GetComputerPlayers())
            {
                const auto start = std::chrono::steady_clock::now();
                pPlayer->DailyUpdate();
                const double fMicroseconds =
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
                fTotalMicroseconds += fMicroseconds;
                fMaxMicroseconds = std::max(fMaxMicroseconds, fMicroseconds);
                ++iCountryDays;
            }
        }
        std::int64_t iPosted = 0;
        for (const auto& entry : GetAITally()._posted)
            iPosted += entry.second;
        const double fDays = iCountryDays > 0 ? static_cast<double>(iCountryDays) : 1.0;
        state.counters["us_per_country_day"] = fTotalMicroseconds / fDays;
        state.counters["us_max_country_day"] = fMaxMicroseconds;
        state.counters["path_searches_per_country_day"] = static_cast<double>(GetAITally()._iPathSearches) / fDays;
        state.counters["commands_per_country_day"] = static_cast<double>(iPosted) / fDays;
        state.counters["computer_players"] = static_cast<double>(game.GetComputerPlayers().size());
    }
}

BENCHMARK(BM_AICountryDays)->Iterations(60)->Unit(benchmark::kMillisecond);

QEV_BENCHMARK_MAIN();
