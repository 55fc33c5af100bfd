// CList: the engine's doubly linked list of values (pointers, numbers or whole records),
// with a head, a tail, a count and a walking flag.
//
// Promises:
// - values keep their insertion order; nodes stay where they are until removed, so a node
//   pointer stays valid while its node is in the list;
// - while the list is being walked (between BeginWalk and EndWalk, or inside Walk), removing
//   a node only marks it, so a walker that has taken the next node before handling the
//   current one never touches freed memory; EndWalk of the outermost walk unlinks and
//   frees every marked node. Walks may nest: only the outermost end purges;
// - a marked node still counts until it is purged, and Find, the value iteration and
//   PopHead pass over marked nodes;
// - the list owns its nodes, never what a pointer value points to (DeleteAll deletes
//   pointer values for the lists that own them). Copies copy the values of the unmarked
//   nodes into a list that is not being walked;
// - the nodes live in blocks the list keeps until it is destroyed: a freed node's room is
//   taken by the next node added, so that a list's nodes lie together and a walk over them
//   touches few cache lines, and a list emptied and filled again allocates nothing.
// Not thread-safe; every list in the engine belongs to one thread.
#pragma once

#include <cassert>
#include <cstddef>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QEV_LIST_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define QEV_LIST_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define QEV_LIST_POISON(p, n) ((void)(p), (void)(n))
#define QEV_LIST_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

template <typename T>
class CList
{
public:
    class CNode
    {
    public:
        T& GetValue() { return _Value; }
        const T& GetValue() const { return _Value; }
        CNode* GetNext() const { return _pNext; }
        CNode* GetPrev() const { return _pPrev; }
        // Removed during a walk and waiting for the walk's end.
        bool IsRemoved() const { return _bRemoved; }

    private:
        friend class CList;
        explicit CNode(const T& value) : _Value(value) {}
        explicit CNode(T&& value) : _Value(std::move(value)) {}

        T _Value;                   // the element
        CNode* _pPrev = nullptr;    // towards the head
        CNode* _pNext = nullptr;    // towards the tail
        bool _bRemoved = false;     // removal deferred to the end of the walk
    };

    // Iterates the values of the unmarked nodes from head to tail.
    template <typename TNode, typename TValue>
    class CIterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = TValue*;
        using reference = TValue&;

        CIterator() = default;
        explicit CIterator(TNode* pNode) : _pNode(Skip(pNode)) {}
        reference operator*() const { return _pNode->GetValue(); }
        pointer operator->() const { return &_pNode->GetValue(); }
        CIterator& operator++()
        {
            _pNode = Skip(_pNode->GetNext());
            return *this;
        }
        CIterator operator++(int)
        {
            CIterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const CIterator& other) const { return _pNode == other._pNode; }
        bool operator!=(const CIterator& other) const { return _pNode != other._pNode; }
        TNode* GetNode() const { return _pNode; }

    private:
        static TNode* Skip(TNode* pNode)
        {
            while (pNode != nullptr && pNode->IsRemoved())
                pNode = pNode->GetNext();
            return pNode;
        }

        TNode* _pNode = nullptr;
    };

    using iterator = CIterator<CNode, T>;
    using const_iterator = CIterator<const CNode, const T>;

    CList() = default;
    CList(const CList& other);
    CList(CList&& other) noexcept;
    CList& operator=(const CList& other);
    CList& operator=(CList&& other) noexcept;
    ~CList();

    // Link a new node holding the value and return it.
    CNode* AddTail(const T& value);
    CNode* AddTail(T&& value);
    CNode* AddHead(const T& value);
    CNode* InsertBefore(CNode* pNode, const T& value);   // null pNode: at the tail
    CNode* InsertAfter(CNode* pNode, const T& value);    // null pNode: at the head

    // False for a null node. While the list is walked the node is only marked (true);
    // otherwise it is unlinked and freed and the count lowered (true).
    bool Remove(CNode* pNode);
    // Removes the first or last unmarked node; false when there is none.
    bool RemoveHead();
    bool RemoveTail();
    // The value of the first unmarked node, which is removed; the list must not be empty.
    T PopHead();

    // The first unmarked node whose value equals the key, walking from the head; null
    // when none.
    CNode* Find(const T& key) const;
    template <typename TPredicate>
    CNode* FindIf(TPredicate predicate) const;

    // Frees every node: head and tail null, count 0. While walked, marks every node.
    void Clear();
    void RemoveAll() { Clear(); }
    // Deletes every pointer value, then clears; for lists that own their values.
    void DeleteAll();

    // The walking flag: set it around a hand-written walk. The end of the outermost walk
    // unlinks and frees the marked nodes.
    void BeginWalk();
    void EndWalk();
    bool IsWalking() const { return _iWalkDepth > 0; }
    // Calls f(node) for every unmarked node from head to tail under the walking flag, the
    // next node taken before the call, so f may remove any node or add nodes.
    template <typename TFunction>
    void Walk(TFunction f);

    CNode* GetHead() const { return _pHead; }
    CNode* GetTail() const { return _pTail; }
    int GetCount() const { return _iCount; }
    bool IsEmpty() const { return _iCount == 0; }

    iterator begin() { return iterator(_pHead); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return const_iterator(_pHead); }
    const_iterator end() const { return const_iterator(); }

