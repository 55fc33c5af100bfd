// CGuiElement: the base of every widget. It keeps what the GUI manager needs of any widget
// (type, manager, owner name, mouse-over flags, closed flag, priority, focus requests, shown
// and modal flags, shortcut) and gives every operation a widget may leave alone a default.
//
// Promises:
// - a widget starts hidden; hidden widgets get no input, no per-frame step and no focus;
// - only the GUI manager deletes a widget (the destructor is protected): a widget is closed,
//   and the manager deletes it at the start of its next Update. Closing neither hides nor
//   frees anything;
// - picking reaches the widget through the pick listener: a shown widget is pickable, and
//   no point lies in it unless a widget class says so (HitTest);
// - the destructor leaves the manager with no hovered widget if it was this one, and must
//   not use the type: the manager deletes the types before the widgets.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "foundation/string.h"
#include "render/picklistener.h"
#include "shell/key.h"

class CGraphicsObject;
class CGuiManager;
class CGuiType;
class CInputEvent;
class CMouse;
class CPropertyList;
class CVector2;

class CGuiElement : public CPickListener
{
public:
    // A point moved by an orientation within an area: 0 as it is, 1 plus the width, 2 plus
    // the height, 3 plus both, 4 plus half of each, 5 plus half the width, 6 plus half the
    // width and the whole height; halves round toward zero, any other value as 0.
    static CIntPair Anchor(std::int32_t iX, std::int32_t iY, std::int32_t iOrientation, std::int32_t iAreaWidth,
                           std::int32_t iAreaHeight);

    // Picked this frame: the mouse-over flag, and the manager's hovered widget.
    void SetMouseOver() override;
    // One event; the widget marks it handled when it uses it.
    virtual void HandleInput(CInputEvent& event, CMouse* pMouse) = 0;
    // A shown modal widget swallows every event that reaches it.
    virtual bool IsModal() const;
    // Whether a screen position lies in the widget; no widget class says yes.
    virtual bool HitTest(const CVector2& position) const;

    // The per-frame step; only Tick calls it.
    virtual void Update(CMouse* pMouse) = 0;
    virtual CString GetDefaultText() const;
    virtual void SetPriority(float fPriority);
    virtual void ReservedHook(std::int32_t iValue);
    virtual float GetPriority() const;
    // Whether dragging the widget moves its window.
    virtual bool IsDragHandle() const;
    // Marks the widget; the manager deletes it at its next Update.
    virtual void Close();
    virtual bool IsClosed() const;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const;
    virtual CPoint16 GetPosition() const;
    // Named values handed to the widget; it may add entries it looks for.
    virtual void ApplyProperties(CPropertyList& properties);
    // The name of the type the widget was made from; empty without one.
    virtual CString GetTypeName() const;
    virtual void SetFrame(std::int32_t iFrame);
    virtual std::int32_t GetFrame() const;
    virtual void OnGainFocus();
    virtual void OnLoseFocus();
    // Whether Tab may give the widget the focus.
    virtual bool CanTakeFocus() const;
    virtual CPoint16 GetSize() const;
    // Where the widget's display object stands on the screen.
    virtual CPoint16 GetScreenPosition() const;
    // The widget's graphics go under this object.
    virtual void SetParentObject(CGraphicsObject* pParent);
    virtual void StartMove(const CVector2& position, std::int32_t iFirst, std::int32_t iSecond, bool bFlag);
    virtual void SetIdleColour(const CString& sName, float fRed, float fGreen, float fBlue, float fAlpha, bool bFlag);
    // Re-stack the widget's graphics; widgets then move themselves in the manager's list.
    virtual void BringToFront();
    virtual void SendToBack();
    virtual void MoveToOverlay();
    // The name a window passes to its children.
    virtual void SetOwnerName(const CString& sName);
    virtual void SetSoundEnabled(bool bEnabled);
    virtual std::int32_t GetSpriteValue() const;
    virtual void SetModal(bool bModal);
    virtual void BringChildrenToFront();

    // The pick listener's questions, answered by the widget's own.
    bool IsPickable() const override;
    bool ContainsPoint(const CVector2& point) const override;

    const CString& GetOwnerName() const { return _sOwnerName; }
    // A word the tooltip builder reads to tell what the widget stands for (an event option's
    // event, option, seed and province, say); empty unless its screen sets one.
    void SetScope(const CString& sScope) { _sScope = sScope; }
    const CString& GetScope() const { return _sScope; }
    CGuiType* GetType() const { return _pType; }
    CGuiManager* GetManager() const { return _pManager; }
    bool IsMouseOver() const { return _bMouseOver; }
    bool WasMouseOver() const { return _bWasMouseOver; }
    bool IsSoundEnabled() const { return _bSoundEnabled; }
    const CKey& GetShortcut() const { return _Shortcut; }
    // Update, then this frame's mouse-over flag becomes the previous frame's.
    void Tick(CMouse* pMouse);
    // The focus at the end of the next Update; the locked form keeps it against other
    // requests until unlocked.
    void RequestFocus();
    void RequestFocusLocked();
    void UnlockFocus();
    bool IsFocusLocked() const { return _bFocusLocked; }
    // The request, which is cleared.
    bool TakeFocusRequest();

    // Widgets alive in the program.
    static std::int32_t GetLiveCount();

protected:
    // Neither is owned; the type may be null.
    CGuiElement(CGuiType* pType, CGuiManager* pManager);
    // Only the GUI manager deletes widgets.
    ~CGuiElement() override;
    friend class CGuiManager;

    void SetShown(bool bShown) { _bShown = bShown; }
    // The mouse-over flag alone, without becoming the manager's hovered widget.
    void SetMouseOverFlag(bool bOver) { _bMouseOver = bOver; }
    void SetShortcut(const CKey& shortcut) { _Shortcut = shortcut; }

private:
    CString _sOwnerName;        // given by the window that made the widget
    CString _sScope;            // the tooltip builder's word; empty by default
    CGuiType* _pType;           // not owned; null for widgets made without a type
    CGuiManager* _pManager;     // not owned
    bool _bMouseOver;           // picked this frame
    bool _bWasMouseOver;        // picked the frame before
    bool _bClosed;
    float _fPriority;
    CKey _Shortcut;             // (0, 0): none
    bool _bFocusRequest;
    bool _bFocusLocked;
    bool _bSoundEnabled;        // windows play their sounds only while set
    bool _bShown;
    bool _bModal;
};
