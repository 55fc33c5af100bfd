// The restart on large pages adds its tunables to the ones already set and never overrides a
// choice of either; its own large-page tunable set is also what ends the restart after one step.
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
            {nullptr, "glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=1000"},
            {"", "glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=1000"},
            // A block cache chosen stays as chosen.
            {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
            {"glibc.malloc.arena_max=2:glibc.malloc.tcache_count=7",
             "glibc.malloc.arena_max=2:glibc.malloc.tcache_count=7:glibc.malloc.hugetlb=1"},
            {"glibc.malloc.arena_max=2",
             "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=1000"},
            {"glibc.malloc.hugetlb=1", ""},
            {"glibc.malloc.hugetlb=0", ""},
            {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0", ""},
            {"glibc.malloc.hugetlb=2:glibc.malloc.arena_max=2", ""},
            // Only the whole name decides: a longer name is another tunable.
            {"glibc.malloc.hugetlbx=1",
             "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=1000"},
            {"glibc.malloc.tcache_countx=3",
             "glibc.malloc.tcache_countx=3:glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=1000"},
        };
        for (const SCase& c : aCases)
            EXPECT_EQ(CLargePages::WithLargePages(c.pszTunables), c.pszExpected)
                << (c.pszTunables != nullptr ? c.pszTunables : "(not set)");
    }
}
