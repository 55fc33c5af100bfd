/*
 * Lets an administrator look up a lobby user and ban or unban him. FindUser posts the typed name,
 * the answer reaches OnFindUserResult, which stores the user in _ShownUser and redraws the info
 * box and the ban button, and BanUser then acts on that stored user. Two more buttons switch the
 * view between this window's user list and the one of the channel window. Requests need both a
 * session and a login record; without either, nothing is posted.
 */
#include "frontend/lobbyclient/metaserveradmin.h"

#include "foundation/textrequest.h"
#include "frontend/lobbyclient/channelhandler.h"
#include "frontend/lobbyclient/lobbygame.h"
#include "frontend/lobbyclient/loginhandler.h"
#include "frontend/lobbyclient/lobbyui.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "lobby/requestcommand.h"
#include "lobby/usercommands.h"
#include "session/session.h"
#include "shell/qevsettings.h"

namespace
{
    constexpr std::int32_t USER_HOLLRIM = 1;
    constexpr std::int32_t USER_ADMINISTRATOR = 2;
    constexpr std::int32_t STATUS_BANNED = 1;
    // The request code for CRequestCommand; the game list uses 2 in the same place.
    constexpr std::int32_t LIST_ALL_USERS = 3;
}

CAdminWindow::CAdminWindow(CChannelListWindow* pChannels, CSession* pSession, CGuiManager* pManager, CScene* pParent,
                           CLoginInfo* pLogin)
    : CIdObject(FIXED_ID_ADMINISTRATOR, pSession != nullptr ? pSession->GetName() : CString()),
      _pSession(pSession),
      _pManager(pManager),
      _pLogin(pLogin),
      _pChannels(pChannels),
      _pParent(pParent),
      _ListRegisteredDelegate(this, &CAdminWindow::ListRegisteredUsers),
      _ListChannelDelegate(this, &CAdminWindow::ListChannelUsers),
      _FindDelegate(this, &CAdminWindow::FindUser),
      _BanDelegate(this, &CAdminWindow::BanUser)
{
    _pActionWindow = LobbyUi::MakeWindow(pManager, "AdminActionwindow", pParent);
    _pInfoWindow = LobbyUi::MakeWindow(pManager, "AdminInfowindow", pParent);
    // Only the labels, in the order that ShowUserInfo uses later. The space after each colon is
    // part of the text key.
    if (CTextBox* pInfo = _pInfoWindow != nullptr ? _pInfoWindow->FindTextBox("UserInfoBox") : nullptr)
        pInfo->SetText(LobbyUi::Text("Name: ") + "\n" + LobbyUi::Text("Type: ") + "\n" + LobbyUi::Text("Logged in: ") + "\n" +
                       LobbyUi::Text("Status: "));
    _pUserList = _pActionWindow != nullptr ? dynamic_cast<CListBox*>(_pActionWindow->FindListBox("ChannelUserListing"))
                                           : nullptr;
    if (_pUserList != nullptr)
    {
        _pUserList->SetSingleChoice(true);
        // The list stays hidden until Show or ListRegisteredUsers brings it up.
        _pUserList->Hide();
        _pUserList->AddListener(this);
    }
    LobbyUi::BindButton(_pActionWindow, "ListRegisteredUsersButton", &_ListRegisteredDelegate, true);
    LobbyUi::BindButton(_pActionWindow, "ListChannelUsersButton", &_ListChannelDelegate, true);
    LobbyUi::BindButton(_pActionWindow, "FindUserButton", &_FindDelegate, true);
    // The ban button sits in the info window, unlike the other three; the destructor has to name
    // the same window for each button.
    LobbyUi::BindButton(_pInfoWindow, "BanUserButton", &_BanDelegate, true);
}

CAdminWindow::~CAdminWindow()
{
    // Buttons and list let go of this object while their windows are still open; after Close the
    // look-ups by name and the list pointer could no longer be relied on.
    LobbyUi::BindButton(_pActionWindow, "ListRegisteredUsersButton", &_ListRegisteredDelegate, false);
    LobbyUi::BindButton(_pActionWindow, "ListChannelUsersButton", &_ListChannelDelegate, false);
    LobbyUi::BindButton(_pActionWindow, "FindUserButton", &_FindDelegate, false);
    LobbyUi::BindButton(_pInfoWindow, "BanUserButton", &_BanDelegate, false);
    if (_pUserList != nullptr)
        _pUserList->RemoveListener(this);
    if (_pActionWindow != nullptr)
        _pActionWindow->Close();
    if (_pInfoWindow != nullptr)
        _pInfoWindow->Close();
    Unregister();
}

