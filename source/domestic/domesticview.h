// CDomesticView: the common part of the domestic panel's tabs that this library builds. It
// makes the tab's window from its window type under the host's scene, hides it, stamps the
// tab's context name on it (the tooltip lookup hands the elements that carry it to this tab)
// and finds the window's children by name, each missing one logged once.
//
// Promises:
// - a window type the interface files lack is logged once; the tab then has no window, and
//   every step that needs it does nothing;
// - the player's country is found afresh from the host's player tag every time;
// - it writes no game state.
// The host is not owned. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "gui/domestictab.h"
#include "panels/panellookup.h"

class CCountry;
class CDomesticHost;
class CEngineButton;
class CGuiDelegate;
class CListBox;
class CPositionType;

class CDomesticView : public CDomesticTab
{
public:
    CDomesticView(CDomesticHost* pHost, const CString& sWindowType, const CString& sContextName);
    // Takes the delegates off the buttons (they outlive the tab until the manager's next
    // update); the base closes the window.
    ~CDomesticView() override;

    // The window above the other windows, then shown with all its children.
    void Show() override;

    CDomesticHost* GetHost() const { return _pHost; }
    const CString& GetContextName() const { return _sContextName; }
    // The player's country; null without a host or for a tag that names none.
    CCountry* GetPlayerCountry() const;
    // What the finds of the children missed so far.
    const CPanelLookup& GetLookup() const { return _Lookup; }

protected:
    // The context name on the window and every child of its type.
    void StampContext();
    // The checked finds of the window's children (in the tab's window by default).
    CPanelLookup& Lookup() const { return _Lookup; }
    CListBox* ListBox(CWindow* pWindow, const char* pName) const;
    // A position type of the interface files; null (logged once) when there is none.
    const CPositionType* Position(const char* pName) const;
    // The delegate listens to the named button of the window (logged once when missing) until
    // the tab goes; the button, or null.
    CEngineButton* Listen(CWindow* pWindow, const char* pButton, CGuiDelegate& delegate);

private:
    CDomesticHost* _pHost;          // not owned
    CString _sContextName;
    mutable CPanelLookup _Lookup;   // its log of what was missing only
    std::vector<std::pair<CEngineButton*, CGuiDelegate*>> _Bindings;
};
