// The in-game controller's game menu: opening it (which pauses the game) and going back from
// its pages, the options page, the save window with its list of saves, its proposed name and
// the checks on a typed one, writing a save, and the quit and resign questions.
#include "ingame/qevidler.h"

#include "backend/backend.h"
#include "database/gamelogchannel.h"
#include "dialogs/dialogtexts.h"
#include "dialogs/popup.h"
#include "foundation/exception.h"
#include "foundation/logstream.h"
#include "frontend/frontendsettings.h"
#include "frontend/savegameentry.h"
#include "gamestate/gamestate.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/textbox.h"
#include "ingame/gamemenudialogs.h"
#include "ingame/ingamelobby.h"
#include "ingame/savegamefile.h"
#include "qevapplication.h"
#include "qevsubsystems.h"
#include "session/session.h"
#include "shell/mouse.h"
#include "shell/systemfactory.h"

namespace
{
    // Names of child windows of _pMenu. The pages are looked up by name at each use, so no pointer
    // to them has to be cleared when the menu closes.
    constexpr const char* MENU_PANEL = "menu_panel";
    constexpr const char* SAVE_WINDOW = "menu_save";
    constexpr const char* MESSAGE_WINDOW = "menu_message_settings";

    // One saved game of the save window's list: a check box whose caption is the save's label,
    // and the label beside it. A click on the box, either way, tells the screen.
    class CSaveGameRow : public CListEntry
    {
    public:
        static constexpr const char* TEMPLATE = "save_game_entry";

        // The delegate is bound to this row, so the row has to stay at one address for as long as
        // its box can report clicks.
        CSaveGameRow(CQevIdler* pIdler, const CString& sLabel)
            : CListEntry(pIdler->GetGuiManager(), pIdler->GetScene(), CString(TEMPLATE)),
              _pIdler(pIdler),
              _Delegate(this, &CSaveGameRow::OnBoxClicked, nullptr, nullptr, &CSaveGameRow::OnBoxClicked)
        {
            if (CCheckBox* pBox = GetBox())
            {
                pBox->SetCaption(sLabel, CString());
                pBox->AddListener(&_Delegate);
            }
            if (CInstantTextBox* pLabel = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox("label") : nullptr)
                pLabel->SetText(sLabel);
        }
        ~CSaveGameRow() override
        {
            // Runs before the base class is destroyed, while the row's window can still be asked
            // for its box; otherwise the box would keep a pointer to a dead delegate.
            if (CCheckBox* pBox = GetBox())
                pBox->RemoveListener(&_Delegate);
        }
        // A copied delegate would still call the row it was copied from.
        CSaveGameRow(const CSaveGameRow&) = delete;
        CSaveGameRow& operator=(const CSaveGameRow&) = delete;

        CCheckBox* GetBox() const { return GetWindow() != nullptr ? GetWindow()->FindCheckBox("game") : nullptr; }

    private:
        void OnBoxClicked() { _pIdler->OnSaveEntryClicked(GetBox()); }

        CQevIdler* _pIdler;   // not owned
        CGuiOwnerDelegate<CSaveGameRow> _Delegate;
    };
}

// Deleting needs the complete type, which this source file gets from its includes; the header can
// manage with a declaration.
void CQevIdler::SSettingsMenuDeleter::operator()(CInGameSettingsMenu* pMenu) const { delete pMenu; }

