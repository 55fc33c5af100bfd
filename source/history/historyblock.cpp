#include "history/historyblock.h"

#include <algorithm>

#include "foundation/persistentwriter.h"
#include "foundation/string.h"
#include "foundation/token.h"

// A root's bytes and claims are kept with the count they were made at. Between two counts
// the root knows one thing more: whether nothing but appends at the tail of its own list
// happened (the chain), so that claiming and writing again take only the new children.
struct CHistoryBlock::SRootCache
{
    CChangeWatch watch;
    std::uint64_t iChainStart = 0;  // since this count only appends at the tail changed anything,
    std::uint64_t iChainEnd = 0;    // the last of them leaving this count; 0 for no chain
    std::uint64_t iClaimed = 0;     // the count at which every mark below was claimed; 0 never
    const CHistoryBlock* pClaimedLast = nullptr;    // the last child then
    CPersistentRecording recording;
    std::uint64_t iRecorded = 0;    // the count the recording was made at; 0 for none
    const CHistoryBlock* pRecordedLast = nullptr;   // the last child then
};

CHistoryBlock::CHistoryBlock() = default;

CHistoryBlock::~CHistoryBlock()
{
    DeleteChildren();
}

void CHistoryBlock::AddEntry(CHistoryBlock* pChild)
{
    if (pChild == nullptr)
        return;
    pChild->SetDate(_date);
    Insert(pChild, true);
}

void CHistoryBlock::LinkEntry(CHistoryBlock* pChild)
{
    if (pChild == nullptr)
        return;
    pChild->SetDate(_date);
    Insert(pChild, false);
}

void CHistoryBlock::InsertChild(CHistoryBlock* pChild)
{
    Insert(pChild, false);
}

void CHistoryBlock::Insert(CHistoryBlock* pChild, bool bOwned)
{
    if (pChild == nullptr)
        return;
    // A node never put in a list is in none: the walk of the list is for the others.
    if (pChild->_iInsertions > 0 && _lChildren.Find(pChild) != nullptr)
    {
        // Already linked: a reader handing over a linked child still passes it on.
        if (bOwned && std::find(_aOwned.begin(), _aOwned.end(), pChild) == _aOwned.end())
            _aOwned.push_back(pChild);
        return;
    }
    if (bOwned)
        _aOwned.push_back(pChild);
    ++pChild->_iInsertions;
    if (IsRoot() && !pChild->HasChildren() && !pChild->IsDiplomaticHistory() && !(pChild->_date == CDate()))
    {
        pChild->_date = CDate();
        pChild->Touched();
    }

    CList<CHistoryBlock*>::CNode* pTail = _lChildren.GetTail();
    if (pTail == nullptr || pTail->GetValue()->_date <= pChild->_date)
    {
        // An append to a root whose recording and claims hold but for earlier appends keeps
        // them: the next write adds the new children's bytes.
        SRootCache* pCache = _pRootCache.get();
        const bool bChain = pCache != nullptr && pCache->iChainEnd != 0 && pCache->watch.GetCount() == pCache->iChainEnd;
        Touched();
        if (bChain)
            pCache->iChainEnd = pCache->watch.GetCount();
        _lChildren.AddTail(pChild);
        return;
    }
    Touched();
    for (CList<CHistoryBlock*>::CNode* pNode = pTail; pNode != nullptr; pNode = pNode->GetPrev())
    {
        if (pNode->GetValue()->_date <= pChild->_date)
        {
            _lChildren.InsertAfter(pNode, pChild);
            return;
        }
    }
    _lChildren.AddHead(pChild);
}

