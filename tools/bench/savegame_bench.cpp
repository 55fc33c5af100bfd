// The save of a game in 1600, written to a file and read back: the bundled world run headless
// from 1453.5.30 (seed 1) to 1600.1.1 once per process, then the save text written and the
// file read into the game state, each timed alone. Reading puts the same game back, so the
// runs repeat alike. The world comes as the other benchmarks of the bundled world take it
// (benchdriver.h); the save goes to the temporary user folder. QEV_BENCH_SAVE_DATE names
// another date for the save (the tests take one a month after the start).
#include "benchdriver.h"
#include "foundation/date.h"
#include "foundation/hostpath.h"
#include "gamestate/gamestate.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
    constexpr std::uint32_t SEED = 1;
    const char* const SAVE_DATE = "1600.1.1";

    CDate GetSaveDate()
    {
        const char* pDate = std::getenv("QEV_BENCH_SAVE_DATE");
        return CDate(pDate != nullptr && *pDate != '\0' ? pDate : SAVE_DATE);
    }

    std::string g_sSavePath;

    // The driver with its game at the save date and the save written once; false (and the
    // benchmark skipped) when that failed.
    bool ReachSaveDate(benchmark::State& state)
    {
        CHeadlessDriver* pDriver = benchdriver::GetDriver(state, SEED);
        if (pDriver == nullptr)
            return false;
        if (!g_sSavePath.empty())
            return true;
        const CDate saveDate = GetSaveDate();
        while (pDriver->GetDate() < saveDate)
        {
            if (!pDriver->RunDay())
            {
                state.SkipWithError("no day passed");
                return false;
            }
        }
        pDriver->ExecutePostedCommands();
        const std::string sPath = (std::filesystem::path(CHostPath::GetUserFolder().ToStdString()) / "bench-1600.qev").string();
        if (!pDriver->Save(CString(sPath.c_str())))
        {
            state.SkipWithError("the save could not be written");
            return false;
        }
        g_sSavePath = sPath;
        return true;
    }

    void BM_SaveWrite(benchmark::State& state)
    {
        if (!ReachSaveDate(state))
            return;
        CHeadlessDriver* pDriver = benchdriver::GetDriver(state, SEED);
        for (auto _ : state)
        {
            if (!pDriver->Save(CString(g_sSavePath.c_str())))
            {
                state.SkipWithError("the save could not be written");
                return;
            }
        }
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(g_sSavePath));
    }

    void BM_SaveRead(benchmark::State& state)
    {
        if (!ReachSaveDate(state))
            return;
        for (auto _ : state)
        {
            if (!GetGameState().LoadFile(CString(g_sSavePath.c_str())))
            {
                state.SkipWithError("the save could not be read");
                return;
            }
        }
    }
}

BENCHMARK(BM_SaveWrite)->Iterations(benchdriver::Iterations(20))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRead)->Iterations(benchdriver::Iterations(20))->Unit(benchmark::kMillisecond);

QEV_BENCHMARK_MAIN();
