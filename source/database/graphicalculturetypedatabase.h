// CGraphicalCultureTypeDatabase: the graphical culture types of graphicalculturetype.txt, by
// tag and in file order, the null type at index 0 (id 0) and in the map. The file is a bare
// list: every token is a tag, whatever its kind (no statements, no blocks). Nothing is
// checked or dumped.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CGraphicalCultureType;
class CPersistentReader;

class CGraphicalCultureTypeDatabase
{
public:
    CGraphicalCultureTypeDatabase();
    ~CGraphicalCultureTypeDatabase();
    CGraphicalCultureTypeDatabase(const CGraphicalCultureTypeDatabase&) = delete;
    CGraphicalCultureTypeDatabase& operator=(const CGraphicalCultureTypeDatabase&) = delete;

    // Reads every token of the file, then deletes the reader it was given.
    void Load(CPersistentReader* pReader);
    CGraphicalCultureType* Find(const CString& sTag) const;
    // No bounds check.
    CGraphicalCultureType* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }

private:
    CTagMap<CGraphicalCultureType> _map;            // by tag
    std::vector<CGraphicalCultureType*> _aList;     // null first, then file order; owned
    std::vector<CGraphicalCultureType*> _aRetired;  // of an earlier load; owned
};

CGraphicalCultureTypeDatabase* GetGraphicalCultureTypeDatabase();
void ReleaseGraphicalCultureTypeDatabase();
