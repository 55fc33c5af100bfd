// CProvincePath: the pixel path from where units stand in a province to where they stand in
// one neighbour, an entry of the province template's path table (one per adjacency record,
// same order). The points run from the start to the goal, both included; empty when no path
// was found. The cost is the sum of the terrain movement costs along the points, 0 for an
// empty path; the route searches read it as the length of that border.
#pragma once

#include <vector>

#include "foundation/fixedpoint.h"
#include "map/intpoint.h"

class CProvincePath
{
public:
    CProvincePath() = default;

    // A copy: the searches compare and add it, never change the stored cost.
    CFixedPoint GetCost() const { return _fCost; }

    std::vector<CIntPoint> _aPoints;    // start to goal
    CFixedPoint _fCost;                 // recomputed on every start, never stored
};
