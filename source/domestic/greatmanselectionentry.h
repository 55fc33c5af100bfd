// CGreatManSelectionEntry: one row of the court's selection page: an advisor of the pool
// offered to the player's country, with his effect, running cost, hiring price, age and
// skill, the exclusive mark while only his province's owner may hire him, and the button that
// hires him into the page's slot (disabled while the country cannot). The click asks in a
// CGreatManConfirmDialog. The court checks that the row's advisor is still in the pool before
// it lets the row read him. Main thread only.
#pragma once

#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "gamestate/tooltips.h"

class CAdvisor;
class CCourtView;
class CDomesticHost;
class CEngineButton;
class CGuiElement;
class CIcon;

class CGreatManSelectionEntry : public CListEntry
{
public:
    using CGreatManSelectionDelegate = CGuiOwnerDelegate<CGreatManSelectionEntry>;

    // From the template "domesticpanel_greatmen_selection_entry".
    CGreatManSelectionEntry(CDomesticHost* pHost, CAdvisor* pAdvisor, int iSlot, CCourtView* pView);
    ~CGreatManSelectionEntry() override;
    CGreatManSelectionEntry(const CGreatManSelectionEntry&) = delete;
    CGreatManSelectionEntry& operator=(const CGreatManSelectionEntry&) = delete;

    CTooltip GetTooltip() const;
    // The element is the row's "greatmen_button" or "great_men_exclusive_overlay".
    bool IsOwnElement(const CGuiElement* pElement) const;
    // The click of the row's button: the hiring dialog for the slot.
    virtual void OnChosen();
    // The button enabled while the country can hire the advisor; the exclusive mark hidden
    // once the advisor is a year old (the list shows a row with all its children).
    virtual void Refresh();

    CAdvisor* GetAdvisor() const { return _pAdvisor; }
    CEngineButton* GetButton() const { return _pButton; }

private:
    CGreatManSelectionDelegate _ClickDelegate;
    CAdvisor* _pAdvisor;            // not owned
    CDomesticHost* _pHost;          // not owned
    int _iSlot;
    CCourtView* _pView;             // not owned
    CEngineButton* _pButton;        // the row window's; may be null
    CIcon* _pExclusive;
};
