// CGameState: the one game state of the program run (see CGameStateBase), with the flags of
// the running game (loaded from a save, tutorial, screen notification), its set-up, and
// saving and loading.
//
// Save games live in the user folder's "save games", one text file per name plus ".qev",
// written through a temporary file renamed into place. A name from the player is a bare
// file name: one with a separator or ".." is refused. A load that fails part-way returns
// false and leaves the state reset with the loaded flag clear, never half a game.
#pragma once

#include "foundation/random.h"
#include "gamestate/gamestatebase.h"

#include <cstdint>

class CByteBuffer;
class CCommand;
class CSession;
class CUnit;
class CUnitType;

class CGameState : public CGameStateBase
{
public:
    CGameState();
    ~CGameState() override;

    // Once, after the databases and the map: clears the screen and the flags, resets, and
    // takes the province and country lists.
    void Init();
    void ClearLoadedGame() { _bLoadedGame = false; }
    bool IsLoadedGame() const { return _bLoadedGame; }
    bool IsTutorial() const { return _bTutorial; }
    void SetTutorial(bool bValue) { _bTutorial = bValue; }
    int GetTutorialNumber() const { return _iTutorialNumber; }
    void SetTutorialNumber(int iNumber) { _iTutorialNumber = iNumber; }
    bool NotifiesScreen() const { return _bNotifyScreen; }
    void SetNotifyScreen(bool bValue) { _bNotifyScreen = bValue; }
    // The game runs: set once its set-up is done (history applied or save read), cleared
    // when it ends and while a save loads. Game rules ask this, never the screen flag, so a
    // game with a screen and one without compute the same.
    bool IsInPlay() const { return _bInPlay; }
    void SetInPlay(bool bValue) { _bInPlay = bValue; }

    // Reads a save file (a path as the game writes it); false when it could not be read.
    bool LoadFile(const CString& sPath);
    // Resets the state and reads it from an open reader; false when the read failed, and
    // then the state is reset again and the loaded flag clear.
    bool LoadFromReader(CPersistentReader& reader);
    // Reads a whole save held in memory (a save a host sent); false when the read failed,
    // as LoadFromReader.
    bool LoadFromBuffer(const CByteBuffer& game);
    // Every province's constructions reconnect what their saves named (after a load, and
    // after a colony changed the map's owners).
    void PostLoadProvinces();
    // Writes "save games\<name>.qev"; false for a refused name or a failed write.
    bool SaveGame(const CString& sName) const;
    // Reads "save games\<name>.qev"; false for a refused name or a failed read.
    bool LoadGame(const CString& sName);

    // The daily cycle. AdvanceClock turns real time into days and posts them, on the
    // authority only; DailyTick executes a posted day on every machine. A machine whose
    // recorded seed and call count, or (when the day carries one and this machine recorded
    // one) state digest, differ from the day's leaves the game with exit code 23.
    void AdvanceClock(float fElapsed);
    void DailyTick(std::int32_t iSeed, std::int32_t iCount, std::optional<std::uint32_t> digest = std::nullopt);
    // A hash of what every machine of a game computes alike and a parting soon shows in: the
    // date, the simulation's person counters, each country's treasury, manpower, stability,
    // prestige, badboy, inflation, war exhaustion, envoys and units (their ids, places and
    // sizes), each province's owner and controller, and how many wars, proposals and pending
    // events there are. A few microseconds.
    std::uint32_t ComputeStateDigest() const;
    // The computer players' queued thinking, 0.02 s of it per call (at least one).
    void RunAIQueue();
    // On the authority: seeds the computer players' generator from the game seed and makes a
    // player for every computer-led country; their Kings spawn once the game is set up
    // (StartKings; at once when the game already runs).
    void StartAI();
    // Every player's King takes over its country, then the running wars are heard.
    void StartKings();
    void DailyUpdate();
    void MonthlyUpdate();
    void YearlyUpdate();
    // What the start of the in-game screen does for every country: on a new game the leaders
    // past their time leave, then the core rules (checking only) and the capital check; then, on every game, the
    // statistics, the triggered modifiers, the modifier set and the maximum manpower. The
    // cores and capitals of a loaded game stay as its save holds them, so that it goes on
    // as the game that wrote the save.
    void StartCountries(bool bNewGame);
    // The start of play, once the history stands at the game's date (a new game) or a save
    // was read: a new game picks its lucky nations, takes the history's wars and people over,
    // spreads discovery, recalculates the provinces, lets old advisors go, dates its wars'
    // last action today, enables the religions of the date, starts and sets up every country
    // (StartCountries, InitCountries) and runs its first month; a loaded game recalculates
    // its provinces and starts its countries. The computer players start before (StartAI).
    void StartGame();
    // CCountry::Init on every country but the null tag's, in tag-index order (a new game only).
    void InitCountries();
    // White peace for wars that have been quiet for three years.
    void CheckWars();
    bool IsSideOccupied(const CList<CCountryTag>& first, const CList<CCountryTag>& second) const;
    void UpdateRebels();

