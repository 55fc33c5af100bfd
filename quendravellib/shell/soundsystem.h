// CSoundSystem: the interface through which the whole program plays sound effects, by sound
// id. Ids come from the sound definitions (CSoundType) and are found by name with
// GetSoundId; -1 is no sound, and every operation does nothing for it.
//
// Promises:
// - GetSoundSystem never answers null: with nothing installed it installs a silent system;
// - the base implements the reading of the definitions, the random choice among two to
//   five sounds (the C runtime's rand, never the synchronised generator, since a sound
//   plays on one machine only) and the two plain play forms;
// - the volume scale (0 to 10000) is what the play forms hand to StartSound.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CPersistentReader;

class CSoundSystem
{
public:
    CSoundSystem();
    virtual ~CSoundSystem();

    // Reads every sound definition from the reader, in file order.
    virtual void LoadSounds(CPersistentReader& oReader);
    // Loads a sound file under an id; voice type 0 one voice, 1 many.
    virtual bool LoadSound(std::int32_t iId, const CString& sFile, std::int32_t iVoiceType) = 0;
    virtual void UnloadSound(std::int32_t iId) = 0;
    // Starts a sound; loop 1 loops, any other value plays once.
    virtual void StartSound(std::int32_t iId, std::int32_t iLoop, std::int32_t iVolumeScale,
                            std::int32_t iUnused) = 0;
    // Plays one of the ids, chosen with rand().
    virtual void PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2, std::int32_t iId3,
                           std::int32_t iId4);
    virtual void PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2, std::int32_t iId3);
    virtual void PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2);
    virtual void PlayOneOf(std::int32_t iId0, std::int32_t iId1);
    // StartSound at the current volume scale, once or looping.
    virtual void Play(std::int32_t iId);
    virtual void Play(std::int32_t iId, std::int32_t iLoop);
    virtual void Stop(std::int32_t iId) = 0;
    // Lets the sound fade out over the following updates.
    virtual void FadeOut(std::int32_t iId) = 0;
    virtual void Pause(std::int32_t iId) = 0;
    virtual void Resume(std::int32_t iId) = 0;
    virtual void SetFrequency(std::int32_t iId, std::int32_t iFrequency) = 0;
    virtual void SetPan(std::int32_t iId, std::int32_t iPan) = 0;
    // The effects volume, 0 to 1.
    virtual void SetVolume(float fVolume) = 0;
    virtual void SetVolumeScale(std::int32_t iScale);
    // The current level of a sound, 0 to 10000.
    virtual void SetSoundLevel(std::int32_t iId, std::int32_t iLevel) = 0;
    // The sound's own volume in percent; applies from its next start.
    virtual void SetSoundVolume(std::int32_t iVolume, std::int32_t iId) = 0;
    virtual bool IsPlaying(std::int32_t iId) = 0;
    virtual bool IsFading(std::int32_t iId) = 0;
    // A disabled system starts no sound.
    virtual void SetEnabled(bool bEnabled);
    // The per-frame step, with the time in seconds.
    virtual void Update(float fTime) = 0;

    // The id registered under the name, or -1; logs a missing name when asked to.
    std::int32_t GetSoundId(const CString& sName, bool bLogIfMissing) const;

    std::int32_t GetVolumeScale() const;
    bool IsEnabled() const;

protected:
    std::int32_t _iVolumeScale;     // 0 to 10000, 10000 at construction
    bool _bEnabled;                 // true at construction
};

// The installed sound system; a silent one is made and installed when there is none.
CSoundSystem* GetSoundSystem();
// Plays the installed system's sound of the name unless it is playing already; a name that
// names no sound is logged when bLogIfMissing.
void PlaySoundOnce(const char* pName, bool bLogIfMissing = true);
// Installs and owns a sound system, deleting an owned one that differs; null empties.
void SetSoundSystem(CSoundSystem* pSystem);

// Registers a name for an id; a name already registered keeps its first id and is logged.
void AddSound(const CString& sName, std::int32_t iId);

inline std::int32_t CSoundSystem::GetVolumeScale() const { return _iVolumeScale; }
inline bool CSoundSystem::IsEnabled() const { return _bEnabled; }
