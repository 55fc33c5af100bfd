/*
 * Runs a scroll bar out of four manager-made widgets: two arrows, a slider and a track. Clicks,
 * holds and drags arrive through the handler members, become a fixed-point value in StepAndNotify
 * or SetValueFromOffset, and go out through Notify; the slider's pixel offset is then derived back
 * from the value. The value is the master and _fSliderAlong a cached result, so code that changes
 * the value, the range or the layout has to recompute the offset before PlaceSlider. Update has to
 * run with a mouse before the pointer can be followed, since it stores the one the handlers read.
 */
#include "gui/scrollbar.h"

#include <cmath>
#include <cstdlib>

#include "gui/button.h"
#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"
#include "gui/scrollbartype.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/groupobject.h"
#include "shell/clock.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"
#include "shell/systemfactory.h"

using namespace WidgetDisplay;

namespace
{
// A missing part counts as 0 by 0, so the layout sums work without null checks.
CPoint16 PartSize(const CEngineButton* pButton)
{
    CPoint16 size(0, 0);
    if (pButton != nullptr)
        pButton->GetSize(size);
    return size;
}

// Prefers where the part really is over where LayOut wanted it; the two differ between LayOut and
// PlaceParts.
CIntPair PartPosition(const CGuiElement* pElement, const CPoint16& laidOut)
{
    return Pair(pElement != nullptr ? pElement->GetPosition() : laidOut);
}

// Drops the fraction towards zero: 3.7 gives 3 and -3.7 gives -3.
std::int16_t Truncate16(float fValue) { return static_cast<std::int16_t>(static_cast<std::int32_t>(fValue)); }
}

