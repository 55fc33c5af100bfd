/*
 * Runs the screen on which a game is set up, for a single player, a host or a joining player.
 * Choices such as a country or a date are posted to the session as commands, and the window
 * follows the game state once they have executed. Prepare fills the lists and resets the date,
 * Enter joins the session and Show displays the window. Play posts the start, and Update calls
 * Launch when the start is requested and CanPlay agrees. Shields are kept in vectors parallel to
 * their country tags, which clicks and tooltips search by index.
 */
#include "frontend/gamesetup.h"

#include <exception>

#include "command/addplayercommand.h"
#include "command/chatmessagecommand.h"
#include "command/clearbookmarkcommand.h"
#include "command/resetgamecommand.h"
#include "command/selectbookmarkcommand.h"
#include "command/setcontrollercommand.h"
#include "command/setdifficultycommand.h"
#include "command/sethistoricaldatecommand.h"
#include "command/setrandomcommand.h"
#include "command/startgamecommand.h"
#include "country/country.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/bookmarkdatabase.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "database/religion.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "frontend/bookmarkentry.h"
#include "frontend/chatlog.h"
#include "frontend/frontend.h"
#include "frontend/frontendsettings.h"
#include "frontend/lobbyclient/lobbygame.h"
#include "frontend/multiplayerentry.h"
#include "frontend/savegameentry.h"
#include "gamestate/gamestate.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/positiontype.h"
#include "gui/multispritebutton.h"
#include "gui/textbox.h"
#include "history/historydatabase.h"
#include "lobby/gamecommands.h"
#include "lobby/gamerecord.h"
#include "lobby/launchcommands.h"
#include "lobby/standardchatmessage.h"
#include "lobby/systemmessage.h"
#include "maprender/graphicalmap.h"
#include "province/province.h"
#include "qevapplication.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"

const char* const CGameSetup::ELEMENT_NAME = "gamesetup";
const char* const CGameSetup::SAVE_FOLDER = "save games";

namespace
{
    // Paired by index with DATE_STEPS. The constructor, the destructor, Enter and OnDateButton all
    // walk this list, so a button added here is bound, unbound and disabled with the others.
    const char* const DATE_BUTTONS[10] = {"year_up1",   "year_down1", "year_up2", "year_down2", "year_up3",
                                          "year_down3", "month_up",   "month_down", "day_up",   "day_down"};
    // Years, months and days to add. "year_down2" is at index 3 and so steps by -10 years;
    // "month_up" at index 6 steps by one month.
    const int DATE_STEPS[10][3] = {{100, 0, 0}, {-100, 0, 0}, {10, 0, 0}, {-10, 0, 0}, {1, 0, 0},
                                   {-1, 0, 0},  {0, 1, 0},    {0, -1, 0}, {0, 0, 1},   {0, 0, -1}};

    constexpr std::uint32_t STATE_NORMAL = 0;
    constexpr std::uint32_t STATE_UNSELECTED_TAB = 1;
    constexpr std::uint32_t STATE_SELECTED_TAB = 2;
    constexpr std::uint32_t STATE_DISABLED = 3;
    constexpr std::uint32_t SETUP_LAYERS = 0xFF9A;
    constexpr std::int32_t SETUP_COLORING = 2;

    CTextForm Language() { return GetQevSettings().GetLanguage(); }

    CText Text(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(pKey); }

    CString Localised(const char* pKey) { return Text(pKey).GetString(Language()); }

    CString Localised(const char* pKey, const char* pArgument, const CString& sValue)
    {
        CText text = Text(pKey);
        text.SetArgument(pArgument, sValue);
        return text.GetString(Language());
    }

    // Null for a tag that names no country and for an index beyond the game state's countries, so
    // callers test the result before they use it.
    CCountry* CountryOf(const CCountryTag& tag)
    {
        const CGameState& state = GetGameState();
        return tag.NamesCountry() && tag.GetIndex() < state.GetCountryCount() ? state.GetCountry(tag.GetIndex())
                                                                              : nullptr;
    }

    CPositionType* FindPosition(const char* pName)
    {
        CGuiManager* pManager = CGuiManager::GetInstance();
        return pManager != nullptr ? dynamic_cast<CPositionType*>(pManager->FindType(pName)) : nullptr;
    }

    // An interface without the named position yields 0, 0, so the shields are still placed, only
    // without that shift.
    CIntPair PositionOf(const char* pName)
    {
        const CPositionType* pType = FindPosition(pName);
        return pType != nullptr ? pType->GetPosition() : CIntPair(0, 0);
    }

    CIntPair ScreenSize()
    {
        CGuiManager* pManager = CGuiManager::GetInstance();
        return pManager != nullptr ? pManager->GetScreenSize() : CIntPair(1024, 768);
    }

    // The flag is picked by the sprite's owner index. An icon without a sprite is left as it is.
    void ShowFlag(CIcon* pIcon, const CCountryTag& tag)
    {
        if (pIcon != nullptr && pIcon->GetSprite() != nullptr)
            pIcon->GetSprite()->SetOwner(tag.GetIndex());
    }
}

// The local player stays nameless, with machine id -1, until Enter knows the session. The transfer
// receives a function instead of a session pointer, because the application's session is replaced
// during the set-up's life (Launch, ResetToInitialSession) and a stored pointer would go stale.
CGameSetup::CGameSetup(CFrontEnd* pOwner, CWindow* pWindow)
    : CFrontEndView(pOwner),
      _pWindow(pWindow),
      _LocalPlayer(CString(), -1, CCountryTag(), false),
      _StartDate(GetEarliestDate()),
      _BackDelegate(this, &CGameSetup::OnBack),
      _PlayDelegate(this, &CGameSetup::OnPlay),
      _ShieldDelegate(this, &CGameSetup::OnShieldClicked),
      _NewGameDelegate(this, &CGameSetup::ShowNewGameTab),
      _SavedGameDelegate(this, &CGameSetup::ShowSavedGameTab),
      _DateDelegate(this),
      _ShortcutDelegate(this),
      _KickDelegate(this),
      _BanDelegate(this),
      _ChatEditListener(this),
      _pChat(std::make_unique<CChatBuffer>(nullptr, CString("gamesetup"), CChatBuffer::GAME_CHAT_ID)),
      _pTransfer(std::make_unique<CSaveTransfer>([this] { return GetSession(); }, this))
{
    // These four delegates pass the clicked element to their handler. That lets one delegate serve
    // ten date buttons, or the buttons of all player rows, with the handler finding out which one
    // was meant.
    _DateDelegate.SetValueChange(&CGameSetup::OnDateButton);
    _ShortcutDelegate.SetValueChange(&CGameSetup::OnShieldShortcut);
    _KickDelegate.SetValueChange(&CGameSetup::OnKickClicked);
    _BanDelegate.SetValueChange(&CGameSetup::OnBanClicked);
    _pChat->SetLimit(CHAT_LINE_LIMIT);
    _pChat->AddListener(this);
    if (_pWindow != nullptr)
    {
        // Tolerates a missing window or button, so an interface that lacks one merely loses that
        // function. Each name bound here needs its counterpart in the destructor.
        auto bind = [](CWindow* pParent, const char* pName, CGuiDelegate* pDelegate) {
            if (CEngineButton* pButton = pParent != nullptr ? pParent->FindButton(pName) : nullptr)
                pButton->AddListener(pDelegate);
        };
        bind(_pWindow, "back_button", &_BackDelegate);
        bind(_pWindow, "play_button", &_PlayDelegate);
        bind(Sub("singleplayer"), "player_shield", &_ShieldDelegate);
        bind(_pWindow, "savedgame_tab", &_SavedGameDelegate);
        bind(_pWindow, "newgame_tab", &_NewGameDelegate);
        for (const char* pName : DATE_BUTTONS)
            bind(Sub("datewidget"), pName, &_DateDelegate);
        if (CGuiEditBox* pEdit = _pWindow->FindEditBox("lobby_chat_edit"))
            pEdit->AddListener(&_ChatEditListener);
        // The owner name is what leads an element's tooltip back to this view's GetTooltip.
        _pWindow->SetOwnerName(ELEMENT_NAME);
    }
    // The spacing test divides by the offset: an interface without a positive one gets no rows.
    if (const CPositionType* pOffset = FindPosition("warshield_offset"))
    {
        _iWarShieldOffset = pOffset->GetPosition().x > 0 ? pOffset->GetPosition().x : 0;
        if (_iWarShieldOffset == 0)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "The interface's warshield_offset has x = " << pOffset->GetPosition().x
                << "; it must be more than 0. The set-up shows no war or ally shields." << std::endl;
    }
    // The fixed id is taken only when no set-up listener is registered yet.
    if (CGameSetupListener::Find() == nullptr)
        Register(CGameSetupListener::GetFixedId(), CString());
}

