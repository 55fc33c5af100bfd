// CSdlSoundSystem: the sound-effect system of this platform. Wave files are decoded whole at
// load time into voices of the engine's own mixer (CSoundMixer), which the shared audio
// device (CSdlAudioDevice) pulls after the music.
//
// Promises:
// - 128 slots, used from 0 up, one per successful load; a sound id maps to its slot only
//   after its own load succeeded, so an id whose file failed refers to nothing, and every
//   operation does nothing for it (a test answers false); ids outside 0..127 and a 129th
//   sound are refused with a log line;
// - a sound has one voice (voice type 0: starting it again restarts it) or 64 voices that
//   share its samples (up to 64 copies at once; when all are busy voice 0 restarts);
// - a second load of the same file (same spelling) shares the first one's samples;
// - levels are hundredths of a decibel: a start sets trunc(volume scale x the sound's
//   volume factor) - 10000, so with the scale at 10000 and volume 100 a sound starts at 0;
// - fading lowers a sound by 3333.3333 per second of Update time (full level to silence in
//   3 seconds) and then stops it; the fading state stays until the sound starts again.
// The default constructor opens the audio device and throws CSoundException ("Sound
// initialization failed") when it cannot; the constructor with a frequency opens none and
// only mixes when GetMixer().Mix is called (tests, offline rendering). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/list.h"
#include "foundation/string.h"
#include "platform/soundmixer.h"
#include "shell/soundsystem.h"

class CSdlSoundSystem : public CSoundSystem
{
public:
    enum
    {
        _SLOT_COUNT_ = 128,
        _VOICE_COUNT_ = 64
    };

    enum EVoiceState
    {
        _STATE_STOPPED_ = 0,
        _STATE_STARTED_ = 1,
        _STATE_FADING_ = 2,
        _STATE_PAUSED_ = 3
    };

    CSdlSoundSystem();
    explicit CSdlSoundSystem(int iMixFrequency);
    ~CSdlSoundSystem() override;

    bool LoadSound(std::int32_t iId, const CString& sFile, std::int32_t iVoiceType) override;
    void UnloadSound(std::int32_t iId) override;
    void StartSound(std::int32_t iId, std::int32_t iLoop, std::int32_t iVolumeScale,
                    std::int32_t iUnused) override;
    void Stop(std::int32_t iId) override;
    void FadeOut(std::int32_t iId) override;
    void Pause(std::int32_t iId) override;
    void Resume(std::int32_t iId) override;
    // Clamped to 100 .. 200000.
    void SetFrequency(std::int32_t iId, std::int32_t iFrequency) override;
    // Clamped to -10000 .. 10000.
    void SetPan(std::int32_t iId, std::int32_t iPan) override;
    void SetVolume(float fVolume) override;
    // The scale becomes s x 100, and every loaded sound is set to that level.
    void SetVolumeScale(std::int32_t iScale) override;
    void SetSoundLevel(std::int32_t iId, std::int32_t iLevel) override;
    void SetSoundVolume(std::int32_t iVolume, std::int32_t iId) override;
    bool IsPlaying(std::int32_t iId) override;
    bool IsFading(std::int32_t iId) override;
    // Switching off stops every loaded sound.
    void SetEnabled(bool bEnabled) override;
    void Update(float fTime) override;

    // The slot that holds a sound id, or -1.
    int GetSlot(std::int32_t iId) const;
    int GetNextSlot() const;
    // The voice states of a slot, for the screens that test them and for tests.
    int GetVoiceState(int iSlot, int iVoice) const;
    // The mixer voice of a slot's voice, -1 when it has none.
    int GetMixerVoice(int iSlot, int iVoice) const;
    CSoundMixer& GetMixer();

private:
    struct SVoiceRecord
    {
        int _iState = _STATE_STOPPED_;
        bool _bLooping = false;
        float _fVolumeFactor = 100.0f;  // until the first SetSoundVolume
        int _iMixerVoice = -1;          // the mixer's voice, -1 for none
    };

    void Init(int iMixFrequency);
    // The slot of a loaded sound id, or -1.
    int FindLoadedSlot(std::int32_t iId) const;
    bool HasManyVoices(int iSlot) const;
    int VoiceCount(int iSlot) const;
    // Decodes the file into a new mixer voice; -1 on failure.
    int LoadWaveFile(const CString& sFile);
    void StopSlot(int iSlot);
    void SetSlotLevel(int iSlot, int iLevel);
    void RemoveFading(int iSlot);

    std::unique_ptr<CSoundMixer> _pMixer;           // the voices
    bool _bDevice;                                  // the audio device is held
    int _iNextSlot;                                 // the next free slot
    CString _aFileNames[_SLOT_COUNT_];              // "empty" until a load
    int _aSlotOfId[_SLOT_COUNT_];                   // -1 until the id's own load succeeds
    SVoiceRecord _aVoices[_VOICE_COUNT_][_SLOT_COUNT_];   // by voice and slot
    CList<int> _lFading;                            // slots fading out, once per FadeOut
    float _fLastTime;                               // of the previous Update
};

inline int CSdlSoundSystem::GetNextSlot() const { return _iNextSlot; }
inline CSoundMixer& CSdlSoundSystem::GetMixer() { return *_pMixer; }
