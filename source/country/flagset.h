// CFlagSet: the named flags of a country or a province, free names that scripts and history
// set and clear. Names are compared without regard to letter case; an entry keeps the case of
// the name that made it.
//
// Promises: the set owns its entries, one per name ever used on it (asking about a name also
// makes a cleared entry), and deletes them all at once in Clear and the destructor; entries
// are never removed one by one. Its block holds "name=yes" for every set entry, in name order;
// cleared entries are not written. An empty name is never stored: it reads as cleared and
// SetFlag and ClearFlag answer null for it. Main thread only.
#pragma once

#include "country/flagentry.h"
#include "country/nametree.h"
#include "foundation/persistent.h"

#include <cstdint>

class CFlagSet : public CNameTree, public CPersistent
{
public:
    CFlagSet();
    ~CFlagSet() override;

    // True when the name's entry is set; a name without an entry gets a cleared one.
    bool IsSet(const CString& sName);
    // The same question, leaving the set as it is (script conditions ask it: a test that
    // made entries would change the game where only one machine evaluates it).
    bool HasSet(const CString& sName) const;
    // Marks the name's entry set, making it when missing; the entry.
    CFlagEntry* SetFlag(const CString& sName);
    // Marks the name's entry cleared, making it when missing; the entry.
    CFlagEntry* ClearFlag(const CString& sName);
    // A new entry of the name and state; it replaces (and deletes) an entry of the name.
    CFlagEntry* AddFlag(const CString& sName, bool bSet);
    // Deletes all entries and nodes: every name reads as cleared again.
    void Clear() override;
    // Also deletes the entry a new one replaces.
    void Insert(const CString& sName, void* pValue) override;
    void Build() override;
    // See CFlagEntry::GetChangeStamp: moved by every change of any flag set.
    static std::uint64_t GetChangeStamp() { return CFlagEntry::GetChangeStamp(); }

    // "name=yes" per set entry, in name order.
    void WriteMembers(CPersistentWriter& writer) const override;
    // Every statement makes an entry named by its key: set for the keyword yes, cleared for
    // any other value (a block value is skipped).
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

private:
    CFlagEntry* FindEntry(const CString& sName) const;
    void DeleteEntries();
};
