// CDriveInfo: the drives and the memory of the machine.
//
// Sizes come in the program-wide unit setting: 0 bytes, 1 kilobytes (shifted right by 10),
// any other value megabytes (shifted right by 20). The 32-bit memory figures saturate at
// 0xFFFFFFFF rather than wrap. Indexes of drives must be below the matching count.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CDriveInfo
{
public:
    virtual ~CDriveInfo();
    virtual CString GetFixedDrive(int iIndex) = 0;
    virtual int GetNumFixedDrives() = 0;
    // Free bytes of fixed drive iIndex in total.
    virtual std::uint64_t GetFreeSpace(int iIndex) = 0;
    // The same value as GetFreeSpace.
    virtual std::uint64_t GetTotalFreeSpace(int iIndex) = 0;
    virtual CString GetCDDrive(int iIndex) = 0;
    virtual int GetNumCDDrives() = 0;
    virtual std::uint32_t GetAvailablePhysicalMemory() = 0;
    virtual std::uint32_t GetTotalPhysicalMemory() = 0;
    virtual std::uint32_t GetAvailableVirtualMemory() = 0;
    virtual std::uint32_t GetTotalVirtualMemory() = 0;
    // Percent of memory in use; no unit.
    virtual std::uint32_t GetMemoryLoad() = 0;

    // The unit setting (0 at start).
    static int GetUnit();
    static void SetUnit(int iUnit);
    // A count of bytes in the unit setting.
    static std::uint64_t InUnit(std::uint64_t iBytes);
    // The same, saturated to 32 bits.
    static std::uint32_t InUnit32(std::uint64_t iBytes);
};
