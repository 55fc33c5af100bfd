/*
 * Holds the flags that widgets share and gives empty or neutral answers for operations a widget
 * may ignore. Picking sets the mouse-over flag; Tick runs the widget's own Update and then ages
 * that flag, so a widget must be picked again each frame to stay hovered. Focus requests and
 * closing only set flags here, for the manager to act on.
 */
#include "gui/guielement.h"

#include "gui/guimanager.h"
#include "gui/guitype.h"

namespace
{
// Raised in the constructor and lowered in the destructor, so closed widgets count until they are
// deleted.
std::int32_t s_iLiveElements = 0;
}

CGuiElement::CGuiElement(CGuiType* pType, CGuiManager* pManager)
    : _pType(pType),
      _pManager(pManager),
      _bMouseOver(false),
      _bWasMouseOver(false),
      _bClosed(false),
      _fPriority(0.0f),
      _bFocusRequest(false),
      _bFocusLocked(false),
      _bSoundEnabled(true),
      _bShown(false),
      _bModal(false)
{
    ++s_iLiveElements;
}

CGuiElement::~CGuiElement()
{
    // Without this the manager could keep a pointer to a deleted widget as its hovered one.
    if (_pManager != nullptr)
        _pManager->ForgetHovered(this);
    --s_iLiveElements;
}

std::int32_t CGuiElement::GetLiveCount() { return s_iLiveElements; }

CIntPair CGuiElement::Anchor(std::int32_t iX, std::int32_t iY, std::int32_t iOrientation, std::int32_t iAreaWidth,
                             std::int32_t iAreaHeight)
{
    // With x = -50, orientation 1 and a width of 800 the result is 750; orientation 4 on a width
    // of 801 adds 400.
    switch (iOrientation)
    {
    case 1: return CIntPair(iX + iAreaWidth, iY);
    case 2: return CIntPair(iX, iY + iAreaHeight);
    case 3: return CIntPair(iX + iAreaWidth, iY + iAreaHeight);
    case 4: return CIntPair(iX + iAreaWidth / 2, iY + iAreaHeight / 2);
    case 5: return CIntPair(iX + iAreaWidth / 2, iY);
    case 6: return CIntPair(iX + iAreaWidth / 2, iY + iAreaHeight);
    default: return CIntPair(iX, iY);
    }
}

void CGuiElement::SetMouseOver()
{
    _bMouseOver = true;
    if (_pManager != nullptr)
        _pManager->SetHovered(this);
}

bool CGuiElement::IsModal() const { return _bModal; }
bool CGuiElement::HitTest(const CVector2&) const { return false; }
CString CGuiElement::GetDefaultText() const { return CString(); }
void CGuiElement::SetPriority(float fPriority) { _fPriority = fPriority; }
void CGuiElement::ReservedHook(std::int32_t) {}
float CGuiElement::GetPriority() const { return _fPriority; }
bool CGuiElement::IsDragHandle() const { return false; }
void CGuiElement::Close() { _bClosed = true; }
bool CGuiElement::IsClosed() const { return _bClosed; }
bool CGuiElement::IsShown() const { return _bShown; }
CPoint16 CGuiElement::GetPosition() const { return CPoint16(0, 0); }
void CGuiElement::ApplyProperties(CPropertyList&) {}
CString CGuiElement::GetTypeName() const { return _pType != nullptr ? _pType->GetName() : CString(); }
void CGuiElement::SetFrame(std::int32_t) {}
std::int32_t CGuiElement::GetFrame() const { return 0; }
void CGuiElement::OnGainFocus() {}
void CGuiElement::OnLoseFocus() {}
bool CGuiElement::CanTakeFocus() const { return false; }
CPoint16 CGuiElement::GetSize() const { return CPoint16(0, 0); }
CPoint16 CGuiElement::GetScreenPosition() const { return CPoint16(0, 0); }
void CGuiElement::SetParentObject(CGraphicsObject*) {}
void CGuiElement::StartMove(const CVector2&, std::int32_t, std::int32_t, bool) {}
void CGuiElement::SetIdleColour(const CString&, float, float, float, float, bool) {}
void CGuiElement::BringToFront() {}
void CGuiElement::SendToBack() {}
void CGuiElement::MoveToOverlay() {}
void CGuiElement::SetOwnerName(const CString& sName) { _sOwnerName = sName; }
void CGuiElement::SetSoundEnabled(bool bEnabled) { _bSoundEnabled = bEnabled; }
std::int32_t CGuiElement::GetSpriteValue() const { return -1; }
void CGuiElement::SetModal(bool bModal) { _bModal = bModal; }
void CGuiElement::BringChildrenToFront() {}

// This and ContainsPoint go through virtual calls, so a widget that overrides IsShown or HitTest
// changes its picking as well.
bool CGuiElement::IsPickable() const { return IsShown(); }
bool CGuiElement::ContainsPoint(const CVector2& point) const { return HitTest(point); }

void CGuiElement::Tick(CMouse* pMouse)
{
    // Update runs first, so it sees both this frame's flag and the last one's; clearing the flag
    // earlier would hide the hover from it.
    Update(pMouse);
    _bWasMouseOver = _bMouseOver;
    _bMouseOver = false;
}

void CGuiElement::RequestFocus()
{
    // An ordinary request also drops a lock set before.
    _bFocusRequest = true;
    _bFocusLocked = false;
}

void CGuiElement::RequestFocusLocked()
{
    _bFocusRequest = true;
    _bFocusLocked = true;
}

// Leaves a pending request standing.
void CGuiElement::UnlockFocus() { _bFocusLocked = false; }

bool CGuiElement::TakeFocusRequest()
{
    // Reading clears the request, so a second call returns false until a new request is made; the
    // lock is untouched.
    const bool bRequest = _bFocusRequest;
    _bFocusRequest = false;
    return bRequest;
}
