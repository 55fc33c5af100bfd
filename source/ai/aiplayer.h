// CAIPlayer: the computer player of one country, on the machine with authority only. It owns
// the country's King, whose tree it runs in its daily step between the planning lists of the
// country's units, and answers the day's proposals. Its King spawns once the game is set up
// (SpawnKing); every treasury change of the country reaches the King's money pool. Nothing of
// it is saved: a loaded game builds its players anew.
#pragma once

#include "database/countrytag.h"

class CAIKing;

class CAIPlayer
{
public:
    // Makes the King with a fresh AI id; it spawns later.
    explicit CAIPlayer(const CCountryTag& tag);
    // The King shut down (the tree lets go of every unit and province) and deleted.
    virtual ~CAIPlayer();
    CAIPlayer(const CAIPlayer&) = delete;
    CAIPlayer& operator=(const CAIPlayer&) = delete;

    CCountryTag GetTag() const { return _tag; }
    CAIKing* GetKing() const { return _pKing; }
    // The King takes the country's units and provinces and becomes active; once only.
    void SpawnKing();
    bool HasSpawnedKing() const { return _bKingSpawned; }

    // Nothing for a country that does not exist, the rebels, the natives or the pirates;
    // else the King's day between the filling and the clearing of the units' planning lists,
    // then the proposals answered and the pending list emptied.
    virtual void DailyUpdate();
    virtual void MonthlyUpdate();
    // A gain reaches the King as AddMoney, a loss (or 0) negated as SubMoney.
    void OnTreasuryChanged(float fChange);

private:
    CCountryTag _tag;               // the country it leads
    CAIKing* _pKing;                // owned
    bool _bKingSpawned = false;
};
