// CListRow: what a list box drives of each of its rows: place, show, hide, measure, parent
// and close it. A row class implements it beside its choice item (CListEntry does both).
// Packed positions and sizes are CPoint16: x (width) and y (height), each 16 bits signed.
#pragma once

#include "foundation/point16.h"
#include "foundation/string.h"

class CGraphicsObject;

class CListRow
{
public:
    virtual ~CListRow() = default;
    virtual void SetPosition(const CPoint16& position) = 0;
    virtual void SetPriority(float fPriority) = 0;
    // The row's window closed with its children and forgotten.
    virtual void CloseWindow() = 0;
    virtual void GetSize(CPoint16& size) const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void GetPosition(CPoint16& position) const = 0;
    // The row's graphics go under the object.
    virtual void SetParentObject(CGraphicsObject* pParent) = 0;
    virtual void DetachParentObject() = 0;
    virtual void BringToFront() = 0;
    virtual void SendToBack() = 0;
    // The owner name handed to the row's window.
    virtual void SetName(const CString& sName) = 0;
};
