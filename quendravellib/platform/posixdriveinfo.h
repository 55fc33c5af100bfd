// CPosixDriveInfo: drives and memory of this machine. Linux has no drive letters: the fixed
// drives are the mount points of block devices (the root first, then in the order the
// system lists them), the CD drives those mounted with a CD file system (iso9660, udf).
// Free space is that of the file system; the physical memory is the system's, the
// virtual memory physical memory and swap together.
#pragma once

#include <vector>

#include "shell/driveinfo.h"

class CPosixDriveInfo : public CDriveInfo
{
public:
    CPosixDriveInfo();

    CString GetFixedDrive(int iIndex) override;
    int GetNumFixedDrives() override;
    std::uint64_t GetFreeSpace(int iIndex) override;
    std::uint64_t GetTotalFreeSpace(int iIndex) override;
    CString GetCDDrive(int iIndex) override;
    int GetNumCDDrives() override;
    std::uint32_t GetAvailablePhysicalMemory() override;
    std::uint32_t GetTotalPhysicalMemory() override;
    std::uint32_t GetAvailableVirtualMemory() override;
    std::uint32_t GetTotalVirtualMemory() override;
    std::uint32_t GetMemoryLoad() override;

private:
    std::vector<CString> _aFixedDrives;     // mount points, in order
    std::vector<CString> _aCDDrives;        // mount points, in order
};
