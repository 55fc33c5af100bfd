// CGuiEditBox: the text entry field of the interface (chat, the lobby, the console, save
// names): a widget joined to the engine's edit control. The box decides which keys reach
// the control, shows the control's display text through a text sprite, and blinks a caret
// sprite ("cursor") at the control's cursor while it has the focus.
//
// Keys: only Left and Right without Ctrl and Shift, characters, Home, End and Delete
// without Shift reach the control; a character of the forbidden list (by the low 8 bits of
// the code) and Tab stay unhandled for the next widget, and so does every key while the
// box is hidden or has no focus. Backspace and Return arrive as the characters 8 and 13.
// Every mouse event over the box is swallowed; a left press asks for the focus.
//
// The caret blinks by the box's own clock: shown in the first half of each second, hidden
// in the second, and hidden after every key until the blink shows it again. The text and
// the caret are placed at the position moved by the orientation in the box's area, plus
// the border. A box whose font is unknown logs one line and shows no text (the control
// still edits). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/point16.h"
#include "foundation/string.h"
#include "gui/editbox.h"
#include "gui/guielement.h"

class CClock;
class CGraphics;
class CGraphicsObject;

class CGuiEditBox : public CGuiElement, public CEditBox
{
public:
    static constexpr const char* _CURSOR_SPRITE_ = "cursor";
    // What a password field shows for each typed character.
    static constexpr char _PASSWORD_MASK_ = '*';

    CGuiEditBox(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sTextureFile,
                const CString& sFont, std::int32_t iBorderX, std::int32_t iBorderY, const CPoint16& position,
                const CString& sText, const CPoint16& size, CGraphicsObject* pParent, std::int32_t iOrientation,
                std::int32_t iAreaWidth, std::int32_t iAreaHeight);

    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    // The blink and the caret's place, while shown and focused.
    void Update(CMouse* pMouse) override;
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    // The type's size.
    CPoint16 GetSize() const override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool CanTakeFocus() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void BringToFront() override;
    void SendToBack() override;

    // Focused without showing the caret (the blink shows it); ClearFocus leaves it as it is.
    void SetFocus();
    void ClearFocus() { _bFocused = false; }
    bool IsFocused() const { return _bFocused; }
    CPoint16 GetTypePosition() const { return _TypePosition; }
    // The control's display text laid out again; after a change through the control.
    void RefreshText();
    const CString& GetFontName() const { return _sFont; }
    void AddForbiddenChar(char c);
    // A password field: its text kept as typed (GetRawText), shown and measured as one mask
    // character per typed one, and never copied to the clipboard.
    void SetPassword(bool bPassword);
    // Where the text sprite's and the caret's top-left corners stand.
    CIntPair GetTextCorner() const;
    CIntPair GetCaretCorner();
    CGraphicsObject* GetTextObject() const { return _pTextObject; }
    CGraphicsObject* GetCaret() const { return _pCursor; }

protected:
    ~CGuiEditBox() override;

private:
    // The position moved by the orientation in the area.
    CIntPair GetBasePoint() const;
    void PlaceCaret();
    void ShowCaret(bool bShow);

    CGraphics* _pGraphics;              // not owned; may be null
    CGraphicsObject* _pTextObject;      // the graphics object's; null without a font
    CGraphicsObject* _pCursor;          // the graphics object's; null without the sprite type
    CString _sFont;
    CString _sTextureFile;
    std::int32_t _iBorderX;
    std::int32_t _iBorderY;
    CPoint16 _TypePosition;             // signed halves
    CPoint16 _Position;                 // signed halves
    CPoint16 _Size;
    bool _bFocused;
    std::int32_t _iBlinkPhase;          // 0 the caret shows, 1 it hides
    std::int32_t _iPreviousPhase;
    CClock* _pClock;                    // owned
    std::int32_t _iOrientation;
    std::int32_t _iAreaWidth;
    std::int32_t _iAreaHeight;
    CGraphicsObject* _pParent;          // null for the screen root
    bool _bTextChanged;                 // a key reached the control since the last Update
    std::vector<unsigned char> _acForbidden;
};
