// The domestic panel's military page (its name is "MILITARY"): for each of the seven unit
// categories the country's current unit type and how many regiments or ships it has; the land
// and naval forces against their force limits, morale as a gauge, and the two maintenance
// sliders with the monthly cost at the slider's level. The three land type buttons open the
// selection of the unit types the country may choose for the category; a row of it
// (CUnitTypeSelectionEntry) posts `change_prefered_unit`. Leaving the page posts one
// `change_maintenance` with both sliders' levels, every time.
//
// Promises:
// - it writes no game state; the orders go through the host's session;
// - the counts, sizes, limits, morale and type names are those of the last Show; the costs
//   and the type buttons' states follow every frame, and a change of a current unit type
//   shows the page again (leaving the selection);
// - the selection rows are owned by their list; a row names its type only.
// The windows are the GUI manager's. Main thread only.
#pragma once

#include <array>

#include "domestic/domesticview.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"

class CUnitType;

// One row of the unit-type selection: the type's name and its six combat values as gauges
// (a value v shows frame v + 1), with tooltips; its button posts the choice of the type, also
// when it is the current one. The row does not follow later changes of the type or country.
class CUnitTypeSelectionEntry : public CListEntry
{
public:
    using CUnitTypeSelectionEntryDelegate = CGuiOwnerDelegate<CUnitTypeSelectionEntry>;

    // From the template "domesticpanel_unit_selection_entry". The type is not owned.
    CUnitTypeSelectionEntry(CDomesticHost* pHost, const CUnitType* pType);
    ~CUnitTypeSelectionEntry() override;
    CUnitTypeSelectionEntry(const CUnitTypeSelectionEntry&) = delete;
    CUnitTypeSelectionEntry& operator=(const CUnitTypeSelectionEntry&) = delete;

    // The row's "name" box or one of its six gauges; not its button.
    bool OwnsElement(const CGuiElement* pElement) const;
    CTooltip GetTooltip(const CGuiElement* pElement) const;
    // Posts the choice; the row is not marked selected.
    void Select() override;

    const CUnitType* GetUnitType() const { return _pType; }

private:
    CUnitTypeSelectionEntryDelegate _Delegate;
    const CUnitType* _pType;        // not owned
    CDomesticHost* _pHost;          // not owned
    CEngineButton* _pButton;        // the row window's; may be null
};

class CMilitaryView : public CDomesticView
{
public:
    using CMilitaryViewDelegate = CGuiOwnerDelegate<CMilitaryView>;
    static constexpr int _CATEGORY_COUNT_ = 7;

    // The controller passes "domesticpanel_military".
    CMilitaryView(const CString& sWindowType, CDomesticHost* pHost);
    ~CMilitaryView() override;

    void Show() override;
    void Hide() override;
    void OnLeave() override;
    void Update() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;
    CString GetName() const override { return CString("MILITARY"); }

    void OnTypeButtonClick();
    void OnBackButtonClick();
    // The selection of the category's unit types, filled afresh.
    void OpenSelection(int iCategory);

    CWindow* GetSelectionWindow() const { return _pSelection; }
    bool IsShownFlag() const { return _bShown; }
    // A frame of the morale gauge: the morale times 0.85, truncated, at most 6.
    static std::int32_t MoraleFrame(double fMorale);

private:
    // The slider's value as a maintenance level (percent to a fraction, to thousandths).
    CFixedPoint SliderLevel(const char* pSlider) const;
    CTooltip MaintenanceTooltip(bool bNaval) const;

    CWindow* _pSelection = nullptr;     // the GUI manager's
    CMilitaryViewDelegate _TypeDelegate;
    CMilitaryViewDelegate _BackDelegate;
    std::array<const CUnitType*, _CATEGORY_COUNT_> _apCurrent{};
    bool _bShown = false;
};
