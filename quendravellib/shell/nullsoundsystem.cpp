/*
 * Accepts the sound calls and drops them without checking or remembering ids, volumes or voices. A
 * known id and an unknown one are therefore treated alike, and no call affects the answer of a
 * later one.
 */
#include "shell/nullsoundsystem.h"

CNullSoundSystem::CNullSoundSystem()
{
}

CNullSoundSystem::~CNullSoundSystem()
{
}

bool CNullSoundSystem::LoadSound(std::int32_t, const CString&, std::int32_t)
{
    // Loading reports failure for each file, whether or not it exists.
    return false;
}

void CNullSoundSystem::UnloadSound(std::int32_t)
{
}

void CNullSoundSystem::StartSound(std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::PlayOneOf(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::PlayOneOf(std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::PlayOneOf(std::int32_t, std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::PlayOneOf(std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::Play(std::int32_t)
{
}

// Even a looping start leaves IsPlaying false straight afterwards.
void CNullSoundSystem::Play(std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::Stop(std::int32_t)
{
}

void CNullSoundSystem::FadeOut(std::int32_t)
{
}

void CNullSoundSystem::Pause(std::int32_t)
{
}

void CNullSoundSystem::Resume(std::int32_t)
{
}

void CNullSoundSystem::SetFrequency(std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::SetPan(std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::SetVolume(float)
{
}

void CNullSoundSystem::SetVolumeScale(std::int32_t)
{
}

void CNullSoundSystem::SetSoundLevel(std::int32_t, std::int32_t)
{
}

void CNullSoundSystem::SetSoundVolume(std::int32_t, std::int32_t)
{
}

bool CNullSoundSystem::IsPlaying(std::int32_t)
{
    return false;
}

bool CNullSoundSystem::IsFading(std::int32_t)
{
    // False even right after FadeOut, so a loop that waits for a fade to end leaves at its first
    // check.
    return false;
}

// With no fades or voices to advance, the elapsed time is dropped.
void CNullSoundSystem::Update(float)
{
}
