/*
 * Runs the lobby's channel view: a window with the channel list and the user list, a chat window
 * of its own, and the rows they show. Requests go out as commands posted to the session, and the
 * answers come back through the On... handlers, which rebuild the rows and write the chat lines.
 * The channel list window owns the chat window and tells it when a channel has answered; until
 * then Send posts nothing. Windows, list boxes, session and login may each be missing, so they are
 * tested before use. Names are cut for display, while joining and comparing go by the full name.
 */
#include "frontend/lobbyclient/channelhandler.h"

#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "frontend/chatlog.h"
#include "frontend/lobbyclient/lobbygame.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "lobby/chatcommands.h"
#include "lobby/chatmessage.h"
#include "lobby/handlerref.h"
#include "lobby/requestcommand.h"
#include "session/session.h"
#include "shell/qevsettings.h"

const char* const CChannelUserSelectionItem::TEMPLATE = "ChannelUserSelectionItem";

namespace
{
    const char* const CHAT_ROW = "chat_message";
    const char* const CHAT_ROW_TEXT = "ChatMemberText";

    // __LINE__ is expanded here, so each request made through this helper carries this one place
    // and not its caller's.
    CText TextOf(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(pKey); }

    CString Localised(const char* pKey) { return LobbyUi::Text(pKey); }

    // For texts with a placeholder: WithName("JOINED_CHANNEL", "CHAN", name) fetches the text,
    // fills CHAN with the name and returns the string in the current language. Texts without an
    // argument go through Localised.
    CString WithName(const char* pKey, const char* pArgument, const CString& sValue)
    {
        CText text = TextOf(pKey);
        text.SetArgument(pArgument, sValue);
        return text.GetString(GetQevSettings().GetLanguage());
    }

    void SetRowText(CWindow* pWindow, const CString& sText)
    {
        if (CInstantTextBox* pText = pWindow != nullptr ? pWindow->FindInstantTextBox("button_text") : nullptr)
            pText->SetText(sText);
    }

    // Called from the constructors' initialiser lists, where a null session cannot be tested
    // beforehand; it then gives an empty name.
    CString SessionName(const CSession* pSession) { return pSession != nullptr ? pSession->GetName() : CString(); }
}

// ---- the rows

CChannelSelectionItem::CChannelSelectionItem(CGuiManager* pManager, CScene* pParent, const CMetaserverChannel* pChannel)
    : CLobbyCheckRow(pManager, pParent, pChannel != nullptr ? CutLobbyName(pChannel->GetName()) : CString("TestChannel"),
                     pChannel != nullptr ? CutLobbyName(pChannel->GetName()) : CString("...")),
      _sChannel(pChannel != nullptr ? pChannel->GetName() : CString())
{
}

// The row keeps the full name in _sUser and puts the cut one on screen, so two long names that
// look alike after the cut still stay distinct.
CChannelUserSelectionItem::CChannelUserSelectionItem(CGuiManager* pManager, CScene* pParent, const CString& sUser)
    : CListEntry(pManager, pParent, TEMPLATE), _sUser(sUser), _Delegate(this, &CChannelUserSelectionItem::SelectIfNotSelected)
{
    const CString sShown = CutLobbyName(sUser);
    if (CEngineButton* pButton = GetWindow() != nullptr ? GetWindow()->FindButton("ChannelUserSelectionButton") : nullptr)
    {
        pButton->SetText(sShown, CString());
        pButton->AddListener(&_Delegate);
    }
    SetRowText(GetWindow(), sShown);
}

// The delegate is a member of the row, so it must come off the button before the row is gone. The
// button is looked up again because no pointer to it is kept.
CChannelUserSelectionItem::~CChannelUserSelectionItem()
{
    if (CEngineButton* pButton = GetWindow() != nullptr ? GetWindow()->FindButton("ChannelUserSelectionButton") : nullptr)
        pButton->RemoveListener(&_Delegate);
}

// A click on a row that is already selected changes nothing.
void CChannelUserSelectionItem::SelectIfNotSelected()
{
    if (!IsSelected())
        Select();
}

// ---- the chat

