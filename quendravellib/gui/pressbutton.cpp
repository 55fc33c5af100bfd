#include "gui/pressbutton.h"

#include "gui/buttontype.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "shell/clock.h"
#include "shell/mouse.h"
#include "shell/systemfactory.h"

using namespace WidgetDisplay;

CPressButton::CPressButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const SButtonValues& values,
                           CGraphicsObject* pParent)
    : CEngineButton(pType, pManager),
      _pGraphics(pGraphics),
      _TypePosition(values.position),
      _Position(values.position),
      _pClock(GetSystemFactory()->CreateClock()),
      _pTooltip(nullptr),
      _bOwnerFlag(false),
      _pOwner(nullptr),
      _pSprite(nullptr),
      _pParent(pParent)
{
    if (_pGraphics != nullptr)
    {
        _pSprite = _pGraphics->CreateGuiObject(values.sSprite, pParent, false, CString());
        if (_pSprite != nullptr)
        {
            _pGraphics->AddScreenPickable(_pSprite, this);
            _pSprite->SetPosition(Pair(_Position));
            _pSprite->SetFrame(1);
        }
    }
    _pTooltip = MakeTooltip(pManager, values.sTooltip);
    if (_pTooltip != nullptr)
    {
        _pTooltip->Hide();
        _pTooltip->SetPriority(10.0f);
        PlaceTooltip(_pTooltip, values.sTooltipText, _Position);
    }
}

CPressButton::~CPressButton()
{
    Release(_pGraphics, _pSprite, this);
    delete _pClock;
}

bool CPressButton::IsDragHandle() const { return _bOwnerFlag; }

void CPressButton::SetOwner(bool bOwnerFlag, CGuiElement* pWindow)
{
    _bOwnerFlag = bOwnerFlag;
    _pOwner = pWindow;
}

void CPressButton::Close()
{
    Withdraw(_pSprite);
    // The box is the manager's: closed with the button, not left unused until the screen ends.
    CloseTooltip(_pTooltip);
    CGuiElement::Close();
}

void CPressButton::Show()
{
    SetShown(true);
    if (_pSprite != nullptr)
        _pSprite->Show();
}

void CPressButton::Hide()
{
    SetShown(false);
    if (_pSprite != nullptr)
        _pSprite->Hide();
    ShowTooltip(_pTooltip, false);
}

void CPressButton::SetPosition(const CPoint16& position)
{
    _Position = position;
    if (_pSprite != nullptr)
        _pSprite->SetPosition(Pair(position));
    if (_pTooltip != nullptr)
        PlaceTooltip(_pTooltip, _pTooltip->GetText(), position);
}

void CPressButton::GetSize(CPoint16& size) const { size = _Size; }

void CPressButton::SetSize(std::uint16_t iWidth, std::uint16_t iHeight)
{
    _Size = CPoint16(iWidth, iHeight);
    SetDrawnSize(_pSprite, iWidth, iHeight);
}

void CPressButton::PollInput(CMouse* pMouse)
{
    const bool bLeftDown = pMouse != nullptr && pMouse->IsLeftDown();
    const bool bAnyDown = bLeftDown || (pMouse != nullptr && (pMouse->IsRightDown() || pMouse->IsMiddleDown()));
    if (IsMouseOver())
    {
        if (!bLeftDown && (GetState() == _STATE_PRESSED_ || GetState() == _STATE_HELD_))
        {
            SetState(_STATE_HOVER_);
            Fire3();
        }
        if (bLeftDown)
            SetState(_STATE_HELD_);
        if (!bAnyDown)
            SetState(_STATE_HOVER_);
    }
    else if (GetState() == _STATE_PRESSED_ && !bLeftDown)
        SetState(_STATE_NORMAL_);
    if (!bLeftDown)
    {
        SetState(_STATE_NORMAL_);
        Fire5();
    }
    else if (GetState() == _STATE_HELD_)
        Fire3();
    UpdateVisual(pMouse);
}

void CPressButton::UpdateVisual(CMouse* pMouse)
{
    const std::uint32_t iState = GetState();
    if (iState == _STATE_DISABLED_)
    {
        if (_pSprite != nullptr)
            _pSprite->SetFrame(4);
        _pClock->Reset();
        return;
    }
    if (_pSprite != nullptr)
        _pSprite->SetFrame(1);
    if (iState != _STATE_HOVER_)
    {
        ShowTooltip(_pTooltip, false);
        _pClock->Reset();
        return;
    }
    if (pMouse != nullptr)
        _LastPointer = pMouse->GetPosition();
    if (_pClock->Now() == 0.0)
        _pClock->Start();
    const double t = _pClock->Now();
    ShowTooltip(_pTooltip, t > 0.5 && t < 2.0);
}
