// The game-event listeners: one program-wide registry of listener lists, one per event kind,
// through which the game tells the computer players' planning objects of changes they care
// about (a unit entering a province, made or deleted, countries joining or leaving a war, a
// country losing a province). The raising code knows only the kind and the handler to call.
//
// Promises: listeners are called in list order; a listener that unregisters leaves an empty
// node, removed at the next notification of its kind, so it may unregister while its kind is
// being notified and is not called again; the registry owns no listener. Main thread only.
#pragma once

#include "database/countrytag.h"
#include "foundation/list.h"

class CArmy;
class CNavy;
class CProvince;
class CUnit;

class CGameEventListener
{
public:
    // The kinds the game raises; the other kinds up to _EVENT_KIND_COUNT_ have lists too.
    enum EKind
    {
        _EVENT_ARMY_ENTERED_ = 0,
        _EVENT_NAVY_ENTERED_ = 1,
        _EVENT_ARMY_CREATED_ = 4,
        _EVENT_NAVY_CREATED_ = 5,
        _EVENT_ARMY_DELETED_ = 6,
        _EVENT_NAVY_DELETED_ = 7,
        _EVENT_LEFT_WAR_ = 15,
        _EVENT_JOINED_WAR_ = 16,
        _EVENT_PROVINCE_LOST_ = 19,
        _EVENT_KIND_COUNT_ = 29
    };

    virtual ~CGameEventListener() = default;

    // Into the kind's list: at its end, or first with bAtFront. A kind outside 0..28 is
    // ignored.
    void Register(int iKind, bool bAtFront);

    // One handler per raised kind; each does nothing unless the listener cares.
    virtual void OnUnitEntered(CUnit*) {}
    virtual void OnUnitCreated(CUnit*) {}
    virtual void OnUnitDeleted(CUnit*) {}
    // The country that left or joined, then one country of the other side.
    virtual void OnLeftWar(const CCountryTag&, const CCountryTag&) {}
    virtual void OnJoinedWar(const CCountryTag&, const CCountryTag&) {}
    // The old owner and the province it lost.
    virtual void OnProvinceLost(const CCountryTag&, CProvince*) {}
};

using FUnitHandler = void (CGameEventListener::*)(CUnit*);
using FCountriesHandler = void (CGameEventListener::*)(const CCountryTag&, const CCountryTag&);
using FProvinceHandler = void (CGameEventListener::*)(const CCountryTag&, CProvince*);

// Empties the first node of the kind's list that holds the listener.
void UnregisterGameListener(int iKind, CGameEventListener* pListener);
// The handler with the arguments on every listener of the kind, in list order.
void NotifyGameEvent(int iKind, FUnitHandler pHandler, CUnit* pUnit);
void NotifyGameEvent(int iKind, FCountriesHandler pHandler, const CCountryTag& first, const CCountryTag& second);
void NotifyGameEvent(int iKind, FProvinceHandler pHandler, const CCountryTag& country, CProvince* pProvince);
// Kinds 4 and 5 with the created handler, 6 and 7 with the deleted handler.
void NotifyArmyCreated(CArmy* pArmy);
void NotifyNavyCreated(CNavy* pNavy);
void NotifyArmyDeleted(CArmy* pArmy);
void NotifyNavyDeleted(CNavy* pNavy);
// Kind 15 (16) once for each country on the other side of the war.
void NotifyLeftWar(const CCountryTag& country, const CList<CCountryTag>& otherSide);
void NotifyJoinedWar(const CCountryTag& country, const CList<CCountryTag>& otherSide);
// Kind 19 when the province passes from a real country (not the null tag, not "XXX").
void NotifyProvinceLost(const CCountryTag& oldOwner, CProvince* pProvince);
// Every list emptied (tests; the program's lists end with it).
void ClearGameListeners();
