/*
 * Draws a ledger table out of separate text boxes and icons, and turns mouse input into sorting,
 * scrolling and row clicks. The constructor makes the header, the slider and the first rows;
 * BuildRows makes widgets just for the rows that fit, starting from the slider's value. A header
 * click sorts and rebuilds the rows at once, while a slider change clears them and leaves the
 * rebuild to the next Update. The widgets are held by plain pointers in lists, and the click areas
 * are built and cleared along with the rows.
 */
#include "ledger/graphicaltableledger.h"

#include <algorithm>

#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/scrollbar.h"
#include "gui/windowbase.h"
#include "ledger/ledgertabledata.h"
#include "ledger/ledgerwidgetowner.h"
#include "render/graphics.h"
#include "render/groupobject.h"
#include "shell/inputevent.h"
#include "shell/mouse.h"

namespace
{
// Holds a value within 0 to 65535 before narrowing, so -5 becomes 0 and 70000 becomes 65535
// instead of wrapping round.
std::uint16_t Clamp16(std::int32_t iValue) { return static_cast<std::uint16_t>(std::clamp(iValue, 0, 0xFFFF)); }
}

// The manager must not be null; data, graphics, icon parent and owner may be. The order of the
// steps matters: the slider comes before BuildRows, which reads its value, and the owner's
// controls are raised last, over the finished table.
CGraphicalTableLedger::CGraphicalTableLedger(CLedgerTableData* pData, CGuiManager* pManager, CGraphics* pGraphics,
                                             std::vector<CLedgerRect> aHeaderRects,
                                             std::vector<CLedgerRect> aRowRects, CWindowBase* pIconParent,
                                             std::int32_t iWidth, std::int32_t iHeight, std::int32_t iLeft,
                                             std::int32_t iTop, CLedgerWidgetOwner* pOwner)
    : CGuiElement(nullptr, pManager), _iRebuildPending(0), _sElementName("GraphicalTableLedger"), _pData(pData),
      _pGraphics(pGraphics), _pContainer(nullptr), _aHeaderRects(std::move(aHeaderRects)),
      _aRowRects(std::move(aRowRects)), _pIconParent(pIconParent), _iWidth(iWidth), _iHeight(iHeight),
      _iLeft(iLeft), _iTop(iTop), _pSlider(nullptr), _iVisibleRows(0),
      _SliderListener(this, nullptr, &CGraphicalTableLedger::OnSliderChanged), _pOwner(pOwner)
{
    const CIntPair screen = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair(0, 0);
    if (_pGraphics != nullptr)
    {
        // The container draws none of the cells: it gives the table its area for the mouse and its
        // place on the screen.
        _pContainer = new CGroupObject(CPoint16Value{Clamp16(screen.x), Clamp16(screen.y)});
        _pContainer->SetHitSize(static_cast<std::int16_t>(Clamp16(iWidth)), static_cast<std::int16_t>(Clamp16(iHeight)));
        _pGraphics->AttachToScreenRoot(_pContainer);
        // Measured from the middle of the screen: on a width of 1024, an iLeft of -300 gives 212.
        // The texts, icons and hit rectangles below use iLeft and iTop without the half screen.
        _pContainer->SetPosition(CIntPair(screen.x / 2 + iLeft, screen.y / 2 + iTop));
    }

    // Rect 0 of both lists gives the row height and the count; without them no row fits.
    if (!_aHeaderRects.empty() && !_aRowRects.empty())
    {
        // A height of 500 with a header from 0 to 20 leaves 480, which holds 24 rows of 20. The
        // sums are done in 64 bits so that extreme rects cannot overflow.
        const std::int64_t iRowHeight = static_cast<std::int64_t>(_aRowRects[0].bottom) - _aRowRects[0].top;
        const std::int64_t iSpace =
            static_cast<std::int64_t>(iHeight) - _aHeaderRects[0].top - _aHeaderRects[0].bottom;
        // The count serves the slider's range; BuildRows decides by its own test where to stop.
        if (iRowHeight > 0 && iSpace > 0)
            _iVisibleRows = static_cast<std::int32_t>(iSpace / iRowHeight);
    }

    const std::int32_t iRowCount = _pData != nullptr ? static_cast<std::int32_t>(_pData->GetRowCount()) : 0;
    // Without a slider the table still works, but stays at its first row.
    _pSlider = pManager->CreateScrollBar(CString("standardlistbox_slider"));
    if (_pSlider != nullptr)
    {
        _pSlider->SetValue(0.0f, false);
        _pSlider->SetSize(CPoint16(16, 400));
        _pSlider->SetPosition(CPoint16(Clamp16(iLeft + iWidth + 35), Clamp16(iTop)));
        _pSlider->Show();
        // The largest first row that still fills the table: 30 rows with 24 visible give 6. When
        // all rows fit, the slider is hidden and its range is kept at 0 to 1 so that it is not
        // empty.
        std::int32_t iLargestFirst = iRowCount - _iVisibleRows;
        if (iLargestFirst <= 0)
        {
            iLargestFirst = 1;
            _pSlider->Hide();
        }
        _pSlider->SetRange(CScrollBarRange::Make(CFixedPoint(0), CFixedPoint(iLargestFirst), CFixedPoint(1)));
        // Added last, so that setting the value and the range above cannot call OnSliderChanged
        // during construction. The listener is a member, so it has to be removed before the table
        // goes.
        _pSlider->AddListener(&_SliderListener);
    }

    if (_pData != nullptr)
    {
        const std::vector<CLedgerColumn>& aColumns = _pData->GetColumns();
        // Ends with the shorter list, so a spare rect, like the fifth on the money pages, stays
        // unused.
        for (std::size_t i = 0; i < aColumns.size() && i < _aHeaderRects.size(); ++i)
        {
            const CLedgerColumn& column = aColumns[i];
            const CLedgerRect& rect = _aHeaderRects[i];
            std::int32_t iIconWidth = 0;
            if (column.HasIcon())
            {
                if (CIcon* pIcon = MakeIcon(column.GetIconType()))
                {
                    pIcon->SetPosition(CIntPair(iLeft + rect.left, iTop + rect.top));
                    // The table's name and the icon type, in capitals: "CoT" and
                    // "ledger_COT_chance" give "COTLEDGER_COT_CHANCE". Changing either one changes
                    // the name under which the icon is known.
                    CString sName = _pData->GetName();
                    sName += column.GetIconType();
                    sName.ToUpper();
                    pIcon->SetOwnerName(sName);
                    _apHeaderIcons.push_back(pIcon);
                    _asHeaderIconNames.push_back(sName);
                    // Moves the header text to the right of the icon; it stays 0 when no icon
                    // could be made.
                    iIconWidth = pIcon->GetSize().x;
                }
            }
            // A column without header text still gets its text box, placed far off the screen.
            const bool bText = !column.GetHeaderText().IsEmpty();
            CInstantTextBox* pText = MakeText(CString("TableHeaderText"), column.GetHeaderText(),
                                              bText ? iLeft + iIconWidth + rect.left : -10000,
                                              bText ? iTop + rect.top : -10000, rect.right - rect.left,
                                              rect.bottom - rect.top);
            if (pText != nullptr)
                _apHeaderTexts.push_back(pText);
            // Added for each column handled, even when its icon or text failed, because
            // HandleInput takes the index in this list as the column's index.
            _aHeaderHitRects.push_back(rect.Moved(iLeft, iTop));
        }
    }

    BuildRows();

    if (_pGraphics != nullptr && _pContainer != nullptr)
    {
        _pGraphics->AddScreenPickable(_pContainer, this);
        _pContainer->Show();
    }
    pManager->AddObject(this);
    if (_pGraphics != nullptr && _pContainer != nullptr)
        _pGraphics->AttachToScreen(_pContainer, nullptr);
    if (_pOwner != nullptr)
        _pOwner->RaiseControls();
}

