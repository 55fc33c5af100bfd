// CLargePages: starts the program again on the C library's large memory pages.
//
// A day of the game walks some tens of megabytes of small objects through pointers. On the
// usual 4 KB pages most of those steps miss the processor's cache of page tables, and a late
// day takes about a third longer than on 2 MB pages. The C library puts its heap on 2 MB pages
// when its tunable "glibc.malloc.hugetlb=1" asks, but reads its tunables only when a program
// starts: so a program that wants them starts itself once more with the tunable added, the same
// arguments, environment and open files.
//
// Promises:
// - nothing changes what the program computes, only where its memory lies;
// - a tunable "glibc.malloc.hugetlb" already set is kept as it is: "=0" turns this off, and the
//   program started again sees its own setting and goes on;
// - no restart when the system offers no large pages (transparent huge pages "never" or not
//   there), when a library is preloaded (a debugger's or another allocator's), or when the
//   restart fails: the program then goes on as it is, with the environment it had.
#pragma once

#include <string>

class CLargePages
{
public:
    // First thing in main(), before any thread starts; returns only when the program goes on
    // in this process.
    static void Request(char** apArguments);

    // The tunables' text with the request added; empty when it needs none because the text
    // already decides "glibc.malloc.hugetlb". pszTunables may be null (not set).
    static std::string WithLargePages(const char* pszTunables);
};
