// CGraphicalTableLedger: the sortable, scrollable table of a ledger page. It lays out the
// header of its table data's columns and as many rows as fit below it, each cell a text box
// with its shield, icon or flags in front; a click on a header sorts by that column (every
// click flips the direction), a click on a row tells the owner, and the wheel or the slider
// scrolls one row per step. Only the rows that fit are made into widgets; each scroll step or
// sort closes and makes them again.
//
// Rects are relative to the table's top left corner (left, top), a point lies inside one
// only strictly between its edges. Promises beyond the layout:
// - the visible row count is (height - header rect 0's top - its bottom) / (row rect 0's
//   height); no header or row rect, a row rect of height 0 or less, or a negative count
//   gives 0 rows, never a division by zero;
// - a header rect beyond the last column sorts by that rect's column key only when the
//   column exists; clicks outside every rect stay unhandled;
// - the table data is read, sorted and never deleted: it must outlive the widget's last
//   input event. The widget is closed, never deleted, by its users.
// Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/fixedpoint.h"
#include "foundation/string.h"
#include "gui/guielement.h"
#include "gui/scrollbarvalue.h"
#include "ledger/ledgercell.h"
#include "ledger/ledgerrect.h"

class CGraphics;
class CGroupObject;
class CIcon;
class CInstantTextBox;
class CLedgerTableData;
class CLedgerWidgetOwner;
class CScrollBar;
class CWindowBase;

class CGraphicalTableLedger : public CGuiElement
{
public:
    CGraphicalTableLedger(CLedgerTableData* pData, CGuiManager* pManager, CGraphics* pGraphics,
                          std::vector<CLedgerRect> aHeaderRects, std::vector<CLedgerRect> aRowRects,
                          CWindowBase* pIconParent, std::int32_t iWidth, std::int32_t iHeight, std::int32_t iLeft,
                          std::int32_t iTop, CLedgerWidgetOwner* pOwner);

    // Only its own mouse-over flag: the table is no hovered widget of the manager.
    void SetMouseOver() override;
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    // Every point: the table takes the events routed to its container and tests its rects.
    bool HitTest(const CVector2& position) const override;
    void Update(CMouse* pMouse) override;
    void Close() override;
    void Show() override;
    void Hide() override;
    CString GetTypeName() const override;
    void ReservedHook(std::int32_t iValue) override;

    const std::vector<CLedgerRect>& GetRowRects() const { return _aRowRects; }
    const std::vector<CLedgerRect>& GetHeaderRects() const { return _aHeaderRects; }
    const std::vector<CLedgerRect>& GetHeaderHitRects() const { return _aHeaderHitRects; }

    // The header text, or the icon type of a column with an empty header text.
    CString GetColumnKey(std::size_t iColumn) const;
    void BuildRows();
    void ClearRows();
    void OnSliderChanged(CScrollBarValue* pSender, CFixedPoint value);

    CScrollBar* GetSlider() const { return _pSlider; }
    std::int32_t GetVisibleRows() const { return _iVisibleRows; }
    const std::vector<CInstantTextBox*>& GetHeaderTextBoxes() const { return _apHeaderTexts; }
    const std::vector<CIcon*>& GetHeaderIcons() const { return _apHeaderIcons; }
    const std::vector<CString>& GetHeaderIconNames() const { return _asHeaderIconNames; }
    const std::vector<CInstantTextBox*>& GetCellTextBoxes() const { return _apCellTexts; }
    const std::vector<CIcon*>& GetCellIcons() const { return _apCellIcons; }
    const std::vector<std::pair<CLedgerRect, CLedgerCell>>& GetRowHitAreas() const { return _aRowHitAreas; }
    CGroupObject* GetContainer() const { return _pContainer; }

protected:
    ~CGraphicalTableLedger() override;

private:
    CIcon* MakeIcon(const CString& sType);
    CInstantTextBox* MakeText(const CString& sType, const CString& sText, std::int32_t iX, std::int32_t iY,
                              std::int32_t iWidth, std::int32_t iHeight);

    std::int32_t _iRebuildPending;                  // 1 after a slider move
    CString _sElementName;                          // "GraphicalTableLedger"
    CLedgerTableData* _pData;                       // not owned
    std::vector<CInstantTextBox*> _apHeaderTexts;   // one per column
    std::vector<CIcon*> _apHeaderIcons;             // one per icon column
    std::vector<CString> _asHeaderIconNames;        // the table's name and the icon type, upper case
    std::vector<CInstantTextBox*> _apCellTexts;     // of the visible rows
    std::vector<CIcon*> _apCellIcons;               // shields, icons and flags of the visible rows
    CGraphics* _pGraphics;                          // not owned
    CGroupObject* _pContainer;                      // owned; stands for the table on the screen
    std::vector<CLedgerRect> _aHeaderRects;
    std::vector<CLedgerRect> _aHeaderHitRects;      // on the screen
    std::vector<CLedgerRect> _aRowRects;            // the first row's cells
    std::vector<std::pair<CLedgerRect, CLedgerCell>> _aRowHitAreas;
    CWindowBase* _pIconParent;                      // not owned; null for the screen root
    std::int32_t _iWidth;
    std::int32_t _iHeight;
    std::int32_t _iLeft;
    std::int32_t _iTop;
    CScrollBar* _pSlider;                           // closed with the table; may be null
    std::int32_t _iVisibleRows;
    CScrollBarDelegate<CGraphicalTableLedger> _SliderListener;
    CLedgerWidgetOwner* _pOwner;                    // not owned; may be null
};
