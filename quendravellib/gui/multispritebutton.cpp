/*
 * Draws a button as a sprite, a sprite with a caption, or plain text, and answers its state with
 * frames, sounds and a tooltip. The constructor picks the kind of display and SetSprite can swap
 * it later; _bFontText records the kind, which decides how the display is placed and given text.
 * UpdateVisual maps the button's state to one of the Show methods. These go through ShowFrame,
 * which tells entering a state from staying in it, and they start or reset the clock that times
 * the hover tooltip. Without graphics there is no display, so _pDisplay can be null.
 */
#include "gui/multispritebutton.h"

#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/buttontype.h"
#include "gui/fonttextobject.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/materialinfo.h"
#include "shell/clock.h"
#include "shell/keyboard.h"
#include "shell/systemfactory.h"

using namespace WidgetDisplay;

CMultiSpriteButton::CMultiSpriteButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager,
                                       const SButtonValues& values, CGraphicsObject* pParent,
                                       std::int32_t iAreaWidth, std::int32_t iAreaHeight)
    : CEngineButton(pType, pManager),
      _pGraphics(pGraphics),
      _Position(values.position),
      _TypePosition(values.position),
      _pClock(nullptr),
      _pDisplay(nullptr),
      _bFontText(false),
      _pTooltip(nullptr),
      _sTooltip(values.sTooltip),
      _sTooltipText(values.sTooltipText),
      _sDelayedTooltipText(values.sDelayedTooltipText),
      _sCaption(values.sCaption),
      _pFont(nullptr),
      _sFont(values.sFont),
      _pParent(pParent),
      _iOrientation(values.iOrientation),
      _iAreaWidth(iAreaWidth),
      _iAreaHeight(iAreaHeight),
      _iFormat(values.iFormat),
      _iOverSound(-1),
      _iUpSound(-1),
      _iDownSound(-1),
      _iClickSound(-1),
      _nFrame(1),
      _iFrameValue(1),
      _Size(values.size)
{
    if (!values.sShortcut.IsEmpty() && pManager != nullptr && pManager->GetKeyboard() != nullptr)
        SetShortcut(pManager->GetKeyboard()->GetKeyFromName(values.sShortcut));
    if (_pGraphics != nullptr)
    {
        // The font has to be looked up before MakeDisplay runs, which creates a captioned object
        // only when _pFont is there.
        if (!_sFont.IsEmpty())
            _pFont = _pGraphics->GetFont(_sFont);
        const bool bCaption = !_sCaption.IsEmpty() && _pFont != nullptr;
        if (bCaption && values.sSprite.IsEmpty())
            _bFontText = true;
        else if (!values.sSprite.IsEmpty())
            _pDisplay = MakeDisplay(values.sSprite);
        // Reached on purpose for a caption without a sprite, which logs nothing, and as the
        // fallback for a missing sprite. The fallback is a text object too, empty if there is no
        // usable caption, so a later SetText still has a display to write to.
        if (_pDisplay == nullptr)
        {
            if (!_bFontText)
            {
                CLogStream log(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_);
                log << "Button \"" << GetTypeName() << "\": ";
                if (values.sSprite.IsEmpty())
                    log << "no sprite and no caption with a font";
                else
                    log << "no sprite type \"" << values.sSprite << "\"";
                log << (bCaption ? "; it shows its caption only." : "; it shows nothing.") << std::endl;
            }
            _bFontText = true;
            _pDisplay = new CFontTextObject(_pGraphics, _sFont, Pair(_Position), Signed(_Size.x), Signed(_Size.y),
                                            bCaption ? _sCaption : CString(), CIntPair(), _iFormat, _iOrientation,
                                            CIntPair(iAreaWidth, iAreaHeight), false);
            _pDisplay->AttachTo(NodeOf(*_pGraphics, pParent));
            _pGraphics->AddScreenPickable(_pDisplay, this);
            _pDisplay->SetFrame(static_cast<std::uint16_t>(_nFrame));
        }
    }
    _iOverSound = FindSound(values.sOverSound);
    _iUpSound = FindSound(values.sUpSound);
    _iDownSound = FindSound(values.sDownSound);
    _iClickSound = FindSound(values.sClickSound);
    // The sprite objects answer their type's click sound here.
    if (values.sClickSound.IsEmpty() && _pDisplay != nullptr)
        _iClickSound = FindSound(_pDisplay->GetTextureFile());
    _pTooltip = MakeTooltip(pManager, _sTooltip);
    if (_pTooltip != nullptr)
    {
        // The tooltip stays hidden until ShowHover has timed the pointer's stay.
        _pTooltip->Hide();
        PlaceTooltip(_pTooltip, _sTooltipText, _Position);
    }
    // The Show methods use the clock without a null check, so it has to exist before the first
    // UpdateVisual.
    _pClock = GetSystemFactory()->CreateClock();
}

CMultiSpriteButton::~CMultiSpriteButton()
{
    // Release gets the button as well as the display, because the display was registered as
    // pickable on the button's behalf.
    Release(_pGraphics, _pDisplay, this);
    delete _pClock;
}

