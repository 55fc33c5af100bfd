/*
 * Keeps sounds as voices in one vector, where a handle is an index, and adds the playing ones into
 * an output buffer. CreateVoice and DuplicateVoice fill a slot, Play marks it, and Mix hands each
 * marked voice to MixVoice, which moves its position on; MixInto wraps Mix for 16-bit output.
 * Public methods that touch voices take the lock, while FindVoice, AddVoice and MixVoice rely on
 * the caller holding it, because a std::mutex must not be locked twice by one thread.
 */
#include "platform/soundmixer.h"

#include <cmath>
#include <utility>

// MixVoice divides by the output frequency, so zero or a negative one is replaced by 44100.
CSoundMixer::CSoundMixer(int iOutputFrequency)
    : _iOutputFrequency(iOutputFrequency > 0 ? iOutputFrequency : 44100)
{
}

CSoundMixer::~CSoundMixer()
{
}

// Twenty decibels are a factor of ten in amplitude, hence the division by 2000: level -2000 gives
// 0.1. The formula would still give 0.00001 at -10000, so silence is cut off explicitly.
float CSoundMixer::LevelToGain(int iLevel)
{
    if (iLevel <= _LEVEL_SILENT_)
        return 0.0f;
    if (iLevel >= _LEVEL_FULL_)
        return 1.0f;
    return static_cast<float>(std::pow(10.0, iLevel / 2000.0));
}

// A pan of 2000 gives left 0.1 and right 1.0; 0 leaves both at 1.0.
void CSoundMixer::PanToGains(int iPan, float& fLeft, float& fRight)
{
    fLeft = iPan > 0 ? LevelToGain(-iPan) : 1.0f;
    fRight = iPan < 0 ? LevelToGain(iPan) : 1.0f;
}

// Null for a negative handle, one past the end or a released slot. The pointer holds only under
// the lock and until AddVoice, which may move the vector.
CSoundMixer::SVoice* CSoundMixer::FindVoice(int iVoice)
{
    if (iVoice < 0 || static_cast<std::size_t>(iVoice) >= _aVoices.size() || !_aVoices[iVoice]._bUsed)
        return nullptr;
    return &_aVoices[iVoice];
}

const CSoundMixer::SVoice* CSoundMixer::FindVoice(int iVoice) const
{
    if (iVoice < 0 || static_cast<std::size_t>(iVoice) >= _aVoices.size() || !_aVoices[iVoice]._bUsed)
        return nullptr;
    return &_aVoices[iVoice];
}

// The first released slot is taken before the vector grows: with 0, 1 and 2 in use and 1 released,
// the next two voices get 1 and 3. An old handle kept after its release can therefore come to name
// another voice.
int CSoundMixer::AddVoice(const SVoice& oVoice)
{
    for (std::size_t i = 0; i < _aVoices.size(); ++i)
    {
        if (!_aVoices[i]._bUsed)
        {
            _aVoices[i] = oVoice;
            return static_cast<int>(i);
        }
    }
    _aVoices.push_back(oVoice);
    return static_cast<int>(_aVoices.size() - 1);
}

int CSoundMixer::CreateVoice(std::shared_ptr<const CWaveData> pWave)
{
    // MixVoice reads only mono or interleaved stereo samples, so other channel counts are refused
    // here.
    if (!pWave || pWave->GetChannels() < 1 || pWave->GetChannels() > 2 || pWave->GetFrequency() <= 0)
        return -1;
    SVoice oVoice;
    oVoice._bUsed = true;
    // Read before the move below, which leaves pWave empty.
    oVoice._iFrequency = pWave->GetFrequency();
    oVoice._pWave = std::move(pWave);
    std::lock_guard<std::mutex> oGuard(_oLock);
    return AddVoice(oVoice);
}

int CSoundMixer::DuplicateVoice(int iVoice)
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    const SVoice* pVoice = FindVoice(iVoice);
    if (pVoice == nullptr)
        return -1;
    // Built as a separate voice, so position and playing flags start fresh, and complete before
    // AddVoice, whose push_back may invalidate pVoice.
    SVoice oCopy;
    oCopy._bUsed = true;
    oCopy._pWave = pVoice->_pWave;
    oCopy._iLevel = pVoice->_iLevel;
    oCopy._iPan = pVoice->_iPan;
    oCopy._iFrequency = pVoice->_iFrequency;
    return AddVoice(oCopy);
}

