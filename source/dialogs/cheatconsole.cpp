/*
 * Takes a typed line from the edit box, splits it into words and carries out the command named by
 * the first, answering with lines in the list box. OnEnter leads to Execute, which empties the box
 * and passes the text to Run; event, tag and fullscreen have methods of their own. Many changes to
 * the game go out as commands to the running screen, while fog, pirates, events and the display
 * mode are handled by direct calls. The widgets come from the GUI manager, so the destructors
 * check that this manager is still the current one before closing them.
 */
#include "dialogs/cheatconsole.h"

#include <sstream>

#include "command/cheatcommand.h"
#include "command/setcontrollercommand.h"
#include "country/country.h"
#include "country/distributionsetting.h"
#include "database/countrydatabase.h"
#include "database/technologydatabase.h"
#include "database/technologytable.h"
#include "event/event.h"
#include "event/eventmanager.h"
#include "event/eventscope.h"
#include "foundation/idregistry.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "province/port.h"
#include "province/province.h"
#include "render/graphics.h"
#include "session/session.h"
#include "shell/qevsettings.h"

namespace
{
    // Without a country database the answer is a default tag, so callers test the tag before they
    // use it.
    CCountryTag FindTag(const CString& sText)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        return pCountries != nullptr ? pCountries->FindTag(sText) : CCountryTag();
    }

    // The province of a typed number; null for one outside the list.
    CProvince* FindProvince(const CString& sToken)
    {
        const int iId = sToken.ToInt();
        CGameState& state = GetGameState();
        // The range is tested before the lookup: with 100 provinces, 0 to 99 reach GetProvince and
        // 100 gives null.
        return iId >= 0 && iId < state.GetProvinceCount() ? state.GetProvince(iId) : nullptr;
    }

    // Takes over the command: the screen receives it, or it is deleted here when there is no
    // screen. Callers must not use the pointer afterwards.
    void Post(CCommand* pCommand)
    {
        if (CGameIdler* pScreen = GetGameState().GetScreen())
            pScreen->PostCommand(pCommand);
        else
            delete pCommand;
    }
}

// ---- CConsoleLineEntry

CConsoleLineEntry::CConsoleLineEntry(CGuiManager* pManager, const CString& sText)
    : CListEntry(pManager), _pManager(pManager), _pTextBox(nullptr), _sText(sText)
{
    // The box may be missing, without a manager or when its creation fails; the methods below then
    // do nothing or answer zero sizes and positions.
    if (_pManager != nullptr)
        _pTextBox = _pManager->CreateInstantTextBox(CString("ChatMemberText"));
    if (_pTextBox != nullptr)
    {
        _pTextBox->SetText(sText);
        // The line starts hidden; Print shows the list again when the console is open.
        _pTextBox->Hide();
    }
}

CConsoleLineEntry::~CConsoleLineEntry() { CloseWindow(); }

void CConsoleLineEntry::SetPosition(const CPoint16& position)
{
    if (_pTextBox != nullptr)
        _pTextBox->SetPosition(CIntPair(position.x, position.y));
}

void CConsoleLineEntry::CloseWindow()
{
    // A second call ends here, so the destructor can follow an earlier CloseWindow.
    if (_pTextBox == nullptr)
        return;
    // At shutdown the manager may be gone, its widgets with it.
    if (_pManager != nullptr && CGuiManager::GetInstance() == _pManager && _pManager->HasObject(_pTextBox))
        _pTextBox->Close();
    _pTextBox = nullptr;
}

void CConsoleLineEntry::GetSize(CPoint16& size) const
{
    size = _pTextBox != nullptr ? _pTextBox->GetTextSize() : CPoint16(0, 0);
}

void CConsoleLineEntry::Show()
{
    if (_pTextBox != nullptr)
        _pTextBox->Show();
}

void CConsoleLineEntry::Hide()
{
    if (_pTextBox != nullptr)
        _pTextBox->Hide();
}

