// CNameMap: the toolkit's one container for finding a thing by its name, a ternary search
// tree over the characters of the keys. Keys compare without regard to letter case for A-Z
// only: two characters are ordered by the difference of their folded values taken as
// signed 8-bit numbers, so the bytes 0x80 and up of code page 1252 names ("\xC9", "\xE9")
// stay distinct keys and never reach the C library's tolower.
//
// Promises:
// - Find allocates nothing and costs one comparison per tree level; a proper prefix or an
//   extension of a stored key finds null, as does the empty key;
// - a key equal to a stored one but for letter case replaces the value in the same node
//   (the node keeps the case it was first stored with); Insert answers the value replaced;
// - between BeginBatch and EndBatch keys are only collected, sorted in case-sensitive byte
//   order (equal keys in arrival order), and EndBatch inserts them middle first (for seven:
//   3, 1, 5, 0, 2, 4, 6) so the tree stays shallow; of equal keys the one inserted last wins;
// - the map never owns its values: Clear and the destructor free only nodes and entries.
// The empty key is refused. Main thread only.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

template <typename T>
class CNameMap
{
public:
    CNameMap() = default;
    CNameMap(const CNameMap&) = delete;
    CNameMap& operator=(const CNameMap&) = delete;
    virtual ~CNameMap();

    // The value stored under the key, or null.
    virtual T* Find(const CString& sKey) const;
    virtual T* Find(const char* pKey) const;
    virtual void BeginBatch();
    // Inserts the collected keys in the balanced order; the values they replace are
    // appended to the list when one is given.
    virtual void EndBatch(std::vector<T*>* pReplaced = nullptr);
    // Frees every node and drops the pending keys; the values are not touched.
    virtual void Clear();
    // Adds the key or replaces its value; answers the value replaced (null for none, while
    // batching, and for the empty key, which is not stored).
    virtual T* Insert(const CString& sKey, T* pValue);

    // Every stored value in ascending folded key order, a key before its extensions.
    template <typename TFunction>
    void Walk(TFunction function) const;

    bool IsBatching() const { return _bBatching; }
    // Tree insertions made, replacements included.
    std::uint32_t GetInsertCount() const { return _iCount; }

    // The order of two key characters: negative, 0 or positive.
    static int Compare(char cLeft, char cRight);

private:
    struct SNode
    {
        T* _pValue = nullptr;       // the value of the key ending here
        char _cChar = 0;            // as first stored
        SNode* _pLo = nullptr;      // characters ordered below
        SNode* _pHi = nullptr;      // characters ordered above
        SNode* _pEq = nullptr;      // the next character of keys sharing this one
    };

    struct SPending
    {
        T* _pValue;
        CString _sKey;
        bool _bDone;
    };

    static char Fold(char c);
    T* FindKey(const char* pKey, std::size_t iLength) const;
    T* TreeInsert(const char* pKey, std::size_t iLength, T* pValue);
    void FreeSubtree(SNode* pNode);

    SNode* _pRoot = nullptr;            // null when empty
    bool _bBatching = false;            // between BeginBatch and EndBatch
    std::uint32_t _iCount = 0;          // tree insertions
    CList<SPending*> _Pending;          // ascending key order; owned entries
};

template <typename T>
CNameMap<T>::~CNameMap()
{
    Clear();
}

template <typename T>
char CNameMap<T>::Fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

template <typename T>
int CNameMap<T>::Compare(char cLeft, char cRight)
{
    return static_cast<int>(static_cast<std::int8_t>(Fold(cLeft))) -
           static_cast<int>(static_cast<std::int8_t>(Fold(cRight)));
}

template <typename T>
T* CNameMap<T>::Find(const CString& sKey) const
{
    // By length: a key read from a file may hold a zero byte, and is found under all of it.
    return FindKey(sKey.CStr(), sKey.Length());
}

template <typename T>
T* CNameMap<T>::Find(const char* pKey) const
{
    return pKey == nullptr ? nullptr : FindKey(pKey, std::strlen(pKey));
}

template <typename T>
T* CNameMap<T>::FindKey(const char* pKey, std::size_t iLength) const
{
    if (iLength == 0)
        return nullptr;
    const SNode* pNode = _pRoot;
    std::size_t i = 0;
    while (pNode != nullptr)
    {
        const int iOrder = Compare(pKey[i], pNode->_cChar);
        if (iOrder == 0)
        {
            if (i + 1 == iLength)
                return pNode->_pValue;
            ++i;
            pNode = pNode->_pEq;
        }
        else
            pNode = iOrder > 0 ? pNode->_pHi : pNode->_pLo;
    }
    return nullptr;
}

template <typename T>
void CNameMap<T>::BeginBatch()
{
    _bBatching = true;
}