CScrollBar::CScrollBar(CScrollbarType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sSlider,
                       const CString& sTrack, const CString& sRightButton, const CString& sLeftButton,
                       const CPoint16& position, const CPoint16& size, const CPoint16& border, float fMax, float fMin,
                       float fStart, float fStep, const CString&, bool bHorizontal, bool bLockable, bool bDrag)
    : CGuiElement(pType, pManager),
      _iRepeatState(_REPEAT_IDLE_),
      _bDragging(false),
      _bHeldThisFrame(false),
      _pGraphics(pGraphics),
      _pScrollbarType(pType),
      _fX(static_cast<float>(Signed(position.x))),
      _fY(static_cast<float>(Signed(position.y))),
      _fSliderAlong(0.0f),
      _fSliderAcross(0.0f),
      _pSlider(nullptr),
      _TrackHandler(this, &CScrollBar::OnTrackClick),
      _SliderHandler(this, &CScrollBar::OnSliderDrag, nullptr, &CScrollBar::OnSliderReleased, nullptr, nullptr,
                     &CScrollBar::OnSliderToggleLock, nullptr, &CScrollBar::OnSliderRightClick),
      _RightHandler(this, &CScrollBar::OnRightButtonClick, &CScrollBar::OnRightButtonHeld, &CScrollBar::OnRightButtonReleased),
      _LeftHandler(this, &CScrollBar::OnLeftButtonClick, &CScrollBar::OnLeftButtonHeld, &CScrollBar::OnLeftButtonReleased),
      _pTrack(nullptr),
      _pLeftButton(nullptr),
      _pRightButton(nullptr),
      _pClock(nullptr),
      _iFineStepPercent(1),
      _pMouse(nullptr),
      _iHeight(size.y),
      _iWidth(size.x),
      _Border(border),
      _Value(fStart),
      _fRepeatDelay(0.5f),
      _iHorizontal(bHorizontal ? 1 : 0),
      _bLockable(bLockable),
      _bDrag(bDrag),
      _bUserChanged(false),
      _bLockedByCode(false),
      _pContainer(nullptr)
{
    // The constructor takes the maximum before the minimum, while Make takes the minimum first;
    // keep the swap in mind when passing arguments.
    _Range = CScrollBarRange::Make(CFixedPoint(fMin), CFixedPoint(fMax), CFixedPoint(fStep));
    if (_pGraphics != nullptr)
    {
        const CIntPair screen = _pGraphics->GetScreenSize();
        _pContainer = new CGroupObject(
            CPoint16Value{static_cast<std::uint16_t>(screen.x), static_cast<std::uint16_t>(screen.y)});
        _pGraphics->AttachToScreenRoot(_pContainer);
    }
    if (_pScrollbarType != nullptr)
    {
        // The arrows and the slider have to exist before LayOut, which reads the right arrow's
        // size and, through GetTravel, the slider's.
        _pRightButton = _pScrollbarType->CreateArrow(sRightButton, _pGraphics, pManager, _pContainer);
        _pLeftButton = _pScrollbarType->CreateArrow(sLeftButton, _pGraphics, pManager, _pContainer);
        _pSlider = _pScrollbarType->CreateSlider(sSlider, _pGraphics, pManager, _pContainer);
    }
    // The track is made after the layout.
    for (CGuiElement* pPart : Parts())
        if (pPart != nullptr)
            pPart->Show();
    LayOut(Signed(position.x), Signed(position.y));
    if (_pScrollbarType != nullptr)
        _pTrack = _pScrollbarType->CreateTrack(sTrack, _pGraphics, pManager, _pContainer);
    PlaceParts();
    if (_pRightButton != nullptr)
        _pRightButton->AddListener(&_RightHandler);
    if (_pLeftButton != nullptr)
        _pLeftButton->AddListener(&_LeftHandler);
    if (_pSlider != nullptr)
        _pSlider->Show();
    // LayOut worked out the offset while the arrows were not yet in place. GetTravel measures
    // between their actual positions, so the offset is computed again now that PlaceParts has
    // moved them.
    RefreshSlider();
    if (_bDrag)
    {
        // The slider's lock toggles come through the same handler as its drag, so a bar made
        // without bDrag has neither, and its track ignores clicks. The arrows work either way.
        if (_pSlider != nullptr)
            _pSlider->AddListener(&_SliderHandler);
        if (_pTrack != nullptr)
            _pTrack->AddListener(&_TrackHandler);
    }
    _pClock = GetSystemFactory()->CreateClock();
    // The bar leaves its constructor with the parts hidden; Show brings them up together.
    for (CGuiElement* pPart : Parts())
        if (pPart != nullptr)
            pPart->Hide();
    // The track came last; the slider is drawn over it and takes input first.
    if (_pSlider != nullptr)
        _pSlider->BringToFront();
}

CScrollBar::~CScrollBar()
{
    // The parts may outlive the bar: they are the manager's.
    if (CGuiManager* pManager = GetManager())
    {
        // The handlers are members of the bar, so a part that outlives it must drop them. The
        // manager is asked first because a part may already be gone, and the pointer must not be
        // followed then.
        if (_pSlider != nullptr && pManager->HasObject(_pSlider))
            _pSlider->RemoveListener(&_SliderHandler);
        if (_pTrack != nullptr && pManager->HasObject(_pTrack))
            _pTrack->RemoveListener(&_TrackHandler);
        if (_pRightButton != nullptr && pManager->HasObject(_pRightButton))
            _pRightButton->RemoveListener(&_RightHandler);
        if (_pLeftButton != nullptr && pManager->HasObject(_pLeftButton))
            _pLeftButton->RemoveListener(&_LeftHandler);
    }
    delete _pClock;
    if (_pContainer != nullptr)
    {
        _pContainer->Detach();
        delete _pContainer;
    }
}

std::array<CGuiElement*, 4> CScrollBar::Parts() const
{
    return {_pRightButton, _pLeftButton, _pSlider, _pTrack};
}

void CScrollBar::HandleInput(CInputEvent&, CMouse*) {}

