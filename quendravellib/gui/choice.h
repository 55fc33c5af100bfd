// CChoice: the selection logic behind every list: items in display order, in single choice
// (selecting one silently deselects the others) or multiple choice (the default), and the
// change listeners told once for every select or deselect of one of its items.
//
// The choice owns no item and never unregisters itself from its items when it goes: items
// leave it through RemoveItem or Clear. Main thread only.
#pragma once

#include "foundation/list.h"
#include "gui/choiceitem.h"

class CChoice;

class CChoiceChangeListener
{
public:
    virtual ~CChoiceChangeListener();
    virtual void OnChoiceChanged(CChoice* pChoice) = 0;
};

class CChoice : public CChoiceItemListener
{
public:
    CChoice();
    ~CChoice() override;
    CChoice(const CChoice&) = delete;
    CChoice& operator=(const CChoice&) = delete;

    virtual void AddListener(CChoiceChangeListener* pListener);
    virtual void RemoveListener(CChoiceChangeListener* pListener);
    // No shared source: null.
    virtual CChoice* GetSharedSource() const;
    // The item appended (or put first, or before the node) and the choice one of its
    // listeners; the flag is not used.
    virtual void AddItem(CChoiceItem* pItem, bool bFlag);
    virtual void AddItemFront(CChoiceItem* pItem, bool bFlag);
    virtual void InsertItem(CChoiceItem* pItem, CList<CChoiceItem*>::CNode* pBefore);
    // The first occurrence taken out; the choice leaves the item's listeners either way.
    virtual void RemoveItem(CChoiceItem* pItem, bool bFlag);
    // Every item taken out, none deleted.
    virtual void Clear();
    virtual int GetCount() const;
    virtual CList<CChoiceItem*>& GetItems();
    // The selected items in display order (a snapshot rebuilt by each call).
    virtual CList<CChoiceItem*>& GetSelected();
    // Throws CChoiceException while more than one item is selected, whatever the mode
    // asked for; the mode is then unchanged.
    virtual void SetSingleChoice(bool bSingle);
    virtual bool IsSingleChoice() const;

    // The item listener's part: what an item of the choice tells it.
    void OnItemSelected(CChoiceItem* pItem) override;
    void OnItemDeselected(CChoiceItem* pItem) override;

private:
    void TellChanged();

    CList<CChoiceItem*> _Items;                     // not owned; display order
    CList<CChoiceItem*> _Selected;                  // GetSelected's snapshot
    bool _bSingleChoice;
    CList<CChoiceChangeListener*> _Listeners;       // not owned
};
