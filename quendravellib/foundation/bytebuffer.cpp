/*
 * Keeps a contiguous block of bytes that each object owns through a raw pointer. Appending from a
 * pointer and a count is the one path by which copies, ranges, strings, integers and decoded text
 * come in; resizing grows the block itself because it adds zeros instead. Both take the new
 * capacity from the same growth rule and allocate the new block before deleting the old one, so a
 * failed allocation leaves the buffer as it was. The size never exceeds the capacity, which keeps
 * the unsigned difference of the two from wrapping.
 */
#include "foundation/bytebuffer.h"

#include <cassert>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/textcodecs.h"

CByteBuffer::CByteBuffer() = default;

CByteBuffer::CByteBuffer(std::uint32_t iCapacity)
{
    if (iCapacity > 0)
    {
        _pData = new std::uint8_t[iCapacity];
        _iCapacity = iCapacity;
    }
}

CByteBuffer::CByteBuffer(const CByteBuffer& other)
{
    // The new buffer starts with size and capacity 0, so the growth rule gives max(0, n) = n: the
    // copy gets room for the bytes in use, not the source's spare capacity.
    Append(other.GetData(), other.GetSize());
}

CByteBuffer::CByteBuffer(CByteBuffer&& other) noexcept
    : _pData(other._pData), _iSize(other._iSize), _iCapacity(other._iCapacity), _sString(std::move(other._sString))
{
    // The source has to let go of the storage, or both destructors would delete it. With size and
    // capacity at 0 too, it can be filled again like a new buffer.
    other._pData = nullptr;
    other._iSize = 0;
    other._iCapacity = 0;
}

CByteBuffer& CByteBuffer::operator=(const CByteBuffer& other)
{
    if (this != &other)
    {
        // The copy is complete before this buffer changes, so an allocation that throws leaves the
        // old bytes in place. The copy carries no string, so the string held here is dropped as
        // well.
        CByteBuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CByteBuffer& CByteBuffer::operator=(CByteBuffer&& other) noexcept
{
    // Without this test a self-move would delete the storage and then keep the pointer to it.
    if (this != &other)
    {
        delete[] _pData;
        _pData = other._pData;
        _iSize = other._iSize;
        _iCapacity = other._iCapacity;
        _sString = std::move(other._sString);
        other._pData = nullptr;
        other._iSize = 0;
        other._iCapacity = 0;
    }
    return *this;
}

CByteBuffer::~CByteBuffer()
{
    delete[] _pData;
}

CByteBuffer CByteBuffer::GetRange(std::uint32_t iBegin, std::uint32_t iEnd) const
{
    // With 10 bytes held, the range 4 to 99 is clamped to 4 to 10 and gives 6 bytes.
    const std::uint32_t iClamped = iEnd < _iSize ? iEnd : _iSize;
    CByteBuffer range;
    // A begin past the end is a caller's error; answer an empty range rather than read
    // outside the bytes.
    if (iBegin < iClamped)
        range.Append(_pData + iBegin, iClamped - iBegin);
    return range;
}

std::uint32_t CByteBuffer::GrownCapacity(std::uint32_t iAdded) const
{
    if (static_cast<std::uint64_t>(_iSize) + iAdded > UINT32_MAX)
        throw std::length_error("CByteBuffer larger than 4 GiB");
    // At size 100, adding 10 bytes gives 200 and adding 300 gives 400. The sum is made in 64 bits
    // because doubling a size past 2 GiB does not fit in 32.
    const std::uint64_t iWanted = static_cast<std::uint64_t>(_iSize) + (_iSize > iAdded ? _iSize : iAdded);
    // Near 4 GiB the doubling stops at the largest 32-bit size.
    return iWanted > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(iWanted);
}

void CByteBuffer::Append(const void* pData, std::uint32_t iCount)
{
    // Comes before the assertion because copying an empty buffer passes a null pointer with count
    // 0.
    if (iCount == 0)
        return;
    assert(pData != nullptr);
    // Compares the free room instead of size plus count, since that sum could wrap in 32 bits and
    // seem to fit.
    if (_iCapacity - _iSize >= iCount)
    {
        // A source inside this buffer lies below the size: no overlap with the end.
        std::memcpy(_pData + _iSize, pData, iCount);
    }
    else
    {
        const std::uint32_t iCapacity = GrownCapacity(iCount);
        std::uint8_t* pNew = new std::uint8_t[iCapacity];
        if (_iSize > 0)
            std::memcpy(pNew, _pData, _iSize);
        // The old storage is freed only after this copy, in case the source lies in it.
        std::memcpy(pNew + _iSize, pData, iCount);
        delete[] _pData;
        _pData = pNew;
        _iCapacity = iCapacity;
    }
    _iSize += iCount;
}

void CByteBuffer::Append(const CByteBuffer& other)
{
    Append(other._pData, other._iSize);
}

void CByteBuffer::AppendString(const CString& sText)
{
    // The terminating zero that CStr guarantees is appended with the characters.
    Append(sText.CStr(), static_cast<std::uint32_t>(sText.Length()) + 1);
}

void CByteBuffer::AppendByte(std::uint8_t iByte)
{
    Append(&iByte, 1);
}

void CByteBuffer::AppendInt32(std::uint32_t iValue)
{
    // Shifting fixes the order whatever the machine's own: 0x12345678 is stored as 78 56 34 12.
    AppendByte(static_cast<std::uint8_t>(iValue));
    AppendByte(static_cast<std::uint8_t>(iValue >> 8));
    AppendByte(static_cast<std::uint8_t>(iValue >> 16));
    AppendByte(static_cast<std::uint8_t>(iValue >> 24));
}

void CByteBuffer::Resize(std::uint32_t iSize)
{
    if (iSize <= _iSize)
    {
        _iSize = iSize;
        return;
    }
    const std::uint32_t iAdded = iSize - _iSize;
    if (_iCapacity - _iSize < iAdded)
    {
        const std::uint32_t iCapacity = GrownCapacity(iAdded);
        std::uint8_t* pNew = new std::uint8_t[iCapacity];
        if (_iSize > 0)
            std::memcpy(pNew, _pData, _iSize);
        delete[] _pData;
        _pData = pNew;
        _iCapacity = iCapacity;
    }
    // Needed even when no new storage was made: after shrinking from 8 to 4 the old bytes are
    // still there, and growing back to 8 must show zeros.
    std::memset(_pData + _iSize, 0, iAdded);
    _iSize = iSize;
}

CString CByteBuffer::ToText() const
{
    if (_iSize == 0)
        return CString();
    std::vector<char> aText(GetBase64EncodedSize(_iSize));
    const std::uint32_t iLength = EncodeBase64(aText.data(), _pData, _iSize);
    return CString(aText.data(), iLength);
}

void CByteBuffer::AppendText(const CString& sText)
{
    const std::uint32_t iLength = static_cast<std::uint32_t>(sText.Length());
    // One byte more than the room needed, so that the scratch pointer is never null.
    std::vector<std::uint8_t> aScratch(iLength / 4 * 3 + 1);
    // Decoding goes to the scratch first, so a decoder that throws leaves this buffer untouched.
    // The count it returns, not the scratch size, says how many bytes are data.
    const std::uint32_t iCount = DecodeBase64(aScratch.data(), sText.CStr(), iLength);
    Append(aScratch.data(), iCount);
}