void CConsoleLineEntry::GetPosition(CPoint16& position) const
{
    position = _pTextBox != nullptr ? _pTextBox->GetPosition() : CPoint16(0, 0);
}

void CConsoleLineEntry::SetParentObject(CGraphicsObject* pParent)
{
    if (_pTextBox != nullptr)
        _pTextBox->SetParentObject(pParent);
}

void CConsoleLineEntry::DetachParentObject()
{
    if (_pTextBox != nullptr)
        _pTextBox->Detach();
}

void CConsoleLineEntry::BringToFront()
{
    if (_pTextBox != nullptr)
        _pTextBox->BringToFront();
}

void CConsoleLineEntry::SendToBack()
{
    if (_pTextBox != nullptr)
        _pTextBox->SendToBack();
}

// ---- CCheatConsole

CCheatConsole::CCheatConsole(CGraphics* pGraphics, CGuiManager* pManager, bool bMultiplayer)
    : _pGraphics(pGraphics), _pManager(pManager), _pList(nullptr), _pEditBox(nullptr), _bMultiplayer(bMultiplayer),
      _bShown(false)
{
    // Without a manager both widgets stay null, and the other methods test for that before using
    // them.
    if (_pManager == nullptr)
        return;
    _pEditBox = _pManager->CreateEditBox(CString("console_edit"));
    _pList = _pManager->CreateListBox(CString("console_list"));
    if (_pEditBox != nullptr)
    {
        _pEditBox->AddListener(this);
        // The toggle key never lands in the line.
        _pEditBox->AddForbiddenChar(TOGGLE_CHARACTER);
    }
}

CCheatConsole::~CCheatConsole()
{
    // The pointer is compared with the current manager before anything is called through it.
    // HasObject is asked only when they match, as a manager that is gone cannot be asked.
    const bool bManagerAlive = _pManager != nullptr && CGuiManager::GetInstance() == _pManager;
    if (_pList != nullptr && bManagerAlive && _pManager->HasObject(_pList))
    {
        // The rows go before the list that holds them.
        _pList->DeleteAllRows();
        _pList->Close();
    }
    if (_pEditBox != nullptr && bManagerAlive && _pManager->HasObject(_pEditBox))
    {
        // The console must leave the listeners before it is gone, or the edit box would keep a
        // pointer to a dead object.
        _pEditBox->RemoveListener(this);
        _pEditBox->Close();
    }
}

void CCheatConsole::Show()
{
    if (_pList != nullptr)
        _pList->Show();
    if (_pEditBox != nullptr)
    {
        _pEditBox->Show();
        // Focus lets the player type at once without clicking the line.
        _pEditBox->RequestFocus();
    }
    Update();
    _bShown = true;
}

void CCheatConsole::Hide()
{
    if (_pList != nullptr)
        _pList->Hide();
    if (_pEditBox != nullptr)
        _pEditBox->Hide();
    _bShown = false;
}

void CCheatConsole::Toggle()
{
    if (_bShown)
        Hide();
    else
        Show();
}

void CCheatConsole::Update()
{
    // The order matters: the list is raised last and so ends up in front of the edit box.
    if (_pEditBox != nullptr)
        _pEditBox->BringToFront();
    if (_pList != nullptr)
        _pList->BringToFront();
}

void CCheatConsole::Print(const CString& sText)
{
    if (_pList == nullptr)
        return;
    _pList->AddRow(new CConsoleLineEntry(_pManager, sText), true);
    // Once the limit is passed, rows are taken from the head until MAX_LINES remain. Each is
    // removed from the list first and deleted after, and the delete also closes its text box.
    while (_pList->GetRowCount() > MAX_LINES)
    {
        CListEntry* pOldest = _pList->GetRows().GetHead()->GetValue();
        _pList->RemoveRow(pOldest, true);
        delete pOldest;
    }
    // A new line hides its box when it is made, so an open console must show the list again; a
    // closed one leaves the line hidden until Show.
    if (_bShown)
        _pList->Show();
}

