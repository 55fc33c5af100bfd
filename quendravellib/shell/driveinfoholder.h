// CDriveInfoHolder: the program's one drive-information object, owned here. The getter
// makes a null drive information (and sets the unit to bytes) when nothing is held; a new
// object replaces the held one, which is deleted. The object lives until the holder is
// emptied or the program ends. Callers of the platform factory reach it through
// CSystemFactory::GetDriveInfo.
#pragma once

class CDriveInfo;

class CDriveInfoHolder
{
public:
    static CDriveInfo* Get();
    // Takes ownership; deletes the object held before when it differs.
    static void Set(CDriveInfo* pDriveInfo);
    // Deletes the held object.
    static void Clear();
};
