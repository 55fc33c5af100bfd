// CDomesticTab: the base of the pages of the domestic panel. A page owns one window built
// from the interface files (its derived class makes it and stores it) and refreshes it every
// frame; the panel shows, hides, leaves and updates its pages through this base.
//
// Pages are deleted through this base, so its destructor is virtual; it closes the window
// once (the GUI manager deletes it later). Show and Hide before the window is set do
// nothing. Main thread only.
#pragma once

#include "foundation/string.h"
#include "gamestate/tooltips.h"

class CGuiElement;
class CWindow;

class CDomesticTab
{
public:
    // The owner is the object that made the page, kept for the derived pages.
    explicit CDomesticTab(void* pOwner);
    virtual ~CDomesticTab();
    CDomesticTab(const CDomesticTab&) = delete;
    CDomesticTab& operator=(const CDomesticTab&) = delete;

    virtual void Show();
    virtual void Hide();
    // The player leaves the page; pages that post the player's changes then override it.
    virtual void OnLeave();
    // The window refreshed from the game state.
    virtual void Update() = 0;
    // The tooltip of one of the page's elements; by default the empty record.
    virtual CTooltip GetTooltip(const CGuiElement* pElement) const;
    virtual CString GetName() const = 0;

    CWindow* GetWindow() const { return _pWindow; }
    void* GetOwner() const { return _pOwner; }

protected:
    void SetWindow(CWindow* pWindow) { _pWindow = pWindow; }

private:
    CWindow* _pWindow;      // the GUI manager's; null until the page sets it
    void* _pOwner;          // not owned
};
