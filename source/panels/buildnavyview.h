// CBuildNavyView: the province panel's shipyard, where the player orders ships in a port of
// his: one row per ship category the owner has a real type of (big ship, light ship, galley,
// transport), with the type's name, its category, its hull, guns and speed as digits, its
// cost and its time. Each banner is enabled while the order may go.
//
// Promises:
// - it never writes game state: a banner posts one `buildunit` through the session, which
//   every machine tests again (a battle in the port, which this view does not test, among
//   others) and executes;
// - the four rows are made once and only shown, hidden and refilled; a cost that changes
//   refills them at the next frame; a cost equal to the treasury disables the banner;
// - a missing child or type is logged once and its step skipped.
// Main thread only.
#pragma once

#include <vector>

#include "gui/guiownerdelegate.h"
#include "panels/panellookup.h"
#include "panels/provincesubview.h"

class CCountry;
class CEngineButton;
class CUnitType;

class CBuildNavyView : public CProvinceSubView
{
public:
    using CBuildNavyViewDelegate = CGuiOwnerDelegate<CBuildNavyView>;

    static constexpr int _ENTRIES_ = 4;

    // The window is the panel window's "shipyard".
    CBuildNavyView(CProvincePanel* pPanel, CWindow* pWindow);
    ~CBuildNavyView() override;

    void Show() override;
    void Update(CProvince* pProvince) override;
    void Refresh() override;
    CTooltip GetTooltip(CGuiElement* pElement) override;

    void OnBack();
    // The clicked banner's order.
    void OnBuild();

    const std::vector<CWindow*>& GetEntryWindows() const { return _apEntries; }
    const std::vector<const CUnitType*>& GetListedTypes() const { return _apListed; }
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    CCountry* Owner() const;
    // The refusal of a disabled row, in the order of the rules; null when enabled.
    const char* Refusal(const CEngineButton* pBanner, bool bRegimentTest) const;

    CBuildNavyViewDelegate _BackDelegate;
    CBuildNavyViewDelegate _BuildDelegate;
    std::vector<CWindow*> _apEntries;             // the four rows, the page's children
    std::vector<const CUnitType*> _apListed;      // by row; not owned
    std::vector<float> _afShownCosts;             // by row, as shown
    CPanelLookup _Lookup;
};
