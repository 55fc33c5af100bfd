// qevmapcache <game folder>: loads the folder's map and writes its caches (the province
// paths, the sea-distance table, the stamp, then the 3D map's map.bin, which must not be
// older than the stamp) into the cache folder of its map folder, where
// every start on that game folder finds them. The game itself writes its caches to the user
// folder; here the game folder stands in for it.
//
// Exit codes: 0 the caches are current, 1 the map or a cache file failed, 2 bad arguments.
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "map/map.h"
#include "map/mapcache.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: qevmapcache <game folder>\n");
        return 2;
    }
    const std::string sFolder = std::filesystem::absolute(argv[1]).lexically_normal().string();
    ::setenv("QEV_USER_DIR", sFolder.c_str(), 1);
    CHostPath::SetGameFolder(CString(sFolder.c_str()));
    CHostPath::ClearCache();
    try
    {
        CMapLogic* pMap = CreateMapLogic();
        bool bCurrent = !pMap->IsCacheOutdated();
        if (bCurrent)
        {
            const CMapCache cache;
            bCurrent = !cache.IsStale();
        }
        DestroyMapLogic();
        if (!bCurrent)
        {
            std::fprintf(stderr, "qevmapcache: the caches of %s could not be written\n", sFolder.c_str());
            return 1;
        }
    }
    catch (const CException& exception)
    {
        std::fprintf(stderr, "qevmapcache: %s\n", exception.GetText().CStr());
        return 1;
    }
    return 0;
}
