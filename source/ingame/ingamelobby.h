// CInGameLobby: the first window of a network game on the in-game screen. It lists the game's
// players with their shields (dim while a player is awaited), has a chat, a back button and,
// on the host, a start button that becomes usable once every player is here. The host opens
// the in-game session ("ingame_session" on the in-game port) at once; a client probes the
// host every PROBE_INTERVAL seconds, counted from the end of the last attempt, until it has
// connected or been refused as banned. The playerconnected command reaches the lobby under its
// fixed id (type 0, number 38) on every machine.
//
// Promises:
// - the probe is polled: the frames go on while it runs; the connection after a good answer
//   blocks, as the session's Connect does;
// - a machine that reports a player who is not awaited is banned and kicked instead;
// - the lobby posts through its own session only; it never writes game state itself, except
//   the player tag of this machine and the machine id of a player's record when the
//   playerconnected command of that player executes (on every machine alike);
// - once the game has started the lobby hears no chat line.
// CInGameLobbyPlayerEntry: one row of "multiplayer_list" ("ingame_multiplayer_entry").
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/countrytag.h"
#include "foundation/idobject.h"
#include "gamestate/chatbuffer.h"
#include "gamestate/ingamelobbylistener.h"
#include "gui/editboxlistener.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "ingame/gamelaunchinfo.h"
#include "session/sessionlistener.h"

class CClock;
class CCommand;
class CEngineButton;
class CGuiManager;
class CListBox;
class CScene;
class CSession;
class CWindow;

class CInGameLobbyPlayerEntry : public CListEntry
{
public:
    static const char* const TEMPLATE;

    CInGameLobbyPlayerEntry(CGuiManager* pManager, CScene* pParent, bool bNoKick, const CString& sName);

    // The kick button stays hidden on a row without one.
    void Show() override;

    const CString& GetName() const { return _sName; }
    bool HasKick() const { return !_bNoKick; }
    CEngineButton* GetKickButton() const;
    CEngineButton* GetShield() const;

private:
    bool _bNoKick;
    CString _sName;     // the record's; the records may go while the row stays
};

class CInGameLobby : public CIdObject, public CInGameLobbyListener, public CSessionListener, public CChatListener
{
public:
    using CDelegate = CGuiOwnerDelegate<CInGameLobby>;

    static constexpr std::uint16_t FIXED_ID_TYPE = 0;
    static constexpr std::uint32_t FIXED_ID_NUMBER = 38;
    static constexpr double PROBE_INTERVAL = 5.0;
    static constexpr std::int32_t HOST_TYPE = 6;
    static constexpr std::uint32_t STATE_AWAITED = 3;
    static constexpr std::uint32_t STATE_HERE = 0;

    // What the lobby asks of the in-game screen.
    struct SController
    {
        CGuiManager* _pGuiManager = nullptr;
        CScene* _pRoot = nullptr;
        // The screen's game session: what it is, and a new one in its place (owned from then on).
        std::function<CSession*()> _GetSession;
        std::function<void(CSession*)> _SetSession;
        // The back button: the screen leaves the game.
        std::function<void()> _EndGame;
    };

    static CId GetFixedId() { return CId(FIXED_ID_TYPE, FIXED_ID_NUMBER); }

    // The chat buffer (not owned) outlives the lobby. The window starts hidden.
    CInGameLobby(const CGameLaunchInfo& startInfo, CChatBuffer* pChat, SController controller);
    ~CInGameLobby() override;
    CInGameLobby(const CInGameLobby&) = delete;
    CInGameLobby& operator=(const CInGameLobby&) = delete;

    void Show();
    void Hide();
    void Update();
    bool HasGameStarted() const { return _bStarted; }
    // The startgame command has executed.
    void OnGameStarted();
    bool AreAllPlayersHere() const { return _asAwaited.empty(); }
    void KickPlayer(const CString& sName);

    // CInGameLobbyListener.
    void OnPlayerConnected(const CString& sName, std::int32_t iMachineId) override;
    void OnPlayerLeft(const CString& sName, std::int32_t iMachineId) override;
    bool IsAwaited(const CString& sName) const override;

    // CSessionListener.
    void OnSessionEvent(std::int32_t iEvent) override;
    void OnApplicationMessage() override {}

    // CChatListener.
    void OnChatMessage(const CChatMessage& line) override { AddChatLine(line); }

    void AddChatLine(const CChatMessage& line);
    void SendChatLine();
    void OnStartClicked();
    void OnBackClicked();
    void OnKickClicked(CGuiElement* pButton);

    // A clock of the caller's in place of the system factory's (owned).
    void SetClock(std::unique_ptr<CClock> pClock);

    CWindow* GetWindow() const { return _pWindow; }
    CSession* GetSession() const { return _pSession; }
    const std::vector<CString>& GetAwaited() const { return _asAwaited; }
    bool IsConnected() const { return _bConnected; }
    bool IsProbing() const { return _bProbing; }
    std::vector<CInGameLobbyPlayerEntry*> GetRows() const;
    std::vector<CString> GetChatLines() const;

    // The shield a player's tag shows: the rebels' for no country or "XXX".
    static CCountryTag ShieldTag(const CCountryTag& tag);

private:
    void StatusLine(const char* pKey);
    void MakeSession();
    void AfterProbe(std::uint32_t iKind);
    CListBox* List(const char* pName) const;
    CInGameLobbyPlayerEntry* FindRow(const CString& sName) const;
    void Post(CCommand* pCommand);

    class CEditListener : public CEditBoxListener
    {
    public:
        explicit CEditListener(CInGameLobby* pLobby) : _pLobby(pLobby) {}
        void OnEnter(CEditBox&) override { _pLobby->SendChatLine(); }

    private:
        CInGameLobby* _pLobby;
    };

    CWindow* _pWindow = nullptr;    // the GUI manager's
    CChatBuffer* _pChat;            // not owned
    SController _Controller;
    std::vector<CString> _asAwaited;
    std::unique_ptr<CClock> _pClock;
    CSession* _pSession = nullptr;  // owned until handed to the screen (_bSessionOwned)
    bool _bSessionOwned = false;
    bool _bConnected = false;
    bool _bStarted = false;
    bool _bProbing = false;
    bool _bHost = false;
    CGameLaunchInfo _StartInfo;
    CGameInfo _GameInfo;            // the start information's, on the in-game port
    CEditListener _EditListener;
    CDelegate _KickDelegate;
    CDelegate _StartDelegate;
    CDelegate _BackDelegate;
};
