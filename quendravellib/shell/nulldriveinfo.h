// CNullDriveInfo: the drive information of the null factory: no drives, no memory.
#pragma once

#include "shell/driveinfo.h"

// Both drive counts are 0, so a loop over the drives never runs its body, and index arguments are
// ignored.
class CNullDriveInfo : public CDriveInfo
{
public:
    CString GetFixedDrive(int) override { return CString(); }
    int GetNumFixedDrives() override { return 0; }
    std::uint64_t GetFreeSpace(int) override { return 0; }
    std::uint64_t GetTotalFreeSpace(int) override { return 0; }
    CString GetCDDrive(int) override { return CString(); }
    int GetNumCDDrives() override { return 0; }
    // The totals read 0 as well, so a caller working out available memory as a share of the total
    // must test for 0 before dividing.
    std::uint32_t GetAvailablePhysicalMemory() override { return 0; }
    std::uint32_t GetTotalPhysicalMemory() override { return 0; }
    std::uint32_t GetAvailableVirtualMemory() override { return 0; }
    std::uint32_t GetTotalVirtualMemory() override { return 0; }
    std::uint32_t GetMemoryLoad() override { return 0; }
};
