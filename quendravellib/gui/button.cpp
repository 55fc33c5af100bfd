/*
 * Runs a sprite button: mouse input moves it between states, the changes fire numbered callbacks,
 * and the state picks the sprite's frame. HandleInput reacts to single events, while Update and
 * PollInput compare the state with the mouse as it is now. Both of these end in FinishStep, which
 * remembers the pointer for the next step and redraws. The sprite and the tooltip box may be null;
 * the clock is used without a test.
 */
#include "gui/button.h"

#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "shell/clock.h"
#include "shell/inputevent.h"
#include "shell/mouse.h"
#include "shell/systemfactory.h"

using namespace WidgetDisplay;

namespace
{
// A null mouse counts as no button down, so Update without a mouse lets go of a held button.
bool LeftDown(CMouse* pMouse) { return pMouse != nullptr && pMouse->IsLeftDown(); }
bool RightDown(CMouse* pMouse) { return pMouse != nullptr && pMouse->IsRightDown(); }
bool AnyDown(CMouse* pMouse)
{
    return pMouse != nullptr && (pMouse->IsLeftDown() || pMouse->IsRightDown() || pMouse->IsMiddleDown());
}
// One number to notice movement by: (100, 50) gives 550 and one pixel to the right gives 553.
std::int32_t PointerKey(CMouse* pMouse)
{
    const CIntPair position = pMouse != nullptr ? pMouse->GetPosition() : CIntPair();
    return 3 * position.x + 5 * position.y;
}
}

CButton::CButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sSprite,
                 const CString& sTooltip, const CPoint16& position, CGraphicsObject* pParent)
    : CEngineButton(pType, pManager),
      _pSprite(nullptr),
      _pGraphics(pGraphics),
      _Position(position),
      _pClock(nullptr),
      _pTooltip(nullptr),
      _bDragHandle(false),
      _pDragWindow(nullptr),
      _pParent(pParent),
      _iPointerKey(0)
{
    if (_pGraphics != nullptr)
    {
        _pSprite = _pGraphics->CreateGuiObject(sSprite, pParent, false, CString());
        if (_pSprite != nullptr)
        {
            _pSprite->SetPosition(Pair(position));
            _pGraphics->AddScreenPickable(_pSprite, this);
            _pSprite->SetFrame(1);
        }
    }
    _pTooltip = MakeTooltip(pManager, sTooltip);
    if (_pTooltip != nullptr)
    {
        _pTooltip->Hide();
        PlaceTooltip(_pTooltip, _pTooltip->GetText(), position);
    }
    // Made even when there is no sprite, because UpdateVisual relies on the clock in every state.
    _pClock = GetSystemFactory()->CreateClock();
}

CButton::~CButton()
{
    Release(_pGraphics, _pSprite, this);
    delete _pClock;
}

