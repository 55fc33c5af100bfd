/*
 * Hands out devices, threads, locks and file operations, mostly as fresh objects made with new
 * (std::nothrow), so null means that memory ran out. The input host is shared: the keyboard, the
 * mice and the modifier tests of CKey draw on this one member, and a relative mouse keeps a
 * reference to it, so the factory must outlive that mouse. One named lock guards what threads
 * share here, the drive info holder and the thread variables.
 */
#include "platform/linuxsystemfactory.h"

#include <cstdio>
#include <new>
#include <sys/stat.h>

#include "foundation/criticalsectiontable.h"
#include "foundation/hostpath.h"
#include "platform/glhardwareprobe.h"
#include "platform/hardwareprobeoverride.h"
#include "platform/posixdriveinfo.h"
#include "platform/posixprocess.h"
#include "platform/relativemouse.h"
#include "platform/sdlmusicplayer.h"
#include "platform/sdlsoundsystem.h"
#include "platform/stdthread.h"
#include "platform/windowkeyboard.h"
#include "platform/windowmouse.h"
#include "shell/driveinfoholder.h"
#include "shell/namedcriticalsection.h"
#include "shell/steadyclock.h"

namespace
{
// Enters on construction, leaves on destruction, also when the guarded code throws.
class CEnterGuard
{
public:
    explicit CEnterGuard(CCriticalSection* pLock) : _pLock(pLock)
    {
        // A null lock makes the guard do nothing, so the factory still works when its lock could
        // not be allocated.
        if (_pLock != nullptr)
            _pLock->Enter();
    }
    ~CEnterGuard()
    {
        if (_pLock != nullptr)
            _pLock->Leave();
    }
    // A copy would leave the section twice for one enter.
    CEnterGuard(const CEnterGuard&) = delete;
    CEnterGuard& operator=(const CEnterGuard&) = delete;

private:
    CCriticalSection* _pLock;
};
}

CLinuxSystemFactory::CLinuxSystemFactory() : _pLock(nullptr)
{
    // The table is made before the first named section, and one that exists already is kept.
    if (!CCriticalSectionTable::Exists())
        CCriticalSectionTable::Create();
    _pLock = CreateCriticalSection("QUENDRAVEL_SYSTEM_MUTEX");
    CKey::SetHeldKeyQuery(&_inputHost.GetKeyStates());
}

// CKey lets go of the key states before the input host dies with the members, and the lock is
// deleted before the table is destroyed. A query that other code has set since stays in place, as
// only this factory's own pointer is cleared.
CLinuxSystemFactory::~CLinuxSystemFactory()
{
    if (CKey::GetHeldKeyQuery() == &_inputHost.GetKeyStates())
        CKey::SetHeldKeyQuery(nullptr);
    delete _pLock;
    _pLock = nullptr;
    CCriticalSectionTable::Destroy();
}

CClock* CLinuxSystemFactory::CreateClock() { return new (std::nothrow) CSteadyClock(); }

CKeyboard* CLinuxSystemFactory::CreateKeyboard()
{
    return new (std::nothrow) CWindowKeyboard(_inputHost.GetKeyStates());
}

CMouse* CLinuxSystemFactory::CreateMouse(void* pWindow, bool bFullScreen)
{
    // The input host serves the relative mouse as its CRelativeMouseSource; every other kind gets
    // the window mouse, which alone uses the window and the full-screen flag.
    if (GetMouseKind() == _MOUSE_KIND_DIRECT_)
        return new (std::nothrow) CRelativeMouse(_inputHost);
    return new (std::nothrow) CWindowMouse(_inputHost, pWindow, bFullScreen);
}

CSoundSystem* CLinuxSystemFactory::CreateSoundSystem() { return new (std::nothrow) CSdlSoundSystem(); }

CMusicPlayerBase* CLinuxSystemFactory::CreateMusicPlayer() { return new (std::nothrow) CSdlMusicPlayer(); }

CProcess* CLinuxSystemFactory::StartProcess(CString sCommandLine)
{
    // A failed start still gives an object; the caller learns of it from IsRunning.
    return new (std::nothrow) CPosixProcess(sCommandLine);
}

CDriveInfo* CLinuxSystemFactory::GetDriveInfo()
{
    CEnterGuard guard(_pLock);
    // The cast also gives null for an empty holder, so one test covers both no drive info and one
    // of another class. While the holder keeps the object, later calls return it without listing
    // the drives again.
    if (dynamic_cast<CPosixDriveInfo*>(CDriveInfoHolder::Get()) == nullptr)
        CDriveInfoHolder::Set(new CPosixDriveInfo());
    return CDriveInfoHolder::Get();
}

void CLinuxSystemFactory::RemoveFile(const CString& sPath)
{
    std::remove(CHostPath::ForWriting(sPath).CStr());
}

bool CLinuxSystemFactory::FileExists(const CString& sPath)
{
    // Existence means that the file opens for reading, so one without read permission counts as
    // absent.
    std::FILE* pFile = std::fopen(CHostPath::ForReading(sPath).CStr(), "rb");
    if (pFile == nullptr)
        return false;
    std::fclose(pFile);
    return true;
}

void CLinuxSystemFactory::MakeWritable(const CString& sPath)
{
    const CString sHostPath = CHostPath::ForWriting(sPath);
    struct stat status;
    // Adds the owner's write bit and keeps the rest of the mode: 0444 becomes 0644. A path that
    // stat cannot reach is left alone.
    if (stat(sHostPath.CStr(), &status) == 0)
        chmod(sHostPath.CStr(), status.st_mode | S_IWUSR);
}

CThread* CLinuxSystemFactory::CreateThread() { return new (std::nothrow) CStdThread(); }

CCriticalSection* CLinuxSystemFactory::CreateCriticalSection(CString sName)
{
    return new (std::nothrow) CNamedCriticalSection(sName);
}

std::vector<CString> CLinuxSystemFactory::GetDirectories(const CString& sFolder)
{
    return CHostPath::ListForReading(sFolder, true);
}

std::vector<CString> CLinuxSystemFactory::GetFiles(const CString& sFolder, CString sSuffix)
{
    return ListFiles(sFolder, sSuffix);
}

std::vector<CString> CLinuxSystemFactory::GetFilesNotIn(const CString& sFolder, const std::vector<CString>& asNames,
                                                        CString sSuffix)
{
    return ListFilesNotIn(sFolder, asNames, sSuffix);
}

CString& CLinuxSystemFactory::FindThreadVariable(const CString& sKey)
{
    // Map nodes never move, so the reference outlives later insertions by other threads.
    return _threadVariables[std::this_thread::get_id()][sKey];
}

CString& CLinuxSystemFactory::GetThreadVariable(const CString& sKey)
{
    // The lookup may insert into both maps, so it needs the lock even for a read; a key not set
    // before gets a default value. The reference is used after the lock is left, but it leads into
    // the calling thread's own map.
    CEnterGuard guard(_pLock);
    return FindThreadVariable(sKey);
}

void CLinuxSystemFactory::SetThreadVariable(const CString& sKey, const CString& sValue)
{
    CEnterGuard guard(_pLock);
    FindThreadVariable(sKey) = sValue;
}

// The program's tests may stand in for a weaker graphics card (hardwareprobeoverride.h).
CHardwareProbe* CLinuxSystemFactory::CreateHardwareProbe()
{
    return CHardwareProbeOverride::WrapFromEnvironment(new (std::nothrow) CGlHardwareProbe());
}
