/*
 * Component-wise pair of floats whose equality is exact, without a tolerance.
 */
#include "render/vector2.h"

CVector2::CVector2() : x(0.0f), y(0.0f) {}

CVector2::CVector2(float fX, float fY) : x(fX), y(fY) {}

bool CVector2::operator==(const CVector2& other) const { return x == other.x && y == other.y; }