// Polls the arrows for a held button, unless an arrow's own held event has already run HoldArrow
// since the last Update. That keeps one frame from stepping the value twice.
void CScrollBar::Update(CMouse* pMouse)
{
    _pMouse = pMouse;
    const bool bHeldAlready = _bHeldThisFrame;
    _bHeldThisFrame = false;
    if (pMouse == nullptr || bHeldAlready)
        return;
    const bool bLeftDown = pMouse->IsLeftDown();
    for (CMultiSpriteButton* pArrow : {_pRightButton, _pLeftButton})
    {
        if (pArrow == nullptr || !pArrow->IsShown())
            continue;
        const bool bOver = IsOver(pArrow);
        // A hold needs the pointer over the arrow, the button down and the arrow in its pressed
        // state, so dragging onto an arrow with the button already down is not enough by itself.
        // Leaving the arrow ends its repeat even while the button stays down.
        if (bOver && bLeftDown && pArrow->GetState() == CEngineButton::_STATE_PRESSED_)
            pArrow == _pRightButton ? OnRightButtonHeld() : OnLeftButtonHeld();
        else if (!bOver)
            pArrow == _pRightButton ? OnRightButtonReleased() : OnLeftButtonReleased();
    }
    // HoldArrow, called from the loop above, sets the flag as well. Left set, it would make the
    // next Update take it for an arrow's own event and skip its poll.
    _bHeldThisFrame = false;
}

bool CScrollBar::IsOver(const CMultiSpriteButton* pArrow) const
{
    if (_pMouse == nullptr)
        return false;
    const CIntPair pointer = _pMouse->GetPosition();
    const CIntPair corner = Pair(pArrow->GetScreenPosition());
    const CPoint16 size = PartSize(pArrow);
    // The far edges are outside: an arrow at x 10 that is 16 wide covers 10 to 25.
    return corner.x <= pointer.x && pointer.x < corner.x + size.x && corner.y <= pointer.y &&
           pointer.y < corner.y + size.y;
}

void CScrollBar::Close()
{
    CGuiElement::Close();
    for (CGuiElement* pPart : Parts())
        if (pPart != nullptr)
            pPart->Close();
}

void CScrollBar::Show()
{
    SetShown(true);
    for (CGuiElement* pPart : Parts())
        if (pPart != nullptr)
            pPart->Show();
    RefreshSlider();
}

void CScrollBar::Hide()
{
    SetShown(false);
    for (CGuiElement* pPart : Parts())
        if (pPart != nullptr)
            pPart->Hide();
}

CPoint16 CScrollBar::GetPosition() const { return Point(Truncate16(_fX), Truncate16(_fY)); }

CPoint16 CScrollBar::GetSize() const { return CPoint16(_iWidth, _iHeight); }

void CScrollBar::SetParentObject(CGraphicsObject* pParent)
{
    if (_pContainer == nullptr || _pGraphics == nullptr)
        return;
    _pContainer->Detach();
    _pContainer->AttachTo(NodeOf(*_pGraphics, pParent));
}

void CScrollBar::BringToFront()
{
    // The order sets the stacking: the track goes first so that the slider and the arrows end up
    // above it.
    if (_pTrack != nullptr)
        _pTrack->BringToFront();
    if (_pSlider != nullptr)
        _pSlider->BringToFront();
    if (_pRightButton != nullptr)
        _pRightButton->BringToFront();
    if (_pLeftButton != nullptr)
        _pLeftButton->BringToFront();
    GetManager()->BringToFront(this);
}

void CScrollBar::SendToBack()
{
    if (_pTrack != nullptr)
        _pTrack->SendToBack();
    if (_pSlider != nullptr)
        _pSlider->SendToBack();
    if (_pRightButton != nullptr)
        _pRightButton->SendToBack();
    if (_pLeftButton != nullptr)
        _pLeftButton->SendToBack();
    GetManager()->SendToBack(this);
}

void CScrollBar::SetOwnerName(const CString& sName)
{
    CGuiElement::SetOwnerName(sName);
    for (CGuiElement* pPart : Parts())
        if (pPart != nullptr)
            pPart->SetOwnerName(sName);
}

float CScrollBar::GetValue() const { return static_cast<float>(_Value.ToDouble()); }

