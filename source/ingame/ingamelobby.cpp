/*
 * Builds the lobby's rows from the game's player records and keeps a list of awaited names, which
 * decides whether the start button is usable. The constructor puts every record's name on that
 * list. OnPlayerConnected and KickPlayer take names off, and OnPlayerLeft puts them back. Update
 * must run each frame: it drives a client's cycle of waiting, probing and connecting, and
 * refreshes the start button. The session object begins as the lobby's property and passes to the
 * screen just before a client connects, or right after the host has; _bSessionOwned records which
 * side must delete it.
 */
#include "ingame/ingamelobby.h"

#include <algorithm>

#include "command/addplayercommand.h"
#include "command/chatmessagecommand.h"
#include "command/playerconnectedcommand.h"
#include "command/startgamecommand.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "frontend/chatlog.h"
#include "frontend/networkports.h"
#include "gamestate/gamestate.h"
#include "gamestate/playerrecord.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/multispritebutton.h"
#include "lobby/standardchatmessage.h"
#include "lobby/systemmessage.h"
#include "render/graphicsobject.h"
#include "session/hostprobe.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"
#include "qevapplication.h"

const char* const CInGameLobbyPlayerEntry::TEMPLATE = "ingame_multiplayer_entry";

namespace
{
    const char* const WINDOW_TYPE = "ingame_lobby_window";
    const char* const CHAT_ROW = "ingame_lobby_chat_text";
}

// ---- the row

CInGameLobbyPlayerEntry::CInGameLobbyPlayerEntry(CGuiManager* pManager, CScene* pParent, bool bNoKick, const CString& sName)
    : CListEntry(pManager, pParent, TEMPLATE), _bNoKick(bNoKick), _sName(sName)
{
}

// The base call comes first so that the hide has the last word on the kick button. Showing a row
// any other way would skip this step.
void CInGameLobbyPlayerEntry::Show()
{
    CListEntry::Show();
    if (CEngineButton* pKick = GetKickButton(); pKick != nullptr && _bNoKick)
        pKick->Hide();
}

// Null when the row has no window or its window has no such button, so callers test the result
// before use.
CEngineButton* CInGameLobbyPlayerEntry::GetKickButton() const
{
    return GetWindow() != nullptr ? GetWindow()->FindButton("button_kick") : nullptr;
}

CEngineButton* CInGameLobbyPlayerEntry::GetShield() const
{
    return GetWindow() != nullptr ? GetWindow()->FindButton("player_shield") : nullptr;
}

// ---- the lobby

CCountryTag CInGameLobby::ShieldTag(const CCountryTag& tag)
{
    if (tag.NamesCountry())
        return tag;
    // Without a country database the tag still reads "REB", but its index is 0 instead of the one
    // the database would give.
    CCountryDatabase* pCountries = GetCountryDatabase();
    return pCountries != nullptr ? pCountries->FindTag("REB") : CCountryTag("REB", 0);
}

