// CCheckBox: a two-state toggle drawn as a sprite of frames 1 unchecked, 2 checked, 4
// disabled, with an optional tooltip box shown while the pointer rests on it. It is also the
// member of a radio group, which marks it and listens to it.
//
// States: 0 unchecked, 1 checked, 2 hovered while unchecked, 3 disabled. A left press over
// it (disabled: nothing) checks an unchecked box and fires OnClick then OnPress, unchecks a
// checked one with OnRadioClick, and leaves a checked radio member checked; the press is
// taken in every case. Check, CheckAndNotify, Uncheck and Reset change the state without
// redrawing: the frame follows at the next per-frame step. Reset leaves a disabled radio
// member as it is.
//
// The sprite is a text sprite when the type names a font (the caption is drawn into it),
// else the sprite of the type; it stands at the position moved by the orientation in the
// box's area (no centring of text here), hidden until Show. The tooltip box (none for an
// empty name or "NOTOOLTIP") stands at the raw position + (30, 10), priority 10, and is
// closed with the box. It shows the tooltip text while 0.5 < t < 2.0 s of hover and the
// delayed text after; exactly 2.0 changes nothing.
//
// A box and its radio group may be deleted in either order: the one that goes first undoes
// the link. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/point16.h"
#include "foundation/string.h"
#include "gui/guielement.h"
#include "gui/guieventsource.h"

class CClock;
class CGraphics;
class CGraphicsObject;
class CMaterialInfo;
class CRadioButtonGroup;
class CTextBox;
struct SButtonValues;

class CCheckBox : public CGuiElement, public CGuiEventSource
{
public:
    enum : std::int32_t
    {
        _STATE_UNCHECKED_ = 0,
        _STATE_CHECKED_ = 1,
        _STATE_HOVER_ = 2,
        _STATE_DISABLED_ = 3
    };

    CCheckBox(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const SButtonValues& values,
              CGraphicsObject* pParent, std::int32_t iAreaWidth, std::int32_t iAreaHeight);

    // The click rule.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    // The hover rule, then UpdateLook.
    void Update(CMouse* pMouse) override;
    // Detaches and hides the sprite, hides the tooltip text and closes its box, marks the box.
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    CPoint16 GetSize() const override;
    void SetParentObject(CGraphicsObject* pParent) override;

    // Stores the packed position (x low, y high, signed) and places the sprite.
    virtual void SetPosition(std::uint32_t iPosition);
    virtual void GetSpriteTextSize(CPoint16& size) const;
    // The frame, the tooltip and the hover clock for the state.
    virtual void UpdateLook();

    void Check();
    // Checked, a radio member marks a pending radio click, then OnClick.
    void CheckAndNotify();
    // Unchecked, then OnRadioClick, even when it already was.
    void Uncheck();
    void Reset();
    void Disable();
    void Enable();
    bool IsChecked() const { return _iState == _STATE_CHECKED_; }
    std::int32_t GetState() const { return _iState; }
    // The pending radio click, cleared.
    bool TakeRadioClick();
    // The caption drawn into the sprite with the font named (the type's font for none).
    void SetCaption(const CString& sText, const CString& sFont);
    const CString& GetCaption() const { return _sCaption; }
    void SetRadioMember(bool bMember) { _bRadioMember = bMember; }
    bool IsRadioMember() const { return _bRadioMember; }
    // The group the box is a member of; null for none. Only the group sets it.
    void SetRadioGroup(CRadioButtonGroup* pGroup) { _pGroup = pGroup; }
    CRadioButtonGroup* GetRadioGroup() const { return _pGroup; }
    CGraphicsObject* GetSprite() const { return _pSprite; }
    CTextBox* GetTooltipBox() const { return _pTooltip; }

protected:
    ~CCheckBox() override;

private:
    void PlaceSprite();

    std::int32_t _iState;
    CGraphicsObject* _pSprite;      // the graphics object's; null for an unknown sprite type
    CGraphics* _pGraphics;          // not owned; may be null
    CPoint16 _Position;
    CPoint16 _BasePosition;         // the type's
    CClock* _pClock;                // owned: how long the pointer has rested on the box
    CTextBox* _pTooltip;            // the manager's; null for none
    CString _sTooltip;
    CString _sTooltipText;
    CString _sDelayedTooltipText;
    bool _bRadioMember;
    bool _bRadioClickPending;
    CString _sCaption;
    CMaterialInfo* _pFont;          // the type's font; not owned, may be null
    std::int32_t _iFormat;
    std::int32_t _iOrientation;
    std::int32_t _iAreaWidth;
    std::int32_t _iAreaHeight;
    CGraphicsObject* _pParent;      // null: the screen root
    CRadioButtonGroup* _pGroup;     // not owned
};
