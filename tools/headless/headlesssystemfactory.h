// CHeadlessSystemFactory: the platform factory of the headless driver: files and folders as
// the game program sees them (the host path rules: the user folder first, sorted listings),
// everything else as the null factory has it (no window devices, no sound, no music), so
// the program's start-up runs unchanged without SDL. Main thread only.
#pragma once

#include "shell/nullsystemfactory.h"

class CHeadlessSystemFactory : public CNullSystemFactory
{
public:
    void RemoveFile(const CString& sPath) override;
    bool FileExists(const CString& sPath) override;
    std::vector<CString> GetDirectories(const CString& sFolder) override;
    std::vector<CString> GetFiles(const CString& sFolder, CString sSuffix) override;
    std::vector<CString> GetFilesNotIn(const CString& sFolder, const std::vector<CString>& asNames,
                                       CString sSuffix) override;
};