// Needs _pMenuBar and _pMenu, so Init calls it after making both. Each Bind also records its
// button and delegate, which is how UnbindAll can later detach them all.
void CQevIdler::BindGameMenu()
{
    Bind(_pMenuBar, "menu_button", _MenuToggleDelegate);
    CWindow* pPanel = FindWindow(_pMenu, MENU_PANEL);
    Bind(pPanel, "menu_close_button", _MenuCloseDelegate);
    Bind(pPanel, "menu_save_button", _ShowSaveDelegate);
    Bind(pPanel, "menu_options_button", _ShowOptionsDelegate);
    Bind(pPanel, "menu_message_button", _ShowMessagesDelegate);
    Bind(pPanel, "menu_resign_button", _ShowResignDelegate);
    Bind(pPanel, "menu_quit_button", _ShowQuitDelegate);
    CWindow* pSave = FindWindow(_pMenu, SAVE_WINDOW);
    Bind(pSave, "save", _SaveDelegate);
    // Cancel shares the menu button's delegate, so leaving the save page and pressing the menu
    // button run the same handler.
    Bind(pSave, "cancel", _MenuToggleDelegate);
    CWindow* pMessages = FindWindow(_pMenu, MESSAGE_WINDOW);
    Bind(pMessages, "close", _CloseMessagesDelegate);
    Bind(pMessages, "reset", _ResetMessagesDelegate);
    // The notice over the map the frame before an autosave is written.
    _pAutosaveText = MakeTextBox("AutosaveText");
    if (_pAutosaveText != nullptr)
    {
        _pAutosaveText->SetText(dialogtexts::Localised("AUTOSAVING"));
        _pAutosaveText->Hide();
    }
    if (_pGuiManager == nullptr)
        return;
    // Both callbacks capture this screen, so the settings menu must not outlive it;
    // ReleaseGameMenu destroys it. Without a GUI manager the pointer stays null, and its users in
    // this file test for that.
    _pSettingsMenu.reset(new CInGameSettingsMenu(
        _pGuiManager, &_Scene, _pGraphics,
        [this](const CString& sTitle, const CString& sText) { ShowNotice(sTitle, sText); },
        [this]() { CloseGameMenu(); }));
    _pSettingsMenu->HideMenu();
}

// Exit calls this after UnbindAll and before it closes _pMenu and sets it to null, because the
// list of saves is still reached through that window.
void CQevIdler::ReleaseGameMenu()
{
    // The rows listen to their own widgets and to this screen: they go before the windows.
    ClearMessageSettingRows();
    if (CListBox* pGames = FindListBoxOf(SAVE_WINDOW, "games"))
        pGames->DeleteAllRows();
    delete TakeMessageSettingPopup();
    _pSettingsMenu.reset();
    if (_pAutosaveText != nullptr)
    {
        // Close only marks the element for the GUI manager's next update, so the pointer is
        // dropped here and not deleted.
        _pAutosaveText->Close();
        _pAutosaveText = nullptr;
    }
}

// Gives null when the menu, the page or the list is absent, or when the element found is not a
// CListBox. It logs nothing; callers decide whether a missing list matters.
CListBox* CQevIdler::FindListBoxOf(const char* pWindow, const char* pList) const
{
    CWindow* pChild = _pMenu != nullptr ? _pMenu->FindWindow(pWindow) : nullptr;
    return pChild != nullptr ? dynamic_cast<CListBox*>(pChild->FindListBox(pList)) : nullptr;
}

void CQevIdler::ShowNotice(const CString& sTitle, const CString& sText)
{
    auto* pNotice = new CDialog(this, CString("DefaultInfoDialog"));
    pNotice->SetTitle(sTitle);
    pNotice->SetDescription(sText);
    AddDialog(pNotice);
}

bool CQevIdler::IsGameMenuShown() const { return _pMenu != nullptr && _pMenu->IsShown(); }

// Opens the menu on its main panel, or passes a shown menu to CloseGameMenu, which may bring it
// straight back. Pressed on the save page, for example, it hides the menu, reopens it and ends on
// the main panel.
void CQevIdler::ToggleGameMenu()
{
    if (IsGameMenuShown())
    {
        CloseGameMenu();
        return;
    }
    // TogglePause flips the state, so calling it on a game already paused would set it running.
    if (!_bPaused)
        TogglePause();
    if (_pMenu != nullptr)
    {
        _pMenu->Show();
        // Every page is hidden first, so that only the main panel is up, whichever page was open
        // before.
        _pMenu->HideChildWindows();
        if (CWindow* pPanel = FindWindow(_pMenu, MENU_PANEL))
            pPanel->Show();
        _pMenu->BringToFront();
    }
    ClearSelection();
    // With the panel open, ToggleDomesticPanel takes its closing branch and returns early. Its
    // opening branch calls CloseGameMenu, which would shut the menu just shown.
    if (_bDomesticPanelShown)
        ToggleDomesticPanel();
    CloseHreView();
    ClosePapacyView();
}

