/*
 * Runs the in-game chat: it picks the recipients, posts the typed line and shows the lines that
 * arrive. Init binds the widgets, the first usable Update adds the listeners for buffer and edit
 * box, and Exit takes everything back. Open builds one entry per player, whose shield tells
 * whether that player is left out: checked means excluded. Send only posts a command; a row
 * appears when the buffer reports a line through OnChatMessage. Entries and players are paired by
 * index, so _apEntries has to follow the order of the player list.
 */
#include "ingame/ingamechat.h"

#include <algorithm>

#include "command/chatmessagecommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/positiontype.h"
#include "ingame/qevidler.h"
#include "lobby/countrychatmessage.h"
#include "render/graphicsobject.h"
#include "session/session.h"
#include "shell/clock.h"

namespace
{
    constexpr const char* CHAT_ROW = "chat_entry";

    // Reads a layout position from the interface types. A missing manager or type, or one of
    // another class, gives 0, 0; for a step this means that the entries are all placed at the same
    // point.
    CIntPair PositionOf(CGuiManager* pManager, const char* pName)
    {
        const auto* pType = pManager != nullptr ? dynamic_cast<const CPositionType*>(pManager->FindType(CString(pName)))
                                                : nullptr;
        return pType != nullptr ? pType->GetPosition() : CIntPair(0, 0);
    }

    CCheckBox* ShieldOf(const CWindow* pEntry) { return pEntry != nullptr ? pEntry->FindCheckBox("shield") : nullptr; }

    // A tag that names no country leaves the sprite as it is.
    void ShowCountry(CGraphicsObject* pSprite, const CCountryTag& tag)
    {
        if (pSprite != nullptr && tag.NamesCountry())
            pSprite->SetOwner(tag.GetIndex());
    }

    // The player's country's relation towards the other; null when either is no country.
    const CRelation* RelationTowards(const CCountryTag& player, const CCountryTag& other)
    {
        const CGameState& state = GetGameState();
        // Both indexes are checked before use: the player's against the number of countries, the
        // other's against the size of that country's relation list.
        if (!player.NamesCountry() || !other.NamesCountry() || player.GetIndex() >= state.GetCountryCount())
            return nullptr;
        const CCountry* pCountry = state.GetCountry(player.GetIndex());
        if (pCountry == nullptr || other.GetIndex() >= static_cast<int>(pCountry->GetRelations().size()))
            return nullptr;
        return pCountry->GetRelation(other);
    }

    // The limit counts bytes, not characters: "Hello" cut to 3 gives "Hel".
    CString Cut(const CString& sText, std::size_t iBytes)
    {
        return sText.Length() > iBytes ? CString(sText.ToStdString().substr(0, iBytes).c_str()) : sText;
    }
}

// The delegates are members, so the addresses given to AddListener are the ones RemoveListener
// gets later.
CInGameChat::CInGameChat(CQevIdler* pController)
    : _pController(pController),
      _NameDelegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CInGameChat::OnPlayerName),
      _CloseDelegate(this, &CInGameChat::Close),
      _AlliesDelegate(this, &CInGameChat::OnAllies),
      _EnemiesDelegate(this, &CInGameChat::OnEnemies),
      _AllDelegate(this, &CInGameChat::OnAll)
{
}

// Exit may have run before; it then finds null pointers and an empty entry list and does nothing
// more. If it has not, the window, list and buffer must still exist here.
CInGameChat::~CInGameChat() { Exit(); }

// Without a menu bar the window and the list stay null, and the other methods check for that. The
// clock is stored first because Now, called at the end, reads it.
void CInGameChat::Init(CWindow* pMenuBar, CClock* pClock)
{
    _pClock = pClock;
    _pWindow = pMenuBar != nullptr ? pMenuBar->FindWindow("chat_window") : nullptr;
    _pList = pMenuBar != nullptr ? dynamic_cast<CListBox*>(pMenuBar->FindListBox("chat_list")) : nullptr;
    if (_pWindow != nullptr)
    {
        const std::pair<const char*, CGuiOwnerDelegate<CInGameChat>*> aButtons[] = {
            {"closebutton", &_CloseDelegate}, {"allies", &_AlliesDelegate}, {"enemies", &_EnemiesDelegate},
            {"all", &_AllDelegate}};
        for (const auto& [pName, pDelegate] : aButtons)
            if (CEngineButton* pButton = _pWindow->FindButton(pName))
                pButton->AddListener(pDelegate);
    }
    _dLastLineTime = Now();
}

