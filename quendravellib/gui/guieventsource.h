// CGuiEventSource: the listeners of one widget, in the order they were added, and the
// operations that fire one event at all of them.
//
// Promises:
// - listeners are called in insertion order; a listener added twice is called twice;
// - the list never owns a listener and never tells one that the widget goes;
// - firing walks the list under its walking flag: a listener may remove itself or any other
//   listener while it is called, and a removed listener is not called again in that walk;
//   one added during a walk is called in it only when a listener is still to come;
// - an event that is two events (a click, then its OnClicked) is two walks.
// Main thread only.
#pragma once

#include "foundation/list.h"

class CGuiDelegate;
class CGuiElement;

class CGuiEventSource
{
public:
    CGuiEventSource();
    virtual ~CGuiEventSource();
    CGuiEventSource(const CGuiEventSource&) = delete;
    CGuiEventSource& operator=(const CGuiEventSource&) = delete;

    // Appends the listener; no duplicate check.
    virtual void AddListener(CGuiDelegate* pListener);
    // The first registration of exactly this listener goes; false when there is none.
    virtual bool RemoveListener(CGuiDelegate* pListener);
    // No shared source is ever installed: always null.
    virtual CGuiEventSource* GetSharedSource() const;

    // One event at every listener: OnClicked and OnRightClick with the sender.
    void FireWithSender1(CGuiElement* pSender);
    void Fire2();
    void Fire3();
    void Fire4();
    void Fire5();
    void Fire6();
    void Fire7();
    void FireWithSender8(CGuiElement* pSender);

    const CList<CGuiDelegate*>& GetListeners() const { return _Listeners; }

private:
    template <typename FCall>
    void Fire(FCall call);

    CList<CGuiDelegate*> _Listeners;    // not owned; insertion order
};
