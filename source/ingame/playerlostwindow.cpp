/*
 * Turns two session events into what the player sees: a lost machine or a lost host. The
 * constructor subscribes to the controller's session and to three buttons, then OnSessionEvent
 * sends control to one of two handlers. A lost machine is answered with commands posted to the
 * session, while a lost host is answered on this machine alone through the controller. Both
 * handlers fill the same two text boxes and then raise the window. The buttons lead back into the
 * controller or post one more pause command.
 */
#include "ingame/playerlostwindow.h"

#include "command/addplayercommand.h"
#include "command/pausegamecommand.h"
#include "command/setcontrollercommand.h"
#include "dialogs/dialogtexts.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "ingame/qevidler.h"
#include "session/session.h"

// The window pointer stays null without a controller, a GUI manager or the window type, and the
// methods below check for that, so the session events are still answered when nothing can be
// shown.
CPlayerLostWindow::CPlayerLostWindow(CQevIdler* pController)
    : _pController(pController),
      _ContinueDelegate(this, &CPlayerLostWindow::OnContinue),
      _SaveDelegate(this, &CPlayerLostWindow::OnSave),
      _QuitDelegate(this, &CPlayerLostWindow::OnQuit)
{
    CGuiManager* pManager = _pController != nullptr ? _pController->GetGuiManager() : nullptr;
    // The type is looked up first, so an interface without this window leaves the pointer null and
    // no creation is tried.
    if (pManager != nullptr && pManager->FindType(WINDOW_TYPE) != nullptr)
        _pWindow = pManager->CreateWindow(WINDOW_TYPE, _pController->GetScene());
    if (_pWindow != nullptr)
    {
        _pWindow->Hide();
        // The buttons receive the addresses of delegates that are members of this object. The
        // destructor therefore repeats the same table to take them off again.
        const std::pair<const char*, CGuiOwnerDelegate<CPlayerLostWindow>*> aButtons[] = {
            {"continue_button", &_ContinueDelegate}, {"save_button", &_SaveDelegate}, {"quit_button", &_QuitDelegate}};
        for (const auto& [pName, pDelegate] : aButtons)
            if (CEngineButton* pButton = _pWindow->FindButton(pName))
                pButton->AddListener(pDelegate);
    }
    // The session is remembered as well as listened to, because the controller may hold a
    // different one by the time the destructor runs.
    _pSession = _pController != nullptr ? _pController->GetSession() : nullptr;
    if (_pSession != nullptr)
        _pSession->AddListener(this);
}

CPlayerLostWindow::~CPlayerLostWindow()
{
    // A session the application has replaced since is gone with this listener's entry.
    if (_pSession != nullptr && _pController != nullptr && _pController->GetSession() == _pSession)
        _pSession->RemoveListener(this);
    // The listeners come off before Close, since the delegates die with this object while the GUI
    // manager still owns the window and its buttons.
    if (_pWindow != nullptr)
    {
        const std::pair<const char*, CGuiOwnerDelegate<CPlayerLostWindow>*> aButtons[] = {
            {"continue_button", &_ContinueDelegate}, {"save_button", &_SaveDelegate}, {"quit_button", &_QuitDelegate}};
        for (const auto& [pName, pDelegate] : aButtons)
            if (CEngineButton* pButton = _pWindow->FindButton(pName))
                pButton->RemoveListener(pDelegate);
        _pWindow->Close();
    }
    _LostPlayers.Clear();
}

void CPlayerLostWindow::OnSessionEvent(std::int32_t iEvent)
{
    if (iEvent == _EVENT_MACHINE_LOST_)
        OnMachineLost();
    else if (iEvent == _EVENT_SERVER_LOST_)
        OnServerLost();
}

// The pause is posted ahead of the hand-over commands, and the window is raised last, once its
// texts are filled. Without a session nothing happens at all, not even the window.
void CPlayerLostWindow::OnMachineLost()
{
    CSession* pSession = _pController != nullptr ? _pController->GetSession() : nullptr;
    if (pSession == nullptr)
        return;
    const CGameState& state = GetGameState();
    pSession->PostCommand(new CPauseGameCommand(state.FindLocalPlayer().GetName(), true));
    SetText("Title", dialogtexts::Localised("PLAYER_LOST_TITLE"));

    CString sNames;
    for (std::uint32_t iMachine : pSession->TakeLostMachines())
    {
        const CPlayerRecord& record = state.FindPlayer(static_cast<std::int32_t>(iMachine));
        // A machine that held no player (a spectator, one refused before it joined) hands
        // nothing over.
        if (record.GetMachineId() == -1)
            continue;
        // The list holds records by value, so the second loop works from these copies and not from
        // the state's own records.
        _LostPlayers.AddTail(record);
        sNames += record.GetName();
    }
    CText description = dialogtexts::Text("PLAYER_LOST_DESC");
    description.SetArgument(CString("playername"), sNames);
    SetText("Description", dialogtexts::Format(description));

    // Each lost player yields two commands, in this order: the player is added again under the
    // same name and machine number, then the controller is set with an empty country tag beside
    // the player's own tag.
    for (const CPlayerRecord& player : _LostPlayers)
    {
        const std::uint32_t iMachine = static_cast<std::uint32_t>(player.GetMachineId());
        pSession->PostCommand(new CAddPlayerCommand(player.GetName(), player.GetMachineId(), false));
        pSession->PostCommand(new CSetControllerCommand(CCountryTag(), player.GetTag(), iMachine));
    }
    if (_pWindow != nullptr)
    {
        _pWindow->Show();
        _pWindow->BringToFront();
    }
    // Emptied so that a later loss does not name these players again or post their commands a
    // second time.
    _LostPlayers.Clear();
}

void CPlayerLostWindow::OnServerLost()
{
    // The pause goes straight to the controller instead of being posted as a command, because the
    // host that the session depended on is gone.
    if (_pController != nullptr)
        _pController->ForcePause();
    SetText("Title", dialogtexts::Localised("SERVER_LOST_TITLE"));
    SetText("Description", dialogtexts::Localised("SERVER_LOST_DESC"));
    if (_pWindow == nullptr)
        return;
    _pWindow->Show();
    _pWindow->BringToFront();
    // Nothing in this class shows the button again, so it stays hidden if the window is raised
    // later.
    if (CEngineButton* pContinue = _pWindow->FindButton("continue_button"))
        pContinue->Hide();
}

void CPlayerLostWindow::OnContinue()
{
    // This is the same forced pause command that OnMachineLost posts, and here it lifts the pause.
    // The check for a paused game matters because the command sent to a running game would stop
    // it.
    if (_pController != nullptr && _pController->IsPaused())
        if (CSession* pSession = _pController->GetSession())
            pSession->PostCommand(new CPauseGameCommand(GetGameState().FindLocalPlayer().GetName(), true));
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CPlayerLostWindow::OnSave()
{
    if (_pController != nullptr)
        _pController->ShowSaveWindow();
}

void CPlayerLostWindow::OnQuit()
{
    if (_pController != nullptr)
        _pController->ShowResignDialog();
}

void CPlayerLostWindow::SetText(const char* pBox, const CString& sText)
{
    // A missing window or text box is passed over silently, which lets the handlers set texts
    // before they check the window themselves.
    if (_pWindow == nullptr)
        return;
    if (CInstantTextBox* pText = _pWindow->FindInstantTextBox(pBox))
        pText->SetText(sText);
}
