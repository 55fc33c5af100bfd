/*
 * Plays sound effects by id through a CSoundMixer. LoadSound fills the next slot and ties the id
 * to it; calls that act on a sound find the slot again through FindLoadedSlot and do nothing if it
 * is not loaded. A slot has one mixer voice, or _VOICE_COUNT_ of them so that a sound can overlap
 * itself. Levels are handled here as 0 to 10000 and given to the mixer as -10000 to 0. FadeOut
 * only queues a slot; Update must be called with the running time for the fade to proceed.
 */
#include "platform/sdlsoundsystem.h"

#include <cmath>
#include <ostream>

#include "foundation/bytebuffer.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "platform/com.h"
#include "platform/sdlaudiodevice.h"
#include "platform/wavedata.h"
#include "shell/systemfactory.h"

namespace
{
    int Clamp(int iValue, int iLow, int iHigh)
    {
        return iValue < iLow ? iLow : (iValue > iHigh ? iHigh : iValue);
    }

    // trunc(fValue), kept inside the 32-bit range: a huge volume key must not overflow.
    int TruncToInt(double fValue)
    {
        // NaN is the one value that differs from itself, and converting it to an integer is
        // undefined.
        if (!(fValue == fValue))
            return 0;
        if (fValue >= 2147483647.0)
            return 2147483647;
        // The lowest value is written as a difference because 2147483648 does not fit an int
        // before the minus is applied.
        if (fValue <= -2147483648.0)
            return -2147483647 - 1;
        return static_cast<int>(fValue);
    }
}

// This one plays through the shared audio device and throws if it cannot be had. The mixer is made
// at the device's frequency, and the device is told of it only once it exists.
CSdlSoundSystem::CSdlSoundSystem() : _bDevice(false), _iNextSlot(0), _fLastTime(0.0f)
{
    GetCom();
    if (!CSdlAudioDevice::Acquire())
        throw CSoundException(__LINE__, __FILE__, "Sound initialization failed");
    _bDevice = true;
    Init(CSdlAudioDevice::GetFrequency());
    CSdlAudioDevice::SetEffectMixer(_pMixer.get());
}

// Without the device the mixer is only run at the given frequency; _bDevice stays false, so the
// destructor leaves the device alone.
CSdlSoundSystem::CSdlSoundSystem(int iMixFrequency) : _bDevice(false), _iNextSlot(0), _fLastTime(0.0f)
{
    GetCom();
    Init(iMixFrequency);
}

void CSdlSoundSystem::Init(int iMixFrequency)
{
    _pMixer.reset(new CSoundMixer(iMixFrequency));
    for (int iSlot = 0; iSlot < _SLOT_COUNT_; ++iSlot)
    {
        _aFileNames[iSlot] = "empty";
        // -1 marks an id with no slot, which GetSlot passes on as it is.
        _aSlotOfId[iSlot] = -1;
    }
}

CSdlSoundSystem::~CSdlSoundSystem()
{
    _lFading.Clear();
    if (_bDevice)
    {
        // The device gives up its pointer while the mixer still exists, so it is not left with one
        // to a freed object.
        CSdlAudioDevice::SetEffectMixer(nullptr);
        CSdlAudioDevice::Release();
    }
    _pMixer->ReleaseAll();
}

int CSdlSoundSystem::GetSlot(std::int32_t iId) const
{
    if (iId < 0 || iId >= _SLOT_COUNT_)
        return -1;
    return _aSlotOfId[iId];
}

// An unloaded sound keeps its entry in _aSlotOfId, so a slot number alone is not enough: voice 0
// must exist as well.
int CSdlSoundSystem::FindLoadedSlot(std::int32_t iId) const
{
    int iSlot = GetSlot(iId);
    if (iSlot < 0 || _aVoices[0][iSlot]._iMixerVoice < 0)
        return -1;
    return iSlot;
}

bool CSdlSoundSystem::HasManyVoices(int iSlot) const
{
    // The first index is the voice and the second the slot. Voice 1 exists only for sounds loaded
    // with several voices, so it stands for the rest.
    return _aVoices[1][iSlot]._iMixerVoice >= 0;
}

int CSdlSoundSystem::VoiceCount(int iSlot) const
{
    return HasManyVoices(iSlot) ? static_cast<int>(_VOICE_COUNT_) : 1;
}

int CSdlSoundSystem::GetVoiceState(int iSlot, int iVoice) const
{
    if (iSlot < 0 || iSlot >= _SLOT_COUNT_ || iVoice < 0 || iVoice >= _VOICE_COUNT_)
        return _STATE_STOPPED_;
    return _aVoices[iVoice][iSlot]._iState;
}