// Returns null and leaves _pDisplay untouched when the sprite type is unknown or the object cannot
// be made; SetSprite relies on this to put the old display back.
CGraphicsObject* CMultiSpriteButton::MakeDisplay(const CString& sSprite)
{
    if (!_pGraphics->HasSpriteType(sSprite))
        return nullptr;
    CGraphicsObject* pDisplay = nullptr;
    if (!_sCaption.IsEmpty() && _pFont != nullptr)
        pDisplay = _pGraphics->CreateTextGuiObject(sSprite, _sCaption, _sFont, CString(), Signed(_Size.x),
                                                   Signed(_Size.y), 0, 0, _pParent, _iFormat, true);
    else
        pDisplay = _pGraphics->CreateGuiObject(sSprite, _pParent, false, CString());
    if (pDisplay == nullptr)
        return nullptr;
    _pGraphics->AddScreenPickable(pDisplay, this);
    pDisplay->SetFrame(static_cast<std::uint16_t>(_nFrame));
    // Set before PlaceDisplay, which works on the member and would otherwise move nothing or the
    // wrong object.
    _pDisplay = pDisplay;
    PlaceDisplay();
    return pDisplay;
}

void CMultiSpriteButton::PlaceDisplay()
{
    if (_pDisplay == nullptr)
        return;
    // A font text object received the orientation and the area when it was made, so it takes the
    // plain position. A sprite knows neither, and its position is anchored here.
    const CIntPair position = Pair(_Position);
    if (_bFontText)
        _pDisplay->SetPosition(position);
    else
        _pDisplay->SetPosition(Anchor(position.x, position.y, _iOrientation, _iAreaWidth, _iAreaHeight));
}

void CMultiSpriteButton::SetPosition(const CPoint16& position)
{
    // The tooltip is not moved along: ShowHover places it anew each time it shows it.
    _Position = position;
    PlaceDisplay();
}

void CMultiSpriteButton::Close()
{
    CloseTooltip(_pTooltip);
    Withdraw(_pDisplay);
    CGuiElement::Close();
}

void CMultiSpriteButton::Show()
{
    SetShown(true);
    if (_pDisplay != nullptr)
    {
        _pDisplay->Show();
        // A sprite knows its height once shown, and stands on its lower edge.
        PlaceDisplay();
    }
}

void CMultiSpriteButton::Hide()
{
    SetShown(false);
    if (_pDisplay != nullptr)
        _pDisplay->Hide();
    ShowTooltip(_pTooltip, false);
}

CPoint16 CMultiSpriteButton::GetPosition() const { return _Position; }

// The frame value is the display's state and is separate from _nFrame, the look from 1 to 4 that
// follows the button's state. GetFrame returns the former.
void CMultiSpriteButton::SetFrame(std::int32_t iFrame)
{
    _iFrameValue = iFrame;
    if (_pDisplay != nullptr)
        _pDisplay->SetState(static_cast<std::int16_t>(iFrame));
}

std::int32_t CMultiSpriteButton::GetFrame() const { return _iFrameValue; }

CPoint16 CMultiSpriteButton::GetSize() const { return SizeOf(_pDisplay); }

void CMultiSpriteButton::GetSize(CPoint16& size) const { size = SizeOf(_pDisplay); }

CPoint16 CMultiSpriteButton::GetScreenPosition() const { return ScreenPositionOf(_pDisplay); }

void CMultiSpriteButton::SetParentObject(CGraphicsObject* pParent)
{
    // Kept even without a display, since MakeDisplay and the ordering calls read it later.
    _pParent = pParent;
    if (_pGraphics != nullptr)
        Reattach(*_pGraphics, _pDisplay, pParent);
}

void CMultiSpriteButton::BringToFront() { WidgetDisplay::BringToFront(*this, _pGraphics, _pDisplay, _pParent); }

void CMultiSpriteButton::SendToBack() { WidgetDisplay::SendToBack(*this, _pGraphics, _pDisplay, _pParent); }

void CMultiSpriteButton::SetModal(bool bModal)
{
    CGuiElement::SetModal(bModal);
    if (_pDisplay != nullptr)
        _pDisplay->SetAlwaysHit(bModal);
}

void CMultiSpriteButton::SetText(const CString& sText, const CString& sFont)
{
    // Stored before the checks, so GetText returns the new caption even when there is no font or
    // display to draw it with.
    _sCaption = sText;
    CMaterialInfo* pFont = _pFont;
    // A font named here serves this call only: _pFont and _sFont stay as they were, and GetFont
    // goes on reporting the button's own.
    if (!sFont.IsEmpty() && _pGraphics != nullptr)
        pFont = _pGraphics->GetFont(sFont);
    if (pFont == nullptr || _pDisplay == nullptr)
        return;
    // A caption given after the button was made without one is laid out in the button's size,
    // as its type's own caption is; without a size the sprite's texture is the box.
    if (!_bFontText && _Size.x != 0 && _Size.y != 0)
        _pDisplay->SetTextEx(_pGraphics, _sCaption, pFont->GetName(), CString(), static_cast<std::int16_t>(_Size.x),
                             static_cast<std::int16_t>(_Size.y), 0, 0, _iFormat, true);
    else
        _pDisplay->SetText(_pGraphics, _sCaption, pFont, _iFormat);
    PlaceDisplay();
}

