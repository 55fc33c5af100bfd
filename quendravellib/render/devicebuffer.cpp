/*
 * Keeps a zero-filled byte copy that Lock exposes and Unlock passes to the derived class through
 * Upload.
 */
#include "render/devicebuffer.h"

CDeviceBuffer::CDeviceBuffer(EKind eKind, std::uint32_t iSize, std::uint32_t iUsage, std::uint32_t iFormat,
                             EIndexFormat eIndexFormat)
    : _eKind(eKind), _iUsage(iUsage), _iFormat(iFormat), _eIndexFormat(eIndexFormat), _aBytes(iSize, 0)
{
}

CDeviceBuffer::~CDeviceBuffer() = default;

std::uint8_t* CDeviceBuffer::Lock(std::uint32_t iOffset, std::uint32_t iSize)
{
    // Widened before adding: in 32 bits, offset 16 with size 0xFFFFFFF8 would wrap to 8.
    const std::uint64_t iEnd = static_cast<std::uint64_t>(iOffset) + iSize;
    if (iOffset > _aBytes.size() || iEnd > _aBytes.size())
        return nullptr;
    return _aBytes.data() + iOffset;
}

void CDeviceBuffer::Unlock() { Upload(); }