CInGameLobby::CInGameLobby(const CGameLaunchInfo& startInfo, CChatBuffer* pChat, SController controller)
    : _pChat(pChat),
      _Controller(std::move(controller)),
      _StartInfo(startInfo),
      _GameInfo(startInfo.GetGameInfo()),
      _EditListener(this),
      _KickDelegate(this),
      _StartDelegate(this, &CInGameLobby::OnStartClicked),
      _BackDelegate(this, &CInGameLobby::OnBackClicked)
{
    // The playerconnected commands posted below carry this same id, so the lobby registers under
    // it before any of them is posted.
    Register(GetFixedId(), CString());
    _KickDelegate.SetValueChange(&CInGameLobby::OnKickClicked);
    if (_Controller._pGuiManager != nullptr && _Controller._pGuiManager->FindType(WINDOW_TYPE) != nullptr)
        _pWindow = _Controller._pGuiManager->CreateWindow(WINDOW_TYPE, _Controller._pRoot);
    if (_pWindow != nullptr)
        _pWindow->Hide();

    // MakeSession builds from _GameInfo, so the port and the name are set before it is called. A
    // client's later replacement sessions reuse the same values.
    _GameInfo.SetPort(static_cast<std::int32_t>(CNetworkGamePorts::GetInGamePort()));
    _GameInfo.SetSessionName("ingame_session");
    MakeSession();
    // Being host is read from the session itself, so the session must exist by now. The row loop
    // and the connection step below both depend on this flag.
    _bHost = _pSession->HasAuthority();
    if (_pChat != nullptr)
        _pChat->AddListener(this);

    // This machine's player is the one the screen was launched for.
    const CString sLocal = _StartInfo.GetPlayerName();
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
    {
        // The local player's name goes on the list too. It comes off like the others, when
        // OnPlayerConnected is called for it.
        _asAwaited.push_back(player.GetName());
        // A kick button needs both a host and a row for somebody else. On the host Ann, Ann's row
        // gives !(true && false) = true, no kick, and Bob's gives !(true && true) = false, kick
        // allowed. On a client every row gives true.
        const bool bNoKick = !(_bHost && !(player.GetName() == sLocal));
        auto* pRow = new CInGameLobbyPlayerEntry(_Controller._pGuiManager, _Controller._pRoot, bNoKick, player.GetName());
        if (CWindow* pRowWindow = pRow->GetWindow())
            if (CInstantTextBox* pName = pRowWindow->FindInstantTextBox("name"))
                pName->SetText(player.GetName());
        if (CEngineButton* pShield = pRow->GetShield())
        {
            if (auto* pFlag = dynamic_cast<CMultiSpriteButton*>(pShield); pFlag != nullptr && pFlag->GetDisplayObject() != nullptr)
                pFlag->GetDisplayObject()->SetOwner(ShieldTag(player.GetTag()).GetIndex());
            pShield->SetState(STATE_AWAITED);
        }
        if (CEngineButton* pKick = pRow->GetKickButton())
            pKick->AddListener(&_KickDelegate);
        // The list takes the row over. With no list nobody would own it, so it is deleted here,
        // while the name stays awaited.
        if (CListBox* pList = List("multiplayer_list"))
            pList->AddRow(pRow, true);
        else
            delete pRow;
    }
    if (GetSystemFactory() != nullptr)
        _pClock.reset(GetSystemFactory()->CreateClock());
    // The clock runs from construction, so a client's first probe starts once more than
    // PROBE_INTERVAL seconds have passed. With no clock Update starts no probe.
    if (_pClock != nullptr)
        _pClock->Start();
    if (CGuiEditBox* pEdit = _pWindow != nullptr ? _pWindow->FindEditBox("lobby_chat_edit") : nullptr)
        pEdit->AddListener(&_EditListener);

    if (_bHost)
    {
        _pSession->Connect(0);
        // Ownership is given up before the hand-over, so that the destructor does not delete a
        // session that now belongs to the screen.
        _bSessionOwned = false;
        _Controller._SetSession(_pSession);
        // The host announces its own player with the same command that a client posts after
        // connecting, so both go through OnPlayerConnected.
        Post(new CPlayerConnectedCommand(sLocal, static_cast<std::int32_t>(_pSession->GetMachineId()), true, GetFixedId()));
        if (CEngineButton* pStart = _pWindow != nullptr ? _pWindow->FindButton("start_button") : nullptr)
            pStart->AddListener(&_StartDelegate);
        StatusLine("WAITING_FOR_PLAYERS");
    }
    else
        StatusLine("CONNECTING");
    if (CEngineButton* pBack = _pWindow != nullptr ? _pWindow->FindButton("back_button") : nullptr)
        pBack->AddListener(&_BackDelegate);
}

