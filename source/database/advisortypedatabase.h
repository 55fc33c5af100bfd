// CAdvisorTypeDatabase: the advisor types of advisortypes.txt, by tag and in file order, the
// null type at index 0 (id 0) and in the map, the file's from id 1.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CAdvisorType;
class CPersistentReader;

class CAdvisorTypeDatabase
{
public:
    CAdvisorTypeDatabase();
    ~CAdvisorTypeDatabase();
    CAdvisorTypeDatabase(const CAdvisorTypeDatabase&) = delete;
    CAdvisorTypeDatabase& operator=(const CAdvisorTypeDatabase&) = delete;

    // Reads the whole file and dumps it on the "Setup" channel.
    void Load(CPersistentReader& reader);
    CAdvisorType* Find(const CString& sTag) const;
    // No bounds check; index 0 is the null type once loaded.
    CAdvisorType* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }

private:
    CTagMap<CAdvisorType> _map;             // by tag
    std::vector<CAdvisorType*> _aList;      // null first, then file order; owned
    std::vector<CAdvisorType*> _aRetired;   // of an earlier load; owned
};

CAdvisorTypeDatabase* GetAdvisorTypeDatabase();
void ReleaseAdvisorTypeDatabase();
