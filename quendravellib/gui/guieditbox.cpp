/*
 * Joins an edit control to a text sprite and a caret sprite. A key that HandleInput accepts goes
 * to the control, and RefreshText then lays out the control's display text in the sprite; the
 * caret follows in the next Update, which also blinks it. The sprites are made only with a
 * graphics object and either may be null, so their uses test for that. Without the focus flag,
 * keys and blinking are ignored.
 */
#include "gui/guieditbox.h"

#include <algorithm>
#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/guimanager.h"
#include "gui/guitype.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "shell/clock.h"
#include "shell/inputevent.h"
#include "shell/systemfactory.h"

namespace
{
CMaterialInfo* FindFont(CGraphics* pGraphics, const CString& sFont)
{
    return pGraphics != nullptr ? pGraphics->GetFont(sFont) : nullptr;
}

// A side of the text area: at least a pixel, so that wrapping has room.
std::uint16_t AreaSide(std::int32_t iSize, std::int32_t iBorder)
{
    // A size of 100 with a border of 8 leaves 84; a size of 10 leaves -6, which is raised to 1.
    return static_cast<std::uint16_t>(std::clamp(iSize - 2 * iBorder, 1, 0xFFFF));
}

// Coordinates are kept in unsigned 16-bit halves: 65516 is read back as -20.
std::int32_t Signed(std::uint16_t iValue) { return static_cast<std::int16_t>(iValue); }
}

