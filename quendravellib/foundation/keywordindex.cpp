#include "foundation/keywordindex.h"

#include "foundation/criticalsectiontable.h"
#include "foundation/keywordregistry.h"
#include "foundation/token.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace
{
    char LowerAscii(char c)
    {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }

    // Set after the static keywords are in; read without the lock by every lexer made.
    std::atomic<bool> s_bIndexBuilt{false};

    std::vector<CToken>& GetDynamicKeywords()
    {
        static std::vector<CToken> s_aDynamic;
        return s_aDynamic;
    }

    // The named lock of the one-time build, from the program-wide table of named locks, so
    // it is the lock every critical section of that name shares. Held for the build only.
    class CLexerLock
    {
    public:
        CLexerLock()
        {
            bool bCreatedTable = false;
            _pLock = CCriticalSectionTable::Acquire(LockName(), bCreatedTable, _iGeneration);
            _pLock->lock();
        }
        ~CLexerLock()
        {
            _pLock->unlock();
            CCriticalSectionTable::Release(LockName(), _iGeneration);
        }
        CLexerLock(const CLexerLock&) = delete;
        CLexerLock& operator=(const CLexerLock&) = delete;

    private:
        static const CString& LockName()
        {
            static const CString s_sName("QUENDRAVEL_LEXER_MUTEX");
            return s_sName;
        }

        std::shared_ptr<std::recursive_mutex> _pLock;   // the name's lock
        int _iGeneration = 0;                           // the table it counts in
    };
}

CKeywordIndex::CKeywordIndex() : _bBatching(false), _bBuilt(false) {}

CKeywordIndex::~CKeywordIndex()
{
    FreeNodes();
    _aPending.clear();
}

std::uint32_t CKeywordIndex::Find(const CString& sText) const
{
    return FindText(sText.CStr(), sText.Length());
}

std::uint32_t CKeywordIndex::Find(const char* pText) const
{
    return pText ? FindText(pText, std::strlen(pText)) : 0;
}

std::uint32_t CKeywordIndex::FindText(const char* pText, std::size_t iLength) const
{
    if (iLength == 0 || _aNodes.empty())
        return 0;
    std::int32_t iNode = 0;
    std::size_t i = 0;
    while (iNode >= 0)
    {
        const SNode& node = _aNodes[static_cast<std::size_t>(iNode)];
        const char cText = LowerAscii(pText[i]);
        const char cNode = LowerAscii(node._cChar);
        if (cText < cNode)
            iNode = node._iLower;
        else if (cText > cNode)
            iNode = node._iHigher;
        else if (i + 1 < iLength)
        {
            ++i;
            iNode = node._iEqual;
        }
        else
            return node._iId;
    }
    return 0;
}

void CKeywordIndex::BeginBatch()
{
    _bBatching = true;
}

void CKeywordIndex::EndBatch()
{
    const std::size_t n = _aPending.size();
    if (n > 0)
    {
        std::size_t iStep = (n + 1) / 2;
        std::size_t iStart = n / 2;
        do
        {
            for (std::size_t i = iStart; i < n; i += iStep)
            {
                if (!_aPending[i]._bInserted)
                {
                    Walk(_aPending[i]._sText, _aPending[i]._iId);
                    _aPending[i]._bInserted = true;
                }
            }
            iStart /= 2;
            iStep = iStep >= 3 ? (iStep + 1) / 2 : iStep / 2;
        } while (iStep > 0);
        for (SPending& entry : _aPending)
        {
            if (!entry._bInserted)
            {
                Walk(entry._sText, entry._iId);
                entry._bInserted = true;
            }
        }
    }
    _aPending.clear();
    _bBatching = false;
}

void CKeywordIndex::Clear()
{
    FreeNodes();
    _aPending.clear();
    _bBatching = false;
    _bBuilt = false;
}

void CKeywordIndex::Insert(const CString& sText, std::uint32_t iId)
{
    if (!_bBatching)
    {
        Walk(sText, iId);
        return;
    }
    // Before the first entry whose text is greater, so equal texts keep their order.
    auto it = std::upper_bound(_aPending.begin(), _aPending.end(), sText,
        [](const CString& sLeft, const SPending& entry) { return sLeft < entry._sText; });
    _aPending.insert(it, SPending{sText, iId, false});
}

int CKeywordIndex::GetDepth() const
{
    if (_aNodes.empty())
        return 0;
    // Iterative: a long dynamic keyword makes a long chain of equal children.
    int iDeepest = 0;
    std::vector<std::pair<std::int32_t, int>> aStack{{0, 1}};
    while (!aStack.empty())
    {
        const auto [iNode, iDepth] = aStack.back();
        aStack.pop_back();
        iDeepest = std::max(iDeepest, iDepth);
        const SNode& node = _aNodes[static_cast<std::size_t>(iNode)];
        for (std::int32_t iChild : {node._iLower, node._iHigher, node._iEqual})
        {
            if (iChild >= 0)
                aStack.push_back({iChild, iDepth + 1});
        }
    }
    return iDeepest;
}

