// CBuildArmyView: the province panel's regimental camp, where the player raises regiments in
// a province of his and hires mercenaries. Its upper part lists up to four regiment types
// of the countries with a core on the province, its lower part the pool's two companies of
// the player's technology group (infantry, cavalry). Each row shows the type's name, its
// category, its six combat values as digits, its cost and its time; each banner is enabled
// while the order may go.
//
// Promises:
// - it never writes game state: a banner posts one `buildunit` through the session, which
//   every machine tests again and executes; a hire carries the first company's province;
// - the one exception stays off the synchronised state: a hire marks the player's country
//   pending in the mercenary pool of this machine (the pool neither saves the mark nor lets
//   the simulation read it), so the companies give way to "NONE_AVAILABLE" until the hire
//   executes; a hire that does not execute (refused where it is tested, lost on the way)
//   gives the companies back once the session's tick has run _HIRE_TICKS_ past the click;
// - the six rows are made once and only shown, hidden and refilled; a cost that changes
//   refills the rows at the next frame, a change of the pool the companies;
// - a missing child or type is logged once and its step skipped.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "database/countrytag.h"
#include "gui/guiownerdelegate.h"
#include "panels/panellookup.h"
#include "panels/provincesubview.h"

class CCountry;
class CEngineButton;
class CUnitType;

class CBuildArmyView : public CProvinceSubView
{
public:
    using CBuildArmyViewDelegate = CGuiOwnerDelegate<CBuildArmyView>;

    static constexpr int _REGIMENT_ENTRIES_ = 4;
    static constexpr int _MERCENARY_ENTRIES_ = 2;
    // Ticks after a hire's click within which its order has executed on this machine when it
    // ever does: the local session runs it at the next tick, a client once the host's next
    // tick messages have come back.
    static constexpr std::uint32_t _HIRE_TICKS_ = 60;

    // The window is the panel window's "regimental_camp".
    CBuildArmyView(CProvincePanel* pPanel, CWindow* pWindow);
    ~CBuildArmyView() override;

    void Show() override;
    // Fills the regiment rows, then the companies.
    void Update(CProvince* pProvince) override;
    // Enables the banners, refills on a changed cost or pool.
    void Refresh() override;
    CTooltip GetTooltip(CGuiElement* pElement) override;

    void OnBack();
    // The clicked regiment banner's order.
    void OnBuild();
    // The clicked company's hire.
    void OnHireMercenary();
    void UpdateMercenaries();

    const std::vector<CWindow*>& GetEntryWindows() const { return _apEntries; }
    const std::vector<CWindow*>& GetMercenaryWindows() const { return _apMercenaries; }
    const std::vector<const CUnitType*>& GetListedTypes() const { return _apListed; }
    const std::vector<float>& GetShownCosts() const { return _afShownCosts; }
    const std::vector<const CUnitType*>& GetOfferedTypes() const { return _apOffered; }
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    CCountryTag Player() const;
    CCountry* PlayerCountry() const;
    CCountry* Owner() const;
    int PlayerGroup() const;
    // The row's controls from a type: name, category and the six values.
    void FillValues(CWindow* pEntry, const CUnitType& type);
    // The refusal of a disabled regiment row, in the order of the rules; null when enabled.
    const char* RegimentRefusal(const CEngineButton* pBanner, bool bShipTest) const;
    CTooltip ValueTooltip(CWindow* pEntry, const CUnitType& type, CGuiElement* pElement, const char* pShockDelayed);
    CTooltip MercenaryTooltip(CGuiElement* pElement);
    // A hire's mark that outlived its order goes.
    void ExpireHire();

    CBuildArmyViewDelegate _BackDelegate;
    CBuildArmyViewDelegate _BuildDelegate;
    CBuildArmyViewDelegate _MercenaryDelegate;
    std::vector<CWindow*> _apEntries;             // the four regiment rows, the page's children
    std::vector<const CUnitType*> _apListed;      // by row; not owned
    std::vector<float> _afShownCosts;             // by row, as shown
    std::vector<CWindow*> _apMercenaries;         // the two company rows
    std::vector<const CUnitType*> _apOffered;     // by shown company row; not owned
    CPanelLookup _Lookup;
    bool _bHireWatched;                           // a hire of this view may still be on its way
    std::uint32_t _iHireTick;                     // the session's tick at its click
};