// Everything that points at this object is unhooked before the members go: the session's listener,
// the chat's, the icons' and the buttons' delegates. The chat may already be gone, since Launch
// releases it.
CGameSetup::~CGameSetup()
{
    StopListening();
    if (_pChat != nullptr)
        _pChat->RemoveListener(this);
    ClearBookmarkShields();
    ClearRelationShields();
    if (_pWindow != nullptr)
    {
        auto unbind = [](CWindow* pParent, const char* pName, CGuiDelegate* pDelegate) {
            if (CEngineButton* pButton = pParent != nullptr ? pParent->FindButton(pName) : nullptr)
                pButton->RemoveListener(pDelegate);
        };
        unbind(_pWindow, "back_button", &_BackDelegate);
        unbind(_pWindow, "play_button", &_PlayDelegate);
        unbind(Sub("singleplayer"), "player_shield", &_ShieldDelegate);
        unbind(_pWindow, "savedgame_tab", &_SavedGameDelegate);
        unbind(_pWindow, "newgame_tab", &_NewGameDelegate);
        for (const char* pName : DATE_BUTTONS)
            unbind(Sub("datewidget"), pName, &_DateDelegate);
        if (CGuiEditBox* pEdit = _pWindow->FindEditBox("lobby_chat_edit"))
            pEdit->RemoveListener(&_ChatEditListener);
        // The rows hold delegates of their own and point to this window: they go with it.
        if (CListBox* pBookmarks = List(Sub("bookmarks"), "bookmarks_list"))
            pBookmarks->DeleteAllRows();
        if (CListBox* pSaves = List(Sub("save_games"), "save_games_list"))
            pSaves->DeleteAllRows();
        if (CListBox* pPlayers = PlayerList())
            pPlayers->DeleteAllRows();
        if (CListBox* pChat = List(_pWindow, "chatlog"))
            pChat->DeleteAllRows();
    }
}

CWindow* CGameSetup::Sub(const char* pName) const { return _pWindow != nullptr ? _pWindow->FindWindow(pName) : nullptr; }

// Null for a missing window, a missing list or a list of another class; callers rely on that and
// skip their work.
CListBox* CGameSetup::List(CWindow* pWindow, const char* pName) const
{
    return pWindow != nullptr ? dynamic_cast<CListBox*>(pWindow->FindListBox(pName)) : nullptr;
}

CSession* CGameSetup::GetSession() const { return GetOwner()->GetSession(); }

// Takes ownership of the command in both cases: the session receives it, or it is deleted when
// there is none. Callers can therefore create the command in the argument and forget it.
void CGameSetup::Post(CCommand* pCommand) const
{
    if (CSession* pSession = GetSession())
        pSession->PostCommand(pCommand);
    else
        delete pCommand;
}

// Asks the session to give this machine the country, passing the wanted tag, the player's present
// tag and the machine id. Nothing changes here; the rows and the nation panel follow when the game
// state reports the change.
void CGameSetup::PostController(const CCountryTag& tag) const
{
    CSession* pSession = GetSession();
    if (pSession == nullptr)
        return;
    pSession->PostCommand(new CSetControllerCommand(tag, GetGameState().GetPlayerTag(), pSession->GetMachineId()));
}

void CGameSetup::SetText(CWindow* pWindow, const char* pName, const CString& sText) const
{
    if (pWindow == nullptr)
        return;
    // An instant text box is tried before a plain text box of that name. A name that matches
    // neither is ignored.
    if (CInstantTextBox* pInstant = pWindow->FindInstantTextBox(pName))
        pInstant->SetText(sText);
    else if (CTextBox* pBox = pWindow->FindTextBox(pName))
        pBox->SetText(sText);
}

void CGameSetup::SetFrame(CWindow* pWindow, const char* pName, std::int32_t iFrame) const
{
    if (CIcon* pIcon = pWindow != nullptr ? pWindow->FindIcon(pName) : nullptr)
        pIcon->SetFrame(iFrame);
}

// The vector is emptied so that no closed icon is reached again. Listeners must be removed before
// this call, as ClearBookmarkShields does.
void CGameSetup::CloseShields(std::vector<CIcon*>& apShields)
{
    for (CIcon* pShield : apShields)
    {
        pShield->Hide();
        pShield->Close();
    }
    apShields.clear();
}

void CGameSetup::ShowSystemLine(const char* pKey) { ShowSystemText(Localised(pKey)); }

// Shows the line on this machine alone; SendSystemText is the counterpart that goes through the
// session. The line is also kept in _asSystemLines and written to the game log, so it is on record
// even if the window has no chat list.
void CGameSetup::ShowSystemText(const CString& sLine)
{
    _asSystemLines.push_back(sLine);
    CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Set-up: " << sLine << std::endl;
    AddChatLine(CSystemMessage(sLine));
}

// The text is localised by the sender, so the other machines show it in the sender's language.
void CGameSetup::SendSystemText(const CString& sLine) const
{
    Post(new CChatMessageCommand(new CSystemMessage(sLine), CChatBuffer::GAME_CHAT_ID));
}

// ---- the chat

void CGameSetup::OnChatMessage(const CChatMessage& line) { AddChatLine(line); }

void CGameSetup::AddChatLine(const CChatMessage& line)
{
    CListBox* pChat = List(_pWindow, "chatlog");
    if (pChat == nullptr)
        return;
    // Rows that arrive while the set-up is hidden skip the layout; Show refreshes the list later
    // and catches up.
    const bool bLayout = _bShown && GetSetupMode() != 0;
    AppendChatRow(GetOwner()->GetGuiManager(), GetOwner()->GetRootWindow(), pChat, "lobby_chat_text", line.GetChatText(),
                  CHAT_LINE_LIMIT, bLayout);
    // Repeated after the row is added, as the row did not exist when the name was last given.
    _pWindow->SetOwnerName(ELEMENT_NAME);
    pChat->ScrollToEnd();
}

// The typed line is not added to the log here. It is posted to the game chat's id, the one _pChat
// was built with, and appears when the buffer reports it through OnChatMessage. BoundText is
// applied to the raw text before it is sent. The edit box is emptied even when there was no
// session to post to.
void CGameSetup::OnChatEnter()
{
    CGuiEditBox* pEdit = _pWindow != nullptr ? _pWindow->FindEditBox("lobby_chat_edit") : nullptr;
    if (pEdit == nullptr)
        return;
    Post(new CChatMessageCommand(new CStandardChatMessage(CChatMessage::BoundText(pEdit->GetRawText()), _LocalPlayer.GetName()), CChatBuffer::GAME_CHAT_ID));
    pEdit->SetText(CString());
    pEdit->RefreshText();
}

std::vector<CString> CGameSetup::GetChatLines() const { return ChatRowTexts(List(_pWindow, "chatlog")); }

// ---- the session's events

void CGameSetup::StopListening()
{
    // The session is looked up anew, so this unhooks from the one in use now. Code that replaces
    // the session must call it, or remove the listener itself, beforehand.
    if (CSession* pSession = GetSession())
        pSession->RemoveListener(this);
}

// Keeps the player list and the lobby in step with the network. The loss of one machine removes
// its player, while a kick or the loss of the server ends this machine's own connection.
void CGameSetup::OnSessionEvent(std::int32_t iEvent)
{
    CSession* pSession = GetSession();
    switch (iEvent)
    {
    case _EVENT_RUNNING_:
    case _EVENT_SYNCHRONISING_:
    // Follows the server's loss, which says what there is to say.
    case _EVENT_HOST_LOST_:
        return;
    case _EVENT_CLIENT_CONNECTED_:
        CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Set-up: a machine connected." << std::endl;
        return;
    case _EVENT_MACHINE_LOST_:
    {
        if (pSession == nullptr)
            return;
        // Several machines can be lost behind one event, so the whole list is worked through.
        for (std::uint32_t iMachine : pSession->TakeLostMachines())
        {
            const CPlayerRecord record = GetGameState().FindPlayer(static_cast<std::int32_t>(iMachine));
            // -1 marks that no player was found for the machine, for instance one that left before
            // its player was added. There is then nobody to remove or announce.
            if (record.GetMachineId() == -1)
                continue;
            // The last argument false makes this a removal; Enter posts the same command with true
            // to join.
            Post(new CAddPlayerCommand(record.GetName(), record.GetMachineId(), false));
            SendSystemText(Localised("LOST_PLR") + " " + record.GetName());
        }
        return;
    }
    case _EVENT_KICKED_:
    {
        ShowSystemLine("YOUKICKED");
        // Cleared at once, so that a server loss reported after the kick returns early and adds no
        // second message.
        _bConnected = false;
        // The session's state decides between the two notices. In both cases closing the notice
        // runs OnBack, which leaves the set-up.
        const bool bBanned = pSession != nullptr && pSession->GetState() == 9;
        GetOwner()->ShowNotice(CString(), Localised(bBanned ? "BANNED" : "YOUKICKED"), [this] { OnBack(); });
        PostJoinLobbyGame(false);
        return;
    }
    case _EVENT_SERVER_LOST_:
        // Says nothing before Enter has connected, after a kick or after OnBack, as the flag is
        // false then.
        if (!_bConnected)
            return;
        ShowSystemLine("SERVER_LOST");
        _bConnected = false;
        PostJoinLobbyGame(false);
        return;
    default:
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unhandled network notification " << iEvent << std::endl;
        return;
    }
}

