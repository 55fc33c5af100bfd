// CVector2: two floats x, y; a point on the screen in pixels.
#pragma once

class CVector2
{
public:
    CVector2();
    CVector2(float fX, float fY);

    bool operator==(const CVector2& other) const;

    float x;
    float y;
};
