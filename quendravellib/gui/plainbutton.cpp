#include "gui/plainbutton.h"

#include "gui/buttontype.h"
#include "gui/guimanager.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"

using namespace WidgetDisplay;

CPlainButton::CPlainButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const SButtonValues& values,
                           CGraphicsObject* pParent)
    : CEngineButton(pType, pManager),
      _pGraphics(pGraphics),
      _Position(values.position),
      _TypePosition(values.position),
      _pSprite(nullptr),
      _pParent(pParent)
{
    if (_pGraphics == nullptr)
        return;
    _pSprite = _pGraphics->CreateGuiObject(values.sSprite, pParent, false, CString());
    if (_pSprite == nullptr)
        return;
    _pGraphics->AddScreenPickable(_pSprite, this);
    _pSprite->SetPosition(Pair(_Position));
    _pSprite->SetFrame(1);
}

CPlainButton::~CPlainButton() { Release(_pGraphics, _pSprite, this); }

void CPlainButton::Close()
{
    Withdraw(_pSprite);
    CGuiElement::Close();
}

void CPlainButton::Show()
{
    SetShown(true);
    if (_pSprite != nullptr)
        _pSprite->Show();
}

void CPlainButton::Hide()
{
    SetShown(false);
    if (_pSprite != nullptr)
        _pSprite->Hide();
}

CPoint16 CPlainButton::GetSize() const { return SizeOf(_pSprite); }

CPoint16 CPlainButton::GetScreenPosition() const { return ScreenPositionOf(_pSprite); }

void CPlainButton::SetParentObject(CGraphicsObject* pParent)
{
    _pParent = pParent;
    if (_pGraphics != nullptr)
        Reattach(*_pGraphics, _pSprite, pParent);
}

void CPlainButton::BringToFront() { WidgetDisplay::BringToFront(*this, _pGraphics, _pSprite, _pParent); }

void CPlainButton::SendToBack() { WidgetDisplay::SendToBack(*this, _pGraphics, _pSprite, _pParent); }

void CPlainButton::SetPosition(const CPoint16& position)
{
    _Position = position;
    if (_pSprite != nullptr)
        _pSprite->SetPosition(Pair(position));
}

void CPlainButton::SetSize(std::uint16_t iWidth, std::uint16_t iHeight)
{
    SetDrawnSize(_pSprite, iWidth, iHeight);
}

void CPlainButton::UpdateVisual(CMouse*)
{
    if (_pSprite != nullptr && GetState() <= _STATE_DISABLED_)
        _pSprite->SetFrame(static_cast<std::uint16_t>(GetState() + 1));
}
