/*
 * Sets or clears an item's selected flag and passes the event on through Tell to the registered
 * listeners. The old state is not looked at, so selecting a selected item tells them again.
 */
#include "gui/choiceitem.h"

CChoiceItemListener::~CChoiceItemListener() = default;

CChoiceListener::~CChoiceListener() = default;

CChoiceEntry::CChoiceEntry() = default;

CChoiceEntry::~CChoiceEntry() = default;

void CChoiceEntry::AddListener(CChoiceItemListener* pListener) { _Listeners.AddTail(pListener); }

void CChoiceEntry::RemoveListener(CChoiceItemListener* pListener)
{
    if (CList<CChoiceItemListener*>::CNode* pNode = _Listeners.Find(pListener))
        _Listeners.Remove(pNode);
}

CChoiceListener* CChoiceEntry::GetSharedSource() const { return nullptr; }

CChoiceItem::CChoiceItem() : _bSelected(false) {}

CChoiceItem::~CChoiceItem() = default;

void CChoiceItem::Select()
{
    // Set before the telling, so a listener that asks IsSelected during its call already sees the
    // new state.
    _bSelected = true;
    Tell([this](CChoiceItemListener* pListener) { pListener->OnItemSelected(this); });
}

void CChoiceItem::Deselect()
{
    _bSelected = false;
    Tell([this](CChoiceItemListener* pListener) { pListener->OnItemDeselected(this); });
}

bool CChoiceItem::IsSelected() const { return _bSelected; }

void CChoiceItem::SetSelected(bool bSelected) { _bSelected = bSelected; }

void CChoiceItem::ReservedItemHook() {}