CMetaserverChatWindow::CMetaserverChatWindow(CSession* pSession, CGraphics*, CGuiManager* pManager, CScene* pParent,
                                             const CLoginInfo& login)
    : CIdObject(FIXED_ID_CHAT_HANDLER, SessionName(pSession)),
      _EditListener(this),
      _SendDelegate(this, &CMetaserverChatWindow::Send),
      _pSession(pSession),
      _Login(login),
      _pManager(pManager),
      _pParent(pParent)
{
    _pWindow = LobbyUi::MakeWindow(pManager, "MetaserverChatWindow", pParent);
    if (_pWindow != nullptr)
        _pWindow->Hide();
    LobbyUi::BindButton(_pWindow, "ChatSendButton", &_SendDelegate, true);
    if (CGuiEditBox* pEdit = _pWindow != nullptr ? _pWindow->FindEditBox("ChatWindowEditBox") : nullptr)
        pEdit->AddListener(&_EditListener);
    _pChatBuffer = std::make_unique<CChatBuffer>(nullptr, SessionName(pSession), FIXED_ID_LOBBY_CHAT);
    _pChatBuffer->SetLimit(static_cast<std::uint16_t>(TEXT_LINES));
    // Null when the window or the box is missing, or when the box is not a CListBox; AppendRow
    // then drops its lines.
    _pChatList = _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox("MetaChat")) : nullptr;
}

// The listeners are members, so they are detached first, while the window that holds their
// elements is still open. The rows go next, then the window is closed.
CMetaserverChatWindow::~CMetaserverChatWindow()
{
    LobbyUi::BindButton(_pWindow, "ChatSendButton", &_SendDelegate, false);
    if (CGuiEditBox* pEdit = _pWindow != nullptr ? _pWindow->FindEditBox("ChatWindowEditBox") : nullptr)
        pEdit->RemoveListener(&_EditListener);
    if (_pChatList != nullptr)
        _pChatList->DeleteAllRows();
    if (_pWindow != nullptr)
        _pWindow->Close();
    Unregister();
}

void CMetaserverChatWindow::Show()
{
    if (_pWindow != nullptr)
        _pWindow->Show();
    if (CGuiEditBox* pEdit = _pWindow != nullptr ? _pWindow->FindEditBox("ChatWindowEditBox") : nullptr)
        pEdit->RequestFocus();
}

void CMetaserverChatWindow::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

// Rows are appended under the CHAT_ROW_LIMIT bound. Only received chat lines ask for the scroll;
// notices added through AddLine leave the scroll position as it is.
void CMetaserverChatWindow::AppendRow(const CString& sText, bool bScroll)
{
    if (_pChatList == nullptr)
        return;
    AppendChatRow(_pManager, _pParent, _pChatList, CHAT_ROW, sText, CHAT_ROW_LIMIT, true, CHAT_ROW_TEXT);
    if (bScroll)
        _pChatList->ScrollToStart();
    _pChatList->Show();
}

void CMetaserverChatWindow::OnChatLine(const CChatMessage& line, bool) { AppendRow(line.GetChatText(), true); }

void CMetaserverChatWindow::AddLine(const CString& sText) { AppendRow(sText, false); }

// Unlike AddLine, this writes to the text box and not to the row list. With bLocalise set, sText
// is a key and its localised text is what gets stored.
void CMetaserverChatWindow::AddText(const CString& sText, bool bLocalise)
{
    const CString sLine = bLocalise ? Localised(sText.CStr()) : sText;
    _pChatBuffer->AddLine(sLine);
    _asTextLines.push_back(sLine);
    // Drops from the front, so the newest TEXT_LINES lines remain; the chat buffer was given the
    // same limit.
    while (_asTextLines.size() > TEXT_LINES)
        _asTextLines.pop_front();
    // The box takes one string, so it is rebuilt from the kept lines on each call: "a" and "b"
    // become "a\nb". The break goes in only once there is text before it, so the result never
    // starts with one.
    CString sShown;
    for (const CString& sEach : _asTextLines)
        sShown = sShown.IsEmpty() ? sEach : sShown + "\n" + sEach;
    LobbyUi::SetBoxText(_pWindow, "ChatWindowTextBox", sShown);
}

void CMetaserverChatWindow::Send()
{
    CGuiEditBox* pEdit = _pWindow != nullptr ? _pWindow->FindEditBox("ChatWindowEditBox") : nullptr;
    // Read before the box is emptied below; without an edit box the text is empty.
    const CString sText = pEdit != nullptr ? pEdit->GetRawText() : CString();
    if (!_bInChannel)
        AddLine(Localised("You are not in a channel."));
    else if (_pSession != nullptr)
        _pSession->PostCommand(new CMessageCommand(sText, static_cast<std::uint32_t>(_Login.GetUserId()),
                                                   _Login.GetUserName(), _Login.GetPassword()));
    // The box is emptied on each path, so text typed outside a channel is gone after the notice.
    if (pEdit != nullptr)
    {
        pEdit->SetText(CString());
        pEdit->RefreshText();
    }
}

void CMetaserverChatWindow::SetTitle(const CString& sText) { LobbyUi::SetBoxText(_pWindow, "MetaChatWindowTextBox", sText); }

void CMetaserverChatWindow::SetListLabel(const CString& sText) { LobbyUi::SetBoxText(_pWindow, "ChatListTextBox", sText); }

