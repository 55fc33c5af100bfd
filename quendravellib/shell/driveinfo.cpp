/*
 * Holds the program-wide size unit in an atomic, so threads read and set it without a lock, and
 * shifts byte counts by it, rounding down.
 */
#include "shell/driveinfo.h"

#include <atomic>

namespace
{
    std::atomic<int> s_iUnit{0};   // 0 bytes, 1 kilobytes, else megabytes
}

CDriveInfo::~CDriveInfo() = default;

int CDriveInfo::GetUnit()
{
    return s_iUnit.load();
}

void CDriveInfo::SetUnit(int iUnit)
{
    s_iUnit.store(iUnit);
}

std::uint64_t CDriveInfo::InUnit(std::uint64_t iBytes)
{
    const int iUnit = GetUnit();
    if (iUnit == 0)
        return iBytes;
    if (iUnit == 1)
        return iBytes >> 10;
    return iBytes >> 20;
}

std::uint32_t CDriveInfo::InUnit32(std::uint64_t iBytes)
{
    const std::uint64_t iValue = InUnit(iBytes);
    // 8 GiB counted in bytes gives 0xFFFFFFFF, where a bare cast would give 0.
    return iValue > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(iValue);
}
