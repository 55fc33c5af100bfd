// The in-game controller's province choice, the battle and siege windows that follow the
// selected units, the selected units' panels, the control groups and the multi-unit panel's
// buttons. Nothing here writes game state: the merge goes out as a command.
#include "ingame/qevidler.h"

#include <memory>
#include <utility>

#include "command/mergeunitscommand.h"
#include "country/country.h"
#include "foundation/idregistry.h"
#include "foundation/textrequest.h"
#include "frontend/frontendsettings.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/positiontype.h"
#include "gui/textbox.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincemanager.h"
#include "military/combat.h"
#include "military/unit.h"
#include "panels/provincepanel.h"
#include "province/province.h"
#include "shell/keyboard.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

namespace
{
    bool SameCountry(const CCountryTag& first, const CCountryTag& second) { return first.GetIndex() == second.GetIndex(); }

    // A battle or siege window deleted; one whose own update is still running is only taken
    // out, to go once that update has returned.
    template <class TWindow>
    void DropView(std::unique_ptr<TWindow>& pView, std::unique_ptr<TWindow>& pClosing, const TWindow* pUpdating)
    {
        if (pView == nullptr)
            return;
        if (pView.get() == pUpdating)
            pClosing = std::move(pView);
        else
            pView.reset();
    }

    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }
}

void CQevIdler::OnProvinceSelected(CProvince* pProvince) { OnProvinceClicked(pProvince); }

void CQevIdler::OnProvinceClicked(CProvince* pProvince)
{
    if (pProvince == nullptr)
        return;
    if (_pSiegeView != nullptr)
    {
        DropSiegeView();
        PlaceDiploIcons();
    }
    // The player's own province under a siege that still holds: the siege, not the panel.
    const std::shared_ptr<CCombat> pSiege = pProvince->GetSiege();
    if (pSiege != nullptr && pSiege->IsValid() && SameCountry(pProvince->GetControllerTag(), GetPlayerTag()))
    {
        _pSiegeView = MakeSiegeView(pSiege);
        _ShownSiege = pSiege;
        if (CWindow* pWindow = _pSiegeView->GetWindow())
            pWindow->BringToFront();
        ClearMapView();
        PlaceDiploIconsBeside(_pSiegeView->GetWindow());
        return;
    }
    if (_pProvincePanel == nullptr)
        return;
    _pProvincePanel->SetProvince(pProvince);
    ShowProvincePanel();
}

void CQevIdler::OnProvinceClickedById(std::int32_t iProvinceId)
{
    // An index from a window is checked: one that names no province does nothing.
    CProvince* pProvince = CProvince::FindProvince(iProvinceId);
    if (pProvince == nullptr)
        return;
    // Chosen from a window, the province is selected as a click on the map selects it: its
    // panel opens through its selection and stays while the selection holds it.
    if (!pProvince->IsSelected())
    {
        ClearSelection();
        if (AddToSelection(pProvince))
            return;
    }
    OnProvinceClicked(pProvince);
}

void CQevIdler::DeselectProvince()
{
    HideProvincePanel();
    const std::shared_ptr<CCombat> pSiege = _pSiegeView != nullptr ? _ShownSiege.lock() : nullptr;
    if (pSiege != nullptr && pSiege->GetLocation() != nullptr
        && SameCountry(pSiege->GetLocation()->GetControllerTag(), GetPlayerTag()))
    {
        DropSiegeView();
        PlaceDiploIcons();
    }
}

void CQevIdler::ShowCenterOfTradeView()
{
    if (_pProvincePanel == nullptr)
        return;
    if (!_pProvincePanel->IsShown())
        ShowProvincePanel();
    _pProvincePanel->ShowCenterOfTrade();
}

void CQevIdler::ShowProvincePanel()
{
    if (_pProvincePanel == nullptr)
        return;
    CloseHreView();
    ClosePapacyView();
    _pProvincePanel->Show();
    PlaceDiploIcons();
    // The diplomatic colours are those of the shown province's owner.
    const CProvince* pShown = _pProvincePanel->IsShown() ? _pProvincePanel->GetProvince() : nullptr;
    SetPanelProvinceOnMap(pShown != nullptr ? pShown->GetId() : 0);
}

