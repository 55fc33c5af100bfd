// CInGameChat: the in-game screen's share of a network game's chat. The chat window
// ("chat_window" of the menu bar) lists every player with the shield of the player's country;
// a checked shield leaves that player out of the line, and "allies", "enemies" and "all" set
// the shields. Enter sends the typed line as a chatmessage command; every machine's chat
// buffer gets it, and each machine shows it in "chat_list" above the map only when its own
// player sent it or is among its recipients. A shown line goes after about ten seconds.
//
// Promises:
// - a typed line is bounded before it is posted as every chat line is (CChatMessage::BoundText:
//   control characters and colour markers are dropped and at most MAX_LINE_BYTES bytes are
//   kept; an empty line is still sent); a received line is shown cut to MAX_SHOWN_BYTES, since
//   it comes from a peer;
// - the window writes no game state: the line goes out through the controller's session;
// - the entries are rebuilt at each opening; the rows of "chat_list" are this object's and go
//   with it.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/list.h"
#include "foundation/string.h"
#include "gamestate/chatbuffer.h"
#include "gamestate/tooltips.h"
#include "gui/editboxlistener.h"
#include "gui/guiownerdelegate.h"
#include "lobby/chatmessage.h"

class CClock;
class CCountryChatMessage;
class CGuiEditBox;
class CGuiElement;
class CListBox;
class CListEntry;
class CQevIdler;
class CWindow;

class CInGameChat : public CChatListener, public CEditBoxListener
{
public:
    static constexpr double LINE_LIFETIME = 10.0;
    static constexpr std::size_t MAX_LINE_BYTES = CChatMessage::MAX_TEXT_BYTES;
    static constexpr std::size_t MAX_SHOWN_BYTES = 500;
    static constexpr int LONG_ENTRY_LIMIT = 4;
    static constexpr const char* OWNER_NAME = "chatplayer";

    explicit CInGameChat(CQevIdler* pController);
    ~CInGameChat() override;
    CInGameChat(const CInGameChat&) = delete;
    CInGameChat& operator=(const CInGameChat&) = delete;

    // The windows of the menu bar found and bound, the clock's time taken (the controller's
    // Init).
    void Init(CWindow* pMenuBar, CClock* pClock);
    // The listeners and the rows let go (the controller's Exit).
    void Exit();
    // The frame's chat steps: the window to the front, the listeners once the chat may be used,
    // the oldest line out when it is due.
    void Update(CChatBuffer* pBuffer, bool bUsable);
    // The Tab key: opens a hidden window, closes a shown one.
    void ToggleWindow();

    void Open();
    void Close();
    bool IsOpen() const;
    void OnAllies();
    void OnEnemies();
    void OnAll();
    void OnPlayerName(CGuiElement* pWidget);
    CTooltip GetPlayerTooltip(const CGuiElement& widget) const;
    void Send();
    void OnChatMessage(const CChatMessage& line) override;
    void OnEnter(CEditBox& source) override;
    void ExpireLines();

    // The typed text as it is posted.
    static CString BoundLine(const CString& sText);
    // The names of the players whose shield is unchecked, in player order, and whether that is
    // fewer than the entries.
    CList<CString> GetRecipients(bool& bPrivate) const;

    CWindow* GetWindow() const { return _pWindow; }
    CListBox* GetList() const { return _pList; }
    CGuiEditBox* GetEditBox() const;
    const std::vector<CWindow*>& GetEntries() const { return _apEntries; }
    double GetLastLineTime() const { return _dLastLineTime; }

private:
    // Each entry's shield by the test of the other country (the player's own unchecked).
    template <typename FIncluded>
    void SetShields(FIncluded included);
    void CloseEntries();
    void DeleteRows();
    double Now() const;

    CQevIdler* _pController;                // not owned
    CWindow* _pWindow = nullptr;            // "chat_window": the GUI manager's
    CListBox* _pList = nullptr;             // "chat_list"; its rows, oldest first, are this object's
    CClock* _pClock = nullptr;              // the controller's
    CChatBuffer* _pBuffer = nullptr;        // listened to; not owned
    bool _bListenersInstalled = false;
    std::vector<CWindow*> _apEntries;       // one per player, in player order; the manager's
    double _dLastLineTime = 0.0;
    CGuiOwnerDelegate<CInGameChat> _NameDelegate;
    CGuiOwnerDelegate<CInGameChat> _CloseDelegate;
    CGuiOwnerDelegate<CInGameChat> _AlliesDelegate;
    CGuiOwnerDelegate<CInGameChat> _EnemiesDelegate;
    CGuiOwnerDelegate<CInGameChat> _AllDelegate;
};
