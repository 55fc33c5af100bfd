// CFlagEntry: one named flag of a flag set, its name as first given and whether it is set.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CFlagEntry
{
public:
    CFlagEntry(const CString& sName, bool bSet) : _sName(sName), _bSet(bSet) { MoveChangeStamp(); }

    const CString& GetName() const { return _sName; }
    bool IsSet() const { return _bSet; }
    void SetSet(bool bSet)
    {
        if (bSet != _bSet)
            MoveChangeStamp();
        _bSet = bSet;
    }

    // A number that moves with every entry made or set otherwise and every flag set made,
    // changed, cleared or deleted, never coming back: answers read of any flags stay true
    // while it stays. Main thread only.
    static std::uint64_t GetChangeStamp() { return s_iChangeStamp; }
    static void MoveChangeStamp() { ++s_iChangeStamp; }

private:
    CString _sName;     // the case of the first use
    bool _bSet;
    static inline std::uint64_t s_iChangeStamp = 1;
};