private:
    // A block's head; its nodes' room follows it.
    // A node's room while it holds no node: a link of the free chain.
    struct SFree
    {
        SFree* _pNext;
    };
    // The newest block's head holds the list's free chain and room, so that a list stays small.
    struct SBlock
    {
        SBlock* _pNext;     // the block made before this one
        SFree* _pFree;      // the newest block's: room for nodes, the next node's first
        int _iSize;         // nodes' room in this block
        int _iRoom;         // the newest block's: nodes' room in all blocks, the count plus the free chain's length
    };
    static constexpr std::size_t BlockHeadSize = (sizeof(SBlock) + alignof(CNode) - 1) / alignof(CNode) * alignof(CNode);
    static constexpr int FirstBlockSize = 1;
    static constexpr int LargestBlockSize = 64;
    static_assert(alignof(CNode) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks come from the plain operator new");

    template <typename TValue>
    CNode* NewNode(TValue&& value);
    void FreeNode(CNode* pNode);
    // Makes room for at least iNodes more nodes, in one block.
    void Reserve(int iNodes);
    void AddBlock(int iSize);
    void ReleaseBlocks();
    CNode* LinkBefore(CNode* pNext, CNode* pNode);
    void Unlink(CNode* pNode);
    void FreeAll();
    void Purge();
    CNode* FirstUnmarked() const;
    CNode* LastUnmarked() const;
    void CopyValuesFrom(const CList& other);

    CNode* _pHead = nullptr;    // first node
    CNode* _pTail = nullptr;    // last node
    int _iCount = 0;            // nodes linked, marked ones included
    int _iWalkDepth = 0;        // walking flag, counted so that walks may nest
    SBlock* _pBlocks = nullptr; // every block of the list, the newest first
};

template <typename T>
CList<T>::CList(const CList& other)
{
    CopyValuesFrom(other);
}

template <typename T>
CList<T>::CList(CList&& other) noexcept
{
    *this = std::move(other);
}

template <typename T>
CList<T>& CList<T>::operator=(const CList& other)
{
    if (this != &other)
    {
        // Through Clear, so that a list being walked only marks its old nodes.
        Clear();
        CopyValuesFrom(other);
    }
    return *this;
}

template <typename T>
CList<T>& CList<T>::operator=(CList&& other) noexcept
{
    if (this == &other)
        return *this;
    if (IsWalking() || other.IsWalking())
    {
        // A walker holds nodes of one of the two lists: copy rather than steal the nodes.
        Clear();
        CopyValuesFrom(other);
        other.Clear();
        return *this;
    }
    FreeAll();
    ReleaseBlocks();
    _pHead = std::exchange(other._pHead, nullptr);
    _pTail = std::exchange(other._pTail, nullptr);
    _iCount = std::exchange(other._iCount, 0);
    _pBlocks = std::exchange(other._pBlocks, nullptr);
    return *this;
}

template <typename T>
CList<T>::~CList()
{
    FreeAll();
    ReleaseBlocks();
}

template <typename T>
typename CList<T>::CNode* CList<T>::AddTail(const T& value)
{
    return LinkBefore(nullptr, NewNode(value));
}

template <typename T>
typename CList<T>::CNode* CList<T>::AddTail(T&& value)
{
    return LinkBefore(nullptr, NewNode(std::move(value)));
}

template <typename T>
typename CList<T>::CNode* CList<T>::AddHead(const T& value)
{
    return LinkBefore(_pHead, NewNode(value));
}

template <typename T>
typename CList<T>::CNode* CList<T>::InsertBefore(CNode* pNode, const T& value)
{
    return LinkBefore(pNode, NewNode(value));
}

