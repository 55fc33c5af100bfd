// Months per second of the countries' monthly step over the bundled world: every country's
// MonthlyUpdate once per iteration, in game order, on the game the headless driver starts
// at 1453.5.30 (loaded once per process). The date stays, so every run books the same month
// again; what the authority posts (bank loans, bankruptcies) waits in the session unexecuted.
// The game folder is QEV_GAME_DIR of the environment, else the build's assembled world; the
// logs go to a temporary user folder unless QEV_USER_DIR names one.
#include "country/country.h"
#include "gamestate/gamestate.h"
#include "headlessdriver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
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

    void BM_CountryMonths(benchmark::State& state)
    {
        if (GetDriver(state) == nullptr)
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

BENCHMARK(BM_CountryMonths)->Iterations(120)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
