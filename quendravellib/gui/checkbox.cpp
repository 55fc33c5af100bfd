/*
 * Runs a toggle in two stages around one state field. Input and the Check family change the state
 * and, where listeners should know, fire events; Update then applies the hover rule and UpdateLook
 * derives the frame, the tooltip and the hover clock from the state. Disable and Enable call
 * UpdateLook themselves, so their change shows without waiting for a step. Position changes go
 * through PlaceSprite, which applies the orientation.
 */
#include "gui/checkbox.h"

#include "gui/buttontype.h"
#include "gui/guimanager.h"
#include "gui/radiobuttongroup.h"
#include "gui/textbox.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "shell/clock.h"
#include "shell/inputevent.h"
#include "shell/systemfactory.h"

using namespace WidgetDisplay;

CCheckBox::CCheckBox(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const SButtonValues& values,
                     CGraphicsObject* pParent, std::int32_t iAreaWidth, std::int32_t iAreaHeight)
    : CGuiElement(pType, pManager),
      _iState(_STATE_UNCHECKED_),
      _pSprite(nullptr),
      _pGraphics(pGraphics),
      _Position(values.position),
      _BasePosition(values.position),
      _pClock(nullptr),
      _pTooltip(nullptr),
      _sTooltip(values.sTooltip),
      _sTooltipText(values.sTooltipText),
      _sDelayedTooltipText(values.sDelayedTooltipText),
      _bRadioMember(false),
      _bRadioClickPending(false),
      _sCaption(values.sCaption),
      _pFont(nullptr),
      _iFormat(values.iFormat),
      _iOrientation(values.iOrientation),
      _iAreaWidth(iAreaWidth),
      _iAreaHeight(iAreaHeight),
      _pParent(pParent),
      _pGroup(nullptr)
{
    if (_pGraphics != nullptr)
    {
        // A font is not enough for a text sprite: the sprite type must be known too. On the other
        // path _pFont stays null, and SetCaption then draws only if it is given a font name.
        if (!values.sFont.IsEmpty() && _pGraphics->HasSpriteType(values.sSprite))
        {
            _pSprite = _pGraphics->CreateTextGuiObject(values.sSprite, CString(), values.sFont, CString(), 0, 0, 0, 0,
                                                       pParent, 2, false);
            _pFont = _pGraphics->GetFont(values.sFont);
        }
        else
            _pSprite = _pGraphics->CreateGuiObject(values.sSprite, pParent, false, CString());
        if (_pSprite != nullptr)
        {
            PlaceSprite();
            _pGraphics->AddScreenPickable(_pSprite, this);
            _pSprite->SetFrame(1);
            _pSprite->SetName(CString("CheckBox"));
        }
    }
    _pTooltip = MakeTooltip(pManager, _sTooltip);
    if (_pTooltip != nullptr)
    {
        _pTooltip->HideText();
        _pTooltip->Hide();
        _pTooltip->SetPriority(10.0f);
        PlaceTooltip(_pTooltip, _sTooltipText, _Position);
    }
    // Made with or without a sprite or tooltip, because UpdateLook uses the clock without a null
    // test.
    _pClock = GetSystemFactory()->CreateClock();
}

CCheckBox::~CCheckBox()
{
    // The group must drop its pointer to this box before the memory goes.
    if (_pGroup != nullptr)
        _pGroup->ForgetMember(this);
    Release(_pGraphics, _pSprite, this);
    delete _pClock;
}

void CCheckBox::HandleInput(CInputEvent& event, CMouse*)
{
    // Only the press counts. The release is left unhandled, so one click toggles once.
    if (_iState == _STATE_DISABLED_ || event.GetKind() != CInputEvent::_KIND_DEVICE_
        || event.GetCode() != CInputEvent::_CODE_BUTTON_PRESSED_ || event.GetValue() != CInputEvent::_BUTTON_LEFT_
        || !IsMouseOver())
        return;
    // Hover is an unchecked state as well: Update has usually moved an unchecked box to it by the
    // time the pointer presses.
    if (_iState == _STATE_UNCHECKED_ || _iState == _STATE_HOVER_)
    {
        _iState = _STATE_CHECKED_;
        // The state is set before the events, so a listener that asks IsChecked gets the new
        // answer.
        Fire2();
        Fire4();
    }
    else if (!_bRadioMember)
    {
        _iState = _STATE_UNCHECKED_;
        Fire3();
    }
    event.SetHandled();
}

void CCheckBox::Update(CMouse*)
{
    if (_iState != _STATE_DISABLED_)
    {
        if (IsMouseOver())
        {
            // Only an unchecked box enters hover. A checked one keeps its state under the pointer,
            // and therefore shows no tooltip.
            if (_iState == _STATE_UNCHECKED_)
                _iState = _STATE_HOVER_;
        }
        else if (_iState == _STATE_HOVER_)
            _iState = _STATE_UNCHECKED_;
    }
    UpdateLook();
}

