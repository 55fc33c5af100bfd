// CPapacy: the curia: its cardinals in seating order (owned) and its controller, the country
// that controls the most of them. Cardinals die at random and are replaced in provinces whose
// religion has the papacy; every draw comes from the shared generator (caller id 24), so every
// machine seats, kills and names the same cardinals. Its block is the save's "papacy".
#pragma once

#include "database/countrytag.h"
#include "foundation/list.h"
#include "foundation/persistent.h"

class CCardinal;

class CPapacy : public CPersistent
{
public:
    CPapacy();
    ~CPapacy() override;
    CPapacy(const CPapacy&) = delete;
    CPapacy& operator=(const CPapacy&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Back to the start of a game: no controller, no cardinals.
    void Reset();
    // No controller yet: seats up to 7 cardinals and finds the controller, nothing else.
    // Otherwise each cardinal may die and be replaced, and the controller is recomputed.
    void DailyUpdate();
    // Takes the new controller and announces a change.
    void UpdateController();
    // The country with the most cardinals; the incumbent keeps a tie, among challengers the
    // lowest country index wins.
    CCountryTag CalculateController() const;
    // Seats one cardinal at the end of the list; false when no province qualifies.
    bool CreateCardinal();

    const CList<CCardinal*>& GetCardinals() const { return _cardinals; }
    const CCountryTag& GetController() const { return _controller; }
    void SetController(const CCountryTag& tag) { _controller = tag; }
    // No controller; every cardinal deleted.
    void Clear();

private:
    void AnnounceDeath(const CCardinal& dead, const CCardinal& successor) const;

    CList<CCardinal*> _cardinals;       // owned, in seating order
    CCountryTag _controller;
};
