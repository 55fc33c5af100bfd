/*
 * Drives the window of one selected unit: the constructor wires the controls, Refresh copies the
 * unit's state into them, and the click handlers become commands, selection changes or further
 * windows. The unit is fetched through _Unit at each use, so every handler tests for null first. A
 * split runs over several calls: OnNewUnitClick stores an id in _PendingUnit and posts the
 * command, and a later Refresh finds the object of that id, selects it and opens the
 * reorganisation window. The destructor posts a changed name and detaches the listeners before the
 * window closes, because the delegates die with the panel.
 */
#include "panels/unitpanel.h"

#include <cstdio>

#include "command/createunitcommand.h"
#include "command/disbandunitcommand.h"
#include "command/renameordercommand.h"
#include "command/renameunitcommand.h"
#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/textrequest.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "map/map.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "panels/leaderselectionpanel.h"
#include "panels/unitwindowhost.h"
#include "province/province.h"
#include "province/selection.h"
#include "shell/qevsettings.h"

namespace
{
    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    // Trim keeps a text of white space only as it is: that is no name either.
    bool IsWhiteSpaceOnly(const CString& sText)
    {
        for (std::size_t i = 0; i < sText.Length(); ++i)
            if (sText.GetAt(i) != ' ' && sText.GetAt(i) != '\t' && sText.GetAt(i) != '\n')
                return false;
        // An empty text ends here too, since the loop never runs, so a cleared name box counts as
        // no name.
        return true;
    }

    // The constructor and the destructor pair these by index with their apDelegates arrays, so a
    // name added or moved here has to be added or moved there as well.
    const char* const BUTTONS[] = {"disbandbutton", "newunitbutton", "remove_unit_from_selection_button", "leader_button"};
}

// ---- CUnitPanel

CUnitPanel::CUnitPanel(CUnit* pUnit, std::unique_ptr<CUnitWindowHost> pHost)
    : _Unit(pUnit),
      _pHost(std::move(pHost)),
      _EmbarkedDelegate(this, &CUnitPanel::OnEmbarkedClick),
      _DisbandDelegate(this, &CUnitPanel::OnDisbandClick),
      _NewUnitDelegate(this, &CUnitPanel::OnNewUnitClick),
      _RemoveDelegate(this, &CUnitPanel::OnRemoveClick),
      _LeaderDelegate(this, &CUnitPanel::OnLeaderClick),
      _UnitTypeDelegate(this, &CUnitPanel::OnUnitTypeClick),
      _NameBound(CRenameUnitCommand::MAX_NAME_LENGTH)
{
    CGameIdler& screen = _pHost->GetScreen();
    _pWindow = MakeUnitWindow(screen, _Lookup, "unitpanel");
    // The panel can exist without a window: Refresh and the destructor test _pWindow before they
    // touch a control.
    if (_pWindow == nullptr)
        return;
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    CEngineButton* apButtons[] = {_Lookup.Button(_pWindow, BUTTONS[0]), _Lookup.Button(_pWindow, BUTTONS[1]),
                                  _Lookup.Button(_pWindow, BUTTONS[2]), _Lookup.Button(_pWindow, BUTTONS[3])};
    CGuiOwnerDelegate<CUnitPanel>* apDelegates[] = {&_DisbandDelegate, &_NewUnitDelegate, &_RemoveDelegate,
                                                    &_LeaderDelegate};
    for (int i = 0; i < 4; ++i)
        if (apButtons[i] != nullptr)
            apButtons[i]->AddListener(apDelegates[i]);
    const CUnit* pShown = _Unit.Get();
    // The frame is the leader's type plus one: type 2 shows frame 3, and type 0 shows frame 1,
    // which also stands for no leader.
    if (CIcon* pLeaderType = _Lookup.Icon(_pWindow, "leader_types"))
        pLeaderType->SetFrame(pShown != nullptr && pShown->GetLeader() != nullptr ? pShown->GetLeader()->GetType() + 1 : 1);
    if (CWindow* pEmbarked = _Lookup.Window(_pWindow, "embarked_unit"))
        if (CEngineButton* pButton = _Lookup.Button(pEmbarked, "button_embarked"))
            pButton->AddListener(&_EmbarkedDelegate);
    if (CEngineButton* pType = _Lookup.Button(_pWindow, "unit_type"))
    {
        pType->SetFrame(pShown != nullptr && pShown->IsNavy() ? 4 : 1);
        pType->AddListener(&_UnitTypeDelegate);
    }
    if (CGuiEditBox* pName = _pWindow->FindEditBox(CString("unitname")))
    {
        // The text goes in before the listener is attached, so _NameBound hears only later
        // changes.
        pName->SetText(pShown != nullptr ? pShown->GetName() : CString());
        pName->RefreshText();
        pName->AddListener(&_NameBound);
    }
    else
        _Lookup.LogMissing(_pWindow, CString("unitname"));
    _pWindow->Show();
    // Refresh returns early for a unit that is gone, so the box is hidden here and shown again
    // only for a fleet that carries armies.
    if (CWindow* pEmbarked = _pWindow->FindWindow(CString("embarked_unit")))
        pEmbarked->Hide();
    Refresh();
}

