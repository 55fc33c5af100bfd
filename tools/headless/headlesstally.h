// CHeadlessTally: what a headless run did, counted day by day on this machine: the computer
// players' commands posted and executed by keyword (on the authority, where they run),
// province owner changes, wars begun and wars ended by peace, sieges, naval battles and port
// blockades begun. Written as "<what> <count>" lines, the commands as
// "ai_posted <keyword> <count>" and "ai_executed <keyword> <count>", those about navies and
// ships once more as "ai_posted_naval ..." and "ai_executed_naval ...".
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CCombat;
class CWar;

class CHeadlessTally
{
public:
    // The state the counting starts from; executed AI commands are tracked from now on.
    void Begin();
    // Compares the day's world with yesterday's.
    void OnDay();
    // False when the file cannot be written.
    bool Write(const std::string& sPath) const;
    // Tracking ends.
    void End();

    std::int64_t GetOwnerChanges() const { return _iOwnerChanges; }
    std::int64_t GetWarsBegun() const { return _iWarsBegun; }
    std::int64_t GetWarsEndedByPeace() const { return _iWarsEnded; }
    std::int64_t GetSiegesBegun() const { return _iSiegesBegun; }
    std::int64_t GetNavalBattlesBegun() const { return _iNavalBattlesBegun; }
    std::int64_t GetBlockadesBegun() const { return _iBlockadesBegun; }

private:
    void Remember();
    // Brings _previousWarCounts up to the game's list of ended wars.
    void CatchUpPreviousWars();

    std::vector<int> _aiOwners;             // yesterday's owner index per province
    std::vector<bool> _abSieges;            // yesterday's sieges per province
    std::vector<bool> _abBlockades;         // yesterday's blockaded ports per province
    std::set<const CCombat*> _navalBattles; // yesterday's naval battles; compared, never used
    std::set<const CWar*> _activeWars;      // yesterday's running wars; compared, never used
    // How often each war stands in the list of ended wars, and how much of the list that
    // covers: between two resets of the state the list only grows at its tail, so a day adds
    // only the wars that ended since. Compared, never used.
    std::map<const CWar*, std::int64_t> _previousWarCounts;
    int _iPreviousWarsCounted = 0;
    std::uint32_t _iResetCount = 0;         // the state's, when the counting began
    std::int64_t _iOwnerChanges = 0;
    std::int64_t _iWarsBegun = 0;
    std::int64_t _iWarsEnded = 0;
    std::int64_t _iSiegesBegun = 0;
    std::int64_t _iNavalBattlesBegun = 0;
    std::int64_t _iBlockadesBegun = 0;
};
