/*
 * Gives the screen that shows nothing its one effect, restarting the id counters.
 */
#include "gamestate/nullgameidler.h"

#include "gamestate/personids.h"

CNullGameIdler::CNullGameIdler() = default;

CNullGameIdler::~CNullGameIdler() = default;

void CNullGameIdler::ResetPersons()
{
    CPersonIds::Reset();
}
