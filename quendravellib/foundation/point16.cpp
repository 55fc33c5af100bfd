#include "foundation/point16.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    constexpr std::uint32_t KEYWORD_X = 31;     // "x"
    constexpr std::uint32_t KEYWORD_Y = 32;     // "y"
}

CPoint16::CPoint16() : x(0), y(0) {}

CPoint16::CPoint16(std::uint16_t iX, std::uint16_t iY) : x(iX), y(iY) {}

CPoint16::~CPoint16() = default;

void CPoint16::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(KEYWORD_X, x);
    writer.WriteInt(KEYWORD_Y, y);
}

void CPoint16::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case KEYWORD_X:
        reader.ReadUnsignedShort(x);
        break;
    case KEYWORD_Y:
        reader.ReadUnsignedShort(y);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}
