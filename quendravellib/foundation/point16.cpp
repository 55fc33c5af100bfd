/*
 * Saves and restores two 16-bit values by keyword; WriteMembers and HandleToken must agree on the
 * key of each, or a written value would not be read back.
 */
#include "foundation/point16.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CPoint16::CPoint16() : x(0), y(0) {}

CPoint16::CPoint16(std::uint16_t iX, std::uint16_t iY) : x(iX), y(iY) {}

CPoint16::~CPoint16() = default;

void CPoint16::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_X_, x);
    writer.WriteInt(_KEYWORD_Y_, y);
}

void CPoint16::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    // Each call handles one key, so x and y may come in either order.
    case _KEYWORD_X_:
        reader.ReadUnsignedShort(x);
        break;
    case _KEYWORD_Y_:
        reader.ReadUnsignedShort(y);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}
