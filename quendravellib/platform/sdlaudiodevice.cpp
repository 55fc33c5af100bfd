/*
 * Opens SDL audio and the SDL_mixer device for the first user, counts further users and closes
 * both after the last. MixEffects runs on the audio thread once the music is mixed and lets the
 * attached effect mixer add to the same block. The lock guards the mixer pointer alone; the user
 * count and the frequency belong to the main thread.
 */
#include "platform/sdlaudiodevice.h"

#include <cstdint>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/soundmixer.h"

namespace
{
    int s_iUsers = 0;
    int s_iFrequency = 0;
    std::mutex s_oMixerLock;             // guards s_pMixer against the audio thread
    CSoundMixer* s_pMixer = nullptr;

    void MixEffects(void*, Uint8* pStream, int iLength)
    {
        std::lock_guard<std::mutex> oGuard(s_oMixerLock);
        // A frame is two 16-bit samples, 4 bytes, so 4096 bytes make 1024 frames.
        if (s_pMixer != nullptr)
            s_pMixer->MixInto(reinterpret_cast<std::int16_t*>(pStream), iLength / 4);
    }
}

bool CSdlAudioDevice::Acquire()
{
    if (s_iUsers > 0)
    {
        ++s_iUsers;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // No format change allowed: SDL converts, and the effect mixer always gets 16-bit stereo.
    if (Mix_OpenAudioDevice(_FREQUENCY_, AUDIO_S16SYS, _CHANNELS_, _BLOCK_FRAMES_, nullptr, 0) != 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    int iFrequency = 0;
    Uint16 iFormat = 0;
    int iChannels = 0;
    Mix_QuerySpec(&iFrequency, &iFormat, &iChannels);
    // The requested rate stands in when the query gives none.
    s_iFrequency = iFrequency > 0 ? iFrequency : static_cast<int>(_FREQUENCY_);
    Mix_SetPostMix(MixEffects, nullptr);
    s_iUsers = 1;
    return true;
}

void CSdlAudioDevice::Release()
{
    if (s_iUsers <= 0)
        return;
    if (--s_iUsers > 0)
        return;
    // The callback is removed first, so MixEffects is out of use before the device closes.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_iFrequency = 0;
}

bool CSdlAudioDevice::IsOpen()
{
    return s_iUsers > 0;
}

int CSdlAudioDevice::GetFrequency()
{
    return s_iFrequency;
}

void CSdlAudioDevice::SetEffectMixer(CSoundMixer* pMixer)
{
    // The lock is not recursive, so MixInto must not call this method.
    std::lock_guard<std::mutex> oGuard(s_oMixerLock);
    s_pMixer = pMixer;
}