std::vector<CString> CMetaserverChatWindow::GetChatLines() const { return ChatRowTexts(_pChatList, CHAT_ROW_TEXT); }

// ---- the channel list

CChannelListWindow::CChannelListWindow(CSession* pSession, CGraphics* pGraphics, CGuiManager* pManager, CScene* pParent,
                                       CLoginInfo* pLogin, bool bOffline)
    : CIdObject(FIXED_ID_CHANNEL_LIST, SessionName(pSession)),
      _pSession(pSession),
      _pManager(pManager),
      _pGraphics(pGraphics),
      _pLogin(pLogin),
      _RefreshDelegate(this, &CChannelListWindow::Refresh),
      _JoinDelegate(this, &CChannelListWindow::Join),
      _pParent(pParent),
      _bOffline(bOffline)
{
    _pWindow = LobbyUi::MakeWindow(pManager, "ChannelListActionWindow", pParent);
    LobbyUi::BindButton(_pWindow, "RefreshButton", &_RefreshDelegate, true);
    LobbyUi::BindButton(_pWindow, "JoinButton", &_JoinDelegate, true);
    _pChannelList = _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox("ChannelListing")) : nullptr;
    if (_pChannelList != nullptr)
    {
        // Join takes the head of the selection as the channel, which relies on there being at most
        // one selected row.
        _pChannelList->SetSingleChoice(true);
        _pChannelList->Hide();
    }
    _pUserList = _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox("ChannelUserListing")) : nullptr;
    // Created whether or not the window was found, and released only in the destructor, so the
    // other methods use _pChat without a null test. A null login is replaced by a default one.
    _pChat = std::make_unique<CMetaserverChatWindow>(pSession, pGraphics, pManager, pParent,
                                                     pLogin != nullptr ? *pLogin : CLoginInfo());
    _pChat->Hide();
}

CChannelListWindow::~CChannelListWindow()
{
    if (_pChannelList != nullptr)
        _pChannelList->DeleteAllRows();
    if (_pUserList != nullptr)
        _pUserList->DeleteAllRows();
    LobbyUi::BindButton(_pWindow, "RefreshButton", &_RefreshDelegate, false);
    LobbyUi::BindButton(_pWindow, "JoinButton", &_JoinDelegate, false);
    if (_pWindow != nullptr)
        _pWindow->Close();
    // The chat window is destroyed here explicitly, before this object unregisters, and not later
    // with the members.
    _pChat.reset();
    Unregister();
}

void CChannelListWindow::SetChatListLabel(const char* pKey) { _pChat->SetListLabel(Localised(pKey)); }

// The command carries a reference to this window under the same fixed id the constructor registers
// with, so the answer can be directed here. Without a session or a login nothing is posted.
void CChannelListWindow::PostJoin(const CString& sChannel)
{
    if (_pSession == nullptr || _pLogin == nullptr)
        return;
    _pSession->PostCommand(new CJoinChannelCommand(sChannel, static_cast<std::uint32_t>(_pLogin->GetUserId()), CString(),
                                                   _pLogin->GetUserName(), _pLogin->GetPassword(),
                                                   CHandlerRef(this, FIXED_ID_CHANNEL_LIST, GetName())));
}

// Does not refresh the list: the callers do so once after their last row, so a channel of 50 users
// costs one refresh and not 50.
void CChannelListWindow::AddUserRow(const CString& sUser)
{
    if (_pUserList != nullptr)
        _pUserList->AddRow(new CChannelUserSelectionItem(_pManager, _pParent, sUser), false);
}

void CChannelListWindow::Show()
{
    SetChatListLabel("Channel Users");
    if (_pChannelList != nullptr)
        _pChannelList->Show();
    _pChat->Show();
    if (_pWindow != nullptr)
        _pWindow->Show();
    if (_pUserList != nullptr)
        _pUserList->Show();
    // Offline there is no server to ask, so placeholder users fill the list. Online, "GENERAL" is
    // joined as the starting channel.
    if (_bOffline)
    {
        for (int i = 0; i < OFFLINE_USER_ROWS; ++i)
            AddUserRow("TestUser");
        if (_pUserList != nullptr)
        {
            _pUserList->Refresh();
            _pUserList->Show();
        }
    }
    else
        PostJoin("GENERAL");
    Refresh();
}

// The old rows go at once and the new ones arrive with OnChannelList, so the list is empty in
// between. Offline it stays empty, as nothing is posted.
void CChannelListWindow::Refresh()
{
    if (_pChannelList != nullptr)
        _pChannelList->DeleteAllRows();
    if (!_bOffline && _pSession != nullptr && _pLogin != nullptr)
        _pSession->PostCommand(new CRequestCommand(1, _pLogin->GetUserName(), _pLogin->GetPassword()));
}

