// The main function of every benchmark program (QEV_BENCHMARK_MAIN) and what it releases
// before main returns.
//
// What a benchmark keeps for the whole process (a world, a window, a map) is released through
// AtEnd, never through an exit handler: an exit handler runs after the function-local statics
// made since it was registered are destroyed (the null leader, the null country and the like),
// and the objects it deletes still call through them. QEV_BENCHMARK_MAIN runs the releases,
// last registered first, after the benchmarks and before main returns, while every static
// still lives.
//
// The test command runs each program once with one iteration a benchmark: QEV_BENCH_ITERATIONS
// caps the benchmarks that set their own counts, and --benchmark_min_time=0 ends the others
// after their first iteration.
#pragma once

#include "foundation/largepages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace benchmain
{
    // The iterations of a benchmark: the given count, or fewer when QEV_BENCH_ITERATIONS asks.
    inline benchmark::IterationCount Iterations(benchmark::IterationCount iCount)
    {
        const char* pCap = std::getenv("QEV_BENCH_ITERATIONS");
        if (pCap == nullptr)
            return iCount;
        char* pEnd = nullptr;
        const long long iCap = std::strtoll(pCap, &pEnd, 10);
        if (pEnd == pCap || *pEnd != '\0' || iCap < 1)
            return iCount;
        return std::min<benchmark::IterationCount>(iCount, iCap);
    }

    inline std::vector<void (*)()>& Releases()
    {
        static std::vector<void (*)()> s_apReleases;
        return s_apReleases;
    }

    // pRelease runs once at the end of main.
    inline void AtEnd(void (*pRelease)()) { Releases().push_back(pRelease); }

    inline void RunReleases()
    {
        std::vector<void (*)()>& apReleases = Releases();
        while (!apReleases.empty())
        {
            void (*pRelease)() = apReleases.back();
            apReleases.pop_back();
            pRelease();
        }
    }
}

// BENCHMARK_MAIN, with what the benchmarks keep released before main returns.
#define QEV_BENCHMARK_MAIN()                                                                   \
    int main(int iArgumentCount, char** apArguments)                                           \
    {                                                                                          \
        CLargePages::Request(apArguments);                                                     \
        benchmark::Initialize(&iArgumentCount, apArguments);                                   \
        if (benchmark::ReportUnrecognizedArguments(iArgumentCount, apArguments))               \
            return 1;                                                                          \
        benchmark::RunSpecifiedBenchmarks();                                                   \
        benchmark::Shutdown();                                                                 \
        benchmain::RunReleases();                                                              \
        return 0;                                                                              \
    }                                                                                          \
    int main(int, char**)
