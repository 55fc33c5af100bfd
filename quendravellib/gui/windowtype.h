// CWindowType: the `windowType` element type, the template of a window: its size and
// position, background, borders and scroll bars, priority, whether it moves, orientation,
// sounds, and the types of all its child controls, nested in its block. Each child type is
// kept in the window's own registry (a later child of a name replaces the earlier one) and
// its name in the list of its kind and in the list of every child in reading order; sprite
// buttons are only in their own list, and a button or sprite button named like the
// background only in the registry (the window builds its background from it).
//
// Resolve resolves the children first, against the own registry, then inherits size,
// position, background and the two borders from the `parent` chain while they are unset (a
// pair with a zero half, an empty string), and last makes a full-screen window as large as
// the screen, whatever was read or inherited.
#pragma once

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/point16.h"
#include "gui/guitype.h"
#include "gui/guitypemap.h"

#include <cstdint>

class C3dButton;
class CButton;
class CCheckBox;
class CGraphicsObject;
class CGuiEditBox;
class CIcon;
class CInstantTextBox;
class CListBox;
class CMultiSpriteButton;
class CPressButton;
class CScene;
class CScrollBar;
class CScrollingWindow;
class CSpriteListButton;
class CTextBox;
class CThreeDGuiView;
class CWindow;

class CWindowType : public CGuiType
{
public:
    // The child kinds, one name list each.
    enum EChildKind
    {
        _CHILD_BUTTON_ = 0,
        _CHILD_SPRITE_BUTTON_,
        _CHILD_CHECK_BOX_,
        _CHILD_3D_BUTTON_,
        _CHILD_TEXT_BOX_,
        _CHILD_INSTANT_TEXT_BOX_,
        _CHILD_SCROLL_BAR_,
        _CHILD_EDIT_BOX_,
        _CHILD_ICON_,
        _CHILD_WINDOW_,
        _CHILD_LIST_BOX_,
        _CHILD_3D_GUI_,
        _CHILD_KIND_COUNT_
    };

    CWindowType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CWindowType() override;
    CWindowType(const CWindowType&) = delete;
    CWindowType& operator=(const CWindowType&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    // Whether an inheritable key counts as set, and its value copied from another type.
    bool IsKeySet(std::uint32_t iKey) const;
    void CopyKey(std::uint32_t iKey, const CWindowType& from);

    // The child type of a name from the own registry, or null.
    CGuiType* GetChildType(const CString& sName) const { return _Children.Find(sName); }
    // The child type a window makes a child of a kind from: the own child of that name and
    // class, else (where the kind allows it) the child of the window type that `parent`
    // names in the manager's registry; null when neither is of the class.
    template <typename TType>
    TType* FindChildType(const CString& sName, EChildKind eKind) const;

    // The window of the type with its children, in an area of the size, under the screen
    // root or the parent group; not registered (its children are).
    CWindow* CreateWindow(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene, const CIntPair& areaSize,
                          CGraphicsObject* pParentGroup);
    CScrollingWindow* CreateScrollingWindow(CGraphics* pGraphics, CGuiManager* pManager);
    // The children, each made from the child type of the name under the parent object, in
    // an area of this type's size, and registered with the manager; a name that names no
    // child type of the kind is logged and gives null.
    CButton* CreateBackground(const CString& sName, CGraphicsObject* pParent);
    CMultiSpriteButton* CreateButton(const CString& sName, CGraphicsObject* pParent);
    CSpriteListButton* CreateSpriteListButton(const CString& sName, CGraphicsObject* pParent);
    CCheckBox* CreateCheckBox(const CString& sName, CGraphicsObject* pParent);
    C3dButton* Create3dButton(const CString& sName, CScene* pScene);
    CTextBox* CreateTextBox(const CString& sName, CGraphicsObject* pParent);
    CInstantTextBox* CreateInstantTextBox(const CString& sName, CGraphicsObject* pParent);
    CGuiEditBox* CreateEditBox(const CString& sName, CGraphicsObject* pParent);
    CIcon* CreateIcon(const CString& sName, CGraphicsObject* pParent, CScene* pScene);
    CScrollBar* CreateScrollBar(const CString& sName);
    CListBox* CreateListBox(const CString& sName, CGraphicsObject* pParent);
    CThreeDGuiView* CreateThreeDGui(const CString& sName, CGraphicsObject* pParent);
    // A nested window, in an area of this type's size; its widget part registered.
    CWindow* CreateChildWindow(const CString& sName, CGraphicsObject* pParentGroup, CScene* pScene);
    // A scrolling window's background or border piece.
    CPressButton* CreateFramePiece(const CString& sName);

    const CString& GetBackground() const { return _sBackground; }
    const CPoint16& GetPosition() const { return _Position; }
    const CIntPair& GetSize() const { return _Size; }
    const CString& GetVerticalScrollbar() const { return _sVerticalScrollbar; }
    const CString& GetHorizontalScrollbar() const { return _sHorizontalScrollbar; }
    const CString& GetHorizontalBorder() const { return _sHorizontalBorder; }
    const CString& GetVerticalBorder() const { return _sVerticalBorder; }
    float GetPriority() const { return _fPriority; }
    std::uint16_t GetMoveable() const { return _iMoveable; }
    bool IsFullScreen() const { return _bFullScreen; }
    std::int32_t GetOrientation() const { return _iOrientation; }
    const CString& GetUpSound() const { return _sUpSound; }
    const CString& GetDownSound() const { return _sDownSound; }
    const CList<CString>& GetChildNames(EChildKind eKind) const { return _aChildNames[eKind]; }
    const CList<CString>& GetOrderedChildren() const { return _OrderedChildren; }
    const CGuiTypeMap& GetChildren() const { return _Children; }

protected:
    // A nested type read into the own registry alone: no window makes a child of it.
    void AddNestedType(CPersistentReader& reader, CGuiType* pType);

private:
    // The child type of the name and kind, or null and one logged line.
    template <typename TType>
    TType* FindChildOrLog(const CString& sName, EChildKind eKind, const char* pKind) const;
    // The element registered with the manager and returned.
    template <typename TWidget>
    TWidget* Register(TWidget* pWidget) const;

    // Reads a nested type into the registry and records its name.
    void AddChild(CPersistentReader& reader, CGuiType* pChild, EChildKind eKind);
    // The window type `parent` names, when the kind's lookup may go there; else null.
    const CWindowType* GetFallbackParent(EChildKind eKind) const;

    CString _sParent;
    CString _sBackground;
    CPoint16 _Position;
    CIntPair _Size;                 // the widgets take it as 16-bit
    CString _sVerticalScrollbar;
    CString _sHorizontalScrollbar;
    CString _sHorizontalBorder;
    CString _sVerticalBorder;
    float _fPriority;
    std::uint16_t _iMoveable;       // 1 unless read
    CGuiTypeMap _Children;          // owned child types
    CList<CString> _aChildNames[_CHILD_KIND_COUNT_];
    bool _bFullScreen;
    std::int32_t _iOrientation;     // converted when read
    CList<CString> _OrderedChildren;    // reading order; not the sprite buttons
    CString _sUpSound;
    CString _sDownSound;
};

template <typename TType>
TType* CWindowType::FindChildType(const CString& sName, EChildKind eKind) const
{
    if (TType* pChild = dynamic_cast<TType*>(_Children.Find(sName)))
        return pChild;
    const CWindowType* pParent = GetFallbackParent(eKind);
    return pParent != nullptr ? dynamic_cast<TType*>(pParent->GetChildType(sName)) : nullptr;
}