// ---- the player list

CListBox* CGameSetup::PlayerList() const { return List(Sub("multiplayer"), "multiplayer_list"); }

// Returns a separate vector of row pointers, so a caller can take a row out of the list while it
// walks the result. The rows themselves remain the list's.
std::vector<CMultiplayerEntry*> CGameSetup::GetPlayerRows() const
{
    std::vector<CMultiplayerEntry*> apRows;
    if (CListBox* pList = PlayerList())
        for (CListEntry* pRow : pList->GetRows())
            if (auto* pEntry = dynamic_cast<CMultiplayerEntry*>(pRow))
                apRows.push_back(pEntry);
    return apRows;
}

// Adds the row for a player who joined, announces the player and registers the machine with the
// save transfer. Single player has no list and leaves at once.
void CGameSetup::AddPlayer(const CPlayerRecord& record)
{
    if (GetSetupMode() == 0)
        return;
    const bool bOwn = record.GetMachineId() == _LocalPlayer.GetMachineId();
    // The kick and ban controls are asked for only when this machine hosts (mode 1) and the row is
    // another player's, so the host gets none for itself.
    auto* pEntry = new CMultiplayerEntry(GetOwner(), record, GetSetupMode() == 1 && !bOwn, &_KickDelegate, &_BanDelegate);
    if (CListBox* pList = PlayerList())
    {
        pList->AddRow(pEntry, true);
        if (CWindow* pRow = pEntry->GetWindow())
            pRow->SetOwnerName(ELEMENT_NAME);
        // Rows can arrive before the set-up is on screen. They are hidden then, and Show brings
        // them up.
        if (!_bShown)
            pEntry->Hide();
    }
    else
        delete pEntry;
    CText connect = Text("PLR_CONNECT");
    connect.SetArgument("NAME", record.GetName());
    ShowSystemText(connect.GetString(Language()));
    if (bOwn)
    {
        // The difficulty is announced once, with the player's own arrival. A difficulty without a
        // text key gives an empty text instead of a lookup with an empty key.
        const CString sKey = DifficultyToText(GetQevSettings().GetDifficulty());
        ShowSystemText(Localised("FE_DIFFICULTY") + " " + (sKey.IsEmpty() ? CString() : Localised(sKey.ToStdString().c_str())));
    }
    _pTransfer->AddMachine(static_cast<std::uint32_t>(record.GetMachineId()));
}

void CGameSetup::RemovePlayer(const CPlayerRecord& record)
{
    if (GetSetupMode() == 0)
        return;
    // The transfer drops the machine first, and does so even if no row is found for it.
    _pTransfer->RemoveMachine(static_cast<std::uint32_t>(record.GetMachineId()));
    CListBox* pList = PlayerList();
    for (CMultiplayerEntry* pEntry : GetPlayerRows())
    {
        if (pEntry->GetPlayer().GetMachineId() != record.GetMachineId())
            continue;
        // Taken out of the list before it is deleted, so the list never holds a dead row. The
        // return ends the walk after the one matching row.
        pList->RemoveRow(pEntry, true);
        delete pEntry;
        CText disconnect = Text("PLR_DISC");
        disconnect.SetArgument("NAME", record.GetName());
        ShowSystemText(disconnect.GetString(Language()));
        return;
    }
}

// The row is matched by machine id, which stays the same while the player changes countries.
void CGameSetup::UpdatePlayer(const CPlayerRecord& record)
{
    if (GetSetupMode() == 0)
        return;
    for (CMultiplayerEntry* pEntry : GetPlayerRows())
        if (pEntry->GetPlayer().GetMachineId() == record.GetMachineId())
            pEntry->SetCountry(record.GetTag());
}

// All rows share one kick delegate, so the row is found by comparing button pointers. The null
// test matters because a row without the button could otherwise match a null argument.
void CGameSetup::OnKickClicked(CGuiElement* pButton)
{
    for (CMultiplayerEntry* pEntry : GetPlayerRows())
        if (pButton != nullptr && pEntry->GetKickButton() == pButton)
        {
            // A copy, because the row's own record dies with the row when RemovePlayer deletes it.
            KickPlayer(CPlayerRecord(pEntry->GetPlayer()));
            return;
        }
}

void CGameSetup::OnBanClicked(CGuiElement* pButton)
{
    for (CMultiplayerEntry* pEntry : GetPlayerRows())
        if (pButton != nullptr && pEntry->GetBanButton() == pButton)
        {
            BanPlayer(CPlayerRecord(pEntry->GetPlayer()));
            return;
        }
}

void CGameSetup::KickPlayer(const CPlayerRecord& record) { RemoveKicked(record, "PLAYER_KICKED"); }

void CGameSetup::BanPlayer(const CPlayerRecord& record)
{
    // The ban is registered before the kick, so it already stands when the machine is dropped.
    if (CSession* pSession = GetSession())
        pSession->BanMachine(static_cast<std::uint32_t>(record.GetMachineId()));
    RemoveKicked(record, "PLAYER_BANNED");
}

// Shared by kick and ban, which differ in the text key. The machine is dropped, its player is
// removed by a command that all machines execute, and the line goes out as chat. The row is not
// touched here; it goes when that command leads to RemovePlayer.
void CGameSetup::RemoveKicked(const CPlayerRecord& record, const char* pKey)
{
    CSession* pSession = GetSession();
    if (pSession == nullptr)
        return;
    pSession->KickMachine(static_cast<std::uint32_t>(record.GetMachineId()));
    Post(new CAddPlayerCommand(record.GetName(), record.GetMachineId(), false));
    CText line = Text(pKey);
    line.SetArgument("NAME", record.GetName());
    SendSystemText(line.GetString(Language()));
}

// ---- the save transfer's view

void CGameSetup::ShowTransferLine(const char* pKey) { ShowSystemLine(pKey); }

// Called with the progress of one machine; the text is built once and put on the row whose machine
// id matches. Ids are compared as unsigned, so the record's signed id is cast first.
void CGameSetup::ShowTransferProgress(std::uint32_t iMachineId, int iPercent)
{
    CText progress = Text("SAVE_PROG");
    progress.SetArgument("VALUE", iPercent);
    const CString sText = progress.GetString(Language());
    for (CMultiplayerEntry* pEntry : GetPlayerRows())
        if (static_cast<std::uint32_t>(pEntry->GetPlayer().GetMachineId()) == iMachineId)
            pEntry->SetProgressText(sText);
}

void CGameSetup::OnTransferLoaded()
{
    // The front end is set as the game state's screen before the refresh, just as after a load
    // from disk in LoadSelectedSave.
    GetGameState().SetScreen(GetOwner());
    RefreshAfterLoad();
}

void CGameSetup::SetBusy(bool bBusy)
{
    if (CMouse* pMouse = GetOwner()->GetMouse())
        pMouse->SetCursor(bBusy ? 1 : 0);
}

// ---- entering, showing, the frame

void CGameSetup::Prepare()
{
    // Brings the window to a fresh state while it is hidden. The set-up mode must be chosen before
    // this, since the player list and the bookmark rows depend on it.
    _sSelectedBookmark = CString();
    _pTransfer->ForgetMachines();
    // The player rows belong to the multiplayer modes, so single player leaves the list alone.
    if (GetSetupMode() != 0)
        if (CListBox* pPlayers = PlayerList())
            pPlayers->DeleteAllRows();
    if (_pWindow != nullptr)
    {
        if (CListBox* pChat = List(_pWindow, "chatlog"))
            pChat->DeleteAllRows();
        SetText(_pWindow, "scenario_description", CString());
        if (CListBox* pBookmarks = List(Sub("bookmarks"), "bookmarks_list"))
        {
            pBookmarks->DeleteAllRows();
            if (CBookmarkDatabase* pDatabase = GetBookmarkDatabase())
                for (const CBookmark& bookmark : pDatabase->GetBookmarks())
                {
                    auto* pEntry = new CBookmarkEntry(GetOwner()->GetGuiManager(), GetOwner()->GetRootWindow(), bookmark, this);
                    // A joining player sees the bookmarks but cannot pick one; the host's choice
                    // arrives as a command.
                    if (GetSetupMode() == 2)
                        pEntry->Disable();
                    pBookmarks->AddRow(pEntry, true);
                }
        }
        _pWindow->Hide();
        _pWindow->SetOwnerName(ELEMENT_NAME);
    }
    // Comes last and also requests the refresh that the next Update carries out.
    ResetToEarliestDate();
}