// Closes the whole menu from the main panel, but goes back one level from a page. The options page
// and the message popup are objects of their own, so they are tested apart from the child windows.
void CQevIdler::CloseGameMenu()
{
    const auto isShown = [this](const char* pName) {
        CWindow* pChild = _pMenu != nullptr ? _pMenu->FindWindow(pName) : nullptr;
        return pChild != nullptr && pChild->IsShown();
    };
    // Read before anything is hidden, since the hiding below would change the answers.
    const bool bSubWindow = isShown(SAVE_WINDOW) || isShown(MESSAGE_WINDOW)
                            || (_pMessageSettingPopup != nullptr && _pMessageSettingPopup->GetWindow() != nullptr
                                && _pMessageSettingPopup->GetWindow()->IsShown())
                            || (_pSettingsMenu != nullptr && _pSettingsMenu->IsOpen());
    if (_pMenu != nullptr)
        _pMenu->Hide();
    if (_pSettingsMenu != nullptr)
        _pSettingsMenu->HideMenu();
    // A page's close leads back to the main panel; the game stays paused either way.
    if (bSubWindow)
        ToggleGameMenu();
}

// Gives -1 when there is no settings menu, so callers must tell that from a real difficulty.
std::int32_t CQevIdler::GetSettingsMenuDifficulty() const
{
    return _pSettingsMenu != nullptr ? _pSettingsMenu->GetDifficulty() : -1;
}

// _pMenu itself stays shown with its children hidden, so the menu button still counts the menu as
// open and leads back from the options.
void CQevIdler::ShowGameOptions()
{
    if (_pSettingsMenu != nullptr)
        _pSettingsMenu->ShowMenu();
    if (_pMenu != nullptr)
        _pMenu->HideChildWindows();
}

void CQevIdler::ShowSaveWindow()
{
    if (_pMenu == nullptr)
        return;
    _pMenu->Show();
    _pMenu->HideChildWindows();
    CWindow* pSave = FindWindow(_pMenu, SAVE_WINDOW);
    if (CListBox* pGames = FindListBoxOf(SAVE_WINDOW, "games"))
    {
        // The list is rebuilt at each opening: saves written since then appear, and old rows are
        // not doubled.
        pGames->DeleteAllRows();
        for (const CString& sName : CSystemFactory::ListFiles(savegamefile::FOLDER, "qev"))
            pGames->AddRow(new CSaveGameRow(this, CSaveGameEntry::TitleOf(sName)), true);
    }
    else
        LogMissing("games");
    // The proposal is built from the player's tag, the current date and whether the game is
    // multiplayer; the player can overwrite it in the edit box.
    const CString sProposed =
        savegamefile::Propose(GetPlayerTag().GetName(), GetGameState().GetDate(), _bMultiplayer);
    if (CGuiEditBox* pName = pSave != nullptr ? pSave->FindEditBox("game_name") : nullptr)
    {
        pName->SetText(sProposed);
        pName->RefreshText();
        pName->SetFocus();
    }
    else
        LogMissing("game_name");
    if (pSave != nullptr)
        pSave->Show();
}

// Makes the check boxes act as a single choice and copies the chosen label into the name field. If
// the sender matches no row, every box is reset and the name becomes empty.
void CQevIdler::OnSaveEntryClicked(CGuiElement* pSender)
{
    CString sLabel;
    if (CListBox* pGames = FindListBoxOf(SAVE_WINDOW, "games"))
        for (CListEntry* pRow : pGames->GetRows())
        {
            CCheckBox* pBox = pRow->GetWindow() != nullptr ? pRow->GetWindow()->FindCheckBox("game") : nullptr;
            if (pBox == nullptr)
                continue;
            // The clicked box keeps what the click made of it.
            if (pBox == pSender)
                sLabel = pBox->GetCaption();
            else
                pBox->Reset();
        }
    CWindow* pSave = _pMenu != nullptr ? _pMenu->FindWindow(SAVE_WINDOW) : nullptr;
    if (CGuiEditBox* pName = pSave != nullptr ? pSave->FindEditBox("game_name") : nullptr)
    {
        pName->SetText(sLabel);
        pName->RefreshText();
    }
}

