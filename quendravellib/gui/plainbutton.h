// CPlainButton: the plain button variant (CreateButtonVariant; the scroll bar's track): a
// sprite whose frame follows the engine button's state, 1 normal, 2 pressed, 3 hover, 4
// disabled. No sound, no caption, no tooltip: the type's tooltip is not made, since the
// button would never show it. The element's position query stays (0, 0); the button's own
// position is GetButtonPosition. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/point16.h"
#include "gui/enginebutton.h"

class CGraphics;
class CGraphicsObject;
struct SButtonValues;

class CPlainButton : public CEngineButton
{
public:
    // The sprite of the type under the parent (the screen root for none) at the type's
    // position, hidden until Show.
    CPlainButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const SButtonValues& values,
                 CGraphicsObject* pParent);

    // Detaches and hides the sprite, marks the button.
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetSize() const override;
    using CEngineButton::GetSize;
    // The sprite's place on the screen.
    CPoint16 GetScreenPosition() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void BringToFront() override;
    void SendToBack() override;
    // Stores the position and moves the sprite there.
    void SetPosition(const CPoint16& position) override;
    void UpdateVisual(CMouse* pMouse) override;

    // The size the sprite is drawn at (a resizeable sprite takes it).
    void SetSize(std::uint16_t iWidth, std::uint16_t iHeight);
    const CPoint16& GetButtonPosition() const { return _Position; }
    const CPoint16& GetTypePosition() const { return _TypePosition; }
    void SetTypePosition(const CPoint16& position) { _TypePosition = position; }
    CGraphicsObject* GetSprite() const { return _pSprite; }

protected:
    ~CPlainButton() override;

private:
    CGraphics* _pGraphics;          // not owned; may be null
    CPoint16 _Position;
    CPoint16 _TypePosition;
    CGraphicsObject* _pSprite;      // the graphics object's; null for an unknown sprite type
    CGraphicsObject* _pParent;      // null: the screen root
};
