/*
 * Turns a click on a tutorial button into a running single-player game. The constructor hooks two
 * delegates to the panel's buttons and the destructor unhooks them. A click goes through
 * OnTutorialButton, which finds the number of the button's name, to StartTutorial. That makes its
 * checks before it writes anything, then fills the game state from the tutorial's save or from the
 * start date's history, posts the player's commands and requests the launch. OnBack clears the
 * tutorial flag and number and returns to the main menu.
 */
#include "frontend/tutorialmenu.h"

#include "command/addplayercommand.h"
#include "command/setcontrollercommand.h"
#include "command/tutorialeffectcommand.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "frontend/frontend.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "ingame/newgamestart.h"
#include "qevapplication.h"
#include "qevsubsystems.h"
#include "session/session.h"
#include "shell/mouse.h"
#include "shell/systemfactory.h"

// The number follows neither the name nor the place in REGISTRATION_ORDER: "tutorial_button_3a"
// starts tutorial 5 and "tutorial_button_2a" tutorial 6, though 3a is registered last. A new
// button needs an entry in both tables, since one without a number here starts nothing.
const CTutorialMenuView::SButton CTutorialMenuView::BUTTONS[8] = {
    {"tutorial_button_1a", 1}, {"tutorial_button_1b", 2}, {"tutorial_button_1c", 3}, {"tutorial_button_1d", 4},
    {"tutorial_button_3a", 5}, {"tutorial_button_2a", 6}, {"tutorial_button_2b", 7}, {"tutorial_button_2c", 8}};

const char* const CTutorialMenuView::PLAYER_NAME = "Mr Human";

namespace
{
    // The order the handlers are registered in.
    const char* const REGISTRATION_ORDER[8] = {"tutorial_button_1a", "tutorial_button_1b", "tutorial_button_1c",
                                               "tutorial_button_1d", "tutorial_button_2a", "tutorial_button_2b",
                                               "tutorial_button_2c", "tutorial_button_3a"};
}

// With a null panel no button is hooked up and Show and Hide do nothing, but the manager is still
// made, so StartTutorial can be called directly.
CTutorialMenuView::CTutorialMenuView(CFrontEnd* pOwner, CWindow* pPanel, std::unique_ptr<CTutorialManager> pManager)
    : CFrontEndView(pOwner),
      _pPanel(pPanel),
      _TutorialDelegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CTutorialMenuView::OnTutorialButton),
      _BackDelegate(this, &CTutorialMenuView::OnBack),
      _pManager(pManager != nullptr ? std::move(pManager) : std::make_unique<CTutorialManager>())
{
    if (_pPanel == nullptr)
        return;
    if (CEngineButton* pBack = _pPanel->FindButton("back_button"))
        pBack->AddListener(&_BackDelegate);
    // A button the panel lacks is skipped, so a window with fewer buttons still works with those
    // it has.
    for (const char* pName : REGISTRATION_ORDER)
        if (CEngineButton* pButton = _pPanel->FindButton(pName))
            pButton->AddListener(&_TutorialDelegate);
}

// The buttons hold pointers to delegates that are members of this view, so they must be unhooked
// before the members go. The panel must therefore still exist when the view is destroyed.
CTutorialMenuView::~CTutorialMenuView()
{
    if (_pPanel == nullptr)
        return;
    if (CEngineButton* pBack = _pPanel->FindButton("back_button"))
        pBack->RemoveListener(&_BackDelegate);
    for (const char* pName : REGISTRATION_ORDER)
        if (CEngineButton* pButton = _pPanel->FindButton(pName))
            pButton->RemoveListener(&_TutorialDelegate);
}

void CTutorialMenuView::Show()
{
    if (_pPanel != nullptr)
        _pPanel->Show();
}

void CTutorialMenuView::Hide()
{
    if (_pPanel != nullptr)
        _pPanel->Hide();
}

void CTutorialMenuView::OnBack()
{
    CGameState& state = GetGameState();
    state.SetTutorial(false);
    state.SetTutorialNumber(0);
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_MAIN_MENU_);
}

