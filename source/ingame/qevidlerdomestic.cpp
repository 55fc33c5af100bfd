// The in-game controller's domestic panel: opening and closing it, its seven tabs and the
// tab bar, the visible tab's rebuild, and the small services around the panels.
#include "ingame/qevidler.h"

#include "domestic/countryview.h"
#include "domestic/courtview.h"
#include "domestic/economyview.h"
#include "domestic/leaderview.h"
#include "domestic/militaryview.h"
#include "domestic/policyview.h"
#include "domestic/religionview.h"
#include "foundation/textrequest.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

namespace
{
    struct STabRow
    {
        const char* _pWindow;
        const char* _pButton;
        const char* _pHeading;
    };
    const STabRow TAB_ROWS[7] = {{"domesticpanel_overview", "tab_overview", "HEADER_OVERVIEW"},
                                 {"domesticpanel_policies", "tab_policies", "HEADER_POLICIES"},
                                 {"domesticpanel_economy", "tab_economy", "HEADER_ECONOMY"},
                                 {"domesticpanel_court", "tab_court", "HEADER_COURT"},
                                 {"domesticpanel_military", "tab_military", "HEADER_MILITARY"},
                                 {"domesticpanel_religion", "tab_religion", "HEADER_RELIGION"},
                                 {"domesticpanel_leaders", "tab_leaders", "HEADER_LEADER"}};
    // The order in which the tab bar puts its buttons back to rest.
    const int RESET_ORDER[7] = {3, 5, 0, 1, 4, 2, 6};
    // What the panel's elements carry, so that their tooltips come from the open tab.
    const char* const DOMESTIC_SCOPE = "domestic_view";
}

void CQevIdler::BuildDomesticTabs()
{
    _Tabs.clear();
    for (int i = 0; i < 7; ++i)
    {
        const STabRow& row = TAB_ROWS[i];
        if (i == 0)
            _Tabs.push_back(std::make_unique<CCountryView>(row._pWindow, this));
        else if (i == 1)
            _Tabs.push_back(std::make_unique<CPolicyView>(row._pWindow, this));
        else if (i == 2)
            _Tabs.push_back(std::make_unique<CEconomyView>(row._pWindow, this));
        else if (i == 3)
            _Tabs.push_back(std::make_unique<CCourtView>(row._pWindow, this));
        else if (i == 4)
            _Tabs.push_back(std::make_unique<CMilitaryView>(row._pWindow, this));
        else if (i == 5)
            _Tabs.push_back(std::make_unique<CReligionView>(row._pWindow, this));
        else
            _Tabs.push_back(std::make_unique<CLeaderView>(row._pWindow, this));
        if (_Tabs.back()->GetWindow() == nullptr)
            LogMissing(row._pWindow);
    }
    if (_pDomesticPanel != nullptr)
        _pDomesticPanel->SetOwnerName(DOMESTIC_SCOPE);
    for (int i = 0; i < 7; ++i)
        Bind(_pDomesticPanel, TAB_ROWS[i]._pButton, _TabDelegates[static_cast<std::size_t>(i)]);
    Bind(_pTopBar, "player_shield", _PlayerShieldDelegate);
    if (_pMenuBar != nullptr)
        if (CGuiElement* pChatList = _pMenuBar->FindListBox("chat_list"))
            _ChatListPosition = pChatList->GetPosition();
}

CDomesticTab* CQevIdler::GetDomesticTab(int iIndex) const
{
    return iIndex >= 0 && iIndex < static_cast<int>(_Tabs.size()) ? _Tabs[static_cast<std::size_t>(iIndex)].get()
                                                                  : nullptr;
}

void CQevIdler::ReplaceDomesticTab(int iIndex, std::unique_ptr<CDomesticTab> pTab)
{
    if (iIndex >= 0 && iIndex < static_cast<int>(_Tabs.size()) && pTab != nullptr)
        _Tabs[static_cast<std::size_t>(iIndex)] = std::move(pTab);
}