void CCheckBox::UpdateLook()
{
    // Unchecked and hover share frame 1, so hovering changes the tooltip but not the picture.
    std::uint16_t iFrame = 1;
    switch (_iState)
    {
    case _STATE_CHECKED_: iFrame = 2; break;
    case _STATE_DISABLED_: iFrame = 4; break;
    default: break;
    }
    if (_pSprite != nullptr)
        _pSprite->SetFrame(iFrame);
    if (_iState != _STATE_HOVER_)
    {
        if (_pTooltip != nullptr)
            _pTooltip->HideText();
        // Each hover must start its wait from zero, or short visits would add up to a tooltip.
        _pClock->Reset();
        return;
    }
    // A reading of 0.0 stands for a clock not yet started; later frames read more and leave it
    // running.
    if (_pClock->Now() == 0.0)
        _pClock->Start();
    const double t = _pClock->Now();
    if (t > 0.5 && t < 2.0)
    {
        // One box carries both texts, so the text due is handed over each time before it is shown.
        PlaceTooltip(_pTooltip, _sTooltipText, _Position);
        if (_pTooltip != nullptr)
            _pTooltip->ShowText();
    }
    else if (t > 2.0)
    {
        PlaceTooltip(_pTooltip, _sDelayedTooltipText, _Position);
        if (_pTooltip != nullptr)
            _pTooltip->ShowText();
    }
}

// Fires nothing, so a caller can set the box without its listeners reacting.
void CCheckBox::Check() { _iState = _STATE_CHECKED_; }

void CCheckBox::CheckAndNotify()
{
    _iState = _STATE_CHECKED_;
    // Marked before the event, so a listener can already collect the click with TakeRadioClick.
    // Unlike a press by the user, this fires no OnPress.
    if (_bRadioMember)
        _bRadioClickPending = true;
    Fire2();
}

void CCheckBox::Uncheck()
{
    _iState = _STATE_UNCHECKED_;
    Fire3();
}

// Fires nothing, unlike Uncheck. A disabled box outside a radio group comes out unchecked and
// takes presses again.
void CCheckBox::Reset()
{
    if (_bRadioMember && _iState == _STATE_DISABLED_)
        return;
    _iState = _STATE_UNCHECKED_;
}

void CCheckBox::Disable()
{
    _iState = _STATE_DISABLED_;
    UpdateLook();
}

void CCheckBox::Enable()
{
    // Disabled replaced the earlier state in the same field, so there is none to restore: a
    // checked box that is disabled and enabled again comes back unchecked.
    _iState = _STATE_UNCHECKED_;
    UpdateLook();
}

bool CCheckBox::TakeRadioClick()
{
    // Read and cleared together, so one click is reported once.
    const bool bPending = _bRadioClickPending;
    _bRadioClickPending = false;
    return bPending;
}

void CCheckBox::SetCaption(const CString& sText, const CString& sFont)
{
    _sCaption = sText;
    CMaterialInfo* pFont = _pFont;
    if (!sFont.IsEmpty() && _pGraphics != nullptr)
        pFont = _pGraphics->GetFont(sFont);
    // The caption is already stored here, so GetCaption returns it even when nothing can be drawn.
    // A font named by the caller serves this call only; _pFont stays the type's.
    if (pFont == nullptr || _pSprite == nullptr)
        return;
    _pSprite->SetText(_pGraphics, _sCaption, pFont, 2);
    PlaceSprite();
}

void CCheckBox::PlaceSprite()
{
    if (_pSprite == nullptr)
        return;
    // The coordinates are stored unsigned; read as signed, 65531 is -5.
    _pSprite->SetPosition(Anchor(Signed(_Position.x), Signed(_Position.y), _iOrientation, _iAreaWidth, _iAreaHeight));
}

void CCheckBox::SetPosition(std::uint32_t iPosition)
{
    // Example: 0x0014000A gives x = 10 and y = 20. The tooltip is placed from the same field, so
    // it follows when next shown.
    _Position = CPoint16(static_cast<std::uint16_t>(iPosition & 0xFFFF), static_cast<std::uint16_t>(iPosition >> 16));
    PlaceSprite();
}

void CCheckBox::GetSpriteTextSize(CPoint16& size) const { size = SizeOf(_pSprite); }

void CCheckBox::Close()
{
    Withdraw(_pSprite);
    // The box is the manager's: closed with the check box, not left unused until the screen
    // ends.
    CloseTooltip(_pTooltip);
    CGuiElement::Close();
}

void CCheckBox::Show()
{
    SetShown(true);
    if (_pSprite != nullptr)
    {
        _pSprite->Show();
        // A sprite knows its height once shown, and stands on its lower edge.
        PlaceSprite();
    }
}

void CCheckBox::Hide()
{
    SetShown(false);
    if (_pSprite != nullptr)
        _pSprite->Hide();
    // A hidden box has no per-frame step that would take its tooltip away.
    if (_pTooltip != nullptr)
        _pTooltip->HideText();
}

CPoint16 CCheckBox::GetPosition() const { return _Position; }

CPoint16 CCheckBox::GetSize() const { return SizeOf(_pSprite); }

void CCheckBox::SetParentObject(CGraphicsObject* pParent)
{
    _pParent = pParent;
    if (_pGraphics != nullptr)
        Reattach(*_pGraphics, _pSprite, pParent);
}
