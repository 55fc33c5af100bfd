// A music player that keeps the platform player's states (Play starts a file, Run makes it
// report playing, HasFinished answers once when told the track ended) and records each file
// it is asked to play. SetMusicPlayer installs it and owns it.
#pragma once

#include <string>
#include <vector>

#include "shell/musicplayerbase.h"

class CRecordingMusicPlayer : public CMusicPlayerBase
{
public:
    bool Play(const CString& sFile) override
    {
        _asPlayed.push_back(sFile.ToStdString());
        _bFinished = false;
        return true;
    }
    bool Run() override
    {
        SetPlayState(_STATE_PLAYING_);
        return true;
    }
    bool Stop() override
    {
        SetPlayState(_STATE_STOPPED_);
        return true;
    }
    bool TogglePause() override
    {
        SetPlayState(GetPlayState() == _STATE_PLAYING_ ? _STATE_PAUSED_ : _STATE_PLAYING_);
        return true;
    }
    bool SetVolumeLevel(std::int32_t) override { return true; }
    void SetVolume(float) override {}
    std::int32_t GetVolumeLevel() override { return 0; }
    bool SetBalance(std::int32_t) override { return true; }
    std::int32_t GetBalance() override { return 0; }
    bool HasFinished() override
    {
        const bool bFinished = _bFinished && GetPlayState() == _STATE_PLAYING_;
        _bFinished = _bFinished && !bFinished;
        return bFinished;
    }
    void PlayNext() override {}
    void PlayFirst() override {}
    bool IsPlaying() override { return GetPlayState() == _STATE_PLAYING_; }

    // The track comes to its end.
    void Finish() { _bFinished = true; }

    std::vector<std::string> _asPlayed;

private:
    bool _bFinished = false;
};
