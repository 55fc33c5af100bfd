/*
 * Runs the widgets' life from type files to deletion. HandleToken fills the type registry, the
 * Create functions look a type up there and put the new widget at the front of _Objects, and
 * Update then drives what that list holds. ResolveTypes belongs between the last file and the
 * first Create call. Handlers may call back into the manager in the middle of a walk, so
 * _iUpdateDepth decides whether a widget is deleted at once or parked in _apDestroyed, and
 * _bObjectsCleared stops the walks.
 */
#include "gui/guimanager.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/languagesetting.h"
#include "foundation/persistentreader.h"
#include "gui/3dbutton.h"
#include "gui/3dbuttontype.h"
#include "gui/button.h"
#include "gui/buttontype.h"
#include "gui/checkbox.h"
#include "gui/editbox.h"
#include "gui/editboxtype.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guielement.h"
#include "gui/icon.h"
#include "gui/icontype.h"
#include "gui/instanttextbox.h"
#include "gui/instanttextboxtype.h"
#include "gui/dropdownmenutype.h"
#include "gui/layouttype.h"
#include "gui/listbox.h"
#include "gui/positiontype.h"
#include "gui/listboxtype.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"
#include "gui/radiobuttongroup.h"
#include "gui/radiobuttongrouptype.h"
#include "gui/scrollbar.h"
#include "gui/scrollbargroup.h"
#include "gui/scrollbargrouptype.h"
#include "gui/scrollingwindow.h"
#include "gui/scrollbartype.h"
#include "gui/textbox.h"
#include "gui/textboxtype.h"
#include "gui/windowtype.h"
#include "render/fonttype.h"
#include "render/graphics.h"
#include "render/vector2.h"
#include "shell/mouse.h"

#include <ostream>

namespace
{
CGuiManager* s_pInstance = nullptr;

enum
{
    _VK_TAB_ = 9
};
}

CGuiManager::CGuiManager(CGraphics* pGraphics, const CLanguageSetting& language)
    : _pGraphics(pGraphics),
      _Language(language),
      _pHovered(nullptr),
      _bObjectsCleared(false),
      _pFocus(nullptr),
      _pKeyboard(nullptr),
      _iUpdateDepth(0)
{
    s_pInstance = this;
    // The face fonts wrap the texts they render into textures as an edit box does.
    CFontType::SetTextWrapper(&CEditBox::WrapText);
}

CGuiManager::~CGuiManager()
{
    // Close runs on every widget while the types and the other widgets still exist, so its code
    // may still reach them.
    for (CGuiElement* pElement : _Objects)
        pElement->Close();
    // Widget destructors therefore never see their type.
    _Types.DeleteAll();
    _pFocus = nullptr;
    for (CGuiElement* pElement : _apDestroyed)
        DeleteWidget(pElement);
    _apDestroyed.clear();
    while (!_Objects.IsEmpty())
        DeleteWidget(_Objects.PopHead());
    // A manager that a newer one has replaced leaves the instance pointer and the text wrapper
    // alone, as both now belong to the newer one.
    if (s_pInstance == this)
    {
        s_pInstance = nullptr;
        CFontType::SetTextWrapper(nullptr);
    }
}

CGuiManager* CGuiManager::GetInstance() { return s_pInstance; }

void CGuiManager::Write(CPersistentWriter&) const {}

void CGuiManager::ReadFile(CPersistentReader& reader, const CString& sFileName)
{
    // Kept for the length of the read so that types can ask for it through GetFileName; clearing
    // it afterwards lets HandleToken fall back on the reader's name when it is called outside
    // ReadFile.
    _sFileName = sFileName.IsEmpty() ? reader.GetFileName() : sFileName;
    reader.ReadObject(*this);
    _sFileName = CString();
}