// Takes the lobby out of everything that could still call it: the chat buffer, the session, the
// edit box and the buttons. A session already handed to the screen only loses its listener; one
// still owned is disconnected and deleted.
CInGameLobby::~CInGameLobby()
{
    if (_pChat != nullptr)
        _pChat->RemoveListener(this);
    if (_pSession != nullptr)
    {
        _pSession->RemoveListener(this);
        if (_bSessionOwned)
        {
            _pSession->Disconnect(0);
            delete _pSession;
        }
    }
    if (_pWindow != nullptr)
    {
        if (CGuiEditBox* pEdit = _pWindow->FindEditBox("lobby_chat_edit"))
            pEdit->RemoveListener(&_EditListener);
        for (const char* pName : {"start_button", "back_button"})
            if (CEngineButton* pButton = _pWindow->FindButton(pName))
            {
                pButton->RemoveListener(&_StartDelegate);
                pButton->RemoveListener(&_BackDelegate);
            }
        // The kick buttons belong to the rows' windows, so the delegate is removed while the rows
        // still exist, before DeleteAllRows below.
        for (CInGameLobbyPlayerEntry* pRow : GetRows())
            if (CEngineButton* pKick = pRow->GetKickButton())
                pKick->RemoveListener(&_KickDelegate);
        for (const char* pName : {"multiplayer_list", "chatlog"})
            if (CListBox* pList = List(pName))
                pList->DeleteAllRows();
        _pWindow->Hide();
        _pWindow->Close();
    }
}

void CInGameLobby::MakeSession()
{
    _pSession = new CSession(_GameInfo);
    _bSessionOwned = true;
    _pSession->AddListener(this);
}

// Replaces the running clock and starts the new one from the caller's state. Passing null leaves
// the lobby without a clock, and a client then begins no further probes.
void CInGameLobby::SetClock(std::unique_ptr<CClock> pClock)
{
    _pClock = std::move(pClock);
    if (_pClock != nullptr)
        _pClock->Start();
}

CListBox* CInGameLobby::List(const char* pName) const
{
    return _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox(pName)) : nullptr;
}

// Returns a separate vector of pointers, so a caller may take a row out of the list during its
// loop. The pointer to a deleted row must not be used afterwards.
std::vector<CInGameLobbyPlayerEntry*> CInGameLobby::GetRows() const
{
    std::vector<CInGameLobbyPlayerEntry*> apRows;
    if (CListBox* pList = List("multiplayer_list"))
        for (CListEntry* pRow : pList->GetRows())
            if (auto* pEntry = dynamic_cast<CInGameLobbyPlayerEntry*>(pRow))
                apRows.push_back(pEntry);
    return apRows;
}

CInGameLobbyPlayerEntry* CInGameLobby::FindRow(const CString& sName) const
{
    for (CInGameLobbyPlayerEntry* pRow : GetRows())
        if (pRow->GetName() == sName)
            return pRow;
    return nullptr;
}

std::vector<CString> CInGameLobby::GetChatLines() const { return ChatRowTexts(List("chatlog")); }

// Takes ownership of the command: the session receives it, or it is deleted here when there is no
// session.
void CInGameLobby::Post(CCommand* pCommand)
{
    if (_pSession != nullptr)
        _pSession->PostCommand(pCommand);
    else
        delete pCommand;
}

// Looks the key up in this machine's language, then writes the text to the log and to the lobby's
// own chat list. Nothing is posted, so other machines do not see the line.
void CInGameLobby::StatusLine(const char* pKey)
{
    const CString sText = CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "In-game lobby: " << sText << std::endl;
    AddChatLine(CSystemMessage(sText));
}

// ---- showing and the frame

void CInGameLobby::Show()
{
    if (_pWindow == nullptr)
        return;
    _pWindow->Show();
    if (CGuiElement* pBackground = _pWindow->FindChild("background"))
        pBackground->Show();
    // Rows are shown one by one through their own Show, which hides the kick button again where a
    // row may not have one.
    for (CInGameLobbyPlayerEntry* pRow : GetRows())
        pRow->Show();
    if (CGuiEditBox* pEdit = _pWindow->FindEditBox("lobby_chat_edit"))
        pEdit->RequestFocus();
}

void CInGameLobby::Hide()
{
    if (_pWindow == nullptr)
        return;
    _pWindow->Hide();
    if (CGuiElement* pBackground = _pWindow->FindChild("background"))
        pBackground->Hide();
}