void CQevIdler::HideProvincePanel()
{
    if (_pProvincePanel == nullptr)
        return;
    const bool bWasShown = _pProvincePanel->IsShown();
    _pProvincePanel->Hide();
    PlaceDiploIcons();
    // The player's own relations colour the map again.
    if (bWasShown)
        SetPanelProvinceOnMap(0);
}

void CQevIdler::CloseProvincePanelWithoutProvince()
{
    if (_pProvincePanel == nullptr || !_pProvincePanel->IsShown())
        return;
    for (const CSelectable* pObject : _Selection.GetObjects())
        if (pObject->GetKind() == CSelectable::_KIND_PROVINCE_)
            return;
    HideProvincePanel();
}

void CQevIdler::SetPanelProvinceOnMap(std::int32_t iProvinceId)
{
    if (g_pGraphicalMap != nullptr)
        g_pGraphicalMap->GetProvinceManager().SetPanelProvince(iProvinceId);
    if (_nMapMode == 5)
        SetMapModeDiplomatic();
}

void CQevIdler::ClearMapView()
{
    HideProvincePanel();
    // The window opened for the selection: shutting the domestic panel must not take the
    // selection that opened it away again.
    if (_bDomesticPanelShown)
    {
        const bool bKeep = _bKeepSelection;
        _bKeepSelection = true;
        ToggleDomesticPanel();
        _bKeepSelection = bKeep;
    }
    CloseHreView();
    ClosePapacyView();
    HideGameMenu();
}

void CQevIdler::HideGameMenu()
{
    // Another window takes the screen: the menu closes with whatever page it shows, and
    // does not come back to its main panel as its own close does.
    if (_pMenu != nullptr && _pMenu->IsShown())
        _pMenu->Hide();
    if (_pSettingsMenu != nullptr && _pSettingsMenu->IsOpen())
        _pSettingsMenu->HideMenu();
}

void CQevIdler::PlaceDiploIconsBeside(CWindow* pOpened)
{
    if (_pDiploIconsWindow == nullptr || _pGuiManager == nullptr)
        return;
    const std::int16_t iHeight = _pDiploIconsWindow->GetWindowSize().y;
    const std::int16_t iWidth = pOpened != nullptr ? pOpened->GetWindowSize().x : 0;
    const bool bAboveLog = (_pMessageLogWindow != nullptr && _pMessageLogWindow->IsShown())
                           || (_pChatWindow != nullptr && _pChatWindow->IsShown());
    const CPoint16 log = _pMessageLogWindow != nullptr ? _pMessageLogWindow->GetPosition() : CPoint16(0, 0);
    // Sixteen bits, as the window keeps them.
    const std::int16_t iX = static_cast<std::int16_t>(static_cast<std::uint16_t>(log.x + iWidth));
    const std::int16_t iY = bAboveLog ? static_cast<std::int16_t>(log.y - iHeight)
                                      : static_cast<std::int16_t>(_pGuiManager->GetScreenSize().y - iHeight);
    _pDiploIconsWindow->SetPosition(iX, iY);
}

void CQevIdler::DropCombatView()
{
    _ShownBattle.reset();
    DropView(_pCombatView, _pClosingCombatView, _pUpdatingCombatView);
}

void CQevIdler::DropSiegeView()
{
    _ShownSiege.reset();
    DropView(_pSiegeView, _pClosingSiegeView, _pUpdatingSiegeView);
}

