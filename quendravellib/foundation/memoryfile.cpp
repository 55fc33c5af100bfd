/*
 * Serves the file interface from a byte buffer. Reads move _iPosition forward, while writes append
 * to the buffer and leave the position alone. One position past the size records that a read ran
 * into the end, and IsGood tests for just that. In mode 2 the constructor deals with the marker
 * before any character is read or written.
 */
#include "foundation/memoryfile.h"

#include <cstring>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/exception.h"

CMemoryFile::CMemoryFile(CByteBuffer* pBuffer, bool bWriting, int iMode)
    : CFile(CString("Memfile"), iMode, bWriting), _pBuffer(pBuffer), _iPosition(0)
{
    if (iMode != _MODE_UNICODE_)
        return;
    if (_pBuffer == nullptr)
        throw CFileException(__LINE__, __FILE__, "Could not open file Memfile");
    if (bWriting)
    {
        _pBuffer->AppendByte(0xFE);
        _pBuffer->AppendByte(0xFF);
        return;
    }
    // Text without a marker, or shorter than two bytes, is read as plain bytes even in mode 2.
    _bUnicode = false;
    if (_pBuffer->GetSize() >= 2)
    {
        const unsigned char* pData = _pBuffer->GetData();
        // Low byte first: FE FF, as written above, gives 0xFFFE, and FF FE gives 0xFEFF. Both are
        // accepted, and reading then starts after them.
        const unsigned int iMarker = pData[0] | (static_cast<unsigned int>(pData[1]) << 8);
        if (iMarker == 0xFFFE || iMarker == 0xFEFF)
        {
            _bUnicode = true;
            _iPosition = 2;
        }
    }
}

char CMemoryFile::ReadChar()
{
    // When BeginRead answers true, _cLast is the result and no byte of the buffer is used up.
    if (BeginRead())
        return _cLast;
    if (_pBuffer != nullptr && _iPosition < _pBuffer->GetSize())
        return EndRead(_pBuffer->GetData()[_iPosition++]);
    // Past the end: IsGood turns false from here on.
    if (_pBuffer != nullptr && _iPosition == _pBuffer->GetSize())
        ++_iPosition;
    if (_bUnicode)
        return _cLast;
    return EndRead(-1);
}

bool CMemoryFile::ReadBuffer(CByteBuffer& buffer)
{
    if (_pBuffer == nullptr)
        return false;
    const std::uint32_t iSize = _pBuffer->GetSize();
    // Given its own buffer, the content is already there, and emptying it first would lose it.
    if (&buffer != _pBuffer)
    {
        buffer.Resize(0);
        if (iSize > 0)
            buffer.Append(_pBuffer->GetData(), iSize);
    }
    _iPosition += iSize;
    return true;
}

bool CMemoryFile::Read(void* pDestination, std::uint32_t iSize)
{
    if (_pBuffer == nullptr)
        return false;
    const std::uint32_t iSizeHeld = _pBuffer->GetSize();
    // All or nothing: with 10 bytes held and position 8, a request for 4 fails and moves nothing.
    // The position is compared first because it may be one past the size, where the subtraction
    // would wrap round.
    if (_iPosition > iSizeHeld || iSizeHeld - _iPosition < iSize)
        return false;
    if (iSize > 0)
        std::memcpy(pDestination, _pBuffer->GetData() + _iPosition, iSize);
    _iPosition += iSize;
    return true;
}

bool CMemoryFile::ReadText(CByteBuffer&)
{
    return true;
}

void CMemoryFile::WriteString(const CString& sText)
{
    if (_pBuffer == nullptr)
        return;
    if (_iMode != _MODE_UNICODE_)
    {
        if (!sText.IsEmpty())
            _pBuffer->Append(reinterpret_cast<const unsigned char*>(sText.CStr()), static_cast<std::uint32_t>(sText.Length()));
        return;
    }
    for (std::size_t i = 0; i < sText.Length(); ++i)
    {
        // The cast to signed char fixes the sign extension whatever the platform's char is: 0x41
        // is written as 41 00, and 0xE9 as E9 FF.
        const std::uint16_t iUnit = static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<signed char>(sText.GetAt(i))));
        _pBuffer->AppendByte(static_cast<std::uint8_t>(iUnit & 0xFF));
        _pBuffer->AppendByte(static_cast<std::uint8_t>(iUnit >> 8));
    }
}

void CMemoryFile::WriteLong(std::uint32_t iValue)
{
    if (_pBuffer != nullptr)
        _pBuffer->AppendInt32(iValue);
}

void CMemoryFile::WriteByte(std::uint8_t iValue)
{
    if (_pBuffer != nullptr)
        _pBuffer->AppendByte(iValue);
}

void CMemoryFile::WriteData(const void* pSource, std::uint32_t iSize)
{
    if (_pBuffer != nullptr && iSize > 0)
        _pBuffer->Append(static_cast<const unsigned char*>(pSource), iSize);
}

bool CMemoryFile::IsGood()
{
    // A position equal to the size is still good: after reading 3 of 3 bytes the file is good, and
    // only a fourth ReadChar moves it to 4 and ends that.
    return _pBuffer != nullptr && _iPosition <= _pBuffer->GetSize();
}

bool CMemoryFile::Rewind()
{
    _iPosition = 0;
    return true;
}

std::int32_t CMemoryFile::GetSize()
{
    return _pBuffer != nullptr ? static_cast<std::int32_t>(_pBuffer->GetSize()) : 0;
}
