// CCriticalSection: the program's lock, shared by name. Every object of one name uses the
// same lock, so entering through one excludes every other object of that name, on any
// thread. Re-entrant on one thread: Enter and Leave pair up.
#pragma once

#include "foundation/string.h"

class CCriticalSection
{
public:
    virtual ~CCriticalSection();
    // Does nothing; kept for callers that prepare before first use.
    virtual void Prepare() = 0;
    // Enters without blocking; true when it did. The wait is not used.
    virtual bool TryEnter(int iWait) = 0;
    virtual void Enter() = 0;
    virtual void Leave() = 0;
    virtual const CString& GetName() const = 0;
};
