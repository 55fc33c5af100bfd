// CDeviceMemory: the bytes a render device holds, by kind of resource, for the graphics
// diagnostics. The device and every object it made share one account, so an object that
// outlives its device still gives its bytes back to an account that exists. Surfaces are
// the back buffer, the render targets and the depth surfaces. Main thread only.
#pragma once

#include <cstdint>

class CDeviceMemory
{
public:
    // In the order the memory report lists them.
    enum EKind : std::uint32_t
    {
        _SURFACE_ = 0,
        _VOLUME_,
        _TEXTURE_,
        _VOLUME_TEXTURE_,
        _CUBE_TEXTURE_,
        _VERTEX_BUFFER_,
        _INDEX_BUFFER_,
        _KIND_COUNT_
    };

    CDeviceMemory();
    void Add(EKind eKind, std::uint64_t iBytes);
    // Never below 0.
    void Remove(EKind eKind, std::uint64_t iBytes);
    std::uint64_t GetBytes(EKind eKind) const;

private:
    std::uint64_t _aiBytes[_KIND_COUNT_];
};
