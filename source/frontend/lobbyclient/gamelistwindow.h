// CGameListWindow: the lobby's list of announced games ("GameListActionWindow" with the list
// "ChannelListing", "RefreshButton" and "JoinButton"; "GamesInfowindow" with "GameInfoBox").
// It is the game list handler under its fixed id (28, 30): a "gamelist" answer rebuilds the
// rows from the joinable games (status 0 and 5) in answer order, a game without a name
// showing "..."; refresh empties the list and asks again (offline it asks nothing); join
// hands a copy of the selected game to the login window (offline: no game). Each row
// (CGameListItem, from "ChannelSelectionItem") owns a copy of its record; its check box
// selects it, and a deselected row unchecks its box, so the boxes act as one radio group.
// Names from the server are cut to MAX_LOBBY_NAME_LENGTH. Main thread only.
#pragma once

#include "foundation/idobject.h"
#include "gui/choice.h"
#include "gui/guiownerdelegate.h"
#include "frontend/lobbyclient/lobbyui.h"
#include "lobby/gamerecord.h"
#include "lobby/lobbyanswersink.h"

class CGraphics;
class CGuiManager;
class CListBox;
class CLoginInfo;
class CMetaserverLoginWindow;
class CScene;
class CSession;
class CWindow;

class CGameListItem : public CLobbyCheckRow
{
public:
    CGameListItem(CGuiManager* pManager, CScene* pParent, const CGameRecord& game);

    const CGameRecord& GetGame() const { return _Game; }
    // What the row shows: the game's name, or "..." for none.
    static CString ShownName(const CGameRecord& game);

private:
    CGameRecord _Game;
};

class CGameListWindow : public CIdObject, public CLobbyAnswerSink, public CChoiceChangeListener
{
public:
    using CDelegate = CGuiOwnerDelegate<CGameListWindow>;

    CGameListWindow(CMetaserverLoginWindow* pOwner, CSession* pSession, CGraphics* pGraphics, CGuiManager* pManager,
                    CScene* pParent, CLoginInfo* pLogin, bool bOffline);
    ~CGameListWindow() override;
    CGameListWindow(const CGameListWindow&) = delete;
    CGameListWindow& operator=(const CGameListWindow&) = delete;

    void Show();
    void Hide();

    // CLobbyAnswerSink: "gamelist" of the announced games.
    void OnGameList(const CList<CGameRecord*>& aGames) override;
    // CChoiceChangeListener.
    void OnChoiceChanged(CChoice* pChoice) override;

    void OnRefreshClicked();
    void OnJoinClicked();
    void OnSelectionChanged();
    void ClearList();

    // The login record to take the sender fields from (the login window's current one).
    void SetLogin(CLoginInfo* pLogin) { _pLogin = pLogin; }
    CListBox* GetList() const { return _pList; }
    CWindow* GetActionWindow() const { return _pActionWindow; }
    CWindow* GetInfoWindow() const { return _pInfoWindow; }
    CGameListItem* GetSelectedItem() const;
    CString GetInfoText() const;

private:
    CListBox* _pList = nullptr;             // the action window's
    CSession* _pSession;                    // not owned
    CGuiManager* _pManager;                 // not owned
    CGraphics* _pGraphics;                  // not owned, unused
    CLoginInfo* _pLogin;                    // the login handler's
    CWindow* _pActionWindow = nullptr;      // the GUI manager's
    CMetaserverLoginWindow* _pOwner;        // not owned
    CDelegate _RefreshDelegate;
    CDelegate _JoinDelegate;
    CScene* _pParent;                       // not owned
    bool _bOffline;
    CWindow* _pInfoWindow = nullptr;        // the GUI manager's
};
