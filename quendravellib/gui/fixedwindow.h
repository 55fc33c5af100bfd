// CWindow: the container widget built from one `windowType`: at construction it makes every
// child the type declares, keeps each in a name map of its kind, and hangs the children's
// graphics under one group object of its own in the order of the description file, so that
// moving, showing, hiding and closing the window does the same to all of them. Game code
// asks the manager for a window by type name and finds the controls by their names.
//
// Children by kind: iconType CIcon, scrollbarType CScrollBar, threeDguiType CThreeDGuiView,
// guiButtonType CMultiSpriteButton, multiSpriteButtonType CSpriteListButton (in the same map
// as the buttons), textBoxType CTextBox, instantTextBoxType CInstantTextBox, 3dButtonType
// C3dButton, editBoxType CGuiEditBox, checkboxType CCheckBox, windowType a nested CWindow;
// listBoxType CListBox; the background a CButton drawn at the window's size, by which the
// window is dragged.
//
// Promises beyond the type's rules:
// - the manager owns every child; closing the window closes all of them, deleting it
//   deletes none;
// - a child type found nowhere, or a child name that is empty or made already in this
//   window, is logged and made no widget: no map holds null, no name two children;
// - sprite-list buttons, which are in no list of the file order, go under the window's
//   group after the others, in their own order;
// - bringing a nested window to the front keeps it under its parent window's group.
// Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "gui/guiownerdelegate.h"
#include "gui/namemap.h"
#include "gui/windowbase.h"

class C3dButton;
class CButton;
class CGraphics;
class CGroupObject;
class CMouse;
class CMultiSpriteButton;
class CScene;
class CSpriteListButton;
class CThreeDGuiView;
class CWindowType;

class CWindow : public CWindowBase
{
public:
    // The window and its children under the screen root (or the parent group), in an area of
    // the size: the screen for a top-level window, the containing type's size for a nested
    // one. The children are registered with the manager; the window is not.
    CWindow(CWindowType* pType, CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene,
            const CIntPair& parentAreaSize, CGraphicsObject* pParentGroup);

    // The window interface.
    bool IsWindow() const override;
    void ReservedWindowHook(std::int32_t iValue) override;
    void SetPosition(std::int16_t iX, std::int16_t iY) override;
    void SetOrientedPosition(std::int16_t iX, std::int16_t iY) override;
    void SetMoveable(bool bMoveable) override;
    // The group last under its parent, then every child to the front of the manager's list.
    void BringToFront() override;
    // Buttons, 3D buttons, text boxes, edit boxes, nested windows, added elements.
    CGuiElement* FindChild(const CString& sName) const override;
    // Buttons, then 3D buttons.
    CEngineButton* FindButton(const CString& sName) const override;
    CTextBox* FindTextBox(const CString& sName) const override;
    CInstantTextBox* FindInstantTextBox(const CString& sName) const override;
    CGuiEditBox* FindEditBox(const CString& sName) const override;
    CIcon* FindIcon(const CString& sName) const override;
    CCheckBox* FindCheckBox(const CString& sName) const override;
    CScrollBar* FindScrollBar(const CString& sName) const override;
    // Whether the element is one the window made from its type (of any kind) or a nested window;
    // their positions are the window's own.
    bool MadeChild(const CGuiElement* pElement) const;
    // The window and all its children.
    void Close() override;
    CGraphicsObject* GetGraphicsObject() override;
    void AddElement(const CString& sName, CGuiElement* pElement) override;
    // The background's size with a background, else the type's.
    CPoint16 GetWindowSize() const override;
    void SetWindowSize(std::int16_t iWidth, std::int16_t iHeight) override;
    CIntPair GetGraphicsPosition() const override;
    // Exactly the name (letter case counts); a miss is logged.
    CWindow* FindWindow(const CString& sName) const override;
    void HideChildWindows() override;
    CGuiElement* FindListBox(const CString& sName) const override;
    void SetUpSound(std::int32_t iSound) override;
    void SetDownSound(std::int32_t iSound) override;
    void RemoveAddedElements() override;
    void ForgetAddedElements() override;
    // The added element of the name out of the window's lists (not hidden, not closed);
    // null for a name nothing was added under.
    CGuiElement* TakeAddedElement(const CString& sName);
    // The group at the point itself, without SetPosition's half-screen offset.
    void SetGraphicsPosition(const CIntPair& position) override;

    void SetMouse(CMouse* pMouse);
    // What GetTypeName answers from now on.
    void SetName(const CString& sName);
    void SetPositionPair(const CIntPair& position);
    void AttachElement(CGuiElement* pElement);
    // Every child to the back of the manager's list, the group behind the other windows.
    void SendToBack() override;
    void RaiseElement(const CString& sName);
    CThreeDGuiView* Find3dGuiObject(const CString& sName) const;
    void AddChildWindow(const CString& sName, CWindow* pWindow);
    // A nested window of the child type "graph_entry" under the name.
    void AddGraphEntry(std::int32_t iIgnored, const CString& sName);
    CWindowType* GetWindowType() const { return _pWindowType; }
    // Logs an element that lies beyond the background; nothing else.
    void CheckBounds(CGuiElement* pElement);
    // Closes the first nested window of the name and drops the last entry of it.
    void RemoveWindow(const CString& sName);

