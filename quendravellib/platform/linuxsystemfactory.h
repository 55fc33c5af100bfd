// CLinuxSystemFactory: the platform factory of this system, on SDL2 and POSIX. Program entry
// installs it early; it lives until shutdown.
//
// Promises:
// - clocks read the steady clock; the keyboard and the window mouse work from the window
//   messages that the input host translates from SDL events, the mouse of kind 1 (the
//   relative mouse) from SDL's relative mouse mode through the same host; sound and music
//   play through SDL;
// - paths go through the host path rules: reads look in the user folder first, writes and
//   removals touch the user folder only (the game folder is read-only); listings merge
//   both and are sorted;
// - it makes the table of named critical sections and destroys it, and keeps
//   "QUENDRAVEL_SYSTEM_MUTEX" for itself; the thread variables are kept per thread under
//   that lock, and a reference to a value stays valid for the factory's life;
// - while it lives, the modifier tests of CKey read its key-state table;
// - the hardware probe is the GL probe, whose video memory and pixel shader answers the
//   program's tests may replace (hardwareprobeoverride.h).
#pragma once

#include <map>
#include <thread>

#include "platform/sdlinputhost.h"
#include "shell/systemfactory.h"

class CLinuxSystemFactory : public CSystemFactory
{
public:
    CLinuxSystemFactory();
    ~CLinuxSystemFactory() override;

    CClock* CreateClock() override;
    CKeyboard* CreateKeyboard() override;
    // The window is an SDL_Window (may be null).
    CMouse* CreateMouse(void* pWindow, bool bFullScreen) override;
    CSoundSystem* CreateSoundSystem() override;
    CMusicPlayerBase* CreateMusicPlayer() override;
    CProcess* StartProcess(CString sCommandLine) override;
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
    CString& GetThreadVariable(const CString& sKey) override;
    void SetThreadVariable(const CString& sKey, const CString& sValue) override;
    CHardwareProbe* CreateHardwareProbe() override;

    // The keyboard state, the SDL event translation and the cursors of the program.
    CSdlInputHost& GetInputHost();

private:
    CString& FindThreadVariable(const CString& sKey);

    CSdlInputHost _inputHost;                                           // devices' view of the host
    std::map<std::thread::id, std::map<CString, CString>> _threadVariables;   // per thread, by key
    CCriticalSection* _pLock;                                           // "QUENDRAVEL_SYSTEM_MUTEX", owned
};

inline CSdlInputHost& CLinuxSystemFactory::GetInputHost() { return _inputHost; }
