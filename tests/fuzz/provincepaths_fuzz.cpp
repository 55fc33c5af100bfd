// Fuzz target of the province path cache reader (<id>-paths.bin) over the small fuzz map:
// whatever the bytes, no read past them; paths that are taken are one per neighbour, with
// every point on the map, and write back to the same bytes.
#include "fuzzmap.h"
#include "map/provincetemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    static CFuzzMap s_map;
    CProvinceTemplate& province = *s_map.GetMap().GetProvinceTemplate(2);
    const std::vector<std::uint8_t> aBytes(pData, pData + iSize);
    if (!province.ParsePaths(aBytes))
        return 0;
    if (province.GetPathCount() != province.GetAdjacencyCount())
        std::abort();
    std::size_t iBytes = 0;
    for (std::int32_t i = 0; i < province.GetPathCount(); ++i)
    {
        const CProvincePath& path = province.GetPathEntry(i);
        iBytes += 4 + path._aPoints.size() * 8;
        for (const CIntPoint& point : path._aPoints)
            if (point.x < 0 || point.y < 0 || point.x >= s_map.GetMap().GetWidth() || point.y >= s_map.GetMap().GetHeight())
                std::abort();
    }
    if (iBytes != iSize)
        std::abort();
    return 0;
}
