// CEngineButton: the base of every button widget. It keeps the button state, turns the
// events the GUI manager hands it into listener events, and leaves the drawing of each
// state to the derived class (UpdateVisual).
//
// States: 0 normal, 1 pressed (the left button went down over it and is held), 2 hover
// (also right after a click), 3 disabled (ignores all input until Enable or SetState).
// Input, acted on only while the pointer is over the button (the first matching row wins):
// left down presses (OnPress); left up over a pressed button clicks (OnClick at every
// listener, then OnClicked at every listener, then OnActivated); a double click of any
// button fires OnDoubleClick and leaves it normal; a right press and release over it fires
// OnRightClick. A key whose code matches the shortcut's in the low 8 bits clicks wherever
// the pointer is, whatever the message, and leaves the state. A shown modal button
// swallows every event, disabled or not.
// While held (the blinker) the per-frame step leaves the state alone.
#pragma once

#include <cstdint>

#include "gui/guiclickable.h"

class CEngineButton : public CGuiClickable
{
public:
    enum : std::uint32_t
    {
        _STATE_NORMAL_ = 0,
        _STATE_PRESSED_ = 1,
        _STATE_HOVER_ = 2,
        _STATE_DISABLED_ = 3
    };

    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    // The state's upkeep from the pointer, then UpdateVisual.
    void Update(CMouse* pMouse) override;
    // Each button hides and releases its own display objects.
    void Close() override = 0;
    void SetFrame(std::int32_t iFrame) override;
    std::int32_t GetFrame() const override;

    std::uint32_t GetState() const override;
    // No event.
    void SetState(std::uint32_t iState) override;
    // Disabled becomes normal; other states stay.
    void Enable() override;
    void Disable() override;
    void Set3dPosition(float fX, float fY, float fZ) override;
    void SetPosition(const CPoint16& position) override;
    void SetText(const CString& sText, const CString& sFont) override;
    CString GetFont() const override;
    // The state from polling the mouse instead of events; nothing calls it but derived
    // widgets.
    virtual void PollInput(CMouse* pMouse);
    // After a click or a double click.
    virtual void OnActivated();
    // Shows the sprite of the current state.
    virtual void UpdateVisual(CMouse* pMouse) = 0;

    bool IsHeld() const { return _bHeld; }
    void SetHeld(bool bHeld) { _bHeld = bHeld; }
    bool IsRightPressed() const { return _bRightPressed; }

protected:
    CEngineButton(CGuiType* pType, CGuiManager* pManager);
    ~CEngineButton() override;

    // The right-press flag, for widgets with input rules of their own.
    void SetRightPressed(bool bPressed) { _bRightPressed = bPressed; }

    std::uint32_t _iShownState;     // the derived class's own: the state it last showed

private:
    // A click by the shortcut key.
    bool MatchesShortcut(const CInputEvent& event) const;

    std::uint32_t _nState;
    bool _bHeld;                    // the per-frame step leaves the state alone
    bool _bRightPressed;            // a right press began over the button
};
