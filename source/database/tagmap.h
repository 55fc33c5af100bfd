// CTagMap: the tag-to-object map of the type databases, a chained hash map of 511 buckets
// keyed by the objects' own tags (T::GetTag).
//
// Promises:
// - the bucket of a tag is CString::Hash of the tag modulo 511, and a new node goes to the
//   head of its chain, so of two objects with one tag Find answers the later one;
// - Find compares the exact text (letter case matters) and answers null when no object
//   has the tag;
// - the map refers to its objects and never deletes them; Clear frees only the nodes.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <vector>

template <typename T>
class CTagMap
{
public:
    static constexpr std::uint32_t BUCKET_COUNT = 511;

    CTagMap() : _iCount(0), _apBuckets(BUCKET_COUNT, nullptr) {}
    ~CTagMap() { Clear(); }
    CTagMap(const CTagMap&) = delete;
    CTagMap& operator=(const CTagMap&) = delete;

    // Puts the object at the head of the chain of its tag.
    void Insert(T* pObject)
    {
        SNode*& pHead = _apBuckets[GetBucket(pObject->GetTag())];
        pHead = new SNode{pObject, pHead};
        ++_iCount;
    }

    T* Find(const CString& sTag) const
    {
        for (const SNode* pNode = _apBuckets[GetBucket(sTag)]; pNode; pNode = pNode->_pNext)
        {
            if (pNode->_pObject->GetTag() == sTag)
                return pNode->_pObject;
        }
        return nullptr;
    }

    // Frees every node; the count becomes 0.
    void Clear()
    {
        for (SNode*& pHead : _apBuckets)
        {
            while (pHead)
            {
                SNode* pNext = pHead->_pNext;
                delete pHead;
                pHead = pNext;
            }
        }
        _iCount = 0;
    }

    std::uint32_t GetCount() const { return _iCount; }
    std::uint32_t GetBucketCount() const { return BUCKET_COUNT; }
    // Nodes in one bucket's chain.
    std::uint32_t GetChainLength(std::uint32_t iBucket) const
    {
        std::uint32_t n = 0;
        for (const SNode* pNode = _apBuckets[iBucket]; pNode; pNode = pNode->_pNext)
            ++n;
        return n;
    }

    static std::uint32_t GetBucket(const CString& sTag) { return sTag.Hash() % BUCKET_COUNT; }

private:
    struct SNode
    {
        T* _pObject;        // not owned
        SNode* _pNext;      // towards older insertions
    };

    std::uint32_t _iCount;              // nodes in all chains
    std::vector<SNode*> _apBuckets;     // BUCKET_COUNT chain heads, newest first
};
