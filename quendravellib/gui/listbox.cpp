/*
 * Keeps its rows in _Rows, for order and drawing, and the same pointers in _Choice, for selection,
 * and lays them out under one container object. Refresh is where rows get their places: by row
 * index in normal mode, by pixel height in smooth mode. The scroll bar's value is the index of the
 * first shown row in the one and a part of the overflow, 0 to 1, in the other. The list deletes
 * the rows it still holds in its destructor and in DeleteAllRows, while RemoveRow and Clear only
 * let go of them.
 */
#include "gui/listbox.h"

#include <algorithm>

#include "gui/guimanager.h"
#include "gui/listboxtype.h"
#include "gui/listentry.h"
#include "gui/scrollbar.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/groupobject.h"
#include "render/point16value.h"
#include "shell/inputevent.h"
#include "shell/mouse.h"

using namespace WidgetDisplay;

namespace
{
// Keeps the low 16 bits of a side, so sides must lie in 0 to 65535; -1 would become 65535.
CPoint16Value ValueOf(const CIntPair& size)
{
    return CPoint16Value{static_cast<std::uint16_t>(size.x), static_cast<std::uint16_t>(size.y)};
}
}

CListBox::CListBox(CListBoxType* pType, CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiElement(pType, pManager),
      _iUserValue(0),
      _fPriority(94.0f),
      _pGraphics(pGraphics),
      _pContainer(nullptr),
      _pBackground(nullptr),
      _Position(0, 0),
      _Size(pType->GetSize()),
      _iSpacing(0),
      _iBorder(Signed(pType->GetBorderSize().x)),
      _iOrientation(pType->GetOrientation()),
      _iAreaWidth(0),
      _iAreaHeight(0),
      _pScrollBar(nullptr),
      _ScrollListener(this, &CListBox::OnScroll),
      _bHideWhenFits(false),
      _ResolvedPosition(0, 0),
      _bSmooth(false),
      _pListType(pType),
      _iRowCount(0),
      _iVisibleRows(0),
      _iMaxRows(-1)
{
    // The area the orientation works in is the screen size at construction, 0 by 0 without
    // graphics; no later method changes it.
    const CIntPair screen = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair();
    _iAreaWidth = screen.x;
    _iAreaHeight = screen.y;
    if (_pGraphics != nullptr)
    {
        _pContainer = new CGroupObject(ValueOf(screen));
        _pGraphics->AttachToScreenRoot(_pContainer);
        _pContainer->SetHitSize(static_cast<std::int16_t>(_Size.x), static_cast<std::int16_t>(_Size.y));
        if (!pType->GetBackground().IsEmpty())
        {
            _pBackground = _pGraphics->CreateGuiObject(pType->GetBackground(), _pContainer, false, CString());
            if (_pBackground != nullptr)
            {
                SetDrawnSize(_pBackground, _Size.x, _Size.y);
                _pBackground->SetPosition(CIntPair(0, 0));
                _pBackground->Show();
            }
        }
        const CPoint16& position = pType->GetPosition();
        // A first place without the orientation; SetPosition at the end of the constructor
        // replaces it with the anchored one. Half the screen is added to both: x 100 on a screen
        // 1024 wide gives 612.
        _pContainer->SetPosition(CIntPair(Signed(position.x) + screen.x / 2, Signed(position.y) + screen.y / 2));
    }
    // Without a type name or a manager there is no bar, so later uses test the pointer.
    if (!pType->GetScrollbarType().IsEmpty() && pManager != nullptr)
        _pScrollBar = pManager->CreateScrollBar(pType->GetScrollbarType());
    if (_pScrollBar != nullptr)
    {
        _pScrollBar->Show();
        _pScrollBar->SetSize(CPoint16(static_cast<std::uint16_t>(-1), _Size.y));
        const CIntPair& offset = pType->GetOffset();
        // Measured from the list's right edge: a width of 200 and an offset of (-5, 10) put the
        // bar at (195, 10) under the container.
        _pScrollBar->SetPosition(Point(Signed(_Size.x) + offset.x, offset.y));
        _pScrollBar->AddListener(&_ScrollListener);
        _pScrollBar->Hide();
        _pScrollBar->SetParentObject(_pContainer);
        // Should this call the listener, Refresh finds no rows yet and returns at once.
        _pScrollBar->SetValue(CFixedPoint(0), true);
        // A maximum below 1 means nothing to scroll, which keeps the bar hidden until AddRow
        // widens the range.
        _pScrollBar->SetRange(CScrollBarRange::Make(CFixedPoint(0), CFixedPoint(0), CFixedPoint(1)));
    }
    _bHideWhenFits = true;
    if (pType->IsOpaque() && _pGraphics != nullptr && _pContainer != nullptr)
        _pGraphics->AddScreenPickable(_pContainer, this);
    SetPosition(pType->GetPosition());
    SetDrawnSize(_pBackground, _Size.x, _Size.y);
}

CListBox::~CListBox()
{
    // The manager may have dropped the bar before the list goes, so the pointer is used only while
    // the manager still knows it.
    if (_pScrollBar != nullptr && GetManager() != nullptr && GetManager()->HasObject(_pScrollBar))
        _pScrollBar->RemoveListener(&_ScrollListener);
    if (_pGraphics != nullptr && _pContainer != nullptr)
        _pGraphics->RemoveScreenPickable(_pContainer, this);
    Release(_pGraphics, _pBackground, this);
    _pBackground = nullptr;
    // Holds the same pointers as _Rows, so it is emptied before the rows are deleted.
    _Choice.Clear();
    for (CListEntry* pRow : _Rows)
        delete pRow;
    _Rows.Clear();
    // Last, since the background and the rows hang under it.
    if (_pContainer != nullptr)
    {
        _pContainer->Detach();
        delete _pContainer;
    }
}

// Gives 0 by 0 for null. Callers that divide by a height raise it to 1 first.
CPoint16 CListBox::SizeOf(const CListEntry* pRow)
{
    CPoint16 size(0, 0);
    if (pRow != nullptr)
        pRow->GetSize(size);
    return size;
}

void CListBox::OnScroll() { Refresh(); }

void CListBox::AddRow(CListEntry* pRow, bool bRefresh)
{
    if (pRow == nullptr)
        return;
    // Counted first, because the range below must include the new row.
    ++_iRowCount;
    if (!_bSmooth)
    {
        // A row lower than a pixel would divide by zero.
        const std::int32_t iHeight = std::max<std::int32_t>(1, Signed(SizeOf(pRow).y));
        // The new row's height alone decides, so normal mode expects rows of one height. A list
        // 100 high with rows of 20 shows 5; with the eighth row the maximum becomes 8 - 5 = 3, the
        // last index that can stand at the top.
        _iVisibleRows = Signed(_Size.y) / iHeight;
        const std::int32_t iFirstMax = std::max<std::int32_t>(0, _iRowCount - _iVisibleRows);
        if (_pScrollBar != nullptr)
            _pScrollBar->SetRange(
                CScrollBarRange::Make(CFixedPoint(0), CFixedPoint(iFirstMax), CFixedPoint(1)));
    }
    else if (_iMaxRows != -1 && _Rows.GetCount() > _iMaxRows && !_Rows.IsEmpty())
    {
        // Nobody else holds the dropped row.
        CListEntry* pFirst = *_Rows.begin();
        // Reached in smooth mode only, with a limit other than -1. The row must leave the lists
        // before it is deleted, or the next Refresh would use a dead pointer. RemoveRow also takes
        // it off the count.
        RemoveRow(pFirst, true);
        delete pFirst;
    }
    _Rows.AddTail(pRow);
    _Choice.AddItem(pRow, false);
    if (bRefresh)
        Refresh();
}

void CListBox::AddRowFront(CListEntry* pRow, bool bRefresh)
{
    if (pRow == nullptr)
        return;
    ++_iRowCount;
    _Rows.AddHead(pRow);
    // Added at the same end as in _Rows, so that both lists keep one order.
    _Choice.AddItemFront(pRow, false);
    if (bRefresh)
        Refresh();
}

// The place is given as a node of the choice list, so the matching node of _Rows is looked up by
// its value. The row gets its position at the next Refresh, which is not called here.
void CListBox::InsertRow(CListEntry* pRow, CList<CChoiceItem*>::CNode* pBefore, bool)
{
    if (pRow == nullptr)
        return;
    ++_iRowCount;
    CList<CListEntry*>::CNode* pRowBefore = nullptr;
    // The cast relies on _Choice getting its items from the row methods, which add list entries
    // only.
    if (pBefore != nullptr)
        pRowBefore = _Rows.Find(static_cast<CListEntry*>(pBefore->GetValue()));
    _Choice.InsertItem(pRow, pBefore);
    _Rows.InsertBefore(pRowBefore, pRow);
}

// The row must be in the list, since the count drops whether or not it is found. It is not
// deleted: the caller owns it afterwards.
void CListBox::RemoveRow(CListEntry* pRow, bool bRefresh)
{
    if (pRow == nullptr)
        return;
    --_iRowCount;
    _Choice.RemoveItem(pRow, false);
    if (CList<CListEntry*>::CNode* pNode = _Rows.Find(pRow))
        _Rows.Remove(pNode);
    if (CList<CListEntry*>::CNode* pNode = _HiddenRows.Find(pRow))
        _HiddenRows.Remove(pNode);
    if (bRefresh)
        Refresh();
}

// Lets go of the rows without deleting them, so somebody else must hold them; DeleteAllRows is the
// one that frees.
void CListBox::Clear()
{
    _iRowCount = 0;
    _Choice.Clear();
    _Rows.Clear();
    _HiddenRows.Clear();
    Refresh();
}

void CListBox::AddRows(CList<CListEntry*>& rows)
{
    for (CListEntry* pRow : rows)
    {
        if (pRow == nullptr)
            continue;
        _Rows.AddTail(pRow);
        _Choice.AddItem(pRow, false);
    }
    // One pass for the whole batch; then the caller's list is emptied, as the rows now belong to
    // this one.
    Refresh();
    rows.Clear();
}

void CListBox::DeleteAllRows()
{
    _iRowCount = 0;
    // The lists that share the pointers are emptied before the rows die, and _Rows before Refresh,
    // which would otherwise walk deleted rows.
    _Choice.Clear();
    _HiddenRows.Clear();
    for (CListEntry* pRow : _Rows)
        delete pRow;
    _Rows.Clear();
    Refresh();
}

int CListBox::GetRowCount() const { return _Rows.GetCount(); }

void CListBox::SetUserValue(std::uint32_t iValue) { _iUserValue = iValue; }

void CListBox::Refresh()
{
    if (_bSmooth)
        RefreshSmooth();
    else
        RefreshNormal();
}

void CListBox::PlaceRow(CListEntry* pRow, std::int32_t iX, std::int32_t iY)
{
    pRow->SetPosition(Point(iX, iY));
}

// Shows the rows from iFirst to iFirst + iVisible - 1 and hides the others, spacing them by the
// first row's height. With iFirst 3 and 5 visible, rows 3 to 7 show: row 3 at the border, row 5
// two row heights below it.
void CListBox::RefreshNormal()
{
    // The code below reads the first row, so there must be one.
    if (_Rows.IsEmpty())
        return;
    std::int32_t iFirst = 0;
    if (_pScrollBar != nullptr)
    {
        _pScrollBar->SetParentObject(_pContainer);
        // A maximum of 1 or more means that some row does not fit. The bar appears only while the
        // list itself is shown.
        if (_pScrollBar->GetMaxValue() >= 1.0f && IsShown())
            _pScrollBar->Show();
        else if (_pScrollBar->GetMaxValue() < 1.0f)
            _pScrollBar->Hide();
        // A hidden bar counts as 0, so that a value left in it cannot scroll the rows. The cast
        // drops the fraction: 2.7 gives row 2.
        if (_pScrollBar->IsShown())
            iFirst = static_cast<std::int32_t>(_pScrollBar->GetValue());
    }
    // Without a scroll bar every row that fits shows, from the first.
    std::int32_t iVisible = _iVisibleRows;
    if (_pScrollBar == nullptr)
    {
        const std::int32_t iHeight = std::max<std::int32_t>(1, Signed(SizeOf(*_Rows.begin()).y));
        iVisible = Signed(_Size.y) / iHeight;
    }
    const std::int32_t iRowHeight = Signed(SizeOf(*_Rows.begin()).y);
    if (IsShown())
    {
        std::int32_t i = 0;
        for (CListEntry* pRow : _Rows)
        {
            if (iFirst <= i && i < iFirst + iVisible)
            {
                PlaceRow(pRow, _iBorder, _iBorder + (i - iFirst) * iRowHeight);
                pRow->Show();
            }
            else
                pRow->Hide();
            ++i;
        }
    }
    ReattachRows();
}

// Works in pixels, so rows may differ in height. Rows are shown or hidden whole, and those hidden
// here are noted in _HiddenRows for Show.
void CListBox::RefreshSmooth()
{
    if (_pScrollBar != nullptr)
        _pScrollBar->SetParentObject(_pContainer);
    // Rebuilt on each pass; it stays empty when everything fits.
    _HiddenRows.Clear();
    std::int32_t iTotal = 0;
    for (CListEntry* pRow : _Rows)
        iTotal += Signed(SizeOf(pRow).y);
    const float fValue = _pScrollBar != nullptr ? _pScrollBar->GetValue() : 0.0f;
    const std::int32_t iHeight = Signed(_Size.y);
    const std::int32_t b = _iBorder;
    if (iTotal > iHeight - b)
    {
        if (_pScrollBar != nullptr && IsShown())
            _pScrollBar->Show();
        // The value picks a part of the overflow. Rows of 500 pixels in all, in a list 220 high
        // with a border of 10, overflow by 500 - 200 = 300, so 0.5 scrolls by 150.
        const float fScroll = static_cast<float>(iTotal - (iHeight - 2 * b)) * fValue;
        float fAbove = 0.0f;
        std::int32_t iY = b;
        std::int32_t iShownTop = -1;
        for (CListEntry* pRow : _Rows)
        {
            const std::int32_t iRowHeight = Signed(SizeOf(pRow).y);
            // fAbove is the row's top in the unscrolled content. With a scroll of 150, rows of 40
            // and no spacing, the tops 0, 40, 80 and 120 are hidden and the row at 160 comes
            // first.
            if (fAbove < fScroll)
            {
                pRow->Hide();
                _HiddenRows.AddTail(pRow);
                fAbove += static_cast<float>(iRowHeight + _iSpacing);
            }
            else if (fAbove >= static_cast<float>(iHeight) + fScroll - static_cast<float>(2 * b))
            {
                pRow->Hide();
                _HiddenRows.AddTail(pRow);
            }
            else
            {
                iY += _iSpacing;
                PlaceRow(pRow, b, iY);
                if (iShownTop < 0)
                    iShownTop = iY;
                iY += iRowHeight;
                pRow->Show();
                fAbove += static_cast<float>(iRowHeight + _iSpacing);
                // The row began inside the list but may end below it. With 200 pixels inside and
                // rows of 60, the bottoms lie at 60, 120, 180 and 240, so the fourth row is hidden
                // again.
                if (iY - iShownTop > iHeight - 2 * b)
                {
                    pRow->Hide();
                    _HiddenRows.AddTail(pRow);
                }
            }
        }
    }
    else
    {
        if (_pScrollBar != nullptr && _bHideWhenFits)
            _pScrollBar->Hide();
        std::int32_t iY = b;
        for (CListEntry* pRow : _Rows)
        {
            PlaceRow(pRow, b, iY);
            iY += Signed(SizeOf(pRow).y);
            // While the list is hidden the rows get their places but do not appear.
            if (IsShown())
                pRow->Show();
        }
    }
    ReattachRows();
}

void CListBox::ReattachRows()
{
    // Attaching afresh puts the rows under the container in list order, whatever order they came
    // in. It is also where a new row first gets its parent.
    for (CListEntry* pRow : _Rows)
    {
        pRow->DetachParentObject();
        pRow->SetParentObject(_pContainer);
    }
    // Last, so that it is drawn over the rows.
    if (_pScrollBar != nullptr)
    {
        _pScrollBar->DetachGraphics();
        _pScrollBar->SetParentObject(_pContainer);
    }
}

void CListBox::ShowBackground()
{
    if (_pBackground != nullptr)
        _pBackground->Show();
}

void CListBox::SetMaxRows(std::int32_t iMax) { _iMaxRows = iMax; }

// Uses the maximum of this moment, so it belongs after the rows have been added.
void CListBox::ScrollToEnd()
{
    if (_pScrollBar != nullptr)
        _pScrollBar->SetValue(_pScrollBar->GetRange()._Max, true);
}

void CListBox::ScrollToStart()
{
    if (_pScrollBar != nullptr)
        _pScrollBar->SetValue(_pScrollBar->GetRange()._Min, true);
}

// From here the value runs from 0 to 1 in steps of 0.01, and AddRow and Resize leave the range
// alone. No method of the list switches back.
void CListBox::SetSmoothScrolling()
{
    _bSmooth = true;
    if (_pScrollBar == nullptr)
        return;
    // Reset before the range shrinks, so that a row index such as 3 is not left outside 0 to 1.
    _pScrollBar->SetValue(CFixedPoint(0), true);
    _pScrollBar->SetRange(CScrollBarRange::Make(CFixedPoint(0), CFixedPoint(1), CFixedPoint(0.01)));
}

// Both stored positions take the anchored point, so GetPosition does not return what was passed
// in; handing its result back here would apply the orientation again.
void CListBox::SetPosition(const CPoint16& position)
{
    const CIntPair anchored = Anchor(Signed(position.x), Signed(position.y), _iOrientation, _iAreaWidth, _iAreaHeight);
    _ResolvedPosition = Point(anchored.x, anchored.y);
    if (_pContainer != nullptr && _pGraphics != nullptr)
    {
        const CIntPair screen = _pGraphics->GetScreenSize();
        _pContainer->SetPosition(CIntPair(anchored.x + screen.x / 2, anchored.y + screen.y / 2));
    }
    _Position = _ResolvedPosition;
}

// Turns a centre into a corner by half the background's size or, without a background, half the
// first row's width and half the height of all rows. Five rows of 120 by 20 without spacing,
// centred at (300, 200), give (240, 150).
void CListBox::CenterAt(const CPoint16& point)
{
    std::int32_t iX = Signed(point.x);
    std::int32_t iY = Signed(point.y);
    if (_pBackground != nullptr)
    {
        const CPoint16Value size = _pBackground->GetSize();
        iX -= Signed(size.x) / 2;
        iY -= Signed(size.y) / 2;
    }
    else
    {
        if (!_Rows.IsEmpty())
            iX -= Signed(SizeOf(*_Rows.begin()).x) / 2;
        std::int32_t iTotal = 0;
        for (CListEntry* pRow : _Rows)
            iTotal += _iSpacing + Signed(SizeOf(pRow).y);
        iY -= iTotal / 2;
    }
    SetPosition(Point(iX, iY));
}

void CListBox::Resize(const CPoint16& size)
{
    _Size = size;
    if (_pContainer != nullptr)
        _pContainer->SetHitSize(static_cast<std::int16_t>(_Size.x), static_cast<std::int16_t>(_Size.y));
    SetDrawnSize(_pBackground, _Size.x, _Size.y);
    // RefreshSmooth reads _Size itself on each pass; the visible count serves normal mode only.
    if (_bSmooth)
        return;
    // An empty list counts as having rows one pixel high; the next AddRow puts the real count in
    // place.
    const std::int32_t iRowHeight = _Rows.IsEmpty() ? 1 : std::max<std::int32_t>(1, Signed(SizeOf(*_Rows.begin()).y));
    _iVisibleRows = Signed(_Size.y) / iRowHeight;
    if (_pScrollBar == nullptr)
        return;
    _pScrollBar->SetSize(CPoint16(static_cast<std::uint16_t>(-1), _Size.y));
    const std::int32_t iFirstMax = std::max<std::int32_t>(0, _iRowCount - _iVisibleRows);
    _pScrollBar->SetRange(CScrollBarRange::Make(CFixedPoint(0), CFixedPoint(iFirstMax), CFixedPoint(1)));
    // A taller list has a smaller last index: 8 rows with 5 visible allow 3, with 7 visible only
    // 1, so a value of 3 comes back to 1.
    if (_pScrollBar->GetValue() > static_cast<float>(iFirstMax))
        _pScrollBar->SetValue(CFixedPoint(iFirstMax), false);
}

// The width is the first row's, and the spacing counts once per row: three rows of 20 with a
// spacing of 4 are 72 high.
CPoint16 CListBox::GetContentSize() const
{
    if (_Rows.IsEmpty())
        return CPoint16(0, 0);
    std::int32_t iHeight = 0;
    for (const CListEntry* pRow : _Rows)
        iHeight += _iSpacing + Signed(SizeOf(pRow).y);
    return Point(Signed(SizeOf(*_Rows.begin()).x), iHeight);
}

void CListBox::HandleInput(CInputEvent& event, CMouse*)
{
    // Key events go on to the widgets behind: a chat list must not swallow them.
    if (event.GetKind() != CInputEvent::_KIND_DEVICE_ || _pScrollBar == nullptr)
        return;
    // Other device events, and a wheel turn away from the list or over an empty one, change
    // nothing but still count as handled. Past this test there is at least one row, which the
    // division below needs.
    if (_Rows.IsEmpty() || !IsMouseOver() || event.GetValue() != CInputEvent::_BUTTON_WHEEL_)
    {
        event.SetHandled();
        return;
    }
    CMouse* pSource = static_cast<CMouse*>(event.GetSource());
    const float fWheel = pSource != nullptr ? static_cast<float>(pSource->GetWheelDelta()) : 0.0f;
    float fValue = _pScrollBar->GetValue();
    // A positive delta moves towards the start. In smooth mode one unit is one row's share, 0.05
    // with 20 rows; in normal mode it is the bar's step.
    if (_bSmooth)
        fValue -= fWheel / static_cast<float>(_Rows.GetCount());
    else
        fValue -= fWheel * _pScrollBar->GetStepSize();
    fValue = std::clamp(fValue, _pScrollBar->GetMinValue(), _pScrollBar->GetMaxValue());
    _pScrollBar->SetValue(fValue, true);
    event.SetHandled();
}

void CListBox::Update(CMouse*) {}

// An opaque list is picked through its container, registered in the constructor, not by this test.
bool CListBox::HitTest(const CVector2&) const { return false; }

// Rows lie 0.1 above the list, so 94 gives them 94.1. Only rows present now are changed.
void CListBox::SetPriority(float fPriority)
{
    _fPriority = fPriority;
    for (CListEntry* pRow : _Rows)
        pRow->SetPriority(fPriority + 0.1f);
}

float CListBox::GetPriority() const { return _fPriority; }

// The rows are closed but stay in _Rows; deleting them is left to the destructor.
void CListBox::Close()
{
    Withdraw(_pBackground);
    CGuiElement::Close();
    for (CListEntry* pRow : _Rows)
        pRow->CloseWindow();
    if (_pScrollBar != nullptr)
        _pScrollBar->Close();
}

void CListBox::Show()
{
    // Set first, because the Refresh at the end shows rows and bar only in a shown list.
    SetShown(true);
    ShowBackground();
    for (CListEntry* pRow : _HiddenRows)
        pRow->Hide();
    if (_pScrollBar != nullptr)
    {
        // In normal mode the bar must be up before Refresh, which takes the first row from a
        // visible bar only. In smooth mode RefreshSmooth decides.
        if (!_bSmooth && _pScrollBar->GetMaxValue() >= 1.0f)
            _pScrollBar->Show();
        else if (!_bSmooth)
            _pScrollBar->Hide();
    }
    if (_pContainer != nullptr)
        _pContainer->Show();
    Refresh();
}

void CListBox::Hide()
{
    SetShown(false);
    for (CListEntry* pRow : _Rows)
        pRow->Hide();
    if (_pBackground != nullptr)
        _pBackground->Hide();
    if (_pContainer != nullptr)
        _pContainer->Hide();
    if (_pScrollBar != nullptr)
        _pScrollBar->Hide();
}

CPoint16 CListBox::GetPosition() const { return _Position; }

CPoint16 CListBox::GetSize() const { return _Size; }

void CListBox::SetParentObject(CGraphicsObject* pParent)
{
    if (_pContainer == nullptr || _pGraphics == nullptr)
        return;
    // Background, rows and bar hang under the container, so moving it moves them all.
    _pContainer->Detach();
    _pContainer->AttachTo(NodeOf(*_pGraphics, pParent));
}

// Background first and bar last, so that the rows end up over the background and the bar over the
// rows.
void CListBox::BringToFront()
{
    if (_pGraphics != nullptr && _pBackground != nullptr)
        Reattach(*_pGraphics, _pBackground, _pContainer);
    for (CListEntry* pRow : _Rows)
        pRow->BringToFront();
    if (GetManager() != nullptr)
        GetManager()->BringToFront(this);
    if (_pScrollBar != nullptr)
        _pScrollBar->BringToFront();
}

void CListBox::SendToBack()
{
    if (_pGraphics != nullptr && _pBackground != nullptr && _pContainer != nullptr)
        _pGraphics->MoveToFirstChild(_pBackground, _pContainer);
    for (CListEntry* pRow : _Rows)
        pRow->SendToBack();
    if (GetManager() != nullptr)
        GetManager()->SendToBack(this);
    if (_pScrollBar != nullptr)
        _pScrollBar->SendToBack();
}

// The name is not kept, so a row added later does not get it.
void CListBox::SetOwnerName(const CString& sName)
{
    for (CListEntry* pRow : _Rows)
        pRow->SetName(sName);
}