void CScrollBar::SetRange(const CScrollBarRange& range)
{
    // The value is clamped to the new ends but not snapped to the new step, and listeners are not
    // told: a value of 80 under a new range of 0 to 50 silently becomes 50.
    _Range = range;
    if (_Value < _Range._Min)
        _Value = _Range._Min;
    else if (_Value > _Range._Max)
        _Value = _Range._Max;
    RefreshSlider();
}

CScrollBarRange CScrollBar::GetRange() const { return _Range; }

void CScrollBar::SetValue(CFixedPoint value, bool bUserChange)
{
    _Value = Snap(value);
    _fSliderAlong = AxisOffsetOf(_Value);
    if (_iHorizontal != 0)
        SetValueFromOffset(_fSliderAlong);
    PlaceSlider();
    // A step of zero is used for its side effects: the value passes through the clamp once more
    // and the listeners are notified.
    StepAndNotify(CFixedPoint(0), bUserChange);
}

void CScrollBar::SetValue(float fValue, bool bUserChange) { SetValue(CFixedPoint(fValue), bUserChange); }

// Reading clears the flag, so a change is reported to one caller only; a second call gives false
// until the next marked change.
bool CScrollBar::TakeUserChanged()
{
    const bool bChanged = _bUserChanged;
    _bUserChanged = false;
    return bChanged;
}

// The slider's disabled state is itself the lock, whether the player or the code set it. A bar
// without a slider counts as unlocked.
bool CScrollBar::IsSliderLocked() const
{
    return _pSlider != nullptr && _pSlider->GetState() == CEngineButton::_STATE_DISABLED_;
}

void CScrollBar::DisableSlider()
{
    if (_pSlider != nullptr)
        _pSlider->Disable();
}

void CScrollBar::LockSlider()
{
    // This flag ranks the code's lock above the player's: while it is set, OnSliderToggleLock can
    // only disable the slider again.
    _bLockedByCode = true;
    DisableSlider();
}

void CScrollBar::UnlockSlider()
{
    // Without an earlier LockSlider nothing is enabled, so a lock the player made stays. If both
    // locked the slider, this call releases it altogether.
    if (_bLockedByCode && _pSlider != nullptr)
        _pSlider->Enable();
    _bLockedByCode = false;
}

void CScrollBar::SetPosition(const CPoint16& position)
{
    _fX = static_cast<float>(Signed(position.x));
    _fY = static_cast<float>(Signed(position.y));
    if (_pContainer == nullptr || _pGraphics == nullptr)
        return;
    const CIntPair screen = _pGraphics->GetScreenSize();
    // Positions count from the middle of the screen: on 800 by 600, (10, -20) puts the group at
    // (410, 280). Only the group moves; the parts keep their places inside it.
    _pContainer->SetPosition(CIntPair(Signed(position.x) + screen.x / 2, Signed(position.y) + screen.y / 2));
}

// A dimension of -1 means leave it alone, and another negative one becomes 40: (-1, 200) changes
// just the height, (-5, -1) sets the width to 40. If neither dimension changes, no layout is done.
void CScrollBar::SetSize(const CPoint16& size)
{
    const std::int32_t iWidth = Signed(size.x);
    const std::int32_t iHeight = Signed(size.y);
    const bool bWidthGiven = iWidth != -1 && iWidth != _iWidth;
    const bool bHeightGiven = iHeight != -1 && iHeight != _iHeight;
    if (!bWidthGiven && !bHeightGiven)
        return;
    if (bWidthGiven)
        _iWidth = static_cast<std::uint16_t>(iWidth < 0 ? 40 : iWidth);
    if (bHeightGiven)
        _iHeight = static_cast<std::uint16_t>(iHeight < 0 ? 40 : iHeight);
    // The parts hang under the group, which the bar's position moves.
    LayOut(0, 0);
    // The arrows have to move before the slider, as its travel is measured between them.
    // RefreshSlider then replaces the offset that LayOut took from their old places.
    PlaceParts();
    PlaceSlider();
    RefreshSlider();
}

void CScrollBar::DetachGraphics()
{
    if (_pContainer != nullptr)
        _pContainer->Detach();
}

