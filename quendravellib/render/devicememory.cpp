/*
 * Keeps a running byte total for each resource kind; a kind outside the table is ignored when
 * changed and reads as 0.
 */
#include "render/devicememory.h"

CDeviceMemory::CDeviceMemory() : _aiBytes{} {}

void CDeviceMemory::Add(EKind eKind, std::uint64_t iBytes)
{
    if (eKind < _KIND_COUNT_)
        _aiBytes[eKind] += iBytes;
}

void CDeviceMemory::Remove(EKind eKind, std::uint64_t iBytes)
{
    if (eKind < _KIND_COUNT_)
        _aiBytes[eKind] = _aiBytes[eKind] > iBytes ? _aiBytes[eKind] - iBytes : 0;
}

std::uint64_t CDeviceMemory::GetBytes(EKind eKind) const { return eKind < _KIND_COUNT_ ? _aiBytes[eKind] : 0; }
