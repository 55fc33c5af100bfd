// The headless driver the benchmarks of the bundled world share: the world loaded once per
// process and the game started, the logs in a temporary user folder (removed at exit) unless
// QEV_USER_DIR names one. The game folder is QEV_GAME_DIR of the environment, else the
// build's assembled world (QEV_GAME_DIR of the program's build). QEV_BENCH_ITERATIONS caps
// every benchmark's iterations, so the tests can run each program once, quickly.
//
// A program ends through QEV_BENCHMARK_MAIN (benchmain.h): the world is released when main
// returns, while the function-local statics it uses still live.
#pragma once

#include "benchmain.h"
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

    using benchmain::Iterations;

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
        benchmain::AtEnd(&ReleaseDriver);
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