void CSoundMixer::ReleaseVoice(int iVoice)
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    // Overwriting with a default voice frees the slot, silences it and drops its share of the
    // samples, which live on while a duplicate holds them.
    if (SVoice* pVoice = FindVoice(iVoice))
        *pVoice = SVoice();
}

void CSoundMixer::ReleaseAll()
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    _aVoices.clear();
}

// The position is left alone, so playing from the start needs SetPosition with 0 first. On a voice
// already playing only the looping flag can change.
bool CSoundMixer::Play(int iVoice, bool bLoop)
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    SVoice* pVoice = FindVoice(iVoice);
    if (pVoice == nullptr)
        return false;
    pVoice->_bPlaying = true;
    pVoice->_bLooping = bLoop;
    return true;
}

bool CSoundMixer::Stop(int iVoice)
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    SVoice* pVoice = FindVoice(iVoice);
    if (pVoice == nullptr)
        return false;
    pVoice->_bPlaying = false;
    pVoice->_bLooping = false;
    return true;
}

bool CSoundMixer::SetPosition(int iVoice, std::size_t iFrame)
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    SVoice* pVoice = FindVoice(iVoice);
    // A position equal to the frame count is accepted; MixVoice clamps its index to the last
    // frame.
    if (pVoice == nullptr || iFrame > pVoice->_pWave->GetFrameCount())
        return false;
    pVoice->_fPosition = static_cast<double>(iFrame);
    return true;
}

bool CSoundMixer::SetLevel(int iVoice, int iLevel)
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    SVoice* pVoice = FindVoice(iVoice);
    if (pVoice == nullptr || iLevel < _LEVEL_SILENT_ || iLevel > _LEVEL_FULL_)
        return false;
    pVoice->_iLevel = iLevel;
    return true;
}

bool CSoundMixer::SetPan(int iVoice, int iPan)
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    SVoice* pVoice = FindVoice(iVoice);
    if (pVoice == nullptr || iPan < _PAN_LEFT_ || iPan > _PAN_RIGHT_)
        return false;
    pVoice->_iPan = iPan;
    return true;
}

bool CSoundMixer::SetFrequency(int iVoice, int iFrequency)
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    SVoice* pVoice = FindVoice(iVoice);
    if (pVoice == nullptr || iFrequency < _FREQUENCY_MIN_ || iFrequency > _FREQUENCY_MAX_)
        return false;
    pVoice->_iFrequency = iFrequency;
    return true;
}

int CSoundMixer::GetLevel(int iVoice) const
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    const SVoice* pVoice = FindVoice(iVoice);
    return pVoice != nullptr ? pVoice->_iLevel : static_cast<int>(_LEVEL_SILENT_);
}

int CSoundMixer::GetPan(int iVoice) const
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    const SVoice* pVoice = FindVoice(iVoice);
    return pVoice != nullptr ? pVoice->_iPan : 0;
}

int CSoundMixer::GetFrequency(int iVoice) const
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    const SVoice* pVoice = FindVoice(iVoice);
    return pVoice != nullptr ? pVoice->_iFrequency : 0;
}

std::size_t CSoundMixer::GetPosition(int iVoice) const
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    const SVoice* pVoice = FindVoice(iVoice);
    return pVoice != nullptr ? static_cast<std::size_t>(pVoice->_fPosition) : 0;
}

bool CSoundMixer::IsPlaying(int iVoice) const
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    const SVoice* pVoice = FindVoice(iVoice);
    return pVoice != nullptr && pVoice->_bPlaying;
}

bool CSoundMixer::IsLooping(int iVoice) const
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    const SVoice* pVoice = FindVoice(iVoice);
    return pVoice != nullptr && pVoice->_bPlaying && pVoice->_bLooping;
}

int CSoundMixer::GetVoiceCount() const
{
    std::lock_guard<std::mutex> oGuard(_oLock);
    int iCount = 0;
    // Released slots stay in the vector, so its size would count too many.
    for (const SVoice& oVoice : _aVoices)
        iCount += oVoice._bUsed ? 1 : 0;
    return iCount;
}