// The window and list pointers are cleared last, since GetEditBox, CloseEntries and DeleteRows all
// work through them. Resetting _bListenersInstalled lets a later Update install the listeners
// again.
void CInGameChat::Exit()
{
    if (_pBuffer != nullptr)
        _pBuffer->RemoveListener(this);
    _pBuffer = nullptr;
    if (CGuiEditBox* pEdit = GetEditBox())
        pEdit->RemoveListener(this);
    if (_pWindow != nullptr)
    {
        // Takes each of the four delegates off each button, so the pairing made in Init need not
        // be known here.
        for (const char* pName : {"closebutton", "allies", "enemies", "all"})
            if (CEngineButton* pButton = _pWindow->FindButton(pName))
                for (CGuiOwnerDelegate<CInGameChat>* pDelegate :
                     {&_CloseDelegate, &_AlliesDelegate, &_EnemiesDelegate, &_AllDelegate})
                    pButton->RemoveListener(pDelegate);
    }
    CloseEntries();
    DeleteRows();
    _bListenersInstalled = false;
    _pWindow = nullptr;
    _pList = nullptr;
}

CGuiEditBox* CInGameChat::GetEditBox() const
{
    return _pWindow != nullptr ? _pWindow->FindEditBox("chat_message") : nullptr;
}

// Without a clock the time stands at 0, so rows never grow old and go only when there are too
// many.
double CInGameChat::Now() const { return _pClock != nullptr ? _pClock->Now() : 0.0; }

void CInGameChat::Update(CChatBuffer* pBuffer, bool bUsable)
{
    if (IsOpen())
        _pWindow->BringToFront();
    // The buffer is taken over once, at the first usable call. A different one passed later is
    // ignored until Exit has reset the flag.
    if (bUsable && !_bListenersInstalled)
    {
        _bListenersInstalled = true;
        _pBuffer = pBuffer;
        if (_pBuffer != nullptr)
            _pBuffer->AddListener(this);
        if (CGuiEditBox* pEdit = GetEditBox())
            pEdit->AddListener(this);
    }
    ExpireLines();
}

void CInGameChat::ToggleWindow()
{
    if (IsOpen())
        Close();
    else
        Open();
}

bool CInGameChat::IsOpen() const { return _pWindow != nullptr && _pWindow->IsShown(); }

// The name delegate comes off before the entry is closed, and the pointers are dropped before the
// window removes its added elements. Open relies on this to start from an empty list.
void CInGameChat::CloseEntries()
{
    for (CWindow* pEntry : _apEntries)
    {
        if (pEntry == nullptr)
            continue;
        if (CEngineButton* pName = pEntry->FindButton("name"))
            pName->RemoveListener(&_NameDelegate);
        pEntry->Close();
    }
    _apEntries.clear();
    if (_pWindow != nullptr)
        _pWindow->RemoveAddedElements();
}

