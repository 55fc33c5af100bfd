// CThreeDGuiView: the widget of a window's `threeDguiType` child: a rectangle in which the
// window's owner draws (its graphics object calls the owner's draw member each time it is
// drawn) and whose input the owner hears (every event the manager hands the view goes to
// the view's callbacks while its mouse-over flag is set). Show and Hide both set that flag;
// it stays until the manager clears it after the view's next step. The view never becomes
// the manager's hovered widget.
//
// CThreeDGuiGraphic: the view's graphics object, a group whose hit rectangle is the view's
// size from its placement's translation, edges included (the translation's y taken as it
// is, unlike the plain group's). Main thread only.
#pragma once

#include <cstdint>

#include "foundation/list.h"
#include "gui/guielement.h"
#include "gui/panelbase.h"
#include "render/groupobject.h"

class CGraphics;

class CThreeDGuiGraphic : public CGroupObject
{
public:
    using FDraw = void (CPanelBase::*)();

    explicit CThreeDGuiGraphic(const CPoint16Value& referenceSize);
    ~CThreeDGuiGraphic() override;

    // The owner's draw member, when one is bound; nothing of its own.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;

    // Null owner: nothing is drawn.
    void BindDraw(CPanelBase* pOwner, FDraw pDraw);
    CPanelBase* GetDrawOwner() const { return _pDrawOwner; }

private:
    FDraw _pDrawFunction;       // null until bound
    CPanelBase* _pDrawOwner;    // not owned; null until bound
};

class CThreeDGuiView : public CGuiElement, public CPanelBase
{
public:
    // The graphic under the parent (the screen root for none), w by h at (x, y), shown; the
    // widget itself hidden until Show.
    CThreeDGuiView(CGuiType* pType, CGuiManager* pManager, CGraphicsObject* pParent, std::int32_t iWidth,
                   std::int32_t iHeight, std::int32_t iX, std::int32_t iY);

    // The flag only.
    void SetMouseOver() override;
    // Every callback, while the mouse-over flag is set.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    void Update(CMouse* pMouse) override;
    void Show() override;
    void Hide() override;
    void SetFrame(std::int32_t iFrame) override;
    std::int32_t GetFrame() const override;
    void SetParentObject(CGraphicsObject* pParent) override;

    void AddListener(CGuiCallback* pListener);
    bool RemoveListener(CGuiCallback* pListener);
    // The graphic shown or hidden; the widget's flags stay.
    void ShowGraphic();
    void HideGraphic();
    CThreeDGuiGraphic* GetGraphic() const { return _pGraphic; }
    std::int32_t GetX() const { return _nX; }
    std::int32_t GetY() const { return _nY; }
    std::int32_t GetWidth() const { return _nWidth; }
    std::int32_t GetHeight() const { return _nHeight; }

protected:
    ~CThreeDGuiView() override;

private:
    CGraphicsObject* _pParent;          // what the graphic hangs under; null: the screen root
    CThreeDGuiGraphic* _pGraphic;       // owned; released through the graphics object
    CGraphics* _pGraphics;              // the manager's; may be null
    std::int32_t _nWidth;
    std::int32_t _nHeight;
    std::int32_t _nX;
    std::int32_t _nY;
    CList<CGuiCallback*> _Listeners;    // not owned
};
