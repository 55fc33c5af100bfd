/*
 * Refuses playback without touching the shared play state, which therefore stays at the stopped
 * value set by the base constructor.
 */
#include "shell/nullmusicplayer.h"

CNullMusicPlayer::CNullMusicPlayer()
{
}

CNullMusicPlayer::~CNullMusicPlayer()
{
}

bool CNullMusicPlayer::Play(const CString&)
{
    // The same answer as for a file that cannot be opened.
    return false;
}

bool CNullMusicPlayer::Run()
{
    return false;
}

bool CNullMusicPlayer::Stop()
{
    return false;
}

bool CNullMusicPlayer::TogglePause()
{
    return false;
}

bool CNullMusicPlayer::SetVolumeLevel(std::int32_t)
{
    return false;
}

void CNullMusicPlayer::SetVolume(float)
{
}

std::int32_t CNullMusicPlayer::GetVolumeLevel()
{
    return -10000;
}

bool CNullMusicPlayer::SetBalance(std::int32_t)
{
    return false;
}

std::int32_t CNullMusicPlayer::GetBalance()
{
    return 0;
}

bool CNullMusicPlayer::HasFinished()
{
    // No track ever ends here, so code that waits for this before calling PlayNext keeps waiting.
    return false;
}

void CNullMusicPlayer::PlayNext()
{
}

void CNullMusicPlayer::PlayFirst()
{
}

bool CNullMusicPlayer::IsPlaying()
{
    return false;
}
