// CSdlMusicPlayer: the music player of this platform, over SDL2_mixer on the shared audio
// device (CSdlAudioDevice). One compressed file (mp3, also ogg or wav) plays at a time.
//
// Promises:
// - Play starts the file from its beginning and answers false when the file cannot be
//   opened or decoded (the previous track then plays on); it does not change the play
//   state: Run applies the stored volume level and sets the state to playing;
// - Stop goes back to the start of the track; Run or TogglePause after it play from there;
// - HasFinished answers true once, in the playing state only, when the track has come to
//   its end; the play state stays playing;
// - levels are hundredths of a decibel (-10000 .. 0); the balance lowers the far side by
//   its amount in hundredths of a decibel (-10000 .. 10000) and touches only the music;
// - without an audio device every command answers false and the level reads -10000, as
//   the silent player does.
// Main thread only.
#pragma once

#include <cstdint>

#include "shell/musicplayerbase.h"

struct _Mix_Music;

class CSdlMusicPlayer : public CMusicPlayerBase
{
public:
    CSdlMusicPlayer();
    ~CSdlMusicPlayer() override;

    bool Play(const CString& sFile) override;
    bool Run() override;
    bool Stop() override;
    bool TogglePause() override;
    bool SetVolumeLevel(std::int32_t iLevel) override;
    void SetVolume(float fVolume) override;
    std::int32_t GetVolumeLevel() override;
    bool SetBalance(std::int32_t iBalance) override;
    std::int32_t GetBalance() override;
    bool HasFinished() override;
    void PlayNext() override;
    void PlayFirst() override;
    bool IsPlaying() override;

    // The audio device could be opened.
    bool HasDevice() const;
    // The level last given to SetVolumeLevel, applied or not.
    std::int32_t GetStoredVolumeLevel() const;

private:
    // Plays on from a pause, or the current track from its start; false without one.
    bool RunTrack();
    // Halts the track and forgets that it ended.
    void HaltTrack();

    bool _bDevice;                  // the audio device is held
    _Mix_Music* _pMusic;            // the current track, null before the first
    std::int32_t _iStoredLevel;     // the last level asked for
    std::int32_t _iAppliedLevel;    // the level the output has
    std::int32_t _iBalance;         // the balance the output has
};

inline bool CSdlMusicPlayer::HasDevice() const { return _bDevice; }
inline std::int32_t CSdlMusicPlayer::GetStoredVolumeLevel() const { return _iStoredLevel; }
