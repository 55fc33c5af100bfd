#include "foundation/keywordindex.h"

#include "foundation/criticalsectiontable.h"
#include "foundation/keywordregistry.h"
#include "foundation/token.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>

namespace
{
    char LowerAscii(char c)
    {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }

    // The words are read as little-endian integers: the last word's shift keeps its own bytes.
    static_assert(std::endian::native == std::endian::little);

    constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101ull;

    // The eight bytes with A-Z made a-z and every other byte as it is (also those from 0x80
    // up), all at once: a byte's high bit shows whether its low seven bits lie in A-Z.
    std::uint64_t LowerWord(std::uint64_t iWord)
    {
        const std::uint64_t iLow = iWord & (0x7F * EVERY_BYTE);
        const std::uint64_t iFromA = iLow + (0x80 - 'A') * EVERY_BYTE;
        const std::uint64_t iAfterZ = iLow + (0x80 - 'Z' - 1) * EVERY_BYTE;
        const std::uint64_t iUpper = iFromA & ~iAfterZ & ~iWord & (0x80 * EVERY_BYTE);
        return iWord | (iUpper >> 2);
    }

    std::uint64_t Load(const char* p, std::size_t iSize)
    {
        std::uint64_t iValue = 0;
        std::memcpy(&iValue, p, iSize);
        return iValue;
    }

    // Word i of the text (the last one zero-padded), in lower case. The last word is read
    // without reading past the text: from its end backwards, or in overlapping halves.
    std::uint64_t TextWord(const char* pText, std::size_t iLength, std::size_t iWord)
    {
        const std::size_t iStart = iWord * 8;
        const std::size_t iLeft = iLength - iStart;
        std::uint64_t iValue;
        if (iLeft >= 8)
            iValue = Load(pText + iStart, 8);
        else if (iLength >= 8)
            iValue = Load(pText + iLength - 8, 8) >> (8 * (8 - iLeft));
        else if (iLeft >= 4)
            iValue = Load(pText, 4) | (Load(pText + iLeft - 4, 4) << (8 * (iLeft - 4)));
        else if (iLeft >= 2)
            iValue = Load(pText, 2) | (Load(pText + iLeft - 2, 2) << (8 * (iLeft - 2)));
        else
            iValue = Load(pText, 1);
        return LowerWord(iValue);
    }

    std::size_t WordCount(std::size_t iLength)
    {
        return (iLength + 7) / 8;
    }

