// CSystemSettings: the engine's part of settings.txt: the graphics device settings, the
// language (the `gui` block), three sound volumes and four input speeds. The game derives
// CQevSettings from it; one object lives for the whole run (GetQevSettings).
//
// Promises:
// - settings.txt is the relative name of the file layer: it is read from the user folder
//   when it is there (else from the game folder) and always written to the user folder,
//   through a temporary name renamed into place, so a failed save leaves the old file;
// - a missing file leaves every initial value; a malformed value leaves its field as it
//   was; nothing read is clamped;
// - the statements are written in one fixed order (WriteMembers), which the reader does
//   not depend on.
// Main thread only; never locked.
#pragma once

#include <cstdint>

#include "foundation/languagesetting.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "foundation/textform.h"
#include "shell/graphicssettings.h"

class CSystemSettings : public CPersistent
{
public:
    CSystemSettings();
    ~CSystemSettings() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Reads settings.txt if there is one, logs the system information and runs the
    // hardware detection of the graphics settings; without a file, the device's first-run
    // defaults (CGraphicsSettings::ChooseFirstRunDefaults). Once, at start-up.
    void Load();
    // Writes every setting to settings.txt.
    void Save();
    // The file part of Load alone; false when there is no file.
    bool ReadFile();
    // The memory and processor lines of Load.
    void LogSystemInformation();

    // The language form passed to every localised lookup (a plain copy).
    CTextForm GetLanguage() const;

    CGraphicsSettings& GetGraphicsSettings();
    const CGraphicsSettings& GetGraphicsSettings() const;
    CLanguageSetting& GetGuiSettings();
    const CLanguageSetting& GetGuiSettings() const;

    float GetMasterVolume() const;
    void SetMasterVolume(float fValue);
    float GetSoundEffectsVolume() const;
    void SetSoundEffectsVolume(float fValue);
    float GetMusicVolume() const;
    void SetMusicVolume(float fValue);
    float GetScrollSpeed() const;
    void SetScrollSpeed(float fValue);
    float GetCameraRotationSpeed() const;
    void SetCameraRotationSpeed(float fValue);
    float GetZoomSpeed() const;
    void SetZoomSpeed(float fValue);
    float GetMouseSpeed() const;
    void SetMouseSpeed(float fValue);

    // The mod in use; never stored in the file.
    const CString& GetModName() const;
    void SetModName(const CString& sName);

    // The file's name as the file layer takes it.
    static const char* const SETTINGS_FILE;

private:
    CGraphicsSettings _graphics;        // block graphics
    CLanguageSetting _gui;              // block gui
    float _fMasterVolume;               // master_volume
    float _fSoundEffectsVolume;         // sound_fx_volume
    float _fMusicVolume;                // music_volume
    float _fScrollSpeed;                // scroll_speed
    float _fCameraRotationSpeed;        // camera_rotation_speed
    float _fZoomSpeed;                  // zoom_speed
    float _fMouseSpeed;                 // mouse_speed
    CString _sModName;                  // not stored
};

// The total physical memory as the memory line shows it: megabytes rounded up to the next
// multiple of 16.
std::uint32_t RoundMemoryMegabytes(std::uint32_t iMegabytes);
// The processor's time-stamp ticks in one second of the factory's clock, in millions; 0
// where there is no running clock or no time-stamp counter. Busy-waits for that second.
std::uint64_t MeasureCpuSpeed();

inline CGraphicsSettings& CSystemSettings::GetGraphicsSettings() { return _graphics; }
inline const CGraphicsSettings& CSystemSettings::GetGraphicsSettings() const { return _graphics; }
inline CLanguageSetting& CSystemSettings::GetGuiSettings() { return _gui; }
inline const CLanguageSetting& CSystemSettings::GetGuiSettings() const { return _gui; }
inline float CSystemSettings::GetMasterVolume() const { return _fMasterVolume; }
inline void CSystemSettings::SetMasterVolume(float fValue) { _fMasterVolume = fValue; }
inline float CSystemSettings::GetSoundEffectsVolume() const { return _fSoundEffectsVolume; }
inline void CSystemSettings::SetSoundEffectsVolume(float fValue) { _fSoundEffectsVolume = fValue; }
inline float CSystemSettings::GetMusicVolume() const { return _fMusicVolume; }
inline void CSystemSettings::SetMusicVolume(float fValue) { _fMusicVolume = fValue; }
inline float CSystemSettings::GetScrollSpeed() const { return _fScrollSpeed; }
inline void CSystemSettings::SetScrollSpeed(float fValue) { _fScrollSpeed = fValue; }
inline float CSystemSettings::GetCameraRotationSpeed() const { return _fCameraRotationSpeed; }
inline void CSystemSettings::SetCameraRotationSpeed(float fValue) { _fCameraRotationSpeed = fValue; }
inline float CSystemSettings::GetZoomSpeed() const { return _fZoomSpeed; }
inline void CSystemSettings::SetZoomSpeed(float fValue) { _fZoomSpeed = fValue; }
inline float CSystemSettings::GetMouseSpeed() const { return _fMouseSpeed; }
inline void CSystemSettings::SetMouseSpeed(float fValue) { _fMouseSpeed = fValue; }
inline const CString& CSystemSettings::GetModName() const { return _sModName; }
inline void CSystemSettings::SetModName(const CString& sName) { _sModName = sName; }