template <typename T>
T* CNameMap<T>::Insert(const CString& sKey, T* pValue)
{
    if (sKey.IsEmpty())
        return nullptr;
    if (!_bBatching)
        return TreeInsert(sKey.CStr(), sKey.Length(), pValue);
    SPending* pEntry = new SPending{pValue, sKey, false};
    typename CList<SPending*>::CNode* pNode = _Pending.GetHead();
    while (pNode != nullptr && !(sKey < pNode->GetValue()->_sKey))
        pNode = pNode->GetNext();
    _Pending.InsertBefore(pNode, pEntry);
    return nullptr;
}

template <typename T>
void CNameMap<T>::EndBatch(std::vector<T*>* pReplaced)
{
    _bBatching = false;
    std::vector<SPending*> aEntries;
    aEntries.reserve(static_cast<std::size_t>(_Pending.GetCount()));
    for (SPending* pEntry : _Pending)
        aEntries.push_back(pEntry);
    const std::size_t iCount = aEntries.size();

    auto insert = [&](SPending* pEntry) {
        T* pOld = TreeInsert(pEntry->_sKey.CStr(), pEntry->_sKey.Length(), pEntry->_pValue);
        pEntry->_bDone = true;
        if (pOld != nullptr && pOld != pEntry->_pValue && pReplaced != nullptr)
            pReplaced->push_back(pOld);
    };
    std::size_t iStep = (iCount + 1) / 2;
    std::size_t iStart = iCount / 2;
    while (iStep > 0)
    {
        for (std::size_t i = iStart; i < iCount; i += iStep)
        {
            if (!aEntries[i]->_bDone)
                insert(aEntries[i]);
        }
        iStart /= 2;
        iStep = iStep > 2 ? (iStep + 1) / 2 : iStep / 2;
    }
    for (SPending* pEntry : aEntries)
    {
        if (!pEntry->_bDone)
            insert(pEntry);
        delete pEntry;
    }
    _Pending.Clear();
}

template <typename T>
void CNameMap<T>::Clear()
{
    FreeSubtree(_pRoot);
    _pRoot = nullptr;
    _iCount = 0;
    for (SPending* pEntry : _Pending)
        delete pEntry;
    _Pending.Clear();
}

template <typename T>
T* CNameMap<T>::TreeInsert(const char* pKey, std::size_t iLength, T* pValue)
{
    SNode** ppSlot = &_pRoot;
    std::size_t i = 0;
    for (;;)
    {
        if (*ppSlot == nullptr)
        {
            *ppSlot = new SNode();
            (*ppSlot)->_cChar = pKey[i];
        }
        SNode* pNode = *ppSlot;
        const int iOrder = Compare(pKey[i], pNode->_cChar);
        if (iOrder == 0)
        {
            if (i + 1 == iLength)
            {
                T* pOld = pNode->_pValue;
                pNode->_pValue = pValue;
                ++_iCount;
                return pOld;
            }
            ++i;
            ppSlot = &pNode->_pEq;
        }
        else
            ppSlot = iOrder > 0 ? &pNode->_pHi : &pNode->_pLo;
    }
}

template <typename T>
void CNameMap<T>::FreeSubtree(SNode* pNode)
{
    // With a stack of its own: a key from a mod may be long, and the equal links are as
    // deep as the longest key.
    std::vector<SNode*> apStack;
    if (pNode != nullptr)
        apStack.push_back(pNode);
    while (!apStack.empty())
    {
        SNode* pTop = apStack.back();
        apStack.pop_back();
        for (SNode* pChild : {pTop->_pEq, pTop->_pLo, pTop->_pHi})
        {
            if (pChild != nullptr)
                apStack.push_back(pChild);
        }
        delete pTop;
    }
}

template <typename T>
template <typename TFunction>
void CNameMap<T>::Walk(TFunction function) const
{
    // In order (lower, the node, equal, higher) with a stack of its own, as FreeSubtree.
    struct SFrame
    {
        const SNode* _pNode;
        int _iStage;    // 0: lower next, 1: the node and equal next, 2: higher next
    };
    std::vector<SFrame> aStack;
    if (_pRoot != nullptr)
        aStack.push_back(SFrame{_pRoot, 0});
    while (!aStack.empty())
    {
        const SNode* pNode = aStack.back()._pNode;
        const int iStage = aStack.back()._iStage;
        if (iStage == 0)
        {
            aStack.back()._iStage = 1;
            if (pNode->_pLo != nullptr)
                aStack.push_back(SFrame{pNode->_pLo, 0});
        }
        else if (iStage == 1)
        {
            aStack.back()._iStage = 2;
            if (pNode->_pValue != nullptr)
                function(pNode->_pValue);
            if (pNode->_pEq != nullptr)
                aStack.push_back(SFrame{pNode->_pEq, 0});
        }
        else
        {
            aStack.pop_back();
            if (pNode->_pHi != nullptr)
                aStack.push_back(SFrame{pNode->_pHi, 0});
        }
    }
}
