/*
 * Appends each primitive to a list while keeping running vertex and index totals.
 */
#include "maprender/primitivebatch.h"

void CPrimitiveBatch::Add(const SPrimitive& primitive)
{
    const bool bQuad = primitive.iKind < _FIRST_TRIANGLE_KIND_;
    _iVertexCount += bQuad ? 4 : 3;
    _iIndexCount += bQuad ? 6 : 3;
    _aPrimitives.push_back(primitive);
}
