// CLittleEndianReader: reads little-endian fields from a byte range that came from outside
// (an image file). Every read first asks whether the bytes are there: a read past the end
// answers 0 and marks the reader failed, never touching memory beyond the range.
#pragma once

#include <cstddef>
#include <cstdint>

class CLittleEndianReader
{
public:
    CLittleEndianReader(const std::uint8_t* pData, std::size_t iSize);

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int32_t I32();
    // Moves on by n bytes; fails past the end.
    void Skip(std::size_t iCount);
    // Moves to an absolute position; fails past the end.
    void Seek(std::size_t iPosition);
    // The next n bytes, or null (and failed) when they are not all there.
    const std::uint8_t* Take(std::size_t iCount);

    bool IsOk() const;
    std::size_t GetPosition() const;
    std::size_t GetRemaining() const;

private:
    const std::uint8_t* _pData;
    std::size_t _iSize;
    std::size_t _iPosition;
    bool _bOk;   // no read went past the end
};

inline bool CLittleEndianReader::IsOk() const { return _bOk; }
inline std::size_t CLittleEndianReader::GetPosition() const { return _iPosition; }
inline std::size_t CLittleEndianReader::GetRemaining() const { return _iSize - _iPosition; }
