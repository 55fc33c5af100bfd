// The range test of the sliders and shares an order carries. Every value of a slider list
// must lie in [lowest, highest] before it is stored: the host tests it before it relays a
// client's order and every machine again before it executes one, since a slider out of its
// range turns a cost into an income or outweighs every other term.
#pragma once

#include "foundation/fixedpoint.h"

#include <cstdint>
#include <vector>

bool AreAllWithin(const std::vector<CFixedPoint>& afValues, CFixedPoint fLowest, CFixedPoint fHighest);
bool AreAllWithin(const std::vector<std::int32_t>& aiValues, std::int32_t iLowest, std::int32_t iHighest);
