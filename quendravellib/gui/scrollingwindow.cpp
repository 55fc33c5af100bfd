/*
 * Builds a window from its type and keeps the children's places, their clips and the bars'
 * visibility in step as it scrolls, moves or changes size. The background widget holds the current
 * viewport size, which is read back through BackgroundSize. A scroll bar's listener stores an
 * offset, SetPosition works out the children's places from it, and Layout measures those places to
 * set the clips. Layout must therefore follow SetPosition whenever an offset or the size has
 * changed.
 */
#include "gui/scrollingwindow.h"

#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "gui/pressbutton.h"
#include "gui/scrollbar.h"
#include "gui/textbox.h"
#include "gui/widgetdisplay.h"
#include "gui/windowtype.h"
#include "render/graphics.h"
#include "render/groupobject.h"
#include "shell/mouse.h"

using namespace WidgetDisplay;

namespace
{
std::int32_t Positive(std::int32_t iValue) { return iValue < 0 ? 0 : iValue; }

// Puts x in the low 16 bits and y in the high 16. Each goes through a 16-bit cast first, since the
// sign bits of a negative x would otherwise overwrite y: (-6, 2) becomes 0x0002FFFA.
std::uint32_t Packed(std::int32_t iX, std::int32_t iY)
{
    return static_cast<std::uint16_t>(iX) | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(iY)) << 16);
}

CPoint16 Unpacked(std::uint32_t iPacked)
{
    return CPoint16(static_cast<std::uint16_t>(iPacked & 0xFFFF), static_cast<std::uint16_t>(iPacked >> 16));
}
}

