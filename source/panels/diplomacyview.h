// The province panel's window about a foreign country ("diplomacy"): CDiplomacyView shows the
// owner of the panel's province as the player sees it (name, government, flag, the relation
// label, value and status lines, reputation, religion, stability, rank, prestige, the ruler
// with three skill stars, culture, three advisors, land and naval technology, ten idea icons)
// and the list of diplomatic actions the player's country can address to it. A row opens
// what its action needs before it is sent: the request dialog (CDiplomaticActionDialog), one
// of the offer dialogs, or the peace window.
//
// Promises:
// - nothing here writes game state: an action leaves only as the command its clone makes,
//   posted through the screen's session when the player agrees;
// - the relation record's changed mark is taken by Update (the mark is the screens' alone:
//   it is not saved and no simulation code reads it), which then writes the view again;
// - every control carries the owner word "diplomacy_view", the rows' captioned buttons too,
//   so the panel routes their tooltips here;
// - a missing child is logged once and the step that needs it skipped;
// - the chance word comes from the action's own estimate and draws from no generator; the
//   peace request, whose estimate would, opens the peace window instead.
// The view keeps no pointer to an open dialog: the screen owns every dialog, which asks
// IsShown each frame and ends once the view is hidden. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "database/countrytag.h"
#include "dialogs/dialog.h"
#include "foundation/fixedpoint.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "panels/panellookup.h"
#include "gamestate/tooltips.h"

class CDiplomacyView;
class CDiplomaticAction;
class CEngineButton;
class CGameIdler;
class CGuiElement;
class CIcon;
class CListBox;
class CProvincePanel;
class CProvincePanelHost;
class CRelation;
class CWindow;

// One row of "diploaction_list", from the template "diploactionentry": the action's title on
// the captioned button "button_diploaction", enabled while the action can be sent and no
// diplomat of the player is under way to the recipient. Selecting the row (its button's click)
// opens the action instead of marking the row. The row owns a clone of the action.
class CDiplomaticActionEntry : public CListEntry
{
public:
    CDiplomaticActionEntry(CProvincePanelHost* pHost, const CDiplomaticAction& action, CDiplomacyView* pView);
    ~CDiplomaticActionEntry() override;

    // The row's action is opened; the row is never marked selected.
    void Select() override;
    void OnClicked();
    void UpdateState();
    bool OwnsButton(const CGuiElement* pElement) const;
    // The action's description at once.
    CTooltip GetTooltip() const;

    const CDiplomaticAction& GetAction() const { return *_pAction; }
    CEngineButton* GetButton() const;

private:
    CGuiOwnerDelegate<CDiplomaticActionEntry> _Delegate;
    CProvincePanelHost* _pHost;                     // not owned
    std::unique_ptr<CDiplomaticAction> _pAction;
    CDiplomacyView* _pView;                         // not owned
};

class CDiplomacyView
{
public:
    static constexpr const char* OWNER_NAME = "diplomacy_view";
    static constexpr int _IDEA_ICONS_ = 10;

    // The ten idea icons are made here, shown, and kept for the window's life.
    CDiplomacyView(CProvincePanelHost* pHost, CProvincePanel* pPanel, CWindow* pWindow);
    // The rows go first: they point to the view.
    ~CDiplomacyView();
    CDiplomacyView(const CDiplomacyView&) = delete;
    CDiplomacyView& operator=(const CDiplomacyView&) = delete;

    // Writes every control for the country, the action list included.
    void SetCountry(const CCountryTag& tag);
    void Show();
    void Hide();
    // Shown by the panel and its window still visible (the panel may hide its child windows
    // wholesale).
    bool IsShown() const;
    // The frame's step while shown: the rows' states, the spy button, and the whole view again
    // once the player's relation record with the country has changed.
    void Update();
    CTooltip GetTooltip(CGuiElement* pElement);

    // The rows anew for the country; a hidden window keeps the new rows hidden.
    void FillActionList(const CCountryTag& tag);
    // What the action needs before it is sent, placed at the panel's background and handed
    // to the screen.
    void OpenRequestDialog(const CDiplomaticAction& action);

    // The relation label's key for the player's record with the country.
    static const char* RelationKey(const CRelation& relation);
    // The chance word's key for a chance in percent.
    static const char* ChanceKey(int iChance);
    // Stability truncated, with its sign ("+0" for -0.5).
    static CString StabilityText(CFixedPoint fStability);
    // A ruler skill's star frame: skill - 2 within 0 .. 6.
    static int StarFrame(int iSkill);
    // Title, blank and name; the name alone past 32 characters.
    static CString RulerText(const CString& sTitle, const CString& sName);

    const CCountryTag& GetCountry() const { return _Country; }
    CWindow* GetWindow() const { return _pWindow; }
    CProvincePanel* GetPanel() const { return _pPanel; }
    CProvincePanelHost* GetHost() const { return _pHost; }
    CListBox* GetActionList() const;
    const std::array<CIcon*, _IDEA_ICONS_>& GetIdeaIcons() const { return _apIdeaIcons; }
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    CRelation* PlayerRelation() const;
    void SetText(const char* pName, const CString& sText);
    void FillStatusList();
    void FillRuler();
    void FillAdvisors();
    void FillTechnology();
    void FillIdeas();

    CCountryTag _Country;
    CWindow* _pWindow;                  // the panel window's child "diplomacy"; may be null
    CProvincePanelHost* _pHost;         // not owned
    bool _bShown;
    CProvincePanel* _pPanel;            // not owned
    CPanelLookup _Lookup;
    std::array<CIcon*, _IDEA_ICONS_> _apIdeaIcons{};   // the manager's
};

// The yes/no dialog between a row's click and the sending of its action, on
// "DefaultDiplomacyDialog": the two shields, the action's title and proposal text, and for an
// action the recipient answers a word for how likely it accepts ("chance_string"). Agree posts
// the clone's command dated today; Decline posts nothing; either rebuilds the view's list.
// It ends, unposted, once the view is hidden or the action is no longer possible.
class CDiplomaticActionDialog : public CDialog
{
public:
    CDiplomaticActionDialog(CProvincePanelHost* pHost, const CDiplomaticAction& action, CDiplomacyView* pView);
    ~CDiplomaticActionDialog() override;

    void OnAgree() override;
    void OnDecline() override;
    bool IsValid() override;

    const CDiplomaticAction& GetAction() const { return *_pAction; }

private:
    CProvincePanelHost* _pHost;                     // not owned
    std::unique_ptr<CDiplomaticAction> _pAction;
    CDiplomacyView* _pView;                         // not owned; lives as long as the panel
};

// Checked finds the panels' lookup lacks.
CListBox* FindListBoxOrLog(CPanelLookup& lookup, CWindow* pWindow, const char* pName);
// The screen of the panel's dialogs, or null.
CGameIdler* DialogScreenOf(CProvincePanelHost* pHost);
