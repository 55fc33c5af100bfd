/*
 * Builds a window's background, widgets and child windows from its window type, hangs their
 * graphics under one group and passes showing, hiding, closing, sound and owner name on to them.
 * What the window makes is stored by kind and by name; elements handed in later live in three
 * containers of their own, which must change together. Visit is the common walk over all of these,
 * and the order of its steps is chosen by each caller. Dragging starts at the background, whose
 * delegates call DragStart and DragStep, and moves the group through SetPosition.
 */
#include "gui/fixedwindow.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/3dbutton.h"
#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"
#include "gui/spritelistbutton.h"
#include "gui/textbox.h"
#include "gui/threedguiview.h"
#include "gui/widgetdisplay.h"
#include "gui/windowtype.h"
#include "render/graphics.h"
#include "render/groupobject.h"
#include "shell/inputevent.h"
#include "shell/mouse.h"

using namespace WidgetDisplay;

namespace
{
CPoint16Value ScreenOf(CGraphics* pGraphics)
{
    const CIntPair screen = pGraphics != nullptr ? pGraphics->GetScreenSize() : CIntPair();
    return CPoint16Value{static_cast<std::uint16_t>(screen.x), static_cast<std::uint16_t>(screen.y)};
}

// The kind is the index, so the rows must stay in the order of EKind, and a new kind needs a row
// at its own place. The index is not checked: callers pass 0 to _KIND_COUNT_ - 1.
CWindowType::EChildKind TypeKindOf(int iKind)
{
    static const CWindowType::EChildKind KINDS[] = {
        CWindowType::_CHILD_ICON_,          CWindowType::_CHILD_SCROLL_BAR_,  CWindowType::_CHILD_LIST_BOX_,
        CWindowType::_CHILD_3D_GUI_,        CWindowType::_CHILD_BUTTON_,      CWindowType::_CHILD_SPRITE_BUTTON_,
        CWindowType::_CHILD_TEXT_BOX_,      CWindowType::_CHILD_INSTANT_TEXT_BOX_, CWindowType::_CHILD_3D_BUTTON_,
        CWindowType::_CHILD_EDIT_BOX_,      CWindowType::_CHILD_CHECK_BOX_};
    return KINDS[iKind];
}
}

