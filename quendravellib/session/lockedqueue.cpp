/*
 * Moves commands between partnered queues by cloning them under a lock that is tried and not
 * waited for. _aSent owns each clone from its making until the sweep, while _aPending and _aInbox
 * merely point at such clones. Push and Take both deliver pending clones before anything newer,
 * and only Take sweeps, so a queue that pushes must also take to free its clones before its
 * destructor runs.
 */
#include "session/lockedqueue.h"

#include "session/command.h"
#include "shell/criticalsection.h"
#include "shell/systemfactory.h"

CLockedQueue::CLockedQueue(const CString& sName) : _pLock(GetSystemFactory()->CreateCriticalSection(sName)) {}

CLockedQueue::~CLockedQueue()
{
    // Pending clones are in _aSent too, and inbox clones belong to the partners, so neither list
    // is deleted.
    _aSent.DeleteAll();
    delete _pLock;
}

void CLockedQueue::AddPartner(CLockedQueue* pPartner)
{
    if (pPartner != nullptr)
        _aPartners.AddTail(pPartner);
}

void CLockedQueue::DeliverPending()
{
    for (CCommand* pCopy : _aPending)
    {
        for (CLockedQueue* pPartner : _aPartners)
            pPartner->_aInbox.AddTail(pCopy);
    }
    _aPending.Clear();
}

void CLockedQueue::SweepSent()
{
    for (CList<CCommand*>::CNode* pNode = _aSent.GetHead(); pNode != nullptr;)
    {
        // Removing the node would lose its link, so the successor is read first.
        CList<CCommand*>::CNode* pNext = pNode->GetNext();
        if (pNode->GetValue()->IsTaken())
        {
            delete pNode->GetValue();
            _aSent.Remove(pNode);
        }
        pNode = pNext;
    }
}

void CLockedQueue::Push(const CCommand& command)
{
    if (_pLock != nullptr && _pLock->TryEnter(0))
    {
        DeliverPending();
        for (CLockedQueue* pPartner : _aPartners)
        {
            CCommand* pCopy = command.Clone(CString());
            _aSent.AddTail(pCopy);
            pPartner->_aInbox.AddTail(pCopy);
        }
        _pLock->Leave();
        return;
    }
    CCommand* pCopy = command.Clone(CString());
    _aPending.AddTail(pCopy);
    _aSent.AddTail(pCopy);
}

void CLockedQueue::PushAll(const CList<CCommand*>& aCommands)
{
    for (const CCommand* pCommand : aCommands)
        Push(*pCommand);
}

CList<CCommand*> CLockedQueue::Take(const CString& sSessionName)
{
    CList<CCommand*> aResult;
    if (_pLock == nullptr || !_pLock->TryEnter(0))
        return aResult;
    DeliverPending();
    for (CCommand* pDelivered : _aInbox)
    {
        aResult.AddTail(pDelivered->Clone(sSessionName));
        pDelivered->SetTaken(true);
    }
    // Once the lock is free the maker may destroy the marked clones, so no pointer to them may
    // remain here.
    _aInbox.Clear();
    // The marks are set by the partner under this same lock, so they are read under it too.
    SweepSent();
    _pLock->Leave();
    return aResult;
}
