/*
 * Steps a cursor through a byte range; the field reads and Skip go through Take, which holds the
 * bounds check. Failure sticks, so a caller can read a whole header and ask IsOk once at the end.
 */
#include "render/littleendianreader.h"

CLittleEndianReader::CLittleEndianReader(const std::uint8_t* pData, std::size_t iSize)
    : _pData(pData), _iSize(pData != nullptr ? iSize : 0), _iPosition(0), _bOk(true)
{
}

const std::uint8_t* CLittleEndianReader::Take(std::size_t iCount)
{
    // Subtracting cannot wrap, as the position stays within the size; adding a huge count could.
    // At 8 of 10 bytes, Take(3) fails on 3 > 2.
    if (!_bOk || iCount > _iSize - _iPosition)
    {
        _bOk = false;
        _iPosition = _iSize;
        return nullptr;
    }
    const std::uint8_t* pAt = _pData + _iPosition;
    _iPosition += iCount;
    return pAt;
}

std::uint8_t CLittleEndianReader::U8()
{
    const std::uint8_t* p = Take(1);
    return p != nullptr ? p[0] : 0;
}

std::uint16_t CLittleEndianReader::U16()
{
    const std::uint8_t* p = Take(2);
    return p != nullptr ? static_cast<std::uint16_t>(p[0] | (p[1] << 8)) : 0;
}

std::uint32_t CLittleEndianReader::U32()
{
    const std::uint8_t* p = Take(4);
    if (p == nullptr)
        return 0;
    // Widened before shifting, since a top byte of 0x80 or more would overflow a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
         | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t CLittleEndianReader::I32() { return static_cast<std::int32_t>(U32()); }

void CLittleEndianReader::Skip(std::size_t iCount) { Take(iCount); }

void CLittleEndianReader::Seek(std::size_t iPosition)
{
    if (!_bOk || iPosition > _iSize)
    {
        _bOk = false;
        _iPosition = _iSize;
        return;
    }
    _iPosition = iPosition;
}
