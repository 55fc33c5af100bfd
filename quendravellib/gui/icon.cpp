/*
 * Runs a clickable icon shown by one graphics object, either a screen sprite or an object in a
 * scene. _b2D decides how that object is created, registered for picking, reparented and released,
 * so it must match the live _pDisplay at all times. Without graphics, or when creation fails,
 * _pDisplay is null and the icon keeps its state while display calls are skipped. PollInput
 * advances the display by the time since the last poll, on a clock that Show starts and Hide
 * resets.
 */
#include "gui/icon.h"

#include "gui/guimanager.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/vector3.h"
#include "shell/clock.h"
#include "shell/systemfactory.h"

using namespace WidgetDisplay;

// af3dPosition must point to three floats, even for a 2D icon. In 2D the first two are cut to
// whole numbers (12.9 gives 12) and anchored by the orientation within the area; in 3D all three
// are used as they are.
CIcon::CIcon(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sDisplayType, CScene* pScene,
             const float af3dPosition[3], bool b2D, float fScale, std::int32_t iOrientation, std::int32_t iAreaWidth,
             std::int32_t iAreaHeight, CGraphicsObject* pParent)
    : CEngineButton(pType, pManager),
      _pDisplay(nullptr),
      _pParent(pParent),
      _pGraphics(pGraphics),
      _pScene(pScene),
      _af3dPosition{af3dPosition[0], af3dPosition[1], af3dPosition[2]},
      _pClock(nullptr),
      _fLastReading(0.0),
      _b2D(b2D),
      _fScale(fScale),
      _iOrientation(iOrientation),
      _iAreaWidth(iAreaWidth),
      _iAreaHeight(iAreaHeight),
      _bHighlightEnabled(false),
      _bIdleColourFlag(false),
      _bHighlighted(false),
      _bForceHighlight(false),
      _bHiddenForGood(false)
{
    if (_pGraphics != nullptr)
    {
        if (_b2D)
        {
            _pDisplay = _pGraphics->CreateGuiObject(sDisplayType, pParent, false, CString());
            if (_pDisplay != nullptr)
            {
                _pGraphics->AddScreenPickable(_pDisplay, this);
                _pDisplay->SetScale(_fScale);
                const CIntPair anchor = Anchor(static_cast<std::int32_t>(af3dPosition[0]),
                                               static_cast<std::int32_t>(af3dPosition[1]), iOrientation, iAreaWidth,
                                               iAreaHeight);
                SetPosition(Point(anchor.x, anchor.y));
            }
        }
        else
        {
            _pDisplay = _pGraphics->CreateObject(sDisplayType, pScene);
            if (_pDisplay != nullptr)
            {
                _pGraphics->AddWorldPickable(_pDisplay, this);
                ApplyTransform();
                if (pParent != nullptr)
                {
                    _pDisplay->Detach();
                    _pDisplay->AttachTo(pParent);
                }
            }
        }
    }
    // Made even without a display, because PollInput, Show and Hide use the clock without a null
    // test.
    _pClock = GetSystemFactory()->CreateClock();
}

CIcon::~CIcon()
{
    // The display was registered for picking with this icon's address, so it has to go before the
    // icon does.
    ReleaseDisplay();
    delete _pClock;
}

void CIcon::ReleaseDisplay()
{
    // A display only comes from _pGraphics, so past this test that pointer is not null. Clearing
    // _pDisplay at the end makes a second call do nothing.
    if (_pDisplay == nullptr)
        return;
    if (_b2D)
        Release(_pGraphics, _pDisplay, this);
    else
    {
        _pGraphics->RemoveWorldPickable(_pDisplay, this);
        _pGraphics->DestroyObject(_pDisplay, _pScene);
    }
    _pDisplay = nullptr;
}

void CIcon::Highlight()
{
    // Until SetIdleColour has run, the display keeps its own colours.
    if (!_bHighlightEnabled)
        return;
    _bHighlighted = IsMouseOver();
    if (_pDisplay == nullptr)
        return;
    // The idle colour needs both flags off; a forced highlight or the mouse over the icon gives
    // full white.
    if (!_bForceHighlight && !_bHighlighted)
        _pDisplay->SetColor(_IdleColour, _bIdleColourFlag);
    else
        _pDisplay->SetColor(CColor(1.0f, 1.0f, 1.0f, 1.0f), true);
}

void CIcon::Update(CMouse* pMouse)
{
    Highlight();
    CEngineButton::Update(pMouse);
}

void CIcon::PollInput(CMouse* pMouse)
{
    Highlight();
    const double fNow = _pClock->Now();
    // Readings of 1.50 and then 1.75 advance the display by 0.25.
    if (_pDisplay != nullptr)
        _pDisplay->Advance(static_cast<float>(fNow - _fLastReading));
    _fLastReading = fNow;
    CEngineButton::PollInput(pMouse);
}

// Empty, since SetState sets the frame at once and Highlight the colour.
void CIcon::UpdateVisual(CMouse*) {}

void CIcon::Close()
{
    Withdraw(_pDisplay);
    CGuiElement::Close();
}

void CIcon::Show()
{
    if (_bHiddenForGood)
        return;
    SetShown(true);
    // The last reading goes back to 0 together with the clock; an old 8.0 kept across the reset
    // would make the next step about -8.
    _fLastReading = 0.0;
    _pClock->Reset();
    _pClock->Start();
    if (_pDisplay != nullptr)
        _pDisplay->Show();
}

void CIcon::Hide()
{
    SetShown(false);
    _fLastReading = 0.0;
    _pClock->Reset();
    if (_pDisplay != nullptr)
        _pDisplay->Hide();
}