// A plain left click runs through two methods: the press sets _STATE_HELD_ and fires 4, the
// release finds the button held and only marks the event handled, and the next Update sees the
// left button up, fires 5 and returns to normal. Double and right clicks are looked at before the
// disabled test, so a disabled button takes them too.
void CButton::HandleInput(CInputEvent& event, CMouse* pMouse)
{
    const std::uint32_t iState = GetState();
    if (event.GetKind() == CInputEvent::_KIND_DEVICE_ && IsMouseOver())
    {
        const std::int32_t iCode = event.GetCode();
        const std::int32_t iButton = event.GetValue();
        const bool bPress = iCode == CInputEvent::_CODE_BUTTON_PRESSED_;
        const bool bRelease = iCode == CInputEvent::_CODE_BUTTON_RELEASED_;
        if (iCode == CInputEvent::_CODE_BUTTON_DOUBLE_CLICKED_)
        {
            Fire7();
            OnActivated();
            event.SetHandled();
            return;
        }
        if (bPress && iButton == CInputEvent::_BUTTON_RIGHT_)
        {
            SetRightPressed(true);
            event.SetHandled();
            return;
        }
        if (bRelease && iButton == CInputEvent::_BUTTON_RIGHT_)
        {
            // A right release counts only if the right press was also on this button; otherwise
            // the event is left unhandled for others.
            if (IsRightPressed())
            {
                SetRightPressed(false);
                FireWithSender8(this);
                event.SetHandled();
            }
            return;
        }
        if ((bPress || bRelease) && iState != _STATE_DISABLED_)
        {
            // A left release over a button that is not held presses it too.
            if (iState != _STATE_HELD_ && iButton == CInputEvent::_BUTTON_LEFT_)
            {
                SetState(_STATE_HELD_);
                Fire4();
            }
            event.SetHandled();
            return;
        }
        if (!LeftDown(pMouse) && (iState == _STATE_PRESSED_ || iState == _STATE_HELD_))
        {
            SetState(_STATE_HOVER_);
            Fire2();
        }
        // The state is read afresh because Fire2 may have led to the button being disabled, which
        // hover must not undo. A disabled button changes nothing here but still marks the event
        // handled.
        if (GetState() != _STATE_DISABLED_ && !AnyDown(pMouse))
            SetState(_STATE_HOVER_);
        event.SetHandled();
        return;
    }
    // Reached when the pointer is off the button or the event is no device event. A held button
    // still takes these events, so letting go outside ends the hold; Fire5 runs while the state is
    // still held.
    if (iState != _STATE_HELD_)
        return;
    if (!LeftDown(pMouse))
    {
        Fire5();
        SetState(_STATE_NORMAL_);
    }
    event.SetHandled();
}

void CButton::Update(CMouse* pMouse)
{
    const std::int32_t iKey = PointerKey(pMouse);
    if (GetState() != _STATE_DISABLED_)
    {
        // With the left button down, a held button stays held even when the pointer leaves it,
        // which keeps a drag going; in another state, leaving it means normal.
        if (!LeftDown(pMouse) || (GetState() != _STATE_HELD_ && !IsMouseOver()))
        {
            if (GetState() != _STATE_NORMAL_)
                Fire5();
            SetState(_STATE_NORMAL_);
        }
        // Compares with the key of the previous step, so a held button fires 2 only in steps where
        // the key changed.
        if (iKey != _iPointerKey && GetState() == _STATE_HELD_)
            Fire2();
    }
    FinishStep(pMouse, iKey);
}

// Fires no callbacks. A left button found down over a button that no event made held sets
// _STATE_PRESS_FROM_OUTSIDE_, drawn with the normal frame; once it is up, the pointer's place
// decides between hover and normal.
void CButton::PollInput(CMouse* pMouse)
{
    const std::int32_t iKey = PointerKey(pMouse);
    const std::uint32_t iState = GetState();
    if (iState != _STATE_DISABLED_)
    {
        if (LeftDown(pMouse))
        {
            if (IsMouseOver() && iState != _STATE_HELD_)
                SetState(_STATE_PRESS_FROM_OUTSIDE_);
        }
        else if (iState == _STATE_PRESS_FROM_OUTSIDE_)
            SetState(IsMouseOver() ? _STATE_HOVER_ : _STATE_NORMAL_);
    }
    FinishStep(pMouse, iKey);
}

void CButton::FinishStep(CMouse* pMouse, std::int32_t iPointerKey)
{
    // A right button let go elsewhere sends no release through the branch that clears the flag.
    // Left set, it would make a later right release over the button pass for a full click.
    if (GetState() != _STATE_DISABLED_ && !IsMouseOver() && IsRightPressed() && !RightDown(pMouse) && !IsHeld())
        SetRightPressed(false);
    // Stored only now, after Update has compared the old key; stored earlier, no movement would
    // ever show.
    _iPointerKey = iPointerKey;
    UpdateVisual(pMouse);
}