void CQevIdler::ToggleDomesticPanel()
{
    // Whatever was selected on the map goes; the unit panels go with their units. Not
    // when a battle or siege window just opened for the selection shuts the panel.
    if (!_bKeepSelection)
        _Selection.Clear();
    CListBox* pChatList = _pMenuBar != nullptr ? dynamic_cast<CListBox*>(_pMenuBar->FindListBox("chat_list")) : nullptr;
    if (_bDomesticPanelShown)
    {
        if (CDomesticTab* pTab = GetDomesticTab(_iCurrentTab))
        {
            pTab->OnLeave();
            pTab->Hide();
        }
        if (_pDomesticPanel != nullptr)
            _pDomesticPanel->Hide();
        _bDomesticPanelShown = false;
        if (pChatList != nullptr)
            pChatList->SetPosition(_ChatListPosition);
        return;
    }
    if (_pDomesticPanel != nullptr)
        _pDomesticPanel->Show();
    ClosePeaceView();
    ShowTab(_iCurrentTab >= 1 && _iCurrentTab <= 6 ? _iCurrentTab : 0);
    _bDomesticPanelShown = true;
    // The chat list stands beside the open panel.
    CIcon* pBackground = _pDomesticPanel != nullptr ? _pDomesticPanel->FindIcon("domesticpanel_bg") : nullptr;
    if (pChatList != nullptr && pBackground != nullptr)
        pChatList->SetPosition(CPoint16(static_cast<std::int16_t>(pBackground->GetSize().x + _ChatListPosition.x - 80),
                                        _ChatListPosition.y));
    // The panel takes the screen from the side windows and the menu.
    ClearSelection();
    CloseHreView();
    ClosePapacyView();
    CloseGameMenu();
}

void CQevIdler::ShowTab(int iIndex)
{
    // The panel above the map, the top bar above the panel.
    if (_pDomesticPanel != nullptr)
    {
        _pDomesticPanel->Show();
        _pDomesticPanel->BringToFront();
    }
    if (_pTopBar != nullptr)
        _pTopBar->BringToFront();
    ClosePeaceView();
    // The tab shown before is left, also when it is the one chosen again.
    ResetTabButtons();
    if (CDomesticTab* pOld = GetDomesticTab(_iCurrentTab))
    {
        pOld->OnLeave();
        pOld->Hide();
    }
    _iCurrentTab = iIndex;
    if (CDomesticTab* pNew = GetDomesticTab(iIndex))
        pNew->Show();
    if (CTextBox* pHeading = FindTextBox(_pDomesticPanel, "domestictext_menuname"))
        pHeading->SetText(CTextRequest(__FILE__, __LINE__)
                              .GetText(TAB_ROWS[iIndex]._pHeading)
                              .GetString(GetQevSettings().GetLanguage()));
    if (CEngineButton* pButton = FindButton(_pDomesticPanel, TAB_ROWS[iIndex]._pButton))
        pButton->SetFrame(2);
    _bDomesticPanelShown = true;
}

void CQevIdler::ShowOverviewTab() { ShowTab(0); }
void CQevIdler::ShowPoliciesTab() { ShowTab(1); }
void CQevIdler::ShowEconomyTab() { ShowTab(2); }
void CQevIdler::ShowCourtTab() { ShowTab(3); }
void CQevIdler::ShowMilitaryTab() { ShowTab(4); }
void CQevIdler::ShowReligionTab() { ShowTab(5); }
void CQevIdler::ShowLeadersTab() { ShowTab(6); }

void CQevIdler::ResetTabButtons()
{
    // Quick clicks do not stack the sound.
    PlaySoundOnce("court_click");
    for (int iIndex : RESET_ORDER)
        if (CEngineButton* pButton = FindButton(_pDomesticPanel, TAB_ROWS[iIndex]._pButton))
            pButton->SetFrame(1);
}

void CQevIdler::RefreshDomesticTab()
{
    if (_pDomesticPanel == nullptr || !_pDomesticPanel->IsShown())
        return;
    if (CDomesticTab* pTab = GetDomesticTab(_iCurrentTab))
        pTab->Show();
}

void CQevIdler::RebuildVisibleTab()
{
    // The open tab's frame first, then the rebuild it (or one of its dialogs) asked for.
    CDomesticTab* pTab = _bDomesticPanelShown ? GetDomesticTab(_iCurrentTab) : nullptr;
    if (pTab != nullptr)
        pTab->Update();
    if (!_bRebuildTab)
        return;
    _bRebuildTab = false;
    if (pTab != nullptr)
    {
        pTab->OnLeave();
        pTab->Hide();
        pTab->Show();
    }
}

CTooltip CQevIdler::GetDomesticTabTooltip(CGuiElement* pElement)
{
    // The leaders tab answers for its elements whichever tab is open.
    const int iTab = pElement != nullptr && pElement->GetOwnerName() == "leader_view" ? 6 : _iCurrentTab;
    if (CDomesticTab* pTab = GetDomesticTab(iTab))
        return pTab->GetTooltip(pElement);
    return CTooltip();
}

void CQevIdler::CloseAllPanels()
{
    if (_bDomesticPanelShown)
        ToggleDomesticPanel();
    ClosePapacyView();
    CloseGameMenu();
    CloseHreView();
}

void CQevIdler::SetAutosavePending(bool bValue)
{
    _bAutosaveDue = bValue;
    if (!bValue)
        _bAutosaveAnnounced = false;
}

std::int32_t CQevIdler::GetSkillIconFrame(std::int32_t iValue) { return GetSkillFrame(iValue); }
