// CSelection: the objects the player has picked on the map, in the order they were added;
// all of them share the kind of the first. The in-game screen owns the one selection of a
// running game. The list only points: the objects must leave it (Remove, Clear) before they
// are destroyed.
#pragma once

#include "foundation/list.h"

class CProvince;
class CSelectable;

class CSelection
{
public:
    CSelection();
    ~CSelection();
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;

    // Sets the object's flag, appends it and calls its OnSelected.
    void Add(CSelectable* pObject);
    // Takes the object's node out (only marked during a walk), clears its flag and calls its
    // OnDeselected; an object that is not in the list still gets both.
    void Remove(CSelectable* pObject);
    // Not when already selected or not selectable; into an empty selection always, else
    // only of the kind of the head.
    bool CanAdd(const CSelectable* pObject) const;
    // Removes the head until the list is empty.
    void Clear();
    // Gives every object, head first, the order; the next node is taken before each call.
    void OrderAll(CProvince* pTarget, bool bFlag);

    const CList<CSelectable*>& GetObjects() const { return _objects; }
    CList<CSelectable*>& GetObjects() { return _objects; }
    bool IsEmpty() const { return _objects.IsEmpty(); }

    // The redirecting objects' first step: the object's own node taken out and its flag
    // cleared, without calling OnDeselected.
    void TakeOut(CSelectable* pObject);

private:
    CList<CSelectable*> _objects;   // not owned; in the order added
};
