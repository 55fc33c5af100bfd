// CQevSoundSystem: the game's sound-effect system: the platform's sound system, reading the
// game's own sound definitions (CQevSoundType), whose files are found in the base game's or
// the mod's sound folder. The default constructor opens the audio device and throws
// CSoundException when it cannot; the one with a frequency opens none (tests). Main thread
// only.
#pragma once

#include "platform/sdlsoundsystem.h"

class CQevSoundSystem : public CSdlSoundSystem
{
public:
    CQevSoundSystem();
    explicit CQevSoundSystem(int iMixFrequency);
    ~CQevSoundSystem() override;

    void LoadSounds(CPersistentReader& reader) override;
};
