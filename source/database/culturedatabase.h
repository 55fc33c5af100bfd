// CCultureDatabase: the cultures of cultures.txt in their groups. Cultures are found by tag
// (the null culture included) and live in their group's list only: no culture list, no
// culture ids. Groups are listed with the null group at index 0 and the file's from index 1;
// FindGroup falls back to the null group.
//
// The database owns the file's groups and their cultures. The null group and the null
// culture live to the end of the program (the null culture points to its group), so a
// released database leaves both usable.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CCulture;
class CCultureGroup;
class CPersistentReader;

class CCultureDatabase
{
public:
    CCultureDatabase();
    ~CCultureDatabase();
    CCultureDatabase(const CCultureDatabase&) = delete;
    CCultureDatabase& operator=(const CCultureDatabase&) = delete;

    // Reads the whole file and dumps one line per group on the "Setup" channel.
    void Load(CPersistentReader& reader);
    // Null when no culture has the tag.
    CCulture* Find(const CString& sTag) const;
    // The group of exactly that tag, else the null group (never null).
    CCultureGroup* FindGroup(const CString& sTag) const;
    const std::vector<CCultureGroup*>& GetGroups() const { return _aGroups; }

private:
    static void DeleteGroups(std::vector<CCultureGroup*>& aGroups);

    CTagMap<CCulture> _map;                 // cultures by tag
    std::vector<CCultureGroup*> _aGroups;   // null group first, then file order
    std::vector<CCultureGroup*> _aRetired;  // of earlier loads; owned
};

CCultureDatabase* GetCultureDatabase();
void ReleaseCultureDatabase();
