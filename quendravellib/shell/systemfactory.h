// CSystemFactory: the one program-wide factory of platform objects (clocks, keyboard,
// mouse, sound, music, processes, drive information, threads, named critical sections,
// the graphics hardware probe) and of the file-system queries that are not plain reading.
// It owns the global clock that GetTime reads.
//
// Promises:
// - GetSystemFactory never answers null while memory lasts: with nothing installed it
//   installs a null factory (without a global clock, so GetTime is 0);
// - InstallSystemFactory takes the factory, deletes the one it replaces, and creates and
//   starts the global clock with the new factory's CreateClock; only the installed factory
//   owns the global clock, so deleting any other factory leaves it alone;
// - the creating operations hand their result to the caller, except GetDriveInfo, whose
//   object belongs to the drive-info holder (the null factory's, new at every call, to the
//   caller);
// - listings are sorted by the host path rules (case-insensitive byte order, exact byte
//   order breaking ties), so every machine sees the same order.
// Main thread, except the thread variables and the critical sections.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"

class CClock;
class CKeyboard;
class CMouse;
class CSoundSystem;
class CMusicPlayerBase;
class CProcess;
class CDriveInfo;
class CThread;
class CCriticalSection;
class CHardwareProbe;

class CSystemFactory
{
public:
    enum
    {
        _MOUSE_KIND_WINDOW_ = 0,
        _MOUSE_KIND_DIRECT_ = 1
    };

    CSystemFactory();
    CSystemFactory(const CSystemFactory&) = delete;
    CSystemFactory& operator=(const CSystemFactory&) = delete;
    // The installed factory deletes the global clock and leaves nothing installed.
    virtual ~CSystemFactory();

    // Seconds on the global clock; 0 without one.
    double GetTime() const;

    virtual CClock* CreateClock() = 0;
    virtual CKeyboard* CreateKeyboard() = 0;
    // The window is the host's window handle; not owned.
    virtual CMouse* CreateMouse(void* pWindow, bool bFullScreen) = 0;
    virtual CSoundSystem* CreateSoundSystem() = 0;
    virtual CMusicPlayerBase* CreateMusicPlayer() = 0;
    // Started at once.
    virtual CProcess* StartProcess(CString sCommandLine) = 0;
    virtual CDriveInfo* GetDriveInfo() = 0;
    // Failures are not reported; a missing file is no error.
    virtual void RemoveFile(const CString& sPath) = 0;
    // The file can be opened for reading.
    virtual bool FileExists(const CString& sPath) = 0;
    virtual void MakeWritable(const CString& sPath) = 0;
    // Not started.
    virtual CThread* CreateThread() = 0;
    // Objects of one name share one lock.
    virtual CCriticalSection* CreateCriticalSection(CString sName) = 0;
    // Bare names of the subfolders, without "." and "..".
    virtual std::vector<CString> GetDirectories(const CString& sFolder) = 0;
    // Bare names of the files whose name ends in the suffix (case-sensitive; empty: all).
    virtual std::vector<CString> GetFiles(const CString& sFolder, CString sSuffix) = 0;
    // As GetFiles, without the names in asNames (case-sensitive).
    virtual std::vector<CString> GetFilesNotIn(const CString& sFolder, const std::vector<CString>& asNames,
                                               CString sSuffix) = 0;
    // The calling thread's value under the key, made empty when missing.
    virtual CString& GetThreadVariable(const CString& sKey) = 0;
    virtual void SetThreadVariable(const CString& sKey, const CString& sValue) = 0;
    // The graphics hardware detection's view of the machine; the caller owns it.
    virtual CHardwareProbe* CreateHardwareProbe() = 0;

    // Whether a name passes a suffix test of GetFiles.
    static bool HasSuffix(const CString& sName, const CString& sSuffix);
    // GetFiles and GetFilesNotIn over the real folders (base and mod, CHostPath), for the
    // factories that read files.
    static std::vector<CString> ListFiles(const CString& sFolder, const CString& sSuffix);
    static std::vector<CString> ListFilesNotIn(const CString& sFolder, const std::vector<CString>& asNames,
                                               const CString& sSuffix);

    static CClock* GetGlobalClock();
    static std::int32_t GetMouseKind();

private:
    friend void InstallSystemFactory(CSystemFactory* pFactory);
    friend void DeleteSystemFactory();
    friend std::int32_t SetMouseKind(std::int32_t iKind);

    static CClock* _pGlobalClock;    // read by GetTime; made by InstallSystemFactory
    static std::int32_t _iMouseKind; // 1: the relative mouse, 0 the window mouse
};

// The installed factory, or a newly installed null factory.
CSystemFactory* GetSystemFactory();
// Takes ownership; the factory's CreateClock may throw CClockException, which passes.
void InstallSystemFactory(CSystemFactory* pFactory);
// Deletes the installed factory; the next GetSystemFactory installs a null factory.
void DeleteSystemFactory();
// Stores and returns the kind.
std::int32_t SetMouseKind(std::int32_t iKind);
