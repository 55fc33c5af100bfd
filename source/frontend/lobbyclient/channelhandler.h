// The lobby's channel view: CChannelListWindow ("ChannelListActionWindow": the channels of
// "ChannelListing", the users of the current channel in "ChannelUserListing", refresh and
// join) and the chat it owns, CMetaserverChatWindow ("MetaserverChatWindow": the lines of
// "MetaChat", the line typed in "ChatWindowEditBox", "ChatSendButton").
//
// Promises:
// - both are lobby answer sinks under their fixed ids (the channel list 28/29, the chat
//   27/28) with the lobby session's name; the chat's buffer is the lobby chat (45/40);
// - every request carries the login record's name and password digest; offline nothing is
//   sent and the user list shows 15 "TestUser" rows per Show;
// - typing before the server has reported a channel's users adds "You are not in a
//   channel." and sends nothing; the edit box is emptied either way;
// - "MetaChat" keeps at most CHAT_ROW_LIMIT rows, the oldest going first; a chat line is
//   cut to MAX_CHAT_ROW_LENGTH, names from the server to MAX_LOBBY_NAME_LENGTH;
// - notices about the player's own name are ignored.
// Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "foundation/idobject.h"
#include "frontend/lobbyclient/loginhandler.h"
#include "frontend/lobbyclient/lobbyui.h"
#include "gamestate/chatbuffer.h"
#include "gui/editboxlistener.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/metaserverchannel.h"

class CGraphics;
class CGuiManager;
class CListBox;
class CScene;
class CSession;
class CWindow;

class CChannelSelectionItem : public CLobbyCheckRow
{
public:
    // The channel may be null.
    CChannelSelectionItem(CGuiManager* pManager, CScene* pParent, const CMetaserverChannel* pChannel);

    const CString& GetChannelName() const { return _sChannel; }

private:
    CString _sChannel;      // a copy: the answer's records go with the answer
};

class CChannelUserSelectionItem : public CListEntry
{
public:
    static const char* const TEMPLATE;

    CChannelUserSelectionItem(CGuiManager* pManager, CScene* pParent, const CString& sUser);
    ~CChannelUserSelectionItem() override;

    const CString& GetUserName() const { return _sUser; }
    void SelectIfNotSelected();

private:
    CString _sUser;
    CGuiOwnerDelegate<CChannelUserSelectionItem> _Delegate;
};

class CMetaserverChatWindow : public CIdObject, public CLobbyAnswerSink
{
public:
    using CDelegate = CGuiOwnerDelegate<CMetaserverChatWindow>;
    static constexpr std::size_t CHAT_ROW_LIMIT = 500;
    static constexpr std::size_t TEXT_LINES = 30;

    CMetaserverChatWindow(CSession* pSession, CGraphics* pGraphics, CGuiManager* pManager, CScene* pParent,
                          const CLoginInfo& login);
    ~CMetaserverChatWindow() override;
    CMetaserverChatWindow(const CMetaserverChatWindow&) = delete;
    CMetaserverChatWindow& operator=(const CMetaserverChatWindow&) = delete;

    void Show();
    void Hide();
    // CLobbyAnswerSink: "distributechat".
    void OnChatLine(const CChatMessage& line, bool bNotice) override;
    // A line of the text box "ChatWindowTextBox" (a localisation key with bLocalise).
    void AddText(const CString& sText, bool bLocalise);
    void AddLine(const CString& sText);
    void Send();
    void SetTitle(const CString& sText);
    void SetListLabel(const CString& sText);
    void SetInChannel() { _bInChannel = true; }
    bool IsInChannel() const { return _bInChannel; }

    CWindow* GetWindow() const { return _pWindow; }
    CListBox* GetChatList() const { return _pChatList; }
    std::vector<CString> GetChatLines() const;

private:
    void AppendRow(const CString& sText, bool bScroll);

    CWindow* _pWindow = nullptr;            // the GUI manager's
    std::unique_ptr<CChatBuffer> _pChatBuffer;
    CListBox* _pChatList = nullptr;         // the window's
    class CEditListener : public CEditBoxListener
    {
    public:
        explicit CEditListener(CMetaserverChatWindow* pOwner) : _pOwner(pOwner) {}
        void OnEnter(CEditBox&) override { _pOwner->Send(); }

    private:
        CMetaserverChatWindow* _pOwner;
    };
    CEditListener _EditListener;
    CDelegate _SendDelegate;
    CSession* _pSession;                    // not owned
    CLoginInfo _Login;                      // a copy, taken at construction
    CGuiManager* _pManager;                 // not owned
    CScene* _pParent;                       // not owned
    bool _bInChannel = false;
    std::deque<CString> _asTextLines;
};

class CChannelListWindow : public CIdObject, public CLobbyAnswerSink
{
public:
    using CDelegate = CGuiOwnerDelegate<CChannelListWindow>;
    static constexpr int OFFLINE_USER_ROWS = 15;

    CChannelListWindow(CSession* pSession, CGraphics* pGraphics, CGuiManager* pManager, CScene* pParent,
                       CLoginInfo* pLogin, bool bOffline);
    ~CChannelListWindow() override;
    CChannelListWindow(const CChannelListWindow&) = delete;
    CChannelListWindow& operator=(const CChannelListWindow&) = delete;

    void Show();
    void Refresh();
    void Join();

    // CLobbyAnswerSink.
    void OnChannelList(CList<CMetaserverChannel*>& aChannels) override;
    void OnChannelUsers(const CList<CString>& aUsers, const CString& sChannel) override;
    void OnChatUsersChange(const CString& sUser, const CString& sChannel, bool bJoined) override;

    void HideAll();
    void HideChannelList();
    void ShowUsersView();
    void ShowChannelUsers();
    void HideChannelUsers();
    void SetChatListLabel(const char* pKey);

    CListBox* GetChannelList() const { return _pChannelList; }
    CListBox* GetUserList() const { return _pUserList; }
    CWindow* GetWindow() const { return _pWindow; }
    CMetaserverChatWindow* GetChat() const { return _pChat.get(); }
    const CString& GetCurrentChannel() const { return _sCurrentChannel; }
    std::vector<CString> GetUserNames() const;

private:
    void PostJoin(const CString& sChannel);
    void AddUserRow(const CString& sUser);

    CListBox* _pChannelList = nullptr;      // the window's
    CListBox* _pUserList = nullptr;         // the window's
    CSession* _pSession;                    // not owned
    CGuiManager* _pManager;                 // not owned
    CGraphics* _pGraphics;                  // not owned
    CLoginInfo* _pLogin;                    // the login handler's
    CWindow* _pWindow = nullptr;            // the GUI manager's
    std::unique_ptr<CMetaserverChatWindow> _pChat;
    CDelegate _RefreshDelegate;
    CDelegate _JoinDelegate;
    CScene* _pParent;                       // not owned
    CString _sCurrentChannel;
    bool _bOffline;
};