void CQevIdler::SyncCombatAndSiegeViews()
{
    // Opening a window clears the map view, which may change the selection again: the
    // outer run goes round once more instead of nesting.
    if (_bSyncing)
    {
        _bSyncAgain = true;
        return;
    }
    _bSyncing = true;
    do
    {
        _bSyncAgain = false;
        // A window whose combat has ended shows nothing any more.
        const std::shared_ptr<CCombat> pShownBattle = _pCombatView != nullptr ? _ShownBattle.lock() : nullptr;
        const std::shared_ptr<CCombat> pShownSiege = _pSiegeView != nullptr ? _ShownSiege.lock() : nullptr;
        bool bBattleWanted = false;
        bool bSiegeWanted = false;
        std::shared_ptr<CCombat> pOtherBattle;
        std::shared_ptr<CCombat> pOtherSiege;
        for (const std::unique_ptr<CUnitEntryWindow>& pPanel : _SelectedUnitPanels)
        {
            const CUnit* pUnit = pPanel->GetUnit();
            if (pUnit == nullptr)
                continue;
            if (const std::shared_ptr<CCombat> pBattle = pUnit->GetBattle())
            {
                if (pBattle == pShownBattle)
                    bBattleWanted = true;
                else if (pOtherBattle == nullptr)
                    pOtherBattle = pBattle;
            }
            if (const std::shared_ptr<CCombat> pSiege = pUnit->GetSiege())
            {
                if (pSiege == pShownSiege)
                    bSiegeWanted = true;
                else if (pOtherSiege == nullptr)
                    pOtherSiege = pSiege;
            }
        }
        if (!bBattleWanted)
        {
            if (_pCombatView != nullptr)
            {
                DropCombatView();
                PlaceDiploIcons();
            }
            if (pOtherBattle != nullptr)
            {
                _pCombatView = MakeCombatView(pOtherBattle);
                _ShownBattle = pOtherBattle;
                if (CWindow* pWindow = _pCombatView->GetWindow())
                    pWindow->BringToFront();
                ClearMapView();
                PlaceDiploIconsBeside(_pCombatView->GetWindow());
            }
        }
        // A battle wins over any siege.
        if (_pCombatView != nullptr)
            pOtherSiege.reset();
        else if (bSiegeWanted)
            continue;
        if (_pSiegeView != nullptr)
        {
            DropSiegeView();
            if (_pCombatView == nullptr)
                PlaceDiploIcons();
        }
        if (_pCombatView == nullptr && pOtherSiege != nullptr)
        {
            _pSiegeView = MakeSiegeView(pOtherSiege);
            _ShownSiege = pOtherSiege;
            if (CWindow* pWindow = _pSiegeView->GetWindow())
                pWindow->BringToFront();
            ClearMapView();
            PlaceDiploIconsBeside(_pSiegeView->GetWindow());
        }
    } while (_bSyncAgain);
    _bSyncing = false;
}

void CQevIdler::SetUnitCountText(const CUnit* pUnit)
{
    CTextBox* pDesc = _pMultiUnitPanel != nullptr ? _pMultiUnitPanel->FindTextBox("desc") : nullptr;
    if (pDesc == nullptr || pUnit == nullptr)
        return;
    // The word follows the unit added or removed last, whatever the others are.
    pDesc->SetText(CString(static_cast<std::int32_t>(_SelectedUnitPanels.size())) + " "
                   + Localised(pUnit->IsArmy() ? "ARMIES" : "NAVIES"));
}

void CQevIdler::AddSelectedUnit(CUnit* pUnit)
{
    if (pUnit == nullptr || !_bInitDone)
        return;
    _SelectedUnitPanels.push_back(MakeUnitPanel(pUnit));
    LayoutUnitList();
    const std::size_t iCount = _SelectedUnitPanels.size();
    if (iCount == 2 && _pMultiUnitPanel != nullptr)
        _pMultiUnitPanel->Show();
    AfterUnitListChanged(pUnit);
}

void CQevIdler::RemoveSelectedUnit(CUnit* pUnit)
{
    if (pUnit == nullptr || !_bInitDone)
        return;
    // The entries are taken out first, then dropped: an entry's close may not see itself.
    std::vector<std::unique_ptr<CUnitEntryWindow>> apRemoved;
    for (auto it = _SelectedUnitPanels.begin(); it != _SelectedUnitPanels.end();)
    {
        if ((*it)->GetUnit() == pUnit)
        {
            apRemoved.push_back(std::move(*it));
            it = _SelectedUnitPanels.erase(it);
        }
        else
            ++it;
    }
    apRemoved.clear();
    LayoutUnitList();
    const std::size_t iCount = _SelectedUnitPanels.size();
    if (iCount < 2 && _pMultiUnitPanel != nullptr)
        _pMultiUnitPanel->Hide();
    AfterUnitListChanged(pUnit);
}