void CGuiManager::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_GUITYPES_)
    {
        reader.SkipValue();
        return;
    }
    // This test stands before BeginDeferred, so a malformed block leaves no deferred insertion
    // open.
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    const CString sFileName = _sFileName.IsEmpty() ? reader.GetFileName() : _sFileName;
    _Types.BeginDeferred();
    while (!reader.AtBlockEnd())
    {
        reader.ReadStatement();
        // The keyword only picks the class; the new type then reads its own block and is added
        // once that is done. Null means an unknown keyword.
        if (CGuiType* pType = HandleTypeToken(reader, CGuiType::GetKeyword(reader)))
        {
            reader.ReadObject(*pType);
            _Types.Add(pType, sFileName);
        }
        else
            reader.ReportUnexpected();
        reader.EndStatement();
    }
    reader.NextToken();
    _Types.EndDeferred(sFileName);
}

CGuiType* CGuiManager::HandleTypeToken(CPersistentReader&, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_GUIBUTTONTYPE_: return new CButtonType(_pGraphics, this);
    case _KEYWORD_TEXTBOXTYPE_: return new CTextBoxType(_pGraphics, this);
    case _KEYWORD_SCROLLBARTYPE_: return new CScrollbarType(_pGraphics, this);
    case _KEYWORD_WINDOWTYPE_: return new CWindowType(_pGraphics, this);
    case _KEYWORD_RADIOBUTTONGROUPTYPE_: return new CRadioButtonGroupType(_pGraphics, this);
    case _KEYWORD_SCROLLBARGROUPTYPE_: return new CScrollbarGroupType(_pGraphics, this);
    case _KEYWORD_LISTBOXTYPE_: return new CListBoxType(_pGraphics, this);
    case _KEYWORD_EDITBOXTYPE_: return new CEditBoxType(_pGraphics, this);
    case _KEYWORD_3DBUTTONTYPE_: return new C3dButtonType(_pGraphics, this);
    case _KEYWORD_ICONTYPE_: return new CIconType(_pGraphics, this);
    case _KEYWORD_INSTANTTEXTBOXTYPE_: return new CInstantTextBoxType(_pGraphics, this);
    case _KEYWORD_DROPDOWNMENUTYPE_: return new CDropDownMenuType(_pGraphics, this);
    case _KEYWORD_POSITIONTYPE_: return new CPositionType(_pGraphics, this);
    case _KEYWORD_LAYOUT_: return new CLayoutType(_pGraphics, this);
    default: return nullptr;
    }
}

void CGuiManager::ResolveTypes()
{
    CGuiType::ResolveAll(_Types);
}

CGuiType* CGuiManager::FindType(const CString& sName) const
{
    return _Types.Find(sName);
}