// Sorts the typed name into four outcomes: empty does nothing, refused shows a notice, an existing
// file asks first, and any other name is written at once.
void CQevIdler::OnSaveClicked()
{
    CWindow* pSave = _pMenu != nullptr ? _pMenu->FindWindow(SAVE_WINDOW) : nullptr;
    CGuiEditBox* pName = pSave != nullptr ? pSave->FindEditBox("game_name") : nullptr;
    if (pName == nullptr)
        return;
    const savegamefile::SResult name = savegamefile::FromTyped(pName->GetText());
    if (name._eVerdict == savegamefile::EVerdict::_EMPTY_)
        return;
    if (name._eVerdict == savegamefile::EVerdict::_REFUSED_)
    {
        // Typed text: only a file of the save folder, named plainly, is written.
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Refused save game name " << name._sFileName << std::endl;
        CText description = dialogtexts::Text("SAVENAME_REFUSED_DESC");
        description.SetArgument(CString("MAX"), static_cast<std::int32_t>(savegamefile::MAX_BYTES));
        ShowNotice(dialogtexts::Localised("SAVENAME_REFUSED_TITLE"), dialogtexts::Format(description));
        return;
    }
    const CString sPath = savegamefile::PathOf(name._sFileName);
    // The question gets the bare file name, not the path, and nothing is written in this call.
    if (GetSystemFactory()->FileExists(sPath))
    {
        AddDialog(new CConfirmSaveDialog(this, name._sFileName));
        return;
    }
    SaveGameToFile(sPath);
}

// Returns whether the file was written. A CFileException is handled here with a log line and a
// notice, so callers need only the result.
bool CQevIdler::SaveGameToFile(const CString& sPath)
{
    GetSystemFactory()->MakeWritable(sPath);
    if (_pMouse != nullptr)
        _pMouse->SetCursor(1);
    bool bSaved = true;
    try
    {
        // Written whole or not at all: a failed write leaves the old save as it was.
        savegamefile::Write(sPath);
    }
    catch (const CFileException& exception)
    {
        bSaved = false;
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "Failed to write save file " << sPath << " File exception: " << exception.GetDescription() << std::endl;
        CText description = dialogtexts::Text("SAVE_FAILED_DESC");
        description.SetArgument(CString("NAME"), sPath);
        ShowNotice(dialogtexts::Localised("SAVE_FAILED_TITLE"), dialogtexts::Format(description));
        // With the menu hidden, the toggle below opens it on the main panel. After a successful
        // save the save window is normally still up, and the toggle gets there through
        // CloseGameMenu.
        if (_pMenu != nullptr)
            _pMenu->Hide();
    }
    if (_pMouse != nullptr)
        _pMouse->SetCursor(0);
    // Back on the main panel of the menu.
    ToggleGameMenu();
    return bSaved;
}

void CQevIdler::ShowQuitDialog() { AddDialog(new CQuitDialog(this, CString("QUIT"))); }

void CQevIdler::ShowResignDialog() { AddDialog(new CQuitDialog(this, CString("RESIGN"))); }

// Passes control to the closing screens at most once. Without an application it returns before
// setting the flag, so a later call can still succeed.
void CQevIdler::HandOverToEndOfGame()
{
    if (_bHandedOver || _pApplication == nullptr)
        return;
    _bHandedOver = true;
    // The others play on without this machine: it leaves the game, and its last screens run
    // on a local session of their own.
    if (IsMultiplayer() && GetSession() != nullptr)
    {
        GetSession()->Disconnect(3000);
        // The in-game lobby still points at the session it handed over.
        _pInGameLobby.reset();
        // The local session must be in place before the back end opens, so that those screens do
        // not run on the one just disconnected. A single-player game keeps its session.
        _pApplication->SetSession(CQevApplication::MakeInitialSession());
    }
    CBackEnd::Open(_pGraphics, _pGuiManager, _pApplication);
}
