// CChoiceItem: one selectable item of a list, with the listeners that hear when it is
// selected or deselected. CChoiceEntry is its event source: the listeners in the order they
// were added, a listener removed while they are told only marked until the walk ends.
//
// SetSelected changes the flag alone and tells nobody: the choice uses it to silence the
// other items of a single choice, game code to preset a selection. Main thread only.
#pragma once

#include "foundation/list.h"

class CChoiceItem;

class CChoiceItemListener
{
public:
    virtual ~CChoiceItemListener();
    virtual void OnItemSelected(CChoiceItem* pItem) = 0;
    virtual void OnItemDeselected(CChoiceItem* pItem) = 0;
};

// The item's event source interface.
class CChoiceListener
{
public:
    virtual ~CChoiceListener();
    virtual void AddListener(CChoiceItemListener* pListener) = 0;
    virtual void RemoveListener(CChoiceItemListener* pListener) = 0;
    // No shared source: null.
    virtual CChoiceListener* GetSharedSource() const = 0;
};

class CChoiceEntry : public CChoiceListener
{
public:
    CChoiceEntry();
    ~CChoiceEntry() override;
    CChoiceEntry(const CChoiceEntry&) = delete;
    CChoiceEntry& operator=(const CChoiceEntry&) = delete;

    // Appended; no duplicate check.
    void AddListener(CChoiceItemListener* pListener) override;
    // The first registration of exactly this listener; nothing for none.
    void RemoveListener(CChoiceItemListener* pListener) override;
    CChoiceListener* GetSharedSource() const override;

    const CList<CChoiceItemListener*>& GetListeners() const { return _Listeners; }

protected:
    // Every listener, in order; a listener may remove itself or another meanwhile.
    template <typename FTell>
    void Tell(FTell tell);

private:
    CList<CChoiceItemListener*> _Listeners;     // not owned
};

class CChoiceItem : public CChoiceEntry
{
public:
    CChoiceItem();
    ~CChoiceItem() override;

    // The flag set, then OnItemSelected at every listener.
    virtual void Select();
    // The flag cleared, then OnItemDeselected at every listener.
    virtual void Deselect();
    virtual bool IsSelected() const;
    // The flag alone; nobody is told.
    virtual void SetSelected(bool bSelected);
    virtual void ReservedItemHook();

private:
    bool _bSelected;
};

template <typename FTell>
void CChoiceEntry::Tell(FTell tell)
{
    _Listeners.BeginWalk();
    for (CList<CChoiceItemListener*>::CNode* pNode = _Listeners.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
        if (!pNode->IsRemoved())
            tell(pNode->GetValue());
    _Listeners.EndWalk();
}
