// CListBox: a vertical list of rows inside a rectangle, with a scroll bar at its right edge
// while the rows do not fit, and the selection of its rows kept by an embedded choice. It
// scrolls by whole rows, or by pixels in the smooth mode of the chat list, and with the
// wheel. The list box owns the rows it holds: it deletes them when it goes, on
// DeleteAllRows, and when the smooth mode's row limit drops one; RemoveRow and Clear hand
// them back to the caller.
//
// Beyond the type's rules:
// - a row lower than one pixel counts as one when the visible rows are counted;
// - a list box without a scroll bar shows its rows from the first and lets every event pass;
// - key events always pass; a shown list box with a scroll bar and rows takes the mouse
//   events that reach it.
// The scroll bar is the GUI manager's. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/list.h"
#include "foundation/point16.h"
#include "gui/choice.h"
#include "gui/guielement.h"
#include "gui/scrollbarvalue.h"

class CGraphics;
class CGraphicsObject;
class CGroupObject;
class CListBoxType;
class CListEntry;
class CScrollBar;

class CListBox : public CGuiElement
{
public:
    // From the type's background, position, size, scroll bar, border and orientation, in
    // an area of the screen's size, under the screen root.
    CListBox(CListBoxType* pType, CGraphics* pGraphics, CGuiManager* pManager);

    // The choice's operations; the listeners hear OnChoiceChanged.
    void AddListener(CChoiceChangeListener* pListener) { _Choice.AddListener(pListener); }
    void RemoveListener(CChoiceChangeListener* pListener) { _Choice.RemoveListener(pListener); }
    int GetCount() const { return _Choice.GetCount(); }
    CList<CChoiceItem*>& GetItems() { return _Choice.GetItems(); }
    CList<CChoiceItem*>& GetSelected() { return _Choice.GetSelected(); }
    // Throws CChoiceException while more than one row is selected.
    void SetSingleChoice(bool bSingle) { _Choice.SetSingleChoice(bSingle); }
    bool IsSingleChoice() const { return _Choice.IsSingleChoice(); }

    // Appended; the visible rows and the scroll range recomputed (normal mode) or the row
    // limit applied (smooth mode).
    virtual void AddRow(CListEntry* pRow, bool bRefresh);
    // First; the scroll range unchanged.
    virtual void AddRowFront(CListEntry* pRow, bool bRefresh);
    // Before the node of the choice's items (null: at the end); no refresh.
    virtual void InsertRow(CListEntry* pRow, CList<CChoiceItem*>::CNode* pBefore, bool bFlag);
    // Taken out, not deleted: the caller owns it again.
    virtual void RemoveRow(CListEntry* pRow, bool bRefresh);
    // Every row taken out, none deleted; refreshed.
    virtual void Clear();
    // Every row of the list appended (the list box owns them from now on); refreshed.
    virtual void AddRows(CList<CListEntry*>& rows);
    // Every row deleted; refreshed.
    virtual void DeleteAllRows();
    virtual int GetRowCount() const;
    virtual void SetUserValue(std::uint32_t iValue);
    // The rows placed, shown or hidden for the scroll bar's value.
    virtual void Refresh();
    virtual void ShowBackground();
    // The smooth mode's row limit; -1 for none.
    virtual void SetMaxRows(std::int32_t iMax);
    // The scroll bar at its maximum, as a user change.
    virtual void ScrollToEnd();
    // The scroll bar at its minimum, as a user change.
    void ScrollToStart();
    // Scrolling by pixels over a range of 0 to 1 in hundredths.
    void SetSmoothScrolling();
    void SetPosition(const CPoint16& position);
    void CenterAt(const CPoint16& point);
    // The list's area and its scroll bar take the size; the visible rows are counted again
    // (the height over the first row's, at least a pixel) and the scroll range follows.
    void Resize(const CPoint16& size);
    // The rows stacked: the first row's width and the sum of spacing plus height; (0, 0)
    // for none.
    CPoint16 GetContentSize() const;

    // The widget part.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    void Update(CMouse* pMouse) override;
    bool HitTest(const CVector2& position) const override;
    // The rows get the priority + 0.1.
    void SetPriority(float fPriority) override;
    float GetPriority() const override;
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    CPoint16 GetSize() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void BringToFront() override;
    void SendToBack() override;
    // The rows' windows get the name; the list box keeps its own.
    void SetOwnerName(const CString& sName) override;

    const CList<CListEntry*>& GetRows() const { return _Rows; }
    CScrollBar* GetScrollBar() const { return _pScrollBar; }
    std::int32_t GetVisibleRows() const { return _iVisibleRows; }
    bool IsSmooth() const { return _bSmooth; }
    std::uint32_t GetUserValue() const { return _iUserValue; }
    CGroupObject* GetContainer() const { return _pContainer; }

protected:
    // Deletes the rows; the scroll bar is the manager's.
    ~CListBox() override;

private:
    void OnScroll();
    void RefreshNormal();
    void RefreshSmooth();
    void ReattachRows();
    void PlaceRow(CListEntry* pRow, std::int32_t iX, std::int32_t iY);
    static CPoint16 SizeOf(const CListEntry* pRow);

    std::uint32_t _iUserValue;
    CList<CListEntry*> _Rows;               // owned; display order
    CChoice _Choice;                        // the same rows as items
    float _fPriority;
    CGraphics* _pGraphics;                  // not owned; may be null
    CGroupObject* _pContainer;              // owned; null without graphics
    CGraphicsObject* _pBackground;          // the graphics object's; null for none
    CPoint16 _Position;
    CPoint16 _Size;
    std::int32_t _iSpacing;
    std::int32_t _iBorder;
    std::int32_t _iOrientation;
    std::int32_t _iAreaWidth;
    std::int32_t _iAreaHeight;
    CScrollBar* _pScrollBar;                // the manager's; null for none
    CScrollBarDelegate<CListBox> _ScrollListener;
    CList<CListEntry*> _HiddenRows;         // smooth mode: hidden by the last Refresh
    bool _bHideWhenFits;
    CPoint16 _ResolvedPosition;
    bool _bSmooth;
    CListBoxType* _pListType;               // not owned
    std::int32_t _iRowCount;
    std::int32_t _iVisibleRows;
    std::int32_t _iMaxRows;                 // -1: no limit
};
