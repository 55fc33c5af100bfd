// CNationalHistoryBuilder: gathers the national history of the game state's player country
// once the game is over: the wars it took part in, the owner changes and buildings of the
// provinces it held, and the changes of its own history, each given to the reign it fell in.
// The reigns are those of the country's rulers in succession order (the previous rulers,
// then the current one); a reign runs from the date of the history block that holds its
// ruler's entry (1.1.1 when none does) to the next ruler's start, the last to today.
//
// Promises:
// - it reads the game state and changes nothing; the map it returns has an entry for every
//   ruler, also an empty one;
// - a walk over the dated changes (and one over the country's events) moves its cursor only
//   forward: a reign takes nothing when the first change not yet taken lies outside it, the
//   changes of its end day go to the next reign, and of the events the first one of a reign
//   may fall on its end day;
// - a province's owner is followed through its history in date order: an owner change is
//   the player's gain or loss only when the player is its new or its previous owner, and a
//   building counts while the player owns the province;
// - a war counts for a reign by the first of these that holds: the reign spans it (3), the
//   reign lies inside it (2), the reign began during it (1), it began during the reign (0
//   when the player is among its attackers, 4 otherwise); a war of one dated block lasts
//   100 years for this, its record keeps its own end.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/string.h"
#include "nationalhistory/reignhistory.h"

class CWar;

// Dates in whole days, so that two changes of one day compare equal.
struct SByDay
{
    bool operator()(const CDate& a, const CDate& b) const { return a.GetTotalDays() < b.GetTotalDays(); }
};

// One change of a province's history: an owner change (both tags, no building) or a building
// entry (null tags, one building index).
class CProvinceChange
{
public:
    CProvinceChange(int iProvince, const CCountryTag& oldOwner, const CCountryTag& newOwner);
    CProvinceChange(const std::vector<std::int32_t>& aiBuildings, int iProvince);

    std::int32_t _iProvince;
    CCountryTag _tOldOwner;
    CCountryTag _tNewOwner;
    std::vector<std::int32_t> _vBuildings;
};

// One entry of the player country's history with its values.
class CCountryHistoryEvent
{
public:
    enum EKind
    {
        _RELIGION_,
        _GOVERNMENT_,
        _CULTURE_ACCEPTED_,
        _CULTURE_REMOVED_,
        _CAPITAL_,
        _EMPEROR_,
        _ELECTOR_,
        _POLICY_,
        _IDEA_
    };

    EKind _eKind = _RELIGION_;
    CString _sNew;          // religion, government, culture or idea
    CString _sOld;          // religion or government before
    std::int32_t _iNew = 0; // capital; policy index
    std::int32_t _iOld = 0; // capital before; policy amount
    bool _bYes = false;     // elector
};

class CNationalHistoryBuilder
{
public:
    using CProvinceChanges = std::multimap<CDate, CProvinceChange, SByDay>;
    using CCountryEvents = std::multimap<CDate, CCountryHistoryEvent, SByDay>;

    // One ruler of the list with the dates of his reign.
    struct SReign
    {
        std::uint32_t _iNumber;   // the ruler's id number
        CDate _start;
        CDate _end;
    };

    // Reads the player, its rulers and their reigns from the game state.
    CNationalHistoryBuilder();

    CNationalHistory Build() const;

    // The owner changes and buildings of every province that concern the player.
    CProvinceChanges CollectProvinceChanges() const;
    // The entries of the player country's dated history blocks that the history tells.
    CCountryEvents CollectCountryEvents() const;
    // The reigns that overlap the war, each with its relation kind, in succession order.
    std::vector<std::pair<SReign, int>> CollectWarRulers(const CDate& warStart, const CDate& warEnd, bool bAttacker) const;
    // The player joined the war on either side at some time.
    bool TookPartInWar(const CWar& war) const;
    // The date of every dated block in which the player left the war, in history order; a
    // block that says so twice gives its date twice.
    std::vector<CDate> CollectWarExitDates(const CWar& war) const;

    const std::vector<SReign>& GetReigns() const { return _aReigns; }
    const CCountryTag& GetPlayer() const { return _Player; }

private:
    bool IsPlayer(const CString& sTag) const;
    void AddWars(CNationalHistory& history, const CProvinceChanges& changes) const;
    void AddProvinceChanges(CNationalHistory& history, const CProvinceChanges& changes) const;
    void AddCountryEvents(CNationalHistory& history, const CCountryEvents& events) const;

    CCountryTag _Player;
    std::vector<SReign> _aReigns;   // in succession order
};
