/*
 * Shows the lobby's games in a list and turns the player's clicks into lobby requests or a join. A
 * refresh posts a request through the session; the answer arrives later at OnGameList, which
 * rebuilds the rows, each with its own copy of a record. A change of selection comes in through
 * OnChoiceChanged and fills the info box from that copy, while join passes the selected record to
 * the login window. The interface may lack the windows or the list, so their pointers are tested
 * before use.
 */
#include "frontend/lobbyclient/gamelistwindow.h"

#include "foundation/id.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "frontend/lobbyclient/lobbygame.h"
#include "frontend/lobbyclient/loginhandler.h"
#include "frontend/metaserver.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "lobby/requestcommand.h"
#include "session/session.h"
#include "shell/qevsettings.h"

namespace
{
    // Both arguments may be empty; the constructor relies on that to fill the info box before a
    // game is selected.
    CString GameInfoText(const CString& sCreator, const CString& sDate)
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("METASERVER_GAME_INFO");
        text.SetArgument("CREATOR", sCreator);
        text.SetArgument("DATE", sDate);
        return text.GetString(GetQevSettings().GetLanguage());
    }
}

// ---- a row

CGameListItem::CGameListItem(CGuiManager* pManager, CScene* pParent, const CGameRecord& game)
    : CLobbyCheckRow(pManager, pParent, ShownName(game), ShownName(game)), _Game(game)
{
}

CString CGameListItem::ShownName(const CGameRecord& game)
{
    return game.GetName().IsEmpty() ? CString("...") : CutLobbyName(game.GetName());
}

// ---- the window

CGameListWindow::CGameListWindow(CMetaserverLoginWindow* pOwner, CSession* pSession, CGraphics* pGraphics,
                                 CGuiManager* pManager, CScene* pParent, CLoginInfo* pLogin, bool bOffline)
    : CIdObject(FIXED_ID_GAME_LIST, pSession != nullptr ? pSession->GetName() : CString()),
      _pSession(pSession),
      _pManager(pManager),
      _pGraphics(pGraphics),
      _pLogin(pLogin),
      _pOwner(pOwner),
      _RefreshDelegate(this, &CGameListWindow::OnRefreshClicked),
      _JoinDelegate(this, &CGameListWindow::OnJoinClicked),
      _pParent(pParent),
      _bOffline(bOffline)
{
    _pActionWindow = LobbyUi::MakeWindow(_pManager, "GameListActionWindow", _pParent);
    LobbyUi::BindButton(_pActionWindow, "RefreshButton", &_RefreshDelegate, true);
    LobbyUi::BindButton(_pActionWindow, "JoinButton", &_JoinDelegate, true);
    _pList = _pActionWindow != nullptr ? dynamic_cast<CListBox*>(_pActionWindow->FindListBox("ChannelListing")) : nullptr;
    if (_pList != nullptr)
    {
        _pList->AddListener(this);
        _pList->SetSingleChoice(true);
        _pList->Hide();
    }
    _pInfoWindow = LobbyUi::MakeWindow(_pManager, "GamesInfowindow", _pParent);
    LobbyUi::SetBoxText(_pInfoWindow, "GameInfoBox", GameInfoText(CString(), CString()));
}

CGameListWindow::~CGameListWindow()
{
    // The listener goes first: closing and clearing below may change the selection, and
    // OnSelectionChanged would then write to an info window that is already closed.
    if (_pList != nullptr)
        _pList->RemoveListener(this);
    if (_pInfoWindow != nullptr)
        _pInfoWindow->Close();
    ClearList();
    // The delegates are members of this object, so the buttons must drop them before it dies, and
    // the look-up by name needs the action window still open.
    LobbyUi::BindButton(_pActionWindow, "RefreshButton", &_RefreshDelegate, false);
    LobbyUi::BindButton(_pActionWindow, "JoinButton", &_JoinDelegate, false);
    if (_pActionWindow != nullptr)
        _pActionWindow->Close();
    Unregister();
}

void CGameListWindow::Show()
{
    if (_pActionWindow != nullptr)
        _pActionWindow->Show();
    if (_pList != nullptr)
        _pList->Show();
    if (_pInfoWindow != nullptr)
        _pInfoWindow->Show();
}

void CGameListWindow::Hide()
{
    if (_pInfoWindow != nullptr)
        _pInfoWindow->Hide();
    if (_pActionWindow != nullptr)
        _pActionWindow->Hide();
    if (_pList != nullptr)
        _pList->Hide();
}

void CGameListWindow::ClearList()
{
    if (_pList != nullptr)
        _pList->DeleteAllRows();
}

void CGameListWindow::OnGameList(const CList<CGameRecord*>& aGames)
{
    // Clearing before anything else means that an empty answer leaves an empty list, not the
    // previous games.
    ClearList();
    if (_pList == nullptr)
        return;
    for (const CGameRecord* pGame : aGames)
    {
        // Null entries and games of other statuses are skipped without disturbing the order:
        // statuses 0, 3, 5 give two rows, the first and the third game.
        if (pGame == nullptr || (pGame->GetStatus() != 0 && pGame->GetStatus() != 5))
            continue;
        _pList->AddRow(new CGameListItem(_pManager, _pParent, *pGame), false);
    }
    _pList->Refresh();
}

void CGameListWindow::OnRefreshClicked()
{
    // The rows go before the offline test, so a click empties the list even when no request
    // follows; online it stays empty until OnGameList runs.
    ClearList();
    if (_bOffline || _pSession == nullptr || _pLogin == nullptr)
        return;
    _pSession->PostCommand(new CRequestCommand(2, _pLogin->GetUserName(), _pLogin->GetPassword()));
}

CGameListItem* CGameListWindow::GetSelectedItem() const
{
    // The list is single-choice, so the head of the selection is the whole selection. The cast
    // gives null for a row of another type, which callers treat as nothing selected.
    if (_pList == nullptr || _pList->GetSelected().IsEmpty())
        return nullptr;
    return dynamic_cast<CGameListItem*>(_pList->GetSelected().GetHead()->GetValue());
}

void CGameListWindow::OnJoinClicked()
{
    if (_pOwner == nullptr)
        return;
    if (_bOffline)
    {
        _pOwner->JoinGame(nullptr);
        return;
    }
    // Without a selection the click does nothing. The address passed is that of the record inside
    // the row, so it is good only while the row exists.
    if (CGameListItem* pItem = GetSelectedItem())
        _pOwner->JoinGame(&pItem->GetGame());
}

void CGameListWindow::OnChoiceChanged(CChoice*) { OnSelectionChanged(); }

void CGameListWindow::OnSelectionChanged()
{
    CGameListItem* pItem = GetSelectedItem();
    // With nothing selected the info box keeps the text of the last game.
    if (pItem == nullptr)
        return;
    LobbyUi::SetBoxText(_pInfoWindow, "GameInfoBox",
                        GameInfoText(CutLobbyName(pItem->GetGame().GetCreator()), pItem->GetGame().GetDateTimeText()));
}

CString CGameListWindow::GetInfoText() const { return LobbyUi::BoxText(_pInfoWindow, "GameInfoBox"); }
