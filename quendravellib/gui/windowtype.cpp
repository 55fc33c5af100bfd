/*
 * Turns a window's block in an interface file into a type object, and makes the window and its
 * child widgets from it. Reading sends each key through HandleToken, which fills a field or has
 * AddChild read and store a nested type. Resolve then fills unset fields from the parent types and
 * applies full screen. The Create methods come last: they look a child type up by name and kind,
 * build the widget and register it with the manager. Many of them pass the window's size along, so
 * Resolve has to run before them.
 */
#include "gui/windowtype.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "gui/3dbuttontype.h"
#include "gui/buttontype.h"
#include "gui/editboxtype.h"
#include "gui/guimanager.h"
#include "gui/icontype.h"
#include "gui/instanttextboxtype.h"
#include "gui/listbox.h"
#include "gui/listboxtype.h"
#include "gui/scrollbartype.h"
#include "gui/textboxtype.h"
#include "gui/3dbutton.h"
#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/multispritebutton.h"
#include "gui/pressbutton.h"
#include "gui/scrollbar.h"
#include "gui/scrollingwindow.h"
#include "gui/spritelistbutton.h"
#include "gui/textbox.h"
#include "gui/threedguitype.h"
#include "gui/threedguiview.h"

#include <ostream>

namespace
{
    // Window types nest in window types; a mod's file could nest them without end, and each
    // level is read, resolved and deleted by recursion.
    constexpr int MAX_NESTED_WINDOWS = 32;
    // Counts depth, not the total: it is raised only while a nested block is read, so siblings
    // share a level. With an outermost window read at 0, the 32nd nested level is read at 32 and a
    // window inside that one is skipped.
    int s_iNestedWindows = 0;   // window type blocks being read; main thread only

    // The fields Resolve may take from a parent type. A key added here needs a case in both
    // IsKeySet and CopyKey: without the first it would count as unset forever, without the second
    // nothing would be copied for it.
    const std::uint32_t INHERITABLE_KEYS[] = {_KEYWORD_SIZE_, _KEYWORD_POSITION_, _KEYWORD_BACKGROUND_,
                                              _KEYWORD_VERTICALBORDER_, _KEYWORD_HORIZONTALBORDER_};
}

CWindowType::CWindowType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _fPriority(0.0f), _iMoveable(1), _bFullScreen(false), _iOrientation(0)
{
}

// The nested types belong to this one. A nested window type deletes its own children in turn, so
// the recursion goes as deep as the nesting.
CWindowType::~CWindowType()
{
    _Children.DeleteAll();
}

