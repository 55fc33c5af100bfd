/*
 * Converts the two header words to 8 bytes and back by shifting, so the machine's own byte order
 * plays no part.
 */
#include "session/netmessageheader.h"

#include "foundation/bytebuffer.h"

namespace
{
    std::uint32_t ReadLittleEndian(const std::uint8_t* p)
    {
        // Each byte is widened before its shift, so a high top byte cannot land in the sign bit of
        // an int. Bytes 01 02 00 00 read as 1 + 2 * 256 = 513.
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
               | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

    void WriteLittleEndian(std::uint32_t iValue, std::uint8_t* p)
    {
        p[0] = static_cast<std::uint8_t>(iValue);
        p[1] = static_cast<std::uint8_t>(iValue >> 8);
        p[2] = static_cast<std::uint8_t>(iValue >> 16);
        p[3] = static_cast<std::uint8_t>(iValue >> 24);
    }
}

bool CNetMessageHeader::Parse(const std::uint8_t* pData, std::uint32_t iSize)
{
    if (pData == nullptr || iSize < _SIZE_)
        return false;
    _iId = ReadLittleEndian(pData);
    _iValue = ReadLittleEndian(pData + 4);
    return true;
}

void CNetMessageHeader::Encode(std::uint8_t* pOut) const
{
    WriteLittleEndian(_iId, pOut);
    WriteLittleEndian(_iValue, pOut + 4);
}

void CNetMessageHeader::AppendTo(CByteBuffer& buffer) const
{
    std::uint8_t aBytes[_SIZE_];
    Encode(aBytes);
    buffer.Append(aBytes, _SIZE_);
}