    // The first two words are multiplied side by side: most words are no longer.
    std::uint32_t HashWords(const std::uint64_t* pWords, std::size_t iLength)
    {
        std::uint64_t iHash = pWords[0] * 0x9E3779B97F4A7C15ull ^ iLength * 0xC2B2AE3D27D4EB4Full;
        for (std::size_t i = 1; i < WordCount(iLength); ++i)
            iHash = (iHash ^ (iHash >> 29)) + pWords[i] * 0xFF51AFD7ED558CCDull;
        return static_cast<std::uint32_t>(iHash ^ (iHash >> 32));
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

CKeywordIndex::CKeywordIndex() : _iStored(0), _iLongest(0), _bBatching(false), _bBuilt(false) {}

CKeywordIndex::~CKeywordIndex()
{
    FreeNodes();
    _aPending.clear();
}

// Inline in the look-ups below: most words of a file come here.
[[gnu::always_inline]] inline std::uint32_t CKeywordIndex::FindShort(const std::uint64_t* pWords, std::size_t iLength) const
{
    // Most words are found in their slot alone.
    const std::uint32_t iHash = HashWords(pWords, iLength);
    const std::size_t iMask = _aSlots.size() - 1;
    for (std::size_t i = iHash & iMask;; i = (i + 1) & iMask)
    {
        const SSlot& slot = _aSlots[i];
        if (slot._iLength == 0)
            return 0;
        if (slot._iHash == iHash && slot._iLength == iLength && slot._iFirst == pWords[0]
            && (iLength <= 8 || _aWords[slot._iMore] == pWords[1]))
            return slot._iId;
    }
}

std::uint32_t CKeywordIndex::Find(const CString& sText) const
{
    return Find(sText.CStr(), sText.Length());
}

std::uint32_t CKeywordIndex::Find(const char* pText) const
{
    return pText ? Find(pText, std::strlen(pText)) : 0;
}

std::uint32_t CKeywordIndex::Find(const char* pText, std::size_t iLength) const
{
    // Nothing longer than the longest text is stored, whatever a word holds.
    if (iLength == 0 || iLength > _iLongest)
        return 0;
    if (iLength <= 16)
    {
        const std::uint64_t aWords[2] = {TextWord(pText, iLength, 0), iLength > 8 ? TextWord(pText, iLength, 1) : 0};
        return FindShort(aWords, iLength);
    }
    // Longer words on the stack too, unless a keyword longer than 64 characters was added.
    std::uint64_t aShort[8];
    std::vector<std::uint64_t> aLong;
    std::uint64_t* pWords = aShort;
    if (WordCount(iLength) > 8)
    {
        aLong.resize(WordCount(iLength));
        pWords = aLong.data();
    }
    pWords[0] = TextWord(pText, iLength, 0);
    for (std::size_t i = 1; i < WordCount(iLength); ++i)
        pWords[i] = TextWord(pText, iLength, i);
    const SSlot& slot = _aSlots[Probe(pWords, iLength, HashWords(pWords, iLength))];
    return slot._iLength != 0 ? slot._iId : 0;
}

std::uint32_t CKeywordIndex::FindInBuffer(const char* pText, std::size_t iLength) const
{
    if (iLength > _iLongest)
        return 0;
    // The bytes after the text are masked off: both words are read without a branch.
    const std::size_t iSecond = iLength > 8 ? iLength - 8 : 0;
    const std::uint64_t iFirstMask = ~std::uint64_t(0) >> (8 * (8 - (iLength > 8 ? 8 : iLength)));
    const std::uint64_t iSecondMask = iSecond == 0 ? 0 : ~std::uint64_t(0) >> (8 * (8 - iSecond));
    const std::uint64_t aWords[2] = {LowerWord(Load(pText, 8) & iFirstMask), LowerWord(Load(pText + 8, 8) & iSecondMask)};
    return FindShort(aWords, iLength);
}

std::size_t CKeywordIndex::Probe(const std::uint64_t* pWords, std::size_t iLength, std::uint32_t iHash) const
{
    const std::size_t iMask = _aSlots.size() - 1;
    for (std::size_t i = iHash & iMask;; i = (i + 1) & iMask)
    {
        const SSlot& slot = _aSlots[i];
        if (slot._iLength == 0)
            return i;
        if (slot._iHash != iHash || slot._iLength != iLength || slot._iFirst != pWords[0])
            continue;
        const std::uint64_t* pMore = _aWords.data() + slot._iMore;
        std::size_t iWord = 1;
        while (iWord < WordCount(iLength) && pMore[iWord - 1] == pWords[iWord])
            ++iWord;
        if (iWord == WordCount(iLength))
            return i;
    }
}

void CKeywordIndex::Store(const char* pText, std::size_t iLength, std::uint32_t iId)
{
    if ((_iStored + 1) * 2 > _aSlots.size())
    {
        // Grown before it is half full, so every probe meets an empty slot soon.
        std::vector<SSlot> aOld(std::max<std::size_t>(64, _aSlots.size() * 2), SSlot{0, 0, 0, 0, 0});
        aOld.swap(_aSlots);
        const std::size_t iMask = _aSlots.size() - 1;
        for (const SSlot& slot : aOld)
        {
            if (slot._iLength == 0)
                continue;
            std::size_t i = slot._iHash & iMask;
            while (_aSlots[i]._iLength != 0)
                i = (i + 1) & iMask;
            _aSlots[i] = slot;
        }
    }
    std::vector<std::uint64_t> aWords(WordCount(iLength));
    for (std::size_t i = 0; i < aWords.size(); ++i)
        aWords[i] = TextWord(pText, iLength, i);
    const std::uint32_t iHash = HashWords(aWords.data(), iLength);
    SSlot& slot = _aSlots[Probe(aWords.data(), iLength, iHash)];
    if (slot._iLength == 0)
    {
        slot = SSlot{aWords[0], iHash, iId, static_cast<std::uint32_t>(iLength), static_cast<std::uint32_t>(_aWords.size())};
        _aWords.insert(_aWords.end(), aWords.begin() + 1, aWords.end());
        _iLongest = std::max(_iLongest, iLength);
        ++_iStored;
    }
    slot._iId = iId;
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
    // The nodes live in one array, so no walk is needed to free them; the table goes with
    // them.
    std::vector<SNode>().swap(_aNodes);
    std::vector<SSlot>().swap(_aSlots);
    std::vector<std::uint64_t>().swap(_aWords);
    _iStored = 0;
    _iLongest = 0;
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
            Store(pText, iLength, iId);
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

namespace
{
    // The characters of an id of the static table or of the punctuation, worked out as asked.
    std::string_view StaticKeywordChars(std::uint32_t iId)
    {
        switch (iId)
        {
        case _TOKEN_EQUALS_: return "=";
        case _TOKEN_QUOTE_: return "\"";
        case _TOKEN_OPEN_BRACE_: return "{";
        case _TOKEN_CLOSE_BRACE_: return "}";
        case _TOKEN_OPEN_PAREN_: return "(";
        case _TOKEN_CLOSE_PAREN_: return ")";
        case _TOKEN_COMMA_: return ",";
        case _TOKEN_COMMENT_: return "#";
        case _TOKEN_NEWLINE_: return "\n";
        case _TOKEN_INDENT_: return "    ";
        case _TOKEN_SPACE_: return " ";
        default: break;
        }
        if (const char* pText = CKeywordRegistry::FindText(iId))
            return pText;
        return std::string_view();
    }

    // Out of line, so that the look-up that follows its one call stays short.
    [[gnu::noinline]] std::vector<std::string_view> MeasureStaticKeywords()
    {
        std::vector<std::string_view> aChars(CKeywordRegistry::GetHighestId() + 1);
        for (std::uint32_t iId = 0; iId < aChars.size(); ++iId)
            aChars[iId] = StaticKeywordChars(iId);
        return aChars;
    }

    [[gnu::noinline]] std::string_view DynamicKeywordChars(std::uint32_t iId)
    {
        const std::uint32_t iFirstDynamic = CKeywordRegistry::GetHighestId() + 1;
        const std::vector<CToken>& aDynamic = GetDynamicKeywords();
        if (iId >= iFirstDynamic && iId - iFirstDynamic < aDynamic.size())
        {
            const CString& sText = aDynamic[iId - iFirstDynamic].GetText();
            return std::string_view(sText.CStr(), sText.Length());
        }
        return std::string_view();
    }
}

std::string_view KeywordToChars(std::uint32_t iId)
{
    // The text writer asks for a keyword's characters once a word: the static ids' are
    // measured once, not at every word.
    static const std::vector<std::string_view> s_aStatic = MeasureStaticKeywords();
    if (iId < s_aStatic.size())
        return s_aStatic[iId];
    return DynamicKeywordChars(iId);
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
