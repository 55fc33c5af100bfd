/*
 * Carries the shared part of sound playback and holds the installed sound system. Names are
 * registered through AddSound in the sound manager's index, and GetSoundId looks them up there.
 * The PlayOneOf forms pick an id and call Play, which adds the volume scale and ends in the
 * derived class's StartSound. A single holder owns the installed system, and GetSoundSystem fills
 * it with a silent one when it is empty.
 */
#include "shell/soundsystem.h"

#include <cstdlib>
#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "shell/nullsoundsystem.h"
#include "shell/soundmanager.h"
#include "shell/soundtype.h"

namespace
{
    // Deletes the owned system at exit; the flag tells whether there is one to delete.
    struct SSoundSystemHolder
    {
        bool _bOwns = false;
        CSoundSystem* _pSystem = nullptr;

        ~SSoundSystemHolder()
        {
            if (_bOwns)
                delete _pSystem;
        }
    };

    SSoundSystemHolder& GetHolder()
    {
        // A local static is built at the first call, so the holder is ready even if that call
        // comes during static initialisation.
        static SSoundSystemHolder s_oHolder;
        return s_oHolder;
    }
}

CSoundSystem::CSoundSystem() : _iVolumeScale(10000), _bEnabled(true)
{
}

CSoundSystem::~CSoundSystem()
{
}

void CSoundSystem::LoadSounds(CPersistentReader& oReader)
{
    CSoundType::ReadDefinitions(oReader);
}

// The runtime generator, unseeded, on purpose: one machine's choice must never move the
// synchronised generator, and the choices repeat from run to run.
void CSoundSystem::PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2, std::int32_t iId3,
                             std::int32_t iId4)
{
    const std::int32_t aIds[5] = {iId0, iId1, iId2, iId3, iId4};
    // The remainder is an index from 0 to 4: a draw of 13 gives 3 and plays iId3. The array size
    // and the divisor must change together, here and in the shorter forms.
    Play(aIds[std::rand() % 5]);
}

void CSoundSystem::PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2, std::int32_t iId3)
{
    const std::int32_t aIds[4] = {iId0, iId1, iId2, iId3};
    Play(aIds[std::rand() % 4]);
}

void CSoundSystem::PlayOneOf(std::int32_t iId0, std::int32_t iId1, std::int32_t iId2)
{
    const std::int32_t aIds[3] = {iId0, iId1, iId2};
    Play(aIds[std::rand() % 3]);
}

void CSoundSystem::PlayOneOf(std::int32_t iId0, std::int32_t iId1)
{
    const std::int32_t aIds[2] = {iId0, iId1};
    Play(aIds[std::rand() % 2]);
}

void CSoundSystem::Play(std::int32_t iId)
{
    // Loop 0 plays the sound once; the scale is read at this moment, so a later SetVolumeScale
    // counts from the next Play.
    StartSound(iId, 0, _iVolumeScale, 128);
}

void CSoundSystem::Play(std::int32_t iId, std::int32_t iLoop)
{
    StartSound(iId, iLoop, _iVolumeScale, 128);
}

void CSoundSystem::SetVolumeScale(std::int32_t iScale)
{
    // Not clamped; the caller keeps to 0 to 10000.
    _iVolumeScale = iScale;
}

void CSoundSystem::SetEnabled(bool bEnabled)
{
    // Only records the flag: the Play forms do not test it, so that is left to StartSound.
    _bEnabled = bEnabled;
}

std::int32_t CSoundSystem::GetSoundId(const CString& sName, bool bLogIfMissing) const
{
    std::int32_t iId = GetSoundManager().Find(sName);
    // Any negative result is turned into -1, so callers have one value to test.
    if (iId < 0)
    {
        if (bLogIfMissing)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Sound " << sName << " not found." << std::endl;
        return -1;
    }
    return iId;
}

void PlaySoundOnce(const char* pName, bool bLogIfMissing)
{
    CSoundSystem* pSound = GetSoundSystem();
    const std::int32_t iId = pSound->GetSoundId(pName, bLogIfMissing);
    // The id test comes first, so IsPlaying is not asked about a missing sound.
    if (iId >= 0 && !pSound->IsPlaying(iId))
        pSound->Play(iId);
}

CSoundSystem* GetSoundSystem()
{
    SSoundSystemHolder& oHolder = GetHolder();
    if (oHolder._pSystem == nullptr)
    {
        oHolder._pSystem = new CNullSoundSystem();
        oHolder._bOwns = true;
    }
    return oHolder._pSystem;
}

void SetSoundSystem(CSoundSystem* pSystem)
{
    SSoundSystemHolder& oHolder = GetHolder();
    // Installing the same object again must not delete it, hence the comparison.
    if (pSystem != oHolder._pSystem)
    {
        if (oHolder._bOwns)
            delete oHolder._pSystem;
        oHolder._pSystem = pSystem;
    }
    // Null leaves the holder empty and owning nothing; the next GetSoundSystem then makes a silent
    // system.
    oHolder._bOwns = pSystem != nullptr;
}

void AddSound(const CString& sName, std::int32_t iId)
{
    // The tree needs at least one character, and a nameless sound could never be asked for.
    if (sName.IsEmpty())
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Sound without a name refused" << std::endl;
        return;
    }
    CSoundManager& oManager = GetSoundManager();
    // Insert would replace the earlier id, so the check is what lets the first registration win:
    // "click" as 4 and then "CLICK" as 9 stays 4.
    if (oManager.Find(sName) != -1)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Duplicate sound: " << sName << std::endl;
        return;
    }
    oManager.Insert(sName, iId);
}
