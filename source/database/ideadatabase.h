// CIdeaDatabase: the national ideas of ideas.txt: every idea by tag (the null idea
// included) and the groups in file order (index 0 the null group "none"). Ideas count from
// id 1 across all groups. Load empties the map and the group list first.
//
// The database owns its groups, the null group included, and the ideas in them; releasing
// it deletes them all, the null idea too (the getters make new null objects afterwards).
#pragma once

#include "database/tagmap.h"

#include <vector>

class CIdea;
class CIdeaGroup;
class CPersistentReader;

class CIdeaDatabase
{
public:
    CIdeaDatabase();
    ~CIdeaDatabase();
    CIdeaDatabase(const CIdeaDatabase&) = delete;
    CIdeaDatabase& operator=(const CIdeaDatabase&) = delete;

    // Reads the whole file and dumps one line per group on the "Setup" channel.
    void Load(CPersistentReader& reader);
    CIdea* Find(const CString& sTag) const;

    const std::vector<CIdeaGroup*>& GetGroups() const { return _aGroups; }
    // Ideas read from the file (the null idea not counted).
    int GetIdeaCount() const { return _iIdeaCount; }

private:
    void DeleteGroups(std::vector<CIdeaGroup*>& aGroups);

    CTagMap<CIdea> _map;                    // ideas by tag
    std::vector<CIdeaGroup*> _aGroups;      // null group first, then file order; owned
    std::vector<CIdeaGroup*> _aRetired;     // of earlier loads; owned
    int _iIdeaCount;                        // ideas of the file
};

CIdeaDatabase* GetIdeaDatabase();
void ReleaseIdeaDatabase();