// The single-unit panel shows the one selected unit, or nothing; a reorganisation of the old
// pair ends; the battle and siege windows and the count follow the new list.
void CQevIdler::AfterUnitListChanged(CUnit* pChanged)
{
    if (_pSingleUnitPanel != nullptr)
    {
        if (_SelectedUnitPanels.size() == 1)
        {
            _pSingleUnitPanel->SetUnit(_SelectedUnitPanels.front()->GetUnit());
            _pSingleUnitPanel->Refresh();
        }
        else
            _pSingleUnitPanel->Hide();
    }
    if (_pReorgWindow != nullptr && _pReorgWindow->IsShown())
        _pReorgWindow->Close();
    SyncCombatAndSiegeViews();
    SetUnitCountText(pChanged);
}

void CQevIdler::OnUnitDeleted(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    if (pUnit->IsSelected())
        _Selection.Remove(pUnit);
    for (CList<CSelectable*>::CNode* pNode = _PendingDeselection.GetHead(); pNode != nullptr;)
    {
        CList<CSelectable*>::CNode* pNext = pNode->GetNext();
        if (pNode->GetValue() == pUnit)
            _PendingDeselection.Remove(pNode);
        pNode = pNext;
    }
}

void CQevIdler::LayoutUnitList()
{
    // Without the two positions the list starts at the origin and the entries lie on it.
    const auto* pStart = _pGuiManager != nullptr
                             ? dynamic_cast<const CPositionType*>(_pGuiManager->FindType(CString("unitlist_start")))
                             : nullptr;
    const auto* pOffset = _pGuiManager != nullptr
                              ? dynamic_cast<const CPositionType*>(_pGuiManager->FindType(CString("unitlist_offset")))
                              : nullptr;
    if (pStart == nullptr)
        LogMissing("unitlist_start");
    if (pOffset == nullptr)
        LogMissing("unitlist_offset");
    CIntPair position = pStart != nullptr ? pStart->GetPosition() : CIntPair(0, 0);
    const CIntPair offset = pOffset != nullptr ? pOffset->GetPosition() : CIntPair(0, 0);
    // By index: an entry's refresh may select a unit (a split's new one), which adds an entry.
    for (std::size_t i = 0; i < _SelectedUnitPanels.size(); ++i)
    {
        CUnitEntryWindow* pPanel = _SelectedUnitPanels[i].get();
        if (CWindow* pWindow = pPanel->GetWindow())
        {
            pWindow->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
            pWindow->Show();
        }
        pPanel->Refresh();
        position.x += offset.x;
        position.y += offset.y;
    }
}

CUnit* CQevIdler::GetUnitOfElement(const CGuiElement* pElement) const
{
    if (pElement == nullptr)
        return nullptr;
    const CString sName = pElement->GetTypeName();
    for (const std::unique_ptr<CUnitEntryWindow>& pPanel : _SelectedUnitPanels)
    {
        const CWindow* pWindow = pPanel->GetWindow();
        if (pWindow == nullptr)
            continue;
        const CGuiElement* apFound[] = {pWindow->FindIcon(sName), pWindow->FindTextBox(sName),
                                        pWindow->FindInstantTextBox(sName), pWindow->FindButton(sName)};
        for (const CGuiElement* pFound : apFound)
            if (pFound == pElement)
                return pPanel->GetUnit();
    }
    return nullptr;
}

void CQevIdler::HandleUnitGroupKey(int iGroup)
{
    if (iGroup < 0 || iGroup > 9)
        return;
    std::vector<CId>& group = _UnitGroups[static_cast<std::size_t>(iGroup)];
    // Storing keeps the group when nothing is selected, and changes no recall.
    if (_pKeyboard != nullptr && _pKeyboard->IsControlDown())
    {
        if (_SelectedUnitPanels.empty())
            return;
        group.clear();
        for (const std::unique_ptr<CUnitEntryWindow>& pPanel : _SelectedUnitPanels)
            if (const CUnit* pUnit = pPanel->GetUnit())
                group.push_back(pUnit->GetId());
        return;
    }
    if (iGroup == _nSelectionCycle && !_SelectedUnitPanels.empty())
        return;
    StartNewSelection();
    // Looked up by id every time: a unit gone since is skipped, its id kept.
    for (const CId& id : group)
    {
        CUnit* pUnit = dynamic_cast<CUnit*>(FindIdObject(id));
        if (pUnit != nullptr && _Selection.CanAdd(pUnit))
            _Selection.Add(pUnit);
    }
    _nSelectionCycle = iGroup;
}

