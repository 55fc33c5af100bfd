// CUnitRef: a unit held by its id, as commands hold units. Get asks the id registry again
// every time, so a reference to a unit that was destroyed, merged or disbanded reads as null;
// the cached pointer is only what the last look-up found.
#pragma once

#include "foundation/id.h"

class CUnit;

class CUnitRef
{
public:
    // The null id, no unit.
    CUnitRef();
    // The unit's id and the unit; the null id for null.
    explicit CUnitRef(CUnit* pUnit);

    // The unit registered under the id now, or null; the cache takes the answer.
    CUnit* Get() const;
    const CId& GetId() const { return _id; }
    // A new id clears the cache (as reading a reference does).
    void SetId(const CId& id);
    CUnit* GetCached() const { return _pUnit; }

private:
    mutable CUnit* _pUnit;  // not owned; never trusted
    CId _id;
};