// The order of the steps matters: both groups first, then the background, the widgets kind by kind
// and the child windows, then the position, and last the move from the temporary group to the
// window's own.
CWindow::CWindow(CWindowType* pType, CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene,
                 const CIntPair& parentAreaSize, CGraphicsObject* pParentGroup)
    : CWindowBase(pType, pManager),
      _pGraphics(pGraphics),
      _pWindowType(pType),
      _sBackgroundName(pType->GetBackground()),
      _DragEndDelegate(this, &CWindow::DragStep),
      _DragStartDelegate(this, nullptr, &CWindow::DragStart),
      _pBackground(nullptr),
      _iX(static_cast<std::int16_t>(pType->GetPosition().x)),
      _iY(static_cast<std::int16_t>(pType->GetPosition().y)),
      _pMouse(nullptr),
      _iMoveable(pType->GetMoveable()),
      _pGroup(nullptr),
      _iOrientation(pType->GetOrientation()),
      _pScene(pScene),
      _Size(pType->GetSize()),
      _iUpSound(-1),
      _iDownSound(-1),
      _ParentAreaSize(parentAreaSize)
{
    // The children's makers hang their graphics under a group of their own while the window
    // is built; the second pass moves them under the window's group in file order.
    _pGroup = new CGroupObject(ScreenOf(_pGraphics));
    CGroupObject* pTemporary = new CGroupObject(ScreenOf(_pGraphics));
    _iUpSound = FindSound(pType->GetUpSound());
    _iDownSound = FindSound(pType->GetDownSound());
    // The root is the parent for now; a given parent group takes over further down.
    if (_pGraphics != nullptr)
        _pGraphics->AttachToScreenRoot(_pGroup);

    if (!_sBackgroundName.IsEmpty())
    {
        _pBackground = pType->CreateBackground(_sBackgroundName, pTemporary);
        if (_pBackground != nullptr)
        {
            _pBackground->SetSize(static_cast<std::uint16_t>(_Size.x), static_cast<std::uint16_t>(_Size.y));
            _apMade.push_back(_pBackground);
        }
    }
    // The background exists by now, if there is one, because CheckBounds measures each child
    // against it.
    for (int iKind = 0; iKind < _KIND_COUNT_; ++iKind)
        MakeChildren(static_cast<EKind>(iKind), pTemporary);
    if (_pBackground != nullptr)
    {
        // Despite its name, _DragEndDelegate runs DragStep, which moves the window;
        // _DragStartDelegate runs DragStart, which only notes the pointer.
        _pBackground->AddListener(&_DragEndDelegate);
        _pBackground->AddListener(&_DragStartDelegate);
        _pBackground->SetDragHandle(true, this);
        _pBackground->Place(CPoint16(0, 0));
    }
    // Child windows come after the widgets, so when a widget and a window share a name the widget
    // keeps it and the window is not made.
    for (const CString& sName : pType->GetChildNames(CWindowType::_CHILD_WINDOW_))
    {
        if (!IsFreeName(sName))
            continue;
        if (CWindow* pWindow = pType->CreateChildWindow(sName, pTemporary, _pScene))
        {
            _aChildWindows.push_back(SChildWindow{sName, pWindow});
            _apMade.push_back(pWindow);
        }
    }

    // The type's position is relative to the side or corner the orientation picks in the parent
    // area. From here on _iX and _iY hold the anchored values.
    const CIntPair anchored = Anchor(_iX, _iY, _iOrientation, _ParentAreaSize.x, _ParentAreaSize.y);
    SetPosition(static_cast<std::int16_t>(anchored.x), static_cast<std::int16_t>(anchored.y));
    if (pParentGroup != nullptr && _pGraphics != nullptr)
    {
        _pGroup->Detach();
        _pGroup->AttachTo(pParentGroup);
    }
    // The background changes groups before any child does, so it stays first in the order of
    // attachment.
    if (_pBackground != nullptr)
        _pBackground->SetParentObject(_pGroup);

    // Guards against a name that the file order lists twice: the second time the element is found
    // in here and skipped, so it enters _Children once from this loop.
    std::vector<CGuiElement*> apPlaced;
    for (const CString& sName : pType->GetOrderedChildren())
    {
        bool bAdded = false;
        CGuiElement* pElement = FindInOrder(sName, bAdded);
        if (pElement == nullptr || std::find(apPlaced.begin(), apPlaced.end(), pElement) != apPlaced.end())
            continue;
        pElement->SetParentObject(_pGroup);
        apPlaced.push_back(pElement);
        if (bAdded)
            _AddedElements.AddTail(pElement);
        else
            _Children.AddTail(pElement);
    }
    // Sprite-list buttons are in no list of the file order: after the others, else their
    // graphics would go with the temporary group.
    for (const SChild& child : _aKinds[_KIND_SPRITE_BUTTON_])
    {
        child.pElement->SetParentObject(_pGroup);
        _Children.AddTail(child.pElement);
    }
    _pGroup->SetHitSize(static_cast<std::int16_t>(_Size.x), static_cast<std::int16_t>(_Size.y));
    // Only now can the temporary group go, since the passes above were still taking graphics out
    // of it.
    delete pTemporary;
}

// The delegates are members and die with the window, so a background that outlives it must not
// keep them as listeners. No child is deleted here, only the group.
CWindow::~CWindow()
{
    // The background may have gone first; it is the manager's.
    if (_pBackground != nullptr && GetManager() != nullptr && GetManager()->HasObject(_pBackground))
    {
        _pBackground->RemoveListener(&_DragEndDelegate);
        _pBackground->RemoveListener(&_DragStartDelegate);
    }
    if (_pGraphics != nullptr)
        _pGraphics->ReleaseObject(_pGroup, false);
    else
        delete _pGroup;
}

// Names are unique across all kinds, not just within one: after a button "ok", a text box "ok" is
// refused, logged and never made. Elements added later from outside are not compared.
bool CWindow::IsFreeName(const CString& sName) const
{
    const char* pProblem = nullptr;
    if (sName.IsEmpty())
        pProblem = "a child without a name";
    else
    {
        for (const std::vector<SChild>& aKind : _aKinds)
            for (const SChild& child : aKind)
                if (child.sName == sName)
                    pProblem = "a second child of the name";
        for (const SChildWindow& child : _aChildWindows)
            if (child.sName == sName)
                pProblem = "a second child of the name";
    }
    if (pProblem == nullptr)
        return true;
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Window \"" << _pWindowType->GetName() << "\": " << pProblem << " \"" << sName << "\"; none made."
        << std::endl;
    return false;
}