void CHistoryBlock::Apply(bool bForward)
{
    if (bForward)
    {
        for (CList<CHistoryBlock*>::CNode* pNode = _lChildren.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
            pNode->GetValue()->Apply(true);
    }
    else
    {
        for (CList<CHistoryBlock*>::CNode* pNode = _lChildren.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
            pNode->GetValue()->Apply(false);
    }
}

void CHistoryBlock::SetDate(const CDate& date)
{
    if (!IsRoot())
    {
        for (CHistoryBlock* pChild : _lChildren)
            pChild->SetDate(date);
    }
    if (_date == date)
        return;
    _date = date;
    // A root's own date is scratch, no part of what it writes or answers; only a parent
    // that held the root would write it.
    if (IsRoot())
        _mark.Touch();
    else
        Touched();
}

void CHistoryBlock::Touched()
{
    _mark.Touch();
    if (_pRootCache != nullptr)
        _pRootCache->watch.Touch();
}

void CHistoryBlock::ClaimMarks(const CChangeWatch& watch) const
{
    _mark.Claim(watch);
    for (const CHistoryBlock* pChild : _lChildren)
        pChild->ClaimMarks(watch);
}

void CHistoryBlock::PrefetchRootCache() const
{
    if (_pRootCache != nullptr)
        __builtin_prefetch(_pRootCache.get());
}

void CHistoryBlock::PrefetchRecording() const
{
    if (_pRootCache == nullptr)
        return;
    const CPersistentRecording& recording = _pRootCache->recording;
    // The replay reads on from there in order, which the memory follows by itself.
    const std::uint8_t* pBytes = recording.GetBytes();
    for (std::size_t i = 0; i < 4 * 64 && i < recording.GetSize(); i += 64)
        __builtin_prefetch(pBytes + i);
}

std::uint64_t CHistoryBlock::GetChangeCount() const
{
    if (_pRootCache == nullptr)
        _pRootCache = std::make_unique<SRootCache>();
    SRootCache& cache = *_pRootCache;
    const std::uint64_t iCount = cache.watch.GetCount();
    if (cache.iClaimed == iCount)
        return iCount;
    // Claiming touches nothing: the count stays. The root's own changes reach the watch
    // directly; its mark is for whoever holds the root.
    std::vector<const CHistoryBlock*> apNew;
    if (IsChainSince(cache.iClaimed, iCount) && GetChildrenAfter(cache.pClaimedLast, apNew))
    {
        for (const CHistoryBlock* pChild : apNew)
            pChild->ClaimMarks(cache.watch);
    }
    else
    {
        for (const CHistoryBlock* pChild : _lChildren)
            pChild->ClaimMarks(cache.watch);
        if (iCount != cache.iChainEnd)
            cache.iChainStart = cache.iChainEnd = iCount;
    }
    cache.iClaimed = iCount;
    cache.pClaimedLast = GetLastChild();
    return iCount;
}

bool CHistoryBlock::GetAppendedSince(std::uint64_t iThen, const CHistoryBlock* pLastThen,
                                     std::vector<const CHistoryBlock*>& apNew) const
{
    return _pRootCache != nullptr && IsChainSince(iThen, _pRootCache->watch.GetCount()) && GetChildrenAfter(pLastThen, apNew);
}

bool CHistoryBlock::IsChainSince(std::uint64_t iThen, std::uint64_t iNow) const
{
    const SRootCache& cache = *_pRootCache;
    return iThen != 0 && iNow == cache.iChainEnd && cache.iChainStart <= iThen;
}

const CHistoryBlock* CHistoryBlock::GetLastChild() const
{
    for (const CList<CHistoryBlock*>::CNode* pNode = _lChildren.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
    {
        if (!pNode->IsRemoved())
            return pNode->GetValue();
    }
    return nullptr;
}

bool CHistoryBlock::GetChildrenAfter(const CHistoryBlock* pLast, std::vector<const CHistoryBlock*>& apAfter) const
{
    apAfter.clear();
    for (const CList<CHistoryBlock*>::CNode* pNode = _lChildren.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
    {
        if (pNode->IsRemoved())
            continue;
        if (pNode->GetValue() == pLast)
        {
            std::reverse(apAfter.begin(), apAfter.end());
            return true;
        }
        apAfter.push_back(pNode->GetValue());
    }
    std::reverse(apAfter.begin(), apAfter.end());
    return pLast == nullptr;
}

void CHistoryBlock::ExecuteRange(const CDate& from, const CDate& to)
{
    if (from < to)
    {
        for (CList<CHistoryBlock*>::CNode* pNode = _lChildren.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
        {
            CHistoryBlock* pChild = pNode->GetValue();
            if (pChild->_date > from && pChild->_date <= to)
                pChild->Apply(true);
        }
    }
    else
    {
        for (CList<CHistoryBlock*>::CNode* pNode = _lChildren.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
        {
            CHistoryBlock* pChild = pNode->GetValue();
            if (pChild->_date > to && pChild->_date <= from)
                pChild->Apply(false);
        }
    }
}

bool CHistoryBlock::UnlinkChild(CHistoryBlock* pChild)
{
    auto it = std::find(_aOwned.begin(), _aOwned.end(), pChild);
    if (it != _aOwned.end())
        _aOwned.erase(it);
    if (!_lChildren.Remove(_lChildren.Find(pChild)))
        return false;
    Touched();
    return true;
}

void CHistoryBlock::DeleteChildren()
{
    std::vector<CHistoryBlock*> aOwned;
    aOwned.swap(_aOwned);
    if (!_lChildren.IsEmpty())
        Touched();
    _lChildren.Clear();
    for (CHistoryBlock* pChild : aOwned)
        delete pChild;
}

void CHistoryBlock::UnlinkAll()
{
    _aOwned.clear();
    if (!_lChildren.IsEmpty())
        Touched();
    _lChildren.Clear();
}

bool CHistoryBlock::IsDateKey(const CString& sKey)
{
    return sKey.ToInt() != 0;
}

void CHistoryBlock::WriteRootChildren(CPersistentWriter& writer) const
{
    // The binary form depends on nothing but what the marks below are told of (not the
    // depth, not the exact or buffered modes), so while the count stands the bytes of the
    // last write are the bytes of this one.
    if (!writer.IsBinary() || writer.IsAfresh())
    {
        WriteRootChildrenAfresh(writer);
        return;
    }
    const std::uint64_t iCount = GetChangeCount();
    SRootCache& cache = *_pRootCache;
    if (cache.iRecorded == iCount)
    {
        // Inside another's recording too (a war's): its volatile places become that one's.
        writer.Replay(cache.recording);
        return;
    }
    std::vector<const CHistoryBlock*> apNew;
    const bool bAppended = IsChainSince(cache.iRecorded, iCount) && GetChildrenAfter(cache.pRecordedLast, apNew);
    if (writer.IsRecording())
    {
        // Recordings do not nest: the kept bytes serve, but stay as they are.
        if (!bAppended)
        {
            WriteRootChildrenAfresh(writer);
            return;
        }
        writer.Replay(cache.recording);
        for (const CHistoryBlock* pChild : apNew)
            WriteRootChild(writer, *pChild);
        return;
    }
    if (bAppended)
    {
        writer.Replay(cache.recording);
        writer.BeginRecording(cache.recording, true);
        for (const CHistoryBlock* pChild : apNew)
            WriteRootChild(writer, *pChild);
    }
    else
    {
        writer.BeginRecording(cache.recording, false);
        WriteRootChildrenAfresh(writer);
    }
    const bool bUsable = writer.EndRecording();
    // A write that changed what it wrote (none should) leaves nothing to replay.
    cache.iRecorded = bUsable && cache.watch.GetCount() == iCount ? iCount : 0;
    cache.pRecordedLast = GetLastChild();
}

void CHistoryBlock::WriteRootChildrenAfresh(CPersistentWriter& writer) const
{
    for (const CHistoryBlock* pChild : _lChildren)
        WriteRootChild(writer, *pChild);
}

void CHistoryBlock::WriteRootChild(CPersistentWriter& writer, const CHistoryBlock& child)
{
    if (!child.HasChildren())
        WriteChild(writer, child);
    else if (child.HasFixedWrite())
        writer.WriteNamedObject(child.GetDateText(), child);
    else
    {
        // WriteNamedObject's bytes with the object's own outside the recording.
        writer.Indent();
        writer.WriteToken(CToken(child.GetDateText()));
        writer.WriteTokenKind(_TOKEN_EQUALS_);
        writer.WriteVolatile(child);
    }
}

void CHistoryBlock::WriteChild(CPersistentWriter& writer, const CHistoryBlock& child)
{
    if (child.HasFixedWrite())
        child.Write(writer);
    else
        writer.WriteVolatile(child);
}

const CString& CHistoryBlock::GetDateText() const
{
    const std::int64_t iTime = _date.GetTotalMicroseconds();
    if (iTime != _iDateTextTime || _iDateTextTime == -1)
    {
        _sDateText = _date.ToString();
        _iDateTextTime = iTime;
    }
    return _sDateText;
}

void CHistoryBlock::WriteBlockChildren(CPersistentWriter& writer) const
{
    for (const CHistoryBlock* pChild : _lChildren)
        WriteChild(writer, *pChild);
}
