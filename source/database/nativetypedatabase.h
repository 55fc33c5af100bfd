// CNativeTypeDatabase: the native types of natives.txt, by tag and in file order, the null
// type at index 0 and ids from 1, and the native type of every province of the map as the
// types' province lists assign them (a province listed twice keeps the later type). The map
// hands each province template its type from GetProvinceNativeType.
//
// Promises: a province id outside the map (0 .. the province count - 1 given to Load) is
// logged and assigned nothing; a province no type lists has the null type.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CNativeType;
class CPersistentReader;

class CNativeTypeDatabase
{
public:
    CNativeTypeDatabase();
    ~CNativeTypeDatabase();
    CNativeTypeDatabase(const CNativeTypeDatabase&) = delete;
    CNativeTypeDatabase& operator=(const CNativeTypeDatabase&) = delete;

    // Empties the database, reads the whole file, assigns the provinces, dumps.
    void Load(CPersistentReader& reader, int iProvinceCount);
    // Exact tag; null when none has it.
    CNativeType* Find(const CString& sTag) const;
    // No bounds check.
    CNativeType* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }
    // The type assigned to the province; the null type for any other id.
    CNativeType* GetProvinceNativeType(int iProvinceId) const;

private:
    CTagMap<CNativeType> _map;                  // by tag
    std::vector<CNativeType*> _aList;           // index = id; owned from index 1
    std::vector<CNativeType*> _aRetired;        // of earlier loads; owned
    std::vector<CNativeType*> _aProvinceTypes;  // by province id; not owned
};

CNativeTypeDatabase* GetNativeTypeDatabase();
void ReleaseNativeTypeDatabase();
