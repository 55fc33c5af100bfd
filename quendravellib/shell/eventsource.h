// CEventSource: gives an object a list of listeners for one kind of notification; the
// listener interface of the kind is the parameter. The application, the keyboard (two
// kinds) and the mouse (five kinds) are event sources.
//
// Promises:
// - listeners are called in the order they were added; one added twice is listed twice;
//   RemoveListener takes out only the first entry of the pointer; listeners are not owned;
// - a listener may add or remove listeners, itself included, while a notification runs:
//   an entry removed during the walk is not called any more, an entry added during the walk
//   is called from the next notification on. The walk never touches a freed entry;
// - no default listener is ever set.
// Main thread only.
#pragma once

#include "foundation/list.h"

template <class TListener>
class CEventSource
{
public:
    CEventSource() = default;
    CEventSource(const CEventSource&) = delete;
    CEventSource& operator=(const CEventSource&) = delete;
    // Frees the entries; the listeners are not touched.
    virtual ~CEventSource() = default;

    virtual void AddListener(TListener* pListener) { _listeners.AddTail(pListener); }

    virtual void RemoveListener(TListener* pListener)
    {
        // During a walk the entry is only marked, and the walk passes over it.
        _listeners.Remove(_listeners.Find(pListener));
    }

    virtual TListener* GetDefaultListener() const { return nullptr; }

    // Calls the operation on every listener, first to last, with the same arguments.
    template <class... TParameters, class... TArguments>
    void Notify(void (TListener::*pOperation)(TParameters...), TArguments&&... arguments)
    {
        CWalkGuard guard(_listeners);
        // Entries added by a listener lie beyond the tail of the walk's start.
        typename CList<TListener*>::CNode* pLast = _listeners.GetTail();
        for (auto* pNode = _listeners.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
        {
            if (!pNode->IsRemoved())
                (pNode->GetValue()->*pOperation)(arguments...);
            if (pNode == pLast)
                break;
        }
    }

    // Listeners listed, each entry counted.
    int GetListenerCount() const
    {
        int iCount = 0;
        for (TListener* pListener : _listeners)
            iCount += pListener != nullptr ? 1 : 0;
        return iCount;
    }

private:
    // Ends the walk also when a listener throws.
    class CWalkGuard
    {
    public:
        explicit CWalkGuard(CList<TListener*>& list) : _list(list) { _list.BeginWalk(); }
        ~CWalkGuard() { _list.EndWalk(); }
        CWalkGuard(const CWalkGuard&) = delete;
        CWalkGuard& operator=(const CWalkGuard&) = delete;

    private:
        CList<TListener*>& _list;
    };

    CList<TListener*> _listeners;   // in order of adding; not owned
};
