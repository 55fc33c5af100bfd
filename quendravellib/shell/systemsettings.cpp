/*
 * Loads, saves and holds the engine's user settings. Load fills the members through HandleToken,
 * logs memory and processor speed, and then lets the graphics block detect the hardware. Save
 * writes the members back through WriteMembers, so a key added to one of the two methods needs its
 * counterpart in the other. A changed value stays in memory until Save runs.
 */
#include "shell/systemsettings.h"

#include <memory>
#include <ostream>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
// Defined only for x86 targets, where __rdtsc exists; elsewhere MeasureCpuSpeed answers 0.
#define QEV_HAS_TIMESTAMP_COUNTER 1
#endif

#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "foundation/token.h"
#include "shell/clock.h"
#include "shell/driveinfo.h"
#include "shell/nullsystemfactory.h"
#include "shell/systemfactory.h"

namespace
{
    // A block key whose value is no block is malformed; reading it as a block would take
    // the statements that follow it.
    void ReadBlock(CPersistentReader& reader, CPersistent& object)
    {
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(object);
        else
            reader.ReportMalformed();
    }
}

const char* const CSystemSettings::SETTINGS_FILE = "settings.txt";

// These values also stand for a key that an existing file lacks, so a file without a newly added
// setting still loads with a sensible start value.
CSystemSettings::CSystemSettings()
    : _fMasterVolume(100.0f),
      _fSoundEffectsVolume(100.0f),
      _fMusicVolume(100.0f),
      _fScrollSpeed(50.0f),
      _fCameraRotationSpeed(50.0f),
      _fZoomSpeed(50.0f),
      _fMouseSpeed(50.0f)
{
}

CSystemSettings::~CSystemSettings() = default;

CTextForm CSystemSettings::GetLanguage() const
{
    return _gui.GetForm();
}

void CSystemSettings::Load()
{
    // The file comes first because detection and the first-run defaults work on the same _graphics
    // object; read later, the file would overwrite their results.
    const bool bFileRead = ReadFile();
    LogSystemInformation();
    _graphics.DetectHardware();
    // This run writes the first file: what it holds of the device's settings is the machine's
    // choice until the user makes one.
    if (!bFileRead)
        _graphics.ChooseFirstRunDefaults();
}

bool CSystemSettings::ReadFile()
{
    // Tells a missing file from an empty one: an empty file still answers true, so Load does not
    // choose first-run defaults for it.
    if (!CHostPath::Exists(CHostPath::ForReading(SETTINGS_FILE)))
        return false;
    std::unique_ptr<CPersistentReader> pReader(new CPersistentReader(new CTextLexer(CString(SETTINGS_FILE)), "UNNAMED_SESSION"));
    Read(*pReader);
    return true;
}

void CSystemSettings::LogSystemInformation()
{
    // Stays 0 without a drive information object, and the memory line then shows 0MB.
    std::uint32_t iMegabytes = 0;
    CSystemFactory* pFactory = GetSystemFactory();
    CDriveInfo* pDriveInfo = pFactory != nullptr ? pFactory->GetDriveInfo() : nullptr;
    if (pDriveInfo != nullptr)
    {
        // The unit is program-wide: megabytes for this reading only.
        int iUnit = CDriveInfo::GetUnit();
        CDriveInfo::SetUnit(2);
        iMegabytes = pDriveInfo->GetTotalPhysicalMemory();
        CDriveInfo::SetUnit(iUnit);
        // The null factory hands out a new object at every call, for the caller to delete;
        // a real factory keeps its one object.
        if (dynamic_cast<CNullSystemFactory*>(pFactory) != nullptr)
            delete pDriveInfo;
    }
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "System memory:   " << RoundMemoryMegabytes(iMegabytes) << "MB" << std::endl;
    // With a running clock, start-up is held here for about a second.
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "CPU speed:       " << MeasureCpuSpeed() << "MHz" << std::endl;
}

