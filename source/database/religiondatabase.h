// CReligionDatabase: the religions of religion.txt, read in their groups: the religion list
// (the null religion at index 0, a religion's id is its index) with its tag map, and the
// group list (the null group at index 0). Conversion targets are resolved after the file.
//
// Load empties the database first; objects of an earlier load stay alive until release.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CPersistentReader;
class CReligion;
class CReligionGroup;

class CReligionDatabase
{
public:
    CReligionDatabase();
    ~CReligionDatabase();
    CReligionDatabase(const CReligionDatabase&) = delete;
    CReligionDatabase& operator=(const CReligionDatabase&) = delete;

    // Reads the whole file, resolves conversions, dumps on the "Setup" channel.
    void Load(CPersistentReader& reader);
    // Exact tag; null when none has it. Of two with one tag, the later.
    CReligion* Find(const CString& sTag) const;
    // Exact tag over the group list; null when none matches.
    CReligionGroup* FindGroup(const CString& sTag) const;
    // No bounds check.
    CReligion* Get(int iIndex) const { return _apReligions[static_cast<std::size_t>(iIndex)]; }
    // The null religion included: countries and provinces size their vectors by it.
    int GetReligionCount() const { return static_cast<int>(_apReligions.size()); }
    const std::vector<CReligion*>& GetReligions() const { return _apReligions; }
    const std::vector<CReligionGroup*>& GetGroups() const { return _apGroups; }

    // The game reset of every religion; then, for a new game, EnableForDate.
    void ResetForGame();
    // Enables every religion whose enable date is on or before the date.
    void EnableForDate(const class CDate& date);

private:
    CTagMap<CReligion> _map;                        // religions only
    std::vector<CReligionGroup*> _apGroups;         // index 0 the null group; owned from 1
    std::vector<CReligion*> _apReligions;           // index 0 the null religion; owned from 1
    std::vector<CReligionGroup*> _apRetiredGroups;  // of earlier loads; owned
    std::vector<CReligion*> _apRetiredReligions;
    int _iNextId;
};

CReligionDatabase* GetReligionDatabase();
void ReleaseReligionDatabase();
