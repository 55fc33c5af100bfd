#include "shell/systemsettings.h"

#include <memory>
#include <ostream>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define QEV_HAS_TIMESTAMP_COUNTER 1
#endif

#include "foundation/hostpath.h"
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
    constexpr std::uint32_t KEYWORD_GUI = 189;
    constexpr std::uint32_t KEYWORD_GRAPHICS = 190;
    constexpr std::uint32_t KEYWORD_SOUND_FX_VOLUME = 271;
    constexpr std::uint32_t KEYWORD_MUSIC_VOLUME = 272;
    constexpr std::uint32_t KEYWORD_SCROLL_SPEED = 273;
    constexpr std::uint32_t KEYWORD_CAMERA_ROTATION_SPEED = 274;
    constexpr std::uint32_t KEYWORD_ZOOM_SPEED = 275;
    constexpr std::uint32_t KEYWORD_MOUSE_SPEED = 276;
    constexpr std::uint32_t KEYWORD_MASTER_VOLUME = 277;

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
    ReadFile();
    LogSystemInformation();
    _graphics.DetectHardware();
}

bool CSystemSettings::ReadFile()
{
    if (!CHostPath::Exists(CHostPath::ForReading(SETTINGS_FILE)))
        return false;
    std::unique_ptr<CPersistentReader> pReader(new CPersistentReader(new CTextLexer(CString(SETTINGS_FILE)), "UNNAMED_SESSION"));
    Read(*pReader);
    return true;
}

void CSystemSettings::LogSystemInformation()
{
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
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "CPU speed:       " << MeasureCpuSpeed() << "MHz" << std::endl;
}

void CSystemSettings::Save()
{
    if (CSystemFactory* pFactory = GetSystemFactory())
        pFactory->MakeWritable(SETTINGS_FILE);
    CPersistentWriter writer(SETTINGS_FILE, false, false, 0);
    WriteMembers(writer);
}

void CSystemSettings::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteObject(KEYWORD_GUI, _gui);
    writer.WriteObject(KEYWORD_GRAPHICS, _graphics);
    writer.WriteFloat(KEYWORD_SOUND_FX_VOLUME, _fSoundEffectsVolume);
    writer.WriteFloat(KEYWORD_MUSIC_VOLUME, _fMusicVolume);
    writer.WriteFloat(KEYWORD_SCROLL_SPEED, _fScrollSpeed);
    writer.WriteFloat(KEYWORD_CAMERA_ROTATION_SPEED, _fCameraRotationSpeed);
    writer.WriteFloat(KEYWORD_ZOOM_SPEED, _fZoomSpeed);
    writer.WriteFloat(KEYWORD_MOUSE_SPEED, _fMouseSpeed);
    writer.WriteFloat(KEYWORD_MASTER_VOLUME, _fMasterVolume);
}

void CSystemSettings::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case KEYWORD_GUI:
        ReadBlock(reader, _gui);
        break;
    case KEYWORD_GRAPHICS:
        ReadBlock(reader, _graphics);
        break;
    case KEYWORD_MASTER_VOLUME:
        reader.ReadFloat(_fMasterVolume);
        break;
    case KEYWORD_SOUND_FX_VOLUME:
        reader.ReadFloat(_fSoundEffectsVolume);
        break;
    case KEYWORD_MUSIC_VOLUME:
        reader.ReadFloat(_fMusicVolume);
        break;
    case KEYWORD_SCROLL_SPEED:
        reader.ReadFloat(_fScrollSpeed);
        break;
    case KEYWORD_CAMERA_ROTATION_SPEED:
        reader.ReadFloat(_fCameraRotationSpeed);
        break;
    case KEYWORD_ZOOM_SPEED:
        reader.ReadFloat(_fZoomSpeed);
        break;
    case KEYWORD_MOUSE_SPEED:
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
    return (iMegabytes + 15u) / 16u * 16u;
}

std::uint64_t MeasureCpuSpeed()
{
#ifdef QEV_HAS_TIMESTAMP_COUNTER
    CSystemFactory* pFactory = GetSystemFactory();
    std::unique_ptr<CClock> pClock(pFactory != nullptr ? pFactory->CreateClock() : nullptr);
    if (!pClock)
        return 0;
    pClock->Start();
    // A clock that does not run (the null factory's) would never reach the second.
    if (!pClock->IsRunning())
        return 0;
    double fStart = pClock->Now();
    std::uint64_t iStartTicks = __rdtsc();
    while (pClock->Now() <= fStart + 1.0)
    {
    }
    std::uint64_t iEndTicks = __rdtsc();
    return (iEndTicks - iStartTicks) / 1000000u;
#else
    return 0;
#endif
}