std::vector<CString> CCheatConsole::GetLines() const
{
    // The texts are gathered in row order, and a row that is not a console line is passed over by
    // the cast.
    std::vector<CString> asLines;
    if (_pList != nullptr)
        for (CListEntry* pRow : _pList->GetRows())
            if (const CConsoleLineEntry* pLine = dynamic_cast<const CConsoleLineEntry*>(pRow))
                asLines.push_back(pLine->GetText());
    return asLines;
}

void CCheatConsole::OnEnter(CEditBox&) { Execute(); }

void CCheatConsole::Execute()
{
    if (_pEditBox == nullptr)
        return;
    // The text is copied before the box is emptied, so Run still gets the whole line.
    const CString sLine = _pEditBox->GetRawText();
    _pEditBox->SetText(CString());
    Run(sLine);
}

void CCheatConsole::Run(const CString& sLine)
{
    CGameState& state = GetGameState();
    // This test comes before the words are looked at, so in multiplayer even "help" gets this
    // answer.
    if (_bMultiplayer)
    {
        Print(CString("No cheats in MP"));
        return;
    }
    // "event 12 ABC" gives three words, with the command at index 0 and its arguments from 1;
    // "cash" alone gives one word, and bArgument is false.
    const std::vector<CString> asTokens = sLine.Trim().Split(' ');
    // An empty line gives an empty word, which matches no branch and prints nothing.
    const CString sWord = asTokens.empty() ? CString() : asTokens[0];
    const bool bArgument = asTokens.size() >= 2;
    const CCountryTag player = state.GetPlayerTag();

    if (sWord == "help")
        Print(CString("No help for you!"));
    else if (sWord == "event")
    {
        if (bArgument)
            RunEvent(asTokens);
    }
    else if (sWord == "tag")
    {
        if (bArgument)
            RunTag(asTokens[1]);
    }
    else if (sWord == "die")
    {
        // A missing or unknown tag posts nothing; this command does not fall back to the player's
        // own country.
        const CCountryTag tag = bArgument ? FindTag(asTokens[1]) : CCountryTag();
        if (tag.NamesCountry())
            Post(new CCheatCommand(sWord, tag));
    }
    else if (sWord == "native" || sWord == "pirate" || sWord == "fow" || sWord == "discover" || sWord == "undiscover"
             || sWord == "revolt")
    {
        // These words share one check: no argument ends silently, while a number that finds no
        // province gets a message.
        if (!bArgument)
            return;
        CProvince* pProvince = FindProvince(asTokens[1]);
        if (pProvince == nullptr)
        {
            Print(CString("Invalid province."));
            return;
        }
        if (sWord == "native")
        {
            Post(new CCheatCommand(sWord, player, pProvince->GetId()));
            Print(CString("Natives are now attacking ") + pProvince->GetName());
        }
        else if (sWord == "pirate")
        {
            // The spawner posts its own build order, for a sea zone: a coast's port leads to it.
            CProvince* pSeaZone = pProvince->IsLand() ? nullptr : pProvince;
            // A province that is not land is its own sea zone. For land, the port's zone number is
            // turned into text so that FindProvince applies its range check to it.
            if (pSeaZone == nullptr && pProvince->HasPort() && pProvince->GetPort() != nullptr)
                pSeaZone = FindProvince(CString(pProvince->GetPort()->GetSeaZone()));
            // Number 0 passes FindProvince but is not taken as a sea zone here.
            if (pSeaZone != nullptr && pSeaZone->GetId() > 0)
                state.SpawnPirateShip(pSeaZone);
            Print(CString("Pirates now roam ") + pProvince->GetName());
        }
        else if (sWord == "fow")
        {
            // The screen's own flag: the controller's next fog refresh works it out anew.
            const bool bFog = !pProvince->IsInFogOfWar();
            pProvince->SetFogOfWar(bFog);
            Print(CString(bFog ? "Fog Of War turned on." : "Fog Of War turned off."));
        }
        else if (sWord == "revolt")
        {
            Post(new CCheatCommand(sWord, player, pProvince->GetId()));
            Print(CString("Revolt created."));
        }
        else if (player.NamesCountry())
        {
            // Discovery belongs to a country, so unlike "native" and "revolt" this needs a player
            // tag that names one; without it nothing is posted or printed.
            Post(new CCheatCommand(sWord, player, pProvince->GetId()));
            Print(CString(sWord == "discover" ? "Province discovered." : "Province undiscovered."));
        }
    }
    else if (sWord == "cash" || sWord == "stability" || sWord == "prestige" || sWord == "spy" || sWord == "diplomat"
             || sWord == "missionary" || sWord == "merchant" || sWord == "colonist")
    {
        // The table must hold the same words as the condition above: a word missing here would
        // still post its command but print no reply.
        static const struct
        {
            const char* pWord;
            const char* pReply;
        } REPLIES[] = {{"cash", "Now we have cash!"},         {"stability", "Stability for the people!"},
                       {"prestige", "Glory to us!"},          {"spy", "Spies added!"},
                       {"diplomat", "Diplomats added!"},      {"missionary", "Missionaries added!"},
                       {"merchant", "Merchants added!"},      {"colonist", "Colonists added!"}};
        Post(new CCheatCommand(sWord, player));
        for (const auto& reply : REPLIES)
            if (sWord == reply.pWord)
                Print(CString(reply.pReply));
    }
    else if (sWord == "invest")
    {
        if (!bArgument)
            return;
        CTechnologyDatabase* pTechnology = GetTechnologyDatabase();
        const CTechnologyTable* pTable = pTechnology != nullptr ? pTechnology->FindTable(asTokens[1]) : nullptr;
        // The index is checked against the country count before the lookup, so a tag beyond the
        // list gives null instead of a bad access.
        const CCountry* pCountry = player.NamesCountry() && player.GetIndex() < state.GetCountryCount()
                                       ? state.GetCountry(player.GetIndex())
                                       : nullptr;
        // A technology counts only when one of the country's budget settings has the table's tag
        // as its name. The flag can turn true only with both a table and a country found, which is
        // why pTable is used below without another test.
        bool bInBudget = false;
        if (pTable != nullptr && pCountry != nullptr)
            for (const auto& pSetting : pCountry->GetDistribution())
                bInBudget = bInBudget || (pSetting != nullptr && pSetting->GetName() == pTable->GetTag());
        if (!bInBudget)
        {
            Print(CString("Invalid technology."));
            return;
        }
        // The third word is the amount: "invest x 200" sends 200, and "invest x" sends 500.
        const float fAmount = asTokens.size() >= 3 ? asTokens[2].ToFloat() : 500.0f;
        Post(new CCheatCommand(sWord, player, -1, fAmount, pTable->GetTag()));
        // The stream writes the number without trailing zeros: 500.0 prints as "500" and 2.5 as
        // "2.5".
        std::ostringstream amount;
        amount << fAmount;
        Print(CString("Invested ") + CString(amount.str()) + " in " + asTokens[1]);
    }
    else if (sWord == "morehumans")
    {
        // A missing count is 0 and, like a negative one, posts nothing. A valid count travels in
        // the command's amount field, with no country and -1 for the province.
        const int iCount = bArgument ? asTokens[1].ToInt() : 0;
        if (iCount > 0)
            Post(new CCheatCommand(sWord, CCountryTag(), -1, static_cast<float>(iCount)));
    }
    else if (sWord == "fullscreen")
        RunFullScreen();
}