// Makes the children of one kind and files each under its name. A refused name or a maker that
// returns null skips that child only; the others are still made.
void CWindow::MakeChildren(EKind eKind, CGraphicsObject* pTemporary)
{
    const CWindowType::EChildKind eTypeKind = TypeKindOf(eKind);
    const CList<CString>& asNames = _pWindowType->GetChildNames(eTypeKind);
    for (const CString& sName : asNames)
    {
        if (!IsFreeName(sName))
            continue;
        CGuiElement* pElement = MakeChild(eKind, sName, pTemporary);
        if (pElement == nullptr)
            continue;
        _apMade.push_back(pElement);
        if (eKind == _KIND_ICON_ || eKind == _KIND_3D_GUI_ || eKind == _KIND_LIST_BOX_)
            pElement->SetParentObject(pTemporary);
        // A scroll bar is shown while it is hung in the group and hidden again as the last step,
        // so it starts out hidden.
        if (eKind == _KIND_SCROLL_BAR_)
        {
            pElement->Show();
            pElement->SetParentObject(pTemporary);
        }
        if (eKind != _KIND_3D_GUI_ && eKind != _KIND_CHECK_BOX_)
            CheckBounds(pElement);
        // Sprite-list buttons share the name map of the plain buttons, which lets FindButton
        // return either. In _aKinds they stay apart, so a walk can include one sort and leave out
        // the other.
        const EKind eMap = eKind == _KIND_SPRITE_BUTTON_ ? _KIND_BUTTON_ : eKind;
        _aMaps[eMap].Insert(sName, pElement);
        _aKinds[eKind].push_back(SChild{sName, pElement});
        if (eKind == _KIND_SCROLL_BAR_)
            pElement->Hide();
    }
}

// Scroll bars and 3D buttons are made without the temporary group. MakeChildren hangs the scroll
// bar there afterwards; a 3D button gets its parent in the constructor's pass over the file order.
CGuiElement* CWindow::MakeChild(EKind eKind, const CString& sName, CGraphicsObject* pTemporary)
{
    switch (eKind)
    {
    case _KIND_ICON_: return _pWindowType->CreateIcon(sName, pTemporary, _pScene);
    case _KIND_SCROLL_BAR_: return _pWindowType->CreateScrollBar(sName);
    case _KIND_LIST_BOX_: return _pWindowType->CreateListBox(sName, pTemporary);
    case _KIND_3D_GUI_: return _pWindowType->CreateThreeDGui(sName, pTemporary);
    case _KIND_BUTTON_: return _pWindowType->CreateButton(sName, pTemporary);
    case _KIND_SPRITE_BUTTON_: return _pWindowType->CreateSpriteListButton(sName, pTemporary);
    case _KIND_TEXT_BOX_: return _pWindowType->CreateTextBox(sName, pTemporary);
    case _KIND_INSTANT_TEXT_BOX_: return _pWindowType->CreateInstantTextBox(sName, pTemporary);
    case _KIND_3D_BUTTON_: return _pWindowType->Create3dButton(sName, _pScene);
    case _KIND_EDIT_BOX_: return _pWindowType->CreateEditBox(sName, pTemporary);
    case _KIND_CHECK_BOX_: return _pWindowType->CreateCheckBox(sName, pTemporary);
    default: return nullptr;
    }
}

CGuiElement* CWindow::FindOfKind(EKind eKind, const CString& sName) const { return _aMaps[eKind].Find(sName); }

// The first hit wins, so the order settles a shared name: an added element hides a check box, list
// box, child window or 3D view of that name, but not a button or an icon. bAdded tells the caller
// which list the element belongs in.
CGuiElement* CWindow::FindInOrder(const CString& sName, bool& bAdded) const
{
    bAdded = false;
    static const EKind BEFORE_ADDED[] = {_KIND_SCROLL_BAR_, _KIND_BUTTON_,    _KIND_TEXT_BOX_, _KIND_INSTANT_TEXT_BOX_,
                                         _KIND_3D_BUTTON_,  _KIND_EDIT_BOX_, _KIND_ICON_};
    for (EKind eKind : BEFORE_ADDED)
        if (CGuiElement* pElement = FindOfKind(eKind, sName))
            return pElement;
    if (CGuiElement* pElement = _AddedByName.Find(sName))
    {
        bAdded = true;
        return pElement;
    }
    if (CGuiElement* pElement = FindOfKind(_KIND_CHECK_BOX_, sName))
        return pElement;
    if (CGuiElement* pElement = FindOfKind(_KIND_LIST_BOX_, sName))
        return pElement;
    for (const SChildWindow& child : _aChildWindows)
        if (child.sName == sName)
            return child.pWindow;
    return FindOfKind(_KIND_3D_GUI_, sName);
}

