// The numeric and yes/no tests of the scope's country: money, stability, military strength,
// the ruler, the counts of the monthly statistics and the scope's date. A number compares as
// at least the value, but for the centres of trade and monopolies, which must be exceeded; a
// yes/no value asks for the condition's truth to equal it. In a province scope these tests
// speak of the null country.
#pragma once

#include "event/triggerregistry.h"

// Every keyword of these tests gets its row.
void RegisterCountryValueTriggers(CTriggerTable& table);
