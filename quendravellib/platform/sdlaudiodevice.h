// CSdlAudioDevice: the one audio output of the program, shared by the music player and the
// sound-effect system. SDL2_mixer owns the device and plays the music; the effect mixer
// is added to every block after the music, so both sound through one device in one format
// (16-bit stereo at 44100 samples per second, converted by SDL where the device differs).
//
// Promises:
// - the device opens with the first Acquire and closes with the last Release; Acquire
//   answers false, and leaves nothing open, when SDL audio or the mixer cannot start (no
//   device, or SDL_AUDIODRIVER names one that is missing);
// - the effect mixer is called from the audio thread; SetEffectMixer waits for a block in
//   progress, so a mixer detached from it is never called again.
// Main thread only, apart from the audio callback.
#pragma once

class CSoundMixer;

class CSdlAudioDevice
{
public:
    enum
    {
        _FREQUENCY_ = 44100,
        _CHANNELS_ = 2,
        _BLOCK_FRAMES_ = 1024
    };

    // Opens the device on the first call; false when it cannot be opened.
    static bool Acquire();
    // Closes the device after the last user.
    static void Release();
    static bool IsOpen();
    // Frames per second of the output; 0 while closed.
    static int GetFrequency();
    // The effect mixer added after the music; null detaches it.
    static void SetEffectMixer(CSoundMixer* pMixer);
};