void CKeywordIndex::FreeNodes()
{
    // The nodes live in one array, so no walk is needed to free them.
    std::vector<SNode>().swap(_aNodes);
}

std::int32_t CKeywordIndex::NewNode(char cChar)
{
    _aNodes.push_back(SNode{0, -1, -1, -1, cChar});
    return static_cast<std::int32_t>(_aNodes.size() - 1);
}

void CKeywordIndex::Walk(const CString& sText, std::uint32_t iId)
{
    const std::size_t iLength = sText.Length();
    if (iLength == 0)
        return;
    const char* pText = sText.CStr();
    if (_aNodes.empty())
        NewNode(pText[0]);
    std::int32_t iNode = 0;
    std::size_t i = 0;
    for (;;)
    {
        const char cText = LowerAscii(pText[i]);
        const char cNode = LowerAscii(_aNodes[static_cast<std::size_t>(iNode)]._cChar);
        std::int32_t SNode::*pChild = nullptr;
        if (cText < cNode)
            pChild = &SNode::_iLower;
        else if (cText > cNode)
            pChild = &SNode::_iHigher;
        else if (i + 1 < iLength)
        {
            ++i;
            pChild = &SNode::_iEqual;
        }
        else
        {
            _aNodes[static_cast<std::size_t>(iNode)]._iId = iId;
            return;
        }
        std::int32_t iNext = _aNodes[static_cast<std::size_t>(iNode)].*pChild;
        if (iNext < 0)
        {
            // NewNode may move the array: index, never hold a reference across it.
            iNext = NewNode(pText[i]);
            _aNodes[static_cast<std::size_t>(iNode)].*pChild = iNext;
        }
        iNode = iNext;
    }
}

CKeywordIndex& GetKeywordIndex()
{
    static CKeywordIndex s_index;
    return s_index;
}

void EnsureKeywordIndexBuilt()
{
    if (s_bIndexBuilt.load(std::memory_order_acquire))
        return;
    CLexerLock lock;
    // Tested again inside the lock: a second thread that waited must not build twice.
    if (s_bIndexBuilt.load(std::memory_order_relaxed))
        return;
    CKeywordIndex& index = GetKeywordIndex();
    index.BeginBatch();
    for (int i = 0; i < CKeywordRegistry::GetCount(); ++i)
        index.Insert(CString(CKeywordRegistry::GetRecordText(i)), CKeywordRegistry::GetRecordId(i));
    index.EndBatch();
    index.SetBuilt(true);
    s_bIndexBuilt.store(true, std::memory_order_release);
}

CString KeywordToText(std::uint32_t iId)
{
    switch (iId)
    {
    case _TOKEN_EQUALS_: return CString("=");
    case _TOKEN_QUOTE_: return CString("\"");
    case _TOKEN_OPEN_BRACE_: return CString("{");
    case _TOKEN_CLOSE_BRACE_: return CString("}");
    case _TOKEN_OPEN_PAREN_: return CString("(");
    case _TOKEN_CLOSE_PAREN_: return CString(")");
    case _TOKEN_COMMA_: return CString(",");
    case _TOKEN_COMMENT_: return CString("#");
    case _TOKEN_NEWLINE_: return CString("\n");
    case _TOKEN_INDENT_: return CString("    ");
    case _TOKEN_SPACE_: return CString(" ");
    default: break;
    }
    if (const char* pText = CKeywordRegistry::FindText(iId))
        return CString(pText);
    const std::uint32_t iFirstDynamic = CKeywordRegistry::GetHighestId() + 1;
    const std::vector<CToken>& aDynamic = GetDynamicKeywords();
    if (iId >= iFirstDynamic && iId - iFirstDynamic < aDynamic.size())
        return aDynamic[iId - iFirstDynamic].GetText();
    return CString();
}

std::uint32_t AddKeyword(const CString& sText)
{
    // Built first, so that a name equal to a static keyword always answers the static id.
    EnsureKeywordIndexBuilt();
    CKeywordIndex& index = GetKeywordIndex();
    if (index.HasRoot())
    {
        if (const std::uint32_t iFound = index.Find(sText))
            return iFound;
    }
    std::vector<CToken>& aDynamic = GetDynamicKeywords();
    const std::uint32_t iId = CKeywordRegistry::GetHighestId() + static_cast<std::uint32_t>(aDynamic.size()) + 1;
    index.Insert(sText, iId);
    aDynamic.push_back(CToken(iId, sText));
    return iId;
}

std::uint32_t GetDynamicKeywordCount()
{
    return static_cast<std::uint32_t>(GetDynamicKeywords().size());
}

void ClearKeywordIndex()
{
    CLexerLock lock;
    GetDynamicKeywords().clear();
    GetKeywordIndex().Clear();
    s_bIndexBuilt.store(false, std::memory_order_release);
}