// Takes the world back to the earliest date by running the history from the present date to that
// one. The selected bookmark is dropped, as it no longer describes the date.
void CGameSetup::ResetToEarliestDate()
{
    _sSelectedBookmark = CString();
    _StartDate = GetEarliestDate();
    CGameState& state = GetGameState();
    // Needs the state's old date as its starting point, so SetDate must come after it.
    if (CHistoryDatabase* pHistory = PeekHistoryDatabase())
        pHistory->Execute(state.GetDate(), _StartDate);
    state.SetDate(_StartDate);
    RefreshAfterLoad();
}

// Brings everything derived from the game state up to date after its content was exchanged. The
// owners' colours are updated before the colour layer is rebuilt, which would otherwise be drawn
// from the old ones. The nation panel is not redrawn here but flagged for the next Update.
void CGameSetup::RefreshAfterLoad()
{
    GetGameState().UpdateCountryStatistics();
    if (g_pGraphicalMap != nullptr)
    {
        g_pGraphicalMap->UpdateOwnerColors();
        g_pGraphicalMap->RebuildColorLayer();
    }
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    options.SetLayerMask(SETUP_LAYERS);
    options.SetMapMode(SETUP_COLORING);
    _bRefresh = true;
}

// Joins the session: builds the local player, starts listening and posts the command that adds the
// player. Afterwards the settings are stored for a multiplayer game and the controls a joining
// player may not use are disabled.
void CGameSetup::Enter()
{
    _sSelectedBookmark = CString();
    UpdateDateWidget();
    CSession* pSession = GetSession();
    // Without a session the machine id is -1, the same value that marks an unknown player.
    const std::int32_t iMachine = pSession != nullptr ? static_cast<std::int32_t>(pSession->GetMachineId()) : -1;
    const CString sName = GetSetupMode() == 0 ? CString("MrHuman") : GetOwner()->GetConnectInfo().GetPlayerName();
    _LocalPlayer = CPlayerRecord(sName, iMachine, CCountryTag(), false);
    if (CQevApplication* pApplication = GetOwner()->GetApplication())
        SetText(Sub("multiplayer"), "checksum", pApplication->GetVersion().BuildLetterCode());
    // A single player has no connection panel before this one, so the session is connected here.
    if (GetSetupMode() == 0 && pSession != nullptr)
        pSession->Connect(0);
    // The keep-alive clock exists only for a game in the lobby. Resetting it first drops one left
    // over from an earlier visit, and Update takes a null clock to mean that no message is due.
    _pKeepAliveClock.reset();
    if (GetLobbySession() != nullptr && GetSystemFactory() != nullptr)
    {
        _pKeepAliveClock.reset(GetSystemFactory()->CreateClock());
        _pKeepAliveClock->Start();
        _fLastKeepAlive = _pKeepAliveClock->Now();
    }

    // Joined to the session: every machine adds this player.
    if (pSession != nullptr)
    {
        // Listening starts before the join is posted, so no event that follows from it is missed.
        pSession->AddListener(this);
        pSession->PostCommand(new CAddPlayerCommand(_LocalPlayer.GetName(), iMachine, true));
    }
    _LocalPlayer.SetTag(CCountryTag());
    _LocalPlayer.SetFlag(false);
    // Only a machine without authority, one that joined another's game, reports its entry to the
    // lobby server.
    if (pSession != nullptr && !pSession->HasAuthority())
        PostJoinLobbyGame(true);
    ShowSystemLine("CONNECTED");
    _bConnected = true;
    // The run-time id counter is left as it is: ids made while commands execute must be the
    // same on every machine.
    if (GetSetupMode() != 0)
    {
        CQevSettings& settings = GetQevSettings();
        if (!(settings.GetLastPlayer() == _LocalPlayer.GetName()))
            settings.SetLastPlayer(_LocalPlayer.GetName());
        const CString sHost = GetOwner()->GetConnectInfo().GetGameInfo().GetAddressText();
        if (GetSetupMode() == 2 && !(settings.GetLastHost() == sHost))
            settings.SetLastHost(sHost);
        // The host's own setting becomes the game's difficulty, sent as a command so that it also
        // reaches the joined machines.
        if (GetSetupMode() == 1)
            Post(new CSetDifficultyCommand(settings.GetDifficulty()));
        CSettingsMenu::SaveSettings();
    }

    // Only the host or the single player chooses the date or a saved game.
    const std::uint32_t iState = GetSetupMode() == 2 ? STATE_DISABLED : STATE_NORMAL;
    SetButtonsState(Sub("datewidget"), DATE_BUTTONS, 10, iState);
    const char* const apTab[] = {"savedgame_tab"};
    SetButtonsState(_pWindow, apTab, 1, iState);
}

// Names without a button are skipped, so a list may contain buttons that an interface lacks.
void CGameSetup::SetButtonsState(CWindow* pWindow, const char* const* apNames, int iCount, std::uint32_t iState)
{
    for (int i = 0; i < iCount; ++i)
        if (CEngineButton* pButton = pWindow != nullptr ? pWindow->FindButton(apNames[i]) : nullptr)
            pButton->SetState(iState);
}

void CGameSetup::Show()
{
    GetOwner()->HideInterface();
    // Set even without a window: the interface has been hidden by now, and Hide gives it back only
    // if this flag is true.
    _bShown = true;
    if (_pWindow == nullptr)
        return;
    _pWindow->Show();
    if (CListBox* pChat = List(_pWindow, "chatlog"))
        pChat->ScrollToEnd();
    // The set-up opens on the new game tab. If the game state still holds a loaded game, this call
    // also posts the reset.
    ShowNewGameTab();
    if (CWindow* pMultiplayer = Sub("multiplayer"))
        if (GetSetupMode() == 0)
            pMultiplayer->Hide();
    if (CWindow* pNation = Sub("singleplayer"))
        pNation->Hide();
    if (CWindow* pNone = Sub("no_player"))
    {
        // A single player starts with no country, so the placeholder stands where the nation panel
        // will be. Several players use the list instead and see neither.
        if (GetSetupMode() == 0)
            pNone->Show();
        else
            pNone->Hide();
    }
    if (GetSetupMode() != 0)
    {
        if (CWindow* pMultiplayer = Sub("multiplayer"))
            pMultiplayer->Show();
        for (CMultiplayerEntry* pEntry : GetPlayerRows())
            pEntry->Show();
        // Follows the rows' Show, so the layout counts them as visible.
        if (CListBox* pPlayers = PlayerList())
            pPlayers->Refresh();
    }
    if (CListBox* pChat = List(_pWindow, "chatlog"))
        pChat->Refresh();
    _bRefresh = true;
}

void CGameSetup::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
    // Only a set-up that was shown gives the menu back: the front end hides every panel at
    // its start, before its camera is placed.
    if (_bShown)
        GetOwner()->ShowInterface();
    _bShown = false;
    // The shields are children of the root window, not of _pWindow, so hiding the window does not
    // cover them.
    for (CIcon* pShield : _apBookmarkShields)
        pShield->Hide();
    for (CIcon* pShield : _apAllyShields)
        pShield->Hide();
    for (CIcon* pShield : _apWarShields)
        pShield->Hide();
}

// The frame's work, in an order that matters: the date and the panel first follow the game state,
// then the transfer advances, and after that the play button and the launch are judged on the
// result.
void CGameSetup::Update()
{
    if (_pKeepAliveClock != nullptr && GetLobbySession() != nullptr &&
        _pKeepAliveClock->Now() - _fLastKeepAlive > KEEP_ALIVE_SECONDS)
    {
        PostLobby(new CKeepAliveCommand(CString(), CString()));
        // Restarts the interval from the moment of sending, so a long frame leads to one message
        // instead of several in a row.
        _fLastKeepAlive = _pKeepAliveClock->Now();
    }
    CGameState& state = GetGameState();
    // The date follows the game state's.
    if (!(_StartDate == state.GetDate()))
    {
        _StartDate = state.GetDate();
        // Also sets _bRefresh, so the nation panel is redrawn within this same call when the date
        // has changed.
        UpdateDateWidget();
    }
    // The change flag is not read on a frame the refresh flag is set.
    if (_bRefresh || state.ConsumePlayersChanged())
    {
        // Cleared before the redraw, so a refresh requested while it runs is kept for the next
        // frame.
        _bRefresh = false;
        RefreshNationPanel();
    }
    _pTransfer->Update();
    CSession* pSession = GetSession();
    if (CEngineButton* pPlay = _pWindow != nullptr ? _pWindow->FindButton("play_button") : nullptr)
    {
        // The button is available to the machine with authority alone, and judged anew on each
        // frame, as players and countries can change at any moment.
        if (CanPlay() && pSession != nullptr && pSession->HasAuthority())
            pPlay->Enable();
        else
            pPlay->Disable();
    }
    // The start was requested by the executed start command, not by the click itself, so joined
    // machines launch by this path as well. CanPlay is asked again because a transfer may be
    // running. The last test keeps Launch from being repeated on later frames.
    if (GetOwner()->IsStartRequested() && CanPlay() && !GetOwner()->IsLaunchRequested())
        Launch();
}

