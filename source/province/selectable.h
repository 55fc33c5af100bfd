// CSelectable: everything the player can pick on the map and give orders to: armies (kind
// 0), navies (1), provinces (2), ports (3), centres of trade (4) and constructions (5). The
// selection (CSelection) keeps pointers to them and calls these operations; an object may
// redirect its own selection to others (a port selects one of its fleets).
//
// Objects are never deleted through this interface (its destructor is protected). The
// selected flag is set only by the selection and by redirecting OnSelected implementations.
#pragma once

#include "foundation/string.h"
#include "gamestate/tooltips.h"

class CProvince;
class CSelection;

class CSelectable
{
public:
    enum EKind
    {
        _KIND_ARMY_ = 0,
        _KIND_NAVY_ = 1,
        _KIND_PROVINCE_ = 2,
        _KIND_PORT_ = 3,
        _KIND_CENTER_OF_TRADE_ = 4,
        _KIND_CONSTRUCTION_ = 5
    };

    // EKind; a selection never mixes kinds.
    virtual int GetKind() const = 0;
    // The local player may select the object now.
    virtual bool IsSelectable() const = 0;
    // Shown while the pointer rests on the object over the province.
    virtual CTooltip GetTooltip(CProvince* pProvince) const = 0;
    // The object has just been appended to the selection; it may change the selection.
    virtual void OnSelected(CSelection& selection) = 0;
    // The object has just left the selection.
    virtual void OnDeselected() = 0;
    // A right-click order on a province while the object is selected.
    virtual void OnOrder(CProvince* pTarget, bool bFlag) = 0;
    // A short name of the object.
    virtual CString GetName() const = 0;

    bool IsSelected() const { return _bSelected; }
    void SetSelected(bool bSelected) { _bSelected = bSelected; }

protected:
    CSelectable() = default;
    CSelectable(const CSelectable&) = default;
    CSelectable& operator=(const CSelectable&) = default;
    ~CSelectable() = default;

private:
    bool _bSelected = false;    // while a node of the selection holds the object
};
