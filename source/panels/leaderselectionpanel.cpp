/*
 * Builds the list of leaders a unit can take and turns a click into a posted command. The panel's
 * constructor does all the reading: it makes the window, hooks up the two buttons, adds a row for
 * each leader the unit accepts and shows the result. A row's click and the no-leader button both
 * post a CAssignLeaderCommand through the host's screen and then hide the panel. The delegates are
 * members, so each destructor takes its own off the buttons while the window is still there.
 */
#include "panels/leaderselectionpanel.h"

#include "command/assignleadercommand.h"
#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "gamestate/gameidler.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "military/unit.h"
#include "panels/diplomacyview.h"
#include "panels/unitwindowhost.h"

namespace
{
    // Same order as aiSkills in the CLeaderEntry constructor: the index pairs an icon with its
    // value, so the two arrays must change together.
    constexpr const char* SKILL_ICONS[4] = {"leader_fire", "leader_shock", "leader_siege", "leader_maneuever"};
}

// ---- CLeaderEntry

CLeaderEntry::CLeaderEntry(CLeaderSelectionPanel* pPanel, CUnitWindowHost& host, CLeader* pLeader, CUnit* pUnit)
    : CListEntry(host.GetScreen().GetGuiManager(), host.GetScreen().GetScene(), CString("leader_entry")),
      _Leader(pLeader != nullptr ? pLeader->GetId() : CId()),
      _Unit(pUnit),
      _pPanel(pPanel),
      _Host(host),
      _SelectDelegate(this, &CLeaderEntry::OnSelectClick)
{
    CWindow* pWindow = GetWindow();
    // Without a window or a leader the row stays unfilled and no click is listened for.
    if (pWindow == nullptr || pLeader == nullptr)
        return;
    if (CIcon* pType = pWindow->FindIcon(CString("leader_types")))
        pType->SetFrame(pLeader->GetType() + 1);
    if (CInstantTextBox* pName = pWindow->FindInstantTextBox(CString("leader_name")))
        pName->SetText(pLeader->GetName());
    const int aiSkills[4] = {pLeader->GetFire(), pLeader->GetShock(), pLeader->GetSiege(), pLeader->GetManeuver()};
    // Frames start at 1, so a skill of 0 shows frame 1 and a skill of 5 shows frame 6.
    for (int i = 0; i < 4; ++i)
        if (CIcon* pSkill = pWindow->FindIcon(CString(SKILL_ICONS[i])))
            pSkill->SetFrame(aiSkills[i] + 1);
    if (CEngineButton* pButton = pWindow->FindButton(CString("leader_button")))
        pButton->AddListener(&_SelectDelegate);
}

CLeaderEntry::~CLeaderEntry()
{
    // A closed row has no window any more: its button went with it.
    if (GetWindow() != nullptr)
        if (CEngineButton* pButton = GetWindow()->FindButton(CString("leader_button")))
            pButton->RemoveListener(&_SelectDelegate);
}

void CLeaderEntry::OnSelectClick()
{
    // Leader and unit are looked up again at the click, as either may have gone since the row was
    // made. If one is null nothing is posted, but the panel still hides.
    auto* pLeader = dynamic_cast<CLeader*>(FindIdObject(_Leader));
    CUnit* pUnit = _Unit.Get();
    if (pLeader != nullptr && pUnit != nullptr)
        _Host.GetScreen().PostCommand(new CAssignLeaderCommand(pUnit, pLeader));
    // Hiding leaves the list and its rows in place, so this row outlives its own click.
    if (_pPanel != nullptr)
        _pPanel->Hide();
}

// ---- CLeaderSelectionPanel

CLeaderSelectionPanel::CLeaderSelectionPanel(CUnit* pUnit, CUnitWindowHost& host)
    : _Unit(pUnit),
      _Host(host),
      _BackDelegate(this, &CLeaderSelectionPanel::OnBackClick),
      _NoLeaderDelegate(this, &CLeaderSelectionPanel::OnNoLeaderClick)
{
    _pWindow = MakeUnitWindow(host.GetScreen(), _Lookup, "leader_selection_panel");
    if (_pWindow == nullptr)
        return;
    if (CEngineButton* pBack = _Lookup.Button(_pWindow, "back_button"))
        pBack->AddListener(&_BackDelegate);
    if (CEngineButton* pNone = _Lookup.Button(_pWindow, "noleader_button"))
        pNone->AddListener(&_NoLeaderDelegate);
    CListBox* pList = FindListBoxOrLog(_Lookup, _pWindow, "leaderlist");
    // A null unit also gives a null country, and that is what keeps the loop below from using
    // pUnit.
    const CCountry* pCountry = pUnit != nullptr ? PeekCountry(pUnit->GetOwnerTag()) : nullptr;
    if (pList != nullptr)
    {
        pList->DeleteAllRows();
        if (pCountry != nullptr)
            for (CLeader* pLeader : pCountry->GetLeaders())
                if (pUnit->CanTakeLeader(pLeader))
                    pList->AddRow(new CLeaderEntry(this, host, pLeader, pUnit), true);
    }
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    _pWindow->BringToFront();
    _pWindow->Show();
}

CLeaderSelectionPanel::~CLeaderSelectionPanel()
{
    if (_pWindow == nullptr)
        return;
    // Delegates left on the buttons would be called after this panel's members are gone, so they
    // come off before the window closes.
    if (CEngineButton* pBack = _pWindow->FindButton(CString("back_button")))
        pBack->RemoveListener(&_BackDelegate);
    if (CEngineButton* pNone = _pWindow->FindButton(CString("noleader_button")))
        pNone->RemoveListener(&_NoLeaderDelegate);
    // The rows lose their windows now and go with the list; none is clicked again.
    _pWindow->Close();
}

CListBox* CLeaderSelectionPanel::GetList() const
{
    return _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox(CString("leaderlist"))) : nullptr;
}

void CLeaderSelectionPanel::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

bool CLeaderSelectionPanel::IsShown() const { return _pWindow != nullptr && _pWindow->IsShown(); }

void CLeaderSelectionPanel::OnBackClick() { Hide(); }

// If the unit no longer exists nothing is posted; the panel hides either way.
void CLeaderSelectionPanel::OnNoLeaderClick()
{
    // The placeholder takes the unit's leader away.
    if (CUnit* pUnit = _Unit.Get())
        _Host.GetScreen().PostCommand(new CAssignLeaderCommand(pUnit, GetNullLeader()));
    Hide();
}
