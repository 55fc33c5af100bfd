#include "history/historyblock.h"

#include <algorithm>

#include "foundation/persistentwriter.h"
#include "foundation/string.h"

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
    if (_lChildren.Find(pChild) != nullptr)
    {
        // Already linked: a reader handing over a linked child still passes it on.
        if (bOwned && std::find(_aOwned.begin(), _aOwned.end(), pChild) == _aOwned.end())
            _aOwned.push_back(pChild);
        return;
    }
    if (bOwned)
        _aOwned.push_back(pChild);
    if (IsRoot() && !pChild->HasChildren() && !pChild->IsDiplomaticHistory())
        pChild->_date = CDate();

    CList<CHistoryBlock*>::CNode* pTail = _lChildren.GetTail();
    if (pTail == nullptr || pTail->GetValue()->_date <= pChild->_date)
    {
        _lChildren.AddTail(pChild);
        return;
    }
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
    _date = date;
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
    return _lChildren.Remove(_lChildren.Find(pChild));
}

void CHistoryBlock::DeleteChildren()
{
    std::vector<CHistoryBlock*> aOwned;
    aOwned.swap(_aOwned);
    _lChildren.Clear();
    for (CHistoryBlock* pChild : aOwned)
        delete pChild;
}

void CHistoryBlock::UnlinkAll()
{
    _aOwned.clear();
    _lChildren.Clear();
}

bool CHistoryBlock::IsDateKey(const CString& sKey)
{
    return sKey.ToInt() != 0;
}

void CHistoryBlock::WriteRootChildren(CPersistentWriter& writer) const
{
    for (const CHistoryBlock* pChild : _lChildren)
    {
        if (pChild->HasChildren())
            writer.WriteNamedObject(pChild->GetDateText(), *pChild);
        else
            pChild->Write(writer);
    }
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
        pChild->Write(writer);
}
