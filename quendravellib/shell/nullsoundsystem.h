// CNullSoundSystem: the silent sound system, installed when nothing else is or when no
// audio device opens. It loads nothing, plays nothing and answers false; it even skips the
// random choice among sounds. Reading the definitions and the enabled flag keep the
// interface's own implementation, so ids and names are handed out as with sound.
#pragma once

#include "shell/soundsystem.h"

class CNullSoundSystem : public CSoundSystem
{
public:
    CNullSoundSystem();
    ~CNullSoundSystem() override;

    bool LoadSound(std::int32_t iId, const CString& sFile, std::int32_t iVoiceType) override;
    void UnloadSound(std::int32_t iId) override;
    void StartSound(std::int32_t iId, std::int32_t iLoop, std::int32_t iVolumeScale,
                    std::int32_t iUnused) override;
    void PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2, std::int32_t iId3,
                   std::int32_t iId4) override;
    void PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2, std::int32_t iId3) override;
    void PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2) override;
    void PlayOneOf(std::int32_t iId0, std::int32_t iId1) override;
    void Play(std::int32_t iId) override;
    void Play(std::int32_t iId, std::int32_t iLoop) override;
    void Stop(std::int32_t iId) override;
    void FadeOut(std::int32_t iId) override;
    void Pause(std::int32_t iId) override;
    void Resume(std::int32_t iId) override;
    void SetFrequency(std::int32_t iId, std::int32_t iFrequency) override;
    void SetPan(std::int32_t iId, std::int32_t iPan) override;
    void SetVolume(float fVolume) override;
    void SetVolumeScale(std::int32_t iScale) override;
    void SetSoundLevel(std::int32_t iId, std::int32_t iLevel) override;
    void SetSoundVolume(std::int32_t iVolume, std::int32_t iId) override;
    bool IsPlaying(std::int32_t iId) override;
    bool IsFading(std::int32_t iId) override;
    void Update(float fTime) override;
};
