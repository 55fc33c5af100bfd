// The province panel's spy window ("spies"): CSpiesView names the province and its owner,
// shows the owner's flag and lists every mission of the spy action database in file order
// (CSpyActionEntry rows of "actionentry": the mission's name on "button_diploaction", its
// cost and its chance of success), a row's button disabled while the player cannot send that
// spy. A row's click asks first (CSendSpyDialog); its Agree posts `send_spy`. "back_button"
// returns the panel to its information page.
//
// Every control carries the owner word "spy_view" (the rows' captioned buttons too). Nothing
// here writes game state. Main thread only.
#pragma once

#include <cstdint>

#include "database/countrytag.h"
#include "dialogs/dialog.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "panels/panellookup.h"
#include "gamestate/tooltips.h"

class CEngineButton;
class CGuiElement;
class CListBox;
class CProvince;
class CProvincePanel;
class CProvincePanelHost;
class CSpiesView;
class CSpyAction;
class CWindow;

class CSpyActionEntry : public CListEntry
{
public:
    CSpyActionEntry(CProvincePanelHost* pHost, const CSpyAction* pAction, CSpiesView* pView);
    ~CSpyActionEntry() override;

    // Opens the confirmation; the row is never marked selected.
    void Select() override;
    void OnClicked();
    // The row's button, banner, cost or chance.
    bool OwnsElement(const CGuiElement* pElement) const;
    // Why no spy can go, else the mission and its cost; the description after the delay.
    CTooltip GetTooltip() const;

    const CSpyAction* GetAction() const { return _pAction; }
    CEngineButton* GetButton() const;

private:
    CGuiOwnerDelegate<CSpyActionEntry> _Delegate;
    CProvincePanelHost* _pHost;     // not owned
    const CSpyAction* _pAction;     // the spy action database's
    CSpiesView* _pView;             // not owned
};

class CSpiesView
{
public:
    static constexpr const char* OWNER_NAME = "spy_view";

    CSpiesView(CProvincePanel* pPanel, CWindow* pWindow);
    // The rows first: they point to the view.
    ~CSpiesView();
    CSpiesView(const CSpiesView&) = delete;
    CSpiesView& operator=(const CSpiesView&) = delete;

    void SetTarget(const CCountryTag& tag);
    void Show();
    void Hide();
    // Shown by the panel and its window still visible.
    bool IsShown() const;
    const CCountryTag& GetTargetTag() const { return _Target; }
    // The panel's province.
    CProvince* GetProvince() const;
    // The rows anew, one per mission; a hidden view keeps them hidden.
    void FillActionList(const CCountryTag& tag);
    void OpenSendDialog(const CSpyAction* pAction);
    void OnBackClicked();
    CTooltip GetTooltip(CGuiElement* pElement);

    CWindow* GetWindow() const { return _pWindow; }
    CProvincePanel* GetPanel() const { return _pPanel; }
    CListBox* GetActionList() const;
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    CGuiOwnerDelegate<CSpiesView> _BackDelegate;
    CCountryTag _Target;
    CWindow* _pWindow;              // the panel window's child "spies"; may be null
    bool _bShown;
    CProvincePanel* _pPanel;        // not owned
    CPanelLookup _Lookup;
};

// "DefaultSpyDialog": the mission's name, its description with cost and chances, the player's
// and the target's shields. Agree posts `send_spy` for the province the dialog was opened on
// and hides the spy view; Decline rebuilds the view's list. It ends, unposted, once the spy
// can no longer be sent there (or the province is gone).
class CSendSpyDialog : public CDialog
{
public:
    CSendSpyDialog(CProvincePanelHost* pHost, const CSpyAction* pAction, CSpiesView* pView);

    void OnAgree() override;
    void OnDecline() override;
    bool IsValid() override;

    const CSpyAction* GetAction() const { return _pAction; }
    std::int32_t GetProvinceId() const { return _iProvince; }

private:
    CProvincePanelHost* _pHost;     // not owned
    const CSpyAction* _pAction;     // the spy action database's
    CSpiesView* _pView;             // not owned; lives as long as the panel
    std::int32_t _iProvince;        // the target province, held by id
};
