// CFlagEntry: one named flag of a flag set, its name as first given and whether it is set.
#pragma once

#include "foundation/string.h"

class CFlagEntry
{
public:
    CFlagEntry(const CString& sName, bool bSet) : _sName(sName), _bSet(bSet) {}

    const CString& GetName() const { return _sName; }
    bool IsSet() const { return _bSet; }
    void SetSet(bool bSet) { _bSet = bSet; }

private:
    CString _sName;     // the case of the first use
    bool _bSet;
};