int CSdlSoundSystem::GetMixerVoice(int iSlot, int iVoice) const
{
    if (iSlot < 0 || iSlot >= _SLOT_COUNT_ || iVoice < 0 || iVoice >= _VOICE_COUNT_)
        return -1;
    return _aVoices[iVoice][iSlot]._iMixerVoice;
}

// Returns a new mixer voice, or -1 for a file that is absent, unreadable or not a usable wave.
// Only the absent file is logged here.
int CSdlSoundSystem::LoadWaveFile(const CString& sFile)
{
    if (!GetSystemFactory()->FileExists(sFile))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Couldn't load file: " << sFile << std::endl;
        return -1;
    }
    CByteBuffer oBytes;
    try
    {
        CDiscFile oFile(sFile, CFile::_MODE_BINARY_, false, "");
        if (!oFile.ReadBuffer(oBytes))
            return -1;
    }
    catch (const CFileException&)
    {
        // Gone or unreadable since the check: no sound, as for a file that is no wave.
        return -1;
    }
    std::shared_ptr<CWaveData> pWave(new CWaveData());
    if (!pWave->Parse(oBytes.GetData(), oBytes.GetSize()))
        return -1;
    return _pMixer->CreateVoice(pWave);
}

// The steps run so that a failure changes neither the id's entry nor _iNextSlot; the slot is then
// filled again by the next load. Slots are handed out in rising order and not reused after
// UnloadSound, so each successful load uses one up for good.
bool CSdlSoundSystem::LoadSound(std::int32_t iId, const CString& sFile, std::int32_t iVoiceType)
{
    // The tables hold 128 ids and 128 slots; beyond them a sound is refused, never written
    // past the tables.
    if (iId < 0 || iId >= _SLOT_COUNT_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Sound id " << iId << " out of range, not loaded: " << sFile << std::endl;
        return false;
    }
    if (_iNextSlot >= _SLOT_COUNT_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Too many sounds (at most " << static_cast<int>(_SLOT_COUNT_) << "), not loaded: " << sFile << std::endl;
        return false;
    }

    int iSlot = _iNextSlot;
    _aFileNames[iSlot] = sFile;

    int iVoice0 = -1;
    for (int iOther = 0; iOther < _SLOT_COUNT_; ++iOther)
    {
        // A file already loaded for another slot is not read again. The voice is checked because
        // an unloaded slot still carries its file name.
        if (iOther != iSlot && _aFileNames[iOther] == sFile && _aVoices[0][iOther]._iMixerVoice >= 0)
        {
            iVoice0 = _pMixer->DuplicateVoice(_aVoices[0][iOther]._iMixerVoice);
            break;
        }
    }
    // This also covers a duplicate that the mixer could not make: the file is then read afresh.
    if (iVoice0 < 0)
        iVoice0 = LoadWaveFile(sFile);
    if (iVoice0 < 0)
        return false;

    SVoiceRecord& oVoice0 = _aVoices[0][iSlot];
    oVoice0._iMixerVoice = iVoice0;
    oVoice0._iState = _STATE_STOPPED_;
    oVoice0._bLooping = false;
    // Type 1 asks for the full set of voices; any other value leaves the slot with voice 0 alone.
    if (iVoiceType == 1)
    {
        for (int iVoice = 1; iVoice < _VOICE_COUNT_; ++iVoice)
        {
            SVoiceRecord& oVoice = _aVoices[iVoice][iSlot];
            oVoice._iMixerVoice = _pMixer->DuplicateVoice(iVoice0);
            oVoice._iState = _STATE_STOPPED_;
            oVoice._bLooping = false;
        }
    }
    // The id becomes usable only now, with its voices in place.
    _aSlotOfId[iId] = iSlot;
    _iNextSlot = iSlot + 1;
    return true;
}

void CSdlSoundSystem::UnloadSound(std::int32_t iId)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return;
    // The count is taken before the loop, as it depends on voice 1, which the loop clears.
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
    {
        _pMixer->ReleaseVoice(_aVoices[iVoice][iSlot]._iMixerVoice);
        _aVoices[iVoice][iSlot]._iMixerVoice = -1;
    }
    // A fade still listed for the slot would have no voice to work on.
    RemoveFading(iSlot);
}

