// CGuiManager: the engine's GUI manager. It owns the registry of the element types read from
// the interface description files, every widget registered with it, and the keyboard focus.
// It reads each file's `guitypes` blocks (every other top-level key is ignored), makes each
// type by its keyword, inserts a block's types deferred, and resolves every type once after
// the last file, in name order.
//
// Each frame the current screen calls Update with the frame's input events: closed widgets
// are deleted, the events go to the shown widgets (key events down the object list from its
// front, the newest first; mouse events down the pick list), handled events leave the queue,
// every shown widget runs its per-frame step and the focus moves. Priorities play no part.
// DestroyAll from inside Update (a handler switching screens) stops the walks at once and
// deletes the widgets registered at the call when that Update ends; widgets made after it
// stay. Widgets never delete themselves.
//
// Texts of the types are localised in the language the manager is given (the GUI
// settings'); the screen size for full-screen window types comes from the graphics object,
// which may be absent (then 0 by 0). Main thread only.
#pragma once

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "gui/guitypemap.h"
#include "render/picklistener.h"
#include "shell/inputevent.h"

#include <cstdint>
#include <vector>

class C3dButton;
class CButton;
class CCheckBox;
class CEditBox;
class CGraphics;
class CGuiEditBox;
class CGuiElement;
class CGuiType;
class CIcon;
class CInstantTextBox;
class CKeyboard;
class CLanguageSetting;
class CListBox;
class CMouse;
class CMultiSpriteButton;
class CPersistentReader;
class CPlainButton;
class CRadioButtonGroup;
class CScene;
class CScrollBar;
class CScrollbarGroup;
class CScrollingWindow;
class CWindow;
class CTextBox;
class CTextForm;

class CGuiManager : public CPersistent
{
public:
    // Neither is owned; the language setting must outlive the manager. The manager becomes
    // the program's (GetInstance) until it is destroyed.
    CGuiManager(CGraphics* pGraphics, const CLanguageSetting& language);
    // Closes every widget, deletes the types, then the widgets.
    ~CGuiManager() override;
    CGuiManager(const CGuiManager&) = delete;
    CGuiManager& operator=(const CGuiManager&) = delete;

    // The per-frame step with the frame's input events; handled events leave the queue.
    virtual void Update(CMouse* pMouse, CKeyboard* pKeyboard, CList<CInputEvent>& events);
    // A whole Update for one key event.
    virtual void InjectKey(CMouse* pMouse, CKeyboard* pKeyboard, CKey key);
    // Widgets made from a type by name, at the screen's size with no parent, registered at
    // the front and returned. A name that names no type of the kind is logged and gives
    // null; CreateTextBox takes "defaultTextBox" instead and shows the error with the name.
    virtual CMultiSpriteButton* CreateMultiSpriteButton(const CString& sName);
    virtual CButton* CreateButton(const CString& sName);
    virtual CCheckBox* CreateCheckBox(const CString& sName);
    // The group and its members, each registered.
    virtual CRadioButtonGroup* CreateRadioButtonGroup(const CString& sName);
    // The group and its bars, each registered.
    virtual CScrollbarGroup* CreateScrollbarGroup(const CString& sName);
    // The bar and its parts, each registered; hidden until shown.
    virtual CScrollBar* CreateScrollBar(const CString& sName);
    // The list box and its scroll bar, each registered; hidden until shown.
    virtual CListBox* CreateListBox(const CString& sName);
    virtual CPlainButton* CreateButtonVariant(const CString& sName);
    virtual CTextBox* CreateTextBox(const CString& sName);
    virtual CInstantTextBox* CreateInstantTextBox(const CString& sName);
    virtual CGuiEditBox* CreateEditBox(const CString& sName);
    // A window with every child its type declares, at the screen's size, its widget part
    // and each child registered; the scene is handed to its icons, 3D buttons and nested
    // windows.
    virtual CWindow* CreateWindow(const CString& sName, CScene* pScene);
    virtual CScrollingWindow* CreateScrollingWindow(const CString& sName);
    // In the scene the screen gives (3D buttons, 3D icons); a 2D icon on the screen root.
    virtual C3dButton* Create3dButton(const CString& sName, CScene* pScene);
    virtual CIcon* CreateIcon(const CString& sName, CScene* pScene);
    // An edit control measuring with the font "fps", on the copy buffer; not registered:
    // the caller owns it.
    virtual CEditBox* CreateFpsText(std::int32_t iUnused);
    // Registers a widget at the front of the list; the manager owns it from then on.
    virtual void AddObject(CGuiElement* pElement);
    virtual void AttachObject(CGuiElement* pElement);
    // The largest priority of the registered widgets, closed ones included; -1 for none.
    virtual float GetHighestPriority() const;
    virtual CString GetCopyBuffer() const;
    // Deletes every widget (inside Update: when that Update ends) and drops the focus.
    virtual void DestroyAll();
    // The old focus loses it, the widget gains it.
    virtual void SetFocus(CGuiElement* pElement);
    // A registered widget to the front (first to get key events) or the back of the list.
    virtual void BringToFront(CGuiElement* pElement);
    void SendToBack(CGuiElement* pElement);
    // The focus rules for one event: a left press elsewhere drops the focus, Tab moves it.
    virtual void HandleFocusEvent(CInputEvent& event);
    virtual std::int32_t GetInvalidIndex() const;

