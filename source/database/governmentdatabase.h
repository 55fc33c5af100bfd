// CGovernmentDatabase: the governments of governments.txt, by tag and in file order, the
// null government at index 0 (id 0) and in the map, the file's from id 1. After the file it
// resolves every government's allowed conversions. Policies must be loaded first: a
// government's policy limit names a policy by tag.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CGovernment;
class CPersistentReader;

class CGovernmentDatabase
{
public:
    CGovernmentDatabase();
    ~CGovernmentDatabase();
    CGovernmentDatabase(const CGovernmentDatabase&) = delete;
    CGovernmentDatabase& operator=(const CGovernmentDatabase&) = delete;

    // Reads the whole file, resolves the conversions, dumps on the "Setup" channel.
    void Load(CPersistentReader& reader);
    CGovernment* Find(const CString& sTag) const;
    // No bounds check; index 0 is the null government once loaded.
    CGovernment* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }

private:
    CTagMap<CGovernment> _map;              // by tag
    std::vector<CGovernment*> _aList;       // null first, then file order; owned
    std::vector<CGovernment*> _aRetired;    // of an earlier load; owned
};

CGovernmentDatabase* GetGovernmentDatabase();
void ReleaseGovernmentDatabase();
