// CAdminWindow: the lobby's administrator window ("AdminActionwindow": the user list
// "ChannelUserListing", the find box "AdminFindUserEditBox", the buttons to list the
// registered users, to go back to the channel's users and to find a user; "AdminInfowindow":
// "UserInfoBox" and "BanUserButton"). It is the administrator answer sink (28, 33): a found
// user (also the answer to a ban) becomes the shown user, and the ban button bans a user who
// is not banned and lifts the ban of one who is. The server decides what the sender may do;
// the window checks nothing. Main thread only.
#pragma once

#include "foundation/idobject.h"
#include "gui/choice.h"
#include "gui/guiownerdelegate.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/userinfo.h"

class CChannelListWindow;
class CGuiManager;
class CListBox;
class CLoginInfo;
class CScene;
class CSession;
class CWindow;

class CAdminWindow : public CIdObject, public CLobbyAnswerSink, public CChoiceChangeListener
{
public:
    using CDelegate = CGuiOwnerDelegate<CAdminWindow>;

    // The channel view's user list is what "ListChannelUsersButton" goes back to (may be null).
    CAdminWindow(CChannelListWindow* pChannels, CSession* pSession, CGuiManager* pManager, CScene* pParent,
                 CLoginInfo* pLogin);
    ~CAdminWindow() override;
    CAdminWindow(const CAdminWindow&) = delete;
    CAdminWindow& operator=(const CAdminWindow&) = delete;

    void Show();
    void Hide();
    void ListRegisteredUsers();
    void ListChannelUsers();
    void FindUser();
    void BanUser();

    // CLobbyAnswerSink.
    void OnUserList(const CList<CUserInfo>& aUsers) override;
    void OnFindUserResult(const CUserInfo& user) override;
    // CChoiceChangeListener: nothing.
    void OnChoiceChanged(CChoice*) override {}

    void ShowUserInfo();
    // The derived texts of the shown user.
    static CString TypeText(std::int32_t iType);
    static CString LoggedInText(bool bLoggedIn);
    static CString StatusText(std::int32_t iStatus);

    const CUserInfo& GetShownUser() const { return _ShownUser; }
    CWindow* GetActionWindow() const { return _pActionWindow; }
    CWindow* GetInfoWindow() const { return _pInfoWindow; }

private:
    CSession* _pSession;                    // not owned
    CGuiManager* _pManager;                 // not owned
    CLoginInfo* _pLogin;                    // the login handler's
    CWindow* _pActionWindow = nullptr;      // the GUI manager's
    CWindow* _pInfoWindow = nullptr;        // the GUI manager's
    CChannelListWindow* _pChannels;         // not owned
    CScene* _pParent;                       // not owned
    CListBox* _pUserList = nullptr;         // the action window's
    CDelegate _ListRegisteredDelegate;
    CDelegate _ListChannelDelegate;
    CDelegate _FindDelegate;
    CDelegate _BanDelegate;
    CUserInfo _ShownUser;
};
