// Fuzz target of the map.bin reader over the small fuzz map: whatever the bytes, no read past
// them; a file that is taken fits the grid and holds only finite heights and river sources
// on the map.
#include "fuzzmap.h"
#include "map/mapcache.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    static CFuzzMap s_map;
    static CMapCache s_cache;
    const std::vector<std::uint8_t> aBytes(pData, pData + iSize);
    if (!s_cache.Deserialise(aBytes))
        return 0;
    const std::size_t iPoints = static_cast<std::size_t>(s_cache.GetGridWidth()) * static_cast<std::size_t>(s_cache.GetGridHeight());
    if (s_cache.GetHeights().size() != iPoints || s_cache.Serialise() != aBytes)
        std::abort();
    for (float fHeight : s_cache.GetHeights())
        if (!std::isfinite(fHeight))
            std::abort();
    for (const CIntPoint& source : s_cache.GetRiverSources())
        if (source.x < 0 || source.y < 0 || source.x >= s_map.GetMap().GetWidth() || source.y >= s_map.GetMap().GetHeight())
            std::abort();
    return 0;
}
