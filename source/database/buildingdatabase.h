// CBuildingDatabase: the building types of buildings.txt, by tag and in file order, the null
// building at index 0 and ids from 1. A province keeps one slot per type, indexed by id.
//
// Load empties the database first; types of an earlier load stay alive until release.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CBuilding;
class CPersistentReader;
class CValuationProvince;

class CBuildingDatabase
{
public:
    CBuildingDatabase();
    ~CBuildingDatabase();
    CBuildingDatabase(const CBuildingDatabase&) = delete;
    CBuildingDatabase& operator=(const CBuildingDatabase&) = delete;

    // Reads the whole file, resolves requirements and dumps on the "Setup" channel.
    void Load(CPersistentReader& reader);
    // Exact tag; null when none has it. Of two with one tag, the later.
    CBuilding* Find(const CString& sTag) const;
    // No bounds check.
    CBuilding* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    // The null building included; 0 before the first load.
    int GetCount() const { return static_cast<int>(_aList.size()); }
    const std::vector<CBuilding*>& GetList() const { return _aList; }
    // Every type's count of standing buildings back to 0 (the monthly recount).
    void ResetCounts();
    // Every type stores the worth of its modifiers for the province (the computer players'
    // value of a building, taken at the player's capital when a game starts).
    void UpdateAiValues(const CValuationProvince& province);

private:
    CTagMap<CBuilding> _map;                // by tag
    std::vector<CBuilding*> _aList;         // index = id; owned from index 1
    std::vector<CBuilding*> _aRetired;      // of earlier loads; owned
};

CBuildingDatabase* GetBuildingDatabase();
void ReleaseBuildingDatabase();
