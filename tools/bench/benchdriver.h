// The headless driver the benchmarks of the bundled world share: the world loaded once per
// process and the game started, the logs in a temporary user folder (removed at exit) unless
// QEV_USER_DIR names one. The game folder is QEV_GAME_DIR of the environment, else the
// build's assembled world (QEV_GAME_DIR of the program's build). QEV_BENCH_ITERATIONS caps
// every benchmark's iterations, so the tests can run each program once, quickly.
//
// A program ends through QEV_BENCHMARK_MAIN: the world is released when main returns, while
// the function-local statics it uses still live (an exit handler would run after them).
#pragma once

#include "foundation/largepages.h"
#include "headlessdriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace benchdriver
{
    inline CHeadlessDriver* g_pDriver = nullptr;
    inline std::string g_sTemporaryUser;

    // The iterations of a benchmark: the given count, or fewer when QEV_BENCH_ITERATIONS asks.
    inline benchmark::IterationCount Iterations(benchmark::IterationCount iCount)
    {
        const char* pCap = std::getenv("QEV_BENCH_ITERATIONS");
        if (pCap == nullptr)
            return iCount;
        char* pEnd = nullptr;
        const long long iCap = std::strtoll(pCap, &pEnd, 10);
        if (pEnd == pCap || *pEnd != '\0' || iCap < 1)
            return iCount;
        return std::min<benchmark::IterationCount>(iCount, iCap);
    }

    inline void ReleaseDriver()
    {
        delete g_pDriver;
        g_pDriver = nullptr;
        if (!g_sTemporaryUser.empty())
        {
            std::error_code error;
            std::filesystem::remove_all(g_sTemporaryUser, error);
        }
    }

    // The driver with the world loaded and the game started from the seed; null (and the
    // benchmark skipped) when the world failed.
    inline CHeadlessDriver* GetDriver(benchmark::State& state, std::uint32_t iSeed)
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
        try
        {
            g_pDriver->LoadWorld(CString(sGame.c_str()));
            g_pDriver->StartLocalGame(iSeed);
        }
        catch (...)
        {
            state.SkipWithError(("the world in " + sGame + " could not be loaded").c_str());
            return nullptr;
        }
        return g_pDriver;
    }
}

// BENCHMARK_MAIN, with the world released before main returns.
#define QEV_BENCHMARK_MAIN()                                                                   \
    int main(int iArgumentCount, char** apArguments)                                           \
    {                                                                                          \
        CLargePages::Request(apArguments);                                                     \
        benchmark::Initialize(&iArgumentCount, apArguments);                                   \
        if (benchmark::ReportUnrecognizedArguments(iArgumentCount, apArguments))               \
            return 1;                                                                          \
        benchmark::RunSpecifiedBenchmarks();                                                   \
        benchmark::Shutdown();                                                                 \
        benchdriver::ReleaseDriver();                                                          \
        return 0;                                                                              \
    }                                                                                          \
    int main(int, char**)
