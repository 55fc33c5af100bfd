// CAnimationController: plays the key-framed animation sets of an animation file (.x) on
// the frame matrices registered as its outputs. Tracks each hold one set with its speed,
// weight and position; timed events switch a track on or off or move its speed or weight
// linearly to a new value. AdvanceTime moves the time, runs the events that are due and
// writes every output the enabled tracks animate, blended by weight. The time is the one the
// caller gives (the frame clock's); nothing here reads a clock.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/string.h"

class CKeyframedAnimationSet;
class CMatrix4;

class CAnimationController
{
public:
    struct STrack
    {
        std::shared_ptr<const CKeyframedAnimationSet> _pSet;
        bool _bEnabled = false;
        float _fSpeed = 1.0f;
        float _fWeight = 1.0f;
        double _fPosition = 0.0;   // seconds into the set, before the period is taken off
    };

    // Room for what the file's objects need: 2 tracks; a controller never grows beyond its
    // maxima (Clone makes a larger one).
    CAnimationController(std::uint32_t iMaxOutputs = 256, std::uint32_t iMaxSets = 16, std::uint32_t iMaxTracks = 2,
                         std::uint32_t iMaxEvents = 32);
    virtual ~CAnimationController();

    // The matrix written from the sets' animations of the frame name; false when full or the
    // name is already registered.
    bool RegisterAnimationOutput(const CString& sFrame, CMatrix4* pMatrix);
    // False when full, null, or already registered.
    bool RegisterAnimationSet(const std::shared_ptr<const CKeyframedAnimationSet>& pSet);
    std::uint32_t GetNumAnimationSets() const;
    // Null outside the registered range.
    std::shared_ptr<const CKeyframedAnimationSet> GetAnimationSet(std::uint32_t iIndex) const;
    std::shared_ptr<const CKeyframedAnimationSet> GetAnimationSetByName(const CString& sName) const;

    std::uint32_t GetMaxNumAnimationOutputs() const;
    std::uint32_t GetMaxNumAnimationSets() const;
    std::uint32_t GetMaxNumTracks() const;
    std::uint32_t GetMaxNumEvents() const;
    std::uint32_t GetNumOutputs() const;
    std::uint32_t GetNumPendingEvents() const;

    // The track operations answer false for a track outside the maxima.
    bool SetTrackAnimationSet(std::uint32_t iTrack, const std::shared_ptr<const CKeyframedAnimationSet>& pSet);
    bool SetTrackEnable(std::uint32_t iTrack, bool bEnable);
    bool SetTrackSpeed(std::uint32_t iTrack, float fSpeed);
    bool SetTrackWeight(std::uint32_t iTrack, float fWeight);
    bool SetTrackPosition(std::uint32_t iTrack, double fPosition);
    // Null outside the maxima.
    const STrack* GetTrack(std::uint32_t iTrack) const;

    // Timed events, from the controller's time fStart on; false when the event table is
    // full or the track does not exist. A transition runs linearly from the value the track
    // has at fStart to the new one over fDuration seconds.
    bool KeyTrackEnable(std::uint32_t iTrack, bool bEnable, double fStart);
    bool KeyTrackSpeed(std::uint32_t iTrack, float fSpeed, double fStart, double fDuration);
    bool KeyTrackWeight(std::uint32_t iTrack, float fWeight, double fStart, double fDuration);
    void UnkeyAllTrackEvents(std::uint32_t iTrack);

    double GetTime() const;
    // Negative steps are taken as 0.
    void AdvanceTime(double fSeconds);

    // Cross-fades from the current track to set iIndex on the other track: the old track's
    // speed and weight fall linearly to 0 over one second and it is switched off at its
    // end, the new one's rise to 1 alike; the pending events of both are dropped first.
    // False, and nothing changed, for an index out of range.
    bool PlayAnimationSet(std::uint32_t iIndex, std::uint32_t& iCurrentTrack);
    // Registers every set of the other controller after the held ones; when room is short
    // the controller is first replaced by a clone of 2 tracks with room for exactly the sets
    // it then holds. False when the clone or a registration fails (a failed clone leaves
    // the controller as it was).
    static bool AddAnimationSets(std::unique_ptr<CAnimationController>& pController, const CAnimationController& other);

    // A controller with the same sets, tracks, events, outputs and time and the given maxima;
    // null when a maximum is below what this one holds.
    CAnimationController* Clone(std::uint32_t iMaxOutputs, std::uint32_t iMaxSets, std::uint32_t iMaxTracks,
                                std::uint32_t iMaxEvents) const;

private:
    enum EEvent
    {
        _EVENT_ENABLE_,
        _EVENT_SPEED_,
        _EVENT_WEIGHT_
    };
    struct SEvent
    {
        EEvent _eKind = _EVENT_ENABLE_;
        std::uint32_t _iTrack = 0;
        double _fStart = 0.0;
        double _fDuration = 0.0;
        float _fTarget = 0.0f;
        float _fFrom = 0.0f;
        bool _bStarted = false;
    };
    struct SOutput
    {
        CString _sFrame;
        CMatrix4* _pMatrix = nullptr;
    };

    bool AddEvent(const SEvent& event);
    void RunEvents();
    void WriteOutputs() const;

    std::uint32_t _iMaxOutputs;
    std::uint32_t _iMaxSets;
    std::uint32_t _iMaxEvents;
    std::vector<SOutput> _aOutputs;
    std::vector<std::shared_ptr<const CKeyframedAnimationSet>> _aSets;
    std::vector<STrack> _aTracks;   // the maximum number
    std::vector<SEvent> _aEvents;   // pending, in the order keyed
    double _fTime;
};

inline std::uint32_t CAnimationController::GetNumAnimationSets() const { return static_cast<std::uint32_t>(_aSets.size()); }
inline std::uint32_t CAnimationController::GetMaxNumAnimationOutputs() const { return _iMaxOutputs; }
inline std::uint32_t CAnimationController::GetMaxNumAnimationSets() const { return _iMaxSets; }
inline std::uint32_t CAnimationController::GetMaxNumTracks() const { return static_cast<std::uint32_t>(_aTracks.size()); }
inline std::uint32_t CAnimationController::GetMaxNumEvents() const { return _iMaxEvents; }
inline std::uint32_t CAnimationController::GetNumOutputs() const { return static_cast<std::uint32_t>(_aOutputs.size()); }
inline std::uint32_t CAnimationController::GetNumPendingEvents() const { return static_cast<std::uint32_t>(_aEvents.size()); }
inline double CAnimationController::GetTime() const { return _fTime; }