// Decides whether the game may start: no save under way, at least one player, or two in a
// multiplayer game, and for each a country that exists at the chosen date. A host who is still
// alone has a count of 1 and gets false.
bool CGameSetup::CanPlay() const
{
    if (_pTransfer->IsTransferring())
        return false;
    const CList<CPlayerRecord>& players = GetGameState().GetPlayers();
    if (players.GetCount() == 0)
        return false;
    if (GetSetupMode() != 0 && players.GetCount() < 2)
        return false;
    for (const CPlayerRecord& player : players)
    {
        // Null for a player who has not picked a country yet, which blocks the start just like a
        // country that does not exist.
        const CCountry* pCountry = CountryOf(player.GetTag());
        if (pCountry == nullptr || !pCountry->Exists())
            return false;
    }
    return true;
}

// ---- the map, the shields, play and back

void CGameSetup::OnProvinceClicked(CProvince* pProvince)
{
    // Provinces without an owner, which have no country to offer, are ignored.
    if (pProvince == nullptr || !pProvince->GetOwnerTag().NamesCountry())
        return;
    PostController(pProvince->GetOwnerTag());
    PlaySoundOnce("country_select");
}

void CGameSetup::OnShieldClicked()
{
    if (GetSetupMode() != 0)
        return;
    // In single player the head of the list is the one player. The empty list is ruled out before
    // GetHead is used.
    const CList<CPlayerRecord>& players = GetGameState().GetPlayers();
    if (players.GetCount() == 0)
        return;
    const CCountry* pCountry = CountryOf(players.GetHead()->GetValue().GetTag());
    if (CProvince* pCapital = pCountry != nullptr ? pCountry->GetCapitalProvince() : nullptr)
        GetOwner()->CenterOnProvince(pCapital);
}

// Goes through a click on the capital, so the sound and the command are those of a pick on the
// map. A country without a capital cannot be picked this way.
void CGameSetup::PickSaveCountry(const CCountryTag& tag)
{
    const CCountry* pCountry = CountryOf(tag);
    CProvince* pCapital = pCountry != nullptr ? pCountry->GetCapitalProvince() : nullptr;
    if (pCapital == nullptr)
        return;
    OnProvinceClicked(pCapital);
    GetOwner()->CenterOnProvince(pCapital);
}

// The state of the button is not trusted: authority and CanPlay are tested again, since either can
// have changed since the last Update.
void CGameSetup::OnPlay()
{
    CSession* pSession = GetSession();
    if (pSession == nullptr || !pSession->HasAuthority() || !CanPlay())
        return;
    // A lobby game starts once the lobby server has marked it launched (OnGameLaunched).
    if (GetLobbySession() != nullptr)
    {
        // Without a record of the game the launch command carries the identity 0.
        const CGameRecord* pGame = GetLobbyGame(GetLobbySession());
        PostLobby(new CLaunchCommand(pGame != nullptr ? pGame->GetIdentity() : 0, nullptr, CString(), CString()));
        return;
    }
    PostStart(*pSession);
}

// The second half of OnPlay for a lobby game. Authority is tested because only the host may post
// the start.
void CGameSetup::OnGameLaunched()
{
    CSession* pSession = GetSession();
    if (pSession != nullptr && pSession->HasAuthority())
        PostStart(*pSession);
}

// Posts the random generator's state and then the start. The order counts: the commands reach the
// machines in sequence, and the generator has to be set before the game begins.
void CGameSetup::PostStart(CSession& session)
{
    CSession* pSession = &session;
    // The seed takes effect when setrandom executes, on every machine alike. A loaded game
    // goes on with the generator its save held; one whose save held none, as it was loaded.
    const CGameState& state = GetGameState();
    if (!state.IsLoadedGame())
    {
        // A new game takes its seed from the system time, cut to whole seconds or units of that
        // clock, with a call count of 0. Without a system factory the seed is 0.
        const double fTime = GetSystemFactory() != nullptr ? GetSystemFactory()->GetTime() : 0.0;
        pSession->PostCommand(new CSetRandomCommand(static_cast<std::int32_t>(fTime), 0));
    }
    else if (state.HasSavedRandomState())
        pSession->PostCommand(new CSetRandomCommand(state.GetRandomSeed(), state.GetRandomCallCount()));
    pSession->PostCommand(new CStartGameCommand());
    // The set-up has no more use for session events; the start itself is noticed by Update through
    // the owner.
    pSession->RemoveListener(this);
}

// Hands over to the running game. The set-up lets go of the session and its chat first, because
// the game creates its own chat under the same id, and the request to the owner comes last, when
// everything is in place.
void CGameSetup::Launch()
{
    StopListening();
    // The running game's chat takes the fixed id of the game chat from here.
    if (_pChat != nullptr)
    {
        // The listener is removed before the buffer dies. Later code, the destructor included,
        // must expect _pChat to be null.
        _pChat->RemoveListener(this);
        _pChat.reset();
    }
    CSession* pSession = GetSession();
    if (pSession != nullptr)
        pSession->Disconnect(3000);
    // The single player's session was disconnected above, so the game receives a new local one. In
    // multiplayer no new one is made here.
    if (GetSetupMode() == 0 && GetOwner()->GetApplication() != nullptr)
        GetOwner()->GetApplication()->SetSession(
            new CSession("Launch", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder()));
    GetOwner()->SetMultiplayer(GetSetupMode() != 0);
    GetOwner()->RequestLaunch();
}

// Leaves the set-up in all modes; the notice shown after a kick ends here too. The lobby is told
// first, then the player's removal is posted, and only then is the session closed.
void CGameSetup::OnBack()
{
    CSession* pSession = GetSession();
    // Fetched at the start because it also decides at the end where to go: back to the lobby with
    // one, to the main menu without.
    CSession* pLobby = GetLobbySession();
    if (pLobby != nullptr)
    {
        _pKeepAliveClock.reset();
        // A joined player only leaves the game at the lobby, whereas otherwise the announced game
        // itself is withdrawn.
        if (pSession != nullptr && !pSession->HasAuthority())
            PostJoinLobbyGame(false);
        else if (CQevApplication* pApplication = GetOwner()->GetApplication())
            PostLobby(new CRemoveGameCommand(pApplication->GetMetaServerUser(), CString(), CString()));
    }
    if (pSession != nullptr)
        pSession->PostCommand(new CAddPlayerCommand(_LocalPlayer.GetName(), _LocalPlayer.GetMachineId(), false));
    _LocalPlayer.SetTag(CCountryTag());
    _LocalPlayer.SetFlag(false);
    if (pSession != nullptr)
    {
        // Runs the session between posting the removal and disconnecting, so that the command can
        // be dealt with while the connection is still there.
        if (GetOwner()->GetApplication() != nullptr)
            GetOwner()->GetApplication()->UpdateSession();
        pSession->RemoveListener(this);
        pSession->Disconnect(3000);
    }
    // The multiplayer session is of no further use, so the application gets its initial one again.
    // Single player keeps its session.
    if (GetSetupMode() != 0)
        ResetToInitialSession();
    GetGameState().ClearPlayers();
    _bConnected = false;
    GetOwner()->ShowPanel(pLobby != nullptr ? CFrontEnd::_PANEL_LOBBY_LOGIN_ : CFrontEnd::_PANEL_MAIN_MENU_);
}

// Null in single player, even if a lobby session exists. Every lobby message passes through here
// or PostLobby, so a single player's set-up sends none.
CSession* CGameSetup::GetLobbySession() const
{
    CQevApplication* pApplication = GetOwner()->GetApplication();
    return GetSetupMode() != 0 && pApplication != nullptr ? pApplication->GetMetaServerSession() : nullptr;
}

// Owns the command like Post does: deleted when it cannot be sent, otherwise given the sender's
// data and handed to the lobby session.
void CGameSetup::PostLobby(CMetaServerCommand* pCommand) const
{
    CSession* pLobby = GetLobbySession();
    CQevApplication* pApplication = GetOwner()->GetApplication();
    if (pLobby == nullptr || pApplication == nullptr)
    {
        delete pCommand;
        return;
    }
    pLobby->PostCommand(WithLobbySender(pCommand, *pApplication));
}

void CGameSetup::PostJoinLobbyGame(bool bEnter) const
{
    // The record may be missing, as when there is no lobby session, and then there is no game to
    // name.
    const CGameRecord* pGame = GetLobbyGame(GetLobbySession());
    if (pGame == nullptr)
        return;
    // The server keeps its announced games by their creators' names.
    PostLobby(new CJoinGameCommand(pGame->GetCreator(), CString(), bEnter, pGame->GetPassword(), CString()));
}

