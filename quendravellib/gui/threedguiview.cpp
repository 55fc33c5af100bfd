/*
 * Gives a window a rectangle that its owner draws in and hears input from. The view creates the
 * graphic, hangs it in the graphics tree and records it for picking. Each render of the graphic
 * then calls the bound draw member, and input handed to the view goes on to its listeners. With no
 * manager or graphics object there is no graphic, but the view still answers its size and
 * position.
 */
#include "gui/threedguiview.h"

#include "gui/guimanager.h"
#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/matrix4.h"

CThreeDGuiGraphic::CThreeDGuiGraphic(const CPoint16Value& referenceSize)
    : CGroupObject(referenceSize), _pDrawFunction(nullptr), _pDrawOwner(nullptr)
{
}

CThreeDGuiGraphic::~CThreeDGuiGraphic() = default;

void CThreeDGuiGraphic::Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    if (_pDrawOwner != nullptr && _pDrawFunction != nullptr)
        (_pDrawOwner->*_pDrawFunction)();
}

// Edges count as inside: with the origin at (100.7, 50) and a 200 by 30 rectangle, x from 100 to
// 300 and y from 50 to 80 hit. The answer is a plain 1 or 0, not a distance, and pHit is not
// written.
float CThreeDGuiGraphic::HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    // The placement's translation is centred on the reference screen, as every screen
    // object's is; the rectangle is tested in the screen's pixels, where the owner draws.
    const CVector2 origin = GetPositionForSize(GetSize());
    const float fLeft = static_cast<float>(static_cast<std::int16_t>(origin.x));
    const float fTop = static_cast<float>(static_cast<std::int16_t>(origin.y));
    const CPoint16Value size{static_cast<std::uint16_t>(_HitWidth), static_cast<std::uint16_t>(_HitHeight)};
    const bool bInside = fLeft <= fX && fX <= fLeft + size.x && fTop <= fY && fY <= fTop + size.y;
    return bInside ? 1.0f : 0.0f;
}

// Render calls the owner through this raw pointer, so an owner that goes before the graphic must
// first be unbound with null.
void CThreeDGuiGraphic::BindDraw(CPanelBase* pOwner, FDraw pDraw)
{
    _pDrawOwner = pOwner;
    _pDrawFunction = pDraw;
}

CThreeDGuiView::CThreeDGuiView(CGuiType* pType, CGuiManager* pManager, CGraphicsObject* pParent,
                               std::int32_t iWidth, std::int32_t iHeight, std::int32_t iX, std::int32_t iY)
    : CGuiElement(pType, pManager),
      _pParent(pParent),
      _pGraphic(nullptr),
      _pGraphics(pManager != nullptr ? pManager->GetGraphics() : nullptr),
      _nWidth(iWidth),
      _nHeight(iHeight),
      _nX(iX),
      _nY(iY)
{
    if (_pGraphics == nullptr)
        return;
    const CIntPair screen = _pGraphics->GetScreenSize();
    // The reference size is the whole screen; the view's own rectangle is given separately, as the
    // hit size.
    _pGraphic = new CThreeDGuiGraphic(
        CPoint16Value{static_cast<std::uint16_t>(screen.x), static_cast<std::uint16_t>(screen.y)});
    _pGraphic->AttachTo(WidgetDisplay::NodeOf(*_pGraphics, _pParent));
    _pGraphic->SetHitSize(static_cast<std::int16_t>(iWidth), static_cast<std::int16_t>(iHeight));
    _pGraphic->SetPosition(CIntPair(iX, iY));
    _pGraphics->AddScreenPickable(_pGraphic, this);
    _pGraphic->Show();
}

CThreeDGuiView::~CThreeDGuiView()
{
    if (_pGraphic != nullptr)
    {
        // The pick record names both the graphic and this view, so it is removed before the
        // graphic is released. _pGraphics needs no test here: a graphic is made only when it is
        // not null.
        _pGraphic->Hide();
        _pGraphic->Detach();
        _pGraphics->RemoveScreenPickable(_pGraphic, this);
        _pGraphics->ReleaseObject(_pGraphic, false);
    }
}

void CThreeDGuiView::SetMouseOver() { SetMouseOverFlag(true); }

void CThreeDGuiView::HandleInput(CInputEvent& event, CMouse* pMouse)
{
    if (!IsMouseOver())
        return;
    _Listeners.Walk([&](CList<CGuiCallback*>::CNode* pNode) { pNode->GetValue()->Invoke(event, pMouse); });
}

void CThreeDGuiView::Update(CMouse*) {}

void CThreeDGuiView::Show()
{
    ShowGraphic();
    SetMouseOverFlag(true);
    SetShown(true);
}

void CThreeDGuiView::Hide()
{
    HideGraphic();
    SetMouseOverFlag(true);
    SetShown(false);
}

void CThreeDGuiView::SetFrame(std::int32_t) {}

std::int32_t CThreeDGuiView::GetFrame() const { return -1; }

// The parent is recorded even without a graphic; null hangs the graphic under the screen root.
void CThreeDGuiView::SetParentObject(CGraphicsObject* pParent)
{
    _pParent = pParent;
    if (_pGraphic != nullptr && _pGraphics != nullptr)
        WidgetDisplay::Reattach(*_pGraphics, _pGraphic, pParent);
}

void CThreeDGuiView::AddListener(CGuiCallback* pListener) { _Listeners.AddTail(pListener); }

bool CThreeDGuiView::RemoveListener(CGuiCallback* pListener) { return _Listeners.Remove(_Listeners.Find(pListener)); }

void CThreeDGuiView::ShowGraphic()
{
    if (_pGraphic != nullptr)
        _pGraphic->Show();
}

void CThreeDGuiView::HideGraphic()
{
    if (_pGraphic != nullptr)
        _pGraphic->Hide();
}
