// CPriorityQueue: the open list of the route searches, a binary min-heap of record pointers
// keyed by the record's priority (GetPriority). The values are not owned.
//
// Promises, because ties decide which of several equal routes a search finds and every
// machine of a game must find the same one:
// - the heap is a complete tree in which entry k (from 1, level order) sits where the bits
//   of k after its leading 1 lead from the root, 0 left and 1 right; entry k is kept at
//   index k of an array, so its parent is k / 2 and its children 2k and 2k + 1;
// - going up, an entry passes its parent only when its key is strictly less: of two equal
//   keys the earlier stays nearer the root;
// - going down, the left child is taken when its key is <= the right one's, and a child
//   moves up only when its key is strictly less than the sinking value's;
// - keys are compared with < and <= only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

template <class TRecord>
class CPriorityQueue
{
public:
    CPriorityQueue() : _apEntries(1, nullptr) {}
    virtual ~CPriorityQueue() { Clear(); }

    // The root's value; null when empty.
    virtual TRecord* Top() const { return GetCount() == 0 ? nullptr : _apEntries[1]; }
    virtual std::uint32_t GetCount() const { return static_cast<std::uint32_t>(_apEntries.size() - 1); }
    virtual bool IsEmpty() const { return GetCount() == 0; }
    // The value of the smallest key, removed; null when empty.
    virtual TRecord* PopMin() { return ReplaceTop(DetachLast()); }
    // Drops every entry; the values are not freed.
    virtual void Clear()
    {
        while (DetachLast() != nullptr)
        {
        }
    }
    // Every value in pre-order: an entry, its left subtree, its right subtree.
    virtual void ForEach(const std::function<void(TRecord*)>& visit) const { Visit(1, visit); }

    void Push(TRecord* pValue);
    // The entry at the last position taken out; null when empty.
    TRecord* DetachLast();
    // The old root handed out and pValue sunk from the root; pValue itself when the queue
    // is empty, null for a null value.
    TRecord* ReplaceTop(TRecord* pValue);

private:
    void Visit(std::size_t iAt, const std::function<void(TRecord*)>& visit) const
    {
        if (iAt >= _apEntries.size())
            return;
        visit(_apEntries[iAt]);
        Visit(iAt * 2, visit);
        Visit(iAt * 2 + 1, visit);
    }

    std::vector<TRecord*> _apEntries;   // entry k at index k; index 0 unused
};

template <class TRecord>
void CPriorityQueue<TRecord>::Push(TRecord* pValue)
{
    _apEntries.push_back(pValue);
    std::size_t iAt = _apEntries.size() - 1;
    while (iAt > 1)
    {
        const std::size_t iParent = iAt / 2;
        if (!(_apEntries[iAt]->GetPriority() < _apEntries[iParent]->GetPriority()))
            break;
        std::swap(_apEntries[iAt], _apEntries[iParent]);
        iAt = iParent;
    }
}

template <class TRecord>
TRecord* CPriorityQueue<TRecord>::DetachLast()
{
    if (GetCount() == 0)
        return nullptr;
    TRecord* pValue = _apEntries.back();
    _apEntries.pop_back();
    return pValue;
}

template <class TRecord>
TRecord* CPriorityQueue<TRecord>::ReplaceTop(TRecord* pValue)
{
    if (pValue == nullptr)
        return nullptr;
    if (GetCount() == 0)
        return pValue;
    TRecord* pTop = _apEntries[1];
    const std::size_t iCount = _apEntries.size() - 1;
    std::size_t iAt = 1;
    for (;;)
    {
        const std::size_t iLeft = iAt * 2;
        const std::size_t iRight = iLeft + 1;
        std::size_t iNext = 0;
        if (iRight <= iCount)
        {
            if (_apEntries[iLeft]->GetPriority() <= _apEntries[iRight]->GetPriority()
                && _apEntries[iLeft]->GetPriority() < pValue->GetPriority())
                iNext = iLeft;
            else if (_apEntries[iRight]->GetPriority() < pValue->GetPriority())
                iNext = iRight;
        }
        else if (iLeft <= iCount && _apEntries[iLeft]->GetPriority() < pValue->GetPriority())
            iNext = iLeft;
        if (iNext == 0)
            break;
        _apEntries[iAt] = _apEntries[iNext];
        iAt = iNext;
    }
    _apEntries[iAt] = pValue;
    return pTop;
}
