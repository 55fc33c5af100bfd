/*
 * Writes the pair as two keyed integers and reads them back one key at a time, so the two
 * statements may come in either order and a repeated one overwrites the earlier value.
 */
#include "foundation/intpair.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CIntPair::CIntPair() : x(0), y(0) {}

CIntPair::CIntPair(std::int32_t iX, std::int32_t iY) : x(iX), y(iY) {}

CIntPair::~CIntPair() = default;

void CIntPair::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_X_, x);
    writer.WriteInt(_KEYWORD_Y_, y);
}

void CIntPair::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_X_:
        reader.ReadInt(x);
        break;
    case _KEYWORD_Y_:
        reader.ReadInt(y);
        break;
    default:
        // A key that is neither coordinate is left to the base class.
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}