// Works with or without a Close before it: Close empties the lists and drops the slider, which
// leaves only the container to release.
CGraphicalTableLedger::~CGraphicalTableLedger()
{
    // The children are the manager's: at its shutdown some may have gone before the table.
    CGuiManager* pManager = GetManager();
    // The manager is asked by pointer first, so an element it has already let go is not touched.
    // Without a manager nothing is closed.
    auto closeHeld = [pManager](CGuiElement* pElement)
    {
        if (pManager != nullptr && pManager->HasObject(pElement))
            pElement->Close();
    };
    for (CInstantTextBox* pText : _apCellTexts)
        closeHeld(pText);
    for (CIcon* pIcon : _apCellIcons)
        closeHeld(pIcon);
    for (CIcon* pIcon : _apHeaderIcons)
        closeHeld(pIcon);
    for (CInstantTextBox* pText : _apHeaderTexts)
        closeHeld(pText);
    // The listener is part of this object; left registered, the slider would call into a destroyed
    // table.
    if (_pSlider != nullptr && pManager != nullptr && pManager->HasObject(_pSlider))
        _pSlider->RemoveListener(&_SliderListener);
    if (_pContainer != nullptr && _pGraphics != nullptr)
    {
        // Picking and drawing both end before the release, so that neither keeps a pointer to the
        // container. Close only detaches it, so the release happens here.
        _pGraphics->RemoveScreenPickable(_pContainer, this);
        _pGraphics->DetachObject(_pContainer);
        _pGraphics->ReleaseObject(_pContainer, true);
    }
}

