#include "country/nametree.h"

#include <algorithm>
#include <cstring>

namespace
{
    // ASCII only: the order must not hang on the locale of the machine.
    unsigned char Folded(char c)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
    }
}

CNameTree::CNameTree() : _pRoot(nullptr), _bBatch(false), _iInsertCount(0) {}

CNameTree::~CNameTree()
{
    // Not virtual here: a derived class is already gone.
    CNameTree::DeleteSubtree(_pRoot);
    _pRoot = nullptr;
}

void* CNameTree::Find(const CString& sName) const
{
    return Find(sName.CStr());
}

void* CNameTree::Find(const char* pName) const
{
    if (pName == nullptr || *pName == '\0')
        return nullptr;
    const SNode* pNode = _pRoot;
    while (pNode != nullptr)
    {
        const unsigned char c = Folded(*pName);
        const unsigned char cNode = Folded(pNode->_c);
        if (c < cNode)
            pNode = pNode->_pLow;
        else if (c > cNode)
            pNode = pNode->_pHigh;
        else if (pName[1] == '\0')
            return pNode->_pValue;
        else
        {
            ++pName;
            pNode = pNode->_pEqual;
        }
    }
    return nullptr;
}

void CNameTree::BeginBatch()
{
    _bBatch = true;
}

void CNameTree::Build()
{
    _bBatch = false;
    const std::vector<SPending> aItems = std::move(_aPending);
    _aPending.clear();
    const std::size_t n = aItems.size();
    std::vector<bool> abDone(n, false);
    // Passes of ever finer steps, starting in the middle, so that the first names walked in
    // split the ranges of the later ones.
    std::size_t iStart = n / 2;
    std::size_t iStep = (n + 1) / 2;
    while (iStep > 0 && n > 0)
    {
        for (std::size_t i = iStart; i < n; i += iStep)
        {
            if (!abDone[i])
            {
                abDone[i] = true;
                Insert(aItems[i]._sName, aItems[i]._pValue);
            }
        }
        iStart /= 2;
        iStep = iStep >= 3 ? (iStep + 1) / 2 : iStep / 2;
    }
    for (std::size_t i = 0; i < n; ++i)
    {
        if (!abDone[i])
            Insert(aItems[i]._sName, aItems[i]._pValue);
    }
}

void CNameTree::Clear()
{
    DeleteSubtree(_pRoot);
    _pRoot = nullptr;
    _aPending.clear();
}

void CNameTree::Insert(const CString& sName, void* pValue)
{
    if (_bBatch)
    {
        // Before the first pending name that is greater, case counting.
        auto it = std::upper_bound(_aPending.begin(), _aPending.end(), sName,
            [](const CString& sLeft, const SPending& right) {
                return std::strcmp(sLeft.CStr(), right._sName.CStr()) < 0;
            });
        _aPending.insert(it, SPending{sName, pValue});
        return;
    }
    Store(sName, pValue);
}

void* CNameTree::Store(const CString& sName, void* pValue)
{
    if (sName.IsEmpty())
        return nullptr;
    ++_iInsertCount;
    SNode** ppNode = &_pRoot;
    std::size_t i = 0;
    for (;;)
    {
        const char c = sName.GetAt(i);
        if (*ppNode == nullptr)
            *ppNode = new SNode{nullptr, c, nullptr, nullptr, nullptr};
        SNode* pNode = *ppNode;
        const unsigned char cFolded = Folded(c);
        const unsigned char cNode = Folded(pNode->_c);
        if (cFolded < cNode)
            ppNode = &pNode->_pLow;
        else if (cFolded > cNode)
            ppNode = &pNode->_pHigh;
        else if (i + 1 == sName.Length())
        {
            void* pOld = pNode->_pValue;
            pNode->_pValue = pValue;
            return pOld;
        }
        else
        {
            ++i;
            ppNode = &pNode->_pEqual;
        }
    }
}

void CNameTree::DeleteSubtree(SNode* pNode)
{
    // Iterative: a long name is a long chain of equal children.
    std::vector<SNode*> apStack;
    if (pNode != nullptr)
        apStack.push_back(pNode);
    while (!apStack.empty())
    {
        SNode* p = apStack.back();
        apStack.pop_back();
        for (SNode* pChild : {p->_pLow, p->_pHigh, p->_pEqual})
        {
            if (pChild != nullptr)
                apStack.push_back(pChild);
        }
        delete p;
    }
}

int CNameTree::GetDepth() const
{
    // Breadth-first by levels: no recursion on long chains.
    int iDepth = 0;
    std::vector<const SNode*> apLevel;
    if (_pRoot != nullptr)
        apLevel.push_back(_pRoot);
    while (!apLevel.empty())
    {
        ++iDepth;
        std::vector<const SNode*> apNext;
        for (const SNode* p : apLevel)
        {
            for (const SNode* pChild : {p->_pLow, p->_pHigh, p->_pEqual})
            {
                if (pChild != nullptr)
                    apNext.push_back(pChild);
            }
        }
        apLevel = std::move(apNext);
    }
    return iDepth;
}

std::vector<void*> CNameTree::GetValuesInOrder() const
{
    std::vector<void*> apValues;
    VisitValuesInOrder([](void* pContext, void* pValue) { static_cast<std::vector<void*>*>(pContext)->push_back(pValue); },
                       &apValues);
    return apValues;
}

void CNameTree::VisitValuesInOrder(void (*pfVisit)(void* pContext, void* pValue), void* pContext) const
{
    // An explicit stack: a name from a save may be as long as the file allows. Its first
    // steps are kept here, so that a walk of a small tree allocates nothing.
    struct SStep
    {
        const SNode* _pNode;
        int _iStage;    // 0 low side next, 1 own pointer and equal side, 2 high side
    };
    constexpr std::size_t FIXED_STEPS = 32;
    SStep aFixed[FIXED_STEPS];
    std::vector<SStep> aMore;
    std::size_t iDepth = 0;
    const auto push = [&](const SNode* pNode) {
        if (iDepth < FIXED_STEPS)
            aFixed[iDepth] = SStep{pNode, 0};
        else if (iDepth - FIXED_STEPS < aMore.size())
            aMore[iDepth - FIXED_STEPS] = SStep{pNode, 0};
        else
            aMore.push_back(SStep{pNode, 0});
        ++iDepth;
    };
    const auto top = [&]() -> SStep& { return iDepth <= FIXED_STEPS ? aFixed[iDepth - 1] : aMore[iDepth - 1 - FIXED_STEPS]; };
    if (_pRoot != nullptr)
        push(_pRoot);
    while (iDepth > 0)
    {
        SStep& step = top();
        const SNode* pNode = step._pNode;
        if (step._iStage == 0)
        {
            step._iStage = 1;
            if (pNode->_pLow != nullptr)
                push(pNode->_pLow);
        }
        else if (step._iStage == 1)
        {
            step._iStage = 2;
            if (pNode->_pValue != nullptr)
                pfVisit(pContext, pNode->_pValue);
            if (pNode->_pEqual != nullptr)
                push(pNode->_pEqual);
        }
        else
        {
            --iDepth;
            if (pNode->_pHigh != nullptr)
                push(pNode->_pHigh);
        }
    }
}
