// The restart on large pages adds its tunable to the ones already set and never overrides a
// choice of its own tunable, which is also what ends the restart after one step.
#include "foundation/largepages.h"

#include <gtest/gtest.h>

namespace
{
    TEST(LargePagesTunables, AddsTheRequestOnceAndKeepsAChoiceMade)
    {
        struct SCase
        {
            const char* pszTunables;
            const char* pszExpected;    // "" when nothing is to change
        };
        const SCase aCases[] = {
            {nullptr, "glibc.malloc.hugetlb=1"},
            {"", "glibc.malloc.hugetlb=1"},
            {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
            {"glibc.malloc.hugetlb=1", ""},
            {"glibc.malloc.hugetlb=0", ""},
            {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0", ""},
            {"glibc.malloc.hugetlb=2:glibc.malloc.arena_max=2", ""},
            // Only the whole name decides: a longer name is another tunable.
            {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
        };
        for (const SCase& c : aCases)
            EXPECT_EQ(CLargePages::WithLargePages(c.pszTunables), c.pszExpected)
                << (c.pszTunables != nullptr ? c.pszTunables : "(not set)");
    }
}
