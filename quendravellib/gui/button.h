// CButton: the plain button of the toolkit: one frame sprite whose frame follows the state,
// with input rules of its own in place of the engine button's. A window uses one as its
// background, the scroll bar as its slider. No caption, no sound, no shortcut.
//
// States: 0 normal (frame 1), 1 pressed (set only from outside; frame 2), 2 pointer over
// (frame 3), 3 disabled (frame 4), 4 held (pressed by the button itself; frame 2).
// Input, over the button: a double click of any button fires OnDoubleClick; a right press
// and its release fire OnRightClick with the button; a left press or release holds the
// button and fires OnPress (a held button takes further presses silently); any other
// event over it after the release turns it to pointer over and fires OnClick. Away from the
// button, a held one takes events while the left button is down and fires OnRelease when it
// is up. Disabled, it ignores presses but still reports double and right clicks.
// The per-frame step returns the button to normal whenever the left button is up (firing
// OnRelease from any other state), and fires OnClick on every frame the pointer moves while
// it is held: the scroll bar drags its slider by it. The hover frame therefore shows only
// between an event and the next step.
//
// The tooltip box of the type is made, placed and closed with the button but never shown:
// the screens' own tooltip code shows tooltips. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "gui/enginebutton.h"

class CClock;
class CGraphics;
class CGraphicsObject;
class CTextBox;

class CButton : public CEngineButton
{
public:
    enum : std::uint32_t
    {
        _STATE_HELD_ = 4,
        // The left button went down elsewhere and is held over the button (PollInput).
        _STATE_PRESS_FROM_OUTSIDE_ = 5
    };

    // The sprite of the type under the parent (the screen root for none) at the position,
    // hidden until Show; a tooltip box unless the name is empty or "NOTOOLTIP".
    CButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sSprite,
            const CString& sTooltip, const CPoint16& position, CGraphicsObject* pParent);

    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    void Update(CMouse* pMouse) override;
    bool IsDragHandle() const override;
    // Detaches and hides the sprite, hides and closes the tooltip box, marks the button.
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    // The size SetSize gave, else the sprite's.
    CPoint16 GetSize() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    // The sprite last (or first) among its parent's children, the button to the front (or
    // back) of the manager's list.
    void BringToFront() override;
    void SendToBack() override;
    // The flag also makes the sprite always hit.
    void SetModal(bool bModal) override;
    void GetSize(CPoint16& size) const override;
    // A press that began outside the button: state 5 while the left button stays down over
    // it, pointer over once it is up; then the end of the per-frame step.
    void PollInput(CMouse* pMouse) override;
    void UpdateVisual(CMouse* pMouse) override;

    // Stores the position and moves the sprite there.
    virtual void Place(const CPoint16& position);
    // Moves the sprite only; the stored position stays (dialogs place their buttons so).
    void SetPosition(std::uint32_t iPacked);
    using CEngineButton::SetPosition;
    // The size the sprite is drawn at (a resizeable sprite takes it; -1 keeps a side).
    void SetSize(std::uint16_t iWidth, std::uint16_t iHeight);
    // Set by a window whose background or handle the button is.
    void SetDragHandle(bool bDragHandle, CGuiElement* pWindow);
    CGuiElement* GetDragWindow() const { return _pDragWindow; }
    const CIntPair& GetHoverPosition() const { return _HoverPosition; }
    CTextBox* GetTooltipBox() const { return _pTooltip; }
    CGraphicsObject* GetSprite() const { return _pSprite; }

protected:
    ~CButton() override;

private:
    // Steps 2 and 3 of the per-frame update past the state's own rules.
    void FinishStep(CMouse* pMouse, std::int32_t iPointerKey);

    CGraphicsObject* _pSprite;      // the graphics object's; null for an unknown sprite type
    CGraphics* _pGraphics;          // not owned; may be null
    CPoint16 _Position;
    CIntPair _HoverPosition;        // the pointer while the state is pointer over
    CClock* _pClock;                // owned: the hover clock
    CTextBox* _pTooltip;            // the manager's; null for none
    bool _bDragHandle;
    CGuiElement* _pDragWindow;      // not owned
    CGraphicsObject* _pParent;      // null: the screen root
    std::int32_t _iPointerKey;      // 3x + 5y of the pointer at the last step
    CPoint16 _Size;                 // set by SetSize; (0, 0) until then
};