void CCheatConsole::RunEvent(const std::vector<CString>& asTokens)
{
    CGameState& state = GetGameState();
    // The player's country is the target unless a third word is given; iProvince at 0 means that
    // no province number was given.
    CCountryTag target = state.GetPlayerTag();
    std::int32_t iProvince = 0;
    if (asTokens.size() >= 3)
    {
        // The third word may be a number or a tag, so it is read both ways and the checks below
        // decide which one counts. FindTag replaces the player as target even when the word is a
        // number.
        iProvince = asTokens[2].ToInt();
        target = FindTag(asTokens[2]);
    }
    const int iId = asTokens[1].ToInt();
    // A negative number is refused before the cast, which would turn -1 into 4294967295. The
    // result is null both for an unused id and for an object that is not an event.
    const CEvent* pEvent = iId >= 0 ? dynamic_cast<const CEvent*>(FindIdObject(CId(EVENT_ID_TYPE, static_cast<std::uint32_t>(iId)))) : nullptr;
    if (pEvent == nullptr)
    {
        Print(CString("There is no event with ID #") + CString(iId));
        return;
    }
    // The target is refused only when both readings failed: a province number other than 0 is
    // enough without a tag.
    if ((target.IsNull() || target.IsXXX()) && iProvince == 0)
    {
        Print(CString("Target tag is invalid."));
        return;
    }
    CEventScope scope;
    scope.SetDate(state.GetDate());
    if (GetEventManager().IsProvinceEvent(*pEvent))
    {
        // A province event without a number goes to the target country's capital. If there is no
        // such country, -1 is set so that the range check below refuses it.
        if (iProvince == 0)
        {
            const CCountry* pCountry = target.NamesCountry() && target.GetIndex() < state.GetCountryCount()
                                           ? state.GetCountry(target.GetIndex())
                                           : nullptr;
            iProvince = pCountry != nullptr ? pCountry->GetCapitalId() : -1;
        }
        // A number outside the list names no province: no window for it.
        if (iProvince < 0 || iProvince >= state.GetProvinceCount() || state.GetProvince(iProvince) == nullptr)
        {
            Print(CString("Invalid province."));
            return;
        }
        // The scope gets either a province or a country, according to the kind of event.
        scope.SetProvince(iProvince);
    }
    else
        scope.SetCountry(target);
    // A failed trigger only prints a notice; the event is still shown, so it can be tried out of
    // its conditions.
    if (!pEvent->IsPossible(scope))
        Print(CString("Triggers returns false!!"));
    if (CGameIdler* pScreen = state.GetScreen())
        pScreen->ShowEvent(*pEvent, scope);
    Print(CString("Executed #") + CString(iId));
}