// Reports only; the child is kept where it is. Just its position is compared, not its far edge: in
// a window 200 wide, x 200 passes and x 201 is logged, while a child at 190 that is 50 wide is
// not.
void CWindow::CheckBounds(CGuiElement* pElement)
{
    if (_pBackground == nullptr || pElement == nullptr)
        return;
    CPoint16 size(0, 0);
    _pBackground->GetSize(size);
    const CPoint16 position = pElement->GetPosition();
    const std::int32_t iX = Signed(position.x);
    const std::int32_t iY = Signed(position.y);
    const std::int32_t iWidth = Signed(size.x);
    const std::int32_t iHeight = Signed(size.y);
    if (iX > iWidth || iY > iHeight)
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_INTERFACE_)
            << " Illegal object boundaries with x: " << iX << " and y: " << iY << " in a window with size x: "
            << iWidth << " and y: " << iHeight << std::endl;
}

bool CWindow::IsWindow() const { return true; }

void CWindow::ReservedWindowHook(std::int32_t) {}

// The coordinates count from the middle of the screen, and only the group gets the sum. On an 800
// by 600 screen (10, 20) puts the group at (410, 320), while _iX and _iY stay 10 and 20.
void CWindow::SetPosition(std::int16_t iX, std::int16_t iY)
{
    _iX = iX;
    _iY = iY;
    const CPoint16Value screen = ScreenOf(_pGraphics);
    _pGroup->SetPosition(CIntPair(iX + screen.x / 2, iY + screen.y / 2));
}

// Takes a position before anchoring. GetPosition returns the anchored one, so passing its result
// in here would anchor it a second time.
void CWindow::SetOrientedPosition(std::int16_t iX, std::int16_t iY)
{
    const CIntPair anchored = Anchor(iX, iY, _iOrientation, _ParentAreaSize.x, _ParentAreaSize.y);
    SetPosition(static_cast<std::int16_t>(anchored.x), static_cast<std::int16_t>(anchored.y));
}

void CWindow::SetMoveable(bool bMoveable) { _iMoveable = bMoveable ? 1 : 0; }

// Taking the group out and attaching it again is what moves it ahead of its siblings. The parent
// has to be read before Detach, which ends that link.
void CWindow::BringToFront()
{
    // A nested window stays under its parent window's group.
    CGraphicsObject* pParent = CBasicGraphicsObject::FindParent(_pGroup);
    _pGroup->Detach();
    if (pParent != nullptr)
        _pGroup->AttachTo(pParent);
    else if (_pGraphics != nullptr)
        _pGraphics->AttachToScreenRoot(_pGroup);
    BringChildrenToFront();
}

// The file's children are raised first and the added elements after them, each in list order. A
// manager is needed as soon as there is a child.
void CWindow::BringChildrenToFront()
{
    for (CGuiElement* pElement : _Children)
    {
        GetManager()->BringToFront(pElement);
        pElement->BringChildrenToFront();
    }
    for (CGuiElement* pElement : _AddedElements)
    {
        GetManager()->BringToFront(pElement);
        pElement->BringChildrenToFront();
    }
}

