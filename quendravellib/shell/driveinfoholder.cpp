/*
 * Keeps the drive-information object in a function-local static, built on first use.
 */
#include "shell/driveinfoholder.h"

#include <memory>

#include "shell/nulldriveinfo.h"

namespace
{
std::unique_ptr<CDriveInfo>& GetHeld()
{
    static std::unique_ptr<CDriveInfo> pHeld;
    return pHeld;
}
}

CDriveInfo* CDriveInfoHolder::Get()
{
    std::unique_ptr<CDriveInfo>& pHeld = GetHeld();
    if (pHeld == nullptr)
    {
        pHeld.reset(new CNullDriveInfo());
        CDriveInfo::SetUnit(0);
    }
    return pHeld.get();
}

void CDriveInfoHolder::Set(CDriveInfo* pDriveInfo)
{
    std::unique_ptr<CDriveInfo>& pHeld = GetHeld();
    // Resetting to the pointer already held would delete the object and leave the holder pointing
    // at freed memory.
    if (pHeld.get() != pDriveInfo)
        pHeld.reset(pDriveInfo);
}

void CDriveInfoHolder::Clear() { GetHeld().reset(); }
