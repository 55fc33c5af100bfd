/*
 * Converts a map point between floats, whole-number points, script keys and 3D vectors. Saving
 * goes through WriteMembers; on loading, HandleToken receives one key at a time and passes those
 * it does not know to CPersistent.
 */
#include "map/mappoint.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CMapPoint::CMapPoint() : x(0.0f), y(0.0f) {}

CMapPoint::CMapPoint(float fX, float fY) : x(fX), y(fY) {}

CMapPoint::CMapPoint(const CIntPoint& point) : x(static_cast<float>(point.x)), y(static_cast<float>(point.y)) {}

CMapPoint& CMapPoint::operator=(const CIntPoint& point)
{
    x = static_cast<float>(point.x);
    y = static_cast<float>(point.y);
    return *this;
}

CMapPoint::~CMapPoint() = default;

void CMapPoint::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteFloat(_KEYWORD_X_, x);
    writer.WriteFloat(_KEYWORD_Y_, y);
}

void CMapPoint::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_X_:
        reader.ReadFloat(x);
        break;
    case _KEYWORD_Y_:
        reader.ReadFloat(y);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

CIntPoint CMapPoint::ToIntPoint() const
{
    return CIntPoint::FromFloatPoint(x, y);
}

// The map's y becomes the third component, with height zero. The caller provides room for three
// floats.
void CMapPoint::ToVector3(float* pOut) const
{
    pOut[0] = x;
    pOut[1] = 0.0f;
    pOut[2] = y;
}