CUnitPanel::~CUnitPanel()
{
    if (_pWindow != nullptr)
    {
        CUnit* pUnit = _Unit.Get();
        if (CGuiEditBox* pName = _pWindow->FindEditBox(CString("unitname")))
        {
            pName->RemoveListener(&_NameBound);
            // Compared with the unit's name of this moment: an unchanged box, a blank one or a
            // unit that is gone posts no rename.
            const CString sName = pName->GetRawText().Trim();
            if (pUnit != nullptr && !IsWhiteSpaceOnly(sName) && sName != pUnit->GetName())
                _pHost->GetScreen().PostCommand(new CRenameUnitCommand(pUnit, sName));
        }
        // Searched on the window itself and not through _Lookup, so a control that was never there
        // passes without a log entry.
        CEngineButton* apButtons[] = {_pWindow->FindButton(CString(BUTTONS[0])), _pWindow->FindButton(CString(BUTTONS[1])),
                                      _pWindow->FindButton(CString(BUTTONS[2])), _pWindow->FindButton(CString(BUTTONS[3])),
                                      _pWindow->FindButton(CString("unit_type"))};
        CGuiOwnerDelegate<CUnitPanel>* apDelegates[] = {&_DisbandDelegate, &_NewUnitDelegate, &_RemoveDelegate,
                                                        &_LeaderDelegate, &_UnitTypeDelegate};
        for (int i = 0; i < 5; ++i)
            if (apButtons[i] != nullptr)
                apButtons[i]->RemoveListener(apDelegates[i]);
        if (CWindow* pEmbarked = _pWindow->FindWindow(CString("embarked_unit")))
            if (CEngineButton* pButton = pEmbarked->FindButton(CString("button_embarked")))
                pButton->RemoveListener(&_EmbarkedDelegate);
        _pWindow->Close();
    }
    // The leader selection was given a reference to *_pHost, so it has to go while the host still
    // lives.
    _pLeaderPanel.reset();
}

int CUnitPanel::MoraleFrame(float fAverage, float fMaximum)
{
    // An average above the maximum becomes the maximum, which caps the frame at 100.
    if (fMaximum < fAverage)
        fMaximum = fAverage;
    // Written as a negation so that a maximum that is not a number also leaves here, along with
    // zero, which must not reach the division.
    if (!(fMaximum > 0.0f))
        return 0;
    const float fFrame = fAverage * 100.0f / fMaximum;
    return fFrame > 0.0f ? static_cast<int>(fFrame) : 0;
}

void CUnitPanel::SetText(const char* pName, const CString& sText, CWindow* pWindow)
{
    // A null pWindow means the panel's own window; the embarked box passes itself.
    if (CTextBox* pBox = _Lookup.TextBox(pWindow != nullptr ? pWindow : _pWindow, pName))
        pBox->SetText(sText);
}

void CUnitPanel::SetEnabled(const char* pName, bool bEnabled)
{
    if (CEngineButton* pButton = _Lookup.Button(_pWindow, pName))
    {
        if (bEnabled)
            pButton->Enable();
        else
            pButton->Disable();
    }
}

