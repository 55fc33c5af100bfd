// CFreedMemory: the memory the C library's allocator keeps after the program freed it.
//
// The allocator keeps freed blocks in the process for later allocations, and gives pages back
// to the system only from the top of its heap. After a burst of short-lived allocations (the
// packets of a flood a host took and dropped) most of the burst's pages stay resident although
// nothing uses them, and a server's resident memory stays at the burst's peak. HandBack returns
// the whole free pages inside the heap as well.
//
// Promises:
// - nothing the program holds moves or changes: only pages no allocation uses are given back;
// - where the C library offers neither (another allocator, a sanitiser's), GetKeptBytes
//   answers 0 and HandBack does nothing.
#pragma once

#include <cstddef>

class CFreedMemory
{
public:
    // Bytes freed and not yet given back, over every arena of the allocator.
    static std::size_t GetKeptBytes();
    // Gives the free pages back to the system. It walks the allocator's free lists: a few
    // milliseconds for some hundred megabytes, so it is for after a burst, not every frame.
    static void HandBack();
};
