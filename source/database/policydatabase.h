// CPolicyDatabase: the policy sliders of policies.txt, by tag and in file order, with ids
// from 0 (a country's settings are indexed by them). The null policy is not in it: Find of
// "nopolicy" answers null, and GetNullPolicy reaches it.
//
// Load empties the database first; policies of an earlier load stay alive until release.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CPersistentReader;
class CPolicy;

class CPolicyDatabase
{
public:
    CPolicyDatabase();
    ~CPolicyDatabase();
    CPolicyDatabase(const CPolicyDatabase&) = delete;
    CPolicyDatabase& operator=(const CPolicyDatabase&) = delete;

    // Reads the whole file and dumps it on the "Setup" channel.
    void Load(CPersistentReader& reader);
    CPolicy* Find(const CString& sTag) const;
    // No bounds check.
    CPolicy* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }

private:
    CTagMap<CPolicy> _map;              // by tag
    std::vector<CPolicy*> _aList;       // file order, index = id; owned
    std::vector<CPolicy*> _aRetired;    // of earlier loads; owned
};

CPolicyDatabase* GetPolicyDatabase();
void ReleasePolicyDatabase();