void CScrollBar::StopTrackClicks()
{
    if (_pTrack != nullptr)
        _pTrack->RemoveListener(&_TrackHandler);
}

// Does the sum of PlaceSlider for a value the bar need not hold, without snapping or clamping it.
// The result is in the same coordinates as the parts' own positions, and the slider does not move.
CIntPair CScrollBar::GetScreenPositionForValue(float fValue) const
{
    const std::int32_t iAlong = static_cast<std::int32_t>(AxisOffsetOf(CFixedPoint(fValue)));
    const std::int32_t iAcross = static_cast<std::int32_t>(_fSliderAcross);
    if (_iHorizontal != 0)
    {
        const CIntPair left = PartPosition(_pLeftButton, _LeftPosition);
        return CIntPair(iAlong + PartSize(_pLeftButton).x + left.x, iAcross);
    }
    const CIntPair right = PartPosition(_pRightButton, _RightPosition);
    return CIntPair(iAcross, iAlong + PartSize(_pRightButton).y + right.y);
}

float CScrollBar::GetAxisOffset() const { return _fSliderAlong; }

// Gives both arrows the size of the right one. A horizontal bar at (0, 0), 200 wide with arrows of
// 16, gets the left arrow at 0, the track at 16 and the right arrow at 184. In a vertical bar the
// right arrow is the top one and the left arrow the bottom one. This only computes places;
// PlaceParts applies them.
void CScrollBar::LayOut(std::int32_t iX, std::int32_t iY)
{
    _LayoutOrigin = CIntPair(iX, iY);
    const CPoint16 right = PartSize(_pRightButton);
    const std::int32_t iW = _iWidth;
    const std::int32_t iH = _iHeight;
    if (_iHorizontal != 0)
    {
        _RightPosition = Point(iX + iW - right.x, iY);
        _LeftPosition = Point(iX, iY);
        _TrackPosition = Point(iX + right.x, iY);
        _fSliderAcross = static_cast<float>(iY);
    }
    else
    {
        _RightPosition = Point(iX, iY);
        _LeftPosition = Point(iX, iY + iH - right.y);
        _TrackPosition = Point(iX, iY + right.y);
        _fSliderAcross = static_cast<float>(iX);
    }
    _fSliderAlong = AxisOffsetOf(_Value);
}

void CScrollBar::PlaceParts()
{
    if (_pTrack != nullptr)
    {
        // The track fills what the two arrows leave: 200 - 2 * 16 = 168.
        const CPoint16 right = PartSize(_pRightButton);
        if (_iHorizontal != 0)
            _pTrack->SetSize(static_cast<std::uint16_t>(_iWidth - 2 * right.x), _iHeight);
        else
            _pTrack->SetSize(_iWidth, static_cast<std::uint16_t>(_iHeight - 2 * right.y));
        _pTrack->SetPosition(_TrackPosition);
    }
    if (_pRightButton != nullptr)
        _pRightButton->SetPosition(_RightPosition);
    if (_pLeftButton != nullptr)
        _pLeftButton->SetPosition(_LeftPosition);
}

// The pixels the slider's corner can move between the arrows. With arrows of 16 at 0 and 184 and a
// slider of 20 that is 184 - 16 - 0 - 20 = 148.
float CScrollBar::GetTravel() const
{
    const CPoint16 slider = PartSize(_pSlider);
    const CIntPair left = PartPosition(_pLeftButton, _LeftPosition);
    const CIntPair right = PartPosition(_pRightButton, _RightPosition);
    if (_iHorizontal != 0)
        return static_cast<float>(right.x - PartSize(_pLeftButton).x - left.x - slider.x);
    return static_cast<float>(left.y - PartSize(_pRightButton).y - right.y - slider.y);
}

