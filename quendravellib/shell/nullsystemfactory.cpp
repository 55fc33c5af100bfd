#include "shell/nullsystemfactory.h"

#include <new>

#include "foundation/criticalsectiontable.h"
#include "shell/namedcriticalsection.h"
#include "shell/nulldriveinfo.h"
#include "shell/nullhardwareprobe.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullmusicplayer.h"
#include "shell/nullprocess.h"
#include "shell/nullsoundsystem.h"
#include "shell/steadyclock.h"

namespace
{
CString& GetSharedEmptyString()
{
    // One string per thread, so a reference handed to one thread is not written by calls on
    // another.
    thread_local CString sEmpty;
    return sEmpty;
}
}

CNullSystemFactory::CNullSystemFactory() = default;

CNullSystemFactory::~CNullSystemFactory() = default;

// The nothrow form makes a failed allocation answer null, here and in the other creation calls, so
// callers have to check.
CClock* CNullSystemFactory::CreateClock() { return new (std::nothrow) CSteadyClock(); }

CKeyboard* CNullSystemFactory::CreateKeyboard() { return new (std::nothrow) CNullKeyboard(); }

CMouse* CNullSystemFactory::CreateMouse(void*, bool) { return new (std::nothrow) CNullMouse(); }

CSoundSystem* CNullSystemFactory::CreateSoundSystem() { return new (std::nothrow) CNullSoundSystem(); }

CMusicPlayerBase* CNullSystemFactory::CreateMusicPlayer() { return new (std::nothrow) CNullMusicPlayer(); }

// The command is dropped, yet the result is an object, not null; its IsRunning answers false from
// the start.
CProcess* CNullSystemFactory::StartProcess(CString) { return new (std::nothrow) CNullProcess(); }

// Each call allocates another object, despite the name.
CDriveInfo* CNullSystemFactory::GetDriveInfo() { return new (std::nothrow) CNullDriveInfo(); }

void CNullSystemFactory::RemoveFile(const CString&) {}

bool CNullSystemFactory::FileExists(const CString&) { return false; }

void CNullSystemFactory::MakeWritable(const CString&) {}

// Null even when memory is plentiful, unlike the other creation calls.
CThread* CNullSystemFactory::CreateThread() { return nullptr; }

CCriticalSection* CNullSystemFactory::CreateCriticalSection(CString sName)
{
    // Before start-up there is no system to warn about: the table is made here, quietly.
    CCriticalSectionTable::Create();
    // Only the object's own allocation is covered by nothrow; an exception from the constructor
    // still reaches the caller.
    return new (std::nothrow) CNamedCriticalSection(sName);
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
    // All names share this string within a thread, so the call also empties what was written
    // through an earlier reference, whichever name that was for.
    sEmpty = CString();
    return sEmpty;
}

// The value is dropped, and GetThreadVariable still reads empty afterwards.
void CNullSystemFactory::SetThreadVariable(const CString&, const CString&) {}

CHardwareProbe* CNullSystemFactory::CreateHardwareProbe() { return new (std::nothrow) CNullHardwareProbe(); }
