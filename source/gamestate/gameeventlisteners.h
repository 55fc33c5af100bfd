// The game-event listeners: one program-wide registry of listener lists, one per event kind,
// through which the game tells the computer players' objects of changes they care about (a
// unit arriving, made or deleted, countries joining or leaving a war, a province changing
// owner). The raising code knows only the kind and the handler to call.
//
// CGameEventListener is the base of every computer-player object: an id object with a think
// countdown (DailyUpdate counts it down while active and thinks at exactly 0) and one handler
// per raised kind, all empty here.
//
// Promises: listeners are called in list order; an event about a unit goes first to the
// unit's own AI agent; a listener that unsubscribes leaves an empty node, removed at the
// next notification of its kind, so it may unsubscribe while its kind is being notified and
// is not called again; the registry owns no listener. Main thread only.
#pragma once

#include "database/countrytag.h"
#include "foundation/idobject.h"
#include "foundation/list.h"

#include <cstdint>

class CArmy;
class CNavy;
class CProvince;
class CUnit;

class CGameEventListener : public CIdObject
{
public:
    // The kinds the game raises; the other kinds up to _EVENT_KIND_COUNT_ have lists too.
    enum EKind
    {
        _EVENT_ARMY_ARRIVED_ = 0,
        _EVENT_NAVY_ARRIVED_ = 1,
        _EVENT_ARMY_CREATED_ = 4,
        _EVENT_NAVY_CREATED_ = 5,
        _EVENT_ARMY_REMOVED_ = 6,
        _EVENT_NAVY_REMOVED_ = 7,
        _EVENT_LEFT_WAR_ = 15,
        _EVENT_JOINED_WAR_ = 16,
        _EVENT_18_ = 18,
        _EVENT_PROVINCE_OWNER_CHANGED_ = 19,
        _EVENT_KIND_COUNT_ = 29
    };

    CGameEventListener() = default;
    // Leaves no list: an object unsubscribes before it goes.
    ~CGameEventListener() override = default;

    // Whether the countdown runs; computer-player objects answer their active flag.
    virtual bool IsActive() const { return true; }
    // While active: the countdown falls by one and Think runs when it reaches exactly 0.
    virtual void DailyUpdate();
    virtual void Think() {}

    virtual void OnArmyArrived(CUnit*) {}
    virtual void OnNavyArrived(CUnit*) {}
    virtual void OnArmyCreated(CUnit*) {}
    virtual void OnNavyCreated(CUnit*) {}
    virtual void OnArmyRemoved(CUnit*) {}
    virtual void OnNavyRemoved(CUnit*) {}
    // Raised by no event; the King forwards its arrivals to them.
    virtual void OnOwnArmyArrived(CUnit*) {}
    virtual void OnOwnNavyArrived(CUnit*) {}
    // Kind 18, which nothing raises: a country and a province.
    virtual void OnGameEvent18(const CCountryTag&, CProvince*) {}
    // The previous owner (a real country) and the province, after the change.
    virtual void OnProvinceOwnerChanged(const CCountryTag&, CProvince*) {}
    // The country that left or joined, then one country of the other side.
    virtual void OnLeftWar(const CCountryTag&, const CCountryTag&) {}
    virtual void OnJoinedWar(const CCountryTag&, const CCountryTag&) {}

    // Into the kind's list: first with bAtFront, else last. A kind outside 0..28 is ignored;
    // a second call puts the listener in twice.
    void Subscribe(int iKind, bool bAtFront);
    // Empties this listener's first entry in the kind's list; nothing when it is not there.
    void Unsubscribe(int iKind);
    void SetThinkCountdown(std::int32_t iDays) { _iThinkCountdown = iDays; }
    std::int32_t GetThinkCountdown() const { return _iThinkCountdown; }

private:
    std::int32_t _iThinkCountdown = 0;  // daily updates left until the next Think
};

using FUnitHandler = void (CGameEventListener::*)(CUnit*);
using FCountriesHandler = void (CGameEventListener::*)(const CCountryTag&, const CCountryTag&);
using FProvinceHandler = void (CGameEventListener::*)(const CCountryTag&, CProvince*);

// The handler with the arguments on every listener of the kind, in list order; a unit's own
// AI agent hears of it first.
void NotifyGameEvent(int iKind, FUnitHandler pHandler, CUnit* pUnit);
void NotifyGameEvent(int iKind, FCountriesHandler pHandler, const CCountryTag& first, const CCountryTag& second);
void NotifyGameEvent(int iKind, FProvinceHandler pHandler, const CCountryTag& country, CProvince* pProvince);
// Kind 0 or 1 by the unit's kind.
void NotifyUnitArrived(CUnit* pUnit);
// Kinds 4 and 5: the unit's agent takes it first; afterwards a unit still without agent is
// offered to its owner's active King.
void NotifyArmyCreated(CArmy* pArmy);
void NotifyNavyCreated(CNavy* pNavy);
// Kinds 6 and 7: the unit's agent lets go of it first, so only the listeners hear it.
void NotifyArmyDeleted(CArmy* pArmy);
void NotifyNavyDeleted(CNavy* pNavy);
// Kind 15 (16) once for each country on the other side of the war.
void NotifyLeftWar(const CCountryTag& country, const CList<CCountryTag>& otherSide);
void NotifyJoinedWar(const CCountryTag& country, const CList<CCountryTag>& otherSide);
// Kind 19 when the province passes from a real country (not the null tag, not "XXX").
void NotifyProvinceOwnerChanged(const CCountryTag& previousOwner, CProvince* pProvince);
// Every list emptied (tests; the program's lists end with it).
void ClearGameListeners();
