// CProvinceHistoryIndex: what the monthly rules look up in a province's history (when an
// owner or controller took the province, how many owners it had in a row, the latest date
// of an entry naming a country), gathered from the root and kept while the root's change
// count stands; appends at the root's tail are added to it, any other change gathers it
// again. The province asks its root for it (CProvinceHistoryBlock::GetIndex).
//
// Promises, the answers the plain walks through the tree would give:
// - the owner and controller lists hold, in the order the depth-first search meets them,
//   the entries that search can answer with and the date it answers (a root entry's own
//   date, else its block's date after year 1), each tag's letters only the first time: the
//   search's answer for a country is the date of the first item whose letters name it;
// - the counted owners are the owner entries the owner count reads, in order (each root
//   entry, the first of each block): the count is that of the leading ones naming a
//   country;
// - these three hold only for a regular history (blocks of plain entries under the root, as
//   every file and save makes them); IsRegular is false otherwise and the walks answer;
// - the latest dates are kept per entry type and tag text (letter case ignored) over every
//   entry of the tree, regular or not.
// Country letters are kept as written: which country they name is asked when answering.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/date.h"
#include "foundation/string.h"

class CHistoryBlock;

class CProvinceHistoryIndex
{
public:
    struct SDatedTag
    {
        CString sLetters;
        CDate date;
    };

    // Brings the index up to the root's present count.
    void Update(const CHistoryBlock& root);

    bool IsRegular() const { return _bRegular; }
    const std::vector<SDatedTag>& GetOwnerDates() const { return _aOwners; }
    const std::vector<SDatedTag>& GetControllerDates() const { return _aControllers; }
    const std::vector<CString>& GetCountedOwners() const { return _asCountedOwners; }
    // The latest date of an entry of the type whose tag text, upper-cased, is sUpperTag;
    // false when there is none.
    bool FindLatest(std::uint32_t iType, const CString& sUpperTag, CDate& latest) const;

    // The tag text of an owner, controller or list entry (a core); empty for other nodes.
    static CString GetEntryTag(const CHistoryBlock& node);

private:
    struct SLatest
    {
        std::uint32_t iType;
        CString sUpperTag;
        CDate date;
    };

    void Clear();
    // One child of the root, in order.
    void AddRootChild(const CHistoryBlock& child);
    void AddLatest(const CHistoryBlock& node);
    static void AddFirst(std::vector<SDatedTag>& aList, const CString& sLetters, const CDate& date);

    std::uint64_t _iCount = 0;                  // the root's count gathered; 0 never
    const CHistoryBlock* _pLast = nullptr;      // the root's last child then
    bool _bRegular = true;
    std::vector<SDatedTag> _aOwners;
    std::vector<SDatedTag> _aControllers;
    std::vector<CString> _asCountedOwners;
    std::vector<SLatest> _aLatest;              // one per type and tag, in the order met
};
