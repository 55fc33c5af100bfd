// CSpyActionDatabase: the spy actions of spies.txt, by tag and in file order; no null object.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CPersistentReader;
class CSpyAction;

class CSpyActionDatabase
{
public:
    CSpyActionDatabase();
    ~CSpyActionDatabase();
    CSpyActionDatabase(const CSpyActionDatabase&) = delete;
    CSpyActionDatabase& operator=(const CSpyActionDatabase&) = delete;

    // Empties the database, reads the file, dumps on the "Setup" channel.
    void Load(CPersistentReader& reader);
    // Null for a tag that is no spy action.
    CSpyAction* Find(const CString& sTag) const;
    CSpyAction* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }

private:
    CTagMap<CSpyAction> _map;
    std::vector<CSpyAction*> _aList;        // file order; owned
};

CSpyActionDatabase* GetSpyActionDatabase();
void ReleaseSpyActionDatabase();
