// CGameStateBase: the world of one running game (date, speed, provinces, countries,
// players and controllers, wars, computer players, the world-wide bodies, the yearly
// statistics). Its members are the top level of a save game: WriteMembers and HandleToken
// are the save-game format. Only CGameState is ever made.
//
// It keeps pointers to the provinces and countries, which live for the whole program run,
// and owns the wars, the computer players and its member objects. Reset clears the
// per-game state; it leaves the date, the lists of provinces and countries, the
// controllers, the players, the player tag, the difficulty, the recent pirate zones and the
// pending unit deletions. Main thread only.
//
// The difficulty is the game's, set by the setdifficulty command on every machine alike and
// saved with the game (a save without it reads as NORMAL): the rules read it here, never in
// one machine's settings.
#pragma once

#include "country/advisorpool.h"
#include "country/empire.h"
#include "country/papacy.h"
#include "database/countrytag.h"
#include "diplomacy/pendingloans.h"
#include "diplomacy/proposalrecord.h"
#include "event/pendingevents.h"
#include "foundation/date.h"
#include "foundation/id.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "gamestate/ledgerstatistics.h"
#include "gamestate/playerrecord.h"
#include "military/combatmanager.h"
#include "military/diplomacy.h"
#include "province/cotmanager.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CAIPlayer;
class CCountry;
class CGameIdler;
class CProvince;
class CWar;

class CGameStateBase : public CPersistent
{
public:
    // What a controller holds for a country.
    enum EController
    {
        _CONTROLLER_COMPUTER_ = 0,
        _CONTROLLER_LOCAL_ = 1,     // the player of this machine
        _CONTROLLER_REMOTE_ = 2     // a human player on another machine
    };

    CGameStateBase();
    ~CGameStateBase() override;
    CGameStateBase(const CGameStateBase&) = delete;
    CGameStateBase& operator=(const CGameStateBase&) = delete;

    // The save game's top level, in its fixed order.
    void WriteMembers(CPersistentWriter& writer) const override;
    // One top-level statement of a save game; a block under a key that names nothing is
    // skipped whole.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Asked in every walk of the world: inline, and no other class answers them.
    int GetProvinceCount() const { return static_cast<int>(_apProvinces.size()); }
    int GetCountryCount() const { return static_cast<int>(_apCountries.size()); }

    // The province list in order; the empire gets one member flag per province and marks
    // those whose own empire flag is set.
    void SetProvinces(const std::vector<CProvince*>& apProvinces);
    // The country list in order; every controller back to 0.
    void SetCountries(const std::vector<CCountry*>& apCountries);
    // Exchanges two entries of the country list; the controllers stay with the indices.
    void SwapCountries(int iFirst, int iSecond);
    // Clears the per-game state (see the class comment for what stays).
    void Reset();