// A client is in one of two phases: a probe is running and is serviced each frame, or the clock is
// counting towards the next one. Both end for good once _bConnected is set. The second half
// refreshes the start button and is skipped when there is none.
void CInGameLobby::Update()
{
    if (!_bHost && !_bConnected && _pSession != nullptr)
    {
        if (_bProbing)
        {
            // The probe is the session's polled step: its update services it.
            _pSession->Update();
            if (!IsProbingHost(*_pSession))
            {
                _bProbing = false;
                AfterProbe(GetProbedHostKind(*_pSession));
                if (_pClock != nullptr)
                {
                    // The restart follows AfterProbe, so time spent in a blocking connection
                    // attempt does not count towards the next interval.
                    _pClock->Reset();
                    _pClock->Start();
                }
            }
        }
        else if (_pClock != nullptr && _pClock->Now() > PROBE_INTERVAL)
        {
            _pClock->Stop();
            _pClock->Reset();
            StatusLine("LOOKING_FOR_HOST");
            if (StartHostProbe(*_pSession))
                _bProbing = true;
            else
            {
                // The probe could not be started. Kind 0 is not HOST_TYPE, so AfterProbe returns
                // at once, and the clock, stopped and reset above, starts a new interval.
                AfterProbe(0);
                _pClock->Start();
            }
        }
    }
    CEngineButton* pStart = _pWindow != nullptr ? _pWindow->FindButton("start_button") : nullptr;
    if (pStart == nullptr)
        return;
    if (!_bHost)
        pStart->Hide();
    if (_bHost && _asAwaited.empty())
    {
        // Only the awaited state is replaced by 0; any other state the button has at this moment
        // is left alone, although this runs every frame.
        if (pStart->GetState() == STATE_AWAITED)
            pStart->SetState(0);
    }
    else if (!_asAwaited.empty())
        pStart->SetState(STATE_AWAITED);
}

// Acts on a finished probe. An answer of another kind, or a host with another version, changes
// nothing, so Update tries again after the interval. Otherwise the session goes to the screen and
// connects, with three outcomes: connected, banned, or failed and replaced by a new session.
void CInGameLobby::AfterProbe(std::uint32_t iKind)
{
    if (iKind != static_cast<std::uint32_t>(HOST_TYPE))
        return;
    if (_pSession->GetState() == CSession::_STATE_VERSION_MISMATCH_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "In-game lobby: the host runs another version." << std::endl;
        return;
    }
    CSession* pSession = _pSession;
    // Cleared before the screen gets the session, as on the host, so that there is one owner at a
    // time.
    _bSessionOwned = false;
    _Controller._SetSession(pSession);
    StatusLine("CONNECTING");
    const bool bConnected = pSession->Connect(0);
    if (bConnected && pSession->GetState() != CSession::_STATE_BANNED_)
    {
        pSession->RequestSynch();
        Post(new CPlayerConnectedCommand(_StartInfo.GetPlayerName(), static_cast<std::int32_t>(pSession->GetMachineId()),
                                         true, GetFixedId()));
        StatusLine("CONNECTED");
        _bConnected = true;
        return;
    }
    if (pSession->GetState() == CSession::_STATE_BANNED_)
    {
        StatusLine("BANNED");
        // Set for a banned machine as well, because this flag is what stops Update from probing
        // again.
        _bConnected = true;
        return;
    }
    // A failed connection: a fresh session, the next attempt after the interval.
    pSession->RemoveListener(this);
    // The old session is closed while its pointer is still valid. Then _pSession is cleared, the
    // screen receives a different session in its place, and MakeSession gives the lobby one of its
    // own for the next probe.
    pSession->Disconnect(3000);
    _pSession = nullptr;
    _Controller._SetSession(CQevApplication::MakeInitialSession());
    MakeSession();
}

// ---- the players