void CSoundMixer::MixVoice(SVoice& oVoice, float* pStereo, int iFrames) const
{
    const CWaveData& oWave = *oVoice._pWave;
    std::size_t iCount = oWave.GetFrameCount();
    // Without frames, iCount - 1 below would wrap to a huge index.
    if (iCount == 0)
    {
        oVoice._bPlaying = false;
        return;
    }
    float fGain = LevelToGain(oVoice._iLevel);
    float fLeft, fRight;
    PanToGains(oVoice._iPan, fLeft, fRight);
    fLeft *= fGain;
    fRight *= fGain;

    const float* pSamples = oWave.GetSamples();
    bool bStereo = oWave.GetChannels() == 2;
    // Source frames per output frame: a 22050 voice in a 44100 output moves 0.5 each time.
    double fStep = static_cast<double>(oVoice._iFrequency) / _iOutputFrequency;
    double fEnd = static_cast<double>(iCount);
    double fPos = oVoice._fPosition;
    for (int i = 0; i < iFrames; ++i)
    {
        std::size_t iIndex = static_cast<std::size_t>(fPos);
        if (iIndex >= iCount)
            iIndex = iCount - 1;
        std::size_t iNext = iIndex + 1;
        // At the last frame a looping voice blends towards frame 0, so the seam is smooth;
        // otherwise the last frame is held.
        if (iNext >= iCount)
            iNext = oVoice._bLooping ? 0 : iIndex;
        // At position 2.25 the result is frame 2 plus a quarter of the way to frame 3.
        float fFraction = static_cast<float>(fPos - static_cast<double>(iIndex));
        if (bStereo)
        {
            float fA = pSamples[2 * iIndex], fB = pSamples[2 * iNext];
            float fC = pSamples[2 * iIndex + 1], fD = pSamples[2 * iNext + 1];
            pStereo[2 * i] += (fA + (fB - fA) * fFraction) * fLeft;
            pStereo[2 * i + 1] += (fC + (fD - fC) * fFraction) * fRight;
        }
        else
        {
            float fA = pSamples[iIndex], fB = pSamples[iNext];
            float fSample = fA + (fB - fA) * fFraction;
            pStereo[2 * i] += fSample * fLeft;
            pStereo[2 * i + 1] += fSample * fRight;
        }
        fPos += fStep;
        if (fPos >= fEnd)
        {
            if (!oVoice._bLooping)
            {
                oVoice._bPlaying = false;
                fPos = 0.0;
                // The rest of the buffer keeps what the other voices added.
                break;
            }
            // One step can exceed a very short sound: with 3 frames and a step of 8, position 2
            // becomes 10 and wraps to 1, where a single subtraction would leave 7.
            fPos = std::fmod(fPos, fEnd);
        }
    }
    // The fraction is kept, so the next buffer continues without a jump.
    oVoice._fPosition = fPos;
}

// Adds to what the buffer holds and does not limit the sum, so the caller clears it first. The
// lock is held for the whole buffer, so changes from another thread take effect between buffers.
void CSoundMixer::Mix(float* pStereo, int iFrames)
{
    if (pStereo == nullptr || iFrames <= 0)
        return;
    std::lock_guard<std::mutex> oGuard(_oLock);
    for (SVoice& oVoice : _aVoices)
    {
        if (oVoice._bUsed && oVoice._bPlaying)
            MixVoice(oVoice, pStereo, iFrames);
    }
}

void CSoundMixer::MixInto(std::int16_t* pStereo, int iFrames)
{
    if (pStereo == nullptr || iFrames <= 0)
        return;
    // Zeroes the buffer, as Mix only adds, and reuses its memory when large enough.
    _aScratch.assign(static_cast<std::size_t>(iFrames) * 2, 0.0f);
    Mix(_aScratch.data(), iFrames);
    for (std::size_t i = 0; i < _aScratch.size(); ++i)
    {
        // A sample of 30000 plus a mixed 0.5 makes 46383.5 and is held at 32767; the limits must
        // come before the narrowing cast.
        float fValue = pStereo[i] + _aScratch[i] * 32767.0f;
        if (fValue > 32767.0f)
            fValue = 32767.0f;
        else if (fValue < -32768.0f)
            fValue = -32768.0f;
        pStereo[i] = static_cast<std::int16_t>(std::lrint(fValue));
    }
}