void CWindowType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    CGraphics* pGraphics = GetGraphics();
    CGuiManager* pManager = GetManager();
    switch (iKey)
    {
    case _KEYWORD_SIZE_: ReadPair16(reader, _Size); break;
    case _KEYWORD_FULLSCREEN_: reader.ReadBool(_bFullScreen); break;
    case _KEYWORD_POSITION_: reader.ReadObject(_Position); break;
    case _KEYWORD_PARENT_: reader.ReadString(_sParent); break;
    case _KEYWORD_PRIORITY_: reader.ReadFloat(_fPriority); break;
    case _KEYWORD_BACKGROUND_: reader.ReadString(_sBackground); break;
    case _KEYWORD_MOVEABLE_: reader.ReadUnsignedShort(_iMoveable); break;
    case _KEYWORD_VERTICALSCROLLBAR_: reader.ReadString(_sVerticalScrollbar); break;
    case _KEYWORD_HORIZONTALSCROLLBAR_: reader.ReadString(_sHorizontalScrollbar); break;
    case _KEYWORD_HORIZONTALBORDER_: reader.ReadString(_sHorizontalBorder); break;
    case _KEYWORD_VERTICALBORDER_: reader.ReadString(_sVerticalBorder); break;
    case _KEYWORD_ORIENTATION_:
    {
        CString sKeyword;
        // A failed read leaves the orientation as it was, which is 0 unless an earlier key set it.
        if (reader.ReadString(sKeyword))
            _iOrientation = ReadOrientation(sKeyword);
        break;
    }
    case _KEYWORD_UPSOUND_: reader.ReadString(_sUpSound); break;
    case _KEYWORD_DOWNSOUND_: reader.ReadString(_sDownSound); break;
    // Plain buttons, sprite buttons and check boxes are all read as CButtonType; the kind given to
    // AddChild decides which name list each goes into.
    case _KEYWORD_GUIBUTTONTYPE_: AddChild(reader, new CButtonType(pGraphics, pManager), _CHILD_BUTTON_); break;
    case _KEYWORD_MULTISPRITEBUTTONTYPE_:
        AddChild(reader, new CButtonType(pGraphics, pManager), _CHILD_SPRITE_BUTTON_);
        break;
    case _KEYWORD_CHECKBOXTYPE_: AddChild(reader, new CButtonType(pGraphics, pManager), _CHILD_CHECK_BOX_); break;
    case _KEYWORD_3DBUTTONTYPE_: AddChild(reader, new C3dButtonType(pGraphics, pManager), _CHILD_3D_BUTTON_); break;
    case _KEYWORD_TEXTBOXTYPE_: AddChild(reader, new CTextBoxType(pGraphics, pManager), _CHILD_TEXT_BOX_); break;
    case _KEYWORD_INSTANTTEXTBOXTYPE_:
        AddChild(reader, new CInstantTextBoxType(pGraphics, pManager), _CHILD_INSTANT_TEXT_BOX_);
        break;
    case _KEYWORD_SCROLLBARTYPE_: AddChild(reader, new CScrollbarType(pGraphics, pManager), _CHILD_SCROLL_BAR_); break;
    case _KEYWORD_EDITBOXTYPE_: AddChild(reader, new CEditBoxType(pGraphics, pManager), _CHILD_EDIT_BOX_); break;
    case _KEYWORD_ICONTYPE_: AddChild(reader, new CIconType(pGraphics, pManager), _CHILD_ICON_); break;
    case _KEYWORD_WINDOWTYPE_:
        if (s_iNestedWindows >= MAX_NESTED_WINDOWS)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Window types nested deeper than " << MAX_NESTED_WINDOWS << " in file " << GetFileName(reader)
                << " near line " << reader.GetLineNumber() << " skipped" << std::endl;
            // The refused block must still be consumed, or its keys would be read as if they
            // belonged to this window.
            reader.SkipValue();
            break;
        }
        ++s_iNestedWindows;
        AddChild(reader, new CWindowType(pGraphics, pManager), _CHILD_WINDOW_);
        --s_iNestedWindows;
        break;
    case _KEYWORD_LISTBOXTYPE_: AddChild(reader, new CListBoxType(pGraphics, pManager), _CHILD_LIST_BOX_); break;
    case _KEYWORD_THREEDGUITYPE_: AddChild(reader, new CThreeDGuiType(pGraphics, pManager), _CHILD_3D_GUI_); break;
    default: CGuiType::HandleToken(reader, iKey); break;
    }
}

// Takes over pChild: it is read first, since its name comes from its block, then stored in
// _Children, which deletes it with this type. The name is copied before Add, and pChild is not
// touched afterwards.
void CWindowType::AddChild(CPersistentReader& reader, CGuiType* pChild, EChildKind eKind)
{
    reader.ReadObject(*pChild);
    const CString sName = pChild->GetName();
    _Children.Add(pChild, GetFileName(reader));
    // An unnamed child is still stored and resolved, but no name list mentions it.
    if (sName.IsEmpty())
        return;
    const bool bButton = eKind == _CHILD_BUTTON_ || eKind == _CHILD_SPRITE_BUTTON_;
    // The background button is kept out of the name lists, so it is not listed among the ordinary
    // buttons. The test sees the background name as read so far, so the order of the keys in the
    // file matters.
    if (bButton && sName == _sBackground)
        return;
    _aChildNames[eKind].AddTail(sName);
    // Sprite buttons appear in the list of their kind but not in the ordered list, so code that
    // walks _OrderedChildren does not meet them.
    if (eKind != _CHILD_SPRITE_BUTTON_)
        _OrderedChildren.AddTail(sName);
}