    // Close on every widget; the next Update deletes them.
    void CloseAll();
    bool HasObject(const CGuiElement* pElement) const;
    // The focus to the first shown widget that can take it and does not have it; whether it
    // moved.
    bool FocusNext();
    // The text every edit control copies into and pastes from.
    CString& CopyBuffer() { return _sCopyBuffer; }
    CGuiElement* GetFocus() const { return _pFocus; }
    CGuiElement* GetHovered() const { return _pHovered; }
    // Set by a widget's SetMouseOver during the pick.
    void SetHovered(CGuiElement* pElement) { _pHovered = pElement; }
    // No hovered widget if it was this one.
    void ForgetHovered(const CGuiElement* pElement);
    // The keyboard of the latest Update or InjectKey; null before.
    CKeyboard* GetKeyboard() const { return _pKeyboard; }
    const CList<CGuiElement*>& GetObjects() const { return _Objects; }

    // The manager alive, or null.
    static CGuiManager* GetInstance();

    // The manager writes nothing.
    void Write(CPersistentWriter& writer) const override;
    // `guitypes` blocks; other keys are skipped.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // One interface description file, whole; sFileName names it in the messages (the
    // reader's name when empty).
    void ReadFile(CPersistentReader& reader, const CString& sFileName = CString());
    // The type of a type keyword, or null (recorded as unexpected by the caller).
    virtual CGuiType* HandleTypeToken(CPersistentReader& reader, std::uint32_t iKey);
    // Every type's Resolve, in name order; once, after the last file.
    void ResolveTypes();

    CGuiType* FindType(const CString& sName) const;
    const CGuiTypeMap& GetTypes() const { return _Types; }
    CGraphics* GetGraphics() const { return _pGraphics; }
    const CTextForm& GetTextForm() const;
    CIntPair GetScreenSize() const;
    // The name of the file being read, for the messages of the types.
    const CString& GetFileName() const { return _sFileName; }

private:
    // The type of the name when it is of the class; else logged, null.
    template <typename TType>
    TType* FindTypeOf(const CString& sName, const char* pKind) const;
    // Deletes one widget with the pick records that name it.
    void DeleteWidget(CGuiElement* pElement);
    void ForgetPickRecords(CGuiElement* pElement);
    // Hands one event down the object list (key events) or the pick list.
    void DispatchKey(CInputEvent& event, CMouse* pMouse);
    void DispatchMouse(CInputEvent& event, CMouse* pMouse, CList<SPickRecord*>* pPicks);
    void TickWidgets(CMouse* pMouse);
    void GrantFocusRequest();

    CGraphics* _pGraphics;              // not owned; may be null
    const CLanguageSetting& _Language;  // the GUI settings' language
    CGuiTypeMap _Types;                 // owned types
    CString _sFileName;                 // the file being read
    CList<CGuiElement*> _Objects;       // owned widgets; new ones at the front
    CString _sCopyBuffer;               // shared by the edit controls
    CGuiElement* _pHovered;             // under the mouse this frame
    bool _bObjectsCleared;              // DestroyAll ran in this Update: walks stop
    CGuiElement* _pFocus;               // the keyboard focus, or null
    CKeyboard* _pKeyboard;              // not owned
    CList<CInputEvent> _Injected;       // InjectKey's one-event queue
    std::int32_t _iUpdateDepth;         // Update runs (InjectKey may nest one)
    std::vector<CGuiElement*> _apDestroyed;   // DestroyAll's widgets, deleted when Update ends
};