void CInGameLobby::OnPlayerConnected(const CString& sName, std::int32_t iMachineId)
{
    // A name leaves the list at its first report, so a second machine reporting the same name is
    // also turned away here.
    if (std::find(_asAwaited.begin(), _asAwaited.end(), sName) == _asAwaited.end())
    {
        // Nobody of that name is awaited: the machine is not let in.
        CLogStream(__FILE__, __LINE__, _LOG_GAME_)
            << "In-game lobby: machine " << iMachineId << " reported " << sName << ", who is not awaited." << std::endl;
        if (_pSession != nullptr && iMachineId >= 0)
        {
            _pSession->BanMachine(static_cast<std::uint32_t>(iMachineId));
            _pSession->KickMachine(static_cast<std::uint32_t>(iMachineId));
        }
        return;
    }
    CGameState& state = GetGameState();
    // The record by its name; its machine id is the set-up's until now, one per machine.
    CPlayerRecord* pRecord = nullptr;
    for (const CPlayerRecord& player : state.GetPlayers())
        if (player.GetName() == sName)
        {
            pRecord = state.FindPlayerToChange(player.GetMachineId());
            break;
        }
    // The record was looked up again by machine id, so its name is compared once more before it is
    // overwritten. A mismatch leaves the record and the awaited list as they were.
    if (pRecord == nullptr || !(pRecord->GetName() == sName))
        return;
    *pRecord = CPlayerRecord(pRecord->GetName(), iMachineId, pRecord->GetTag(), pRecord->GetFlag());
    _asAwaited.erase(std::find(_asAwaited.begin(), _asAwaited.end(), sName));
    // The sign is tested before the cast: -1 would otherwise become 4294967295 and be compared as
    // if it were a real machine id.
    if (_pSession != nullptr && iMachineId >= 0 && static_cast<std::uint32_t>(iMachineId) == _pSession->GetMachineId())
        state.SetPlayerTag(pRecord->GetTag());
    if (CInGameLobbyPlayerEntry* pRow = FindRow(sName))
        if (CEngineButton* pShield = pRow->GetShield())
            pShield->SetState(STATE_HERE);
    if (_asAwaited.empty())
        StatusLine("ALL_PLAYERS_HERE");
}

bool CInGameLobby::IsAwaited(const CString& sName) const
{
    return std::find(_asAwaited.begin(), _asAwaited.end(), sName) != _asAwaited.end();
}

void CInGameLobby::OnPlayerLeft(const CString& sName, std::int32_t)
{
    bool bKnown = false;
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
        bKnown = bKnown || player.GetName() == sName;
    if (!bKnown)
        return;
    // OnPlayerConnected erases one occurrence only, so a second copy of the name would keep the
    // lobby waiting after the player had returned.
    if (std::find(_asAwaited.begin(), _asAwaited.end(), sName) == _asAwaited.end())
        _asAwaited.push_back(sName);
    if (CInGameLobbyPlayerEntry* pRow = FindRow(sName))
        if (CEngineButton* pShield = pRow->GetShield())
            pShield->SetState(STATE_AWAITED);
}

void CInGameLobby::OnKickClicked(CGuiElement* pButton)
{
    for (CInGameLobbyPlayerEntry* pRow : GetRows())
        if (pButton != nullptr && pRow->GetKickButton() == pButton)
        {
            // The name is copied because KickPlayer deletes the row that holds it and still needs
            // the name for its command afterwards. The return follows for the same reason: pRow is
            // gone.
            KickPlayer(CString(pRow->GetName()));
            return;
        }
}

// Removes the player from the awaited list first, so a missing player can no longer hold up the
// start. Without a record or a row it stops there. Otherwise it deletes the row, bans and kicks
// the machine if its id is not negative, and posts the addplayer command with false.
void CInGameLobby::KickPlayer(const CString& sName)
{
    const auto it = std::find(_asAwaited.begin(), _asAwaited.end(), sName);
    if (it != _asAwaited.end())
    {
        _asAwaited.erase(it);
        if (_asAwaited.empty())
            StatusLine("ALL_PLAYERS_HERE");
    }
    const CPlayerRecord* pRecord = nullptr;
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
        if (player.GetName() == sName)
        {
            pRecord = &player;
            break;
        }
    CInGameLobbyPlayerEntry* pRow = FindRow(sName);
    if (pRecord == nullptr || pRow == nullptr)
        return;
    const std::int32_t iMachine = pRecord->GetMachineId();
    // The row must survive its removal from the list, since its button is still detached and its
    // window hidden before it is deleted here.
    if (CListBox* pList = List("multiplayer_list"))
        pList->RemoveRow(pRow, true);
    if (CEngineButton* pKick = pRow->GetKickButton())
        pKick->RemoveListener(&_KickDelegate);
    pRow->Hide();
    delete pRow;
    if (_pSession != nullptr && iMachine >= 0)
    {
        _pSession->BanMachine(static_cast<std::uint32_t>(iMachine));
        _pSession->KickMachine(static_cast<std::uint32_t>(iMachine));
    }
    Post(new CAddPlayerCommand(sName, iMachine, false));
}

