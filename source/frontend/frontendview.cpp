/*
 * Connects the main menu's buttons to the panels they lead to and holds the set-up mode that the
 * front end's views share. The menu adds one delegate per button when it is built and removes the
 * same ones when it is destroyed. The handlers hand the work to the owning front end; those that
 * start a game write the set-up mode before they change the panel.
 */
#include "frontend/frontendview.h"

#include "foundation/bytebuffer.h"
#include "frontend/frontend.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"

namespace
{
    std::int32_t s_iSetupMode = 0;

    // The buttons in the order their handlers are registered.
    const char* const MAIN_MENU_BUTTONS[7] = {"settings_button", "single_player_button", "multi_player_button",
                                              "nudge_button",    "credits_button",       "tutorial_button",
                                              "exit_button"};
}

// For views with no use for the data: the bytes are owned here, so they are freed. An override
// takes over that duty.
void CFrontEndView::OnGameDataReceived(CByteBuffer* pData) { delete pData; }

void CFrontEndView::SetSetupMode(std::int32_t iMode) { s_iSetupMode = iMode; }

std::int32_t CFrontEndView::GetSetupMode() { return s_iSetupMode; }

// The delegates are paired with MAIN_MENU_BUTTONS by index, for instance 3 is "nudge_button" and
// OnNudge. Both lists must change together.
CMainMenuView::CMainMenuView(CFrontEnd* pOwner, CWindow* pPanel)
    : CFrontEndView(pOwner),
      _pPanel(pPanel),
      _aDelegates{CDelegate(this, &CMainMenuView::OnSettings), CDelegate(this, &CMainMenuView::OnSinglePlayer),
                  CDelegate(this, &CMainMenuView::OnMultiplayer), CDelegate(this, &CMainMenuView::OnNudge),
                  CDelegate(this, &CMainMenuView::OnCredits),  CDelegate(this, &CMainMenuView::OnTutorial),
                  CDelegate(this, &CMainMenuView::OnExit)}
{
    for (int i = 0; i < 7; ++i)
        if (CEngineButton* pButton = _pPanel != nullptr ? _pPanel->FindButton(MAIN_MENU_BUTTONS[i]) : nullptr)
            pButton->AddListener(&_aDelegates[i]);
}

CMainMenuView::~CMainMenuView()
{
    // The buttons are the GUI manager's while the delegates are members here, so they are unhooked
    // before they die.
    for (int i = 0; i < 7; ++i)
        if (CEngineButton* pButton = _pPanel != nullptr ? _pPanel->FindButton(MAIN_MENU_BUTTONS[i]) : nullptr)
            pButton->RemoveListener(&_aDelegates[i]);
}

void CMainMenuView::Show()
{
    if (_pPanel == nullptr)
        return;
    _pPanel->Show();
    // Follows the panel's Show, so the button ends up hidden whatever showing the panel did to it.
    if (CEngineButton* pNudge = _pPanel->FindButton("nudge_button"))
        pNudge->Hide();
}

void CMainMenuView::Hide()
{
    if (_pPanel != nullptr)
        _pPanel->Hide();
}

void CMainMenuView::OnSettings() { GetOwner()->ShowPanel(CFrontEnd::_PANEL_SETTINGS_); }

void CMainMenuView::OnSinglePlayer()
{
    // Set before PreparePanel, because the game set-up's Prepare reads the mode when it fills its
    // lists.
    SetSetupMode(0);
    GetOwner()->PreparePanel(CFrontEnd::_PANEL_GAME_SETUP_);
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_GAME_SETUP_);
}

void CMainMenuView::OnMultiplayer()
{
    SetSetupMode(1);
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_CONNECTION_);
}

void CMainMenuView::OnNudge() { GetOwner()->RequestNudgeEditor(); }

void CMainMenuView::OnCredits() { GetOwner()->ShowPanel(CFrontEnd::_PANEL_CREDITS_); }

void CMainMenuView::OnTutorial() { GetOwner()->ShowPanel(CFrontEnd::_PANEL_TUTORIALS_); }

void CMainMenuView::OnExit() { GetOwner()->Quit(); }
