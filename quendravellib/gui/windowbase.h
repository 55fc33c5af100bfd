// CWindowBase: what game code uses of any window, fixed or scrolling: placing it, finding
// its controls by the names the interface files gave them, its size and graphics, added
// elements. A window is a widget too: its CGuiElement part is what the GUI manager keeps
// and drives, shows and hides. CWindowListener: told when a window is hidden.
//
// A find answers null for a name it does not know; only FindWindow logs. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/point16.h"
#include "foundation/string.h"
#include "gui/guielement.h"

class CCheckBox;
class CEngineButton;
class CGraphicsObject;
class CGuiEditBox;
class CIcon;
class CInstantTextBox;
class CScrollBar;
class CTextBox;
class CWindow;

class CWindowListener
{
public:
    virtual ~CWindowListener();
    virtual void OnWindowHidden() = 0;
};

class CWindowListenerHolder
{
public:
    CWindowListenerHolder();
    virtual ~CWindowListenerHolder();
    CWindowListenerHolder(const CWindowListenerHolder&) = delete;
    CWindowListenerHolder& operator=(const CWindowListenerHolder&) = delete;

    virtual void AddListener(CWindowListener* pListener);
    virtual bool RemoveListener(CWindowListener* pListener);
    // No shared source: null.
    virtual CWindowListenerHolder* GetSharedSource() const;

protected:
    // Every listener told, in the order they were added.
    void FireHidden();

private:
    CList<CWindowListener*> _Listeners;     // not owned
};

class CWindowBase : public CWindowListenerHolder, public CGuiElement
{
public:
    virtual bool IsWindow() const = 0;
    virtual void ReservedWindowHook(std::int32_t iValue) = 0;
    virtual void SetPosition(std::int16_t iX, std::int16_t iY) = 0;
    // The position moved by the window's orientation within its area, then SetPosition.
    virtual void SetOrientedPosition(std::int16_t iX, std::int16_t iY);
    virtual void SetMoveable(bool bMoveable) = 0;
    virtual CGuiElement* FindChild(const CString& sName) const = 0;
    virtual CEngineButton* FindButton(const CString& sName) const = 0;
    virtual CTextBox* FindTextBox(const CString& sName) const = 0;
    virtual CInstantTextBox* FindInstantTextBox(const CString& sName) const = 0;
    virtual CGuiEditBox* FindEditBox(const CString& sName) const = 0;
    virtual CIcon* FindIcon(const CString& sName) const = 0;
    virtual CCheckBox* FindCheckBox(const CString& sName) const = 0;
    virtual CScrollBar* FindScrollBar(const CString& sName) const = 0;
    virtual CGraphicsObject* GetGraphicsObject() = 0;
    virtual void AddElement(const CString& sName, CGuiElement* pElement) = 0;
    virtual CPoint16 GetWindowSize() const = 0;
    virtual void SetWindowSize(std::int16_t iWidth, std::int16_t iHeight);
    virtual CIntPair GetGraphicsPosition() const;
    virtual CWindow* FindWindow(const CString& sName) const;
    virtual void HideChildWindows();
    // None in the base; a window finds its list boxes among its children.
    virtual CGuiElement* FindListBox(const CString& sName) const;
    virtual void SetUpSound(std::int32_t iSound);
    virtual void SetDownSound(std::int32_t iSound);
    virtual void RemoveAddedElements();
    virtual void ForgetAddedElements();
    virtual void SetGraphicsPosition(const CIntPair& position);

protected:
    CWindowBase(CGuiType* pType, CGuiManager* pManager);
    ~CWindowBase() override;
};