    // No range check: ids from 0 to the count - 1.
    CProvince* GetProvince(int iId) const { return _apProvinces[static_cast<std::size_t>(iId)]; }
    CCountry* GetCountry(int iIndex) const { return _apCountries[static_cast<std::size_t>(iIndex)]; }
    // The capital province of the tag's country; null while countries have no capitals.
    CProvince* GetCapitalProvince(const CCountryTag& tag) const;
    CDate GetDate() const { return _date; }
    void SetDate(const CDate& date) { _date = date; }
    CCountryTag GetPlayerTag() const { return _playerTag; }
    void SetPlayerTag(const CCountryTag& tag) { _playerTag = tag; }
    const CList<CWar*>& GetActiveWars() const { return _activeWars; }
    const CList<CWar*>& GetPreviousWars() const { return _previousWars; }
    // Grows with every Reset: between two, the list of ended wars only grows at its tail.
    std::uint32_t GetResetCount() const { return _iResetCount; }
    // Takes ownership.
    void AddActiveWar(CWar* pWar) { _activeWars.AddTail(pWar); }
    void AddPreviousWar(CWar* pWar) { _previousWars.AddTail(pWar); }
    // Out of the active list, not deleted: the caller owns it then.
    void RemoveActiveWar(CWar* pWar);
    // A war of either list has that name.
    bool IsWarNameUsed(const CString& sName) const;
    int GetController(const CCountryTag& tag) const;
    // Value 1 also makes the tag the player tag.
    void SetController(const CCountryTag& tag, int iValue);
    bool IsComputerControlled(const CCountryTag& tag) const;
    int GetSpeed() const { return _iSpeed; }
    // Clamped to 0..4.
    void SetSpeed(int iSpeed);
    float GetClock() const { return _fClock; }
    void SetClock(float fClock) { _fClock = fClock; }
    // 0 very easy .. 4 very hard (CQevSettings::EDifficulty); NORMAL until set.
    int GetDifficulty() const { return _iDifficulty; }
    // Clamped to 0..4.
    void SetDifficulty(int iDifficulty);
    // Takes the synchronised generator's seed and call count as the next day compares them.
    void RecordRandomState();
    // The synchronised generator as one seeded with iSeed stands after iCount draws, then
    // recorded: so every machine given the pair draws what the sender draws next.
    void SetRandomState(std::int32_t iSeed, std::uint32_t iCount);
    std::int32_t GetRandomCallCount() const { return _iRandomCallCount; }
    std::int32_t GetRandomSeed() const { return _iRandomSeed; }
    // The state digest taken at the end of the last day of a network game (none in a game of
    // one machine, after a reset or a load, and before the first day): what the next day
    // posted carries and is compared with.
    const std::optional<std::uint32_t>& GetRecordedStateDigest() const { return _recordedDigest; }
    void RecordStateDigest(std::optional<std::uint32_t> digest) { _recordedDigest = digest; }
    // The save just read held the synchronised generator's seed and call count (save key
    // setrandom); older saves do not, and whoever starts such a game seeds it as a new one.
    bool HasSavedRandomState() const { return _bSavedRandom; }
    // The generator where the save left it, when the save held its state: a loaded game draws
    // on from where the saved one stood.
    void RestoreSavedRandomState();
    void UpdateCountryStatistics();

    void AddPlayer(const CPlayerRecord& record);
    // The first record of the record's machine.
    void RemovePlayer(const CPlayerRecord& record);
    // The null record when none matches.
    const CPlayerRecord& FindPlayer(std::int32_t iMachineId) const;
    // The same record to change, or null; a change marks the players changed.
    CPlayerRecord* FindPlayerToChange(std::int32_t iMachineId);
    const CPlayerRecord& FindLocalPlayer() const;
    void ClearPlayers();
    // Every player without a country; the primary flags stay.
    void ClearPlayerCountries();
    // Every country led by the computer, no country this machine's, every player without a
    // country, as a new game's set-up begins.
    void ReleaseControllers();
    const CList<CPlayerRecord>& GetPlayers() const { return _players; }
    bool ConsumePlayersChanged();
    // The tag changes of this game, the latest few: the country that carried the first tag
    // carries the second from then on. What the player whose country changed its tag sends to
    // follow it is asked against them (a client's set_controller in a running game).
    void RecordTagMove(const CCountryTag& from, const CCountryTag& to);
    bool IsTagMove(const CCountryTag& from, const CCountryTag& to) const;

    // Stores the screen and hands it to every country.
    void SetScreen(CGameIdler* pScreen);
    CGameIdler* GetScreen() const { return _pScreen; }