// Empty when the named font was not found, even though a name was given.
CString CMultiSpriteButton::GetFont() const { return _pFont != nullptr ? _sFont : CString(); }

const CString& CMultiSpriteButton::GetText() const { return _sCaption; }

void CMultiSpriteButton::SetSprite(const CString& sSpriteType)
{
    if (_pGraphics == nullptr || !_pGraphics->HasSpriteType(sSpriteType))
        return;
    CGraphicsObject* pOld = _pDisplay;
    // -1 stands for no previous display; a negative state is not carried over to the new one.
    const std::int16_t iFrameValue = pOld != nullptr ? pOld->GetState() : static_cast<std::int16_t>(-1);
    _pDisplay = nullptr;
    const bool bWasFontText = _bFontText;
    // Cleared before MakeDisplay, because PlaceDisplay reads it to choose anchoring for the new
    // sprite.
    _bFontText = false;
    if (MakeDisplay(sSpriteType) == nullptr)
    {
        _pDisplay = pOld;
        _bFontText = bWasFontText;
        return;
    }
    // The old display is released only once the new one exists, so a failed change leaves the
    // button looking as before.
    Release(_pGraphics, pOld, this);
    if (iFrameValue >= 0)
        _pDisplay->SetState(iFrameValue);
    // MakeDisplay has already given the new sprite the current look. It is shown only if the
    // button is, and placed again because its height is known only then.
    if (IsShown())
    {
        _pDisplay->Show();
        PlaceDisplay();
    }
}

void CMultiSpriteButton::SetClip(std::int16_t iRight, std::int16_t iBottom, std::int16_t iLeft, std::int16_t iTop)
{
    if (_pDisplay == nullptr)
        return;
    _pDisplay->SetCropRightBottom(iRight, iBottom);
    _pDisplay->SetCropLeftTop(iLeft, iTop);
}

void CMultiSpriteButton::OnActivated() { PlaySound(_iClickSound); }

void CMultiSpriteButton::UpdateVisual(CMouse*)
{
    switch (GetState())
    {
    case _STATE_NORMAL_: ShowNormal(); break;
    case _STATE_PRESSED_: ShowPressed(); break;
    case _STATE_HOVER_: ShowHover(); break;
    case _STATE_DISABLED_: ShowDisabled(); break;
    default: break;
    }
}

// Returns true only when the look changes. The Show methods can therefore run on every update
// while their sounds play once per entry: going 1, 3, 3, 1 gives the over sound once and then the
// up sound once. The look starts at 1, so a new button's first ShowNormal is silent.
bool CMultiSpriteButton::ShowFrame(std::int32_t iFrame)
{
    const bool bArrives = _nFrame != iFrame;
    _nFrame = iFrame;
    if (_pDisplay != nullptr)
        _pDisplay->SetFrame(static_cast<std::uint16_t>(iFrame));
    return bArrives;
}

void CMultiSpriteButton::ShowNormal()
{
    if (ShowFrame(1))
        PlaySound(_iUpSound);
    ShowTooltip(_pTooltip, false);
    _pClock->Reset();
}

void CMultiSpriteButton::ShowPressed()
{
    if (ShowFrame(2))
        PlaySound(_iDownSound);
    ShowTooltip(_pTooltip, false);
    _pClock->Reset();
}

void CMultiSpriteButton::ShowHover()
{
    // The button's own record of the frame: a font text object keeps none.
    if (ShowFrame(3))
    {
        PlaySound(_iOverSound);
        Fire6();
    }
    // A reading of 0 means the clock has not been started since the other states reset it, so the
    // hover time counts from the first update in this state.
    if (_pClock->Now() == 0.0)
        _pClock->Start();
    const double t = _pClock->Now();
    // Beside the button where it is drawn: its own position is its window's.
    const CPoint16 at = _pDisplay != nullptr ? GetScreenPosition() : _Position;
    // At a reading of 0.3 nothing is shown yet, at 1.2 the first text appears and at 2.5 the
    // delayed one. At exactly 0.5 or 2.0 neither branch runs and the tooltip stays as it is until
    // the next update.
    if (t > 0.5 && t < 2.0)
    {
        PlaceTooltip(_pTooltip, _sTooltipText, at);
        ShowTooltip(_pTooltip, true);
    }
    else if (t > 2.0)
    {
        PlaceTooltip(_pTooltip, _sDelayedTooltipText, at);
        ShowTooltip(_pTooltip, true);
    }
}

void CMultiSpriteButton::ShowDisabled()
{
    // The result is ignored, so becoming disabled makes no sound; going back to normal changes the
    // look from 4 to 1 and plays the up sound.
    ShowFrame(4);
    _pClock->Reset();
    if (_pTooltip != nullptr)
        _pTooltip->HideText();
}
