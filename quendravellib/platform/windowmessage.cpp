/*
 * Holds the plain value type for window messages and packs positions into their long parameter.
 */
#include "platform/windowmessage.h"

CWindowMessage::CWindowMessage() : _iMessage(0), _iWordParam(0), _iLongParam(0) {}

CWindowMessage::CWindowMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam)
    : _iMessage(iMessage), _iWordParam(iWordParam), _iLongParam(iLongParam)
{
}

std::int32_t CWindowMessage::MakePointParam(int iX, int iY)
{
    // The mask keeps a negative x out of the y half: (-1, 2) becomes 0x0002FFFF.
    const std::uint32_t iLow = static_cast<std::uint32_t>(iX) & 0xFFFFu;
    const std::uint32_t iHigh = static_cast<std::uint32_t>(iY) & 0xFFFFu;
    return static_cast<std::int32_t>(iLow | (iHigh << 16));
}

bool CWindowMessage::operator==(const CWindowMessage& other) const
{
    return _iMessage == other._iMessage && _iWordParam == other._iWordParam && _iLongParam == other._iLongParam;
}