void CCheatConsole::RunTag(const CString& sTag)
{
    const CCountryTag tag = FindTag(sTag);
    if (!tag.NamesCountry())
        return;
    CGameState& state = GetGameState();
    CGameIdler* pScreen = state.GetScreen();
    // The session supplies the machine id that the command needs, so without a screen or a session
    // the tag stays as it is and nothing is printed.
    CSession* pSession = pScreen != nullptr ? pScreen->GetSession() : nullptr;
    if (pSession == nullptr)
        return;
    // The command carries the new tag, the player's present tag and this machine's id; the switch
    // is left to the command and not made here.
    pScreen->PostCommand(new CSetControllerCommand(tag, state.GetPlayerTag(), pSession->GetMachineId()));
    Print(CString("Now Playing - ") + tag.GetName());
}

void CCheatConsole::RunFullScreen()
{
    if (_pGraphics == nullptr)
        return;
    CGraphicsSettings& settings = GetQevSettings().GetGraphicsSettings();
    // The present size is read before the reset and passed back to it, so the resolution stays the
    // same and only the mode changes.
    const CIntPair size = _pGraphics->GetScreenSize();
    // The setting is flipped first because the reset below reads the mode from it: from windowed,
    // IsFullScreen then answers true and the device is reset to full screen.
    settings.SetFullScreen(!settings.IsFullScreen());
    const std::int32_t aiSize[2] = {size.x, size.y};
    _pGraphics->ResetDevice(aiSize, settings.GetRefreshRate(), settings.IsFullScreen());
}