void CSystemSettings::Save()
{
    // A null factory skips only this step; the write is tried all the same.
    if (CSystemFactory* pFactory = GetSystemFactory())
        pFactory->MakeWritable(SETTINGS_FILE);
    CPersistentWriter writer(SETTINGS_FILE, false, false, 0);
    WriteMembers(writer);
}

void CSystemSettings::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteObject(_KEYWORD_GUI_, _gui);
    writer.WriteObject(_KEYWORD_GRAPHICS_, _graphics);
    writer.WriteFloat(_KEYWORD_SOUND_FX_VOLUME_, _fSoundEffectsVolume);
    writer.WriteFloat(_KEYWORD_MUSIC_VOLUME_, _fMusicVolume);
    writer.WriteFloat(_KEYWORD_SCROLL_SPEED_, _fScrollSpeed);
    writer.WriteFloat(_KEYWORD_CAMERA_ROTATION_SPEED_, _fCameraRotationSpeed);
    writer.WriteFloat(_KEYWORD_ZOOM_SPEED_, _fZoomSpeed);
    writer.WriteFloat(_KEYWORD_MOUSE_SPEED_, _fMouseSpeed);
    writer.WriteFloat(_KEYWORD_MASTER_VOLUME_, _fMasterVolume);
}

void CSystemSettings::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_GUI_:
        ReadBlock(reader, _gui);
        break;
    case _KEYWORD_GRAPHICS_:
        ReadBlock(reader, _graphics);
        break;
    case _KEYWORD_MASTER_VOLUME_:
        reader.ReadFloat(_fMasterVolume);
        break;
    case _KEYWORD_SOUND_FX_VOLUME_:
        reader.ReadFloat(_fSoundEffectsVolume);
        break;
    case _KEYWORD_MUSIC_VOLUME_:
        reader.ReadFloat(_fMusicVolume);
        break;
    case _KEYWORD_SCROLL_SPEED_:
        reader.ReadFloat(_fScrollSpeed);
        break;
    case _KEYWORD_CAMERA_ROTATION_SPEED_:
        reader.ReadFloat(_fCameraRotationSpeed);
        break;
    case _KEYWORD_ZOOM_SPEED_:
        reader.ReadFloat(_fZoomSpeed);
        break;
    case _KEYWORD_MOUSE_SPEED_:
        reader.ReadFloat(_fMouseSpeed);
        break;
    default:
        // Unknown keys at the top level are no errors.
        reader.SkipValue();
        break;
    }
}

std::uint32_t RoundMemoryMegabytes(std::uint32_t iMegabytes)
{
    // Integer division drops the remainder after 15 is added: 8100 gives 8115 / 16 = 507, times 16
    // = 8112. An exact multiple such as 8192 stays as it is, and so does 0.
    return (iMegabytes + 15u) / 16u * 16u;
}

std::uint64_t MeasureCpuSpeed()
{
#ifdef QEV_HAS_TIMESTAMP_COUNTER
    CSystemFactory* pFactory = GetSystemFactory();
    // A clock of its own leaves the global clock alone, and the unique_ptr deletes it on each way
    // out.
    std::unique_ptr<CClock> pClock(pFactory != nullptr ? pFactory->CreateClock() : nullptr);
    if (!pClock)
        return 0;
    pClock->Start();
    // A clock that does not run (the null factory's) would never reach the second.
    if (!pClock->IsRunning())
        return 0;
    double fStart = pClock->Now();
    std::uint64_t iStartTicks = __rdtsc();
    // Spins without sleeping until the clock has passed the start by more than one second, so the
    // tick count covers slightly more than a second.
    while (pClock->Now() <= fStart + 1.0)
    {
    }
    std::uint64_t iEndTicks = __rdtsc();
    // 3000000000 ticks give 3000. On processors whose time-stamp counter runs at a constant rate,
    // the figure is that rate and not the core's momentary speed.
    return (iEndTicks - iStartTicks) / 1000000u;
#else
    return 0;
#endif
}