void CUnitPanel::Refresh()
{
    CUnit* pUnit = _Unit.Get();
    if (_pWindow == nullptr || pUnit == nullptr)
        return;
    const CCountry* pOwner = PeekCountry(pUnit->GetOwnerTag());
    CProvince* pLocation = pUnit->GetLocation();
    auto* pArmy = dynamic_cast<CArmy*>(pUnit);
    // False for every navy, as the cast then gives null. A carried army can be neither disbanded
    // nor split from its panel.
    const bool bTransported = pArmy != nullptr && pArmy->IsTransported();
    if (CWindow* pEmbarked = _Lookup.Window(_pWindow, "embarked_unit"))
    {
        const auto* pNavy = dynamic_cast<const CNavy*>(pUnit);
        if (pNavy != nullptr && pNavy->IsTransporting())
        {
            // The armies are gathered in a unit list only for its counts: two armies of 3 and 4
            // regiments show 2 and 7.
            CUnitList carried;
            for (CArmy* pCarried : pNavy->GetTransportedArmies())
                carried.AddTail(pCarried);
            SetText("unit_count", CString(static_cast<std::int32_t>(carried.GetCount())), pEmbarked);
            SetText("regiment_count", CString(static_cast<std::int32_t>(carried.GetNumArmySubUnits())), pEmbarked);
            pEmbarked->Show();
        }
        else
            pEmbarked->Hide();
    }
    SetText("unitstrength", pUnit->GetSizeText());
    char acAttrition[48];
    std::snprintf(acAttrition, sizeof(acAttrition), "%.0f%%",
                  static_cast<double>(static_cast<float>(pUnit->GetAttritionPercent().ToDouble())));
    SetText("unitattrition", CString(acAttrition));
    SetText("unitleader", pUnit->HasLeader() ? pUnit->GetLeader()->GetName() : Localised("NO_LEADER"));
    if (CIcon* pMorale = _Lookup.Icon(_pWindow, "unit_morale"))
    {
        // Without an owner the maximum is 0, which MoraleFrame raises to the average, so a unit
        // with some morale then shows frame 100.
        const float fMaximum =
            pOwner == nullptr ? 0.0f
                              : static_cast<float>((pUnit->IsArmy() ? pOwner->GetLandMorale() : pOwner->GetNavalMorale()).ToDouble());
        pMorale->SetFrame(MoraleFrame(static_cast<float>(pUnit->GetAverageMorale().ToDouble()), fMaximum));
    }
    SetText("unitlocation", pLocation != nullptr ? pLocation->GetName() : CString());
    // A fleet changes its leader in port only.
    bool bLeader = !pUnit->IsRetreating() && !pUnit->IsInBattle();
    // Province ids from GetSeaStart() upwards are sea: with a sea start of 1000, a fleet in 1000
    // keeps its leader and one in 999 may change him.
    if (bLeader && pUnit->IsNavy() && pLocation != nullptr && GetMapLogic() != nullptr
        && pLocation->GetId() >= GetMapLogic()->GetSeaStart())
        bLeader = false;
    // The war that counts is the one between the location's controller and the player. This can
    // only take the permission away, since it runs while bLeader is still true.
    if (bLeader && pLocation != nullptr)
        if (const CCountry* pController = PeekCountry(pLocation->GetControllerTag()))
            bLeader = !pController->IsAtWarWith(GetGameState().GetPlayerTag());
    SetEnabled("leader_button", bLeader);
    SetEnabled("disbandbutton", !bTransported && CCountry::CanDisbandUnit(*pUnit));
    // The split ends in the reorganisation window, which wants exactly two selected units: this
    // one alone now, and the new one beside it.
    SetEnabled("newunitbutton", !bTransported && _pHost->GetSelectionCount() == 1 && pUnit->GetNumSubUnits() > 1);
    // Selecting the new unit lays the panels out again, which refreshes this one: the id
    // is forgotten first.
    if (!_PendingUnit.IsNull())
    {
        // The command may not have been carried out yet. Until the id names a unit, it stays
        // pending and the next refresh asks again.
        if (auto* pNew = dynamic_cast<CUnit*>(FindIdObject(_PendingUnit)))
        {
            _PendingUnit = CId();
            // Selection comes first, because OpenReorgWindow works on the units selected at that
            // moment.
            _pHost->Select(pNew);
            _pHost->OpenReorgWindow();
            // Fetched again, since the calls above changed the selection and the earlier pointer
            // may no longer hold.
            pUnit = _Unit.Get();
            if (pUnit == nullptr)
                return;
        }
    }
    // The placeholder leader is a general: frame 1.
    if (CIcon* pLeaderType = _Lookup.Icon(_pWindow, "leader_types"))
        pLeaderType->SetFrame(pUnit->GetLeader() != nullptr ? pUnit->GetLeader()->GetType() + 1 : 1);
}

