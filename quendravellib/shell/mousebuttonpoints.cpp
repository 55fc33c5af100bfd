/*
 * Builds the point set of one button event, marking the buttons not concerned with (-1, -1).
 */
#include "shell/mousebuttonpoints.h"

CMouseButtonPoints::CMouseButtonPoints(int iButton, const CIntPair& position)
    : _aPoints{CIntPair(-1, -1), CIntPair(-1, -1), CIntPair(-1, -1), CIntPair(0, 0)}, _iPointCount(3)
{
    // Another index writes nothing, leaving all three button points at (-1, -1).
    if (iButton >= 0 && iButton < 3)
        _aPoints[iButton] = position;
}

CMouseButtonPoints::CMouseButtonPoints(int iButton, const CIntPair& position, const CIntPair& messagePosition)
    : CMouseButtonPoints(iButton, position)
{
    _aPoints[3] = messagePosition;
    _iPointCount = 4;
}
