#include "foundation/intpair.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    constexpr std::uint32_t KEYWORD_X = 31;     // "x"
    constexpr std::uint32_t KEYWORD_Y = 32;     // "y"
}

CIntPair::CIntPair() : x(0), y(0) {}

CIntPair::CIntPair(std::int32_t iX, std::int32_t iY) : x(iX), y(iY) {}

CIntPair::~CIntPair() = default;

void CIntPair::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(KEYWORD_X, x);
    writer.WriteInt(KEYWORD_Y, y);
}

void CIntPair::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case KEYWORD_X:
        reader.ReadInt(x);
        break;
    case KEYWORD_Y:
        reader.ReadInt(y);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}