// Matches the whole name. 0 can mean "not found" because the table's numbers start at 1.
int CTutorialMenuView::FindNumber(const CString& sButton)
{
    for (const SButton& button : BUTTONS)
        if (sButton == button._pName)
            return button._iNumber;
    return 0;
}

bool CTutorialMenuView::IsBareFileName(const CString& sName)
{
    return CTutorialEffectCommand::IsBareFileName(sName);
}

void CTutorialMenuView::OnTutorialButton(CGuiElement* pButton)
{
    if (pButton == nullptr)
        return;
    const int iNumber = FindNumber(pButton->GetTypeName());
    if (iNumber != 0)
        StartTutorial(iNumber);
}

bool CTutorialMenuView::StartTutorial(int iNumber)
{
    const CTutorial* pTutorial = _pManager->GetTutorial(iNumber);
    CQevApplication* pApplication = GetOwner()->GetApplication();
    // IsLaunchRequested makes a second click do nothing while a launch is pending, so the state is
    // not set up twice. This and the two checks below return before the first write, so a refused
    // start leaves the game state as it was.
    if (pTutorial == nullptr || pApplication == nullptr || GetOwner()->IsLaunchRequested())
        return false;
    const CCountryTag tag = pTutorial->GetCountry();
    if (!tag.NamesCountry())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial " << iNumber << " names no country" << std::endl;
        return false;
    }
    // A tutorial's save stays inside the tutorial folder.
    const CString sSave = pTutorial->GetSaveGame();
    // An empty name is valid and means that the tutorial has no save and begins from the start
    // date.
    if (!sSave.IsEmpty() && !IsBareFileName(sSave))
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial " << iNumber << " names a save outside tutorial\\: "
                                                    << sSave << std::endl;
        return false;
    }

    // Single player, before any other machine exists: these writes are every machine's.
    CGameState& state = GetGameState();
    state.SetTutorial(true);
    state.SetTutorialNumber(iNumber);
    state.SetPlayerTag(tag);
    if (CMessageTypeDatabase* pMessages = GetMessageTypeDatabase())
        pMessages->Disable();
    bool bLoaded = false;
    if (!sSave.IsEmpty())
    {
        const CString sPath = CString("tutorial\\") + sSave;
        CSystemFactory* pFactory = GetSystemFactory();
        if (pFactory != nullptr && pFactory->FileExists(sPath))
        {
            pFactory->MakeWritable(sPath);
            bLoaded = state.LoadFile(sPath);
            if (!bLoaded)
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial save not read: " << sPath << std::endl;
            // Written again because the load comes after the first writes: whatever the save, or a
            // read that failed, left in these three, the tutorial's own values hold.
            state.SetTutorial(true);
            state.SetTutorialNumber(iNumber);
            state.SetPlayerTag(tag);
        }
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial save missing, starting without it: " << sPath
                                                        << std::endl;
    }
    // Reached by a tutorial without a save, with a missing one or with one that could not be read:
    // all three begin at the start date.
    if (!bLoaded)
    {
        const CDate start = CQevApplication::GetStartDate();
        const CDate old = state.GetDate();
        // The old date is kept before SetDate replaces it, as the history has to run from there to
        // the start. When the two are equal there is no span to run.
        if (old != start)
        {
            state.SetDate(start);
            pApplication->GetSubsystems().ExecuteHistory(old, start);
        }
    }

    // The player and its country go out as commands; the session runs them next frame.
    if (CSession* pSession = pApplication->GetSession())
    {
        const std::int32_t iMachine = static_cast<std::int32_t>(pSession->GetMachineId());
        // The player is posted before the command that gives it the country, and both carry this
        // machine's id.
        pSession->PostCommand(new CAddPlayerCommand(PLAYER_NAME, iMachine, true));
        pSession->PostCommand(new CSetControllerCommand(tag, CCountryTag(), pSession->GetMachineId()));
    }
    GetOwner()->RequestLaunch();
    return true;
}
