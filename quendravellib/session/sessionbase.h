// CSessionBase: the listener holder that a session is: listeners are told in the order they
// were added. The list is walked with its walking flag, so a listener that removes itself
// (or another) during a notification is only marked and taken out when the walk ends.
// Listeners are not owned.
#pragma once

#include "foundation/list.h"

#include <cstdint>

class CSessionListener;

class CSessionBase
{
public:
    CSessionBase();
    virtual ~CSessionBase();
    CSessionBase(const CSessionBase&) = delete;
    CSessionBase& operator=(const CSessionBase&) = delete;

    // Appends the listener.
    virtual void AddListener(CSessionListener* pListener);
    // Removes its first entry.
    virtual void RemoveListener(CSessionListener* pListener);
    // A process-wide holder that this program never creates: always null.
    virtual void* GetSharedHolder();

    // OnSessionEvent of every listener, in order.
    void NotifyListeners(std::int32_t iEvent);
    // OnApplicationMessage of every listener, in order.
    void NotifyListeners2();
    int GetListenerCount() const;

private:
    CList<CSessionListener*> _aListeners;  // not owned; notified in list order
};