// Starts the sound from its beginning, looping only when iLoop is 1. The level is iVolumeScale
// times the voice's own factor, brought down by 10000: a scale of 8000 with a factor of 0.5 gives
// 4000, so the mixer gets -6000. A refused level or position is logged and the sound is played all
// the same.
void CSdlSoundSystem::StartSound(std::int32_t iId, std::int32_t iLoop, std::int32_t iVolumeScale, std::int32_t)
{
    if (!_bEnabled)
        return;
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return;
    // A fading sound is cut off first, so its voices are free for the new start.
    if (_aVoices[0][iSlot]._iState == _STATE_FADING_)
        Stop(iId);

    // If all voices are busy, voice 0 is taken and starts over.
    int iChosen = 0;
    if (HasManyVoices(iSlot))
    {
        for (int iVoice = 0; iVoice < _VOICE_COUNT_; ++iVoice)
        {
            if (!_pMixer->IsPlaying(_aVoices[iVoice][iSlot]._iMixerVoice))
            {
                iChosen = iVoice;
                break;
            }
        }
    }
    SVoiceRecord& oVoice = _aVoices[iChosen][iSlot];
    // Out of range (a volume above 100) the mixer refuses the level, as is logged below.
    int iLevel = TruncToInt(std::trunc(static_cast<float>(iVolumeScale) * oVoice._fVolumeFactor) - 10000.0);
    if (!_pMixer->SetLevel(oVoice._iMixerVoice, iLevel))
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Failed to set volume for sound " << iSlot << std::endl;
    if (!_pMixer->SetPosition(oVoice._iMixerVoice, 0))
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Failed to reset position for sound " << iSlot << std::endl;
    bool bLoop = iLoop == 1;
    _pMixer->Play(oVoice._iMixerVoice, bLoop);
    oVoice._bLooping = bLoop;
    oVoice._iState = _STATE_STARTED_;
    // A new start ends any fade of the slot, or Update would go on lowering it.
    RemoveFading(iSlot);
}

// Stops the slot's voices in the mixer and drops its fade; the recorded voice states are left as
// they are.
void CSdlSoundSystem::StopSlot(int iSlot)
{
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
        _pMixer->Stop(_aVoices[iVoice][iSlot]._iMixerVoice);
    RemoveFading(iSlot);
}

void CSdlSoundSystem::Stop(std::int32_t iId)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot >= 0)
        StopSlot(iSlot);
}

void CSdlSoundSystem::FadeOut(std::int32_t iId)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return;
    // The voices keep sounding here; only the list entry and the state mark the fade until Update
    // lowers them.
    _lFading.AddTail(iSlot);
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
        _aVoices[iVoice][iSlot]._iState = _STATE_FADING_;
}

void CSdlSoundSystem::Pause(std::int32_t iId)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return;
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
    {
        SVoiceRecord& oVoice = _aVoices[iVoice][iSlot];
        // The state is set for each voice, so that Resume can tell those that were sounding from
        // those already silent.
        if (_pMixer->IsPlaying(oVoice._iMixerVoice))
        {
            _pMixer->Stop(oVoice._iMixerVoice);
            oVoice._iState = _STATE_PAUSED_;
        }
        else
            oVoice._iState = _STATE_STOPPED_;
    }
    RemoveFading(iSlot);
}

void CSdlSoundSystem::Resume(std::int32_t iId)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return;
    // With several voices, only those that Pause interrupted are played on, each with the looping
    // it had.
    if (HasManyVoices(iSlot))
    {
        for (int iVoice = 0; iVoice < _VOICE_COUNT_; ++iVoice)
        {
            const SVoiceRecord& oVoice = _aVoices[iVoice][iSlot];
            if (oVoice._iState == _STATE_PAUSED_)
                _pMixer->Play(oVoice._iMixerVoice, oVoice._bLooping);
        }
        return;
    }
    const SVoiceRecord& oVoice = _aVoices[0][iSlot];
    // A single voice is played whatever its state, but loops only if it was paused while looping.
    _pMixer->Play(oVoice._iMixerVoice, oVoice._bLooping && oVoice._iState == _STATE_PAUSED_);
}

void CSdlSoundSystem::SetFrequency(std::int32_t iId, std::int32_t iFrequency)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return;
    // A frequency outside the mixer's range is brought to the nearest limit, not refused.
    int iValue = Clamp(iFrequency, CSoundMixer::_FREQUENCY_MIN_, CSoundMixer::_FREQUENCY_MAX_);
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
        _pMixer->SetFrequency(_aVoices[iVoice][iSlot]._iMixerVoice, iValue);
}

void CSdlSoundSystem::SetPan(std::int32_t iId, std::int32_t iPan)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return;
    // The pan is limited in the same way and goes to all voices of the slot, so overlapping plays
    // stay together.
    int iValue = Clamp(iPan, CSoundMixer::_PAN_LEFT_, CSoundMixer::_PAN_RIGHT_);
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
        _pMixer->SetPan(_aVoices[iVoice][iSlot]._iMixerVoice, iValue);
}

void CSdlSoundSystem::SetVolume(float fVolume)
{
    if (!(fVolume > 0.0f))
        fVolume = 0.0f;
    // The fourth root makes 0.0625 a scale of 50 and 1 a scale of 100; zero, negative and NaN
    // volumes give 0.
    SetVolumeScale(TruncToInt(100.0f * std::sqrt(std::sqrt(fVolume))));
}