void CUnitPanel::OnEmbarkedClick()
{
    auto* pNavy = dynamic_cast<CNavy*>(_Unit.Get());
    if (pNavy == nullptr)
        return;
    // Queued before the armies join: null covers what is selected now, so the fleet leaves at the
    // next update and the armies stay.
    _pHost->QueueDeselect(nullptr);
    // A copy: selecting may touch the navy's list.
    CList<CArmy*> carried;
    for (CArmy* pArmy : pNavy->GetTransportedArmies())
        carried.AddTail(pArmy);
    for (CArmy* pArmy : carried)
        _pHost->Select(pArmy);
}

void CUnitPanel::OnDisbandClick()
{
    CUnit* pUnit = _Unit.Get();
    if (pUnit == nullptr)
        return;
    // The dialog gets its own handle on the screen, as this panel may be deleted while the
    // question is still open.
    _pHost->GetScreen().AddDialog(new CDisbandConfirmDialog(_pHost->Clone(), pUnit));
}

void CUnitPanel::OnNewUnitClick()
{
    CUnit* pUnit = _Unit.Get();
    // One split at a time: nothing more until the new unit exists.
    if (pUnit == nullptr || !_PendingUnit.IsNull() || pUnit->GetLocation() == nullptr)
        return;
    // The id is chosen here and sent along with the command, so Refresh knows which object to wait
    // for.
    _PendingUnit = GenerateId();
    _pHost->GetScreen().PostCommand(new CCreateUnitCommand(pUnit->GetOwnerTag(), _PendingUnit,
                                                           pUnit->GetLocation()->GetId(), pUnit->IsNavy(), false));
}

void CUnitPanel::OnRemoveClick()
{
    // The removal waits for the screen's next update, so this click is finished before the
    // selection changes.
    if (CUnit* pUnit = _Unit.Get())
        _pHost->QueueDeselect(pUnit);
}

void CUnitPanel::OnLeaderClick()
{
    CUnit* pUnit = _Unit.Get();
    if (pUnit == nullptr)
        return;
    // Reset on its own line: the assignment alone would build the new selection while the old one
    // still stood.
    _pLeaderPanel.reset();
    _pLeaderPanel = std::make_unique<CLeaderSelectionPanel>(pUnit, *_pHost);
}

void CUnitPanel::OnUnitTypeClick()
{
    if (CUnit* pUnit = _Unit.Get())
        if (pUnit->GetLocation() != nullptr)
            _pHost->GetScreen().CenterOnProvince(pUnit->GetLocation());
}

// ---- CDisbandConfirmDialog

CDisbandConfirmDialog::CDisbandConfirmDialog(std::unique_ptr<CUnitWindowHost> pHost, CUnit* pUnit)
    : CDialog(&pHost->GetScreen(), CString("DefaultConfirm")), _pHost(std::move(pHost)), _Unit(pUnit)
{
    // The parameter pHost is empty by now. The base took the screen from it first, then _pHost
    // took it over, so only the member may be used here.
    CGameIdler* pScreen = &_pHost->GetScreen();
    if (_pWindow == nullptr)
        return;
    const CTextForm& language = GetQevSettings().GetLanguage();
    SetTitle(Localised("CONFIRM_DISBAND_TITLE"));
    CText description = CTextRequest(__FILE__, __LINE__).GetText("CONFIRM_DISBAND_DESC");
    description.SetArgument("NAME", pUnit != nullptr ? pUnit->GetName() : CString());
    SetDescription(description.GetString(language));
    CIntPair screen = pScreen != nullptr && pScreen->GetGuiManager() != nullptr ? pScreen->GetGuiManager()->GetScreenSize()
                                                                                : CIntPair(0, 0);
    const CPoint16 size = _pWindow->GetWindowSize();
    // Half the screen less half the window: 1280 by 800 with a window of 400 by 200 gives 440,
    // 300.
    SetPosition(CIntPair(screen.x / 2 - size.x / 2, screen.y / 2 - size.y / 2));
    BringToFront();
}

void CDisbandConfirmDialog::OnAgree()
{
    // A second agreement after closing must not post the order again.
    if (IsClosed())
        return;
    if (CUnit* pUnit = _Unit.Get())
        Post(new CDisbandUnitCommand(pUnit));
    Close();
    _pHost->RequestTabRebuild();
}

CDisbandConfirmDialog::~CDisbandConfirmDialog() = default;

bool CDisbandConfirmDialog::IsValid() { return _Unit.Get() != nullptr; }
