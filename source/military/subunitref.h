// CSubUnitRef: a regiment or ship held by its id; the same rules as CUnitRef.
#pragma once

#include "foundation/id.h"

class CSubUnit;

class CSubUnitRef
{
public:
    CSubUnitRef();
    explicit CSubUnitRef(CSubUnit* pSubUnit);

    // The subunit registered under the id now, or null; the cache takes the answer.
    CSubUnit* Get() const;
    const CId& GetId() const { return _id; }
    void SetId(const CId& id);
    CSubUnit* GetCached() const { return _pSubUnit; }

private:
    mutable CSubUnit* _pSubUnit;    // not owned; never trusted
    CId _id;
};