// Null when the manager makes no icon, and callers have to test for it. The caller must also put
// the result in one of the icon lists, or Show, Hide and Close will not reach it.
CIcon* CGraphicalTableLedger::MakeIcon(const CString& sType)
{
    CIcon* pIcon = GetManager()->CreateIcon(sType, nullptr);
    if (pIcon == nullptr)
        return nullptr;
    if (_pIconParent != nullptr)
        pIcon->SetParentObject(_pIconParent->GetGraphicsObject());
    pIcon->Show();
    return pIcon;
}

// Like MakeIcon, it may return null and leaves it to the caller to keep the pointer. The size
// given is an upper limit for the text.
CInstantTextBox* CGraphicalTableLedger::MakeText(const CString& sType, const CString& sText, std::int32_t iX,
                                                 std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight)
{
    CInstantTextBox* pText = GetManager()->CreateInstantTextBox(sType);
    if (pText == nullptr)
        return nullptr;
    pText->SetText(sText);
    pText->SetPosition(CIntPair(iX, iY));
    pText->SetMaxWidth(iWidth);
    pText->SetMaxHeight(iHeight);
    pText->AttachToScreen();
    return pText;
}

// Only adds widgets and hit areas, so ClearRows has to run first when rows exist already. Callers
// follow it with Show, except the constructor.
void CGraphicalTableLedger::BuildRows()
{
    if (_pData == nullptr || _aRowRects.empty())
        return;
    const std::vector<CLedgerRow>& aRows = _pData->GetShownRows();
    const float fValue = _pSlider != nullptr ? _pSlider->GetValue() : 0.0f;
    // Rounds the slider's value to the nearest row, 2.4 to 2 and 2.6 to 3. The lower limit of 0
    // matters because a negative float must not be cast to an unsigned type. A first row past the
    // end gives an empty table.
    const std::size_t iFirst = static_cast<std::size_t>(std::max(0.0f, fValue + 0.5f));
    std::int32_t y = _aRowRects[0].top;
    const std::int32_t iRowHeight = _aRowRects[0].bottom - _aRowRects[0].top;
    const CLedgerRect& lastRect = _aRowRects.back();
    for (std::size_t iRow = iFirst; iRow < aRows.size(); ++iRow)
    {
        const CLedgerRow& row = aRows[iRow];
        bool bFirst = true;
        for (std::size_t iCell = 0; iCell < row.size(); ++iCell)
        {
            const CLedgerCell& cell = row[iCell];
            // Cells beyond the last rect are drawn in the last column instead of reading past the
            // list.
            const CLedgerRect& rect = _aRowRects[std::min(iCell, _aRowRects.size() - 1)];
            if (cell.IsFlagList())
            {
                const std::vector<std::int32_t>& aiFlags = cell.GetFlags();
                float fOffset = 0.0f;
                for (std::int32_t iShield : aiFlags)
                {
                    CIcon* pIcon = MakeIcon(CString("MarketShield"));
                    // The next flag would ask for the same icon type, so the rest of the list is
                    // given up.
                    if (pIcon == nullptr)
                        break;
                    pIcon->SetFrame(iShield);
                    pIcon->SetOwnerName(CString("ledger_flags"));
                    _apCellIcons.push_back(pIcon);
                    // Flags stand side by side while they fit and overlap otherwise. In a column
                    // 160 wide, 150 is available: five flags of 20 take 100 and step by 20, while
                    // ten would take 200 and step by 150 / 11, about 13.6.
                    const float fAvailable = static_cast<float>(rect.right - rect.left - 10);
                    const std::int32_t iIconWidth = pIcon->GetSize().x;
                    float fStep = static_cast<float>(iIconWidth);
                    if (static_cast<float>(iIconWidth) * static_cast<float>(aiFlags.size()) > fAvailable)
                        fStep = fAvailable / static_cast<float>(aiFlags.size() + 1);
                    pIcon->SetPosition(CIntPair(_iLeft + rect.left + static_cast<std::int32_t>(fOffset), _iTop + y - 8));
                    // The offset is cut to whole pixels after each flag, so a step of 13.6 gives
                    // 0, 13, 26.
                    fOffset = static_cast<float>(static_cast<std::int32_t>(fOffset + fStep));
                }
                // A flag list has no text and does not start the row's hit area; the next ordinary
                // cell does that.
                continue;
            }
            std::int32_t iIconWidth = 0;
            // -1 marks a cell without a shield. The shield is drawn 8 above the row's top, and the
            // text moves right by its width.
            if (cell.GetShieldIndex() != -1)
            {
                if (CIcon* pIcon = MakeIcon(CString("MarketShield")))
                {
                    pIcon->SetOwnerName(CString("ledger_flags"));
                    pIcon->SetFrame(cell.GetShieldIndex());
                    _apCellIcons.push_back(pIcon);
                    pIcon->SetPosition(CIntPair(_iLeft + rect.left, _iTop + y - 8));
                    iIconWidth = pIcon->GetSize().x;
                }
            }
            if (!cell.GetIconType().IsEmpty())
            {
                if (CIcon* pIcon = MakeIcon(cell.GetIconType()))
                {
                    pIcon->SetPosition(CIntPair(_iLeft + rect.left, _iTop + y));
                    _apCellIcons.push_back(pIcon);
                    iIconWidth = pIcon->GetSize().x;
                }
            }
            if (bFirst)
            {
                // Up to the left edge of the last column: a click there selects nothing.
                _aRowHitAreas.emplace_back(
                    CLedgerRect{_iLeft + rect.left, _iTop + y, _iLeft + lastRect.left, _iTop + y + iRowHeight}, cell);
                // One hit area a row, with a copy of its first ordinary cell; that cell is what
                // the owner gets when the row is clicked.
                bFirst = false;
            }
            if (CInstantTextBox* pText =
                    MakeText(CString("TableItemText"), cell.GetText(), _iLeft + iIconWidth + rect.left, _iTop + y,
                             rect.right - rect.left - 3, rect.bottom - rect.top))
                _apCellTexts.push_back(pText);
        }
        // With a height of 100 and rows of 20 from 20 on, rows stand at 20, 40, 60 and 80; the
        // next would end at 120. A row height of 0 ends after one row, or all the rows would be
        // drawn on one spot.
        y += iRowHeight;
        // The first row always; the others only when they fit whole.
        if (y + iRowHeight > _iHeight || iRowHeight <= 0)
            break;
    }
}

