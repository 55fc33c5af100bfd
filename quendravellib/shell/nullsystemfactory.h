// CNullSystemFactory: the factory that answers while no platform is installed (before
// start-up installs one, after shutdown, and in the tests of everything above the
// platform). Its devices, sound, music, processes and drive information do nothing;
// files do not exist and folders are empty; no thread is made.
//
// Two kinds of object work for real, because the code above them cannot do without:
// critical sections lock and clocks measure time, with the same classes the platform
// factory uses (one lock per name from the program-wide table, the steady clock on the
// installed tick source). Any thread.
#pragma once

#include "shell/systemfactory.h"

class CNullSystemFactory : public CSystemFactory
{
public:
    CNullSystemFactory();
    ~CNullSystemFactory() override;

    CClock* CreateClock() override;
    CKeyboard* CreateKeyboard() override;
    CMouse* CreateMouse(void* pWindow, bool bFullScreen) override;
    CSoundSystem* CreateSoundSystem() override;
    CMusicPlayerBase* CreateMusicPlayer() override;
    CProcess* StartProcess(CString sCommandLine) override;
    // A new object at every call; the caller owns it.
    CDriveInfo* GetDriveInfo() override;
    void RemoveFile(const CString& sPath) override;
    bool FileExists(const CString& sPath) override;
    void MakeWritable(const CString& sPath) override;
    CThread* CreateThread() override;
    CCriticalSection* CreateCriticalSection(CString sName) override;
    std::vector<CString> GetDirectories(const CString& sFolder) override;
    std::vector<CString> GetFiles(const CString& sFolder, CString sSuffix) override;
    std::vector<CString> GetFilesNotIn(const CString& sFolder, const std::vector<CString>& asNames,
                                       CString sSuffix) override;
    // An empty string for every key (one per thread), emptied again at every call.
    CString& GetThreadVariable(const CString& sKey) override;
    void SetThreadVariable(const CString& sKey, const CString& sValue) override;
    CHardwareProbe* CreateHardwareProbe() override;
};