void CAdminWindow::Show()
{
    if (_pActionWindow != nullptr)
        _pActionWindow->Show();
    if (_pInfoWindow != nullptr)
        _pInfoWindow->Show();
    if (_pUserList != nullptr)
        _pUserList->Show();
}

void CAdminWindow::Hide()
{
    if (_pActionWindow != nullptr)
        _pActionWindow->Hide();
    if (_pInfoWindow != nullptr)
        _pInfoWindow->Hide();
    if (_pUserList != nullptr)
        _pUserList->Hide();
}

void CAdminWindow::ListRegisteredUsers()
{
    // The two user lists take turns: this one appears as the channel window's goes. The switch
    // happens even when no request can be posted.
    if (_pUserList != nullptr)
        _pUserList->Show();
    if (_pChannels != nullptr)
        _pChannels->HideChannelUsers();
    if (_pSession != nullptr && _pLogin != nullptr)
        _pSession->PostCommand(new CRequestCommand(LIST_ALL_USERS, _pLogin->GetUserName(), _pLogin->GetPassword()));
}

void CAdminWindow::ListChannelUsers()
{
    // The reverse switch; this method posts nothing itself.
    if (_pUserList != nullptr)
        _pUserList->Hide();
    if (_pChannels != nullptr)
        _pChannels->ShowChannelUsers();
}

void CAdminWindow::FindUser()
{
    CGuiEditBox* pEdit = _pActionWindow != nullptr ? _pActionWindow->FindEditBox("AdminFindUserEditBox") : nullptr;
    const CString sName = pEdit != nullptr ? pEdit->GetRawText() : CString();
    // A missing edit box gives an empty name too, so both cases end here without a request.
    if (sName.IsEmpty() || _pSession == nullptr || _pLogin == nullptr)
        return;
    _pSession->PostCommand(new CFindUser(sName, _pLogin->GetUserName(), _pLogin->GetPassword(), 0));
}

void CAdminWindow::BanUser()
{
    // The target is the user last shown, not the text in the edit box: with Ann shown and Bob
    // typed but not yet searched for, the button acts on Ann. An empty name means that there is
    // nobody to act on.
    if (_ShownUser.GetName().IsEmpty() || _pSession == nullptr || _pLogin == nullptr)
        return;
    // The click toggles: status 1 gives false and lifts the ban, while any other status, such as
    // 0, gives true and bans. The stored status is not changed here, so the box and the button
    // keep their texts until another find result arrives.
    const bool bBan = _ShownUser.GetStatus() != STATUS_BANNED;
    _pSession->PostCommand(new CBanUserCommand(_ShownUser.GetName(), bBan, _pLogin->GetUserName(), _pLogin->GetPassword()));
}

void CAdminWindow::OnUserList(const CList<CUserInfo>&) {}

void CAdminWindow::OnFindUserResult(const CUserInfo& user)
{
    // A copy is kept because BanUser needs the name and status long after this call.
    _ShownUser = user;
    ShowUserInfo();
}

CString CAdminWindow::TypeText(std::int32_t iType)
{
    // Type 1 shows a fixed word that is not localised; 2 gives the administrator text, and any
    // other value, such as 0 or 7, reads as normal.
    if (iType == USER_HOLLRIM)
        return "Hollrim";
    return LobbyUi::Text(iType == USER_ADMINISTRATOR ? "Administrator" : "Normal");
}

CString CAdminWindow::LoggedInText(bool bLoggedIn) { return LobbyUi::Text(bLoggedIn ? "Yes" : "No"); }

CString CAdminWindow::StatusText(std::int32_t iStatus) { return LobbyUi::Text(iStatus == STATUS_BANNED ? "Banned" : "Normal"); }

void CAdminWindow::ShowUserInfo()
{
    // The labels with the shown user's values beside them.
    if (CTextBox* pInfo = _pInfoWindow != nullptr ? _pInfoWindow->FindTextBox("UserInfoBox") : nullptr)
        pInfo->SetText(LobbyUi::Text("Name: ") + CutLobbyName(_ShownUser.GetName()) + "\n" + LobbyUi::Text("Type: ") +
                       TypeText(_ShownUser.GetType()) + "\n" + LobbyUi::Text("Logged in: ") +
                       LoggedInText(_ShownUser.IsLoggedIn()) + "\n" + LobbyUi::Text("Status: ") +
                       StatusText(_ShownUser.GetStatus()));
    // The caption tests the same status as BanUser, so it names what the next click will do:
    // status 1 shows "Unban", and the click sends false.
    if (CEngineButton* pBan = _pInfoWindow != nullptr ? _pInfoWindow->FindButton("BanUserButton") : nullptr)
        pBan->SetText(LobbyUi::Text(_ShownUser.GetStatus() == STATUS_BANNED ? "Unban" : "Ban"), CString());
}
