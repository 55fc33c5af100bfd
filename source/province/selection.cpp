/*
 * Keeps the list of picked objects in step with the flag each object carries, and passes selection
 * events and orders on to the objects. Add checks nothing itself, so CanAdd has to be asked first.
 */
#include "province/selection.h"

#include "province/selectable.h"

CSelection::CSelection() = default;

CSelection::~CSelection() = default;

void CSelection::Add(CSelectable* pObject)
{
    pObject->SetSelected(true);
    _objects.AddTail(pObject);
    // Flag and node are in place before this call, because the object may answer by taking itself
    // out and adding others.
    pObject->OnSelected(*this);
}

void CSelection::Remove(CSelectable* pObject)
{
    if (CList<CSelectable*>::CNode* pNode = _objects.Find(pObject))
        _objects.Remove(pNode);
    pObject->SetSelected(false);
    pObject->OnDeselected();
}

bool CSelection::CanAdd(const CSelectable* pObject) const
{
    if (pObject->IsSelected() || !pObject->IsSelectable())
        return false;
    const CList<CSelectable*>::const_iterator head = _objects.begin();
    if (head == _objects.end())
        return true;
    return pObject->GetKind() == (*head)->GetKind();
}

void CSelection::Clear()
{
    // The head is read afresh each round, as OnDeselected may change the list.
    while (_objects.begin() != _objects.end())
        Remove(*_objects.begin());
}

void CSelection::OrderAll(CProvince* pTarget, bool bFlag)
{
    _objects.Walk([pTarget, bFlag](CList<CSelectable*>::CNode* pNode) { pNode->GetValue()->OnOrder(pTarget, bFlag); });
}

void CSelection::TakeOut(CSelectable* pObject)
{
    if (CList<CSelectable*>::CNode* pNode = _objects.Find(pObject))
        _objects.Remove(pNode);
    pObject->SetSelected(false);
}