void CIcon::HideForGood()
{
    Hide();
    // No method here clears the flag, so each later Show returns before it changes anything.
    _bHiddenForGood = true;
}

CPoint16 CIcon::GetPosition() const { return _Position; }

// The names cross over: the icon's frame is kept as the display's state, while SetState puts the
// button state into the display's frame. GetFrame answers -1 when there is no display.
void CIcon::SetFrame(std::int32_t iFrame)
{
    if (_pDisplay != nullptr)
        _pDisplay->SetState(static_cast<std::int16_t>(iFrame));
}

std::int32_t CIcon::GetFrame() const { return _pDisplay != nullptr ? _pDisplay->GetState() : -1; }

CPoint16 CIcon::GetSize() const { return SizeOf(_pDisplay); }

void CIcon::GetSize(CPoint16& size) const { size = SizeOf(_pDisplay); }

CPoint16 CIcon::GetScreenPosition() const { return ScreenPositionOf(_pDisplay); }

void CIcon::SetParentObject(CGraphicsObject* pParent)
{
    // Stored even without a display, because SetSprite and the two reordering calls use it later.
    // In 3D a null parent changes this pointer alone; the object stays attached where it is.
    _pParent = pParent;
    if (_pGraphics == nullptr || _pDisplay == nullptr)
        return;
    if (_b2D)
        Reattach(*_pGraphics, _pDisplay, pParent);
    else if (pParent != nullptr)
    {
        _pDisplay->Detach();
        _pDisplay->AttachTo(pParent);
    }
}

// Also switches highlighting on. The idle colour shows at once, and the next Update or PollInput
// turns it white if the mouse is over the icon.
void CIcon::SetIdleColour(const CString&, float fRed, float fGreen, float fBlue, float fAlpha, bool bFlag)
{
    _IdleColour = CColor(fRed, fGreen, fBlue, fAlpha);
    _bIdleColourFlag = bFlag;
    _bHighlightEnabled = true;
    _bForceHighlight = false;
    if (_pDisplay != nullptr)
        _pDisplay->SetColor(_IdleColour, bFlag);
}

// A 3D icon's object stays in its scene.
void CIcon::BringToFront() { WidgetDisplay::BringToFront(*this, _pGraphics, _b2D ? _pDisplay : nullptr, _pParent); }

void CIcon::SendToBack() { WidgetDisplay::SendToBack(*this, _pGraphics, _b2D ? _pDisplay : nullptr, _pParent); }

void CIcon::SetModal(bool bModal)
{
    CGuiElement::SetModal(bModal);
    if (_pDisplay != nullptr)
        _pDisplay->SetAlwaysHit(bModal);
}

void CIcon::SetState(std::uint32_t iState)
{
    CEngineButton::SetState(iState);
    // Display frames run one ahead of button states: state 0 shows frame 1.
    if (_pDisplay != nullptr)
        _pDisplay->SetFrame(static_cast<std::uint16_t>(iState + 1));
}

void CIcon::ApplyTransform()
{
    if (_pDisplay == nullptr)
        return;
    _pDisplay->ResetTransform(0.0f, 0.0f, 0.0f, CVector3(_af3dPosition[0], _af3dPosition[1], _af3dPosition[2]));
    _pDisplay->SetScale(_fScale);
}

void CIcon::Set3dPosition(float fX, float fY, float fZ)
{
    _af3dPosition[0] = fX;
    _af3dPosition[1] = fY;
    _af3dPosition[2] = fZ;
    ApplyTransform();
}

void CIcon::SetScale(float fScale)
{
    _fScale = fScale;
    // A sprite takes the scale alone. ApplyTransform would reset it to _af3dPosition, which does
    // not follow SetPosition.
    if (_b2D && _pDisplay != nullptr)
        _pDisplay->SetScale(_fScale);
    else
        ApplyTransform();
}

// Works from the stored scale, so calls compound: 1.5 applied twice to 1 gives 2.25.
void CIcon::MultiplyScale(float fFactor) { SetScale(_fScale * fFactor); }

void CIcon::SetPosition(const CPoint16& position)
{
    _Position = position;
    if (_pDisplay != nullptr)
        _pDisplay->SetPosition(Pair(position));
}

void CIcon::SetPosition(const CIntPair& position) { SetPosition(Point(position.x, position.y)); }

// Turns the icon into a screen sprite, whatever it was before. The new object is created before
// the old one is released, so an unknown type or a failed creation leaves the icon as it was.
void CIcon::SetSprite(const CString& sSpriteType)
{
    if (_pGraphics == nullptr || !_pGraphics->HasSpriteType(sSpriteType))
        return;
    CGraphicsObject* pSprite = _pGraphics->CreateGuiObject(sSpriteType, _pParent, false, CString());
    if (pSprite == nullptr)
        return;
    // Taken before ReleaseDisplay, which clears _pDisplay.
    const std::int16_t iFrameValue = _pDisplay != nullptr ? _pDisplay->GetState() : static_cast<std::int16_t>(-1);
    // Has to run while _b2D still describes the old object; with the flag set first, a scene
    // object would be released as a screen sprite.
    ReleaseDisplay();
    _b2D = true;
    _pDisplay = pSprite;
    _pGraphics->AddScreenPickable(_pDisplay, this);
    // The new sprite has none of the old one's settings, so scale, both frame values and position
    // are applied again. An idle colour returns with the next Highlight.
    _pDisplay->SetScale(_fScale);
    _pDisplay->SetFrame(static_cast<std::uint16_t>(GetState() + 1));
    _pDisplay->SetState(iFrameValue);
    SetPosition(_Position);
    // A hidden icon stays hidden through the exchange.
    if (IsShown())
        _pDisplay->Show();
}