float CScrollBar::AxisOffsetOf(CFixedPoint value) const
{
    // From the thousandths themselves: a float of the maximum lies a little above it, which
    // left the slider a pixel short of its end.
    const double fSpan = static_cast<double>(_Range._Max.GetRaw()) - _Range._Min.GetRaw();
    const float fTravel = GetTravel();
    // An empty range or travel has nowhere to put the slider but its start.
    if (fSpan == 0.0 || fTravel == 0.0f)
        return 0.0f;
    // For a range of 0 to 100, a value of 25 and a travel of 148 this is 25000 / 100000 * 148 =
    // 37.
    return static_cast<float>((static_cast<double>(value.GetRaw()) - _Range._Min.GetRaw()) / fSpan * fTravel);
}

// Draws from the cached _fSliderAlong and does not look at the value, so callers update the offset
// first. The fraction of a pixel is dropped here, while the cached offset keeps it.
void CScrollBar::PlaceSlider()
{
    if (_pSlider == nullptr)
        return;
    std::int32_t iX = 0;
    std::int32_t iY = 0;
    if (_iHorizontal != 0)
    {
        iX = PartSize(_pLeftButton).x + PartPosition(_pLeftButton, _LeftPosition).x + static_cast<std::int32_t>(_fSliderAlong);
        iY = static_cast<std::int32_t>(_fSliderAcross);
    }
    else
    {
        iY = PartSize(_pRightButton).y + PartPosition(_pRightButton, _RightPosition).y +
             static_cast<std::int32_t>(_fSliderAlong);
        iX = static_cast<std::int32_t>(_fSliderAcross);
    }
    _pSlider->Place(Point(static_cast<std::int16_t>(iX), static_cast<std::int16_t>(iY)));
}

void CScrollBar::RefreshSlider()
{
    _fSliderAlong = AxisOffsetOf(_Value);
    PlaceSlider();
}

// Picks the nearest of the positions min + n * step, with n from 0 to the count less one. With min
// 0, step 10 and 11 positions, 27 gives 30, 25 is a tie and gives 20, and 130 is held at 100. The
// work is done in 64 bits so that the products and differences cannot overflow the 32-bit raw
// values.
CFixedPoint CScrollBar::Snap(CFixedPoint value) const
{
    const std::int64_t iMin = _Range._Min.GetRaw();
    const std::int64_t iStep = _Range._Step.GetRaw();
    const std::int64_t iLast = static_cast<std::int64_t>(_Range._nCount > 0 ? _Range._nCount : 1) - 1;
    // With no step or a single position there is no grid to search, and a zero step would divide
    // by zero below.
    if (iStep <= 0 || iLast == 0)
        return _Range._Min;
    // The distance to the grid grows on both sides of the nearest position: of the two
    // positions around the value, the closer one, the lower on a tie.
    const std::int64_t iOffset = static_cast<std::int64_t>(value.GetRaw()) - iMin;
    // Integer division cuts towards zero, so negative offsets are rounded down by hand: -3000 with
    // a step of 10000 gives -1, not 0. The next line then lifts it to the first position.
    std::int64_t iBelow = iOffset >= 0 ? iOffset / iStep : -((-iOffset + iStep - 1) / iStep);
    iBelow = iBelow < 0 ? 0 : (iBelow > iLast ? iLast : iBelow);
    const std::int64_t iAbove = iBelow < iLast ? iBelow + 1 : iLast;
    const std::int64_t iBelowDistance = std::llabs(iMin + iBelow * iStep - value.GetRaw());
    const std::int64_t iAboveDistance = std::llabs(iMin + iAbove * iStep - value.GetRaw());
    const std::int64_t iBest = iAboveDistance < iBelowDistance ? iAbove : iBelow;
    return CFixedPoint::FromRaw(static_cast<std::int32_t>(iMin + iBest * iStep));
}

// Passing an end sets that end exactly, without snapping: in a range of 0 to 100 with a step of
// 30, going up from 90 gives 120 and so 100, although 100 is not on the grid. Listeners are
// notified even when the value stays the same.
void CScrollBar::StepAndNotify(CFixedPoint delta, bool bMark)
{
    const CFixedPoint next = _Value + delta;
    if (_Range._Min <= next && next <= _Range._Max)
        _Value = Snap(next);
    else if (next > _Range._Max)
        _Value = _Range._Max;
    else
        _Value = _Range._Min;
    if (bMark)
        _bUserChanged = true;
    Notify(_Value);
}

