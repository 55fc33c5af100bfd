// CSoundManager: the program-wide index from sound name to sound id, a ternary search tree
// over the characters of the names.
//
// Promises:
// - look-up ignores the case of the letters A-Z (other bytes compare as they are); a name
//   keeps the spelling of its first insertion;
// - a proper prefix of a stored name is not found: nodes that end no name hold -1;
// - an empty name is never stored and never found (-1);
// - in batch mode insertions wait, sorted, and EndBatch inserts them median first, so that
//   a sorted batch builds a balanced tree.
// Main thread only; nothing here is locked.
#pragma once

#include <cstdint>
#include "foundation/list.h"
#include "foundation/string.h"

class CSoundManager
{
public:
    CSoundManager();
    virtual ~CSoundManager();

    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // The id stored under the name, or -1.
    virtual std::int32_t Find(const CString& sName) const;
    virtual std::int32_t Find(const char* pName) const;
    virtual void BeginBatch();
    virtual void EndBatch();
    // Deletes the tree and the pending entries; the count goes back to 0.
    virtual void Clear();
    // Stores the value under the name, replacing an earlier value of the same name; in
    // batch mode the entry waits for EndBatch. An empty name is ignored.
    virtual void Insert(const CString& sName, std::int32_t iValue);

    // Insertions made into the tree since the last Clear.
    int GetCount() const;
    bool IsInBatch() const;

protected:
    struct SNode
    {
        std::int32_t _iValue;   // -1 in a node that ends no name
        char _cCharacter;
        SNode* _pLower;
        SNode* _pHigher;
        SNode* _pEqual;         // the next character
    };

    virtual void DeleteSubtree(SNode* pNode);

private:
    struct SPending
    {
        std::int32_t _iValue;
        CString _sName;
        bool _bInserted;
    };

    void InsertIntoTree(const char* pName, std::int32_t iValue);

    SNode* _pRoot;                      // null while empty
    bool _bBatch;                       // insertions wait in the pending list
    int _iCount;                        // insertions into the tree
    CList<SPending> _lPending;          // sorted by name, equal names in insertion order
};

// The one index of the program, made on first use and kept until exit.
CSoundManager& GetSoundManager();

inline int CSoundManager::GetCount() const { return _iCount; }
inline bool CSoundManager::IsInBatch() const { return _bBatch; }