// Discards a loaded game and starts over at the earliest date. The application's game is reset
// before the history runs, so that the history is applied to a clean world instead of the saved
// one.
void CGameSetup::Reset()
{
    SetBusy(true);
    if (GetOwner()->GetApplication() != nullptr)
        GetOwner()->GetApplication()->ResetGame();
    SetBusy(false);
    _pTransfer->Reset();
    // The choice is forgotten together with the transfer's save, and -1 again stands for no
    // checksum.
    _sChosenSave = CString();
    _iSaveChecksum = -1;
    ResetToEarliestDate();
    ShowSystemLine("REVERT_SAVE_CAL");
}

void CGameSetup::ResetToInitialSession()
{
    CQevApplication* pApplication = GetOwner()->GetApplication();
    CSession* pSession = GetSession();
    // A session that already is the initial one stays, so repeated calls do no harm.
    if (pApplication == nullptr || (pSession != nullptr && pSession->GetName() == "InitialSession"))
        return;
    if (pSession != nullptr)
    {
        // The listener goes before the session is replaced, otherwise the pointer to this object
        // would remain in it.
        pSession->RemoveListener(this);
        pSession->Disconnect(3000);
    }
    pApplication->SetSession(CQevApplication::MakeInitialSession());
}

// ---- the date widget

CDate CGameSetup::GetEarliestDate() { return CDate("1453.5.30"); }

CDate CGameSetup::GetLatestDate() { return CDate("1789.7.14"); }

// Changes the date by the step of the named button and reports whether the name was known; an
// unknown name leaves the date alone. The result is not limited to the playable range, which is
// ClampDate's task.
bool CGameSetup::StepDate(const CString& sButton, CDate& date)
{
    for (int i = 0; i < 10; ++i)
    {
        if (!(sButton == DATE_BUTTONS[i]))
            continue;
        if (DATE_STEPS[i][0] != 0)
            date.AddYears(DATE_STEPS[i][0]);
        if (DATE_STEPS[i][1] != 0)
            date.AddMonths(DATE_STEPS[i][1]);
        if (DATE_STEPS[i][2] != 0)
            date.AddDays(DATE_STEPS[i][2]);
        return true;
    }
    return false;
}

// Both ends belong to the range, so the earliest and the latest date themselves pass unchanged.
void CGameSetup::ClampDate(CDate& date)
{
    const CDate earliest = GetEarliestDate();
    const CDate latest = GetLatestDate();
    if (date < earliest)
        date = earliest;
    else if (latest < date)
        date = latest;
}

// Works on a copy: _StartDate is left alone until the posted date command has executed and Update
// sees the game state's new date.
void CGameSetup::OnDateButton(CGuiElement* pButton)
{
    CWindow* pWidget = Sub("datewidget");
    if (pButton == nullptr || pWidget == nullptr)
        return;
    CDate date = _StartDate;
    for (const char* pName : DATE_BUTTONS)
        if (pWidget->FindButton(pName) == pButton)
        {
            StepDate(pName, date);
            break;
        }
    // The comparison and the sound go by the stepped date, before the clamp.
    if (date == _StartDate)
        return;
    // At 1453.5.30 "year_down1" steps back 100 years, so "time_back" sounds although the clamp
    // then returns the date to 1453.5.30. The commands are posted in that case too.
    PlaySoundOnce(_StartDate < date ? "time_forward" : "time_back");
    ClampDate(date);
    // Posted before the date, as a bookmark no longer fits a date chosen by hand.
    Post(new CClearBookmarkCommand());
    Post(new CSetHistoricalDateCommand(date));
}

void CGameSetup::UpdateDateWidget()
{
    CWindow* pWidget = Sub("datewidget");
    const int iYear = _StartDate.GetYear();
    SetText(pWidget, "year", CString(iYear));
    // GetDay counts from 0, so 1 is added for display: a value of 29 is shown as 30.
    SetText(pWidget, "daymonth", CString(_StartDate.GetDay() + 1) + " " + _StartDate.GetMonthName(false).GetString(Language()));
    CText year = Text("WORLD_YEAR");
    year.SetArgument("YEAR", iYear);
    SetText(_pWindow, "year_label", year.GetString(Language()));
    _bRefresh = true;
}

// ---- bookmarks

void CGameSetup::OnBookmarkSelected(const CBookmark& bookmark)
{
    _sSelectedBookmark = bookmark.GetName();
    CDate date = bookmark.GetDate();
    // A bookmark outside the playable range is moved to its nearest end, as with the date buttons.
    ClampDate(date);
    // Every machine runs this when the host's choice executes; only the host sets the date.
    if (CSession* pSession = GetSession(); pSession != nullptr && pSession->HasAuthority())
        Post(new CSetHistoricalDateCommand(date));
    if (GetSetupMode() == 0)
        SetText(_pWindow, "scenario_description", bookmark.GetDesc());
    // The shields of the bookmark chosen before must go first, since the tags and icons below are
    // appended to the same vectors.
    ClearBookmarkShields();
    for (const CCountryTag& tag : bookmark.GetCountries())
    {
        // Invalid tags are left out here, before the row is measured, so they leave no gap and the
        // two vectors keep the same index for a country.
        if (tag.NamesCountry())
            _aBookmarkCountries.push_back(tag);
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "Bookmark " << bookmark.GetName() << ": no country " << tag.GetText() << "; it gets no shield." << std::endl;
    }
    const CIntPair screen = ScreenSize();
    const CIntPair offset = PositionOf("shield_offset");
    CIntPair at = PositionOf("shield_position");
    at.x += screen.x / 2;
    at.y += screen.y;
    // Centres the row by moving it left by half its width. On a screen of 1024 with a position of
    // 0, an offset of 50 and three shields, 512 - 75 gives 437, and the shields stand at 437, 487
    // and 537.
    at.x -= offset.x * static_cast<int>(_aBookmarkCountries.size()) / 2;
    CGuiManager* pManager = GetOwner()->GetGuiManager();
    for (const CCountryTag& tag : _aBookmarkCountries)
    {
        CIcon* pShield = pManager != nullptr ? pManager->CreateIcon("shield", GetOwner()->GetRootWindow()) : nullptr;
        // Leaves fewer icons than tags. That is why the searches over both vectors stop at the
        // shorter one.
        if (pShield == nullptr)
            break;
        pShield->Show();
        pShield->SetPosition(CPoint16(static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y)));
        ShowFlag(pShield, tag);
        pShield->AddListener(&_ShortcutDelegate);
        pShield->SetOwnerName(ELEMENT_NAME);
        _apBookmarkShields.push_back(pShield);
        at.x += offset.x;
        at.y += offset.y;
    }
}

void CGameSetup::OnBookmarkCleared()
{
    _sSelectedBookmark = CString();
    SetText(_pWindow, "scenario_description", CString());
    ClearBookmarkShields();
}

// Taken as the blob command would be, a loadgame would make the host drop the save it holds
// for late joiners, and a loadgamestart would leave a client waiting for a save no blob ends.
void CGameSetup::OnGameDataReceived(CByteBuffer* pData)
{
    CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
        << "Ignored loadgame of " << (pData != nullptr ? pData->GetSize() : 0u)
        << " bytes: a save comes only through the transfer" << std::endl;
    // The bytes came with ownership, so ignoring them still means freeing them.
    delete pData;
}

void CGameSetup::OnLoadGameStart()
{
    CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
        << "Ignored loadgamestart: a save comes only through the transfer" << std::endl;
}

void CGameSetup::ClearBookmarkShields()
{
    // Done while the icons are still open, because CloseShields empties the vector and the
    // pointers are lost with it.
    for (CIcon* pShield : _apBookmarkShields)
        pShield->RemoveListener(&_ShortcutDelegate);
    CloseShields(_apBookmarkShields);
    _aBookmarkCountries.clear();
}

// Finds the clicked icon's index and takes the tag at the same index. The country is requested and
// the map moves to its capital, if it has one; the move does not wait for the command.
void CGameSetup::OnShieldShortcut(CGuiElement* pShield)
{
    for (std::size_t i = 0; i < _apBookmarkShields.size() && i < _aBookmarkCountries.size(); ++i)
    {
        if (_apBookmarkShields[i] != pShield)
            continue;
        const CCountryTag tag = _aBookmarkCountries[i];
        if (!tag.NamesCountry())
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Atempted to select an invalid tag using a shortcut." << std::endl;
            return;
        }
        PostController(tag);
        const CCountry* pCountry = CountryOf(tag);
        if (CProvince* pCapital = pCountry != nullptr ? pCountry->GetCapitalProvince() : nullptr)
            GetOwner()->CenterOnProvince(pCapital);
        return;
    }
}

