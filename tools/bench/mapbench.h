// What the map benchmarks share: the bundled world's map logic loaded once per process with
// its caches written (map.bin among them), in a temporary user folder unless QEV_USER_DIR
// names one; the game folder is QEV_GAME_DIR of the environment, else the build's assembled
// world. The caller's clean-up runs at the end of main (QEV_BENCHMARK_MAIN) and ends with
// ReleaseBundledMap.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include "benchmain.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/hostpath.h"
#include "foundation/logtarget.h"
#include "foundation/nulllogtarget.h"
#include "map/map.h"
#include "map/mapcache.h"
#include "shell/nullsystemfactory.h"

namespace mapbench
{
inline std::string& TemporaryUser()
{
    static std::string s_sFolder;
    return s_sFolder;
}

class CFileFactory : public CNullSystemFactory
{
public:
    bool FileExists(const CString& sPath) override
    {
        std::ifstream stream(CHostPath::ForReading(sPath).CStr(), std::ios::binary);
        return static_cast<bool>(stream);
    }
};

inline void ReleaseBundledMap()
{
    DestroyMapLogic();
    if (!TemporaryUser().empty())
    {
        std::error_code error;
        std::filesystem::remove_all(TemporaryUser(), error);
    }
}

// False, with the benchmark skipped, when the map cannot be loaded.
inline bool LoadBundledMap(benchmark::State& state, void (*pRelease)())
{
    if (GetMapLogic() != nullptr)
        return true;
    if (std::getenv("QEV_USER_DIR") == nullptr)
    {
        std::string sTemplate = (std::filesystem::temp_directory_path() / "qev-bench-XXXXXX").string();
        if (::mkdtemp(sTemplate.data()) != nullptr)
        {
            TemporaryUser() = sTemplate;
            ::setenv("QEV_USER_DIR", sTemplate.c_str(), 1);
        }
    }
    const char* pGame = std::getenv("QEV_GAME_DIR");
    const std::string sGame = pGame != nullptr ? pGame : QEV_GAME_DIR;
    CHostPath::SetGameFolder(CString(sGame.c_str()));
    std::filesystem::current_path(sGame);
    benchmain::AtEnd(pRelease);
    InstallSystemFactory(new CFileFactory());
    SetLogTarget(new CNullLogTarget());
    try
    {
        CreateMapLogic();
        const CMapCache cache;
        cache.Write();
    }
    catch (...)
    {
        state.SkipWithError(("the map in " + sGame + " could not be loaded").c_str());
        return false;
    }
    return true;
}
}