void CChannelListWindow::Join()
{
    // The emptiness test must come before GetHead, whose result is dereferenced below.
    if (_bOffline || _pChannelList == nullptr || _pChannelList->GetSelected().IsEmpty())
        return;
    if (auto* pItem = dynamic_cast<CChannelSelectionItem*>(_pChannelList->GetSelected().GetHead()->GetValue()))
        PostJoin(pItem->GetChannelName());
}

void CChannelListWindow::OnChannelList(CList<CMetaserverChannel*>& aChannels)
{
    // The records are the window's: the rows keep copies of what they show.
    if (_pChannelList != nullptr)
    {
        _pChannelList->DeleteAllRows();
        for (const CMetaserverChannel* pChannel : aChannels)
            _pChannelList->AddRow(new CChannelSelectionItem(_pManager, _pParent, pChannel), false);
        _pChannelList->Refresh();
        _pChannelList->Show();
    }
    // Outside the list box test, so the records are released even when there is no box to show
    // them.
    aChannels.DeleteAll();
}

void CChannelListWindow::OnChannelUsers(const CList<CString>& aUsers, const CString& sChannel)
{
    // Comes before the empty test, so an answer without users still marks the chat as in a
    // channel, though it leaves title and rows alone.
    _pChat->SetInChannel();
    if (aUsers.IsEmpty())
        return;
    _pChat->Show();
    if (_pUserList != nullptr)
        _pUserList->Show();
    // Only a change of channel is announced. A second answer for "GENERAL" while it is current
    // rebuilds the user rows but writes no further line and leaves the title. The full names are
    // compared, not the cut ones.
    if (sChannel != _sCurrentChannel)
    {
        _sCurrentChannel = sChannel;
        _pChat->AddLine(WithName("JOINED_CHANNEL", "CHAN", CutLobbyName(sChannel)));
        _pChat->SetTitle(CutLobbyName(sChannel));
    }
    if (_pUserList == nullptr)
        return;
    _pUserList->DeleteAllRows();
    for (const CString& sUser : aUsers)
        AddUserRow(sUser);
    _pUserList->Refresh();
    _pUserList->Show();
}

void CChannelListWindow::OnChatUsersChange(const CString& sUser, const CString&, bool bJoined)
{
    // The player's own arrival is already announced by OnChannelUsers, so it gets no second line
    // or row here.
    if (_pLogin != nullptr && sUser == _pLogin->GetUserName())
        return;
    if (_pUserList == nullptr)
        return;
    if (!bJoined)
    {
        for (CListEntry* pRow : _pUserList->GetRows())
        {
            auto* pUser = dynamic_cast<CChannelUserSelectionItem*>(pRow);
            if (pUser == nullptr || pUser->GetUserName() != sUser)
                continue;
            // The row is taken out of the list before it is deleted. The return below is needed
            // because the loop runs over the list just changed; it also means one row goes per
            // call, even if a name is listed twice. A name that is not listed writes no line.
            _pUserList->RemoveRow(pRow, true);
            delete pRow;
            _pChat->AddLine(WithName("USER_LEFT_CHANNEL", "NAME", CutLobbyName(sUser)));
            return;
        }
        return;
    }
    AddUserRow(sUser);
    _pChat->AddLine(WithName("USER_JOINED_CHANNEL", "NAME", CutLobbyName(sUser)));
    _pUserList->Refresh();
    _pUserList->Show();
}

void CChannelListWindow::HideAll()
{
    if (_pChannelList != nullptr)
        _pChannelList->Hide();
    _pChat->Hide();
    if (_pUserList != nullptr)
        _pUserList->Hide();
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

// The chat is a window of its own and is left as it is, unlike in HideAll.
void CChannelListWindow::HideChannelList()
{
    if (_pChannelList != nullptr)
        _pChannelList->Hide();
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CChannelListWindow::ShowUsersView()
{
    SetChatListLabel("Channel Users");
    _pChat->Show();
}

// Swaps the lists: users in, channels out. HideChannelUsers does not bring the channel list back;
// Show or OnChannelList does.
void CChannelListWindow::ShowChannelUsers()
{
    if (_pUserList != nullptr)
        _pUserList->Show();
    if (_pChannelList != nullptr)
        _pChannelList->Hide();
}

void CChannelListWindow::HideChannelUsers()
{
    if (_pUserList != nullptr)
        _pUserList->Hide();
}

// Full names in row order; rows of another type are skipped, and without a list box the result is
// empty.
std::vector<CString> CChannelListWindow::GetUserNames() const
{
    std::vector<CString> asNames;
    if (_pUserList != nullptr)
        for (CListEntry* pRow : _pUserList->GetRows())
            if (auto* pUser = dynamic_cast<CChannelUserSelectionItem*>(pRow))
                asNames.push_back(pUser->GetUserName());
    return asNames;
}