void CQevIdler::MergeSelectedUnits()
{
    // A copy of the selection, in its order; whether the units can merge is the command's
    // own test on every machine when it runs.
    CList<CUnit*> apUnits;
    for (CSelectable* pObject : _Selection.GetObjects())
        if (CUnit* pUnit = dynamic_cast<CUnit*>(pObject))
            apUnits.AddTail(pUnit);
    PostToSession(new CMergeUnitsCommand(apUnits));
    PlaySoundOnce("mergearmynavy");
}

void CQevIdler::ReorganiseSelectedUnits()
{
    if (_Selection.GetObjects().GetCount() != 2 || _pReorgWindow == nullptr)
        return;
    CList<CSelectable*>::CNode* pHead = _Selection.GetObjects().GetHead();
    CUnit* pFirst = dynamic_cast<CUnit*>(pHead->GetValue());
    CUnit* pSecond = pHead->GetNext() != nullptr ? dynamic_cast<CUnit*>(pHead->GetNext()->GetValue()) : nullptr;
    if (pFirst == nullptr || pSecond == nullptr)
        return;
    _pReorgWindow->SetUnits(pFirst, pSecond);
    _pReorgWindow->Show();
}

void CQevIdler::UpdateSelectionWindows()
{
    if (_pOutliner != nullptr)
        _pOutliner->Update();
    if (_pPeaceView != nullptr && _pPeaceView->IsShown())
        _pPeaceView->Update();
    if (_pPapacyView != nullptr && _pPapacyView->IsShown())
        _pPapacyView->Update();
    if (_pReorgWindow != nullptr && _pReorgWindow->IsShown() && !_pReorgWindow->Update())
        _pReorgWindow->Close();
    // The windows follow the selection before they are updated: an ended battle goes first.
    if (!_SelectedUnitPanels.empty())
        SyncCombatAndSiegeViews();
    if (_SelectedUnitPanels.size() == 1 && _pSingleUnitPanel != nullptr)
        _pSingleUnitPanel->Update();
    if (_pCombatView != nullptr)
    {
        _pUpdatingCombatView = _pCombatView.get();
        _pCombatView->Update();
        _pUpdatingCombatView = nullptr;
        _pClosingCombatView.reset();
    }
    if (_pSiegeView != nullptr)
    {
        CSiegeWindow* pSiege = _pSiegeView.get();
        _pUpdatingSiegeView = pSiege;
        const bool bKeep = pSiege->Update();
        _pUpdatingSiegeView = nullptr;
        const bool bStillShown = _pSiegeView.get() == pSiege;
        _pClosingSiegeView.reset();
        if (!bKeep && bStillShown)
        {
            DropSiegeView();
            PlaceDiploIcons();
        }
    }
    if (CEngineButton* pReorganise =
            _pMultiUnitPanel != nullptr ? _pMultiUnitPanel->FindButton("reorganizebutton") : nullptr)
    {
        if (_Selection.GetObjects().GetCount() == 2)
            pReorganise->Enable();
        else
            pReorganise->Disable();
    }
}

void CQevIdler::UpdateMultiUnitButtons()
{
    CList<CUnit*> apUnits;
    // By index: an entry's refresh may select a unit (a split's new one), which adds an entry.
    for (std::size_t i = 0; i < _SelectedUnitPanels.size(); ++i)
    {
        CUnitEntryWindow* pPanel = _SelectedUnitPanels[i].get();
        if (CUnit* pUnit = pPanel->GetUnit())
            apUnits.AddTail(pUnit);
        pPanel->Refresh();
    }
    if (_pMultiUnitPanel == nullptr || _SelectedUnitPanels.empty())
        return;
    // This overrides the reorganise button's rule of exactly two selected.
    const bool bMerge = CCountry::CanMergeUnits(apUnits);
    for (const char* pName : {"mergebutton", "reorganizebutton"})
    {
        if (CEngineButton* pButton = _pMultiUnitPanel->FindButton(pName))
        {
            if (bMerge)
                pButton->Enable();
            else
                pButton->Disable();
        }
    }
}
