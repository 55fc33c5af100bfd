// CDeviceBuffer: a vertex or index buffer of a render device. The bytes are kept in memory;
// Lock hands out a range of them and Unlock gives the buffer to the device. A dynamic
// buffer is one the caller refills every frame. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "render/deviceobject.h"
#include "render/devicetypes.h"

class CDeviceBuffer : public CDeviceObject
{
public:
    enum EKind
    {
        _KIND_VERTEX_ = 0,
        _KIND_INDEX_
    };

    EKind GetKind() const;
    std::uint32_t GetSize() const;
    std::uint32_t GetUsage() const;
    // The vertex format of a vertex buffer, 0 for an index buffer.
    std::uint32_t GetFormat() const;
    EIndexFormat GetIndexFormat() const;

    // The bytes from the offset on; a size of 0 with an offset of 0 locks the whole buffer.
    // Null for a range outside the buffer.
    std::uint8_t* Lock(std::uint32_t iOffset, std::uint32_t iSize);
    void Unlock();
    const std::uint8_t* GetBytes() const;

protected:
    CDeviceBuffer(EKind eKind, std::uint32_t iSize, std::uint32_t iUsage, std::uint32_t iFormat,
                  EIndexFormat eIndexFormat);
    ~CDeviceBuffer() override;
    // The back end's copy is brought up to date.
    virtual void Upload() = 0;

private:
    EKind _eKind;
    std::uint32_t _iUsage;
    std::uint32_t _iFormat;
    EIndexFormat _eIndexFormat;
    std::vector<std::uint8_t> _aBytes;
};

inline CDeviceBuffer::EKind CDeviceBuffer::GetKind() const { return _eKind; }
inline std::uint32_t CDeviceBuffer::GetSize() const { return static_cast<std::uint32_t>(_aBytes.size()); }
inline std::uint32_t CDeviceBuffer::GetUsage() const { return _iUsage; }
inline std::uint32_t CDeviceBuffer::GetFormat() const { return _iFormat; }
inline EIndexFormat CDeviceBuffer::GetIndexFormat() const { return _eIndexFormat; }
inline const std::uint8_t* CDeviceBuffer::GetBytes() const { return _aBytes.data(); }