    // The widget part.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    void Update(CMouse* pMouse) override;
    bool IsDragHandle() const override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    CString GetTypeName() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void SetOwnerName(const CString& sName) override;
    void SetSoundEnabled(bool bEnabled) override;
    void BringChildrenToFront() override;

    CButton* GetBackground() const { return _pBackground; }
    const CList<CGuiElement*>& GetChildren() const { return _Children; }
    const CList<CGuiElement*>& GetAddedElements() const { return _AddedElements; }
    CGroupObject* GetGroup() const { return _pGroup; }
    const CIntPair& GetParentAreaSize() const { return _ParentAreaSize; }
    std::int32_t GetUpSound() const { return _iUpSound; }
    std::int32_t GetDownSound() const { return _iDownSound; }
    // Every child made at construction, by kind in the order of creation.
    std::size_t GetChildCount() const { return _apMade.size(); }

protected:
    ~CWindow() override;

private:
    struct SChildWindow
    {
        CString sName;
        CWindow* pWindow;
    };

    // The kinds of children, in the order they are made.
    enum EKind
    {
        _KIND_ICON_ = 0,
        _KIND_SCROLL_BAR_,
        _KIND_LIST_BOX_,
        _KIND_3D_GUI_,
        _KIND_BUTTON_,
        _KIND_SPRITE_BUTTON_,
        _KIND_TEXT_BOX_,
        _KIND_INSTANT_TEXT_BOX_,
        _KIND_3D_BUTTON_,
        _KIND_EDIT_BOX_,
        _KIND_CHECK_BOX_,
        _KIND_COUNT_
    };
    // What Visit walks besides the kinds.
    enum
    {
        _STEP_NONE_ = -4,
        _STEP_ADDED_BY_NAME_ = -3,  // the added elements by their names
        _STEP_ADDED_ = -2,          // the added elements in their order
        _STEP_WINDOWS_ = -1         // the nested windows
    };

    struct SChild
    {
        CString sName;
        CGuiElement* pElement;
    };

    void DragStart();
    void DragStep();
    // The children of one kind from the type, made, checked and kept.
    void MakeChildren(EKind eKind, CGraphicsObject* pTemporary);
    CGuiElement* MakeChild(EKind eKind, const CString& sName, CGraphicsObject* pTemporary);
    // Whether the name may name a new child; logged when not.
    bool IsFreeName(const CString& sName) const;
    CGuiElement* FindOfKind(EKind eKind, const CString& sName) const;
    CGuiElement* FindInOrder(const CString& sName, bool& bAdded) const;
    CIntPair CurrentMouse() const;
    // The children of the kinds and steps, in that order.
    template <typename FVisit>
    void Visit(std::initializer_list<int> aiSteps, FVisit visit) const;
    // The children of the kinds a window passes its owner name and sound flag to.
    template <typename FVisit>
    void VisitNamedKinds(FVisit visit) const;
    template <typename FVisit>
    void VisitShownKinds(bool bHiding, FVisit visit) const;
    void Play(std::int32_t iSound) const;

    CList<CGuiElement*> _Children;          // placed at construction, in file order
    CList<CGuiElement*> _AddedElements;     // added or raised since
    CGraphics* _pGraphics;                  // not owned; may be null
    CWindowType* _pWindowType;              // not owned
    CString _sBackgroundName;
    CGuiOwnerDelegate<CWindow> _DragEndDelegate;
    CGuiOwnerDelegate<CWindow> _DragStartDelegate;
    CButton* _pBackground;                  // the manager's; null for none
    std::int16_t _iX;
    std::int16_t _iY;
    CIntPair _LastMouse;                    // (0, 0): none yet
    CMouse* _pMouse;                        // not owned; null until handed over
    std::uint16_t _iMoveable;               // 0: not dragged
    CNameMap<CGuiElement> _aMaps[_KIND_COUNT_];   // the buttons' map holds both button kinds
    CNameMap<CGuiElement> _AddedByName;
    std::vector<SChild> _aKinds[_KIND_COUNT_];    // creation order per kind
    std::vector<SChildWindow> _aChildWindows;
    CList<CString> _AddedNames;
    CGroupObject* _pGroup;                  // owned; released through the graphics object
    std::int32_t _iOrientation;
    CScene* _pScene;                        // not owned
    CIntPair _Size;
    std::int32_t _iUpSound;                 // -1: none
    std::int32_t _iDownSound;
    CString _sName;                         // empty: the type's
    CIntPair _ParentAreaSize;
    std::vector<CGuiElement*> _apMade;      // every child made at construction
};
