// CNameTree: a map from names to pointers, kept as a ternary search tree whose characters are
// compared after conversion to lower case (ASCII letters only, then as unsigned bytes), so
// that "Foo" and "foo" name the same entry. Each node keeps the character of the name that
// made it, case and all. The nodes of one tree lie in one array, and a look-up of a name
// whose signature (its length, its first and its last letter) no stored name has touches
// none of them.
//
// Promises: the tree never deletes the pointers it stores; a later insertion under a name (in
// any case) replaces the pointer stored before; an empty name is never stored and never
// found. In batch mode insertions only collect until Build walks them in, in an order that
// keeps the tree shallow. Main thread only.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CNameTree
{
public:
    CNameTree();
    // Deletes every node, never the stored pointers.
    virtual ~CNameTree();
    CNameTree(const CNameTree&) = delete;
    CNameTree& operator=(const CNameTree&) = delete;

    // The pointer stored under the name, or null.
    virtual void* Find(const CString& sName) const;
    virtual void* Find(const char* pName) const;
    // From here to Build, insertions are collected in name order instead of walked in.
    virtual void BeginBatch();
    // Walks the collected insertions in and leaves batch mode.
    virtual void Build();
    // Deletes every node and every collected insertion; the tree is empty.
    virtual void Clear();
    // Stores the pointer under the name (in batch mode: collects it).
    virtual void Insert(const CString& sName, void* pValue);

    bool IsBatching() const { return _bBatch; }
    // Insertions walked into the tree so far.
    int GetInsertCount() const { return _iInsertCount; }
    // Depth of the deepest node (0 for an empty tree); shows the batch order at work.
    int GetDepth() const;

protected:
    // A node's neighbours are indices into the node array; NO_NODE for none.
    static constexpr std::int32_t NO_NODE = -1;
    struct SNode
    {
        void* _pValue;          // stored for the name that ends here; null if none
        std::int32_t _iLow;
        std::int32_t _iHigh;
        std::int32_t _iEqual;
        char _c;                // the character of the name that made the node
        unsigned char _cFolded; // the same, as names are compared
    };

    // Walks the name in, making the missing nodes, stores the pointer and answers the one
    // stored there before (null if none). Nothing for an empty name.
    void* Store(const CString& sName, void* pValue);
    // The stored pointers in name order: at each node its low side, its own pointer, its
    // equal side, its high side; a name comes before every longer name it begins.
    std::vector<void*> GetValuesInOrder() const;
    // The same pointers in the same order handed to pfVisit(pContext, pointer) one by one,
    // without gathering them: the saves and checksums walk every flag set.
    void VisitValuesInOrder(void (*pfVisit)(void* pContext, void* pValue), void* pContext) const;

private:
    struct SPending
    {
        CString _sName;
        void* _pValue;
    };

    std::vector<SNode> _aNodes;         // the root first; empty while the tree is
    std::uint64_t _iSignatures;         // a bit for the signature of every name stored
    bool _bBatch;                       // insertions are collected
    int _iInsertCount;                  // insertions walked in
    std::vector<SPending> _aPending;    // batch mode: ascending by name, case counting
};
