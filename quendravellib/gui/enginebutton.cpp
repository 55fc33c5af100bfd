/*
 * Turns input events and the pointer's place into one of four states and into calls to the
 * listeners. HandleInput reacts to single events, while Update drops a hover or a press once the
 * pointer has gone. Both work on the same state and right-press flag, and Update ends in the
 * derived class's UpdateVisual. PollInput reaches the same states from the mouse's buttons alone.
 */
#include "gui/enginebutton.h"

#include "shell/inputevent.h"
#include "shell/mouse.h"

CEngineButton::CEngineButton(CGuiType* pType, CGuiManager* pManager)
    : CGuiClickable(pType, pManager), _iShownState(0), _nState(_STATE_NORMAL_), _bHeld(false), _bRightPressed(false)
{
}

CEngineButton::~CEngineButton() = default;

// An unset shortcut, code and message both 0, has to return early, or an event whose low byte is 0
// would match it. Codes 0x141 and 0x41 match, since both keep 0x41.
bool CEngineButton::MatchesShortcut(const CInputEvent& event) const
{
    const CKey& shortcut = GetShortcut();
    if (shortcut.GetCode() == 0 && shortcut.GetMessage() == 0)
        return false;
    return (event.GetKey().GetCode() & 0xFF) == (shortcut.GetCode() & 0xFF);
}

void CEngineButton::HandleInput(CInputEvent& event, CMouse*)
{
    if (_nState != _STATE_DISABLED_)
    {
        if (event.GetKind() == CInputEvent::_KIND_DEVICE_ && IsMouseOver())
        {
            const std::int32_t iCode = event.GetCode();
            const std::int32_t iButton = event.GetValue();
            if (iCode == CInputEvent::_CODE_BUTTON_PRESSED_ && iButton == CInputEvent::_BUTTON_LEFT_)
            {
                _nState = _STATE_PRESSED_;
                Fire4();
                event.SetHandled();
            }
            else if (iCode == CInputEvent::_CODE_BUTTON_RELEASED_ && iButton == CInputEvent::_BUTTON_LEFT_)
            {
                // A release without a press here does nothing, so a drag that began elsewhere
                // cannot click. Update keeps the press while the left button stays down outside,
                // so coming back before the release still clicks.
                if (_nState == _STATE_PRESSED_)
                {
                    // Set before the listeners run, so one that disables the button has the last
                    // word.
                    _nState = _STATE_HOVER_;
                    Fire2();
                    FireWithSender1(this);
                    OnActivated();
                    event.SetHandled();
                }
            }
            else if (iCode == CInputEvent::_CODE_BUTTON_DOUBLE_CLICKED_)
            {
                // No longer pressed, so a left release that follows the double click does not
                // click as well.
                _nState = _STATE_NORMAL_;
                Fire7();
                OnActivated();
                event.SetHandled();
            }
            else if (iCode == CInputEvent::_CODE_BUTTON_PRESSED_ && iButton == CInputEvent::_BUTTON_RIGHT_)
            {
                _bRightPressed = true;
                event.SetHandled();
            }
            else if (iCode == CInputEvent::_CODE_BUTTON_RELEASED_ && iButton == CInputEvent::_BUTTON_RIGHT_)
            {
                if (_bRightPressed)
                {
                    _bRightPressed = false;
                    FireWithSender8(this);
                    event.SetHandled();
                }
            }
        }
        else if (event.GetKind() == CInputEvent::_KIND_KEY_ && MatchesShortcut(event))
        {
            // OnActivated is not called for a shortcut.
            Fire2();
            FireWithSender1(this);
            event.SetHandled();
        }
    }
    if (IsShown() && IsModal())
        event.SetHandled();
}

void CEngineButton::Update(CMouse* pMouse)
{
    if (_nState != _STATE_DISABLED_ && !_bHeld)
    {
        if (IsMouseOver())
        {
            if (_nState != _STATE_PRESSED_)
                _nState = _STATE_HOVER_;
        }
        else
        {
            // A missing mouse counts as a released button, which ends the press.
            if (_nState == _STATE_HOVER_)
                _nState = _STATE_NORMAL_;
            else if (_nState == _STATE_PRESSED_ && (pMouse == nullptr || !pMouse->IsLeftDown()))
                _nState = _STATE_NORMAL_;
            if (_bRightPressed && (pMouse == nullptr || !pMouse->IsRightDown()))
                _bRightPressed = false;
        }
    }
    UpdateVisual(pMouse);
}

void CEngineButton::PollInput(CMouse* pMouse)
{
    if (_nState != _STATE_DISABLED_ && pMouse != nullptr)
    {
        if (IsMouseOver())
        {
            if (!pMouse->IsLeftDown() && _nState == _STATE_PRESSED_)
            {
                _nState = _STATE_HOVER_;
                Fire2();
            }
            // Fire4 goes out on every poll while the button is down, and Fire5 below on every poll
            // with the pointer elsewhere.
            if (pMouse->IsLeftDown())
            {
                _nState = _STATE_PRESSED_;
                Fire4();
            }
            if (!pMouse->IsLeftDown() && !pMouse->IsMiddleDown() && !pMouse->IsRightDown())
                _nState = _STATE_HOVER_;
        }
        else
        {
            Fire5();
            _nState = _STATE_NORMAL_;
        }
    }
    UpdateVisual(pMouse);
}

void CEngineButton::SetFrame(std::int32_t) {}
std::int32_t CEngineButton::GetFrame() const { return -1; }
std::uint32_t CEngineButton::GetState() const { return _nState; }
void CEngineButton::SetState(std::uint32_t iState) { _nState = iState; }

void CEngineButton::Enable()
{
    if (_nState == _STATE_DISABLED_)
        _nState = _STATE_NORMAL_;
}

void CEngineButton::Disable() { _nState = _STATE_DISABLED_; }
void CEngineButton::Set3dPosition(float, float, float) {}
void CEngineButton::SetPosition(const CPoint16&) {}
void CEngineButton::SetText(const CString&, const CString&) {}
CString CEngineButton::GetFont() const { return CString(); }
void CEngineButton::OnActivated() {}