void CInGameChat::Open()
{
    if (_pController == nullptr || !_pController->IsMultiplayer() || _pWindow == nullptr)
        return;
    CGuiManager* pManager = _pController->GetGuiManager();
    // The log makes room.
    if (CWindow* pMenuBar = _pController->GetMenuBar())
        if (CWindow* pLog = pMenuBar->FindWindow("messagelog_window"))
            pLog->Hide();
    // The entries anew, for the players of this moment.
    CIntPair position = PositionOf(pManager, "chat_shield_start");
    const CIntPair shortStep = PositionOf(pManager, "chat_shield_offset");
    const CIntPair longStep = PositionOf(pManager, "chat_shield_offset_long");
    CloseEntries();
    const CList<CPlayerRecord>& players = GetGameState().GetPlayers();
    // Few players get the long entry, which has a name button; more than the limit get the short
    // one, and the step between entries changes with it.
    const bool bLong = players.GetCount() <= LONG_ENTRY_LIMIT;
    const char* pType = bLong ? "player_entry" : "short_player_entry";
    for (const CPlayerRecord& player : players)
    {
        // The type is looked up before a window is created from it; without a manager or the type
        // there is no entry.
        CWindow* pEntry = pManager != nullptr && pManager->FindType(CString(pType)) != nullptr
                              ? pManager->CreateWindow(pType, _pController->GetScene())
                              : nullptr;
        if (pEntry == nullptr)
            continue;
        if (CCheckBox* pShield = ShieldOf(pEntry))
            ShowCountry(pShield->GetSprite(), player.GetTag());
        if (bLong)
            if (CEngineButton* pName = pEntry->FindButton("name"))
            {
                pName->SetText(player.GetName(), CString());
                pName->AddListener(&_NameDelegate);
            }
        _pWindow->AddChildWindow(CString("player_") + CString(player.GetMachineId()), pEntry);
        // Positions add up from the start: with a start of 10, 20 and a step of 0, 30, the third
        // entry stands at 10, 80.
        pEntry->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
        const CIntPair& step = bLong ? longStep : shortStep;
        position = CIntPair(position.x + step.x, position.y + step.y);
        pEntry->SetOwnerName(CString(OWNER_NAME));
        _apEntries.push_back(pEntry);
    }
    // The line goes in at once.
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    _pWindow->Show();
    for (CWindow* pEntry : _apEntries)
        pEntry->Show();
    _pWindow->BringToFront();
    if (CGuiEditBox* pEdit = GetEditBox())
    {
        // Focus is set in two places, in the manager and on the edit box itself; Close clears
        // both.
        if (pManager != nullptr)
            pManager->SetFocus(pEdit);
        pEdit->SetFocus();
    }
    // The diplomatic icons above the chat.
    _pController->OnChatWindowMoved();
}

void CInGameChat::Close()
{
    if (_pController != nullptr)
        _pController->ToggleMessageLog();
    if (CGuiEditBox* pEdit = GetEditBox())
    {
        pEdit->ClearFocus();
        // The manager's focus is cleared only if this edit box holds it, so that another widget
        // does not lose its focus.
        if (_pController != nullptr && _pController->GetGuiManager() != nullptr
            && _pController->GetGuiManager()->GetFocus() == pEdit)
            _pController->GetGuiManager()->SetFocus(nullptr);
    }
    if (_pWindow != nullptr)
        _pWindow->Hide();
    if (_pController != nullptr)
        _pController->OnChatWindowMoved();
}

// Unchecks the shields of the players the predicate accepts and checks the rest. The predicate
// gets a null relation when either side has no country or the relation is out of range. For a
// player as FRA, allied to ENG and at war with SPA, OnAllies leaves FRA and ENG unchecked and
// checks SPA.
template <typename FIncluded>
void CInGameChat::SetShields(FIncluded included)
{
    const CCountryTag player = _pController != nullptr ? _pController->GetPlayerTag() : CCountryTag();
    std::size_t i = 0;
    for (const CPlayerRecord& record : GetGameState().GetPlayers())
    {
        if (i >= _apEntries.size())
            break;
        // The index moves on even if the entry has no shield, which keeps the following entries
        // paired with their players.
        CCheckBox* pShield = ShieldOf(_apEntries[i++]);
        if (pShield == nullptr)
            continue;
        const CCountryTag other = record.GetTag();
        // The other tag must name a country first, so that two tags without one do not pass for
        // the same country.
        const bool bOwn = other.NamesCountry() && other.GetIndex() == player.GetIndex();
        if (bOwn || included(RelationTowards(player, other)))
            pShield->Uncheck();
        else
            pShield->Check();
    }
}

void CInGameChat::OnAllies()
{
    SetShields([](const CRelation* pRelation) { return pRelation != nullptr && pRelation->HasAlliance(); });
}

void CInGameChat::OnEnemies()
{
    SetShields([](const CRelation* pRelation) { return pRelation != nullptr && pRelation->IsAtWar(); });
}

// Accepts a null relation too, so players without a country are included here, unlike with the
// allies and enemies buttons.
void CInGameChat::OnAll()
{
    SetShields([](const CRelation*) { return true; });
}

void CInGameChat::OnPlayerName(CGuiElement* pWidget)
{
    for (CWindow* pEntry : _apEntries)
    {
        // The null test on the widget matters: an entry without a name button returns null from
        // FindButton and would otherwise match a null widget.
        if (pEntry == nullptr || pWidget == nullptr || pEntry->FindButton("name") != pWidget)
            continue;
        if (CCheckBox* pShield = ShieldOf(pEntry))
        {
            if (pShield->IsChecked())
                pShield->Uncheck();
            else
                pShield->Check();
        }
        return;
    }
}