template <typename T>
typename CList<T>::CNode* CList<T>::InsertAfter(CNode* pNode, const T& value)
{
    return LinkBefore(pNode != nullptr ? pNode->_pNext : _pHead, NewNode(value));
}

template <typename T>
bool CList<T>::Remove(CNode* pNode)
{
    if (pNode == nullptr)
        return false;
    if (IsWalking())
    {
        pNode->_bRemoved = true;
        return true;
    }
    Unlink(pNode);
    FreeNode(pNode);
    return true;
}

template <typename T>
bool CList<T>::RemoveHead()
{
    return Remove(FirstUnmarked());
}

template <typename T>
bool CList<T>::RemoveTail()
{
    return Remove(LastUnmarked());
}

template <typename T>
T CList<T>::PopHead()
{
    CNode* pNode = FirstUnmarked();
    assert(pNode != nullptr);
    T value = pNode->_Value;
    Remove(pNode);
    return value;
}

template <typename T>
typename CList<T>::CNode* CList<T>::Find(const T& key) const
{
    return FindIf([&key](const T& value) { return value == key; });
}

template <typename T>
template <typename TPredicate>
typename CList<T>::CNode* CList<T>::FindIf(TPredicate predicate) const
{
    for (CNode* pNode = _pHead; pNode != nullptr; pNode = pNode->_pNext)
    {
        if (!pNode->_bRemoved && predicate(pNode->_Value))
            return pNode;
    }
    return nullptr;
}

template <typename T>
void CList<T>::Clear()
{
    if (IsWalking())
    {
        for (CNode* pNode = _pHead; pNode != nullptr; pNode = pNode->_pNext)
            pNode->_bRemoved = true;
        return;
    }
    FreeAll();
}

template <typename T>
void CList<T>::DeleteAll()
{
    static_assert(std::is_pointer_v<T>, "DeleteAll is for lists of owned pointers");
    for (CNode* pNode = _pHead; pNode != nullptr; pNode = pNode->_pNext)
    {
        if (!pNode->_bRemoved)
        {
            delete pNode->_Value;
            pNode->_Value = nullptr;
        }
    }
    Clear();
}

template <typename T>
void CList<T>::BeginWalk()
{
    ++_iWalkDepth;
}

template <typename T>
void CList<T>::EndWalk()
{
    assert(_iWalkDepth > 0);
    if (_iWalkDepth > 0 && --_iWalkDepth == 0)
        Purge();
}

template <typename T>
template <typename TFunction>
void CList<T>::Walk(TFunction f)
{
    // Ends the walk also when f throws.
    struct SWalkGuard
    {
        CList& _list;
        explicit SWalkGuard(CList& list) : _list(list) { _list.BeginWalk(); }
        ~SWalkGuard() { _list.EndWalk(); }
        SWalkGuard(const SWalkGuard&) = delete;
        SWalkGuard& operator=(const SWalkGuard&) = delete;
    } guard(*this);
    for (CNode* pNode = _pHead; pNode != nullptr;)
    {
        CNode* pNext = pNode->_pNext;
        if (!pNode->_bRemoved)
            f(pNode);
        pNode = pNext;
    }
}

template <typename T>
template <typename TValue>
typename CList<T>::CNode* CList<T>::NewNode(TValue&& value)
{
    if (_pBlocks == nullptr)
        AddBlock(FirstBlockSize);
    else if (_pBlocks->_pFree == nullptr)
        AddBlock(_pBlocks->_iRoom < LargestBlockSize ? _pBlocks->_iRoom : LargestBlockSize);
    SFree* pRoom = _pBlocks->_pFree;
    QEV_LIST_UNPOISON(pRoom, sizeof(CNode));
    SFree* pNextRoom = pRoom->_pNext;
    CNode* pNode;
    try
    {
        pNode = ::new (static_cast<void*>(pRoom)) CNode(std::forward<TValue>(value));
    }
    catch (...)
    {
        QEV_LIST_POISON(pRoom, sizeof(CNode));
        throw;
    }
    _pBlocks->_pFree = pNextRoom;
    return pNode;
}

template <typename T>
void CList<T>::FreeNode(CNode* pNode)
{
    pNode->~CNode();
    SFree* pRoom = ::new (static_cast<void*>(pNode)) SFree{_pBlocks->_pFree};
    QEV_LIST_POISON(pRoom, sizeof(CNode));
    _pBlocks->_pFree = pRoom;
}

