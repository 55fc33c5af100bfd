/*
 * Asks glibc for its free heap bytes and trims them; mallinfo2 needs 2.33, hence the version test.
 */
#include "foundation/freedmemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

std::size_t CFreedMemory::GetKeptBytes()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return mallinfo2().fordblks;
#else
    return 0;
#endif
}

void CFreedMemory::HandBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
