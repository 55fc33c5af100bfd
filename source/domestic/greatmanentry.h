// CGreatManEntry: one of the court's three advisor slots, a window of its own under the
// scene, added to the court's window as a child named by its index. It shows an advisor (his
// name, effect, running cost, age and skill, and his type on the button) or, for the
// placeholder, an empty slot. A click on its button opens the court's selection page for the
// slot. The shown advisor is only compared with the country's, never read, until SetAdvisor
// is given one again. Main thread only.
#pragma once

#include "gui/guiownerdelegate.h"

class CAdvisor;
class CCourtView;
class CDomesticHost;
class CEngineButton;
class CWindow;

class CGreatManEntry
{
public:
    using CGreatManEntryDelegate = CGuiOwnerDelegate<CGreatManEntry>;

    // The window "domesticpanel_greatmenentry", hidden, showing the placeholder.
    CGreatManEntry(CDomesticHost* pHost, int iSlot, CCourtView* pView);
    // Takes the delegate off the button and closes the window.
    ~CGreatManEntry();
    CGreatManEntry(const CGreatManEntry&) = delete;
    CGreatManEntry& operator=(const CGreatManEntry&) = delete;

    // Fills the window; the placeholder (GetNullAdvisor) for an empty slot.
    void SetAdvisor(CAdvisor* pAdvisor);
    void OnClick();

    CWindow* GetWindow() const { return _pWindow; }
    CAdvisor* GetAdvisor() const { return _pAdvisor; }
    int GetSlot() const { return _iSlot; }

private:
    CGreatManEntryDelegate _ClickDelegate;
    CDomesticHost* _pHost;          // not owned
    CWindow* _pWindow;              // the manager's; closed with the slot
    CEngineButton* _pButton;        // the window's; may be null
    int _iSlot;
    CCourtView* _pView;             // not owned; owns the slot
    CAdvisor* _pAdvisor;            // never null; not owned
};