// ---- the session's events

void CInGameLobby::OnSessionEvent(std::int32_t iEvent)
{
    switch (iEvent)
    {
    case _EVENT_MACHINE_LOST_:
        if (_pSession == nullptr)
            return;
        for (std::uint32_t iMachine : _pSession->TakeLostMachines())
        {
            const CPlayerRecord record = GetGameState().FindPlayer(static_cast<std::int32_t>(iMachine));
            // A record with machine id -1 means that no player belongs to the lost machine, so
            // there is nobody to report.
            if (record.GetMachineId() == -1)
                continue;
            StatusLine("LOST_PLAYER");
            // The awaited list is not changed here; the loss is posted as a command with false,
            // and OnPlayerLeft is what puts a name back on the list.
            Post(new CPlayerConnectedCommand(record.GetName(), record.GetMachineId(), false, GetFixedId()));
        }
        return;
    case _EVENT_SERVER_LOST_:
        StatusLine("SERVER_LOST");
        _asAwaited.clear();
        return;
    case _EVENT_KICKED_:
        StatusLine("BANNED");
        return;
    default:
        return;
    }
}

// ---- the chat and the buttons

void CInGameLobby::AddChatLine(const CChatMessage& line)
{
    CListBox* pChat = List("chatlog");
    if (pChat == nullptr)
        return;
    // The list is held to the chat buffer's own limit, or to the default number of stored lines
    // when the lobby has no buffer. _pWindow needs no test below, since List finds nothing without
    // it.
    const std::size_t iLimit = _pChat != nullptr ? _pChat->GetLimit() : CChatBuffer::MAX_STORED_LINES;
    AppendChatRow(_Controller._pGuiManager, _Controller._pRoot, pChat, CHAT_ROW, line.GetChatText(), iLimit,
                  _pWindow->IsShown());
    if (_pWindow->IsShown())
        pChat->Show();
    pChat->ScrollToEnd();
}

// The line is not added to the chat list here; it appears when it comes back through
// OnChatMessage. The edit box is emptied even when there is no session and the command is deleted.
void CInGameLobby::SendChatLine()
{
    CGuiEditBox* pEdit = _pWindow != nullptr ? _pWindow->FindEditBox("lobby_chat_edit") : nullptr;
    CSession* pSession = _Controller._GetSession ? _Controller._GetSession() : nullptr;
    if (pEdit == nullptr)
        return;
    const CString sName = _StartInfo.GetPlayerName();
    auto* pCommand = new CChatMessageCommand(new CStandardChatMessage(CChatMessage::BoundText(pEdit->GetRawText()), sName), CChatBuffer::GAME_CHAT_ID);
    if (pSession != nullptr)
        pSession->PostCommand(pCommand);
    else
        delete pCommand;
    pEdit->SetText(CString());
    pEdit->RefreshText();
}

void CInGameLobby::OnStartClicked()
{
    // The button's state is refreshed only in Update, so a click may arrive before it shows a
    // change. This test is what actually holds back the start.
    if (!_bHost || !_asAwaited.empty())
        return;
    Post(new CStartGameCommand());
    if (_pSession != nullptr)
        _pSession->RemoveListener(this);
}

void CInGameLobby::OnBackClicked()
{
    if (_Controller._EndGame)
        _Controller._EndGame();
}

void CInGameLobby::OnGameStarted()
{
    _bStarted = true;
    // The destructor calls RemoveListener again, so the buffer must accept the removal of a
    // listener it no longer has.
    if (_pChat != nullptr)
        _pChat->RemoveListener(this);
}
