// COutlinerGroup: one category of the outliner: its number, whether its rows were listed
// after the outliner's last update, whether the player has it switched on, and the rows
// filed under it. A plain value: a copy shares the rows' pointers, and destroying a group
// frees only its list's nodes. The group deletes its rows only in DeleteEntries.
//
// CollectSiegeLocations and CollectBattleLocations append to a list the provinces in which
// the units of a country besiege, or fight a battle of a kind (1 land, 2 naval), each
// province once and after what the list held; they change nothing they read.
#pragma once

#include <cstdint>

#include "foundation/list.h"

class CCountry;
class CListEntry;
class CProvince;

class COutlinerGroup
{
public:
    explicit COutlinerGroup(std::uint32_t iCategory);

    // At the tail; the group owns it from now on (no check for null or a second filing).
    void AddEntry(CListEntry* pEntry);
    // Listed and enabled both.
    void SetState(bool bState);
    void SetEnabled(bool bEnabled);
    bool IsListed() const { return _bListed; }
    bool IsEnabled() const { return _bEnabled; }
    std::uint32_t GetCategory() const { return _iCategory; }
    // The list itself: the outliner takes single rows out of it (and deletes them itself).
    CList<CListEntry*>& GetEntries() { return _Entries; }
    // Every row deleted, null ones skipped, and the list emptied; the flags stay.
    void DeleteEntries();

private:
    std::uint32_t _iCategory;
    bool _bListed;
    bool _bEnabled;
    CList<CListEntry*> _Entries;    // owned through DeleteEntries
};

void CollectSiegeLocations(CList<CProvince*>& locations, const CCountry* pCountry);
void CollectBattleLocations(CList<CProvince*>& locations, const CCountry* pCountry, std::int32_t iKind);