    CCotManager& GetCotManager() { return _cotManager; }
    CPapacy& GetPapacy() { return _papacy; }
    CEmpire& GetEmpire() { return _empire; }
    const CEmpire& GetEmpire() const { return _empire; }
    CDiplomacy& GetDiplomacy() { return _diplomacy; }
    CAdvisorPool& GetAdvisorPool() { return _advisorPool; }
    CCombatManager& GetCombatManager() { return _combatManager; }
    // The event firings that wait for their answer; save key event, one block each.
    CPendingEvents& GetPendingEvents() { return _pendingEvents; }
    const CPendingEvents& GetPendingEvents() const { return _pendingEvents; }
    // The diplomatic proposals that wait for their answer; save key diplomaticactioncommand,
    // one block each.
    CProposalRecord& GetProposals() { return _proposals; }
    const CProposalRecord& GetProposals() const { return _proposals; }
    // The loans offered between countries that wait for their answer.
    CPendingLoans& GetPendingLoans() { return _pendingLoans; }
    const CPendingLoans& GetPendingLoans() const { return _pendingLoans; }
    CLedgerStatistics& GetIncomeStatistics() { return _incomeStatistics; }
    CLedgerStatistics& GetNationSizeStatistics() { return _nationSizeStatistics; }
    CLedgerStatistics& GetInflationStatistics() { return _inflationStatistics; }
    const std::vector<CAIPlayer*>& GetComputerPlayers() const { return _apComputerPlayers; }
    // Takes ownership.
    void AddComputerPlayer(CAIPlayer* pPlayer) { _apComputerPlayers.push_back(pPlayer); }
    // Takes the player at that position out of the list; the caller owns it then.
    CAIPlayer* ReplaceComputerPlayer(std::size_t iIndex, CAIPlayer* pPlayer);
    CList<CAIPlayer*>& GetComputerPlayerQueue() { return _computerPlayerQueue; }
    // Takes the player out of the list and the queue and deletes it (its King shut down).
    void DiscardComputerPlayer(CAIPlayer* pPlayer);
    // Every player discarded, the list and the queue emptied.
    void DiscardComputerPlayers();
    // The computer players were started (StartAI), and their Kings spawned (StartKings).
    bool IsAIStarted() const { return _bAIStarted; }
    bool AreKingsStarted() const { return _bKingsStarted; }
    CList<CProvince*>& GetRecentPirateZones() { return _recentPirateZones; }
    CList<CId>& GetPendingUnitDeletions() { return _pendingUnitDeletions; }

protected:
    void ClearScreen() { _pScreen = nullptr; }
    // After the controller table changed for the country.
    virtual void OnControllerChanged(const CCountryTag&) {}

    bool _bAIStarted = false;
    bool _bKingsStarted = false;

private:
    void ReadOtherKey(CPersistentReader& reader);
    static void DeleteWars(CList<CWar*>& wars);

    CList<CPlayerRecord> _players;                  // in the order added
    std::vector<std::pair<int, int>> _aTagMoves;    // tag indices from, to; the latest last
    CPlayerRecord _nullPlayer;                      // what failed look-ups return
    bool _bPlayersChanged;                          // read and cleared by the set-up screen
    CList<CProvince*> _recentPirateZones;           // at most 10, oldest first; not saved
    std::vector<CAIPlayer*> _apComputerPlayers;     // owned, in creation order
    CCotManager _cotManager;                        // save key trade
    CPapacy _papacy;                                // save key papacy
    CEmpire _empire;                                // save key emperor
    CDiplomacy _diplomacy;                          // save key diplomacy
    CAdvisorPool _advisorPool;                      // save key active_advisors
    CCombatManager _combatManager;                  // save key combat
    CPendingEvents _pendingEvents;                  // save key event
    CProposalRecord _proposals;                     // save key diplomaticactioncommand
    CPendingLoans _pendingLoans;                    // save key loan
    std::vector<CProvince*> _apProvinces;           // index = id; not owned
    std::vector<CCountry*> _apCountries;            // index = tag index; not owned
    std::vector<int> _aiControllers;                // one per country
    CDate _date;
    float _fClock;                                  // seconds gathered towards the next day
    CGameIdler* _pScreen;                           // not owned; may be null
    int _iSpeed;                                    // 0..4
    int _iDifficulty;                               // 0..4; save key difficulty
    CList<CId> _pendingUnitDeletions;               // deleted after the next daily tick
    CList<CWar*> _activeWars;                       // owned
    CList<CWar*> _previousWars;                     // owned
    std::uint32_t _iResetCount = 0;                 // of this process, never saved
    CCountryTag _playerTag;                         // this machine's country
    std::int32_t _iRandomCallCount;                 // recorded at the last daily tick
    std::int32_t _iRandomSeed;
    std::optional<std::uint32_t> _recordedDigest;   // never saved
    bool _bSavedRandom = false;                     // save key setrandom was read whole
    std::int32_t _iSavedRandomSeed = 0;
    std::uint32_t _iSavedRandomCount = 0;
    CList<CAIPlayer*> _computerPlayerQueue;         // daily thinking still to run; not owned
    CLedgerStatistics _incomeStatistics;
    CLedgerStatistics _nationSizeStatistics;
    CLedgerStatistics _inflationStatistics;
};