// ---- the nation panel

int CGameSetup::ShieldRowStep(int iOffset, int iCount)
{
    // Halves the distance between shields until the row fits SHIELD_ROW_WIDTH, so many shields
    // overlap instead of running out of the panel. An offset of 48 becomes 24, 12, 6, 3 and at
    // last 1, as far as needed. The test for at least 2 comes before the division in the loop,
    // which keeps a step of 0 from being divided by.
    int iStep = iOffset;
    if (iStep <= 0)
        return 0;
    if (SHIELD_ROW_WIDTH / iStep < iCount)
    {
        iStep /= 2;
        while (iStep >= 2 && SHIELD_ROW_WIDTH / iStep < iCount)
            iStep /= 2;
    }
    return iStep;
}

// Closes the icons but leaves _aWarTags and _aAllyTags as they are; RefreshNationPanel empties
// those itself.
void CGameSetup::ClearRelationShields()
{
    CloseShields(_apWarShields);
    CloseShields(_apAllyShields);
}

// Puts up one row of shields, for wars or for allies, and appends the icons in the order of the
// tags. It expects the vector to be empty, as GetTooltip pairs icon and tag by index.
void CGameSetup::PlaceRelationRow(const std::vector<CCountryTag>& aTags, const char* pPosition, std::vector<CIcon*>& apShields)
{
    if (_iWarShieldOffset <= 0 || aTags.empty())
        return;
    const int iCount = static_cast<int>(aTags.size());
    const int iStep = ShieldRowStep(_iWarShieldOffset, iCount);
    const CIntPair position = PositionOf(pPosition);
    // The position counts from the right edge and names the middle of the row. With a screen of
    // 1024, a position of -200 and three shields 40 apart, the row starts at 1024 - 200 - 60 = 764
    // and goes on at 804 and 844.
    int iX = ScreenSize().x + position.x - (iStep * iCount) / 2;
    CGuiManager* pManager = GetOwner()->GetGuiManager();
    for (const CCountryTag& tag : aTags)
    {
        CIcon* pShield = pManager != nullptr ? pManager->CreateIcon("war_shield", GetOwner()->GetRootWindow()) : nullptr;
        if (pShield == nullptr)
            return;
        pShield->Show();
        ShowFlag(pShield, tag);
        pShield->SetPosition(CPoint16(static_cast<std::int16_t>(iX), static_cast<std::int16_t>(position.y)));
        pShield->SetOwnerName(ELEMENT_NAME);
        apShields.push_back(pShield);
        iX += iStep;
    }
}

// For a player whose tag leads to no country. The texts and frames are reset as well as hidden, so
// nothing of the previous country is left when the panel is next shown.
void CGameSetup::EmptyNationPanel(CWindow* pPanel)
{
    if (pPanel != nullptr)
        pPanel->Hide();
    if (CWindow* pNone = Sub("no_player"))
        pNone->Show();
    for (const char* pName : {"selected_nation_label", "selected_fog", "selected_ruler", "selected_nation_status_label"})
        SetText(pPanel, pName, CString());
    for (const char* pName : {"military_value", "economy_value", "diplomacy_value", "religion_icon"})
        SetFrame(pPanel, pName, 1);
    SetFrame(pPanel, "difficultybar", 50);
    ClearRelationShields();
}

// Redraws the panel from the game state's players. It belongs to single player; with several
// players both the panel and its placeholder are hidden and the rest is skipped.
void CGameSetup::RefreshNationPanel()
{
    if (_pWindow == nullptr)
        return;
    CWindow* pPanel = Sub("singleplayer");
    if (GetSetupMode() != 0)
    {
        if (pPanel != nullptr)
            pPanel->Hide();
        if (CWindow* pNone = Sub("no_player"))
            pNone->Hide();
        return;
    }
    if (CWindow* pMultiplayer = Sub("multiplayer"))
        pMultiplayer->Hide();
    if (CGuiElement* pChat = _pWindow->FindEditBox("lobby_chat_edit"))
        pChat->Hide();
    // The placeholder is the starting point, so an empty player list ends with it showing. A
    // player with a country swaps the two at the end of the loop.
    if (CWindow* pNone = Sub("no_player"))
        pNone->Show();
    if (pPanel != nullptr)
        pPanel->Hide();

    for (const CPlayerRecord& player : GetGameState().GetPlayers())
    {
        const CCountryTag tag = player.GetTag();
        CCountry* pCountry = CountryOf(tag);
        if (pCountry == nullptr)
        {
            EmptyNationPanel(pPanel);
            continue;
        }
        if (CEngineButton* pShield = pPanel != nullptr ? pPanel->FindButton("player_shield") : nullptr)
            if (auto* pButton = dynamic_cast<CMultiSpriteButton*>(pShield))
                if (CGraphicsObject* pFlag = pButton->GetDisplayObject())
                    pFlag->SetOwner(tag.GetIndex());
        SetText(pPanel, "selected_nation_label", tag.GetName());
        // A country without a government leaves the text empty, and one without a religion falls
        // back to frame 1 below.
        SetText(pPanel, "selected_fog", pCountry->GetGovernment() != nullptr ? pCountry->GetGovernment()->GetName() : CString());
        SetFrame(pPanel, "military_value", pCountry->GetMilitaryRating());
        SetFrame(pPanel, "economy_value", pCountry->GetEconomyRating());
        SetFrame(pPanel, "diplomacy_value", pCountry->GetDiplomaticRating());
        SetFrame(pPanel, "difficultybar", DifficultyFrame(pCountry->GetDifficultyRating()));
        SetFrame(pPanel, "religion_icon", pCountry->GetReligion() != nullptr ? pCountry->GetReligion()->GetId() : 1);

        // Kept as members, not locals, because GetTooltip later needs them to name the shields.
        // Tags and icons are cleared together so that their indexes agree.
        _aWarTags.clear();
        _aAllyTags.clear();
        ClearRelationShields();
        CCountryTag unionPartner;
        CCountryTag lord;
        for (const CRelation* pRelation : pCountry->GetRelations())
        {
            if (pRelation == nullptr)
                continue;
            if (pRelation->IsAtWar())
                _aWarTags.push_back(pRelation->GetTargetTag());
            if (pRelation->HasAlliance())
                _aAllyTags.push_back(pRelation->GetTargetTag());
            // A later relation of the same kind replaces an earlier one, so one partner and one
            // lord are remembered.
            if (pRelation->IsInUnion())
                unionPartner = pRelation->GetTargetTag();
            if (pRelation->IsVassal())
                lord = pRelation->GetTargetTag();
        }
        // A lord takes precedence over a union partner when a country has both. "LORD" is the
        // argument's name in both texts.
        if (!lord.NamesCountry() && !unionPartner.NamesCountry())
            SetText(pPanel, "selected_nation_status_label", Localised("INDEPENDANT"));
        else if (lord.NamesCountry())
            SetText(pPanel, "selected_nation_status_label", Localised("VASSAL_SUBJECT", "LORD", lord.GetName()));
        else
            SetText(pPanel, "selected_nation_status_label", Localised("UNION_SUBJECT", "LORD", unionPartner.GetName()));
        // In a union the partner's monarch is shown as the ruler. If the partner's tag leads to no
        // country, the player's own is used.
        const CCountry* pRuler = unionPartner.NamesCountry() && CountryOf(unionPartner) != nullptr ? CountryOf(unionPartner) : pCountry;
        const CMonarch* pMonarch = pRuler->GetMonarch();
        SetText(pPanel, "selected_ruler", Localised("SELECTED_RULER", "KING", pMonarch != nullptr ? pMonarch->GetName() : CString()));

        PlaceRelationRow(_aWarTags, "warshield_position", _apWarShields);
        PlaceRelationRow(_aAllyTags, "alliesshield_position", _apAllyShields);
        SetText(pPanel, "wars_label", Localised(_aWarTags.empty() ? "ATPEACE" : "ATWAR"));
        SetText(pPanel, "allies_label", Localised(_aAllyTags.empty() ? "NOALLIES" : "ALLIES"));
        if (pPanel != nullptr)
            pPanel->Show();
        if (CWindow* pNone = Sub("no_player"))
            pNone->Hide();
    }
    _pWindow->SetOwnerName(ELEMENT_NAME);
}

// ---- tooltips

CTooltip CGameSetup::PlayTooltip() const
{
    // Gives the first reason, in the order of the players, why the game cannot start. No country
    // chosen and a country that does not exist get different texts, which CanPlay does not tell
    // apart. An empty tooltip means that the players stand in the way of nothing.
    const CList<CPlayerRecord>& players = GetGameState().GetPlayers();
    if (players.GetCount() < 2 && GetSetupMode() != 0)
        return CTooltip(Localised("MP_FEW_PLAYERS"), CString());
    for (const CPlayerRecord& player : players)
    {
        const CCountryTag tag = player.GetTag();
        if (!tag.NamesCountry())
            return CTooltip(Localised("NOT_SELECT"), CString());
        const CCountry* pCountry = CountryOf(tag);
        if (pCountry == nullptr || !pCountry->Exists())
            return CTooltip(Localised("NOT_EXIST", "TAG", tag.GetText()), CString());
    }
    return CTooltip();
}

