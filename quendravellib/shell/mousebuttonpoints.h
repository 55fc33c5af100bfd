// CMouseButtonPoints: the argument of the mouse's button notifications (pressed, released,
// double-clicked): one point per button in the order left, right, middle, the button
// concerned at the cursor position and the other two at (-1, -1); the window mouse adds a
// fourth point, the cursor position of the window message.
#pragma once

#include "foundation/intpair.h"

class CMouseButtonPoints
{
public:
    enum
    {
        _BUTTON_LEFT_ = 0,
        _BUTTON_RIGHT_ = 1,
        _BUTTON_MIDDLE_ = 2
    };

    // The button's point at the position, the others at (-1, -1); no fourth point.
    CMouseButtonPoints(int iButton, const CIntPair& position);
    // The same with the window message's position as the fourth point.
    CMouseButtonPoints(int iButton, const CIntPair& position, const CIntPair& messagePosition);

    // Index 0 to 2 by button; 3 the message's position (0, 0 when there is none).
    const CIntPair& GetPoint(int iIndex) const;
    // 3 or 4.
    int GetPointCount() const;

private:
    CIntPair _aPoints[4];   // left, right, middle, message position
    int _iPointCount;       // 3, or 4 from the window mouse
};

inline const CIntPair& CMouseButtonPoints::GetPoint(int iIndex) const { return _aPoints[iIndex]; }
inline int CMouseButtonPoints::GetPointCount() const { return _iPointCount; }