    // World rules run by the updates.
    void NativeUprising(CProvince* pProvince, bool bWithMessage);
    void CheckNativeUprisings();
    void UpdatePirates();
    CProvince* ChoosePirateSeaZone();
    void SpawnPirateShip(CProvince* pSeaZone);
    // One pirate ship made at once off the province (in the sea zone of its port, or in the
    // sea zone itself), its kind drawn once from the generator given, which every machine
    // draws alike (an event scope's): posts nothing. Nothing without a "PIR" country, a
    // sea zone or a ship type.
    void CreatePirate(CProvince& province, CRandom& random);
    void PickLuckyNations();
    void Validate();
    void ChangeTag(const CCountryTag& oldTag, const CCountryTag& newTag);
    // Queued units are deleted at the end of the daily tick; DeleteUnit deletes at once.
    void RemoveUnitLater(CUnit* pUnit);
    void DeleteUnit(CUnit* pUnit);

    // The session of the current screen, or null.
    CSession* GetScreenSession() const;
    // This machine decides alone what nobody else may (posting days, pirates, the AI).
    bool HasAuthority() const;
    // Through the screen's session; without one the command is deleted unexecuted.
    void PostToScreenSession(CCommand* pCommand) const;
    // The pirates' own generator: seeded once from the wall clock on first use, unless a
    // tool seeded it for a reproducible run.
    CRandom& GetPirateRandom();
    void SeedPirateRandom(std::uint32_t iSeed);
    // The computer players' own generator for their answers to diplomatic proposals, drawn on
    // the authority only (the answer reaches the others as a command): seeded like the
    // pirates' one.
    CRandom& GetAnswerRandom();
    void SeedAnswerRandom(std::uint32_t iSeed);

    // What ends the program on a sync mismatch (exit code 23 after the logs are flushed);
    // tests replace it. Null restores the default.
    using FExitHook = void (*)(int iExitCode);
    static void SetExitHook(FExitHook pHook);

    // The one rule for the name of a save file, the extension included, wherever it comes
    // from (typed in the menu, given to the engine, sent by a host): at most
    // MAX_SAVE_FILE_BYTES bytes, a first byte other than '.' and a last four ".qev", and no
    // separator, ':', "..", or control character, so that it names one visible file of the
    // save folder and cannot drive a terminal.
    static constexpr std::size_t MAX_SAVE_FILE_BYTES = 128;
    static constexpr const char* SAVE_EXTENSION = ".qev";
    static bool IsValidSaveFileName(const CString& sFileName);
    // The name without its extension: the file name it makes passes the rule above.
    static bool IsValidSaveName(const CString& sName);
    // "save games\<name>.qev"; empty for a refused name.
    static CString GetSavePath(const CString& sName);

private:
    // A country's controller changed: it has a computer player exactly when it is computer-led.
    void OnControllerChanged(const CCountryTag& tag) override;
    CAIPlayer* CreateComputerPlayer(CCountry& country);
    // The King spawns and hears the running wars of its own country only.
    static void StartKingOf(CAIPlayer& player);
    // A pirate ship's type off the sea zone: a big or a light ship (one draw), of the zone's
    // owner, else the pirates' own; null when neither has one.
    CUnitType* FindPirateShipType(const CProvince& seaZone, CRandom& random) const;

    bool _bLoadedGame;      // a save game has been read into the state
    bool _bTutorial;
    int _iTutorialNumber;   // the tutorial the in-game controller starts
    bool _bNotifyScreen;    // model changes call the screen's change notification
    bool _bInPlay;          // the game runs (not in set-up or loading)
    CRandom _pirateRandom;  // authority only; never the synchronised generator
    bool _bPirateRandomSeeded;
    CRandom _answerRandom;  // authority only; never the synchronised generator
    bool _bAnswerRandomSeeded = false;
};


// The game state, made on first use; deleted at program exit.
CGameState& GetGameState();
// Null before the first GetGameState.
CGameState* PeekGameState();
// The game state's date; the null date before there is a game state.
CDate GetGameDate();
