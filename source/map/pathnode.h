// CPathNode: one province reached by a route search, owned by the search that made it.
// Priority and cost start as one value; the cost is what a step from the node extends.
#pragma once

#include <cstdint>

#include "foundation/fixedpoint.h"

class CPathNode
{
public:
    CPathNode(std::int32_t iProvince, CFixedPoint fCost, CPathNode* pParent)
        : _iProvince(iProvince), _fPriority(fCost), _fCost(fCost), _pParent(pParent) {}

    CFixedPoint GetPriority() const { return _fPriority; }

    std::int32_t _iProvince;    // the province reached
    CFixedPoint _fPriority;     // heap key
    CFixedPoint _fCost;         // extended by a step from here
    CPathNode* _pParent;        // null for the start
};