void CButton::UpdateVisual(CMouse* pMouse)
{
    std::uint16_t iFrame = 1;
    switch (GetState())
    {
    case _STATE_PRESSED_:
    case _STATE_HELD_:
        iFrame = 2;
        break;
    case _STATE_HOVER_:
        iFrame = 3;
        if (pMouse != nullptr)
            _HoverPosition = pMouse->GetPosition();
        // Started only from zero, so hover time runs on from step to step instead of restarting at
        // each redraw. Leaving the hover state resets it below.
        if (_pClock->Now() == 0.0)
            _pClock->Start();
        break;
    case _STATE_DISABLED_:
        iFrame = 4;
        break;
    default:
        break;
    }
    if (GetState() != _STATE_HOVER_)
    {
        _pClock->Reset();
        if (_pTooltip != nullptr && GetState() != _STATE_DISABLED_)
            _pTooltip->Hide();
    }
    if (_pSprite != nullptr)
        _pSprite->SetFrame(iFrame);
}

bool CButton::IsDragHandle() const { return _bDragHandle; }

void CButton::SetDragHandle(bool bDragHandle, CGuiElement* pWindow)
{
    _bDragHandle = bDragHandle;
    _pDragWindow = pWindow;
}

void CButton::Close()
{
    Withdraw(_pSprite);
    CloseTooltip(_pTooltip);
    CGuiElement::Close();
}

void CButton::Show()
{
    SetShown(true);
    if (_pSprite != nullptr)
        _pSprite->Show();
}

// The tooltip box goes with the button, but Show does not bring it back.
void CButton::Hide()
{
    SetShown(false);
    if (_pSprite != nullptr)
        _pSprite->Hide();
    if (_pTooltip != nullptr)
        _pTooltip->Hide();
}

CPoint16 CButton::GetPosition() const { return _Position; }

// A size given to SetSize wins over the sprite's own. The other form below measures the sprite
// every time, so the two may differ.
CPoint16 CButton::GetSize() const
{
    if (_Size.x != 0 || _Size.y != 0)
        return _Size;
    return SizeOf(_pSprite);
}

void CButton::GetSize(CPoint16& size) const { size = SizeOf(_pSprite); }

// 0xFFFF keeps a dimension: at 120 by 40, SetSize(200, 0xFFFF) stores 200 by 40. The current size
// must be read before _Size is overwritten.
void CButton::SetSize(std::uint16_t iWidth, std::uint16_t iHeight)
{
    const CPoint16 current = GetSize();
    _Size = CPoint16(iWidth == 0xFFFF ? current.x : iWidth, iHeight == 0xFFFF ? current.y : iHeight);
    SetDrawnSize(_pSprite, _Size.x, _Size.y);
}

void CButton::SetParentObject(CGraphicsObject* pParent)
{
    // Kept even without graphics, since BringToFront and SendToBack order the sprite under this
    // parent.
    _pParent = pParent;
    if (_pGraphics != nullptr)
        Reattach(*_pGraphics, _pSprite, pParent);
}

void CButton::BringToFront() { WidgetDisplay::BringToFront(*this, _pGraphics, _pSprite, _pParent); }

// Two orders change together: the sprite's among the children of _pParent and the button's in the
// manager.
void CButton::SendToBack()
{
    if (_pSprite != nullptr)
        _pGraphics->MoveToFirstChild(_pSprite, _pParent);
    GetManager()->SendToBack(this);
}

void CButton::SetModal(bool bModal)
{
    CGuiElement::SetModal(bModal);
    if (_pSprite != nullptr)
        _pSprite->SetAlwaysHit(bModal);
}

void CButton::Place(const CPoint16& position)
{
    _Position = position;
    if (_pSprite != nullptr)
        _pSprite->SetPosition(Pair(position));
}

// The low half is x and the high half y, both signed: 0x0014FFF6 gives (-10, 20). Unlike Place,
// this moves the sprite alone, and GetPosition keeps its answer.
void CButton::SetPosition(std::uint32_t iPacked)
{
    if (_pSprite != nullptr)
        _pSprite->SetPosition(
            CIntPair(static_cast<std::int16_t>(iPacked & 0xFFFF), static_cast<std::int16_t>(iPacked >> 16)));
}
