// CLockedQueue: one side of a pair of command queues that join two sessions of one process,
// possibly on two threads. Push hands copies of a command to the partner's inbox; Take
// returns copies of what the partner delivered. The queues only ever try the lock (a named
// critical section: two queues of one name share it): a busy lock never stalls a frame, it
// only delays delivery to a later Push or Take, in the original order.
//
// A copy passes from the queue that made it to the partner's inbox; the partner copies it
// again and marks it taken; the maker destroys it on its own next Take. The marks are read
// and written only while the lock is held.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"

class CCommand;
class CCriticalSection;

class CLockedQueue
{
public:
    explicit CLockedQueue(const CString& sName);
    ~CLockedQueue();
    CLockedQueue(const CLockedQueue&) = delete;
    CLockedQueue& operator=(const CLockedQueue&) = delete;

    // Not owned.
    void AddPartner(CLockedQueue* pPartner);
    // Copies to the partners; the command stays with the caller.
    void Push(const CCommand& command);
    void PushAll(const CList<CCommand*>& aCommands);
    // Copies of what was delivered since the last take, named sSessionName; the caller owns
    // them. Empty while the lock is busy; nothing is lost.
    CList<CCommand*> Take(const CString& sSessionName);

    int GetSentCount() const { return _aSent.GetCount(); }
    int GetPendingCount() const { return _aPending.GetCount(); }

private:
    // Holding the lock.
    void DeliverPending();
    void SweepSent();

    CList<CLockedQueue*> _aPartners;    // not owned
    CList<CCommand*> _aInbox;           // delivered by partners, owned by them
    CList<CCommand*> _aPending;         // made while the lock was busy, not yet delivered
    CList<CCommand*> _aSent;            // owned: every copy made here until taken
    CCriticalSection* _pLock;           // owned; shared by name
};
