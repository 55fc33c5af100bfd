// CInstanceLock: the single-instance test of the program: an exclusive advisory lock on a
// file in the user folder, held for the lock object's life. The lock goes with the process,
// so a crashed program leaves no stale lock behind. Two locks of one name conflict also
// within one process.
#pragma once

#include "foundation/string.h"

class CInstanceLock
{
public:
    CInstanceLock();
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // Takes the lock on "<name>.lock" in the user folder; false when another holder has it.
    // A lock file that cannot be made at all counts as free: the test then cannot tell.
    bool Acquire(const CString& sName);
    void Release();
    bool IsHeld() const;

private:
    int _iDescriptor;   // the open lock file, -1 when none
};

inline bool CInstanceLock::IsHeld() const { return _iDescriptor >= 0; }