// Stores a type without entering its name in any list; it is owned and resolved like the other
// children.
void CWindowType::AddNestedType(CPersistentReader& reader, CGuiType* pType)
{
    reader.ReadObject(*pType);
    _Children.Add(pType, GetFileName(reader));
}

// Tells set from unset by value, so a zero or an empty string written in the file looks the same
// as a missing key. A pair needs both halves nonzero: position (0, 40) counts as unset.
bool CWindowType::IsKeySet(std::uint32_t iKey) const
{
    switch (iKey)
    {
    case _KEYWORD_SIZE_: return _Size.x != 0 && _Size.y != 0;
    case _KEYWORD_POSITION_: return _Position.x != 0 && _Position.y != 0;
    case _KEYWORD_PRIORITY_: return _fPriority != 0.0f;
    case _KEYWORD_PARENT_: return !_sParent.IsEmpty();
    case _KEYWORD_BACKGROUND_: return !_sBackground.IsEmpty();
    case _KEYWORD_VERTICALSCROLLBAR_: return !_sVerticalScrollbar.IsEmpty();
    case _KEYWORD_HORIZONTALSCROLLBAR_: return !_sHorizontalScrollbar.IsEmpty();
    case _KEYWORD_HORIZONTALBORDER_: return !_sHorizontalBorder.IsEmpty();
    case _KEYWORD_VERTICALBORDER_: return !_sVerticalBorder.IsEmpty();
    // Nested windows count as set, so they are never asked of a parent; CopyKey has no case for
    // them either.
    case _KEYWORD_WINDOWTYPE_: return true;
    default: return false;
    }
}

// Copies without looking at whether either side is set; that choice is the caller's. A pair is
// taken whole, so a position of (0, 40) replaced by a parent's (10, 20) becomes (10, 20), not (10,
// 40).
void CWindowType::CopyKey(std::uint32_t iKey, const CWindowType& from)
{
    switch (iKey)
    {
    case _KEYWORD_SIZE_: _Size = from._Size; break;
    case _KEYWORD_POSITION_: _Position = from._Position; break;
    case _KEYWORD_PRIORITY_: _fPriority = from._fPriority; break;
    case _KEYWORD_PARENT_: _sParent = from._sParent; break;
    case _KEYWORD_BACKGROUND_: _sBackground = from._sBackground; break;
    case _KEYWORD_VERTICALSCROLLBAR_: _sVerticalScrollbar = from._sVerticalScrollbar; break;
    case _KEYWORD_HORIZONTALSCROLLBAR_: _sHorizontalScrollbar = from._sHorizontalScrollbar; break;
    case _KEYWORD_HORIZONTALBORDER_: _sHorizontalBorder = from._sHorizontalBorder; break;
    case _KEYWORD_VERTICALBORDER_: _sVerticalBorder = from._sVerticalBorder; break;
    default: break;
    }
}

void CWindowType::Resolve(const CGuiTypeMap& registry)
{
    // The children do not need this window's size yet: they resolve on their own, and the size
    // reaches them when their widgets are created.
    ResolveAll(_Children);
    if (!AreKeysSet(*this, INHERITABLE_KEYS) && !_sParent.IsEmpty())
    {
        WalkParents<CWindowType>(registry, _sParent,
                                 [this](const CWindowType& from) { return CopyUnsetKeys(*this, from, INHERITABLE_KEYS); });
    }
    // Last, so that the screen's size wins over both the window's own and an inherited one: a
    // full-screen type of 800 by 600 on a 1920 by 1080 screen ends at 1920 by 1080. The flag is
    // not among the inheritable keys.
    if (_bFullScreen && GetManager() != nullptr)
        _Size = GetManager()->GetScreenSize();
}

CString CWindowType::GetParent() const
{
    return _sParent;
}