void CScrollBar::SetValueFromOffset(float fOffset)
{
    const float fTravel = GetTravel();
    const double fSpan = static_cast<double>(_Range._Max.GetRaw()) - _Range._Min.GetRaw();
    // The inverse of AxisOffsetOf: with a travel of 148 over 0 to 100, an offset of 40 is raw
    // 27027, which a step of 10 snaps to 30. Without travel the minimum is taken, which avoids
    // dividing by zero.
    const double fRaw = fTravel != 0.0f ? _Range._Min.GetRaw() + fOffset / fTravel * fSpan : _Range._Min.GetRaw();
    _Value = Snap(CFixedPoint::FromRaw(static_cast<std::int32_t>(std::llround(fRaw))));
    StepAndNotify(CFixedPoint(0), true);
}

// Measures the pointer from the inner edge of the arrow where the travel starts, in screen
// coordinates: the left arrow when horizontal, the right one when vertical. It fails until Update
// has supplied a mouse.
bool CScrollBar::PointerAlongAxis(std::int32_t& iPosition) const
{
    if (_pMouse == nullptr)
        return false;
    const CIntPair pointer = _pMouse->GetPosition();
    if (_iHorizontal != 0)
    {
        const std::int32_t iEdge = _pLeftButton != nullptr
                                       ? Signed(_pLeftButton->GetScreenPosition().x) + PartSize(_pLeftButton).x
                                       : 0;
        iPosition = pointer.x - iEdge;
    }
    else
    {
        const std::int32_t iEdge = _pRightButton != nullptr
                                       ? Signed(_pRightButton->GetScreenPosition().y) + PartSize(_pRightButton).y
                                       : 0;
        iPosition = pointer.y - iEdge;
    }
    return true;
}

void CScrollBar::MoveToPointer()
{
    std::int32_t iPosition = 0;
    if (IsSliderLocked() || !PointerAlongAxis(iPosition))
        return;
    const std::int32_t iTravel = static_cast<std::int32_t>(GetTravel());
    if (iPosition == 0 || iPosition == iTravel)
        return;
    // A pointer outside the travel is held at the nearer end: with a travel of 148, 170 counts as
    // 148 and -5 as 0.
    if (iPosition > 0 && iPosition < iTravel)
        SetValueFromOffset(static_cast<float>(iPosition));
    else
        SetValueFromOffset(iPosition < 0 ? 0.0f : static_cast<float>(iTravel));
    // The value was snapped, so the slider goes to the value's place and not to the pointer's:
    // offset 40 became 30, which is drawn at 44.
    RefreshSlider();
    _iRepeatState = _REPEAT_IDLE_;
}

void CScrollBar::OnTrackClick() { MoveToPointer(); }

void CScrollBar::OnSliderDrag()
{
    if (!_bDragging)
        _bDragging = true;
    MoveToPointer();
}

void CScrollBar::OnSliderReleased() { _bDragging = false; }

void CScrollBar::OnSliderToggleLock()
{
    if (!_bLockable || _pSlider == nullptr)
        return;
    // Only a lock the code did not set can be undone here. While _bLockedByCode is set, both
    // gestures end in the other branch and the slider stays disabled.
    if (_pSlider->GetState() == CEngineButton::_STATE_DISABLED_ && !_bLockedByCode)
        _pSlider->SetState(CEngineButton::_STATE_NORMAL_);
    else
        _pSlider->SetState(CEngineButton::_STATE_DISABLED_);
}

void CScrollBar::OnSliderRightClick(CGuiElement*) { OnSliderToggleLock(); }

