// PrefetchBytes: asks memory for every cache line of a span of bytes, ahead of the reads of a
// walk. Only a hint: nothing is read, so a span that changes before it is read costs time, never
// a result; a null span of length 0 asks nothing.
#pragma once

#include <cstddef>

inline void PrefetchBytes(const void* pBegin, std::size_t iBytes)
{
    if (iBytes == 0)
        return;
    const char* const p = static_cast<const char*>(pBegin);
    for (std::size_t iOffset = 0; iOffset < iBytes; iOffset += 64)
    {
        __builtin_prefetch(p + iOffset);
        // The compiler counts a prefetch as no effect and may drop a loop of nothing else, and
        // the last line's with it: an empty statement it must keep holds the loop in place.
        asm volatile("" : : "r"(p + iOffset));
    }
    __builtin_prefetch(p + iBytes - 1);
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
