/*
 * Reads the mount table once, in the constructor, and answers the drive questions from the two
 * lists made there. The lists do not change afterwards, so an index keeps its meaning for the
 * object's life, and later mounts do not show. Free space and memory are asked of the system anew
 * at each call.
 */
#include "platform/posixdriveinfo.h"

#include <mntent.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <string>

namespace
{
    struct SMemory
    {
        std::uint64_t _iFreePhysical;
        std::uint64_t _iTotalPhysical;
        std::uint64_t _iFreeVirtual;
        std::uint64_t _iTotalVirtual;
    };

    SMemory ReadMemory()
    {
        // Stays all zero when sysinfo fails; GetMemoryLoad tests the total for this before it
        // divides.
        SMemory memory = {};
        struct sysinfo info;
        if (sysinfo(&info) != 0)
            return memory;
        // sysinfo counts in units of mem_unit bytes. The casts below widen before the
        // multiplication, which could overflow a 32-bit long.
        const std::uint64_t iUnit = info.mem_unit != 0 ? info.mem_unit : 1;
        memory._iFreePhysical = static_cast<std::uint64_t>(info.freeram) * iUnit;
        memory._iTotalPhysical = static_cast<std::uint64_t>(info.totalram) * iUnit;
        memory._iFreeVirtual = memory._iFreePhysical + static_cast<std::uint64_t>(info.freeswap) * iUnit;
        memory._iTotalVirtual = memory._iTotalPhysical + static_cast<std::uint64_t>(info.totalswap) * iUnit;
        return memory;
    }
}

CPosixDriveInfo::CPosixDriveInfo()
{
    std::FILE* pMounts = setmntent("/proc/self/mounts", "r");
    if (pMounts != nullptr)
    {
        while (const mntent* pEntry = getmntent(pMounts))
        {
            // getmntent reuses its buffer at the next call, so the fields are copied.
            const std::string sType = pEntry->mnt_type != nullptr ? pEntry->mnt_type : "";
            const std::string sDevice = pEntry->mnt_fsname != nullptr ? pEntry->mnt_fsname : "";
            const CString sPoint(pEntry->mnt_dir != nullptr ? pEntry->mnt_dir : "");
            std::vector<CString>& aList = (sType == "iso9660" || sType == "udf") ? _aCDDrives : _aFixedDrives;
            // Drops entries such as proc or tmpfs, which name no device under /dev/, but keeps the
            // root whatever backs it.
            if (sDevice.rfind("/dev/", 0) != 0 && sPoint != CString("/"))
                continue;
            // A point mounted over twice is listed once.
            if (std::find(aList.begin(), aList.end(), sPoint) == aList.end())
                aList.push_back(sPoint);
        }
        endmntent(pMounts);
    }
    // Fixed drive 0 is always the root, even when no mounts could be read. The rotation keeps the
    // order of the others: /home, /, /boot becomes /, /home, /boot.
    auto itRoot = std::find(_aFixedDrives.begin(), _aFixedDrives.end(), CString("/"));
    if (itRoot == _aFixedDrives.end())
        _aFixedDrives.insert(_aFixedDrives.begin(), CString("/"));
    else
        std::rotate(_aFixedDrives.begin(), itRoot, itRoot + 1);
}

CString CPosixDriveInfo::GetFixedDrive(int iIndex)
{
    // The index must lie between 0 and GetNumFixedDrives() - 1.
    return _aFixedDrives[static_cast<std::size_t>(iIndex)];
}

int CPosixDriveInfo::GetNumFixedDrives()
{
    return static_cast<int>(_aFixedDrives.size());
}

std::uint64_t CPosixDriveInfo::GetFreeSpace(int iIndex)
{
    struct statvfs info;
    if (statvfs(_aFixedDrives[static_cast<std::size_t>(iIndex)].CStr(), &info) != 0)
        return 0;
    // statvfs counts blocks in units of f_frsize, not f_bsize.
    return InUnit(static_cast<std::uint64_t>(info.f_bfree) * info.f_frsize);
}

std::uint64_t CPosixDriveInfo::GetTotalFreeSpace(int iIndex)
{
    return GetFreeSpace(iIndex);
}

CString CPosixDriveInfo::GetCDDrive(int iIndex)
{
    return _aCDDrives[static_cast<std::size_t>(iIndex)];
}

int CPosixDriveInfo::GetNumCDDrives()
{
    return static_cast<int>(_aCDDrives.size());
}

std::uint32_t CPosixDriveInfo::GetAvailablePhysicalMemory()
{
    return InUnit32(ReadMemory()._iFreePhysical);
}

std::uint32_t CPosixDriveInfo::GetTotalPhysicalMemory()
{
    return InUnit32(ReadMemory()._iTotalPhysical);
}

std::uint32_t CPosixDriveInfo::GetAvailableVirtualMemory()
{
    return InUnit32(ReadMemory()._iFreeVirtual);
}

std::uint32_t CPosixDriveInfo::GetTotalVirtualMemory()
{
    return InUnit32(ReadMemory()._iTotalVirtual);
}

std::uint32_t CPosixDriveInfo::GetMemoryLoad()
{
    const SMemory memory = ReadMemory();
    if (memory._iTotalPhysical == 0)
        return 0;
    // With 2000 of 8000 bytes free, the free share is 25 and the load 75. The division rounds the
    // free share down and so the load up: 1 free of 3 gives 67.
    return static_cast<std::uint32_t>(100 - memory._iFreePhysical * 100 / memory._iTotalPhysical);
}
