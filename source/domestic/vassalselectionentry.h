// CVassalSelectionEntry: one row of the overview's vassal release list: a country the
// player's country can re-create, its flag on the row's button and the player's provinces that
// would go to it (its cores the player's country owns and controls). A click on the button
// opens the create-vassal dialog and returns the tab to the overview behind it. It writes
// nothing. Main thread only.
#pragma once

#include <vector>

#include "database/countrytag.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "gamestate/tooltips.h"

class CCountryView;
class CDomesticHost;
class CEngineButton;
class CGuiElement;
class CInstantTextBox;
class CProvince;

class CVassalSelectionEntry : public CListEntry
{
public:
    using CVassalSelectionDelegate = CGuiOwnerDelegate<CVassalSelectionEntry>;

    // From the template "domesticpanel_vassal_selection_entry".
    CVassalSelectionEntry(CDomesticHost* pHost, const CCountryTag& vassal, CCountryView* pView);
    ~CVassalSelectionEntry() override;
    CVassalSelectionEntry(const CVassalSelectionEntry&) = delete;
    CVassalSelectionEntry& operator=(const CVassalSelectionEntry&) = delete;

    // The element is the row's "vassal_selection_button" or "name".
    bool HoldsElement(const CGuiElement* pElement) const;
    CTooltip GetTooltip() const;
    // The click of the row's button.
    virtual void OnClick();

    // The vassal's cores that the country owns and controls, in core-list order.
    static std::vector<CProvince*> ReleasedProvinces(const CCountryTag& vassal, const CCountryTag& releaser);
    // The provinces' names, a blank before the first and ", " before each later one.
    static CString ProvinceNames(const std::vector<CProvince*>& apProvinces);

    const CCountryTag& GetVassal() const { return _vassal; }
    const std::vector<CProvince*>& GetProvinces() const { return _apProvinces; }
    CEngineButton* GetButton() const { return _pButton; }

private:
    CVassalSelectionDelegate _ClickDelegate;
    CCountryTag _vassal;
    CDomesticHost* _pHost;                  // not owned
    CCountryView* _pView;                   // not owned; the tab outlives its rows
    std::vector<CProvince*> _apProvinces;   // not owned
    CEngineButton* _pButton;                // the row window's; may be null
    CInstantTextBox* _pName;
};
