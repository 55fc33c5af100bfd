// CNullMusicPlayer: the silent music player, installed when nothing else is. Every command
// answers false or does nothing; the volume level reads -10000 (silence) and the balance 0.
// Setting the playlist keeps the interface's own implementation.
#pragma once

#include "shell/musicplayerbase.h"

class CNullMusicPlayer : public CMusicPlayerBase
{
public:
    CNullMusicPlayer();
    ~CNullMusicPlayer() override;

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
};
