// CUnitTypeDatabase: the unit types the technology levels enabled, by name and in the order
// they were added. It refers to the types and never deletes them; they live to the end of
// the program. Names are not unique: Find answers the type added last.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CUnitType;

class CUnitTypeDatabase
{
public:
    CUnitTypeDatabase();
    ~CUnitTypeDatabase();
    CUnitTypeDatabase(const CUnitTypeDatabase&) = delete;
    CUnitTypeDatabase& operator=(const CUnitTypeDatabase&) = delete;

    // Appends the type and puts it at the head of its name's chain.
    void Add(CUnitType* pType);
    // Exact name; null when none has it.
    CUnitType* Find(const CString& sName) const;
    const std::vector<CUnitType*>& GetList() const { return _aList; }
    int GetCount() const { return static_cast<int>(_aList.size()); }

private:
    CTagMap<CUnitType> _map;            // by name
    std::vector<CUnitType*> _aList;     // in the order added; not owned
};

CUnitTypeDatabase* GetUnitTypeDatabase();
// Forgets every type (the types themselves stay alive); for a fresh load and for tests.
void ReleaseUnitTypeDatabase();