// Finds the player whose shield is this very widget, compared by address. A widget that is no
// shield of an entry gets an empty tooltip.
CTooltip CInGameChat::GetPlayerTooltip(const CGuiElement& widget) const
{
    std::size_t i = 0;
    for (const CPlayerRecord& record : GetGameState().GetPlayers())
    {
        if (i >= _apEntries.size())
            break;
        const CCheckBox* pShield = ShieldOf(_apEntries[i++]);
        if (pShield == nullptr || pShield != &widget)
            continue;
        CTooltip tooltip(record.GetName() + "(" + record.GetTag().GetName() + ")", CString());
        const CPoint16 at = _pController != nullptr ? _pController->GetElementPosition(*pShield) : pShield->GetPosition();
        tooltip._nX = at.x;
        // Placed 40 above the shield: a shield at 300 gives 260.
        tooltip._nY = static_cast<std::int16_t>(at.y - 40);
        return tooltip;
    }
    return CTooltip();
}

CString CInGameChat::BoundLine(const CString& sText) { return CChatMessage::BoundText(sText); }

// A player is a recipient unless the shield is checked; an entry without a shield counts as a
// recipient. The line is private when anybody was left out: with four entries and one checked, 3
// is below 4, while with none checked 4 is not, and the line is public.
CList<CString> CInGameChat::GetRecipients(bool& bPrivate) const
{
    CList<CString> asRecipients;
    std::size_t i = 0;
    for (const CPlayerRecord& record : GetGameState().GetPlayers())
    {
        if (i >= _apEntries.size())
            break;
        const CCheckBox* pShield = ShieldOf(_apEntries[i++]);
        if (pShield == nullptr || !pShield->IsChecked())
            asRecipients.AddTail(record.GetName());
    }
    bPrivate = asRecipients.GetCount() < static_cast<int>(_apEntries.size());
    return asRecipients;
}

void CInGameChat::Send()
{
    CGuiEditBox* pEdit = GetEditBox();
    if (pEdit == nullptr || _pController == nullptr)
        return;
    const CString sText = BoundLine(pEdit->GetRawText());
    const CPlayerRecord& sender = GetGameState().FindLocalPlayer();
    bool bPrivate = false;
    // The recipients are read from the shields before the chat window is closed below.
    const CList<CString> asRecipients = GetRecipients(bPrivate);
    const CCountryTag country = sender.GetTag();
    const CString sCountry = country.NamesCountry() ? country.GetName() : CString();
    // A sender without a country goes out with index -1 and an empty country name; OnChatMessage
    // then leaves the shield icon alone.
    auto* pLine = new CCountryChatMessage(country.NamesCountry() ? country.GetIndex() : -1, sCountry, sText,
                                          sender.GetName(), asRecipients, bPrivate);
    auto* pCommand = new CChatMessageCommand(pLine, CChatBuffer::GAME_CHAT_ID);
    // A posted command is left to the session; with no session to take it, it is deleted here.
    if (CSession* pSession = _pController->GetSession())
        pSession->PostCommand(pCommand);
    else
        delete pCommand;
    pEdit->SetText(CString());
    pEdit->RefreshText();
    _pController->CloseChatWindow();
}

void CInGameChat::OnEnter(CEditBox&) { Send(); }

