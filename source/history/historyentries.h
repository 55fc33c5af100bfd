// The history entries that provinces and countries share: one change of a target each,
// applied forward (the replaced value remembered in the entry) and undone backward. The
// target answers for the entry's keyword (see CHistoryTarget); GetType tells the keyword.
#pragma once

#include "history/targethistory.h"

// A text value: a province's culture, religion, trade goods and capital (the town name), a
// country's primary culture, religion, government and technology group. Undoing restores the
// text the entry replaced.
class CHistoryTextEntry : public CTargetHistory
{
public:
    CHistoryTextEntry(CHistoryTarget* pTarget, std::uint32_t iType, const CString& sValue);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iType; }
    void Apply(bool bForward) override;
    const CString& GetValue() const { return _sValue; }
    // The text replaced when last applied forward; empty before.
    const CString& GetOldValue() const { return _sOld; }

private:
    std::uint32_t _iType;
    CString _sValue;
    CString _sOld;
};

// A whole number: a province's native ferocity and hostileness, a country's capital.
class CHistoryIntegerEntry : public CTargetHistory
{
public:
    CHistoryIntegerEntry(CHistoryTarget* pTarget, std::uint32_t iType, int iValue);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iType; }
    void Apply(bool bForward) override;
    int GetValue() const { return _iValue; }
    // The number replaced when last applied forward; 0 before.
    int GetOldValue() const { return _iOld; }

private:
    std::uint32_t _iType;
    int _iValue;
    int _iOld = 0;
};

// A name into or out of a list: add_core and remove_core, add_accepted_culture and
// remove_accepted_culture, set_country_flag and clr_country_flag. The entry adds when its
// keyword is the list's own (the one that adds) and removes otherwise; undoing does the
// opposite.
class CHistoryListEntry : public CTargetHistory
{
public:
    CHistoryListEntry(CHistoryTarget* pTarget, std::uint32_t iType, std::uint32_t iList, const CString& sName);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iType; }
    const CHistoryListEntry* AsListEntry() const override { return this; }
    void Apply(bool bForward) override;
    // The name the entry adds to or removes from its list (a core's country tag).
    const CString& GetName() const { return _sName; }

private:
    std::uint32_t _iType;
    std::uint32_t _iList;
    CString _sName;
};

// A thing the target has or lacks, keyed by its own keyword: a province's building, a
// country's idea. Undoing gives back what the target had before.
class CHistoryPresenceEntry : public CTargetHistory
{
public:
    CHistoryPresenceEntry(CHistoryTarget* pTarget, std::uint32_t iKey, const CString& sTag, bool bYes);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iKey; }
    void Apply(bool bForward) override;
    // The thing's tag (a building's).
    const CString& GetTag() const { return _sTag; }

private:
    std::uint32_t _iKey;        // the thing's key as read
    CString _sTag;
    bool _bYes;
    bool _bHad = false;
};
