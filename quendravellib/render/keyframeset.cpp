/*
 * Turns the tick-based keys of an X file set into separate scale, rotation and translation tracks
 * in seconds, and samples them. The constructor does all the conversion; afterwards the methods
 * only read. To pose a frame, a caller looks up its index with FindAnimation, wraps its time with
 * GetPeriodicPosition and passes both to GetSRT, which samples each track on its own.
 */
#include "render/keyframeset.h"

#include <algorithm>
#include <cmath>

#include "render/xfile.h"

namespace
{
// Times and values run in parallel, and the times must be in ascending order for the binary
// search. A time before the first key or from the last key onwards takes that key's value without
// blending.
template <typename T>
void Sample(const std::vector<double>& aTimes, const std::vector<T>& aValues, double fTime, T& value,
            T (*pBlend)(const T&, const T&, float))
{
    if (aTimes.empty())
        return;
    // Finds the first key strictly later than the time, so of several keys at one time the last is
    // the start of the blend. With keys at 0, 1 and 3 and time 2.5, iNext is 2, the span 2 and the
    // blend factor 0.75.
    const auto it = std::upper_bound(aTimes.begin(), aTimes.end(), fTime);
    if (it == aTimes.begin())
    {
        value = aValues.front();
        return;
    }
    if (it == aTimes.end())
    {
        value = aValues.back();
        return;
    }
    const std::size_t iNext = static_cast<std::size_t>(it - aTimes.begin());
    const double fSpan = aTimes[iNext] - aTimes[iNext - 1];
    const float fT = fSpan > 0.0 ? static_cast<float>((fTime - aTimes[iNext - 1]) / fSpan) : 1.0f;
    value = pBlend(aValues[iNext - 1], aValues[iNext], fT);
}

CVector3 Lerp(const CVector3& a, const CVector3& b, float fT) { return a + (b - a) * fT; }
CQuaternion Slerp(const CQuaternion& a, const CQuaternion& b, float fT) { return CQuaternion::Slerp(a, b, fT); }
}

CKeyframedAnimationSet::CKeyframedAnimationSet(const SXAnimationSet& source, std::uint32_t iTicksPerSecond)
    : _sName(source._sName), _fPeriod(0.0)
{
    // A rate of zero would divide by zero, so it falls back to 4800 ticks per second; tick 2400
    // then lies at 0.5 seconds.
    const double fTicks = iTicksPerSecond > 0 ? static_cast<double>(iTicksPerSecond) : 4800.0;
    for (const SXAnimation& animation : source._aAnimations)
    {
        SAnimation target;
        target._sFrame = animation._sFrame;
        for (const SXAnimationKeys& keys : animation._aKeys)
        {
            const std::uint32_t iValues = SXAnimationKeys::ValueCount(keys._eType);
            for (std::size_t i = 0; i < keys._aTimes.size(); ++i)
            {
                const double fTime = keys._aTimes[i] / fTicks;
                // The period is the latest key time over all the set's animations, so frames with
                // shorter tracks hold their last value until the whole set loops.
                _fPeriod = std::max(_fPeriod, fTime);
                // Values lie flat, iValues floats per key, so key i starts at i * iValues; the
                // array must hold that many for each time.
                const float* p = keys._aValues.data() + i * iValues;
                switch (keys._eType)
                {
                case SXAnimationKeys::_ROTATION_:
                    target._rotation._aTimes.push_back(fTime);
                    // Made unit length here, once, because Slerp expects unit quaternions.
                    target._rotation._aValues.push_back(CQuaternion(p[0], p[1], p[2], p[3]).Normalized());
                    break;
                case SXAnimationKeys::_SCALE_:
                    target._scale._aTimes.push_back(fTime);
                    target._scale._aValues.emplace_back(p[0], p[1], p[2]);
                    break;
                case SXAnimationKeys::_POSITION_:
                    target._translation._aTimes.push_back(fTime);
                    target._translation._aValues.emplace_back(p[0], p[1], p[2]);
                    break;
                case SXAnimationKeys::_MATRIX_:
                {
                    CMatrix4 matrix;
                    // Fills the matrix row by row: j = 6 goes to m[1][2].
                    for (int j = 0; j < 16; ++j)
                        matrix.m[j / 4][j % 4] = p[j];
                    CVector3 scale;
                    CQuaternion rotation;
                    CVector3 translation;
                    DecomposeMatrix(matrix, scale, rotation, translation);
                    // One matrix key adds an entry at the same time to all three tracks, which
                    // keeps each track's times and values equal in length.
                    target._scale._aTimes.push_back(fTime);
                    target._scale._aValues.push_back(scale);
                    target._rotation._aTimes.push_back(fTime);
                    target._rotation._aValues.push_back(rotation);
                    target._translation._aTimes.push_back(fTime);
                    target._translation._aValues.push_back(translation);
                    break;
                }
                }
            }
        }
        _aAnimations.push_back(std::move(target));
    }
}

double CKeyframedAnimationSet::GetPeriodicPosition(double fPosition) const
{
    if (_fPeriod <= 0.0)
        return 0.0;
    // fmod keeps the sign of the position, so negative results are shifted up: with period 2, -0.5
    // gives 1.5 and 5 gives 1. A position of exactly one period gives 0, the start of the loop.
    const double fAt = std::fmod(fPosition, _fPeriod);
    return fAt < 0.0 ? fAt + _fPeriod : fAt;
}

bool CKeyframedAnimationSet::FindAnimation(const CString& sFrame, std::size_t& iIndex) const
{
    // The first animation with the name wins, and iIndex is left untouched when none matches.
    for (std::size_t i = 0; i < _aAnimations.size(); ++i)
        if (_aAnimations[i]._sFrame == sFrame)
        {
            iIndex = i;
            return true;
        }
    return false;
}

void CKeyframedAnimationSet::GetSRT(double fPeriodicPosition, std::size_t iIndex, CVector3& scale,
                                    CQuaternion& rotation, CVector3& translation) const
{
    // The index is not checked; it must be below GetAnimationCount. Callers fill the three outputs
    // with the frame's default pose first, since a track without keys writes nothing.
    const SAnimation& animation = _aAnimations[iIndex];
    Sample(animation._scale._aTimes, animation._scale._aValues, fPeriodicPosition, scale, &Lerp);
    Sample(animation._rotation._aTimes, animation._rotation._aValues, fPeriodicPosition, rotation, &Slerp);
    Sample(animation._translation._aTimes, animation._translation._aValues, fPeriodicPosition, translation, &Lerp);
}