void CInGameChat::OnChatMessage(const CChatMessage& line)
{
    // Lines of another message class are ignored.
    const auto* pLine = dynamic_cast<const CCountryChatMessage*>(&line);
    if (pLine == nullptr || _pController == nullptr)
        return;
    // Only for its sender and its recipients.
    const CString& sLocal = GetGameState().FindLocalPlayer().GetName();
    // An empty local name matches nobody; otherwise it would equal an empty sender or recipient
    // name.
    bool bMine = !sLocal.IsEmpty() && pLine->GetUser() == sLocal;
    for (const CString& sRecipient : pLine->GetUserList())
        bMine = bMine || (!sLocal.IsEmpty() && sRecipient == sLocal);
    if (!bMine)
        return;
    // A row of the line in the list.
    const CString sText = Cut(pLine->GetChatText(), MAX_SHOWN_BYTES);
    if (_pList != nullptr)
    {
        auto* pRow = new CListEntry(_pController->GetGuiManager(), _pController->GetScene(), CString(CHAT_ROW));
        if (CWindow* pRowWindow = pRow->GetWindow())
        {
            CInstantTextBox* pText = pRowWindow->FindInstantTextBox("text");
            if (pText != nullptr)
                pText->SetText(sText);
            // The first literal is split after the hex escape because b is a hex digit and would
            // be read as part of it.
            if (CInstantTextBox* pShadow = pRowWindow->FindInstantTextBox("text_shadow"))
                pShadow->SetText(CString("\xA7" "b") + sText + "\xA7" "W");
            if (pText != nullptr)
            {
                const CPoint16 size = pRowWindow->GetWindowSize();
                // The text has to be set before it is measured. The row grows to the text height
                // plus 1 and never shrinks: a row 16 high with text of 31 becomes 32, and the
                // width stays.
                const std::int32_t iNeeded = pText->GetTextSize().y + 1;
                if (size.y < iNeeded)
                    pRowWindow->SetWindowSize(size.x, static_cast<std::int16_t>(iNeeded));
            }
            if (CIcon* pShield = pRowWindow->FindIcon("shield"))
            {
                const CCountryDatabase* pCountries = PeekCountryDatabase();
                // Lets through only indexes from 1 up to below the database's count, so the -1 of
                // a sender without a country sets no shield.
                if (pLine->GetIdentity() > 0 && pCountries != nullptr && pLine->GetIdentity() < pCountries->GetCount())
                    ShowCountry(pShield->GetSprite(), pCountries->GetTag(pLine->GetIdentity()));
            }
        }
        _pList->AddRow(pRow, true);
        _pList->Show();
    }
    // A game message of the line.
    if (CMessageTypeDatabase* pTypes = GetMessageTypeDatabase())
    {
        // Dispatched even if there is no list, with the same shortened text as the row.
        CList<CMessageValue> values;
        values.AddTail(CMessageValue::Plain("TEXT", sText));
        pTypes->Dispatch<CMessageTypeDatabase>(
            CMessage(pTypes->Find("CHATMESSAGE"), values, _pController->GetPlayerTag(), nullptr, CCountryTag(),
                     CString(), CId()),
            pTypes, nullptr);
    }
    // A new line restarts the waiting time for all rows, the first one included.
    _dLastLineTime = Now();
    if (_pList != nullptr)
        _pList->ScrollToStart();
}

// Removes at most one row per call, when there are more rows than the limit or the time since the
// last line or removal exceeds the lifetime. With a limit of 10 and 12 rows, two calls bring the
// list down to 10.
void CInGameChat::ExpireLines()
{
    if (_pList == nullptr)
        return;
    if (_pList->GetRowCount() == 0)
    {
        // While the list is empty the time is kept current, so idle time does not count against
        // the next row.
        _dLastLineTime = Now();
        return;
    }
    // Fractions are dropped and the comparison is strict: with a lifetime of 10, an elapsed 10.9
    // counts as 10 and the row stays; at 11 it goes.
    const std::int64_t iElapsed = static_cast<std::int64_t>(Now() - _dLastLineTime);
    const std::size_t iMax = _pBuffer != nullptr ? _pBuffer->GetLimit() : CChatBuffer::MAX_STORED_LINES;
    if (static_cast<std::size_t>(_pList->GetRowCount()) <= iMax && iElapsed <= static_cast<std::int64_t>(LINE_LIFETIME))
        return;
    CListEntry* pOldest = nullptr;
    // Takes just the first row of the list.
    for (CListEntry* pRow : _pList->GetRows())
    {
        pOldest = pRow;
        break;
    }
    if (pOldest != nullptr)
    {
        // The row is out of the list before it is deleted, so the list holds no pointer to a
        // deleted row.
        _pList->RemoveRow(pOldest, true);
        delete pOldest;
    }
    // The next row gets a full lifetime of its own, so old rows leave one by one rather than
    // together.
    _dLastLineTime = Now();
}

void CInGameChat::DeleteRows()
{
    if (_pList != nullptr)
        _pList->DeleteAllRows();
}
