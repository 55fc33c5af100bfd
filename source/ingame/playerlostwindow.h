// CPlayerLostWindow: tells the players of a network game that a machine has left it or that the
// host is gone. It hears the session: only the host hears that a machine left (event 5); it
// pauses the game by force and hands each lost player's country to the computer, as commands
// every machine executes alike, and names the lost players. A lost host (event 3) pauses this
// machine by force and says so; the continue button then stays hidden.
//
// The window ("player_lost_window") belongs to the GUI manager; this object only shows, hides
// and fills it, and it posts through the controller's session only. Main thread only.
#pragma once

#include "foundation/list.h"
#include "gamestate/playerrecord.h"
#include "gui/guiownerdelegate.h"
#include "session/sessionlistener.h"

class CQevIdler;
class CSession;
class CWindow;

class CPlayerLostWindow : public CSessionListener
{
public:
    static constexpr const char* WINDOW_TYPE = "player_lost_window";

    // Made hidden, listening to the controller's session of this moment.
    explicit CPlayerLostWindow(CQevIdler* pController);
    ~CPlayerLostWindow() override;
    CPlayerLostWindow(const CPlayerLostWindow&) = delete;
    CPlayerLostWindow& operator=(const CPlayerLostWindow&) = delete;

    void OnSessionEvent(std::int32_t iEvent) override;
    void OnApplicationMessage() override {}

    // The forced pause lifted when the game is paused, the window hidden.
    void OnContinue();
    // The game menu's save page.
    void OnSave();
    // The resign question.
    void OnQuit();

    CWindow* GetWindow() const { return _pWindow; }

private:
    void OnMachineLost();
    void OnServerLost();
    void SetText(const char* pBox, const CString& sText);

    CQevIdler* _pController;            // not owned
    CWindow* _pWindow = nullptr;        // the GUI manager's
    CSession* _pSession = nullptr;      // the session listened to; not owned
    CGuiOwnerDelegate<CPlayerLostWindow> _ContinueDelegate;
    CGuiOwnerDelegate<CPlayerLostWindow> _SaveDelegate;
    CGuiOwnerDelegate<CPlayerLostWindow> _QuitDelegate;
    CList<CPlayerRecord> _LostPlayers;  // filled and emptied within one event
};
