// The tests of a province: the scope's province (province events), or a province named by
// number in a country scope (owns, controls, is_core, has_discovered), and the walk over the
// neighbours of the scope's province. City size and the natives' values must be exceeded;
// unit counts are at least the value. Unit and battle tests read what the units answer.
#pragma once

#include "event/triggerlist.h"
#include "event/triggerregistry.h"

// Holds when its lines hold in some neighbour of the scope's province that a real country
// owns (in the map's adjacency order; the neighbours share one copy of the scope, so random
// targets draw in sequence across the walk).
class CAnyNeighbourProvinceTrigger : public CTriggerList
{
public:
    bool Evaluate(CEventScope& scope) const override;
};

// Every keyword of these tests gets its row.
void RegisterProvinceTriggers(CTriggerTable& table);
