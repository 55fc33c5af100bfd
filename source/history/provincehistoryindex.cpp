/*
 * Gathers owner, controller and latest-entry dates from a province's history tree into flat lists,
 * so that lookups need not walk the tree. Update compares the root's change count with the one
 * last gathered, then either adds the appended children or clears and reads everything again. Each
 * root child passes through AddRootChild, which feeds the latest dates first and the other lists
 * only while the history is regular. Call Update before reading, and check IsRegular before using
 * the owner and controller lists.
 */
#include "history/provincehistoryindex.h"

#include "history/historyblock.h"
#include "history/historyentries.h"
#include "history/provincehistoryentries.h"

void CProvinceHistoryIndex::Update(const CHistoryBlock& root)
{
    const std::uint64_t iCount = root.GetChangeCount();
    if (iCount == _iCount)
        return;
    std::vector<const CHistoryBlock*> apNew;
    // A count of 0 means nothing has been gathered, so there is nothing to append to.
    if (_iCount != 0 && root.GetAppendedSince(_iCount, _pLast, apNew))
    {
        // The earlier children are as they were: only the new ones add to the lists.
        for (const CHistoryBlock* pChild : apNew)
            AddRootChild(*pChild);
    }
    else
    {
        Clear();
        for (const CHistoryBlock* pChild : root.GetChildren())
            AddRootChild(*pChild);
    }
    // Count and last child are stored together after gathering: the next call hands both to
    // GetAppendedSince to find where the new children begin.
    _iCount = iCount;
    _pLast = root.GetLastChild();
}

void CProvinceHistoryIndex::Clear()
{
    _bRegular = true;
    _aOwners.clear();
    _aControllers.clear();
    _asCountedOwners.clear();
    _aLatest.clear();
}

void CProvinceHistoryIndex::AddRootChild(const CHistoryBlock& child)
{
    // Comes before the regularity test, since the latest dates must cover irregular histories too.
    AddLatest(child);
    if (!_bRegular)
        return;
    if (!child.HasChildren())
    {
        // A root's own entry answers with its own date.
        if (const auto* pOwner = child.AsProvinceOwner())
        {
            AddFirst(_aOwners, pOwner->GetTag(), child.GetDate());
            _asCountedOwners.push_back(pOwner->GetTag());
        }
        else if (const auto* pController = child.AsProvinceController())
            AddFirst(_aControllers, pController->GetTag(), child.GetDate());
        return;
    }
    // The count takes an owner entry as one before it looks for children; a nested root
    // dates its entries itself; deeper blocks nest the searches: none of it in a regular
    // history.
    if (child.IsRoot() || child.AsProvinceOwner() != nullptr)
    {
        // Stays false until Clear, so later children skip the lists, which may then be only partly
        // filled.
        _bRegular = false;
        return;
    }
    // All entries are tested before any is added, so a block with nested entries leaves the lists
    // untouched.
    for (const CHistoryBlock* pEntry : child.GetChildren())
    {
        if (pEntry->HasChildren())
        {
            _bRegular = false;
            return;
        }
    }
    // A block's answer counts only past year 1; the count reads the block's first owner.
    const bool bDated = child.GetDate().GetYear() > 1;
    // A block of 1500 with owners A and B dates both but counts only A. A block of year 1 dates
    // neither and still counts A.
    bool bCounted = false;
    for (const CHistoryBlock* pEntry : child.GetChildren())
    {
        if (const auto* pOwner = pEntry->AsProvinceOwner())
        {
            if (bDated)
                AddFirst(_aOwners, pOwner->GetTag(), child.GetDate());
            if (!bCounted)
                _asCountedOwners.push_back(pOwner->GetTag());
            bCounted = true;
        }
        else if (const auto* pController = pEntry->AsProvinceController())
        {
            if (bDated)
                AddFirst(_aControllers, pController->GetTag(), child.GetDate());
        }
    }
}

void CProvinceHistoryIndex::AddFirst(std::vector<SDatedTag>& aList, const CString& sLetters, const CDate& date)
{
    // The first date stays: A in 1450, B in 1500 and A again in 1520 leave A at 1450.
    for (const SDatedTag& item : aList)
    {
        if (item.sLetters == sLetters)
            return;
    }
    aList.push_back({sLetters, date});
}

void CProvinceHistoryIndex::AddLatest(const CHistoryBlock& node)
{
    if (node.HasChildren())
    {
        for (const CHistoryBlock* pChild : node.GetChildren())
            AddLatest(*pChild);
        return;
    }
    CString sTag = GetEntryTag(node);
    sTag.ToUpper();
    const std::uint32_t iType = node.GetType();
    for (SLatest& latest : _aLatest)
    {
        // Type and tag together form the key, so an owner and a controller entry naming the same
        // country keep separate dates.
        if (latest.iType == iType && latest.sUpperTag == sTag)
        {
            if (latest.date < node.GetDate())
                latest.date = node.GetDate();
            return;
        }
    }
    _aLatest.push_back({iType, sTag, node.GetDate()});
}

// The tag must already be upper-cased: "swe" would miss the item kept as "SWE". When nothing
// matches, latest is left unchanged.
bool CProvinceHistoryIndex::FindLatest(std::uint32_t iType, const CString& sUpperTag, CDate& latest) const
{
    for (const SLatest& item : _aLatest)
    {
        if (item.iType == iType && item.sUpperTag == sUpperTag)
        {
            latest = item.date;
            return true;
        }
    }
    return false;
}

CString CProvinceHistoryIndex::GetEntryTag(const CHistoryBlock& node)
{
    if (const auto* pOwner = node.AsProvinceOwner())
        return pOwner->GetTag();
    if (const auto* pController = node.AsProvinceController())
        return pController->GetTag();
    if (const auto* pCore = node.AsListEntry())
        return pCore->GetName();
    return CString();
}
