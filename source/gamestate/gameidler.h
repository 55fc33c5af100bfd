// CGameIdler: what the game state and the messages need of the current screen (the front
// end, the in-game controller, the end-of-game screen). The simulation reaches the screen
// only through this interface; CNullGameIdler answers null and does nothing, so the game
// runs headless.
//
// The set-up and running-game operations below are what the set-up, pause and autosave
// commands call on every machine; each does nothing on a screen that does not implement it.
#pragma once

#include "foundation/id.h"
#include "foundation/string.h"

#include <cstdint>

class CEvent;
class CEventScope;
class CMessage;
class CPauseState;

class CBookmark;
class CByteBuffer;
class CCommand;
class CCountryTag;
class CDate;
class CGraphicalMapBase;
class CGuiManager;
class CIdlerDialog;
class CLoan;
class CScene;
class CProvince;
class CSelection;
class CSession;
class CUnit;

class CGameIdler
{
public:
    virtual ~CGameIdler();

    // The session of this machine, or null.
    virtual CSession* GetSession() = 0;
    virtual void OnNewDay() = 0;
    virtual void OnNewMonth() = 0;
    virtual void OnNewYear() = 0;
    // Something the screen shows has changed (relations, diplomatic actions, owners).
    virtual void OnChange() = 0;
    // Deletes every monarch, cardinal, leader and advisor and restarts the person id
    // counters (the application's person reset, which a loaded game starts with).
    virtual void ResetPersons() = 0;
    virtual void CenterOnProvince(CProvince* pProvince) = 0;
    // Selects the unit of that id and centres the map on its location.
    virtual void SelectUnit(const CId& id) = 0;
    // A floating text over the province, in the look of the "MessageMapText" type.
    virtual void AddMessageMapText(CProvince* pProvince, const CString& sText) = 0;
    // A floating text of the map text type over the province, shown at once, moved by fShift
    // along both map axes and raised by fHeight: the battle losses ("CombatLoss") and a
    // siege's status ("siegeinfo"). Screens without a map show nothing.
    virtual void AddMapText(CProvince*, const CString&, const char*, float, float) {}
    // A popup of the message; the screen owns the copy. With bCallback its activation is the
    // sender's callback, which a two-button popup offers. Other screens delete it.
    virtual void AddMessagePopup(CMessage* pMessage, bool bCallback);
    // A row of the message log; the screen owns the copy. Other screens delete it.
    virtual void AddLogText(CMessage* pMessage);
    // An event fired for this machine's primary player: the in-game screen shows it in an
    // event window, whose answer it posts as select_event_option. Other screens show nothing.
    virtual void ShowEvent(const CEvent& event, const CEventScope& scope);

    // The provinces are the screen's listeners' subjects: a change the map shows (the
    // province's change flags ORed in; the province, or null for the whole map).
    virtual void NotifyChange(std::uint32_t iFlags, CProvince* pProvince) = 0;
    // A land province was picked on the map.
    virtual void OnProvinceSelected(CProvince* pProvince) = 0;
    // The spread of discovery showed the player's country a province it did not know.
    virtual void AddRevealedProvince(CProvince* pProvince) = 0;
    // The one selection of a running game; null for a screen that keeps none.
    virtual CSelection* GetSelection() = 0;

    // The prepared game starts (the front end), or a loaded game resumes (in game).
    virtual void StartGame();
    // A player pauses or resumes; iTick is the tick the command was stamped with, the same on
    // every machine, from which the pause's countdown is counted (CPauseState).
    virtual void Pause(bool bForced, const CString& sName, std::uint16_t iTick);
    // What Pause decides with; null on a screen that keeps no pause.
    virtual const CPauseState* FindPauseState() const { return nullptr; }
    virtual void SelectBookmark(const CBookmark& bookmark);
    virtual void ClearBookmark();
    // A saved game to start; the screen owns the bytes from now on.
    virtual void LoadGame(CByteBuffer* pGame);
    // A saved game is about to start: the host sends it, the others wait for it.
    virtual void LoadGameStart();
    // An autosave is due (true) or done (false, which also clears the announced mark).
    virtual void SetAutosavePending(bool bValue);
    // The local player's budget changed: an open domestic tab shows it again.
    virtual void RefreshDomesticTab();
    // The curia changed: an open papacy window shows it again.
    virtual void RefreshPapacyWindow();
    // What the map shows, for the province tooltips: the map mode (0 terrain, 1 political,
    // 2 religious, 3 empire, 4 trade, 5 diplomatic; terrain by default) and whether the
    // whole map is shown whatever the player's country knows (never in game).
    virtual int GetMapMode() const { return 0; }
    virtual bool ShowsWholeMap() const { return false; }
    // The 3D map this screen draws; the null map (GetNullGraphicalMap) for a screen without one.
    virtual CGraphicalMapBase& GetGraphicalMap();

    // What the dialogs are made with: the screen's GUI manager and the scene its windows hang
    // under; null for a screen without an interface (no dialog opens there).
    virtual CGuiManager* GetGuiManager() const { return nullptr; }
    virtual CScene* GetScene() { return nullptr; }
    // Hands a dialog to the screen's list of open dialogs, which polls it once a frame and
    // deletes it when done; a screen without such a list deletes it at once.
    virtual void AddDialog(CIdlerDialog* pDialog);
    // A command of this machine's player to the session; deleted unposted without one.
    virtual void PostCommand(CCommand* pCommand);
    // A loan of this machine's player's country falls due today: the in-game screen asks the
    // player to repay it; other screens do nothing.
    virtual void OnPlayerLoanDue(CLoan* pLoan, const CCountryTag& debtor, const CDate& today);
    // A unit joined or left the screen's selection (its selection handlers): the in-game
    // screen lists the selected units; other screens do nothing.
    virtual void AddSelectedUnit(CUnit*) {}
    virtual void RemoveSelectedUnit(CUnit*) {}
    // The unit is about to be deleted: a screen lets go of it (its selection above all).
    virtual void OnUnitDeleted(CUnit*) {}
    // The local player's fog of war worked out again (daily, and after a colonist is sent);
    // a display flag of each province only, never game state.
    virtual void UpdateFogOfWar() {}
};
