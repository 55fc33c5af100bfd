// CTechnologyDatabase: the technology tables (ids from 0, no null table) and the technology
// groups (the null group at index 0), each with a tag map, loaded in two phases:
// - Load (phase 1, technology.txt, the first database of all): declares the tables and the
//   groups and adds two modifier kinds per table, then closes the kind list, so that every
//   modifier holder made afterwards has room for them;
// - LoadLevels (phase 2, after buildings, governments and ideas): reads each table's file of
//   levels, which name buildings and governments by tag.
//
// technology.txt may also give "cost": the price of a year of research (a level costs it for
// every year between its average year and the next level's), 250 when absent. A world sets
// it to what its countries earn.
//
// Promises: a table file must be a relative name inside the common folder (else it is logged
// and the table keeps no levels); a group modifier of 0 or below is refused with a log line,
// since research costs divide by it, and so is a cost of 0 or below; levels of tables given
// inline in technology.txt get their building and government flags sized again in phase 2.
#pragma once

#include "database/tagmap.h"
#include "foundation/string.h"

#include <vector>

class CPersistentReader;
class CTechnologyGroup;
class CTechnologyTable;

class CTechnologyDatabase
{
public:
    CTechnologyDatabase();
    ~CTechnologyDatabase();
    CTechnologyDatabase(const CTechnologyDatabase&) = delete;
    CTechnologyDatabase& operator=(const CTechnologyDatabase&) = delete;

    // Phase 1: empties the database, reads technology.txt, adds the kinds, dumps.
    void Load(CPersistentReader& reader);
    // Phase 2: the level files of the tables that named one.
    void LoadLevels();

    // No bounds check.
    CTechnologyTable* GetTable(int iId) const { return _apTables[static_cast<std::size_t>(iId)]; }
    int GetTableCount() const { return static_cast<int>(_apTables.size()); }
    const std::vector<CTechnologyTable*>& GetTables() const { return _apTables; }
    // Exact tag; null when none has it.
    CTechnologyTable* FindTable(const CString& sTag) const;

    // No bounds check.
    CTechnologyGroup* GetGroup(int iId) const { return _apGroups[static_cast<std::size_t>(iId)]; }
    int GetGroupCount() const { return static_cast<int>(_apGroups.size()); }
    const std::vector<CTechnologyGroup*>& GetGroups() const { return _apGroups; }
    // Exact tag; null when none has it.
    CTechnologyGroup* FindGroup(const CString& sTag) const;

    // The level file a table recorded in phase 1; empty for an inline table.
    const CString& GetTableFile(int iId) const { return _asTableFiles[static_cast<std::size_t>(iId)]; }
    // The index of the next unit type an enable makes: 1, 2, ... over every level read.
    int NextUnitTypeIndex() { return _iNextUnitTypeIndex++; }
    // The price of a year of research, as the cost's single-precision product takes it.
    float GetYearCost() const { return _fYearCost; }

    static constexpr float DEFAULT_YEAR_COST = 250.0f;

private:
    void Clear();
    void ReadTables(CPersistentReader& reader);
    void ReadGroups(CPersistentReader& reader);
    void ReadYearCost(CPersistentReader& reader);
    void Dump() const;

    std::vector<CString> _asTableFiles;         // by table id; empty when given inline
    std::vector<CTechnologyTable*> _apTables;   // owned; index = id
    CTagMap<CTechnologyTable> _tableMap;
    std::vector<CTechnologyGroup*> _apGroups;   // index 0 the null group (not owned), rest owned
    CTagMap<CTechnologyGroup> _groupMap;
    int _iNextUnitTypeIndex;                    // from 1
    float _fYearCost = DEFAULT_YEAR_COST;       // technology.txt's "cost"
};

CTechnologyDatabase* GetTechnologyDatabase();
void ReleaseTechnologyDatabase();
