/*
 * Keeps sound names in a ternary search tree, one character to a node, and finds their ids. Insert
 * either walks the tree at once or, between BeginBatch and EndBatch, queues the entry in name
 * order. EndBatch then feeds the queue back through Insert from the middle outwards, which keeps
 * the tree shallow. Find sees only what has reached the tree, so queued names stay unknown until
 * the batch ends.
 */
#include "shell/soundmanager.h"

#include <vector>

namespace
{
    // Only A-Z fold; bytes from 0x80 up stay as they are in every locale.
    unsigned char Fold(char c)
    {
        // Unsigned, so that bytes from 0x80 up order the same whether plain char is signed or not.
        // Find and InsertIntoTree must both order by this result, or stored names would be missed.
        unsigned char u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
    }
}

CSoundManager::CSoundManager() : _pRoot(nullptr), _bBatch(false), _iCount(0)
{
}

CSoundManager::~CSoundManager()
{
    // In a destructor the virtual calls resolve to this class's own Clear and DeleteSubtree, not
    // to overrides.
    Clear();
}

std::int32_t CSoundManager::Find(const CString& sName) const
{
    return Find(sName.CStr());
}

std::int32_t CSoundManager::Find(const char* pName) const
{
    if (pName == nullptr || *pName == '\0')
        return -1;
    const SNode* pNode = _pRoot;
    while (pNode != nullptr)
    {
        unsigned char c = Fold(*pName);
        unsigned char n = Fold(pNode->_cCharacter);
        // Lower and higher links try another character for the same position; only the equal link
        // moves on in the name. With just "bell" stored, "be" ends at the node for e and returns
        // its -1.
        if (c < n)
            pNode = pNode->_pLower;
        else if (c > n)
            pNode = pNode->_pHigher;
        else if (pName[1] == '\0')
            return pNode->_iValue;
        else
        {
            ++pName;
            pNode = pNode->_pEqual;
        }
    }
    return -1;
}

void CSoundManager::BeginBatch()
{
    _bBatch = true;
}

void CSoundManager::EndBatch()
{
    // Has to come first, or Insert below would queue the entries again.
    _bBatch = false;
    // The work array: the pending entries in list order.
    std::vector<SPending> aWork(_lPending.begin(), _lPending.end());
    _lPending.Clear();
    int n = static_cast<int>(aWork.size());
    int iStep = (n + 1) / 2;
    int iStart = n / 2;
    while (iStep > 0)
    {
        // With 7 entries the passes insert index 3, then 1 and 5, then 0, 2, 4 and 6; the flag
        // skips those already in.
        for (int i = iStart; i < n; i += iStep)
        {
            if (!aWork[i]._bInserted)
            {
                Insert(aWork[i]._sName, aWork[i]._iValue);
                aWork[i]._bInserted = true;
            }
        }
        iStart /= 2;
        // Rounds up for 3 and more, but 1 must fall to 0 or the loop would not end.
        iStep = iStep >= 3 ? (iStep + 1) / 2 : iStep / 2;
    }
    // Picks up what the passes left: with 2 entries the single pass inserts index 1, and index 0
    // goes in here.
    for (SPending& oEntry : aWork)
    {
        if (!oEntry._bInserted)
        {
            Insert(oEntry._sName, oEntry._iValue);
            oEntry._bInserted = true;
        }
    }
}

// Batch mode is left as it is, so a batch under way goes on queueing.
void CSoundManager::Clear()
{
    DeleteSubtree(_pRoot);
    _pRoot = nullptr;
    _lPending.Clear();
    _iCount = 0;
}

void CSoundManager::Insert(const CString& sName, std::int32_t iValue)
{
    if (sName.IsEmpty())
        return;
    if (_bBatch)
    {
        CList<SPending>::CNode* pNode = _lPending.GetHead();
        while (pNode != nullptr && !(sName < pNode->GetValue()._sName))
            pNode = pNode->GetNext();
        _lPending.InsertBefore(pNode, SPending{iValue, sName, false});
        return;
    }
    InsertIntoTree(sName.CStr(), iValue);
}

void CSoundManager::InsertIntoTree(const char* pName, std::int32_t iValue)
{
    // Points at the link rather than the node, so a missing node is hung in place without tracking
    // its parent. The name must have at least one character, which Insert ensures.
    SNode** ppNode = &_pRoot;
    for (;;)
    {
        if (*ppNode == nullptr)
            *ppNode = new SNode{-1, *pName, nullptr, nullptr, nullptr};
        SNode* pNode = *ppNode;
        unsigned char c = Fold(*pName);
        unsigned char n = Fold(pNode->_cCharacter);
        if (c < n)
            ppNode = &pNode->_pLower;
        else if (c > n)
            ppNode = &pNode->_pHigher;
        else if (pName[1] == '\0')
        {
            pNode->_iValue = iValue;
            // Counts a replaced value too, so this is not the number of different names.
            ++_iCount;
            return;
        }
        else
        {
            ++pName;
            ppNode = &pNode->_pEqual;
        }
    }
}

void CSoundManager::DeleteSubtree(SNode* pNode)
{
    if (pNode == nullptr)
        return;
    DeleteSubtree(pNode->_pEqual);
    DeleteSubtree(pNode->_pLower);
    DeleteSubtree(pNode->_pHigher);
    delete pNode;
}

CSoundManager& GetSoundManager()
{
    static CSoundManager s_oManager;
    return s_oManager;
}