// Undoes BuildRows and leaves the header and the slider alone.
void CGraphicalTableLedger::ClearRows()
{
    for (CInstantTextBox* pText : _apCellTexts)
    {
        pText->Hide();
        pText->Close();
    }
    for (CIcon* pIcon : _apCellIcons)
    {
        pIcon->Close();
        pIcon->Hide();
    }
    // The closed widgets must leave the lists, or a later Show or Hide would use them again. With
    // the hit areas gone too, a click before the rebuild selects no row.
    _apCellTexts.clear();
    _apCellIcons.clear();
    _aRowHitAreas.clear();
}

// The new value is not needed, as BuildRows reads the slider itself. Several changes before the
// next Update cost one rebuild.
void CGraphicalTableLedger::OnSliderChanged(CScrollBarValue*, CFixedPoint)
{
    ClearRows();
    _iRebuildPending = 1;
}

// An empty string for a column that does not exist or a table without data.
CString CGraphicalTableLedger::GetColumnKey(std::size_t iColumn) const
{
    if (_pData == nullptr || iColumn >= _pData->GetColumns().size())
        return CString();
    return _pData->GetColumns()[iColumn].GetKey();
}

void CGraphicalTableLedger::SetMouseOver() { SetMouseOverFlag(true); }

// Does not narrow the pick: which header or row was meant is found in HandleInput from the mouse
// position.
bool CGraphicalTableLedger::HitTest(const CVector2&) const { return true; }

