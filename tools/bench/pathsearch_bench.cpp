// Route searches per second over the bundled world's map: the unit search between land
// provinces (by the map's own rules, as an army with no further limits walks) and the sea
// search between ports, as the sea-distance table uses it. The map is loaded once per
// process, with its caches built in a temporary user folder unless QEV_USER_DIR names one;
// the game folder is QEV_GAME_DIR of the environment, else the build's assembled world.
#include "benchmain.h"
#include "foundation/hostpath.h"
#include "map/map.h"
#include "map/pathsearch.h"
#include "map/provincetemplate.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
    std::string g_sTemporaryUser;

    void Release()
    {
        DestroyMapLogic();
        if (!g_sTemporaryUser.empty())
        {
            std::error_code error;
            std::filesystem::remove_all(g_sTemporaryUser, error);
        }
    }

    CMapLogic* GetMap(benchmark::State& state)
    {
        if (GetMapLogic() != nullptr)
            return GetMapLogic();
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
        CHostPath::SetGameFolder(CString(pGame != nullptr ? pGame : QEV_GAME_DIR));
        benchmain::AtEnd(&Release);
        try
        {
            return CreateMapLogic();
        }
        catch (...)
        {
            state.SkipWithError("the bundled map could not be loaded");
            return nullptr;
        }
    }

    // Pairs spread over the map in a fixed order: each province of the list with one far
    // along it.
    std::vector<std::pair<std::int32_t, std::int32_t>> MakePairs(const std::vector<std::int32_t>& aIds)
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> aPairs;
        const std::size_t iCount = aIds.size();
        for (std::size_t i = 0; i < iCount; ++i)
            aPairs.emplace_back(aIds[i], aIds[(i * 37 + iCount / 2) % iCount]);
        return aPairs;
    }

    void Run(benchmark::State& state, bool bSea)
    {
        CMapLogic* pMap = GetMap(state);
        if (pMap == nullptr)
            return;
        std::vector<std::int32_t> aIds;
        for (std::int32_t iId = 1; iId < pMap->GetNumProvinces(); ++iId)
        {
            const CProvinceTemplate* pTemplate = pMap->GetProvinceTemplate(iId);
            if (bSea ? pTemplate->_iSeaZone != 0 : pTemplate->IsLand())
                aIds.push_back(iId);
        }
        const auto aPairs = MakePairs(aIds);
        CPathSearch search;
        std::vector<std::int32_t> aRoute;
        std::size_t iNext = 0;
        std::int64_t iFound = 0;
        for (auto _ : state)
        {
            const auto& pair = aPairs[iNext];
            iNext = (iNext + 1) % aPairs.size();
            aRoute.clear();
            const bool bFound = bSea ? search.SearchSea(pair.first, pair.second, aRoute) : search.Search(pair.first, pair.second, aRoute);
            iFound += bFound ? 1 : 0;
            benchmark::DoNotOptimize(aRoute.data());
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["found"] = benchmark::Counter(static_cast<double>(iFound) / static_cast<double>(state.iterations()));
    }

    void LandSearch(benchmark::State& state) { Run(state, false); }
    void SeaSearch(benchmark::State& state) { Run(state, true); }
}

BENCHMARK(LandSearch);
BENCHMARK(SeaSearch);
QEV_BENCHMARK_MAIN();
