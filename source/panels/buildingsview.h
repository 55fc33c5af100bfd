// CBuildingsView: the province panel's buildings page: a picture button for every ordinary
// building and manufactory of the building database and one for the fortress, which always
// stands for the next fortress level the province lacks. Each button is enabled while the
// player may order the building and its owner can pay; an overlay marks why it cannot be
// ordered (1 no technology, 2 built, 3 work under way, 4 nothing). A click orders it: a type
// that asks for confirmation opens CBuildConfirmDialog, any other posts `constructbuilding`.
//
// The layout needs the database's order: ordinary buildings, the manufactories from
// "refinery", the fortress levels from "fort1". A database that lacks either or breaks the
// order is logged once, and the page lays out only the leading ordinary buildings (up to the
// first manufactory or fortress), with no fortress and no manufactory row.
//
// Promises: it never writes game state (the session executes the order on every machine);
// its buttons and overlays are made once; a button whose frame names no building orders
// nothing. The pictures follow the owner's graphical culture: "GFX_building_" + its tag.
// Main thread only.
#pragma once

#include <vector>

#include "foundation/intpair.h"
#include "gui/guiownerdelegate.h"
#include "panels/panellookup.h"
#include "panels/provincesubview.h"

class CBuilding;
class CCountry;
class CIcon;
class CMultiSpriteButton;

class CBuildingsView : public CProvinceSubView
{
public:
    using CBuildingsViewDelegate = CGuiOwnerDelegate<CBuildingsView>;

    // Overlay frames.
    enum EOverlay
    {
        _OVERLAY_NO_TECHNOLOGY_ = 1,
        _OVERLAY_BUILT_ = 2,
        _OVERLAY_UNDER_WAY_ = 3,
        _OVERLAY_NONE_ = 4
    };

    struct SSlot
    {
        int _iBuilding;                     // the building id; the fortress slot's first level
        bool _bFort;                        // the next fortress level's slot
        CMultiSpriteButton* _pButton;       // the manager's
        CIcon* _pOverlay;                   // the manager's
    };

    // The window is the panel window's "build_buildings".
    CBuildingsView(CProvincePanel* pPanel, CWindow* pWindow);
    ~CBuildingsView() override;

    // The owner's pictures, the overlays above the buttons, then the window.
    void Show() override;
    void Refresh() override;
    CTooltip GetTooltip(CGuiElement* pElement) override;

    void OnBack();
    void OnBuild();

    const std::vector<SSlot>& GetSlots() const { return _aSlots; }
    // Whether the database's order allowed the full layout.
    bool HasFullLayout() const { return _bFullLayout; }
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    CCountry* Owner() const;
    // The slot's building: the next fortress level for the fortress slot.
    const CBuilding* BuildingOf(const SSlot& slot) const;
    const CBuilding* NextFortress() const;
    bool CanOrder(const CBuilding* pBuilding) const;
    int OverlayFrame(const CBuilding* pBuilding, int iCurrent) const;
    CString CostText(const CBuilding* pBuilding) const;
    void AddSlot(int iBuilding, bool bFort, const CString& sName, CIntPair& position, const CIntPair& step);

    std::vector<SSlot> _aSlots;              // in slot order
    CBuildingsViewDelegate _BackDelegate;
    CBuildingsViewDelegate _BuildDelegate;
    int _iOverlayCount;                      // slots made; the overlays' running suffix
    int _iFirstFort;                         // the id of "fort1"; 0 without the full layout
    bool _bFullLayout;
    CPanelLookup _Lookup;
};