template <typename TType>
TType* CGuiManager::FindTypeOf(const CString& sName, const char* pKind) const
{
    // The cast gives null both for an unknown name and for a type of another class, so a window
    // type's name given to CreateButton is logged as a missing button type.
    TType* pType = dynamic_cast<TType*>(_Types.Find(sName));
    if (pType == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "No " << pKind << " type named \"" << sName << "\"." << std::endl;
    return pType;
}

// The steps that recur below: find the type, let it build the widget, register the result. The
// pointer returned is borrowed, as the manager deletes the widget once it is closed.
CMultiSpriteButton* CGuiManager::CreateMultiSpriteButton(const CString& sName)
{
    CButtonType* pType = FindTypeOf<CButtonType>(sName, "button");
    if (pType == nullptr)
        return nullptr;
    const CIntPair screen = GetScreenSize();
    CMultiSpriteButton* pButton = pType->CreateMultiSpriteButton(_pGraphics, this, nullptr, screen.x, screen.y);
    AddObject(pButton);
    return pButton;
}

CButton* CGuiManager::CreateButton(const CString& sName)
{
    CButtonType* pType = FindTypeOf<CButtonType>(sName, "button");
    if (pType == nullptr)
        return nullptr;
    CButton* pButton = pType->CreateButton(_pGraphics, this, nullptr);
    AddObject(pButton);
    return pButton;
}

CCheckBox* CGuiManager::CreateCheckBox(const CString& sName)
{
    CButtonType* pType = FindTypeOf<CButtonType>(sName, "button");
    if (pType == nullptr)
        return nullptr;
    const CIntPair screen = GetScreenSize();
    CCheckBox* pBox = pType->CreateCheckBox(_pGraphics, this, nullptr, screen.x, screen.y);
    AddObject(pBox);
    return pBox;
}

CRadioButtonGroup* CGuiManager::CreateRadioButtonGroup(const CString& sName)
{
    CRadioButtonGroupType* pType = FindTypeOf<CRadioButtonGroupType>(sName, "radio button group");
    if (pType == nullptr)
        return nullptr;
    CRadioButtonGroup* pGroup = pType->CreateWidget(_pGraphics, this);
    AddObject(pGroup);
    return pGroup;
}

CScrollbarGroup* CGuiManager::CreateScrollbarGroup(const CString& sName)
{
    CScrollbarGroupType* pType = FindTypeOf<CScrollbarGroupType>(sName, "scroll bar group");
    if (pType == nullptr)
        return nullptr;
    CScrollbarGroup* pGroup = pType->CreateWidget(_pGraphics, this);
    AddObject(pGroup);
    return pGroup;
}

CScrollBar* CGuiManager::CreateScrollBar(const CString& sName)
{
    CScrollbarType* pType = FindTypeOf<CScrollbarType>(sName, "scroll bar");
    if (pType == nullptr)
        return nullptr;
    CScrollBar* pBar = pType->CreateWidget(_pGraphics, this);
    AddObject(pBar);
    return pBar;
}

CListBox* CGuiManager::CreateListBox(const CString& sName)
{
    CListBoxType* pType = FindTypeOf<CListBoxType>(sName, "list box");
    if (pType == nullptr)
        return nullptr;
    CListBox* pListBox = pType->CreateWidget(_pGraphics, this);
    AddObject(pListBox);
    return pListBox;
}

CWindow* CGuiManager::CreateWindow(const CString& sName, CScene* pScene)
{
    CWindowType* pType = FindTypeOf<CWindowType>(sName, "window");
    if (pType == nullptr)
        return nullptr;
    CWindow* pWindow = pType->CreateWindow(_pGraphics, this, pScene, GetScreenSize(), nullptr);
    AddObject(pWindow);
    return pWindow;
}

CScrollingWindow* CGuiManager::CreateScrollingWindow(const CString& sName)
{
    CWindowType* pType = FindTypeOf<CWindowType>(sName, "window");
    if (pType == nullptr)
        return nullptr;
    CScrollingWindow* pWindow = pType->CreateScrollingWindow(_pGraphics, this);
    AddObject(pWindow);
    return pWindow;
}

CPlainButton* CGuiManager::CreateButtonVariant(const CString& sName)
{
    CButtonType* pType = FindTypeOf<CButtonType>(sName, "button");
    if (pType == nullptr)
        return nullptr;
    CPlainButton* pButton = pType->CreatePlainButton(_pGraphics, this, nullptr);
    AddObject(pButton);
    return pButton;
}

C3dButton* CGuiManager::Create3dButton(const CString& sName, CScene* pScene)
{
    C3dButtonType* pType = FindTypeOf<C3dButtonType>(sName, "3D button");
    if (pType == nullptr)
        return nullptr;
    C3dButton* pButton = pType->CreateWidget(_pGraphics, this, pScene);
    AddObject(pButton);
    return pButton;
}

CIcon* CGuiManager::CreateIcon(const CString& sName, CScene* pScene)
{
    CIconType* pType = FindTypeOf<CIconType>(sName, "icon");
    if (pType == nullptr)
        return nullptr;
    const CIntPair screen = GetScreenSize();
    CIcon* pIcon = pType->CreateWidget(_pGraphics, this, pScene, nullptr, screen.x, screen.y);
    AddObject(pIcon);
    return pIcon;
}

CTextBox* CGuiManager::CreateTextBox(const CString& sName)
{
    const CIntPair screen = GetScreenSize();
    // Looked up without FindTypeOf, which would log its own message ahead of the one below. If the
    // default type is missing too, FindTypeOf logs a second message and the result is null.
    if (CTextBoxType* pType = dynamic_cast<CTextBoxType*>(_Types.Find(sName)))
    {
        CTextBox* pBox = pType->CreateWidget(_pGraphics, this, nullptr, screen.x, screen.y);
        AddObject(pBox);
        return pBox;
    }
    const CString sError = CString("ERROR: The textbox didn't exist") + sName;
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << sError << std::endl;
    CTextBoxType* pDefault = FindTypeOf<CTextBoxType>(CString("defaultTextBox"), "text box");
    if (pDefault == nullptr)
        return nullptr;
    CTextBox* pBox = pDefault->CreateWidget(_pGraphics, this, nullptr, screen.x, screen.y);
    AddObject(pBox);
    pBox->SetText(sError);
    return pBox;
}

CInstantTextBox* CGuiManager::CreateInstantTextBox(const CString& sName)
{
    CInstantTextBoxType* pType = FindTypeOf<CInstantTextBoxType>(sName, "instant text box");
    if (pType == nullptr)
        return nullptr;
    CInstantTextBox* pBox = pType->CreateWidget(this, nullptr, CIntPair());
    AddObject(pBox);
    return pBox;
}

CGuiEditBox* CGuiManager::CreateEditBox(const CString& sName)
{
    CEditBoxType* pType = FindTypeOf<CEditBoxType>(sName, "edit box");
    if (pType == nullptr)
        return nullptr;
    const CIntPair screen = GetScreenSize();
    CGuiEditBox* pBox = pType->CreateWidget(_pGraphics, this, nullptr, screen.x, screen.y);
    AddObject(pBox);
    return pBox;
}

CEditBox* CGuiManager::CreateFpsText(std::int32_t)
{
    // The edit control gets the address of _sCopyBuffer, so it must be deleted before the manager.
    // Without graphics it gets a null font.
    return new CEditBox(&_sCopyBuffer, _pGraphics != nullptr ? _pGraphics->GetFont(CString("fps")) : nullptr);
}

const CTextForm& CGuiManager::GetTextForm() const
{
    return _Language.GetForm();
}

CIntPair CGuiManager::GetScreenSize() const
{
    return _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair();
}

void CGuiManager::Update(CMouse* pMouse, CKeyboard* pKeyboard, CList<CInputEvent>& events)
{
    _pKeyboard = pKeyboard;
    // Counts nested runs: 1 for the frame's own Update, 2 when a handler calls InjectKey. It is
    // raised before the first widget code runs so that DestroyAll knows a walk may be under way.
    ++_iUpdateDepth;

    _Objects.Walk([this](CList<CGuiElement*>::CNode* pNode) {
        CGuiElement* pElement = pNode->GetValue();
        if (!pElement->IsClosed())
            return;
        // A closed focus goes without OnLoseFocus: it is deleted at once.
        if (_pFocus == pElement)
            _pFocus = nullptr;
        _Objects.Remove(pNode);
        // An Update inside another's handler (InjectKey) leaves the outer walks their
        // widgets and pick records.
        if (_iUpdateDepth > 1)
            _apDestroyed.push_back(pElement);
        else
            DeleteWidget(pElement);
    });

    // Cleared before the pick, because widgets set it anew through SetHovered while PickObjects
    // runs; clearing it later would lose this frame's widget.
    _pHovered = nullptr;
    CList<SPickRecord*>* pPicks = nullptr;
    // Without graphics or a mouse pPicks stays null; mouse events then reach no widget and pass on
    // to the focus rules.
    if (_pGraphics != nullptr && pMouse != nullptr)
    {
        const CIntPair cursor = pMouse->GetPosition();
        pPicks = &_pGraphics->PickObjects(CVector2(static_cast<float>(cursor.x), static_cast<float>(cursor.y)));
    }

    // One walk spans both loops. The events are offered to the widgets first, and only what they
    // leave goes to the focus rules, so a Tab that an edit box handles does not move the focus.
    // Events removed in the first loop may still be met in the second, hence the IsRemoved tests.
    events.BeginWalk();
    for (CList<CInputEvent>::CNode* pNode = events.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        if (pNode->IsRemoved())
            continue;
        CInputEvent& event = pNode->GetValue();
        if (event.GetKind() == CInputEvent::_KIND_KEY_)
            DispatchKey(event, pMouse);
        else
            DispatchMouse(event, pMouse, pPicks);
        if (event.IsHandled())
            events.Remove(pNode);
    }
    for (CList<CInputEvent>::CNode* pNode = events.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        if (pNode->IsRemoved())
            continue;
        HandleFocusEvent(pNode->GetValue());
        if (pNode->GetValue().IsHandled())
            events.Remove(pNode);
    }
    events.EndWalk();

    // The focus moves last, so a request made in an event handler or a Tick can be granted in this
    // same Update.
    TickWidgets(pMouse);
    GrantFocusRequest();
    _bObjectsCleared = false;

    // Only the outermost Update deletes, when no outer walk can still hold one of these widgets.
    // The swap empties the member first, so the loop runs over a vector that calls made by a
    // destructor cannot change.
    if (--_iUpdateDepth == 0 && !_apDestroyed.empty())
    {
        std::vector<CGuiElement*> apDestroyed;
        apDestroyed.swap(_apDestroyed);
        for (CGuiElement* pElement : apDestroyed)
            DeleteWidget(pElement);
    }
}

void CGuiManager::DispatchKey(CInputEvent& event, CMouse* pMouse)
{
    _Objects.BeginWalk();
    for (CList<CGuiElement*>::CNode* pNode = _Objects.GetHead(); pNode != nullptr && !event.IsHandled();
         pNode = pNode->GetNext())
    {
        // Asked before each widget: the handler of the one before may have called DestroyAll, and
        // then neither an old widget nor one made since gets this key.
        if (_bObjectsCleared)
            break;
        if (!pNode->IsRemoved() && pNode->GetValue()->IsShown())
            pNode->GetValue()->HandleInput(event, pMouse);
    }
    _Objects.EndWalk();
}

void CGuiManager::DispatchMouse(CInputEvent& event, CMouse* pMouse, CList<SPickRecord*>* pPicks)
{
    if (pPicks == nullptr)
        return;
    pPicks->BeginWalk();
    for (CList<SPickRecord*>::CNode* pNode = pPicks->GetHead(); pNode != nullptr && !event.IsHandled();
         pNode = pNode->GetNext())
    {
        if (_bObjectsCleared)
            break;
        if (pNode->IsRemoved())
            continue;
        // Listeners that are not widgets fail the cast and are passed over. IsShown is not asked
        // here: the pick list alone decides who is offered a mouse event.
        if (CGuiElement* pElement = dynamic_cast<CGuiElement*>(pNode->GetValue()->_pListener))
            pElement->HandleInput(event, pMouse);
    }
    pPicks->EndWalk();
}

void CGuiManager::TickWidgets(CMouse* pMouse)
{
    // A widget registered by a Tick goes in at the front, behind the walk, so its own first Tick
    // comes with the next Update.
    _Objects.BeginWalk();
    for (CList<CGuiElement*>::CNode* pNode = _Objects.GetHead(); pNode != nullptr && !_bObjectsCleared;
         pNode = pNode->GetNext())
    {
        if (!pNode->IsRemoved() && pNode->GetValue()->IsShown())
            pNode->GetValue()->Tick(pMouse);
    }
    _Objects.EndWalk();
}

void CGuiManager::GrantFocusRequest()
{
    // The last request in list order wins: the widget further back, made earlier. Hidden
    // widgets keep theirs until they are shown.
    CGuiElement* pCandidate = nullptr;
    _Objects.BeginWalk();
    for (CList<CGuiElement*>::CNode* pNode = _Objects.GetHead(); pNode != nullptr && !_bObjectsCleared;
         pNode = pNode->GetNext())
    {
        // TakeFocusRequest stands last, so it is not called on a hidden widget. The search does
        // not stop at a candidate: with A in front of B and both asking, B replaces A.
        if (!pNode->IsRemoved() && pNode->GetValue()->IsShown() && pNode->GetValue()->TakeFocusRequest())
            pCandidate = pNode->GetValue();
    }
    _Objects.EndWalk();
    if (pCandidate == nullptr || pCandidate->IsClosed() || _bObjectsCleared)
        return;
    // The lock holds back only requests; a direct SetFocus, or Tab through FocusNext, moves the
    // focus all the same.
    if (_pFocus != nullptr && _pFocus->IsFocusLocked())
        return;
    SetFocus(pCandidate);
}

void CGuiManager::InjectKey(CMouse* pMouse, CKeyboard* pKeyboard, CKey key)
{
    _pKeyboard = pKeyboard;
    // An event that nothing handled stays in the list after Update, so the last call's key has to
    // go before the new one is added.
    _Injected.Clear();
    _Injected.AddTail(CInputEvent(key));
    Update(pMouse, pKeyboard, _Injected);
}

void CGuiManager::AddObject(CGuiElement* pElement)
{
    // Null is ignored, so a Create function can pass on a type's result untested. Register a
    // widget once only: each entry is deleted on its own.
    if (pElement != nullptr)
        _Objects.AddHead(pElement);
}

void CGuiManager::AttachObject(CGuiElement* pElement) { AddObject(pElement); }

float CGuiManager::GetHighestPriority() const
{
    float fHighest = -1.0f;
    for (const CGuiElement* pElement : _Objects)
    {
        if (pElement->GetPriority() > fHighest)
            fHighest = pElement->GetPriority();
    }
    return fHighest;
}

CString CGuiManager::GetCopyBuffer() const { return _sCopyBuffer; }

void CGuiManager::DestroyAll()
{
    _pFocus = nullptr;
    if (_iUpdateDepth > 0)
    {
        // A handler of this Update still runs on one of these widgets, and the walks hold
        // their nodes and pick records: stop the walks, delete when the Update ends.
        _bObjectsCleared = true;
        for (CGuiElement* pElement : _Objects)
            _apDestroyed.push_back(pElement);
        // From here HasObject answers false for these widgets, though they live until the
        // outermost Update ends. Widgets registered later enter an empty list and are not touched.
        _Objects.Clear();
        return;
    }
    if (_pGraphics != nullptr)
    {
        _pGraphics->ClearWorldPickables();
        _pGraphics->ClearScreenPickables();
    }
    while (!_Objects.IsEmpty())
        DeleteWidget(_Objects.PopHead());
}

void CGuiManager::SetFocus(CGuiElement* pElement)
{
    if (pElement == nullptr)
        return;
    // The old widget is told while _pFocus still names it. Setting the widget that already has the
    // focus sends it OnLoseFocus and then OnGainFocus.
    if (_pFocus != nullptr)
        _pFocus->OnLoseFocus();
    _pFocus = pElement;
    pElement->OnGainFocus();
}

void CGuiManager::BringToFront(CGuiElement* pElement)
{
    // Only a widget that was in the list goes back in, so a stranger does not pass into the
    // manager's ownership. With A, B, C, bringing C forward gives C, A, B.
    if (_Objects.Remove(_Objects.Find(pElement)))
        _Objects.AddHead(pElement);
}

void CGuiManager::SendToBack(CGuiElement* pElement)
{
    if (_Objects.Remove(_Objects.Find(pElement)))
        _Objects.AddTail(pElement);
}

void CGuiManager::HandleFocusEvent(CInputEvent& event)
{
    if (event.GetKind() == CInputEvent::_KIND_KEY_)
    {
        // Tab is used up only when the focus moved; otherwise it stays in the queue for Update's
        // caller.
        if (event.GetKey().GetCode() == _VK_TAB_ && FocusNext())
            event.SetHandled();
        return;
    }
    CMouse* pMouse = static_cast<CMouse*>(event.GetSource());
    if (_pFocus != nullptr && pMouse != nullptr && pMouse->IsLeftDown())
    {
        // The focus is cleared before the widget is told, so a SetFocus made inside OnLoseFocus
        // stands. The event is not marked handled and stays in the queue.
        CGuiElement* pFocus = _pFocus;
        _pFocus = nullptr;
        pFocus->OnLoseFocus();
    }
}

std::int32_t CGuiManager::GetInvalidIndex() const { return -1; }

void CGuiManager::CloseAll()
{
    for (CGuiElement* pElement : _Objects)
        pElement->Close();
}

bool CGuiManager::HasObject(const CGuiElement* pElement) const
{
    return _Objects.Find(const_cast<CGuiElement*>(pElement)) != nullptr;
}

bool CGuiManager::FocusNext()
{
    CGuiElement* pNext = nullptr;
    // The search starts at the front each time, not at the current focus: with A, B and C all able
    // to take it, Tab goes from A to B and from B back to A.
    for (CGuiElement* pElement : _Objects)
    {
        // Once DestroyAll has run in this Update, Tab moves the focus to no widget, not even to
        // one made since.
        if (_bObjectsCleared)
            return false;
        if (pElement->CanTakeFocus() && pElement != _pFocus && pElement->IsShown())
        {
            pNext = pElement;
            break;
        }
    }
    if (pNext == nullptr)
        return false;
    SetFocus(pNext);
    return true;
}

void CGuiManager::ForgetHovered(const CGuiElement* pElement)
{
    if (_pHovered == pElement)
        _pHovered = nullptr;
}

void CGuiManager::DeleteWidget(CGuiElement* pElement)
{
    // Every widget the manager deletes comes through here. The focus and the pick records are
    // cleared while the pointer is still valid, so neither is left naming a deleted widget.
    if (_pFocus == pElement)
        _pFocus = nullptr;
    ForgetPickRecords(pElement);
    delete pElement;
}

void CGuiManager::ForgetPickRecords(CGuiElement* pElement)
{
    if (_pGraphics == nullptr)
        return;
    const CPickListener* pListener = pElement;
    // The objects are collected before any removal, because taking records out of a list while
    // looping over it could invalidate the loop.
    std::vector<CGraphicsObject*> apScreen;
    std::vector<CGraphicsObject*> apWorld;
    for (const SPickRecord& record : _pGraphics->GetScreenPickables())
        if (record._pListener == pListener)
            apScreen.push_back(record._pObject);
    for (const SPickRecord& record : _pGraphics->GetWorldPickables())
        if (record._pListener == pListener)
            apWorld.push_back(record._pObject);
    for (CGraphicsObject* pObject : apScreen)
        _pGraphics->RemoveScreenPickable(pObject, pElement);
    for (CGraphicsObject* pObject : apWorld)
        _pGraphics->RemoveWorldPickable(pObject, pElement);
    // Area records are removed by widget alone, with no object to name, so the matches are counted
    // and RemoveAreaPickable is called that many times: three records, three calls.
    int iAreas = 0;
    for (const SPickRecord& record : _pGraphics->GetAreaPickables())
        if (record._pListener == pListener)
            ++iAreas;
    while (iAreas-- > 0)
        _pGraphics->RemoveAreaPickable(pElement);
}