CScrollingWindow::CScrollingWindow(CWindowType* pType, CGraphics* pGraphics, CGuiManager* pManager)
    : CWindowBase(pType, pManager),
      _pGraphics(pGraphics),
      _BackgroundDelegate(this, &CScrollingWindow::OnNothing, &CScrollingWindow::OnNothing,
                          &CScrollingWindow::EndResize, &CScrollingWindow::OnBackgroundDrag),
      _HScrollListener(this, &CScrollingWindow::OnHorizontalScroll),
      _VScrollListener(this, &CScrollingWindow::OnVerticalScroll),
      _BorderDelegate(this, &CScrollingWindow::OnNothing, &CScrollingWindow::OnNothing, &CScrollingWindow::EndResize,
                      &CScrollingWindow::OnBorderDrag),
      _sHorizontalBorder(pType->GetHorizontalBorder()),
      _sVerticalBorder(pType->GetVerticalBorder()),
      _pBackground(nullptr),
      _iX(static_cast<std::int16_t>(pType->GetPosition().x)),
      _iY(static_cast<std::int16_t>(pType->GetPosition().y)),
      _Size(pType->GetSize()),
      _pMouse(nullptr),
      _nMoveable(pType->GetMoveable()),
      _nMinWidth(140),
      _nMinHeight(140),
      _nScrollX(0),
      _nScrollY(0),
      _bResizing(false),
      _bMovedThisFrame(false),
      _pHScrollBar(nullptr),
      _pVScrollBar(nullptr),
      _pRightBorder(nullptr),
      _pLeftBorder(nullptr),
      _pTopBorder(nullptr),
      _pBottomBorder(nullptr),
      _pGroup(nullptr)
{
    const CIntPair screen = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair();
    _pGroup = new CGroupObject(CPoint16Value{static_cast<std::uint16_t>(screen.x), static_cast<std::uint16_t>(screen.y)});
    const CString& sBackground = pType->GetBackground();
    // An empty name means the type has no such piece; the pointer stays null, and SetPosition,
    // Layout and Close test for that.
    auto piece = [pType](const CString& sName) { return sName.IsEmpty() ? nullptr : pType->CreateFramePiece(sName); };
    _pBackground = piece(sBackground);
    if (_pBackground == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Scrolling window \"" << pType->GetName() << "\" has no background; its viewport is empty."
            << std::endl;
    _pTopBorder = piece(_sHorizontalBorder);
    _pRightBorder = piece(_sVerticalBorder);
    _pLeftBorder = piece(_sVerticalBorder);
    _pBottomBorder = piece(_sHorizontalBorder);

    for (const CString& sName : pType->GetChildNames(CWindowType::_CHILD_BUTTON_))
    {
        // A frame piece can also be listed as a button child. It already has its widget, so it is
        // left out here; otherwise a second one would scroll with the content.
        if (sName == sBackground || sName == _sHorizontalBorder || sName == _sVerticalBorder)
            continue;
        if (CMultiSpriteButton* pButton = pType->CreateButton(sName, nullptr))
        {
            // The map serves lookups by name, the vector keeps the order. Only created widgets get
            // in, so loops over the vector need no null test.
            _Buttons.Insert(sName, pButton);
            _aButtons.push_back(SPart{sName, pButton});
        }
    }
    for (const CString& sName : pType->GetChildNames(CWindowType::_CHILD_TEXT_BOX_))
    {
        if (CTextBox* pBox = pType->CreateTextBox(sName, nullptr))
        {
            pBox->ShowText();
            _TextBoxes.Insert(sName, pBox);
            _aTextBoxes.push_back(SPart{sName, pBox});
        }
    }
    if (_pBackground != nullptr)
    {
        _pBackground->AddListener(&_BackgroundDelegate);
        _pBackground->SetOwner(true, this);
        _pBackground->SetSize(static_cast<std::uint16_t>(_Size.x), static_cast<std::uint16_t>(_Size.y));
    }
    if (_pRightBorder != nullptr)
        _pRightBorder->AddListener(&_BorderDelegate);
    if (_pBottomBorder != nullptr)
        _pBottomBorder->AddListener(&_BorderDelegate);

    const CPoint16 size = BackgroundSize();
    _pHScrollBar = pType->CreateScrollBar(CString("Scroll"));
    if (_pHScrollBar != nullptr)
    {
        SetBarRange(_pHScrollBar, size.x);
        // The member is set before the listener is added, because OnHorizontalScroll reads the
        // value through it. The vertical bar is still null at this point, which SetPosition and
        // Layout allow for.
        _pHScrollBar->AddListener(&_HScrollListener);
        _pHScrollBar->SetValue(0.0f, false);
    }
    _pVScrollBar = pType->CreateScrollBar(CString("Scroll2"));
    if (_pVScrollBar != nullptr)
    {
        SetBarRange(_pVScrollBar, size.y);
        _pVScrollBar->AddListener(&_VScrollListener);
        _pVScrollBar->SetValue(0.0f, false);
    }
    if (_pHScrollBar != nullptr)
        NeedsHorizontalScroll() ? _pHScrollBar->Show() : _pHScrollBar->Hide();
    if (_pVScrollBar != nullptr)
        NeedsVerticalScroll() ? _pVScrollBar->Show() : _pVScrollBar->Hide();
    SetPriority(94.0f);
    SetPosition(_iX, _iY);
    Layout();
}

// The delegates are members of this window, so a widget that outlives it must not keep pointing at
// them. The parts belong to the manager and may already be gone, so each pointer is looked up
// there before use; with no manager, none is touched.
CScrollingWindow::~CScrollingWindow()
{
    CGuiManager* pManager = GetManager();
    auto alive = [pManager](CGuiElement* pElement) {
        return pElement != nullptr && pManager != nullptr && pManager->HasObject(pElement);
    };
    if (alive(_pBackground))
        _pBackground->RemoveListener(&_BackgroundDelegate);
    if (alive(_pRightBorder))
        _pRightBorder->RemoveListener(&_BorderDelegate);
    if (alive(_pBottomBorder))
        _pBottomBorder->RemoveListener(&_BorderDelegate);
    if (alive(_pHScrollBar))
        _pHScrollBar->RemoveListener(&_HScrollListener);
    if (alive(_pVScrollBar))
        _pVScrollBar->RemoveListener(&_VScrollListener);
    delete _pGroup;
}

void CScrollingWindow::SetBarRange(CScrollBar* pBar, std::int32_t iMax)
{
    pBar->SetRange(CScrollBarRange::Make(CFixedPoint(0), CFixedPoint(iMax), CFixedPoint(1)));
}

CPoint16 CScrollingWindow::BackgroundSize() const
{
    CPoint16 size(0, 0);
    if (_pBackground != nullptr)
        _pBackground->GetSize(size);
    return size;
}

CIntPair CScrollingWindow::ChildPosition(const CGuiElement* pElement, bool)
{
    return Pair(pElement->GetPosition());
}

// The flag must match the list the part came from, since the static_cast is not checked at run
// time. A text box is measured by its text size.
CPoint16 CScrollingWindow::ChildSize(const CGuiElement* pElement, bool bButton)
{
    if (bButton)
    {
        CPoint16 size(0, 0);
        static_cast<const CMultiSpriteButton*>(pElement)->GetSize(size);
        return size;
    }
    return static_cast<const CTextBox*>(pElement)->GetTextSize();
}

bool CScrollingWindow::IsWindow() const { return true; }

void CScrollingWindow::ReservedWindowHook(std::int32_t) {}

// Works out the children's places anew from their type positions, so repeated calls do not add up:
// a type x of 30 in a window at 100 scrolled by 20 gives 110. The clips are left alone. A plain
// move shifts children and viewport together and keeps the overhangs, but a new offset or size
// needs Layout afterwards.
void CScrollingWindow::SetPosition(std::int16_t iX, std::int16_t iY)
{
    _iX = iX;
    _iY = iY;
    for (const SPart& part : _aButtons)
    {
        CMultiSpriteButton* pButton = static_cast<CMultiSpriteButton*>(part.pElement);
        const CIntPair type = Pair(pButton->GetTypePosition());
        pButton->SetPosition(Point(type.x + iX - _nScrollX, type.y - _nScrollY + iY));
    }
    for (const SPart& part : _aTextBoxes)
    {
        CTextBox* pBox = static_cast<CTextBox*>(part.pElement);
        const CIntPair type = Pair(Unpacked(pBox->GetBasePosition()));
        pBox->SetPosition(Packed(type.x + iX - _nScrollX, type.y - _nScrollY + iY));
    }
    // The remaining parts ignore the scroll offsets. With the window at (100, 80) and a 300 by 200
    // background, the horizontal bar goes to (100, 230), the vertical one to (350, 80), the bottom
    // border to (94, 280) and the right border to (400, 74).
    const CPoint16 size = BackgroundSize();
    const std::int32_t iWidth = Signed(size.x);
    const std::int32_t iHeight = Signed(size.y);
    if (_pHScrollBar != nullptr)
        _pHScrollBar->SetPosition(Point(iX, iY + iHeight - 50));
    if (_pVScrollBar != nullptr)
        _pVScrollBar->SetPosition(Point(iX + iWidth - 50, iY));
    if (_pBackground != nullptr)
        _pBackground->SetPosition(Point(iX, iY));
    if (_pTopBorder != nullptr)
        _pTopBorder->SetPosition(Point(iX - 6, iY - 6));
    if (_pBottomBorder != nullptr)
        _pBottomBorder->SetPosition(Point(iX - 6, iY + iHeight));
    if (_pRightBorder != nullptr)
        _pRightBorder->SetPosition(Point(iX + iWidth, iY - 6));
    if (_pLeftBorder != nullptr)
        _pLeftBorder->SetPosition(Point(iX - 6, iY - 6));
}

void CScrollingWindow::Layout()
{
    if (_pHScrollBar != nullptr)
        NeedsHorizontalScroll() ? _pHScrollBar->Show() : _pHScrollBar->Hide();
    if (_pVScrollBar != nullptr)
        NeedsVerticalScroll() ? _pVScrollBar->Show() : _pVScrollBar->Hide();
    const CPoint16 size = BackgroundSize();
    const std::int32_t iWidth = Signed(size.x);
    const std::int32_t iHeight = Signed(size.y);
    // Measures how far a child reaches past each edge of the viewport. With the viewport from x
    // 100 to 400, a child at 380 that is 50 wide gets 30 off its right, and one at 90 gets 10 off
    // its left. For a child wholly outside, the overhang is at least its own size and is passed on
    // unreduced.
    auto clip = [&](const SPart& part, bool bButton) {
        const CIntPair position = ChildPosition(part.pElement, bButton);
        const CPoint16 childSize = ChildSize(part.pElement, bButton);
        const std::int32_t iChildRight = position.x + Signed(childSize.x);
        const std::int32_t iChildBottom = position.y + Signed(childSize.y);
        std::int32_t iRight = 0;
        std::int32_t iBottom = 0;
        if (iChildBottom > _iY + iHeight || iChildRight > _iX + iWidth)
        {
            // The test above passes when either axis overhangs, so the other may be negative here
            // and is raised to 0.
            iRight = Positive(iChildRight - (_iX + iWidth));
            iBottom = Positive(iChildBottom - (_iY + iHeight));
        }
        std::int32_t iLeft = 0;
        std::int32_t iTop = 0;
        if (position.x < _iX || position.y < _iY)
        {
            iLeft = Positive(_iX - position.x);
            iTop = Positive(_iY - position.y);
        }
        const auto i16 = [](std::int32_t iValue) { return static_cast<std::int16_t>(iValue); };
        if (bButton)
            static_cast<CMultiSpriteButton*>(part.pElement)->SetClip(i16(iRight), i16(iBottom), i16(iLeft), i16(iTop));
        else
            static_cast<CTextBox*>(part.pElement)->SetClip(i16(iRight), i16(iBottom), i16(iLeft), i16(iTop));
    };
    for (const SPart& part : _aButtons)
        clip(part, true);
    for (const SPart& part : _aTextBoxes)
        clip(part, false);
    if (_pHScrollBar != nullptr)
        _pHScrollBar->SetSize(Point(iWidth - 40, -1));
    if (_pVScrollBar != nullptr)
        _pVScrollBar->SetSize(Point(-1, iHeight - 40));
    // A border starts 6 pixels before the viewport and is 10 longer, so it ends 4 past the far
    // edge: a width of 300 gives a length of 310.
    for (CPressButton* pBorder : {_pTopBorder, _pBottomBorder})
        if (pBorder != nullptr)
            pBorder->SetSize(static_cast<std::uint16_t>(iWidth + 10), 5);
    for (CPressButton* pBorder : {_pRightBorder, _pLeftBorder})
        if (pBorder != nullptr)
            pBorder->SetSize(5, static_cast<std::uint16_t>(iHeight + 10));
}

template <typename FVisit>
void CScrollingWindow::VisitChildren(bool bVertical, FVisit visit) const
{
    for (const std::vector<SPart>* pParts : {&_aButtons, &_aTextBoxes})
        for (const SPart& part : *pParts)
        {
            const bool bButton = pParts == &_aButtons;
            const CIntPair position = ChildPosition(part.pElement, bButton);
            const CPoint16 size = ChildSize(part.pElement, bButton);
            visit(bVertical ? position.y : position.x, Signed(bVertical ? size.y : size.x));
        }
}

// Judges the places as they are now, scroll offset included. Touching an edge is not sticking out:
// in a viewport from 100 to 400, a child at 350 fits with a width of 50 but not with 51. With no
// children the answer is false.
bool CScrollingWindow::NeedsScroll(bool bVertical) const
{
    const CPoint16 size = BackgroundSize();
    const std::int32_t iStart = bVertical ? _iY : _iX;
    const std::int32_t iEnd = iStart + Signed(bVertical ? size.y : size.x);
    bool bNeeds = false;
    VisitChildren(bVertical, [&](std::int32_t iAt, std::int32_t iExtent) {
        bNeeds = bNeeds || iAt < iStart || iAt + iExtent > iEnd;
    });
    return bNeeds;
}

bool CScrollingWindow::NeedsHorizontalScroll() const { return NeedsScroll(false); }

bool CScrollingWindow::NeedsVerticalScroll() const { return NeedsScroll(true); }

// Ignored: whether the window can move is fixed by its type at construction.
void CScrollingWindow::SetMoveable(bool) {}

void CScrollingWindow::BringToFront() {}

// Covers just the two child maps, so the background, borders and bars are not found by name. When
// a button and a text box share a name, the button wins.
CGuiElement* CScrollingWindow::FindChild(const CString& sName) const
{
    if (CGuiElement* pButton = _Buttons.Find(sName))
        return pButton;
    return _TextBoxes.Find(sName);
}

CEngineButton* CScrollingWindow::FindButton(const CString& sName) const
{
    // The map holds base pointers, but the constructor inserts nothing except multi-sprite
    // buttons, so the cast holds.
    return static_cast<CMultiSpriteButton*>(_Buttons.Find(sName));
}

CTextBox* CScrollingWindow::FindTextBox(const CString& sName) const
{
    return static_cast<CTextBox*>(_TextBoxes.Find(sName));
}

CInstantTextBox* CScrollingWindow::FindInstantTextBox(const CString&) const { return nullptr; }
CGuiEditBox* CScrollingWindow::FindEditBox(const CString&) const { return nullptr; }
CIcon* CScrollingWindow::FindIcon(const CString&) const { return nullptr; }
CCheckBox* CScrollingWindow::FindCheckBox(const CString&) const { return nullptr; }
// The bars do exist, but are handed out by GetHorizontalBar and GetVerticalBar rather than by
// name.
CScrollBar* CScrollingWindow::FindScrollBar(const CString&) const { return nullptr; }

void CScrollingWindow::Close()
{
    CGuiElement::Close();
    for (const std::vector<SPart>* pParts : {&_aButtons, &_aTextBoxes})
        for (const SPart& part : *pParts)
            part.pElement->Close();
    // The casts give the braced list one common element type. The pointers are kept after closing,
    // so the destructor has to ask the manager about them.
    for (CGuiElement* pPart : {static_cast<CGuiElement*>(_pBackground), static_cast<CGuiElement*>(_pTopBorder),
                               static_cast<CGuiElement*>(_pRightBorder), static_cast<CGuiElement*>(_pLeftBorder),
                               static_cast<CGuiElement*>(_pBottomBorder), static_cast<CGuiElement*>(_pHScrollBar),
                               static_cast<CGuiElement*>(_pVScrollBar)})
        if (pPart != nullptr)
            pPart->Close();
}

CGraphicsObject* CScrollingWindow::GetGraphicsObject() { return _pGroup; }

void CScrollingWindow::AddElement(const CString&, CGuiElement*) {}

CPoint16 CScrollingWindow::GetWindowSize() const { return BackgroundSize(); }

void CScrollingWindow::HandleInput(CInputEvent&, CMouse*) {}

void CScrollingWindow::Update(CMouse* pMouse) { SetMouse(pMouse); }

void CScrollingWindow::SetPriority(float fDepth)
{
    if (_pBackground != nullptr)
        _pBackground->SetPriority(fDepth);
    for (const std::vector<SPart>* pParts : {&_aButtons, &_aTextBoxes})
        for (const SPart& part : *pParts)
            part.pElement->SetPriority(fDepth + 0.1f);
    for (CScrollBar* pBar : {_pHScrollBar, _pVScrollBar})
        if (pBar != nullptr)
            pBar->SetPriority(fDepth + 0.2f);
    for (CPressButton* pBorder : {_pTopBorder, _pRightBorder, _pLeftBorder, _pBottomBorder})
        if (pBorder != nullptr)
            pBorder->SetPriority(fDepth + 0.01f);
}

bool CScrollingWindow::IsDragHandle() const { return true; }

void CScrollingWindow::Show()
{
    SetShown(true);
    if (_pBackground != nullptr)
        _pBackground->Show();
    for (const std::vector<SPart>* pParts : {&_aButtons, &_aTextBoxes})
        for (const SPart& part : *pParts)
            part.pElement->Show();
}

void CScrollingWindow::Hide()
{
    SetShown(false);
    FireHidden();
    if (_pBackground != nullptr)
        _pBackground->Hide();
    for (const std::vector<SPart>* pParts : {&_aButtons, &_aTextBoxes})
        for (const SPart& part : *pParts)
            part.pElement->Hide();
}

CPoint16 CScrollingWindow::GetPosition() const { return Point(_iX, _iY); }

CPressButton* CScrollingWindow::GetBorder(int iSide) const
{
    switch (iSide)
    {
    case 0: return _pRightBorder;
    case 1: return _pBottomBorder;
    case 2: return _pLeftBorder;
    default: return _pTopBorder;
    }
}

// Starts a new frame for the drag handlers: this mouse position becomes the origin their movement
// is measured from, and one step is allowed again.
void CScrollingWindow::SetMouse(CMouse* pMouse)
{
    _pMouse = pMouse;
    _LastMouse = CurrentMouse();
    _bMovedThisFrame = false;
}

CIntPair CScrollingWindow::CurrentMouse() const { return _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(); }

void CScrollingWindow::OnHorizontalScroll()
{
    if (_pHScrollBar == nullptr)
        return;
    // The offset is the bar's value cut to whole pixels. Going from 0 to 40 moves a child with
    // type x 10, in a window at 100, from 110 to 70; Layout then clips 30 off its left.
    _nScrollX = static_cast<std::uint16_t>(static_cast<std::int32_t>(_pHScrollBar->GetValue()));
    SetPosition(_iX, _iY);
    Layout();
}

void CScrollingWindow::OnVerticalScroll()
{
    if (_pVScrollBar == nullptr)
        return;
    _nScrollY = static_cast<std::uint16_t>(static_cast<std::int32_t>(_pVScrollBar->GetValue()));
    SetPosition(_iX, _iY);
    Layout();
}

void CScrollingWindow::OnBackgroundDrag()
{
    // One step per frame: _LastMouse is not moved on after a step, so a second call before the
    // next SetMouse would add the same distance again. During a border drag the background must
    // not move the window as well.
    if (_bMovedThisFrame || _bResizing)
        return;
    _bMovedThisFrame = true;
    if (_nMoveable == 0 || _pMouse == nullptr)
        return;
    const CIntPair mouse = CurrentMouse();
    // A position of (0, 0) counts as not yet known; taking the current one makes the first step
    // zero rather than a jump.
    if (_LastMouse.x == 0 && _LastMouse.y == 0)
        _LastMouse = mouse;
    const CIntPair screen = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair();
    std::int32_t iX = static_cast<std::int16_t>(_iX + mouse.x - _LastMouse.x);
    std::int32_t iY = static_cast<std::int16_t>(_iY + mouse.y - _LastMouse.y);
    // Keeps the corner on the screen: with a width of 1024, x ends up between 0 and 1019. The
    // lower bound comes last, so it wins when the screen is under 5 pixels wide.
    iX = iX > screen.x - 5 ? screen.x - 5 : iX;
    iY = iY > screen.y - 5 ? screen.y - 5 : iY;
    iX = iX <= 0 ? 0 : iX;
    iY = iY <= 0 ? 0 : iY;
    SetPosition(static_cast<std::int16_t>(iX), static_cast<std::int16_t>(iY));
    Layout();
}

void CScrollingWindow::OnBorderDrag()
{
    // Set ahead of the frame test, so that background drags are held off even when this call does
    // nothing more.
    _bResizing = true;
    if (_bMovedThisFrame)
        return;
    _bMovedThisFrame = true;
    if (_pMouse != nullptr && _pBackground != nullptr)
    {
        const CIntPair mouse = CurrentMouse();
        if (_LastMouse.x == 0 && _LastMouse.y == 0)
            _LastMouse = mouse;
        const std::int32_t iDx = mouse.x - _LastMouse.x;
        const std::int32_t iDy = mouse.y - _LastMouse.y;
        const CPoint16 size = BackgroundSize();
        const std::int32_t iWidth = Signed(size.x) + iDx;
        const std::int32_t iHeight = Signed(size.y) + iDy;
        const CIntPair screen = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair();
        // The new size is taken whole or not at all: a width outside its limits also stops the
        // height from changing. The limits are exclusive, so 141 is the smallest width, and on a
        // screen 1024 wide the right edge may reach 1018.
        if (iWidth > _nMinWidth && iHeight > _nMinHeight && _iX + iWidth < screen.x - 5 && _iY + iHeight < screen.y - 5)
        {
            _pBackground->SetSize(static_cast<std::uint16_t>(iWidth), static_cast<std::uint16_t>(iHeight));
            if (_pVScrollBar != nullptr)
            {
                SetBarRange(_pVScrollBar, iHeight);
                const std::int32_t iContent = GetContentHeight();
                // Content longer than the viewport needs just the overhang as its range: 500 in
                // 300 gives 0 to 200. Otherwise, also with no children, the viewport height is the
                // range.
                SetBarRange(_pVScrollBar, iContent > iHeight ? iContent - iHeight : iHeight);
            }
            if (_pHScrollBar != nullptr)
            {
                const std::int32_t iContent = GetContentWidth();
                SetBarRange(_pHScrollBar, iContent > iWidth ? iContent - iWidth : iWidth);
            }
        }
    }
    SetPosition(_iX, _iY);
    Layout();
}

void CScrollingWindow::EndResize() { _bResizing = false; }

// Spans from the lowest start to the highest end. Window position and scroll offset shift both
// ends equally and cancel out: children at 110, 40 wide, and at 200, 60 wide, give 260 - 110 =
// 150. With no children the two seeds remain and make the result negative, which callers see as
// content that fits.
std::int32_t CScrollingWindow::GetContentExtent(bool bVertical) const
{
    std::int32_t iMax = -32000;
    std::int32_t iMin = 32000;
    VisitChildren(bVertical, [&](std::int32_t iAt, std::int32_t iExtent) {
        iMax = iAt + iExtent > iMax ? iAt + iExtent : iMax;
        iMin = iAt < iMin ? iAt : iMin;
    });
    return iMax - iMin;
}

std::int32_t CScrollingWindow::GetContentWidth() const { return GetContentExtent(false); }

std::int32_t CScrollingWindow::GetContentHeight() const { return GetContentExtent(true); }
