// CKeyframedAnimationSet: one animation set of an X file: per frame name, its scale,
// rotation and translation keys in seconds. A set loops over its period, the time of its
// last key. Sets are shared by the controllers that play them and never change once made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "render/quaternion.h"
#include "render/vector3.h"

struct SXAnimationSet;

class CKeyframedAnimationSet
{
public:
    // The file's keys, in ticks of the given rate; matrix keys become the three kinds.
    CKeyframedAnimationSet(const SXAnimationSet& source, std::uint32_t iTicksPerSecond);

    const CString& GetName() const;
    double GetPeriod() const;
    // The position within one period (a set without period stays at 0).
    double GetPeriodicPosition(double fPosition) const;
    std::size_t GetAnimationCount() const;
    const CString& GetAnimationName(std::size_t iIndex) const;
    // The index of the frame's animation; false when the set does not move the frame.
    bool FindAnimation(const CString& sFrame, std::size_t& iIndex) const;
    // The frame's pose at a periodic position; a kind without keys keeps the given value.
    void GetSRT(double fPeriodicPosition, std::size_t iIndex, CVector3& scale, CQuaternion& rotation,
                CVector3& translation) const;

private:
    template <typename T>
    struct SKeys
    {
        std::vector<double> _aTimes;   // seconds, never decreasing
        std::vector<T> _aValues;
    };
    struct SAnimation
    {
        CString _sFrame;
        SKeys<CVector3> _scale;
        SKeys<CQuaternion> _rotation;
        SKeys<CVector3> _translation;
    };

    CString _sName;
    double _fPeriod;
    std::vector<SAnimation> _aAnimations;
};

inline const CString& CKeyframedAnimationSet::GetName() const { return _sName; }
inline double CKeyframedAnimationSet::GetPeriod() const { return _fPeriod; }
inline std::size_t CKeyframedAnimationSet::GetAnimationCount() const { return _aAnimations.size(); }
inline const CString& CKeyframedAnimationSet::GetAnimationName(std::size_t iIndex) const { return _aAnimations[iIndex]._sFrame; }
