/*
 * Groups selectable items and reports changes among them as one event. The choice listens to each
 * item it holds; a selection first has the single-choice rule applied, then goes on to the
 * choice's own listeners. Items and listeners are held by pointer and not deleted here.
 */
#include "gui/choice.h"

#include "foundation/exception.h"

CChoiceChangeListener::~CChoiceChangeListener() = default;

CChoice::CChoice() : _bSingleChoice(false) {}

CChoice::~CChoice() = default;

void CChoice::AddListener(CChoiceChangeListener* pListener) { _Listeners.AddTail(pListener); }

void CChoice::RemoveListener(CChoiceChangeListener* pListener)
{
    if (CList<CChoiceChangeListener*>::CNode* pNode = _Listeners.Find(pListener))
        _Listeners.Remove(pNode);
}

CChoice* CChoice::GetSharedSource() const { return nullptr; }

void CChoice::AddItem(CChoiceItem* pItem, bool)
{
    _Items.AddTail(pItem);
    pItem->AddListener(this);
}

void CChoice::AddItemFront(CChoiceItem* pItem, bool)
{
    _Items.AddHead(pItem);
    pItem->AddListener(this);
}

void CChoice::InsertItem(CChoiceItem* pItem, CList<CChoiceItem*>::CNode* pBefore)
{
    _Items.InsertBefore(pBefore, pItem);
    pItem->AddListener(this);
}

void CChoice::RemoveItem(CChoiceItem* pItem, bool)
{
    if (CList<CChoiceItem*>::CNode* pNode = _Items.Find(pItem))
        _Items.Remove(pNode);
    pItem->RemoveListener(this);
}

void CChoice::Clear()
{
    // The list is the only record of the items, so the choice must stop listening before it is
    // emptied.
    for (CChoiceItem* pItem : _Items)
        pItem->RemoveListener(this);
    _Items.Clear();
}

int CChoice::GetCount() const { return _Items.GetCount(); }

CList<CChoiceItem*>& CChoice::GetItems() { return _Items; }

CList<CChoiceItem*>& CChoice::GetSelected()
{
    // Rebuilt on each call in one shared list: a reference kept from an earlier call changes with
    // the next one, including the call SetSingleChoice makes.
    _Selected.Clear();
    for (CChoiceItem* pItem : _Items)
        if (pItem->IsSelected())
            _Selected.AddTail(pItem);
    return _Selected;
}

void CChoice::SetSingleChoice(bool bSingle)
{
    // Tested before the flag is stored, so a throw leaves the old mode. The test runs for false as
    // well as true.
    if (GetSelected().GetCount() > 1)
        throw CChoiceException(222, "choice", "Error: Single Choice set while multiple choices selected.");
    _bSingleChoice = bSingle;
}

bool CChoice::IsSingleChoice() const { return _bSingleChoice; }

void CChoice::OnItemSelected(CChoiceItem* pItem)
{
    if (_bSingleChoice)
    {
        // With A selected and B newly chosen, A is cleared and B is set once more, so B is the one
        // left.
        for (CChoiceItem* pOther : _Items)
            if (pOther != pItem)
                pOther->SetSelected(false);
        pItem->SetSelected(true);
    }
    TellChanged();
}

void CChoice::OnItemDeselected(CChoiceItem*) { TellChanged(); }

void CChoice::TellChanged()
{
    // The walk marks let a listener be removed during the calls: its node stays linked but is
    // marked, and the loop skips it.
    _Listeners.BeginWalk();
    for (CList<CChoiceChangeListener*>::CNode* pNode = _Listeners.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
        if (!pNode->IsRemoved())
            pNode->GetValue()->OnChoiceChanged(this);
    _Listeners.EndWalk();
}
