// CProvince: one province of the running game, index = id; id 0 is the null province. The
// objects live for the whole program run; the game state keeps pointers to them. Holds only
// its id, its empire flag and its constructions yet; its block in a save is empty until the
// map subsystem fills it in.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"

#include <vector>

class CConstruction;

class CProvince : public CPersistent
{
public:
    explicit CProvince(int iId);
    ~CProvince() override;

    // Back to the start of a game.
    void Reset();

    int GetId() const { return _iId; }
    // Part of the empire at the start.
    bool IsInEmpire() const { return _bInEmpire; }
    void SetInEmpire(bool bValue) { _bInEmpire = bValue; }
    // The constructions in progress; not owned here.
    const CList<CConstruction*>& GetConstructions() const { return _constructions; }
    CList<CConstruction*>& GetConstructions() { return _constructions; }

private:
    int _iId;
    bool _bInEmpire;
    CList<CConstruction*> _constructions;
};

// The province list of the program run, index = id (the map logic's list once the map
// subsystem makes it).
const std::vector<CProvince*>& GetProvinceList();
// Makes the list: provinces 0 to count - 1; an earlier list is deleted.
void CreateProvinceList(int iCount);
void ReleaseProvinceList();
