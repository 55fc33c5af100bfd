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

    // The bit of a name's signature, the same in any case; a name of none (empty) has none.
    std::uint64_t Signature(const char* pName, std::size_t iLength)
    {
        if (iLength == 0)
            return 0;
        const unsigned iMix = Folded(pName[0]) * 31u + Folded(pName[iLength - 1]) * 7u + static_cast<unsigned>(iLength);
        return std::uint64_t{1} << (iMix % 64u);
    }
}

CNameTree::CNameTree() : _iSignatures(0), _bBatch(false), _iInsertCount(0) {}

CNameTree::~CNameTree() = default;

void* CNameTree::Find(const CString& sName) const
{
    return Find(sName.CStr());
}

void* CNameTree::Find(const char* pName) const
{
    // A name is found only as far as its first null, as a stored name without one.
    if (pName == nullptr || *pName == '\0' || (_iSignatures & Signature(pName, std::strlen(pName))) == 0)
        return nullptr;
    const SNode* const pNodes = _aNodes.data();
    std::int32_t iNode = 0;
    while (iNode != NO_NODE)
    {
        const SNode& node = pNodes[iNode];
        const unsigned char c = Folded(*pName);
        if (c < node._cFolded)
            iNode = node._iLow;
        else if (c > node._cFolded)
            iNode = node._iHigh;
        else if (pName[1] == '\0')
            return node._pValue;
        else
        {
            ++pName;
            iNode = node._iEqual;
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
    _aNodes.clear();
    _iSignatures = 0;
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
    _iSignatures |= Signature(sName.CStr(), sName.Length());
    // The link to follow is kept as the node and which of its links: the array may move as
    // nodes are added.
    std::int32_t iNode = 0;
    std::int32_t SNode::* pLink = nullptr;
    std::size_t i = 0;
    for (;;)
    {
        const char c = sName.GetAt(i);
        const unsigned char cFolded = Folded(c);
        const bool bMissing = pLink == nullptr ? _aNodes.empty() : _aNodes[static_cast<std::size_t>(iNode)].*pLink == NO_NODE;
        if (bMissing)
        {
            const std::int32_t iNew = static_cast<std::int32_t>(_aNodes.size());
            _aNodes.push_back(SNode{nullptr, NO_NODE, NO_NODE, NO_NODE, c, cFolded});
            if (pLink != nullptr)
                _aNodes[static_cast<std::size_t>(iNode)].*pLink = iNew;
            iNode = iNew;
        }
        else if (pLink != nullptr)
        {
            iNode = _aNodes[static_cast<std::size_t>(iNode)].*pLink;
        }
        SNode& node = _aNodes[static_cast<std::size_t>(iNode)];
        if (cFolded < node._cFolded)
            pLink = &SNode::_iLow;
        else if (cFolded > node._cFolded)
            pLink = &SNode::_iHigh;
        else if (i + 1 == sName.Length())
        {
            void* pOld = node._pValue;
            node._pValue = pValue;
            return pOld;
        }
        else
        {
            ++i;
            pLink = &SNode::_iEqual;
        }
    }
}

int CNameTree::GetDepth() const
{
    // Breadth-first by levels: no recursion on long chains.
    int iDepth = 0;
    std::vector<std::int32_t> aiLevel;
    if (!_aNodes.empty())
        aiLevel.push_back(0);
    while (!aiLevel.empty())
    {
        ++iDepth;
        std::vector<std::int32_t> aiNext;
        for (const std::int32_t iNode : aiLevel)
        {
            const SNode& node = _aNodes[static_cast<std::size_t>(iNode)];
            for (const std::int32_t iChild : {node._iLow, node._iHigh, node._iEqual})
            {
                if (iChild != NO_NODE)
                    aiNext.push_back(iChild);
            }
        }
        aiLevel = std::move(aiNext);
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
        std::int32_t _iNode;
        int _iStage;    // 0 low side next, 1 own pointer and equal side, 2 high side
    };
    constexpr std::size_t FIXED_STEPS = 32;
    SStep aFixed[FIXED_STEPS];
    std::vector<SStep> aMore;
    std::size_t iDepth = 0;
    const auto push = [&](std::int32_t iNode) {
        if (iDepth < FIXED_STEPS)
            aFixed[iDepth] = SStep{iNode, 0};
        else if (iDepth - FIXED_STEPS < aMore.size())
            aMore[iDepth - FIXED_STEPS] = SStep{iNode, 0};
        else
            aMore.push_back(SStep{iNode, 0});
        ++iDepth;
    };
    const auto top = [&]() -> SStep& { return iDepth <= FIXED_STEPS ? aFixed[iDepth - 1] : aMore[iDepth - 1 - FIXED_STEPS]; };
    if (!_aNodes.empty())
        push(0);
    while (iDepth > 0)
    {
        SStep& step = top();
        const SNode* pNode = &_aNodes[static_cast<std::size_t>(step._iNode)];
        if (step._iStage == 0)
        {
            step._iStage = 1;
            if (pNode->_iLow != NO_NODE)
                push(pNode->_iLow);
        }
        else if (step._iStage == 1)
        {
            step._iStage = 2;
            if (pNode->_pValue != nullptr)
                pfVisit(pContext, pNode->_pValue);
            if (pNode->_iEqual != NO_NODE)
                push(pNode->_iEqual);
        }
        else
        {
            --iDepth;
            if (pNode->_iHigh != NO_NODE)
                push(pNode->_iHigh);
        }
    }
}
