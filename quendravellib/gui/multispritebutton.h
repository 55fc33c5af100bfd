// CMultiSpriteButton: the button whose whole look is one display object with a frame per
// state (1 normal, 2 pressed, 3 hover, 4 disabled), with the engine button's input. It adds
// state sounds, a caption, a shortcut from the type's key name and a tooltip shown while
// the pointer rests on it.
//
// The display object: a font text object for a caption with a font and no sprite (text
// only; frames show nothing), a text sprite (the caption on the sprite's texture) for a
// caption with a font and a sprite, else the sprite. A type that gives none of them, or an
// unknown sprite, gets an empty font text object of the button's size and one logged line.
// The sprite and the text sprite stand at the position moved by the orientation in the
// button's area; the font text object places its text by the orientation itself.
//
// Sounds are found by name when the button is made (an unknown name is logged by the
// look-up and plays nothing; an empty click sound takes the sprite type's): the hover sound
// plays and OnFrameChange fires once as the pointer arrives, the normal and the pressed
// sound once as the button comes to that state, the click sound after a click. The tooltip
// box shows the tooltip text after 0.5 s of hover and the delayed text after 2.0 s (at
// exactly 2.0 nothing changes); any other state hides it. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/point16.h"
#include "foundation/string.h"
#include "gui/enginebutton.h"

class CClock;
class CGraphics;
class CGraphicsObject;
class CMaterialInfo;
class CTextBox;
struct SButtonValues;

class CMultiSpriteButton : public CEngineButton
{
public:
    CMultiSpriteButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const SButtonValues& values,
                       CGraphicsObject* pParent, std::int32_t iAreaWidth, std::int32_t iAreaHeight);

    // Hides, closes and forgets the tooltip box; detaches and hides the display object.
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    // The frame value of the display object.
    void SetFrame(std::int32_t iFrame) override;
    std::int32_t GetFrame() const override;
    CPoint16 GetSize() const override;
    CPoint16 GetScreenPosition() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void BringToFront() override;
    void SendToBack() override;
    void SetModal(bool bModal) override;
    // Stores the position and places the display object.
    void SetPosition(const CPoint16& position) override;
    // The caption, laid out with the font named (the caption font for none); without any
    // font only the caption changes.
    void SetText(const CString& sText, const CString& sFont) override;
    CString GetFont() const override;
    // A display object of the sprite type in place of the old one, when the type exists.
    void SetSprite(const CString& sSpriteType) override;
    const CString& GetText() const override;
    void GetSize(CPoint16& size) const override;
    // The click sound.
    void OnActivated() override;
    void UpdateVisual(CMouse* pMouse) override;

    // The display of each state.
    virtual void ShowNormal();
    virtual void ShowPressed();
    virtual void ShowHover();
    virtual void ShowDisabled();

    const CPoint16& GetTypePosition() const { return _TypePosition; }
    void SetTypePosition(const CPoint16& position) { _TypePosition = position; }
    // Pixels cut off each side of the display object when it is drawn.
    void SetClip(std::int16_t iRight, std::int16_t iBottom, std::int16_t iLeft, std::int16_t iTop);
    CGraphicsObject* GetDisplayObject() const { return _pDisplay; }
    CTextBox* GetTooltipBox() const { return _pTooltip; }
    std::int32_t GetShownFrame() const { return _nFrame; }
    // The sounds' ids; -1 for none.
    std::int32_t GetOverSound() const { return _iOverSound; }
    std::int32_t GetUpSound() const { return _iUpSound; }
    std::int32_t GetDownSound() const { return _iDownSound; }
    std::int32_t GetClickSound() const { return _iClickSound; }

protected:
    ~CMultiSpriteButton() override;

    CGraphics* GetGraphics() const { return _pGraphics; }

private:
    // The display object for a sprite type name, or null; placed, registered and framed.
    CGraphicsObject* MakeDisplay(const CString& sSprite);
    void PlaceDisplay();
    // The state frame on the display object; whether the button arrives in it.
    bool ShowFrame(std::int32_t iFrame);

    CGraphics* _pGraphics;          // not owned; may be null
    CPoint16 _Position;
    CPoint16 _TypePosition;
    CClock* _pClock;                // owned: the tooltip delay
    CGraphicsObject* _pDisplay;     // the graphics object's, or owned (the font text object)
    bool _bFontText;                // the display object is a font text object
    CTextBox* _pTooltip;            // the manager's; null for none
    CString _sTooltip;
    CString _sTooltipText;
    CString _sDelayedTooltipText;
    CString _sCaption;
    CMaterialInfo* _pFont;          // the caption font; not owned, may be null
    CString _sFont;
    CGraphicsObject* _pParent;      // null: the screen root
    std::int32_t _iOrientation;
    std::int32_t _iAreaWidth;
    std::int32_t _iAreaHeight;
    std::int32_t _iFormat;
    std::int32_t _iOverSound;
    std::int32_t _iUpSound;
    std::int32_t _iDownSound;
    std::int32_t _iClickSound;
    std::int32_t _nFrame;           // the state frame last shown
    std::int32_t _iFrameValue;      // SetFrame's
    CPoint16 _Size;                 // the type's
};