// Acts only on device events while the mouse is over the table. A left press is tested against the
// headers first, then the rows; the wheel moves the slider. The event is marked as handled only
// when it had an effect here, so a press beside the rows stays open for others.
void CGraphicalTableLedger::HandleInput(CInputEvent& event, CMouse* pMouse)
{
    if (event.GetKind() != CInputEvent::_KIND_DEVICE_ || !IsMouseOver() || pMouse == nullptr)
        return;
    if (event.GetCode() == CInputEvent::_CODE_BUTTON_PRESSED_ && event.GetValue() == CInputEvent::_BUTTON_LEFT_)
    {
        const CIntPair mouse = pMouse->GetPosition();
        for (std::size_t i = 0; i < _aHeaderHitRects.size(); ++i)
        {
            if (!_aHeaderHitRects[i].Contains(mouse.x, mouse.y))
                continue;
            // Guards against data that now has fewer columns than when the header was built.
            if (_pData == nullptr || i >= _pData->GetColumns().size())
                return;
            // The direction flips with each header click, whichever column it hits: after an
            // ascending sort by the first column, a click on another one sorts that descending.
            _pData->SortBy(GetColumnKey(i), !_pData->IsAscending());
            // The old widgets go before the new ones are made, and Show then brings the new ones
            // up. The slider is not moved, so the view stays at the same row number.
            ClearRows();
            BuildRows();
            Show();
            event.SetHandled();
            return;
        }
        for (const std::pair<CLedgerRect, CLedgerCell>& area : _aRowHitAreas)
        {
            if (!area.first.Contains(mouse.x, mouse.y))
                continue;
            // A copy: the owner may rebuild the page, and the areas with it.
            const CLedgerCell cell = area.second;
            // Set before the owner is called, while nothing has changed yet.
            event.SetHandled();
            if (_pOwner != nullptr)
                _pOwner->OnRowClicked(cell, pMouse);
            // Leaves at once: after the owner's call the list being walked may no longer be the
            // same.
            return;
        }
        return;
    }
    if (event.GetValue() == CInputEvent::_BUTTON_WHEEL_ && _pSlider != nullptr)
    {
        // A turn with a positive delta moves towards the first row: from 5, a step of 1 and a
        // delta of 1 give 4.
        float fValue = _pSlider->GetValue()
                       + _pSlider->GetStepSize() * (static_cast<float>(pMouse->GetWheelDelta()) * -1.0f);
        // Held within the slider's range. The rows are not rebuilt here; that is left to the
        // slider's listener.
        fValue = std::min(fValue, _pSlider->GetMaxValue());
        fValue = std::max(fValue, _pSlider->GetMinValue());
        _pSlider->SetValue(fValue, true);
        event.SetHandled();
    }
}

