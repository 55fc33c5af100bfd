// CSoundMixer: the engine's own mixer of sound effects. A voice is one playable copy of a
// decoded sound, with its own play position, looping flag, level, pan and frequency; many
// voices may share one sound's samples (a duplicate costs no sample memory). Mix adds every
// playing voice into a stereo output buffer at the output frequency.
//
// Promises:
// - levels are hundredths of a decibel from -10000 (silence) to 0 (the samples as they
//   are); a level outside that range is refused and the voice keeps its old one;
// - pan is hundredths of a decibel of attenuation on the far side: a positive pan lowers
//   the left channel, a negative one the right; +-10000 silences that side; the near side
//   always stays at full level;
// - the frequency (100 to 200000 samples per second, others refused) sets the playback
//   rate; resampling to the output frequency interpolates linearly;
// - a voice that reaches its end without looping stops and goes back to its start; a
//   looping voice wraps and plays on;
// - every operation takes the mixer's lock, so the audio thread may call Mix while the main
//   thread changes voices. Voice handles are small integers; an unknown handle is refused.
// Nothing here touches the audio device: the device pulls Mix or MixInto.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/wavedata.h"

class CSoundMixer
{
public:
    enum
    {
        _LEVEL_SILENT_ = -10000,
        _LEVEL_FULL_ = 0,
        _PAN_LEFT_ = -10000,
        _PAN_RIGHT_ = 10000,
        _FREQUENCY_MIN_ = 100,
        _FREQUENCY_MAX_ = 200000
    };

    explicit CSoundMixer(int iOutputFrequency);
    ~CSoundMixer();

    CSoundMixer(const CSoundMixer&) = delete;
    CSoundMixer& operator=(const CSoundMixer&) = delete;

    // A new stopped voice at position 0, full level, centre, the sound's own frequency;
    // -1 for an empty sound.
    int CreateVoice(std::shared_ptr<const CWaveData> pWave);
    // A new stopped voice on the same samples, with the original's level, pan and frequency.
    int DuplicateVoice(int iVoice);
    void ReleaseVoice(int iVoice);
    void ReleaseAll();

    bool Play(int iVoice, bool bLoop);
    // Stops where the voice is; Play goes on from there.
    bool Stop(int iVoice);
    bool SetPosition(int iVoice, std::size_t iFrame);
    bool SetLevel(int iVoice, int iLevel);
    bool SetPan(int iVoice, int iPan);
    bool SetFrequency(int iVoice, int iFrequency);

    // Queries answer -10000, 0 or false for an unknown voice.
    int GetLevel(int iVoice) const;
    int GetPan(int iVoice) const;
    int GetFrequency(int iVoice) const;
    std::size_t GetPosition(int iVoice) const;
    bool IsPlaying(int iVoice) const;
    bool IsLooping(int iVoice) const;
    int GetVoiceCount() const;
    int GetOutputFrequency() const;

    // Adds iFrames stereo frames of every playing voice into pStereo (left, right, ...).
    void Mix(float* pStereo, int iFrames);
    // The same into 16-bit samples that already hold other sound, saturating. For the one
    // audio thread: its float buffer is kept between calls.
    void MixInto(std::int16_t* pStereo, int iFrames);

    // The amplitude factor of a level in hundredths of a decibel; 0 at -10000 and below.
    static float LevelToGain(int iLevel);
    // The left and right factors of a pan.
    static void PanToGains(int iPan, float& fLeft, float& fRight);

private:
    struct SVoice
    {
        bool _bUsed = false;
        std::shared_ptr<const CWaveData> _pWave;   // shared with the duplicates
        double _fPosition = 0.0;                    // in frames of the sound
        int _iLevel = 0;
        int _iPan = 0;
        int _iFrequency = 0;
        bool _bPlaying = false;
        bool _bLooping = false;
    };

    SVoice* FindVoice(int iVoice);
    const SVoice* FindVoice(int iVoice) const;
    int AddVoice(const SVoice& oVoice);
    void MixVoice(SVoice& oVoice, float* pStereo, int iFrames) const;

    mutable std::mutex _oLock;       // the audio thread mixes while the main thread plays
    int _iOutputFrequency;           // frames per second of the output
    std::vector<SVoice> _aVoices;    // by handle; released ones are reused
    std::vector<float> _aScratch;    // MixInto's float buffer, kept between calls
};

inline int CSoundMixer::GetOutputFrequency() const { return _iOutputFrequency; }