// Walks both lists from the tail, the reverse of BringChildrenToFront, so the children keep their
// order among themselves: of A and B, B goes back first and A then goes behind it. The group
// itself ends among the root's children, even for a nested window.
void CWindow::SendToBack()
{
    _pGroup->Detach();
    for (CList<CGuiElement*>::CNode* pNode = _AddedElements.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
        GetManager()->SendToBack(pNode->GetValue());
    for (CList<CGuiElement*>::CNode* pNode = _Children.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
        GetManager()->SendToBack(pNode->GetValue());
    if (_pGraphics == nullptr)
        return;
    // Behind the windows attached later: right after the root's first child, which needs
    // two others; with fewer the group is appended.
    CGroupObject& root = _pGraphics->GetScreenRoot();
    CGraphicsObject* pFirst = root.GetFirstChild();
    if (pFirst == nullptr || pFirst->GetNextSibling() == nullptr)
    {
        _pGraphics->AttachToScreenRoot(_pGroup);
        return;
    }
    // Root children F, N become F, group, N. The old neighbour is saved first because the next
    // line replaces F's link to it.
    CGraphicsObject* pNext = pFirst->GetNextSibling();
    pFirst->SetNextSibling(_pGroup);
    _pGroup->SetPrevious(pFirst);
    _pGroup->SetNextSibling(pNext);
    pNext->SetPrevious(_pGroup);
}

// Covers buttons, 3D buttons, text boxes, edit boxes, child windows and added elements, in that
// order. Icons, check boxes, scroll bars, list boxes, instant text boxes and 3D views have to be
// asked for by their own finders.
CGuiElement* CWindow::FindChild(const CString& sName) const
{
    static const EKind PREFERENCE[] = {_KIND_BUTTON_, _KIND_3D_BUTTON_, _KIND_TEXT_BOX_, _KIND_EDIT_BOX_};
    for (EKind eKind : PREFERENCE)
        if (CGuiElement* pElement = FindOfKind(eKind, sName))
            return pElement;
    for (const SChildWindow& child : _aChildWindows)
        if (child.sName == sName && child.pWindow != nullptr)
            return child.pWindow;
    return _AddedByName.Find(sName);
}

CEngineButton* CWindow::FindButton(const CString& sName) const
{
    if (CGuiElement* pElement = FindOfKind(_KIND_BUTTON_, sName))
        return static_cast<CEngineButton*>(pElement);
    return static_cast<C3dButton*>(FindOfKind(_KIND_3D_BUTTON_, sName));
}

// The cast holds because MakeChildren files each element under the kind it was made as, so this
// map has text boxes only. An unknown name gives null, which the cast keeps. The finders below
// rest on the same rule.
CTextBox* CWindow::FindTextBox(const CString& sName) const
{
    return static_cast<CTextBox*>(FindOfKind(_KIND_TEXT_BOX_, sName));
}

CInstantTextBox* CWindow::FindInstantTextBox(const CString& sName) const
{
    return static_cast<CInstantTextBox*>(FindOfKind(_KIND_INSTANT_TEXT_BOX_, sName));
}

CGuiEditBox* CWindow::FindEditBox(const CString& sName) const
{
    return static_cast<CGuiEditBox*>(FindOfKind(_KIND_EDIT_BOX_, sName));
}

CIcon* CWindow::FindIcon(const CString& sName) const { return static_cast<CIcon*>(FindOfKind(_KIND_ICON_, sName)); }

CCheckBox* CWindow::FindCheckBox(const CString& sName) const
{
    return static_cast<CCheckBox*>(FindOfKind(_KIND_CHECK_BOX_, sName));
}

CScrollBar* CWindow::FindScrollBar(const CString& sName) const
{
    return static_cast<CScrollBar*>(FindOfKind(_KIND_SCROLL_BAR_, sName));
}

CGuiElement* CWindow::FindListBox(const CString& sName) const { return FindOfKind(_KIND_LIST_BOX_, sName); }

CThreeDGuiView* CWindow::Find3dGuiObject(const CString& sName) const
{
    return static_cast<CThreeDGuiView*>(FindOfKind(_KIND_3D_GUI_, sName));
}

// Looks at the windows made from the type and at graph entries. A window handed in through
// AddChildWindow is an added element and is found by FindChild instead. An entry without a window
// is logged like a missing one.
CWindow* CWindow::FindWindow(const CString& sName) const
{
    for (const SChildWindow& child : _aChildWindows)
    {
        if (child.sName == sName)
        {
            if (child.pWindow != nullptr)
                return child.pWindow;
            break;
        }
    }
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_DEBUG_) << "Warning: Atempt to access nonexistant subwindow " << sName
                                                       << " in window 2 " << _pWindowType->GetName() << std::endl;
    return nullptr;
}

// The window closes itself first, then its parts, and the background last. Added elements are
// reached through their names, and no list is emptied.
void CWindow::Close()
{
    CGuiElement::Close();
    Visit({_KIND_SCROLL_BAR_, _STEP_WINDOWS_, _KIND_BUTTON_, _KIND_SPRITE_BUTTON_, _KIND_TEXT_BOX_,
           _KIND_INSTANT_TEXT_BOX_, _KIND_3D_BUTTON_, _KIND_EDIT_BOX_, _KIND_LIST_BOX_, _KIND_ICON_, _STEP_ADDED_BY_NAME_,
           _KIND_CHECK_BOX_, _KIND_3D_GUI_},
          [](CGuiElement* pElement) { pElement->Close(); });
    if (_pBackground != nullptr)
        _pBackground->Close();
}

CGraphicsObject* CWindow::GetGraphicsObject() { return _pGroup; }

// Keeps three containers in step: the names in the order of adding, the map from name to element,
// and the element list that BringToFront and SendToBack walk. The element does not join the made
// children, so MadeChild does not answer for it.
void CWindow::AddElement(const CString& sName, CGuiElement* pElement)
{
    if (pElement == nullptr)
        return;
    _AddedNames.AddTail(sName);
    _AddedByName.Insert(sName, pElement);
    _AddedElements.AddTail(pElement);
    pElement->SetParentObject(_pGroup);
}

// The window becomes an added element and does not enter _aChildWindows, so RemoveWindow does not
// see it; TakeAddedElement does.
void CWindow::AddChildWindow(const CString& sName, CWindow* pWindow)
{
    if (pWindow == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Window \"" << _pWindowType->GetName() << "\": no window given to add as \"" << sName << "\"."
            << std::endl;
        return;
    }
    AddElement(sName, pWindow);
}

// Hangs the element anew under the group and puts it at the tail of _AddedElements, which is where
// BringChildrenToFront arrives last. The order in _AddedNames does not change.
void CWindow::RaiseElement(const CString& sName)
{
    CGuiElement* pElement = FindChild(sName);
    if (pElement == nullptr)
        return;
    pElement->SetParentObject(_pGroup);
    _AddedElements.Remove(_AddedElements.Find(pElement));
    _AddedElements.AddTail(pElement);
}

// The elements are copied out and the containers emptied before any is hidden or closed, so a call
// back into this window meanwhile finds no added elements and cannot disturb the loop.
void CWindow::RemoveAddedElements()
{
    std::vector<CGuiElement*> apElements;
    for (const CString& sName : _AddedNames)
        if (CGuiElement* pElement = _AddedByName.Find(sName))
            apElements.push_back(pElement);
    ForgetAddedElements();
    for (CGuiElement* pElement : apElements)
    {
        pElement->Hide();
        pElement->Close();
    }
}

// Hands the element back without hiding, closing or detaching it; that is left to the caller. The
// containers are rebuilt without it: names A, B, C less B become A, C. The name order and the
// element order are saved separately, because RaiseElement may have made them differ.
CGuiElement* CWindow::TakeAddedElement(const CString& sName)
{
    CGuiElement* pTaken = _AddedByName.Find(sName);
    if (pTaken == nullptr)
        return nullptr;
    std::vector<std::pair<CString, CGuiElement*>> aKept;
    for (const CString& sAdded : _AddedNames)
        if (sAdded != sName)
            if (CGuiElement* pElement = _AddedByName.Find(sAdded))
                aKept.emplace_back(sAdded, pElement);
    std::vector<CGuiElement*> apElements;
    for (CGuiElement* pElement : _AddedElements)
        if (pElement != pTaken)
            apElements.push_back(pElement);
    // Both copies must be complete by now, since this clears the map they were read from.
    ForgetAddedElements();
    for (const std::pair<CString, CGuiElement*>& kept : aKept)
    {
        _AddedNames.AddTail(kept.first);
        _AddedByName.Insert(kept.first, kept.second);
    }
    for (CGuiElement* pElement : apElements)
        _AddedElements.AddTail(pElement);
    return pTaken;
}

void CWindow::ForgetAddedElements()
{
    _AddedNames.Clear();
    _AddedByName.Clear();
    _AddedElements.Clear();
}

// Each entry is a child window of the type's "graph_entry" definition, known here by the given
// name. It is not put into _Children, so BringChildrenToFront does not raise it.
void CWindow::AddGraphEntry(std::int32_t, const CString& sName)
{
    CWindow* pWindow = _pWindowType->CreateChildWindow(CString("graph_entry"), _pGroup, _pScene);
    if (pWindow == nullptr)
        return;
    // Without a name of its own, each entry would report "graph_entry" as its type name.
    pWindow->SetName(sName);
    _aChildWindows.push_back(SChildWindow{sName, pWindow});
    pWindow->SetParentObject(_pGroup);
}

void CWindow::RemoveWindow(const CString& sName)
{
    auto first = std::find_if(_aChildWindows.begin(), _aChildWindows.end(),
                              [&sName](const SChildWindow& child) { return child.sName == sName; });
    if (first == _aChildWindows.end())
        return;
    first->pWindow->Close();
    auto last = std::find_if(_aChildWindows.rbegin(), _aChildWindows.rend(),
                             [&sName](const SChildWindow& child) { return child.sName == sName; });
    // Turns the reverse iterator into a forward one on the same entry. base() points one past it:
    // for a match at index 1, last.base() is index 2 and the step by next brings it back to 1.
    _aChildWindows.erase(std::next(last).base());
}

// The background's own size counts when there is one; _Size answers only for a window without it.
CPoint16 CWindow::GetWindowSize() const
{
    if (_pBackground != nullptr)
    {
        CPoint16 size(0, 0);
        _pBackground->GetSize(size);
        return size;
    }
    return Point(_Size.x, _Size.y);
}

void CWindow::SetWindowSize(std::int16_t iWidth, std::int16_t iHeight)
{
    if (_pBackground != nullptr)
        _pBackground->SetSize(static_cast<std::uint16_t>(iWidth), static_cast<std::uint16_t>(iHeight));
    _Size = CIntPair(iWidth, iHeight);
}

CIntPair CWindow::GetGraphicsPosition() const { return _pGroup->GetScreenPosition(); }

// Goes by the names in the type, so a graph entry stays shown unless its name is one of them. One
// window is hidden for each name.
void CWindow::HideChildWindows()
{
    for (const CString& sName : _pWindowType->GetChildNames(CWindowType::_CHILD_WINDOW_))
        for (const SChildWindow& child : _aChildWindows)
            if (child.sName == sName)
            {
                child.pWindow->Hide();
                break;
            }
}

// With -1, Show plays nothing; the same value silences Hide through SetDownSound.
void CWindow::SetUpSound(std::int32_t iSound) { _iUpSound = iSound; }

void CWindow::SetDownSound(std::int32_t iSound) { _iDownSound = iSound; }

// The group gets the position as given, without the half screen that SetPosition adds.
void CWindow::SetGraphicsPosition(const CIntPair& position)
{
    _iX = static_cast<std::int16_t>(position.x);
    _iY = static_cast<std::int16_t>(position.y);
    _pGroup->SetPosition(position);
}

// The last pointer position is renewed along with the mouse, so the next drag step does not
// measure from where another mouse was.
void CWindow::SetMouse(CMouse* pMouse)
{
    _pMouse = pMouse;
    _LastMouse = CurrentMouse();
}

CIntPair CWindow::CurrentMouse() const { return _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(); }

void CWindow::SetName(const CString& sName) { _sName = sName; }

void CWindow::SetPositionPair(const CIntPair& position)
{
    SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
}

void CWindow::AttachElement(CGuiElement* pElement)
{
    if (pElement != nullptr)
        pElement->SetParentObject(_pGroup);
}

// Sets the point the first step measures from; otherwise the window would jump by all the
// pointer's movement since the last drag.
void CWindow::DragStart()
{
    if (_pMouse != nullptr)
        _LastMouse = _pMouse->GetPosition();
}

// Moves by the pointer's change since the last step. With the window at x 100 and the pointer
// going from 50 to 58, x becomes 108 and 58 is the next base.
void CWindow::DragStep()
{
    if (_iMoveable == 0 || _pMouse == nullptr)
        return;
    const CIntPair mouse = _pMouse->GetPosition();
    // (0, 0) stands for no position yet, so such a step sets the base and moves nothing.
    if (_LastMouse.x == 0 && _LastMouse.y == 0)
        _LastMouse = mouse;
    std::int32_t iX = _iX + mouse.x - _LastMouse.x;
    std::int32_t iY = _iY + mouse.y - _LastMouse.y;
    // Values below 0 are held at 0, with no upper limit. The base still follows the pointer, so a
    // way back counts at once: from x 5, a move of -20 gives 0 and a move of 3 then gives 3.
    iX = iX <= 0 ? 0 : iX;
    iY = iY <= 0 ? 0 : iY;
    _LastMouse = mouse;
    SetPosition(static_cast<std::int16_t>(iX), static_cast<std::int16_t>(iY));
}

// Keeps the mouse for the drag calls, which get none of their own. Input is not passed to the
// children from here.
void CWindow::HandleInput(CInputEvent& event, CMouse* pMouse)
{
    _pMouse = pMouse;
    if (IsShown() && IsModal())
        event.SetHandled();
}

void CWindow::Update(CMouse* pMouse) { _pMouse = pMouse; }

bool CWindow::IsDragHandle() const { return true; }

// A step is either a kind or one of the _STEP_ values, so the two ranges must not overlap; a
// number that is neither, such as _STEP_NONE_, visits nothing. The visitor must not add to or
// remove from the containers being walked.
template <typename FVisit>
void CWindow::Visit(std::initializer_list<int> aiSteps, FVisit visit) const
{
    for (const int iStep : aiSteps)
    {
        if (iStep == _STEP_WINDOWS_)
            for (const SChildWindow& child : _aChildWindows)
                visit(child.pWindow);
        else if (iStep == _STEP_ADDED_)
            for (CGuiElement* pElement : _AddedElements)
                visit(pElement);
        else if (iStep == _STEP_ADDED_BY_NAME_)
        {
            // In the order of adding, skipping names that have no element; _STEP_ADDED_ walks the
            // element list instead, whose order RaiseElement changes.
            for (const CString& sName : _AddedNames)
                if (CGuiElement* pElement = _AddedByName.Find(sName))
                    visit(pElement);
        }
        else if (iStep >= 0 && iStep < _KIND_COUNT_)
            for (const SChild& child : _aKinds[iStep])
                visit(child.pElement);
    }
}

// Show and Hide share one list of steps, so a new kind has to be entered only once for both.
template <typename FVisit>
void CWindow::VisitShownKinds(bool bHiding, FVisit visit) const
{
    // Hide reaches the sprite-list buttons, Show leaves them to their owner.
    Visit({_KIND_SCROLL_BAR_, _KIND_BUTTON_, bHiding ? static_cast<int>(_KIND_SPRITE_BUTTON_) : static_cast<int>(_STEP_NONE_), _KIND_TEXT_BOX_,
           _KIND_INSTANT_TEXT_BOX_, _STEP_WINDOWS_, _KIND_3D_BUTTON_, _KIND_EDIT_BOX_, _KIND_LIST_BOX_, _KIND_ICON_,
           _STEP_ADDED_, _KIND_CHECK_BOX_, _KIND_3D_GUI_},
          visit);
}

// Compares addresses only, so the element asked about is never used itself. The background and the
// added elements give false; a graph entry gives true.
bool CWindow::MadeChild(const CGuiElement* pElement) const
{
    bool bFound = false;
    Visit({_KIND_ICON_, _KIND_SCROLL_BAR_, _KIND_LIST_BOX_, _KIND_3D_GUI_, _KIND_BUTTON_, _KIND_SPRITE_BUTTON_,
           _KIND_TEXT_BOX_, _KIND_INSTANT_TEXT_BOX_, _KIND_3D_BUTTON_, _KIND_EDIT_BOX_, _KIND_CHECK_BOX_, _STEP_WINDOWS_},
          [&](const CGuiElement* pChild) { bFound = bFound || pChild == pElement; });
    return bFound;
}

void CWindow::Show()
{
    SetShown(true);
    if (_pBackground != nullptr)
        _pBackground->Show();
    VisitShownKinds(false, [](CGuiElement* pElement) { pElement->Show(); });
    if (_iUpSound != -1 && IsSoundEnabled())
        Play(_iUpSound);
}

// The shown flag falls and the listeners are told before the background and the children are
// hidden, so a listener still finds those as they were.
void CWindow::Hide()
{
    SetShown(false);
    FireHidden();
    if (_pBackground != nullptr)
        _pBackground->Hide();
    VisitShownKinds(true, [](CGuiElement* pElement) { pElement->Hide(); });
    if (_iDownSound != -1 && IsSoundEnabled())
        Play(_iDownSound);
}

void CWindow::Play(std::int32_t iSound) const { PlaySound(iSound); }

CPoint16 CWindow::GetPosition() const
{
    return CPoint16(static_cast<std::uint16_t>(_iX), static_cast<std::uint16_t>(_iY));
}

// A name given through SetName, as graph entries get, replaces the type's.
CString CWindow::GetTypeName() const { return _sName.IsEmpty() ? _pWindowType->GetName() : _sName; }

void CWindow::SetParentObject(CGraphicsObject* pParent)
{
    if (_pGraphics == nullptr)
        return;
    _pGroup->Detach();
    _pGroup->AttachTo(NodeOf(*_pGraphics, pParent));
}

// Sprite-list buttons and 3D views are not among the steps, so owner name and sound setting do not
// reach them from here. The background is visited apart, since it belongs to no kind.
template <typename FVisit>
void CWindow::VisitNamedKinds(FVisit visit) const
{
    if (_pBackground != nullptr)
        visit(_pBackground);
    Visit({_KIND_BUTTON_, _KIND_TEXT_BOX_, _KIND_INSTANT_TEXT_BOX_, _STEP_WINDOWS_, _KIND_3D_BUTTON_, _KIND_EDIT_BOX_,
           _KIND_LIST_BOX_, _KIND_ICON_, _STEP_ADDED_BY_NAME_, _KIND_CHECK_BOX_, _KIND_SCROLL_BAR_},
          visit);
}

void CWindow::SetOwnerName(const CString& sName)
{
    VisitNamedKinds([&sName](CGuiElement* pElement) { pElement->SetOwnerName(sName); });
}

// The window's own flag is set too, because Show and Hide test it before they play.
void CWindow::SetSoundEnabled(bool bEnabled)
{
    CGuiElement::SetSoundEnabled(bEnabled);
    VisitNamedKinds([bEnabled](CGuiElement* pElement) { pElement->SetSoundEnabled(bEnabled); });
}
