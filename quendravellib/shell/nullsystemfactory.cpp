#include "shell/nullsystemfactory.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <new>

#include "shell/clock.h"
#include "shell/criticalsection.h"
#include "shell/nulldriveinfo.h"
#include "shell/nullhardwareprobe.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullmusicplayer.h"
#include "shell/nullprocess.h"
#include "shell/nullsoundsystem.h"

namespace
{
// Seconds on the steady clock, with the whole-second Stop of every clock.
class CNullFactoryClock : public CClock
{
public:
    void Start() override
    {
        _start = std::chrono::steady_clock::now();
        _bStopped = false;
    }
    void Reset() override
    {
        _bStopped = true;
        _iSeconds = 0;
    }
    void Stop() override
    {
        _iSeconds = static_cast<std::int64_t>(std::trunc(Now()));
        _bStopped = true;
    }
    void Resume() override { Start(); }
    double Now() override
    {
        if (_bStopped)
            return static_cast<double>(_iSeconds);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - _start;
        return elapsed.count() + static_cast<double>(_iSeconds);
    }
    bool IsRunning() override { return !_bStopped; }

private:
    std::chrono::steady_clock::time_point _start;   // of the running interval
    std::int64_t _iSeconds = 0;                     // whole seconds kept
    bool _bStopped = true;
};

std::recursive_mutex& GetNullFactoryLock()
{
    static std::recursive_mutex lock;
    return lock;
}

class CNullFactoryCriticalSection : public CCriticalSection
{
public:
    explicit CNullFactoryCriticalSection(const CString& sName) : _sName(sName) {}
    void Prepare() override {}
    bool TryEnter(int) override { return GetNullFactoryLock().try_lock(); }
    void Enter() override { GetNullFactoryLock().lock(); }
    void Leave() override { GetNullFactoryLock().unlock(); }
    const CString& GetName() const override { return _sName; }

private:
    CString _sName;
};

CString& GetSharedEmptyString()
{
    thread_local CString sEmpty;
    return sEmpty;
}
}

CNullSystemFactory::CNullSystemFactory() = default;

CNullSystemFactory::~CNullSystemFactory() = default;

CClock* CNullSystemFactory::CreateClock() { return new (std::nothrow) CNullFactoryClock(); }

CKeyboard* CNullSystemFactory::CreateKeyboard() { return new (std::nothrow) CNullKeyboard(); }

CMouse* CNullSystemFactory::CreateMouse(void*, bool) { return new (std::nothrow) CNullMouse(); }

CSoundSystem* CNullSystemFactory::CreateSoundSystem() { return new (std::nothrow) CNullSoundSystem(); }

CMusicPlayerBase* CNullSystemFactory::CreateMusicPlayer() { return new (std::nothrow) CNullMusicPlayer(); }

CProcess* CNullSystemFactory::StartProcess(CString) { return new (std::nothrow) CNullProcess(); }

CDriveInfo* CNullSystemFactory::GetDriveInfo() { return new (std::nothrow) CNullDriveInfo(); }

void CNullSystemFactory::RemoveFile(const CString&) {}

bool CNullSystemFactory::FileExists(const CString&) { return false; }

void CNullSystemFactory::MakeWritable(const CString&) {}

CThread* CNullSystemFactory::CreateThread() { return nullptr; }

CCriticalSection* CNullSystemFactory::CreateCriticalSection(CString sName)
{
    return new (std::nothrow) CNullFactoryCriticalSection(sName);
}

std::vector<CString> CNullSystemFactory::GetDirectories(const CString&) { return {}; }

std::vector<CString> CNullSystemFactory::GetFiles(const CString&, CString) { return {}; }

std::vector<CString> CNullSystemFactory::GetFilesNotIn(const CString&, const std::vector<CString>&, CString)
{
    return {};
}

CString& CNullSystemFactory::GetThreadVariable(const CString&)
{
    // A caller may have written into the shared string; it must read empty again.
    CString& sEmpty = GetSharedEmptyString();
    sEmpty = CString();
    return sEmpty;
}

void CNullSystemFactory::SetThreadVariable(const CString&, const CString&) {}

CHardwareProbe* CNullSystemFactory::CreateHardwareProbe() { return new (std::nothrow) CNullHardwareProbe(); }