CTooltip CGameSetup::GetTooltip(const CGuiElement* pElement) const
{
    if (pElement == nullptr)
        return CTooltip();
    // The type name is compared because shields of one kind are made from the same type; which of
    // them is meant is then found by pointer.
    const CString sName = pElement->GetTypeName();
    if (sName == "war_shield")
    {
        // Searches icons and tags in step and stops at the shorter vector, since PlaceRelationRow
        // may have placed fewer icons than there are tags, or none.
        auto find = [&](const std::vector<CIcon*>& apShields, const std::vector<CCountryTag>& aTags) -> CTooltip {
            for (std::size_t i = 0; i < apShields.size() && i < aTags.size(); ++i)
                if (apShields[i] == pElement && aTags[i].NamesCountry())
                    return CTooltip(aTags[i].GetName(), CString());
            return CTooltip();
        };
        const CTooltip war = find(_apWarShields, _aWarTags);
        // War and ally shields share one type, so an empty answer from the war row sends the
        // search on to the allies.
        return war._sText.IsEmpty() ? find(_apAllyShields, _aAllyTags) : war;
    }
    if (sName == "play_button")
        return PlayTooltip();
    if (sName == "shield")
    {
        for (std::size_t i = 0; i < _apBookmarkShields.size() && i < _aBookmarkCountries.size(); ++i)
            if (_apBookmarkShields[i] == pElement && _aBookmarkCountries[i].NamesCountry())
                return CTooltip(Localised("SHORTCUT_SHIELD", "TAG", _aBookmarkCountries[i].GetName()), CString());
        return CTooltip();
    }
    if (sName == "button_kick")
        return CTooltip(Localised("TIP_KICK"), CString());
    if (sName == "button_ban")
        return CTooltip(Localised("TIP_BAN"), CString());
    // Everything below describes the local player's country, which is null as long as none is
    // chosen.
    const CCountry* pPlayer = CountryOf(GetGameState().GetPlayerTag());
    if (sName == "religion_icon")
        return CTooltip(pPlayer != nullptr && pPlayer->GetReligion() != nullptr ? pPlayer->GetReligion()->GetName() : CString(),
                        CString());
    if (sName == "selected_ruler")
    {
        const CMonarch* pMonarch = pPlayer != nullptr ? pPlayer->GetMonarch() : nullptr;
        if (pMonarch == nullptr)
            return CTooltip();
        // Three texts with one value each, joined by spaces into a single line.
        CText adm = Text("COURT_ADM");
        adm.SetArgument("VALUE", pMonarch->GetADM());
        CText dip = Text("COURT_DIP");
        dip.SetArgument("VALUE", pMonarch->GetDIP());
        CText mil = Text("COURT_MIL");
        mil.SetArgument("VALUE", pMonarch->GetMIL());
        return CTooltip(adm.GetString(Language()) + " " + dip.GetString(Language()) + " " + mil.GetString(Language()),
                        CString());
    }
    return CTooltip();
}

// ---- saved games

void CGameSetup::ShowNewGameTab()
{
    // Also called by Show, so it must work however the tabs stand at that moment.
    if (_pWindow == nullptr)
        return;
    const char* const apSaved[] = {"savedgame_tab"};
    const char* const apNew[] = {"newgame_tab"};
    // A joining player's saved-game tab stays disabled.
    if (GetSetupMode() != 2)
        SetButtonsState(_pWindow, apSaved, 1, STATE_UNSELECTED_TAB);
    SetButtonsState(_pWindow, apNew, 1, STATE_SELECTED_TAB);
    if (CWindow* pBookmarks = Sub("bookmarks"))
        pBookmarks->Show();
    if (CWindow* pDate = Sub("datewidget"))
        pDate->Show();
    if (CWindow* pSaves = Sub("save_games"))
        pSaves->Hide();
    // Posted only if a save was loaded, so a plain change of tabs leaves the date and the
    // countries as they are.
    if (GetGameState().IsLoadedGame())
        Post(new CResetGameCommand());
}

void CGameSetup::ShowSavedGameTab()
{
    // Tests the mode itself as well as relying on the disabled tab, so a joining player cannot get
    // to the saves.
    if (_pWindow == nullptr || GetSetupMode() == 2)
        return;
    const char* const apSaved[] = {"savedgame_tab"};
    const char* const apNew[] = {"newgame_tab"};
    SetButtonsState(_pWindow, apSaved, 1, STATE_SELECTED_TAB);
    SetButtonsState(_pWindow, apNew, 1, STATE_UNSELECTED_TAB);
    if (CWindow* pBookmarks = Sub("bookmarks"))
        pBookmarks->Hide();
    if (CWindow* pDate = Sub("datewidget"))
        pDate->Hide();
    CWindow* pSaves = Sub("save_games");
    if (CListBox* pList = List(pSaves, "save_games_list"))
    {
        // The rows are rebuilt from the folder each time the tab is opened, so files added or
        // removed in the meantime are taken into account.
        pList->DeleteAllRows();
        for (const CString& sName : CSystemFactory::ListFiles(SAVE_FOLDER, "qev"))
            pList->AddRow(new CSaveGameEntry(GetOwner()->GetGuiManager(), GetOwner()->GetRootWindow(), sName, this), true);
    }
    if (pSaves != nullptr)
        pSaves->Show();
    _pWindow->SetOwnerName(ELEMENT_NAME);
}

// Makes the check boxes work as a choice of one: the clicked row is marked and the others are
// reset. The old choice and its checksum are dropped first, so if no row matches, the name stays
// empty and LoadSelectedSave does nothing.
void CGameSetup::OnSaveChosen(CCheckBox* pCheckBox)
{
    Post(new CClearBookmarkCommand());
    _sChosenSave = CString();
    _iSaveChecksum = -1;
    if (CListBox* pList = List(Sub("save_games"), "save_games_list"))
        for (CListEntry* pRow : pList->GetRows())
        {
            auto* pEntry = dynamic_cast<CSaveGameEntry*>(pRow);
            if (pEntry == nullptr)
                continue;
            if (pEntry->GetCheckBox() == pCheckBox)
            {
                _sChosenSave = pEntry->GetFileName();
                pEntry->SetSelected(true);
            }
            else
            {
                pEntry->SetSelected(false);
                if (CCheckBox* pOther = pEntry->GetCheckBox())
                    pOther->Reset();
            }
        }
    LoadSelectedSave();
}

// The host passes the save to the transfer, which has to reach the other machines too, while a
// single player loads it here directly. A joining player never loads by this path.
void CGameSetup::LoadSelectedSave()
{
    if (_sChosenSave.IsEmpty() || GetSetupMode() == 2)
        return;
    if (GetSetupMode() == 1)
    {
        _pTransfer->SendSave(_sChosenSave);
        // Read after SendSave, as the checksum belongs to the save just handed over.
        _iSaveChecksum = _pTransfer->GetSaveChecksum();
        return;
    }
    CMouse* pMouse = GetOwner()->GetMouse();
    if (pMouse != nullptr)
        pMouse->SetCursor(1);
    // Stays false when the load throws, so an exception and a plain failure end in the same
    // message. Both are caught here so that the cursor below is set back and the screen is
    // refreshed.
    bool bLoaded = false;
    try
    {
        // The name from the list has no folder, so it is put in front: "a.qev" becomes "save
        // games\a.qev".
        bLoaded = GetGameState().LoadFile(CString(SAVE_FOLDER) + "\\" + _sChosenSave);
    }
    catch (const CException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Error loading savegame: " << exception.GetDescription() << std::endl;
    }
    catch (const std::exception& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Error loading savegame: " << exception.what() << std::endl;
    }
    if (pMouse != nullptr)
        pMouse->SetCursor(0);
    // The game state is where the load left it, whole or not: the window shows that.
    GetGameState().SetScreen(GetOwner());
    RefreshAfterLoad();
    if (!bLoaded)
    {
        ShowSystemLine("LOAD_GAME_FAILED");
        return;
    }
    // The row is looked up again by file name and selected only now, once the load has succeeded.
    if (CListBox* pList = List(Sub("save_games"), "save_games_list"))
        for (CListEntry* pRow : pList->GetRows())
            if (auto* pEntry = dynamic_cast<CSaveGameEntry*>(pRow); pEntry != nullptr && pEntry->GetFileName() == _sChosenSave)
                pEntry->Select();
    ShowSystemLine("SAVE_LOADED");
}