// The manager must not be null, since its copy buffer goes to the control. The previous phase
// starts at 1 and the current one at 0, so the first focused Update that finds phase 0 sees a
// change and shows the caret.
CGuiEditBox::CGuiEditBox(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sTextureFile,
                         const CString& sFont, std::int32_t iBorderX, std::int32_t iBorderY, const CPoint16& position,
                         const CString& sText, const CPoint16& size, CGraphicsObject* pParent,
                         std::int32_t iOrientation, std::int32_t iAreaWidth, std::int32_t iAreaHeight)
    : CGuiElement(pType, pManager),
      CEditBox(&pManager->CopyBuffer(), FindFont(pGraphics, sFont)),
      _pGraphics(pGraphics),
      _pTextObject(nullptr),
      _pCursor(nullptr),
      _sFont(sFont),
      _sTextureFile(sTextureFile),
      _iBorderX(iBorderX),
      _iBorderY(iBorderY),
      _TypePosition(position),
      _Position(position),
      _Size(size),
      _bFocused(false),
      _iBlinkPhase(0),
      _iPreviousPhase(1),
      _pClock(GetSystemFactory()->CreateClock()),
      _iOrientation(iOrientation),
      _iAreaWidth(iAreaWidth),
      _iAreaHeight(iAreaHeight),
      _pParent(pParent),
      _bTextChanged(false)
{
    SetAreaSize(AreaSide(Signed(size.x), iBorderX), AreaSide(Signed(size.y), iBorderY));
    CEditBox::SetText(sText);
    _pClock->Start();
    if (_pGraphics == nullptr)
        return;
    const CString sName = pType != nullptr ? pType->GetName() : CString("editBox");
    if (GetFont() == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Edit box \"" << sName << "\": no font named \"" << sFont << "\"; its text is not shown." << std::endl;
    else
    {
        _pTextObject = _pGraphics->CreateTextGuiObject(sName, GetShownText(), sFont, sTextureFile, Signed(size.x),
                                                       Signed(size.y), iBorderX, iBorderY, pParent, 0, false);
        if (_pTextObject != nullptr)
        {
            _pTextObject->SetPosition(GetTextCorner());
            // As pick listener the box gets its mouse-over flag, without which HandleInput ignores
            // mouse events.
            _pGraphics->AddScreenPickable(_pTextObject, this);
        }
    }
    _pCursor = _pGraphics->CreateGuiObject(CString(_CURSOR_SPRITE_), pParent, false, CString());
    if (_pCursor != nullptr)
    {
        _pCursor->Hide();
        PlaceCaret();
    }
}

CGuiEditBox::~CGuiEditBox()
{
    if (_pTextObject != nullptr)
    {
        // A sprite exists only if _pGraphics was not null, so the pointer needs no test here.
        _pGraphics->RemoveScreenPickable(_pTextObject, this);
        _pGraphics->ReleaseObject(_pTextObject, false);
    }
    if (_pCursor != nullptr)
        _pGraphics->ReleaseObject(_pCursor, false);
    delete _pClock;
}

CIntPair CGuiEditBox::GetBasePoint() const
{
    // With position (10, -20), orientation 2 and an area height of 600 the base is (10, 580);
    // borders of 4 then put the text corner at (14, 584).
    return Anchor(Signed(_Position.x), Signed(_Position.y), _iOrientation, _iAreaWidth, _iAreaHeight);
}

CIntPair CGuiEditBox::GetTextCorner() const
{
    const CIntPair base = GetBasePoint();
    return CIntPair(base.x + _iBorderX, base.y + _iBorderY);
}

CIntPair CGuiEditBox::GetCaretCorner()
{
    const CIntPair corner = GetTextCorner();
    const CIntPair pixel = GetCursorPixel();
    return CIntPair(corner.x + pixel.x, corner.y + pixel.y);
}

void CGuiEditBox::PlaceCaret()
{
    if (_pCursor != nullptr)
        _pCursor->SetPosition(GetCaretCorner());
}

void CGuiEditBox::ShowCaret(bool bShow)
{
    if (_pCursor == nullptr)
        return;
    if (bShow)
        _pCursor->Show();
    else
        _pCursor->Hide();
}

void CGuiEditBox::HandleInput(CInputEvent& event, CMouse*)
{
    if (event.GetKind() == CInputEvent::_KIND_DEVICE_)
    {
        if (!IsMouseOver())
            return;
        if (event.GetValue() == CInputEvent::_BUTTON_LEFT_
            && (event.GetCode() == CInputEvent::_CODE_BUTTON_PRESSED_
                || event.GetCode() == CInputEvent::_CODE_BUTTON_DOUBLE_CLICKED_))
            RequestFocus();
        event.SetHandled();
        return;
    }
    if (!IsShown() || !_bFocused)
        return;
    const CKey key = event.GetKey();
    if (key.IsNone())
    {
        event.SetHandled();
        return;
    }
    // Characters pass whatever their message, the editing keys only on key-down, so that their
    // release does not act a second time.
    const bool bKeyDown = key.GetMessage() == CKey::_MESSAGE_KEY_DOWN_;
    const bool bPasses = key.IsCharacter()
                         || (bKeyDown && (key.IsLeftArrow() || key.IsRightArrow() || key.IsHome() || key.IsEnd()
                                          || key.IsDelete()));
    if (!bPasses)
        return;
    const unsigned char cLow = static_cast<unsigned char>(key.GetCode() & 0xFF);
    if (std::find(_acForbidden.begin(), _acForbidden.end(), cLow) != _acForbidden.end())
        return;
    if (key.IsTab())
        return;
    HandleKey(key);
    // Set even when the key only moved the cursor; the next focused Update hides the caret for it
    // and clears it.
    _bTextChanged = true;
    RefreshText();
    event.SetHandled();
}

void CGuiEditBox::Update(CMouse*)
{
    if (!IsShown() || !_bFocused)
        return;
    const double t = _pClock->Now();
    if (t < 0.5)
        _iBlinkPhase = 0;
    else if (t > 0.5 && t < 1.0)
        _iBlinkPhase = 1;
    else
    {
        // At 1.1 the clock restarts and the phase stays 1 for this frame; the next frame, at 0.02
        // say, gives phase 0 and the caret shows again.
        _pClock->Reset();
        _pClock->Start();
    }
    // A key wins over a change to phase 0. After a key at 0.2 the caret stays hidden for the rest
    // of the second, because only a change from 1 to 0 shows it here.
    if ((_iPreviousPhase == 0 && _iBlinkPhase == 1) || _bTextChanged)
        ShowCaret(false);
    else if (_iPreviousPhase == 1 && _iBlinkPhase == 0)
        ShowCaret(true);
    _iPreviousPhase = _iBlinkPhase;
    // Placed on every focused step, since HandleInput edits the text but leaves the caret sprite
    // where it stood.
    PlaceCaret();
    _bTextChanged = false;
}

void CGuiEditBox::RefreshText()
{
    if (_pTextObject == nullptr)
        return;
    _pTextObject->SetTextParameters(GetShownText(), _sFont, _sTextureFile, Signed(_Size.x), Signed(_Size.y), _iBorderX,
                                    _iBorderY, 0, 0);
    // The sprite stands on its lower edge: placed again for the height of the new text.
    _pTextObject->SetPosition(GetTextCorner());
}

void CGuiEditBox::Close()
{
    // The sprites only leave the screen here; the destructor releases them.
    if (_pTextObject != nullptr)
    {
        _pTextObject->DetachFromParent();
        _pTextObject->Hide();
    }
    ShowCaret(false);
    CGuiElement::Close();
}

void CGuiEditBox::Show()
{
    SetShown(true);
    if (_pTextObject != nullptr)
    {
        _pTextObject->Show();
        // The sprite stands on its lower edge, whose height showing it may change.
        _pTextObject->SetPosition(GetTextCorner());
    }
    ShowCaret(_bFocused);
}

void CGuiEditBox::Hide()
{
    SetShown(false);
    if (_pTextObject != nullptr)
        _pTextObject->Hide();
    ShowCaret(false);
}

CPoint16 CGuiEditBox::GetPosition() const { return _Position; }

CPoint16 CGuiEditBox::GetSize() const { return _Size; }

void CGuiEditBox::OnGainFocus()
{
    _bFocused = true;
    ShowCaret(true);
}

void CGuiEditBox::OnLoseFocus()
{
    _bFocused = false;
    ShowCaret(false);
}

bool CGuiEditBox::CanTakeFocus() const { return IsShown(); }

void CGuiEditBox::SetFocus() { _bFocused = true; }

// Stored unsigned to match the byte HandleInput compares: where char is signed, -23 becomes 233 on
// both sides.
void CGuiEditBox::AddForbiddenChar(char c) { _acForbidden.push_back(static_cast<unsigned char>(c)); }

void CGuiEditBox::SetPassword(bool bPassword)
{
    // The mask comes first, because the shown text and the cursor's pixel both depend on it. The
    // caret is placed at once, without waiting for a focused Update.
    SetMask(bPassword ? _PASSWORD_MASK_ : 0);
    RefreshText();
    PlaceCaret();
}

void CGuiEditBox::SetParentObject(CGraphicsObject* pParent)
{
    _pParent = pParent;
    // A null parent means the screen root. Without graphics the node may be null, but then both
    // sprites are null too and the loop does nothing.
    CGraphicsObject* pNode = pParent != nullptr ? pParent : (_pGraphics != nullptr ? &_pGraphics->GetScreenRoot() : nullptr);
    for (CGraphicsObject* pObject : {_pTextObject, _pCursor})
        if (pObject != nullptr)
        {
            pObject->Detach();
            pObject->AttachTo(pNode);
        }
}

void CGuiEditBox::BringToFront()
{
    // The caret goes after the text, so that the text's background does not cover it.
    for (CGraphicsObject* pObject : {_pTextObject, _pCursor})
        if (pObject != nullptr)
            _pGraphics->AttachToScreen(pObject, _pParent);
    GetManager()->BringToFront(this);
}

void CGuiEditBox::SendToBack()
{
    // The caret is left in place, so that it does not fall behind the text.
    if (_pTextObject != nullptr)
        _pGraphics->SendToBack(_pTextObject, _pParent);
    GetManager()->SendToBack(this);
}
