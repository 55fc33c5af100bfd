// CAIUnitWalk: a copy of a unit list, in its order, to walk while the walk's orders change the
// list. The computer players' daily steps walk their lists many times a day; the copies take
// their room from a pool of earlier ones and give it back when they end, so that a day's walks
// allocate nothing once the pool has grown to the deepest nesting of walks. Main thread only.
#pragma once

#include "foundation/list.h"

#include <utility>
#include <vector>

class CUnit;

class CAIUnitWalk
{
public:
    // An empty list's walk takes no room.
    explicit CAIUnitWalk(const CList<CUnit*>& list)
    {
        if (list.IsEmpty())
            return;
        _apUnits = Take();
        for (CUnit* pUnit : list)
            _apUnits.push_back(pUnit);
    }
    ~CAIUnitWalk()
    {
        if (_apUnits.capacity() == 0)
            return;
        _apUnits.clear();
        Pool().push_back(std::move(_apUnits));
    }
    CAIUnitWalk(const CAIUnitWalk&) = delete;
    CAIUnitWalk& operator=(const CAIUnitWalk&) = delete;

    std::vector<CUnit*>::const_iterator begin() const { return _apUnits.begin(); }
    std::vector<CUnit*>::const_iterator end() const { return _apUnits.end(); }
    const std::vector<CUnit*>& GetUnits() const { return _apUnits; }

private:
    static std::vector<std::vector<CUnit*>>& Pool()
    {
        static std::vector<std::vector<CUnit*>> s_aPool;
        return s_aPool;
    }
    static std::vector<CUnit*> Take()
    {
        std::vector<std::vector<CUnit*>>& aPool = Pool();
        if (aPool.empty())
            return {};
        std::vector<CUnit*> apUnits = std::move(aPool.back());
        aPool.pop_back();
        return apUnits;
    }

    std::vector<CUnit*> _apUnits;
};
