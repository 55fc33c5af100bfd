// CTriggeredModifierDatabase: the modifier sets of triggered_modifiers.txt, by tag and in
// file order (the order in which every country tests them). No null object, no ids, no
// keywords. Load empties the database first; entries of an earlier load stay alive until
// the database is released.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CPersistentReader;
class CTriggeredModifier;

class CTriggeredModifierDatabase
{
public:
    CTriggeredModifierDatabase();
    ~CTriggeredModifierDatabase();
    CTriggeredModifierDatabase(const CTriggeredModifierDatabase&) = delete;
    CTriggeredModifierDatabase& operator=(const CTriggeredModifierDatabase&) = delete;

    // Reads the whole file and dumps it on the "Setup" channel.
    void Load(CPersistentReader& reader);
    CTriggeredModifier* Find(const CString& sTag) const;
    // No bounds check.
    CTriggeredModifier* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }

private:
    CTagMap<CTriggeredModifier> _map;               // by tag
    std::vector<CTriggeredModifier*> _aList;        // file order; owned
    std::vector<CTriggeredModifier*> _aRetired;     // of earlier loads; owned
};

CTriggeredModifierDatabase* GetTriggeredModifierDatabase();
void ReleaseTriggeredModifierDatabase();
