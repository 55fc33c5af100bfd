// CHistoryBlock: one node of a reversible timeline of dated changes. A root holds the whole
// history of one province, country or war or of all diplomacy; a dated block groups the
// entries of one date of a history file; an entry is one change that can be applied and
// undone. Every node has a date and a list of children kept in date order (equal dates in
// the order added).
//
// Promises:
// - InsertChild ignores a child already in the list; a root re-dates a childless,
//   non-diplomatic child to "1.1.1" (the initial state), then the child goes after the last
//   child dated on or before it;
// - ExecuteRange(from, to) applies, first to last, every child dated in (from, to] when from
//   is before to, and otherwise undoes, last to first, every child dated in (to, from];
//   every child is tested, the walk never stops early;
// - a block deletes exactly the children it owns (those given to AddEntry); children it
//   only links (LinkChild) are dropped with the list. A root that links records of others
//   is emptied with UnlinkAll or UnlinkChild before they are deleted;
// - a root written in the binary form keeps the bytes and gives them again while nothing
//   below it has changed (GetChangeCount), so that a checksum of an unchanged history costs
//   the copy of its bytes; appends at its tail add only the new children's. Every change of
//   a node (its children, its date) touches the node's mark, and the objects an entry
//   writes (an agreement, a person) have marks of their own that the root claims; an entry
//   whose object tells no mark of its changes is written afresh every time (HasFixedWrite).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/persistentchange.h"
#include "foundation/string.h"

class CCountryHistory;
class CDiplomaticHistory;
class CHistoryListEntry;
class CPersistentWriter;
class CProvinceHistory;
class CProvinceHistoryController;
class CProvinceHistoryOwner;
class CString;
class CWarHistory;

class CHistoryBlock : public CPersistent
{
public:
    CHistoryBlock();
    ~CHistoryBlock() override;
    CHistoryBlock(const CHistoryBlock&) = delete;
    CHistoryBlock& operator=(const CHistoryBlock&) = delete;

    virtual bool IsProvinceHistory() const { return false; }
    virtual CProvinceHistory* AsProvinceHistory() { return nullptr; }
    virtual bool IsCountryHistory() const { return false; }
    virtual CCountryHistory* AsCountryHistory() { return nullptr; }
    virtual bool IsDiplomaticHistory() const { return false; }
    virtual CDiplomaticHistory* AsDiplomaticHistory() { return nullptr; }
    virtual bool IsWarHistory() const { return false; }
    virtual CWarHistory* AsWarHistory() { return nullptr; }
    // The entry as one of the kinds the province history's index sorts, else null: what
    // dynamic_cast gives, without its search of the class tree for each entry.
    virtual const CProvinceHistoryOwner* AsProvinceOwner() const { return nullptr; }
    virtual const CProvinceHistoryController* AsProvinceController() const { return nullptr; }
    virtual const CHistoryListEntry* AsListEntry() const { return nullptr; }
    // The keyword id of the kind (blocks and roots) or of the entry.
    virtual std::uint32_t GetType() const = 0;
    // Dates the child with this block's date, inserts it and takes it over.
    virtual void AddEntry(CHistoryBlock* pChild);
    // Inserts without taking over and, but for the root rule, without re-dating.
    virtual void InsertChild(CHistoryBlock* pChild);
    // Blocks apply (forward) or undo (backward) every child; entries make their change.
    virtual void Apply(bool bForward);
    virtual bool IsRoot() const { return false; }
    // True when the node's written form changes only through the changes its mark is told of
    // (the children, the dates, the values an entry was made with, and what ClaimMarks
    // claims); false makes a root's recording write it afresh every time.
    virtual bool HasFixedWrite() const { return true; }
    // Claims this node's mark, and those of everything its written form and the searches
    // through it read, for the watch: the children's, and an entry's own objects'.
    virtual void ClaimMarks(const CChangeWatch& watch) const;

    // A root's count of changes: it moves on at every change of the root or of any node or
    // object below it that ClaimMarks reaches. The first call after a change walks the
    // history once, to claim what is new.
    std::uint64_t GetChangeCount() const;
    // Ask the memory for what GetChangeCount reads first, ahead of a write of the root, and
    // once that came, for the start of the kept bytes.
    void PrefetchRootCache() const;
    void PrefetchRecording() const;
    // After GetChangeCount: whether nothing but appends at the tail of the root's list
    // changed it since the count iThen, at which pLastThen was its last child (null: none);
    // if so the children appended since, in order.
    bool GetAppendedSince(std::uint64_t iThen, const CHistoryBlock* pLastThen, std::vector<const CHistoryBlock*>& apNew) const;
    // The last child; null when none.
    const CHistoryBlock* GetLastChild() const;

    CDate GetDate() const { return _date; }
    // A block that is not a root dates its children too, recursively.
    void SetDate(const CDate& date);
    void ExecuteRange(const CDate& from, const CDate& to);

    // Dates the child like AddEntry and links it without taking it over.
    void LinkEntry(CHistoryBlock* pChild);
    // Drops the link (and the ownership) without deleting; false when it was not a child.
    bool UnlinkChild(CHistoryBlock* pChild);
    // Drops every link and deletes the owned children.
    void DeleteChildren();
    // Drops every link and every ownership, deleting nothing.
    void UnlinkAll();

    const CList<CHistoryBlock*>& GetChildren() const { return _lChildren; }
    int GetChildCount() const { return _lChildren.GetCount(); }
    bool HasChildren() const { return !_lChildren.IsEmpty(); }

    // A key is a date when the integer at its start is not 0 ("1444.11.11", "-1.1.1").
    static bool IsDateKey(const CString& sKey);

protected:
    // The root form: a child with children as a statement keyed by its date, an entry by
    // its own Write.
    void WriteRootChildren(CPersistentWriter& writer) const;
    // The block form: every child by its own Write.
    void WriteBlockChildren(CPersistentWriter& writer) const;

private:
    // What a root keeps between its writes and searches.
    struct SRootCache;

    void Insert(CHistoryBlock* pChild, bool bOwned);
    // The node's list or date changed.
    void Touched();
    void WriteRootChildrenAfresh(CPersistentWriter& writer) const;
    static void WriteRootChild(CPersistentWriter& writer, const CHistoryBlock& child);
    // Whether nothing but appends at the tail changed the root from count iThen to iNow.
    bool IsChainSince(std::uint64_t iThen, std::uint64_t iNow) const;
    // The children after pLast (all for null), in order; false when pLast is not a child.
    bool GetChildrenAfter(const CHistoryBlock* pLast, std::vector<const CHistoryBlock*>& apAfter) const;
    // The child as WriteBlockChildren writes it: a volatile one outside the recording.
    static void WriteChild(CPersistentWriter& writer, const CHistoryBlock& child);

    // The date's text as a root writes it, made again only when the date changed since:
    // every checksum writes every dated block of every history.
    const CString& GetDateText() const;

    CDate _date;                        // a root's date is only scratch space
    mutable CString _sDateText;
    mutable std::int64_t _iDateTextTime = -1;   // the date _sDateText was made for
    CList<CHistoryBlock*> _lChildren;   // in date order
    std::vector<CHistoryBlock*> _aOwned; // the children this block deletes
    std::uint32_t _iInsertions = 0;     // times put in a list; 0: in none
    CChangeMark _mark;                  // told of every change of the node
    mutable std::unique_ptr<SRootCache> _pRootCache;    // a root's, made when first needed
};
