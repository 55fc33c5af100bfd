// CPendingEvents: the firings of events that wait for their answer, in the order they fired,
// kept in the game state: every machine adds a firing on the same tick, and the answer that
// executes takes it out again on every machine, so an answer must match a firing that is
// still waiting, and each firing is answered once. Saved with the game; a firing of an event
// that is not loaded, or of a province outside the map, is dropped when read (logged).
#pragma once

#include "event/eventfiring.h"

#include <cstdint>
#include <vector>

class CEvent;
class CEventScope;
class CPersistentReader;
class CPersistentWriter;

class CPendingEvents
{
public:
    void Add(const CEvent& event, const CEventScope& scope);
    // Takes out the first firing that matches; false when none does.
    bool Take(const CId& event, const CEventScope& scope);
    bool Contains(const CId& event, const CEventScope& scope) const;
    // A firing of the event waits for the scope's country (by index) and province, whatever
    // its seed.
    bool Waits(const CId& event, const CEventScope& scope) const;
    void Clear() { _aFirings.clear(); }
    bool IsEmpty() const { return _aFirings.empty(); }
    const std::vector<CEventFiring>& GetFirings() const { return _aFirings; }

    // One block under the key per firing.
    void Write(CPersistentWriter& writer, std::uint32_t iKey) const;
    // The block of the reader's statement: one firing.
    void ReadFiring(CPersistentReader& reader);

private:
    std::vector<CEventFiring> _aFirings;    // oldest first
};
