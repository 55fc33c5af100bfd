// CPressButton: the button variant that a scrolling window makes for its background and
// border pieces: a sprite showing frame 1 in every state but disabled (frame 4), with the
// engine button's input, a size of its own and a tooltip box shown while 0.5 < t < 2.0 s of
// hover (the tooltip text only). A window that owns it as a drag handle sets the owner.
// The element's position query stays (0, 0). Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "foundation/string.h"
#include "gui/enginebutton.h"

class CClock;
class CGraphics;
class CGraphicsObject;
class CTextBox;
struct SButtonValues;

class CPressButton : public CEngineButton
{
public:
    enum : std::uint32_t
    {
        // Pressed by the polled form while the left button is down over it.
        _STATE_HELD_ = 4
    };

    CPressButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const SButtonValues& values,
                 CGraphicsObject* pParent);

    // The owner flag.
    bool IsDragHandle() const override;
    // Detaches and hides the sprite, hides and closes the tooltip box, marks the button.
    void Close() override;
    void Show() override;
    void Hide() override;
    // Stores the position and moves the sprite, and the tooltip box to it + (30, 10).
    void SetPosition(const CPoint16& position) override;
    // The size SetSize stored.
    void GetSize(CPoint16& size) const override;
    using CEngineButton::GetSize;
    // Held (4) while the left button is down over it, OnRadioClick on its release over it,
    // OnRelease on every poll with the left button up.
    void PollInput(CMouse* pMouse) override;
    void UpdateVisual(CMouse* pMouse) override;

    // The size the sprite is drawn at, stored.
    void SetSize(std::uint16_t iWidth, std::uint16_t iHeight);
    void SetOwner(bool bOwnerFlag, CGuiElement* pWindow);
    CGuiElement* GetOwnerWindow() const { return _pOwner; }
    const CPoint16& GetButtonPosition() const { return _Position; }
    const CIntPair& GetLastPointer() const { return _LastPointer; }
    CTextBox* GetTooltipBox() const { return _pTooltip; }
    CGraphicsObject* GetSprite() const { return _pSprite; }

protected:
    ~CPressButton() override;

private:
    CGraphics* _pGraphics;          // not owned; may be null
    CPoint16 _TypePosition;
    CPoint16 _Position;
    CIntPair _LastPointer;          // recorded in hover
    CClock* _pClock;                // owned: the tooltip delay
    CTextBox* _pTooltip;            // the manager's; null for none
    bool _bOwnerFlag;
    CGuiElement* _pOwner;           // not owned
    CPoint16 _Size;
    CGraphicsObject* _pSprite;      // the graphics object's; null for an unknown sprite type
    CGraphicsObject* _pParent;      // null: the screen root
};
