/*
 * Adds a tunable to the environment and replaces the process with a new run of the same
 * executable. Request first goes through the reasons not to, then sets the variable and calls
 * execv. WithLargePages builds the new value, and its empty answer is what keeps the restarted
 * program from restarting again.
 */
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
    // Tunables are "name=value" pairs joined by ':'.
    std::size_t iStart = 0;
    while (iStart <= sTunables.size())
    {
        std::size_t iEnd = sTunables.find(':', iStart);
        if (iEnd == std::string::npos)
            iEnd = sTunables.size();
        const std::string sPair = sTunables.substr(iStart, iEnd - iStart);
        // The character after the name must be '=', so a longer tunable name that merely begins
        // the same way does not count as this setting.
        if (sPair.compare(0, std::strlen(HUGE_PAGES), HUGE_PAGES) == 0 && sPair.size() > std::strlen(HUGE_PAGES) &&
            sPair[std::strlen(HUGE_PAGES)] == '=')
            return std::string();
        iStart = iEnd + 1;
    }
    const std::string sRequest = std::string(HUGE_PAGES) + "=1";
    return sTunables.empty() ? sRequest : sTunables + ":" + sRequest;
}

void CLargePages::Request(char** apArguments)
{
    const char* pszPreload = std::getenv("LD_PRELOAD");
    if (pszPreload != nullptr && *pszPreload != '\0')
        return;
    const char* pszTunables = std::getenv(TUNABLES);
    // Copied before setenv, which may invalidate the pointer getenv returned; the old text is
    // needed again if execv fails.
    const std::string sOld = pszTunables != nullptr ? pszTunables : "";
    const bool bHadTunables = pszTunables != nullptr;
    const std::string sNew = WithLargePages(pszTunables);
    if (sNew.empty() || !SystemOffersLargePages())
        return;
    if (setenv(TUNABLES, sNew.c_str(), 1) != 0)
        return;
    // The running program's own file, even when a build has replaced it on disc meanwhile.
    execv("/proc/self/exe", apArguments);
    // Reached only when execv failed, since it does not return on success. A variable that was not
    // set before is removed, not left behind empty.
    if (bHadTunables)
        setenv(TUNABLES, sOld.c_str(), 1);
    else
        unsetenv(TUNABLES);
}