template <typename T>
void CList<T>::Reserve(int iNodes)
{
    const int iFree = (_pBlocks != nullptr ? _pBlocks->_iRoom : 0) - _iCount;
    if (iNodes > iFree)
        AddBlock(iNodes - iFree);
}

template <typename T>
void CList<T>::AddBlock(int iSize)
{
    void* pMemory = ::operator new(BlockHeadSize + static_cast<std::size_t>(iSize) * sizeof(CNode));
    SFree* pNext = nullptr;
    int iRoom = iSize;
    if (_pBlocks != nullptr)
    {
        pNext = std::exchange(_pBlocks->_pFree, nullptr);
        iRoom += _pBlocks->_iRoom;
    }
    _pBlocks = ::new (pMemory) SBlock{_pBlocks, nullptr, iSize, iRoom};
    // Chained so that the block's nodes are taken in address order, before the older room.
    CNode* aRoom = reinterpret_cast<CNode*>(static_cast<unsigned char*>(pMemory) + BlockHeadSize);
    for (int i = iSize - 1; i >= 0; --i)
    {
        pNext = ::new (static_cast<void*>(aRoom + i)) SFree{pNext};
        QEV_LIST_POISON(pNext, sizeof(CNode));
    }
    _pBlocks->_pFree = pNext;
}

template <typename T>
void CList<T>::ReleaseBlocks()
{
    assert(_iCount == 0);
    SBlock* pBlock = _pBlocks;
    while (pBlock != nullptr)
    {
        SBlock* pNext = pBlock->_pNext;
        QEV_LIST_UNPOISON(pBlock, BlockHeadSize + static_cast<std::size_t>(pBlock->_iSize) * sizeof(CNode));
        ::operator delete(static_cast<void*>(pBlock));
        pBlock = pNext;
    }
    _pBlocks = nullptr;
}

template <typename T>
typename CList<T>::CNode* CList<T>::LinkBefore(CNode* pNext, CNode* pNode)
{
    CNode* pPrev = pNext != nullptr ? pNext->_pPrev : _pTail;
    pNode->_pPrev = pPrev;
    pNode->_pNext = pNext;
    if (pPrev != nullptr)
        pPrev->_pNext = pNode;
    else
        _pHead = pNode;
    if (pNext != nullptr)
        pNext->_pPrev = pNode;
    else
        _pTail = pNode;
    ++_iCount;
    return pNode;
}

template <typename T>
void CList<T>::Unlink(CNode* pNode)
{
    if (pNode->_pPrev != nullptr)
        pNode->_pPrev->_pNext = pNode->_pNext;
    else
        _pHead = pNode->_pNext;
    if (pNode->_pNext != nullptr)
        pNode->_pNext->_pPrev = pNode->_pPrev;
    else
        _pTail = pNode->_pPrev;
    pNode->_pPrev = nullptr;
    pNode->_pNext = nullptr;
    --_iCount;
}

template <typename T>
void CList<T>::FreeAll()
{
    // From the tail, so that the head's room is the first taken again and a list filled
    // again lies as it did.
    CNode* pNode = _pTail;
    while (pNode != nullptr)
    {
        CNode* pPrev = pNode->_pPrev;
        FreeNode(pNode);
        pNode = pPrev;
    }
    _pHead = nullptr;
    _pTail = nullptr;
    _iCount = 0;
}

template <typename T>
void CList<T>::Purge()
{
    CNode* pNode = _pHead;
    while (pNode != nullptr)
    {
        CNode* pNext = pNode->_pNext;
        if (pNode->_bRemoved)
        {
            Unlink(pNode);
            FreeNode(pNode);
        }
        pNode = pNext;
    }
}

template <typename T>
typename CList<T>::CNode* CList<T>::FirstUnmarked() const
{
    CNode* pNode = _pHead;
    while (pNode != nullptr && pNode->_bRemoved)
        pNode = pNode->_pNext;
    return pNode;
}

template <typename T>
typename CList<T>::CNode* CList<T>::LastUnmarked() const
{
    CNode* pNode = _pTail;
    while (pNode != nullptr && pNode->_bRemoved)
        pNode = pNode->_pPrev;
    return pNode;
}

template <typename T>
void CList<T>::CopyValuesFrom(const CList& other)
{
    Reserve(other._iCount);
    for (const CNode* pNode = other._pHead; pNode != nullptr; pNode = pNode->_pNext)
    {
        if (!pNode->_bRemoved)
            AddTail(pNode->_Value);
    }
}
