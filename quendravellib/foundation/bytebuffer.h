// CByteBuffer: the engine's growable block of bytes, for whole files, memory files, network
// packets, compressed save games and binary data carried as base64 text. It also holds one
// string, which the file layer fills when it reads a text file as a whole.
//
// Promises:
// - the bytes are contiguous and owned; a buffer that never held or reserved bytes has no
//   storage and a null data pointer;
// - growth is by one rule: when bytes are added past the capacity, the new capacity is
//   size + max(size, bytes added), so a buffer at least doubles; shrinking keeps storage;
// - a copy (construction or assignment) copies the bytes into storage of exactly their
//   size, and not the string; a move takes everything;
// - ToText is standard base64 with padding; AppendText passes a decoder failure (a length
//   that is not a multiple of 4, a character outside the alphabet) to the caller as
//   std::runtime_error, with nothing appended.
// A plain value: no virtual operations, no sharing, no locking.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CByteBuffer
{
public:
    CByteBuffer();
    // Empty, with room for iCapacity bytes.
    explicit CByteBuffer(std::uint32_t iCapacity);
    CByteBuffer(const CByteBuffer& other);
    CByteBuffer(CByteBuffer&& other) noexcept;
    CByteBuffer& operator=(const CByteBuffer& other);
    CByteBuffer& operator=(CByteBuffer&& other) noexcept;
    ~CByteBuffer();

    // The first byte, null without storage; callers may fill bytes in place up to the size.
    std::uint8_t* GetData();
    const std::uint8_t* GetData() const;
    std::uint32_t GetSize() const;
    std::uint32_t GetCapacity() const;

    // The bytes from iBegin up to, not including, iEnd (clamped to the size).
    CByteBuffer GetRange(std::uint32_t iBegin, std::uint32_t iEnd) const;

    CString GetString() const;
    void SetString(const CString& sText);

    void Append(const void* pData, std::uint32_t iCount);
    void Append(const CByteBuffer& other);
    // The characters followed by one zero byte.
    void AppendString(const CString& sText);
    void AppendByte(std::uint8_t iByte);
    // Four bytes, least significant first.
    void AppendInt32(std::uint32_t iValue);
    // Larger: zero bytes appended; smaller: bytes from iSize on dropped.
    void Resize(std::uint32_t iSize);

    // All bytes as base64 text, 4 characters per 3 bytes, the last group padded.
    CString ToText() const;
    // Decodes base64 text and appends the data bytes (padding adds nothing).
    void AppendText(const CString& sText);

private:
    // The capacity after iAdded more bytes arrive by the growth rule.
    std::uint32_t GrownCapacity(std::uint32_t iAdded) const;

    std::uint8_t* _pData = nullptr;     // owned storage, null when none
    std::uint32_t _iSize = 0;           // bytes that count
    std::uint32_t _iCapacity = 0;       // bytes allocated
    CString _sString;                   // text of a file read as text; empty unless set
};

inline std::uint8_t* CByteBuffer::GetData() { return _pData; }
inline const std::uint8_t* CByteBuffer::GetData() const { return _pData; }
inline std::uint32_t CByteBuffer::GetSize() const { return _iSize; }
inline std::uint32_t CByteBuffer::GetCapacity() const { return _iCapacity; }
inline CString CByteBuffer::GetString() const { return _sString; }
inline void CByteBuffer::SetString(const CString& sText) { _sString = sText; }
