// CSellProvDialog ("SellProvDialog"): the offer of one of the player's provinces to the
// displayed country for a price. The list "provincelist" holds a row per province the
// player's country owned at opening (CSellProvEntry, template "sell_province_entry"); ticking
// one unticks the others. The price comes from the money slider as a share of the economy
// define 17. "info_text" states the offer while a province is ticked; Agree is enabled only
// while the ticked province is still the actor's, and a ticked province lost since opening
// shows "SELL_PROV_OWN" once, until Agree has been enabled again. Agree sends the province and
// the price of the last frame, as shown.
#pragma once

#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "panels/offerdialog.h"

class CCheckBox;
class CListBox;
class CProvince;
class CSellProvDialog;

class CSellProvEntry : public CListEntry
{
public:
    static constexpr const char* TEMPLATE = "sell_province_entry";

    CSellProvEntry(CGuiManager* pManager, CScene* pScene, CSellProvDialog* pDialog, CProvince* pProvince);
    ~CSellProvEntry() override;

    // The box ticked: the row selected (the others then unticked by the list).
    void OnChecked();
    // The box unticked: the row deselected.
    void OnUnchecked();
    // Deselected by the list: the box unticked without telling anyone.
    void SetSelected(bool bSelected) override;

    CProvince* GetProvince() const { return _pProvince; }
    CCheckBox* GetCheckBox() const;

private:
    CGuiOwnerDelegate<CSellProvEntry> _CheckDelegate;
    CSellProvDialog* _pDialog;      // not owned
    CProvince* _pProvince;          // the game state's
};

class CSellProvDialog : public COfferDialog
{
public:
    CSellProvDialog(CProvincePanelHost* pHost, const CDiplomaticAction& action, CDiplomacyView* pView);
    // The rows first: they listen to their boxes.
    ~CSellProvDialog() override;

    // Nothing while no province is ticked (the button is disabled then).
    void OnAgree() override;

    std::int32_t GetSelectedProvince() const { return _iSelected; }
    std::int32_t GetPrice() const { return _iPrice; }
    CListBox* GetProvinceListBox() const;

protected:
    void Refresh() override;
    void FillAction(CDiplomaticAction& action) override;

private:
    std::int32_t _iSelected;        // the ticked row's province at the last frame; -1 none
    std::int32_t _iPrice;           // at the last frame
};
