#include "foundation/largepages.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace
{
    const char* const TUNABLES = "GLIBC_TUNABLES";
    const char* const HUGE_PAGES = "glibc.malloc.hugetlb";
    // A day makes and drops thousands of small blocks, often many of one size in a row (a
    // list's nodes, the orders of a move): the thread's cache of freed blocks, 7 of a size by
    // default, then spills to the heap's slower bins. A deeper cache hands the same hot blocks
    // back and keeps them where they were.
    const char* const BLOCK_CACHE = "glibc.malloc.tcache_count";
    const char* const BLOCK_CACHE_COUNT = "1000";

    // Whether the tunables' text ("name=value" pairs joined by ':') sets the tunable; only the
    // whole name counts.
    bool Sets(const std::string& sTunables, const char* pszName)
    {
        const std::size_t iName = std::strlen(pszName);
        std::size_t iStart = 0;
        while (iStart <= sTunables.size())
        {
            std::size_t iEnd = sTunables.find(':', iStart);
            if (iEnd == std::string::npos)
                iEnd = sTunables.size();
            if (iEnd - iStart > iName && sTunables.compare(iStart, iName, pszName) == 0
                && sTunables[iStart + iName] == '=')
                return true;
            iStart = iEnd + 1;
        }
        return false;
    }

    // "always [madvise] never": the heap's request is heard unless "never" is chosen.
    bool SystemOffersLargePages()
    {
        std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
        std::string sLine;
        if (!std::getline(file, sLine))
            return false;
        return sLine.find("[never]") == std::string::npos && sLine.find('[') != std::string::npos;
    }
}

std::string CLargePages::WithLargePages(const char* pszTunables)
{
    const std::string sTunables = pszTunables != nullptr ? pszTunables : "";
    if (Sets(sTunables, HUGE_PAGES))
        return std::string();
    std::string sRequest = std::string(HUGE_PAGES) + "=1";
    if (!Sets(sTunables, BLOCK_CACHE))
        sRequest += std::string(":") + BLOCK_CACHE + "=" + BLOCK_CACHE_COUNT;
    return sTunables.empty() ? sRequest : sTunables + ":" + sRequest;
}

void CLargePages::Request(char** apArguments)
{
    const char* pszPreload = std::getenv("LD_PRELOAD");
    if (pszPreload != nullptr && *pszPreload != '\0')
        return;
    const char* pszTunables = std::getenv(TUNABLES);
    const std::string sOld = pszTunables != nullptr ? pszTunables : "";
    const bool bHadTunables = pszTunables != nullptr;
    const std::string sNew = WithLargePages(pszTunables);
    if (sNew.empty() || !SystemOffersLargePages())
        return;
    if (setenv(TUNABLES, sNew.c_str(), 1) != 0)
        return;
    // The running program's own file, even when a build has replaced it on disc meanwhile.
    execv("/proc/self/exe", apArguments);
    if (bHadTunables)
        setenv(TUNABLES, sOld.c_str(), 1);
    else
        unsetenv(TUNABLES);
}