void CGraphicalTableLedger::Update(CMouse*)
{
    if (_iRebuildPending >= 1)
    {
        // Rows made after the table was shown need a Show of their own to be shown and brought to
        // the front with the rest.
        BuildRows();
        Show();
        _iRebuildPending = 0;
    }
}

// The order sets what lies on top: texts first, then icons, then the slider, and the owner's
// controls last, so that the table does not cover them. It runs again after each rebuild of the
// rows.
void CGraphicalTableLedger::Show()
{
    SetShown(true);
    for (CInstantTextBox* pText : _apHeaderTexts)
    {
        pText->Show();
        pText->AttachToScreen();
    }
    for (CInstantTextBox* pText : _apCellTexts)
    {
        pText->Show();
        pText->AttachToScreen();
    }
    for (CIcon* pIcon : _apCellIcons)
    {
        pIcon->Show();
        pIcon->BringToFront();
    }
    for (CIcon* pIcon : _apHeaderIcons)
    {
        pIcon->Show();
        pIcon->BringToFront();
    }
    if (_pGraphics != nullptr && _pContainer != nullptr)
        _pGraphics->AttachToScreen(_pContainer, nullptr);
    if (_pSlider != nullptr)
        _pSlider->BringToFront();
    if (_pOwner != nullptr)
        _pOwner->RaiseControls();
}

// Keeps the widgets and their pointers, so Show can bring the same rows back without a rebuild.
void CGraphicalTableLedger::Hide()
{
    SetShown(false);
    for (CInstantTextBox* pText : _apHeaderTexts)
        pText->Hide();
    for (CInstantTextBox* pText : _apCellTexts)
        pText->Hide();
    for (CIcon* pIcon : _apCellIcons)
        pIcon->Hide();
    for (CIcon* pIcon : _apHeaderIcons)
        pIcon->Hide();
}

// Closes the widgets for good and empties the lists, so that neither the destructor nor a second
// Close touches them again.
void CGraphicalTableLedger::Close()
{
    CGuiElement::Close();
    for (CInstantTextBox* pText : _apCellTexts)
        pText->Close();
    for (CIcon* pIcon : _apCellIcons)
        pIcon->Close();
    for (CIcon* pIcon : _apHeaderIcons)
        pIcon->Close();
    _apCellTexts.clear();
    _apCellIcons.clear();
    _apHeaderIcons.clear();
    _aRowHitAreas.clear();
    if (_pSlider != nullptr)
    {
        // Removed before the slider closes, so that closing it cannot call back into this table.
        _pSlider->RemoveListener(&_SliderListener);
        _pSlider->Close();
        _pSlider = nullptr;
    }
    for (CInstantTextBox* pText : _apHeaderTexts)
        pText->Close();
    _apHeaderTexts.clear();
    // Only taken off the screen here; the pointer stays set, because the destructor still has to
    // release the container.
    if (_pGraphics != nullptr && _pContainer != nullptr)
        _pGraphics->DetachObject(_pContainer);
}

CString CGraphicalTableLedger::GetTypeName() const { return _sElementName; }

void CGraphicalTableLedger::ReservedHook(std::int32_t) {}
