// PrefetchBytes: asks memory for every cache line of a span of bytes, ahead of the reads of a
// walk. Only a hint: nothing is read, so a span that changes before it is read costs time, never
// a result; a null span of length 0 asks nothing.
#pragma once

#include <cstddef>
#include <cstdint>

inline void PrefetchBytes(const void* pBegin, std::size_t iBytes)
{
    if (iBytes == 0)
        return;
    // Each line from that of the first byte to that of the last, counted as numbers.
    const std::uintptr_t iBegin = reinterpret_cast<std::uintptr_t>(pBegin);
    const std::uintptr_t iEnd = iBegin + iBytes;
    for (std::uintptr_t iLine = iBegin & ~std::uintptr_t{63}; iLine < iEnd; iLine += 64)
    {
        __builtin_prefetch(reinterpret_cast<const void*>(iLine));
        // The compiler counts a prefetch as no effect and drops a loop of nothing else, and the
        // calls of a function of nothing else: an empty statement it must keep holds them.
        asm volatile("" : : "r"(iLine));
    }
}

// Every line of the elements of a contiguous container.
template <typename TContainer>
void PrefetchElements(const TContainer& aList)
{
    PrefetchBytes(aList.data(), aList.size() * sizeof(*aList.data()));
}

// Every line from the first byte of one member to the end of another of the same object.
inline void PrefetchSpan(const void* pFirst, const void* pEnd)
{
    PrefetchBytes(pFirst, static_cast<std::size_t>(static_cast<const char*>(pEnd) - static_cast<const char*>(pFirst)));
}