void CSdlSoundSystem::SetVolumeScale(std::int32_t iScale)
{
    // The product is formed in double because a large scale would overflow an int: 30000000 is
    // held at 2147483647, and SetSlotLevel then treats it as full level.
    _iVolumeScale = TruncToInt(static_cast<double>(iScale) * 100.0);
    for (int iSlot = 0; iSlot < _iNextSlot; ++iSlot)
    {
        // Slots below _iNextSlot may have been unloaded, so each is tested.
        if (_aVoices[0][iSlot]._iMixerVoice >= 0)
            SetSlotLevel(iSlot, _iVolumeScale);
    }
}

void CSdlSoundSystem::SetSlotLevel(int iSlot, int iLevel)
{
    // The limits come before the shift: 5000 becomes -5000, 12000 becomes 0 and a negative level
    // becomes -10000.
    int iValue = Clamp(iLevel, 0, 10000) - 10000;
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
        _pMixer->SetLevel(_aVoices[iVoice][iSlot]._iMixerVoice, iValue);
}

void CSdlSoundSystem::SetSoundLevel(std::int32_t iId, std::int32_t iLevel)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot >= 0)
        SetSlotLevel(iSlot, iLevel);
}

void CSdlSoundSystem::SetSoundVolume(std::int32_t iVolume, std::int32_t iId)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return;
    // The factor is read only in StartSound, so a change is heard from the next start and not on
    // voices already sounding. A volume of 50 gives 0.5.
    float fFactor = static_cast<float>(iVolume) * 0.01f;
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
        _aVoices[iVoice][iSlot]._fVolumeFactor = fFactor;
}

bool CSdlSoundSystem::IsPlaying(std::int32_t iId)
{
    int iSlot = FindLoadedSlot(iId);
    if (iSlot < 0)
        return false;
    int iCount = VoiceCount(iSlot);
    for (int iVoice = 0; iVoice < iCount; ++iVoice)
    {
        // One sounding voice is enough, as plays of the same sound may overlap.
        if (_pMixer->IsPlaying(_aVoices[iVoice][iSlot]._iMixerVoice))
            return true;
    }
    return false;
}

bool CSdlSoundSystem::IsFading(std::int32_t iId)
{
    int iSlot = FindLoadedSlot(iId);
    // FadeOut marks all voices alike, so voice 0 answers for the slot.
    return iSlot >= 0 && _aVoices[0][iSlot]._iState == _STATE_FADING_;
}

void CSdlSoundSystem::SetEnabled(bool bEnabled)
{
    _bEnabled = bEnabled;
    // Enabling starts nothing by itself; sounds stopped by disabling have to be started again.
    if (bEnabled)
        return;
    for (int iSlot = 0; iSlot < _iNextSlot; ++iSlot)
    {
        if (_aVoices[0][iSlot]._iMixerVoice >= 0)
            StopSlot(iSlot);
    }
}

// Lowers each fading slot by an amount that follows the time since the last call, about 3333 a
// second, so a sound at full level fades out in about three seconds. The step is truncated: 0.03 s
// gives 99.
void CSdlSoundSystem::Update(float fTime)
{
    // In double: 1.5 s must give 4999, as the level steps are specified.
    int iStep = TruncToInt(static_cast<double>(fTime - _fLastTime) * 3333.3333);
    _fLastTime = fTime;
    _lFading.Walk([this, iStep](CList<int>::CNode* pNode) {
        int iSlot = pNode->GetValue();
        // A slot without a voice has nothing left to lower, so its entry is taken out.
        if (_aVoices[0][iSlot]._iMixerVoice < 0)
        {
            _lFading.Remove(pNode);
            return;
        }
        // Voice 0's level leads and is then set on all the slot's voices. At full level, 0 + 10000
        // - 4999 leaves 5001, which the mixer gets as -4999. At zero or below the slot is stopped,
        // which also takes it off the list.
        int iLevel = _pMixer->GetLevel(_aVoices[0][iSlot]._iMixerVoice) + 10000 - iStep;
        if (iLevel > 0)
            SetSlotLevel(iSlot, iLevel);
        else
            StopSlot(iSlot);
    });
}

void CSdlSoundSystem::RemoveFading(int iSlot)
{
    // The walk goes on to the end because FadeOut may have added the slot more than once.
    for (CList<int>::CNode* pNode = _lFading.GetHead(); pNode != nullptr;)
    {
        // The next node is read before the removal, so the walk does not depend on the removed
        // one. Nodes already marked as removed are passed over, as this can run inside Update's
        // walk.
        CList<int>::CNode* pNext = pNode->GetNext();
        if (!pNode->IsRemoved() && pNode->GetValue() == iSlot)
            _lFading.Remove(pNode);
        pNode = pNext;
    }
}
