/*
 * Plays one music file at a time through SDL_mixer and keeps a play state beside it. Play loads
 * and starts a track without touching that state; Run, Stop and TogglePause change it, and
 * HasFinished depends on it. The end of a track comes in through a callback that sets an atomic
 * flag, which HasFinished takes and HaltTrack clears. Commands do nothing on the output unless the
 * constructor got the audio device.
 */
#include "platform/sdlmusicplayer.h"

#include <atomic>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "foundation/hostpath.h"
#include "platform/com.h"
#include "platform/sdlaudiodevice.h"
#include "platform/soundmixer.h"

namespace
{
    // Set by the mixer when a track ends (on the audio thread) or is halted (on ours).
    std::atomic<bool> s_bFinished(false);

    // SDL_mixer functions must not be called from this callback, so it only leaves a note for
    // HasFinished.
    void OnMusicFinished()
    {
        s_bFinished = true;
    }
}

CSdlMusicPlayer::CSdlMusicPlayer()
    : _bDevice(false), _pMusic(nullptr), _iStoredLevel(0), _iAppliedLevel(0), _iBalance(0)
{
    GetCom();
    _bDevice = CSdlAudioDevice::Acquire();
    if (_bDevice)
        Mix_HookMusicFinished(OnMusicFinished);
    s_bFinished = false;
}

CSdlMusicPlayer::~CSdlMusicPlayer()
{
    Stop();
    if (!_bDevice)
        return;
    // Stop returns early in the stopped state, yet Play may have started a track in it, so the
    // track is halted here again before it is freed.
    HaltTrack();
    Mix_HookMusicFinished(nullptr);
    if (_pMusic != nullptr)
        Mix_FreeMusic(_pMusic);
    // Full gain on both sides takes the balance off the shared output before the device is
    // released.
    Mix_SetPanning(MIX_CHANNEL_POST, 255, 255);
    CSdlAudioDevice::Release();
}

void CSdlMusicPlayer::HaltTrack()
{
    // Halting fires the finished callback too, so the flag is cleared afterwards; the other way
    // round a halt would look like a track's natural end.
    Mix_HaltMusic();
    s_bFinished = false;
}

bool CSdlMusicPlayer::RunTrack()
{
    // Pausing is tested first because SDL_mixer also counts paused music as playing.
    if (Mix_PausedMusic() != 0)
    {
        Mix_ResumeMusic();
        return true;
    }
    if (Mix_PlayingMusic() != 0)
        return true;
    if (_pMusic == nullptr)
        return false;
    s_bFinished = false;
    return Mix_PlayMusic(_pMusic, 1) == 0;
}

bool CSdlMusicPlayer::Play(const CString& sFile)
{
    if (!_bDevice || sFile.IsEmpty())
        return false;
    // The new file is loaded before the old track is touched, so a failure leaves that one
    // playing.
    Mix_Music* pMusic = Mix_LoadMUS(CHostPath::ForReading(sFile).CStr());
    if (pMusic == nullptr)
        return false;
    HaltTrack();
    if (_pMusic != nullptr)
        Mix_FreeMusic(_pMusic);
    _pMusic = pMusic;
    bool bStarted = Mix_PlayMusic(_pMusic, 1) == 0;
    s_bFinished = false;
    return bStarted;
}

bool CSdlMusicPlayer::Run()
{
    if (GetPlayState() == _STATE_PLAYING_)
        return true;
    if (!_bDevice)
        return false;
    bool bRunning = RunTrack();
    // The stored level may never have reached the output, so it is applied again at each start.
    SetVolumeLevel(_iStoredLevel);
    SetPlayState(_STATE_PLAYING_);
    return bRunning;
}

bool CSdlMusicPlayer::Stop()
{
    if (GetPlayState() == _STATE_STOPPED_)
        return true;
    if (!_bDevice)
        return false;
    HaltTrack();
    SetPlayState(_STATE_STOPPED_);
    return true;
}

bool CSdlMusicPlayer::TogglePause()
{
    if (!_bDevice)
        return false;
    if (GetPlayState() == _STATE_PLAYING_)
    {
        SetPlayState(_STATE_PAUSED_);
        Mix_PauseMusic();
        return true;
    }
    SetPlayState(_STATE_PLAYING_);
    return RunTrack();
}

bool CSdlMusicPlayer::SetVolumeLevel(std::int32_t iLevel)
{
    if (!_bDevice)
        return false;
    // The level is stored before the range check, so a refused one is still reported by
    // GetStoredVolumeLevel.
    _iStoredLevel = iLevel;
    if (iLevel < CSoundMixer::_LEVEL_SILENT_ || iLevel > CSoundMixer::_LEVEL_FULL_)
        return false;
    // A gain of one half gives 64 of SDL_mixer's 128.
    Mix_VolumeMusic(static_cast<int>(std::lround(CSoundMixer::LevelToGain(iLevel) * MIX_MAX_VOLUME)));
    _iAppliedLevel = iLevel;
    return true;
}

void CSdlMusicPlayer::SetVolume(float fVolume)
{
    // Written this way round, the test also turns NaN into 0.
    if (!(fVolume > 0.0f))
        fVolume = 0.0f;
    // The fourth root maps 0 to -10000, 0.0625 to -5000 and 1 to 0; a volume above 1 gives a
    // positive level, which SetVolumeLevel refuses.
    float fLevel = 10000.0f * std::sqrt(std::sqrt(fVolume)) - 10000.0f;
    SetVolumeLevel(static_cast<std::int32_t>(fLevel));
}

std::int32_t CSdlMusicPlayer::GetVolumeLevel()
{
    return _bDevice ? _iAppliedLevel : static_cast<std::int32_t>(CSoundMixer::_LEVEL_SILENT_);
}

bool CSdlMusicPlayer::SetBalance(std::int32_t iBalance)
{
    if (!_bDevice || iBalance < CSoundMixer::_PAN_LEFT_ || iBalance > CSoundMixer::_PAN_RIGHT_)
        return false;
    float fLeft, fRight;
    // A gain of 1 becomes 255 for its side.
    CSoundMixer::PanToGains(iBalance, fLeft, fRight);
    // The post channel is the music alone: the effects are added after it.
    if (Mix_SetPanning(MIX_CHANNEL_POST, static_cast<Uint8>(std::lround(fLeft * 255.0f)),
                       static_cast<Uint8>(std::lround(fRight * 255.0f))) == 0)
        return false;
    _iBalance = iBalance;
    return true;
}

std::int32_t CSdlMusicPlayer::GetBalance()
{
    return _bDevice ? _iBalance : 0;
}

bool CSdlMusicPlayer::HasFinished()
{
    if (GetPlayState() != _STATE_PLAYING_ || !_bDevice)
        return false;
    // Reading and clearing in one step reports each end once, even as the audio thread writes the
    // flag.
    if (!s_bFinished.exchange(false))
        return false;
    HaltTrack();
    return true;
}

void CSdlMusicPlayer::PlayNext()
{
    CFileList& oList = GetPlaylist();
    if (oList.IsEmpty())
        return;
    // Next moves the playlist on, and the play state stays as it was, so after HasFinished no Run
    // is needed.
    Play(oList.GetPath(oList.Next()));
}

void CSdlMusicPlayer::PlayFirst()
{
    CFileList& oList = GetPlaylist();
    if (oList.IsEmpty())
        return;
    // Entry 0 is asked for directly, without a call to Next.
    Play(oList.GetPath(0));
}

bool CSdlMusicPlayer::IsPlaying()
{
    return GetPlayState() == _STATE_PLAYING_;
}