// Instant text boxes and 3D views get no fallback. For the other kinds the cast also answers null
// when the parent's name belongs to a type that is not a window.
const CWindowType* CWindowType::GetFallbackParent(EChildKind eKind) const
{
    if (eKind == _CHILD_INSTANT_TEXT_BOX_ || eKind == _CHILD_3D_GUI_ || GetManager() == nullptr)
        return nullptr;
    return dynamic_cast<const CWindowType*>(GetManager()->FindType(_sParent));
}

// pKind serves only the log message. Null is an expected answer: each Create method that calls
// this checks for it and returns null, so a wrong name costs one widget.
template <typename TType>
TType* CWindowType::FindChildOrLog(const CString& sName, EChildKind eKind, const char* pKind) const
{
    TType* pType = FindChildType<TType>(sName, eKind);
    if (pType == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Window \"" << GetName() << "\": no " << pKind << " type \"" << sName << "\" for a child; none made."
            << std::endl;
    return pType;
}

// Lets null through, so a creation call can be wrapped directly. Without a manager the widget is
// returned unregistered.
template <typename TWidget>
TWidget* CWindowType::Register(TWidget* pWidget) const
{
    if (pWidget != nullptr && GetManager() != nullptr)
        GetManager()->AddObject(pWidget);
    return pWidget;
}

// Does not add the window to the manager; that is left to the caller, as CreateChildWindow shows.
CWindow* CWindowType::CreateWindow(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene,
                                   const CIntPair& areaSize, CGraphicsObject* pParentGroup)
{
    return new CWindow(this, pGraphics, pManager, pScene, areaSize, pParentGroup);
}

CScrollingWindow* CWindowType::CreateScrollingWindow(CGraphics* pGraphics, CGuiManager* pManager)
{
    return new CScrollingWindow(this, pGraphics, pManager);
}

CButton* CWindowType::CreateBackground(const CString& sName, CGraphicsObject* pParent)
{
    CButtonType* pType = FindChildOrLog<CButtonType>(sName, _CHILD_BUTTON_, "background button");
    return pType != nullptr ? Register(pType->CreateButton(GetGraphics(), GetManager(), pParent)) : nullptr;
}

// The window's size goes along with the parent node, unlike for the background, which gets only
// the node.
CMultiSpriteButton* CWindowType::CreateButton(const CString& sName, CGraphicsObject* pParent)
{
    CButtonType* pType = FindChildOrLog<CButtonType>(sName, _CHILD_BUTTON_, "button");
    if (pType == nullptr)
        return nullptr;
    return Register(pType->CreateMultiSpriteButton(GetGraphics(), GetManager(), pParent, _Size.x, _Size.y));
}

CSpriteListButton* CWindowType::CreateSpriteListButton(const CString& sName, CGraphicsObject* pParent)
{
    CButtonType* pType = FindChildOrLog<CButtonType>(sName, _CHILD_SPRITE_BUTTON_, "sprite button");
    if (pType == nullptr)
        return nullptr;
    return Register(pType->CreateSpriteListButton(GetGraphics(), GetManager(), pParent, _Size.x, _Size.y));
}

CCheckBox* CWindowType::CreateCheckBox(const CString& sName, CGraphicsObject* pParent)
{
    CButtonType* pType = FindChildOrLog<CButtonType>(sName, _CHILD_CHECK_BOX_, "check box");
    if (pType == nullptr)
        return nullptr;
    return Register(pType->CreateCheckBox(GetGraphics(), GetManager(), pParent, _Size.x, _Size.y));
}

// Takes a scene in place of a parent node, and is not told the window's size.
C3dButton* CWindowType::Create3dButton(const CString& sName, CScene* pScene)
{
    C3dButtonType* pType = FindChildOrLog<C3dButtonType>(sName, _CHILD_3D_BUTTON_, "3D button");
    return pType != nullptr ? Register(pType->CreateWidget(GetGraphics(), GetManager(), pScene)) : nullptr;
}

CTextBox* CWindowType::CreateTextBox(const CString& sName, CGraphicsObject* pParent)
{
    CTextBoxType* pType = FindChildOrLog<CTextBoxType>(sName, _CHILD_TEXT_BOX_, "text box");
    if (pType == nullptr)
        return nullptr;
    return Register(pType->CreateWidget(GetGraphics(), GetManager(), pParent, _Size.x, _Size.y));
}

CInstantTextBox* CWindowType::CreateInstantTextBox(const CString& sName, CGraphicsObject* pParent)
{
    CInstantTextBoxType* pType =
        FindChildOrLog<CInstantTextBoxType>(sName, _CHILD_INSTANT_TEXT_BOX_, "instant text box");
    return pType != nullptr ? Register(pType->CreateWidget(GetManager(), pParent, _Size)) : nullptr;
}

CGuiEditBox* CWindowType::CreateEditBox(const CString& sName, CGraphicsObject* pParent)
{
    CEditBoxType* pType = FindChildOrLog<CEditBoxType>(sName, _CHILD_EDIT_BOX_, "edit box");
    if (pType == nullptr)
        return nullptr;
    return Register(pType->CreateWidget(GetGraphics(), GetManager(), pParent, _Size.x, _Size.y));
}

CIcon* CWindowType::CreateIcon(const CString& sName, CGraphicsObject* pParent, CScene* pScene)
{
    CIconType* pType = FindChildOrLog<CIconType>(sName, _CHILD_ICON_, "icon");
    if (pType == nullptr)
        return nullptr;
    return Register(pType->CreateWidget(GetGraphics(), GetManager(), pScene, pParent, _Size.x, _Size.y));
}

CListBox* CWindowType::CreateListBox(const CString& sName, CGraphicsObject* pParent)
{
    CListBoxType* pType = FindChildOrLog<CListBoxType>(sName, _CHILD_LIST_BOX_, "list box");
    if (pType == nullptr)
        return nullptr;
    CListBox* pListBox = Register(pType->CreateWidget(GetGraphics(), GetManager()));
    // The list box is created without a parent, so it is hung under the given node as a separate
    // step.
    pListBox->SetParentObject(pParent);
    return pListBox;
}

// No parent is taken or set here; attaching the bar is up to the caller.
CScrollBar* CWindowType::CreateScrollBar(const CString& sName)
{
    CScrollbarType* pType = FindChildOrLog<CScrollbarType>(sName, _CHILD_SCROLL_BAR_, "scroll bar");
    return pType != nullptr ? Register(pType->CreateWidget(GetGraphics(), GetManager())) : nullptr;
}

// The view comes back with no draw member bound and no listeners, so it shows and reports nothing
// until its owner adds them.
CThreeDGuiView* CWindowType::CreateThreeDGui(const CString& sName, CGraphicsObject* pParent)
{
    CThreeDGuiType* pType = FindChildOrLog<CThreeDGuiType>(sName, _CHILD_3D_GUI_, "3D view");
    return pType != nullptr ? Register(pType->Create(GetGraphics(), GetManager(), pParent)) : nullptr;
}

CWindow* CWindowType::CreateChildWindow(const CString& sName, CGraphicsObject* pParentGroup, CScene* pScene)
{
    CWindowType* pType = FindChildOrLog<CWindowType>(sName, _CHILD_WINDOW_, "window");
    if (pType == nullptr)
        return nullptr;
    // This window's size is the area the child window is given: inside a 400 by 300 window the
    // child gets 400 by 300, not the screen.
    CWindow* pWindow = pType->CreateWindow(GetGraphics(), GetManager(), pScene, _Size, pParentGroup);
    if (GetManager() != nullptr)
        GetManager()->AddObject(pWindow);
    return pWindow;
}

// Frame pieces are looked up among the plain buttons but made as press buttons, with a null
// parent.
CPressButton* CWindowType::CreateFramePiece(const CString& sName)
{
    CButtonType* pType = FindChildOrLog<CButtonType>(sName, _CHILD_BUTTON_, "frame piece");
    return pType != nullptr ? Register(pType->CreatePressButton(GetGraphics(), GetManager(), nullptr)) : nullptr;
}
