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

const char* const CGameListItem::TEMPLATE = "ChannelSelectionItem";

namespace
{
    CString GameInfoText(const CString& sCreator, const CString& sDate)
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("METASERVER_GAME_INFO");
        text.SetArgument("CREATOR", sCreator);
        text.SetArgument("DATE", sDate);
        return text.GetString(GetQevSettings().GetLanguage());
    }

    void BindButton(CWindow* pWindow, const char* pName, CGuiDelegate* pDelegate, bool bAdd)
    {
        CEngineButton* pButton = pWindow != nullptr ? pWindow->FindButton(pName) : nullptr;
        if (pButton == nullptr)
            return;
        if (bAdd)
            pButton->AddListener(pDelegate);
        else
            pButton->RemoveListener(pDelegate);
    }
}

// ---- a row

CGameListItem::CGameListItem(CGuiManager* pManager, CScene* pParent, const CGameRecord& game)
    : CListEntry(pManager, pParent, TEMPLATE), _Game(game), _CheckDelegate(this, &CGameListItem::SelectIfNotSelected)
{
    const CString sShown = GetShownName();
    if (CCheckBox* pBox = GetCheckBox())
    {
        pBox->SetCaption(sShown, CString());
        pBox->AddListener(&_CheckDelegate);
    }
    if (CInstantTextBox* pText = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox("button_text") : nullptr)
        pText->SetText(sShown);
}

CGameListItem::~CGameListItem()
{
    if (CCheckBox* pBox = GetCheckBox())
        pBox->RemoveListener(&_CheckDelegate);
}

CString CGameListItem::GetShownName() const
{
    return _Game.GetName().IsEmpty() ? CString("...") : CutLobbyName(_Game.GetName());
}

CCheckBox* CGameListItem::GetCheckBox() const
{
    return GetWindow() != nullptr ? GetWindow()->FindCheckBox("ChannelSelectionButton") : nullptr;
}

void CGameListItem::SelectIfNotSelected()
{
    if (!IsSelected())
        Select();
}

void CGameListItem::SetSelected(bool bSelected)
{
    if (!bSelected)
        if (CCheckBox* pBox = GetCheckBox())
            pBox->Uncheck();
    CListEntry::SetSelected(bSelected);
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
    if (_pManager != nullptr && _pManager->FindType("GameListActionWindow") != nullptr)
        _pActionWindow = _pManager->CreateWindow("GameListActionWindow", _pParent);
    BindButton(_pActionWindow, "RefreshButton", &_RefreshDelegate, true);
    BindButton(_pActionWindow, "JoinButton", &_JoinDelegate, true);
    _pList = _pActionWindow != nullptr ? dynamic_cast<CListBox*>(_pActionWindow->FindListBox("ChannelListing")) : nullptr;
    if (_pList != nullptr)
    {
        _pList->AddListener(this);
        _pList->SetSingleChoice(true);
        _pList->Hide();
    }
    if (_pManager != nullptr && _pManager->FindType("GamesInfowindow") != nullptr)
        _pInfoWindow = _pManager->CreateWindow("GamesInfowindow", _pParent);
    if (CTextBox* pInfo = _pInfoWindow != nullptr ? _pInfoWindow->FindTextBox("GameInfoBox") : nullptr)
        pInfo->SetText(GameInfoText(CString(), CString()));
}

CGameListWindow::~CGameListWindow()
{
    if (_pList != nullptr)
        _pList->RemoveListener(this);
    if (_pInfoWindow != nullptr)
        _pInfoWindow->Close();
    ClearList();
    BindButton(_pActionWindow, "RefreshButton", &_RefreshDelegate, false);
    BindButton(_pActionWindow, "JoinButton", &_JoinDelegate, false);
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
    ClearList();
    if (_pList == nullptr)
        return;
    for (const CGameRecord* pGame : aGames)
    {
        if (pGame == nullptr || (pGame->GetStatus() != 0 && pGame->GetStatus() != 5))
            continue;
        _pList->AddRow(new CGameListItem(_pManager, _pParent, *pGame), false);
    }
    _pList->Refresh();
}

void CGameListWindow::OnRefreshClicked()
{
    ClearList();
    if (_bOffline || _pSession == nullptr || _pLogin == nullptr)
        return;
    _pSession->PostCommand(new CRequestCommand(2, _pLogin->GetUserName(), _pLogin->GetPassword()));
}

CGameListItem* CGameListWindow::GetSelectedItem() const
{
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
    if (CGameListItem* pItem = GetSelectedItem())
        _pOwner->JoinGame(&pItem->GetGame());
}

void CGameListWindow::OnChoiceChanged(CChoice*) { OnSelectionChanged(); }

void CGameListWindow::OnSelectionChanged()
{
    CGameListItem* pItem = GetSelectedItem();
    if (pItem == nullptr)
        return;
    if (CTextBox* pInfo = _pInfoWindow != nullptr ? _pInfoWindow->FindTextBox("GameInfoBox") : nullptr)
        pInfo->SetText(GameInfoText(CutLobbyName(pItem->GetGame().GetCreator()), pItem->GetGame().GetDateTimeText()));
}

CString CGameListWindow::GetInfoText() const
{
    CTextBox* pInfo = _pInfoWindow != nullptr ? _pInfoWindow->FindTextBox("GameInfoBox") : nullptr;
    return pInfo != nullptr ? pInfo->GetText() : CString();
}