void CScrollBar::ClickArrow(CFixedPoint delta)
{
    if (IsSliderLocked())
        return;
    CKeyboard* pKeyboard = GetManager() != nullptr ? GetManager()->GetKeyboard() : nullptr;
    if (pKeyboard != nullptr && pKeyboard->IsShiftDown())
        delta = delta * CFixedPoint(static_cast<float>(_iFineStepPercent) * 0.01f);
    // A click that arrives after the hold has begun repeating adds no step of its own; it just
    // returns the state to idle, so the next click steps again.
    if (_iRepeatState == _REPEAT_IDLE_)
    {
        StepAndNotify(delta, true);
        _fSliderAlong = AxisOffsetOf(_Value);
        if (_iHorizontal != 0)
            _fSliderAlong = std::trunc(_fSliderAlong);
        PlaceSlider();
    }
    _iRepeatState = _REPEAT_IDLE_;
    // Back to zero, so that the next hold waits the full delay.
    _pClock->Reset();
}

// The first call starts the clock, recognised by its reading of zero, and calls within
// _fRepeatDelay do nothing more. After that each call makes a step, unless the slider is at its
// end. The repeat state is set only once stepping begins, so a short press is still idle when its
// click arrives.
void CScrollBar::HoldArrow(CFixedPoint delta, std::int32_t iRepeat, bool bAtEnd)
{
    _bHeldThisFrame = true;
    if (_pClock->Now() == 0.0)
        _pClock->Start();
    if (_pClock->Now() <= _fRepeatDelay || bAtEnd)
        return;
    _iRepeatState = iRepeat;
    StepAndNotify(delta, true);
    _fSliderAlong = AxisOffsetOf(_Value);
    if (_iHorizontal != 0)
        _fSliderAcross = static_cast<float>(_LayoutOrigin.y);
    PlaceSlider();
}

void CScrollBar::ReleaseArrow(std::int32_t iRepeat)
{
    // Update reports a release for each arrow the pointer is not over, which includes the left one
    // while the right one is held. Only the arrow that is repeating may end the repeat.
    if (_iRepeatState != iRepeat)
        return;
    _pClock->Reset();
    _iRepeatState = _REPEAT_IDLE_;
}

// In a vertical bar the right arrow is at the top, where the minimum lies, so it lowers the value
// and the left arrow raises it.
void CScrollBar::OnRightButtonClick() { ClickArrow(_iHorizontal != 0 ? _Range._Step : -_Range._Step); }

void CScrollBar::OnLeftButtonClick() { ClickArrow(_iHorizontal != 0 ? -_Range._Step : _Range._Step); }

void CScrollBar::OnRightButtonHeld()
{
    // The ends are measured from the start of the travel, whatever the layout's origin.
    const CIntPair right(Signed(_RightPosition.x) - _LayoutOrigin.x, Signed(_RightPosition.y) - _LayoutOrigin.y);
    // The border brings the end closer. In a vertical bar with a border of 4 the right arrow's
    // place is 0, so an offset of 4 already stops the repeat and 5 lets it go on.
    const bool bAtEnd = _iHorizontal != 0 ? !(_fSliderAlong < static_cast<float>(right.x - Signed(_Border.x)))
                                          : !(_fSliderAlong > static_cast<float>(right.y + Signed(_Border.y)));
    const CFixedPoint twice = _Range._Step + _Range._Step;
    HoldArrow(_iHorizontal != 0 ? twice : -twice, _REPEAT_RIGHT_, bAtEnd);
}

void CScrollBar::OnLeftButtonHeld()
{
    const CIntPair left(Signed(_LeftPosition.x) - _LayoutOrigin.x, Signed(_LeftPosition.y) - _LayoutOrigin.y);
    // Mirrors the right arrow's test: a horizontal bar stops near the start of the travel, a
    // vertical one near the bottom arrow.
    const bool bAtEnd = _iHorizontal != 0 ? !(_fSliderAlong > static_cast<float>(left.x + Signed(_Border.x)))
                                          : !(_fSliderAlong < static_cast<float>(left.y - Signed(_Border.y)));
    HoldArrow(_iHorizontal != 0 ? -_Range._Step : _Range._Step, _REPEAT_LEFT_, bAtEnd);
}

void CScrollBar::OnRightButtonReleased() { ReleaseArrow(_REPEAT_RIGHT_); }

void CScrollBar::OnLeftButtonReleased() { ReleaseArrow(_REPEAT_LEFT_); }
