/*
 * Keeps the listener pointers in one list and passes each notification along it from head to tail.
 * Adding and removing change only the list, so a listener must be removed before it is destroyed.
 */
#include "session/sessionbase.h"

#include "session/sessionlistener.h"

CSessionBase::CSessionBase() = default;

CSessionBase::~CSessionBase() = default;

void CSessionBase::AddListener(CSessionListener* pListener)
{
    // No duplicate check: a listener added twice is told twice and needs two removals.
    _aListeners.AddTail(pListener);
}

void CSessionBase::RemoveListener(CSessionListener* pListener)
{
    _aListeners.Remove(_aListeners.Find(pListener));
}

void* CSessionBase::GetSharedHolder()
{
    return nullptr;
}

void CSessionBase::NotifyListeners(std::int32_t iEvent)
{
    _aListeners.Walk([iEvent](CList<CSessionListener*>::CNode* pNode) { pNode->GetValue()->OnSessionEvent(iEvent); });
}

void CSessionBase::NotifyListeners2()
{
    _aListeners.Walk([](CList<CSessionListener*>::CNode* pNode) { pNode->GetValue()->OnApplicationMessage(); });
}

int CSessionBase::GetListenerCount() const
{
    // Counted by walking, so a listener added twice counts as two.
    int iCount = 0;
    for (CSessionListener* pListener : _aListeners)
    {
        (void)pListener;
        ++iCount;
    }
    return iCount;
}
