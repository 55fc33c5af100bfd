/*
 * Plays animation sets on tracks and writes the blended result into matrices that belong to
 * others. AdvanceTime drives everything: it moves _fTime, lets RunEvents change the tracks, moves
 * the positions of enabled tracks and has WriteOutputs blend them into the registered matrices.
 * The Key methods only queue events against _fTime, so nothing they ask for happens before the
 * next AdvanceTime, while the SetTrack methods act at once. Outputs are held as raw pointers, so
 * each matrix must outlive the controller and its clones.
 */
#include "render/animationcontroller.h"

#include <algorithm>

#include "render/keyframeset.h"
#include "render/matrix4.h"
#include "render/quaternion.h"

// All tracks are created here and their number never changes, so the vector's size is itself the
// track maximum and a pointer from GetTrack stays good as long as the controller lives. Outputs,
// sets and events start empty and are checked against their maxima when added.
CAnimationController::CAnimationController(std::uint32_t iMaxOutputs, std::uint32_t iMaxSets, std::uint32_t iMaxTracks,
                                           std::uint32_t iMaxEvents)
    : _iMaxOutputs(iMaxOutputs), _iMaxSets(iMaxSets), _iMaxEvents(iMaxEvents), _aTracks(iMaxTracks), _fTime(0.0)
{
}

CAnimationController::~CAnimationController() = default;

bool CAnimationController::RegisterAnimationOutput(const CString& sFrame, CMatrix4* pMatrix)
{
    if (pMatrix == nullptr || _aOutputs.size() >= _iMaxOutputs)
        return false;
    for (const SOutput& output : _aOutputs)
        if (output._sFrame == sFrame)
            return false;
    _aOutputs.push_back(SOutput{sFrame, pMatrix});
    return true;
}

// Duplicates are found by pointer, not by name: two different sets of one name can both be held,
// and GetAnimationSetByName then returns the one registered first.
bool CAnimationController::RegisterAnimationSet(const std::shared_ptr<const CKeyframedAnimationSet>& pSet)
{
    if (pSet == nullptr || _aSets.size() >= _iMaxSets || std::find(_aSets.begin(), _aSets.end(), pSet) != _aSets.end())
        return false;
    _aSets.push_back(pSet);
    return true;
}

std::shared_ptr<const CKeyframedAnimationSet> CAnimationController::GetAnimationSet(std::uint32_t iIndex) const
{
    return iIndex < _aSets.size() ? _aSets[iIndex] : nullptr;
}

std::shared_ptr<const CKeyframedAnimationSet> CAnimationController::GetAnimationSetByName(const CString& sName) const
{
    for (const auto& pSet : _aSets)
        if (pSet->GetName() == sName)
            return pSet;
    return nullptr;
}

// Null is accepted and makes WriteOutputs pass over the track. Position, speed and weight stay as
// they were, so the new set is entered at the track's old position.
bool CAnimationController::SetTrackAnimationSet(std::uint32_t iTrack, const std::shared_ptr<const CKeyframedAnimationSet>& pSet)
{
    if (iTrack >= _aTracks.size())
        return false;
    _aTracks[iTrack]._pSet = pSet;
    return true;
}

bool CAnimationController::SetTrackEnable(std::uint32_t iTrack, bool bEnable)
{
    if (iTrack >= _aTracks.size())
        return false;
    _aTracks[iTrack]._bEnabled = bEnable;
    return true;
}

bool CAnimationController::SetTrackSpeed(std::uint32_t iTrack, float fSpeed)
{
    if (iTrack >= _aTracks.size())
        return false;
    _aTracks[iTrack]._fSpeed = fSpeed;
    return true;
}

bool CAnimationController::SetTrackWeight(std::uint32_t iTrack, float fWeight)
{
    if (iTrack >= _aTracks.size())
        return false;
    _aTracks[iTrack]._fWeight = fWeight;
    return true;
}

bool CAnimationController::SetTrackPosition(std::uint32_t iTrack, double fPosition)
{
    if (iTrack >= _aTracks.size())
        return false;
    _aTracks[iTrack]._fPosition = fPosition;
    return true;
}

const CAnimationController::STrack* CAnimationController::GetTrack(std::uint32_t iTrack) const
{
    return iTrack < _aTracks.size() ? &_aTracks[iTrack] : nullptr;
}

// The one place where events are queued. The track number is checked here because RunEvents
// indexes _aTracks with it unchecked.
bool CAnimationController::AddEvent(const SEvent& event)
{
    if (event._iTrack >= _aTracks.size() || _aEvents.size() >= _iMaxEvents)
        return false;
    _aEvents.push_back(event);
    return true;
}

bool CAnimationController::KeyTrackEnable(std::uint32_t iTrack, bool bEnable, double fStart)
{
    SEvent event;
    event._eKind = _EVENT_ENABLE_;
    event._iTrack = iTrack;
    event._fStart = fStart;
    // The switch travels as a float in the field the other kinds use for their goal; RunEvents
    // reads anything but 0 as on.
    event._fTarget = bEnable ? 1.0f : 0.0f;
    return AddEvent(event);
}

bool CAnimationController::KeyTrackSpeed(std::uint32_t iTrack, float fSpeed, double fStart, double fDuration)
{
    SEvent event;
    event._eKind = _EVENT_SPEED_;
    event._iTrack = iTrack;
    event._fStart = fStart;
    // A negative duration becomes 0, which RunEvents treats as a jump straight to the target.
    event._fDuration = std::max(0.0, fDuration);
    event._fTarget = fSpeed;
    return AddEvent(event);
}

bool CAnimationController::KeyTrackWeight(std::uint32_t iTrack, float fWeight, double fStart, double fDuration)
{
    SEvent event;
    event._eKind = _EVENT_WEIGHT_;
    event._iTrack = iTrack;
    event._fStart = fStart;
    event._fDuration = std::max(0.0, fDuration);
    event._fTarget = fWeight;
    return AddEvent(event);
}

void CAnimationController::UnkeyAllTrackEvents(std::uint32_t iTrack)
{
    _aEvents.erase(std::remove_if(_aEvents.begin(), _aEvents.end(),
                                  [iTrack](const SEvent& event) { return event._iTrack == iTrack; }),
                   _aEvents.end());
}

// Applies the events that are due and rebuilds the queue from those still waiting or still under
// way. They run in the order keyed, not by start time, so when two due events set the same value
// in one pass the later keyed one wins.
void CAnimationController::RunEvents()
{
    std::vector<SEvent> aPending;
    for (SEvent& event : _aEvents)
    {
        if (event._fStart > _fTime)
        {
            aPending.push_back(event);
            continue;
        }
        STrack& track = _aTracks[event._iTrack];
        if (event._eKind == _EVENT_ENABLE_)
        {
            track._bEnabled = event._fTarget != 0.0f;
            continue;
        }
        float& fValue = event._eKind == _EVENT_SPEED_ ? track._fSpeed : track._fWeight;
        // The starting value is taken when the transition first runs, not when it is keyed, so it
        // includes whatever earlier events have done to the track by then.
        if (!event._bStarted)
        {
            event._fFrom = fValue;
            event._bStarted = true;
        }
        // A weight going from 1 to 0 from time 5 over 1 second gives 0.25 at time 5.25, so the
        // weight is 0.75 and the event stays queued. At time 6 or later the target itself is
        // stored, without rounding, and the event is dropped.
        const double fDone = event._fDuration > 0.0 ? (_fTime - event._fStart) / event._fDuration : 1.0;
        if (fDone >= 1.0)
        {
            fValue = event._fTarget;
            continue;
        }
        fValue = event._fFrom + (event._fTarget - event._fFrom) * static_cast<float>(fDone);
        aPending.push_back(event);
    }
    _aEvents = std::move(aPending);
}

void CAnimationController::WriteOutputs() const
{
    for (const SOutput& output : _aOutputs)
    {
        float fTotal = 0.0f;
        CVector3 scale;
        CQuaternion rotation;
        CVector3 translation;
        for (const STrack& track : _aTracks)
        {
            std::size_t iAnimation = 0;
            if (!track._bEnabled || track._fWeight <= 0.0f || track._pSet == nullptr ||
                !track._pSet->FindAnimation(output._sFrame, iAnimation))
                continue;
            // A kind the set does not key stands as the frame's matrix has it.
            CVector3 trackScale;
            CQuaternion trackRotation;
            CVector3 trackTranslation;
            // The output matrix is not written until all tracks are blended, so each track starts
            // from the same values here, whatever the track before it contributed.
            DecomposeMatrix(*output._pMatrix, trackScale, trackRotation, trackTranslation);
            track._pSet->GetSRT(track._pSet->GetPeriodicPosition(track._fPosition), iAnimation, trackScale,
                                trackRotation, trackTranslation);
            // Keeps a running weighted mean without knowing the total beforehand. With weights 1
            // and 3 the first track is taken whole, then the second gets 3 / (1 + 3) = 0.75,
            // leaving 0.25 for the first. Weights therefore need not add up to 1.
            const float fShare = track._fWeight / (fTotal + track._fWeight);
            if (fTotal == 0.0f)
            {
                scale = trackScale;
                rotation = trackRotation;
                translation = trackTranslation;
            }
            else
            {
                scale = scale + (trackScale - scale) * fShare;
                rotation = CQuaternion::Slerp(rotation, trackRotation, fShare);
                translation = translation + (trackTranslation - translation) * fShare;
            }
            fTotal += track._fWeight;
        }
        // A frame that no enabled, weighted track animates keeps its matrix untouched.
        if (fTotal > 0.0f)
            *output._pMatrix = ComposeMatrix(scale, rotation, translation);
    }
}

// Events run before the positions move, so the whole step uses the speed reached at its end: if a
// fade has brought the speed to 0.5, a step of 0.1 seconds moves the position by 0.05. A step of 0
// still runs due events and rewrites the outputs.
void CAnimationController::AdvanceTime(double fSeconds)
{
    const double fStep = fSeconds > 0.0 ? fSeconds : 0.0;
    _fTime += fStep;
    RunEvents();
    for (STrack& track : _aTracks)
        if (track._bEnabled)
            track._fPosition += fStep * track._fSpeed;
    WriteOutputs();
}

// The caller owns the result. Sets are shared and outputs point to the same matrices, so both
// controllers write to them when advanced. Fewer tracks are accepted as long as no pending event
// names a dropped one. Half-run transitions go on in the clone, since their starting values are
// copied too.
CAnimationController* CAnimationController::Clone(std::uint32_t iMaxOutputs, std::uint32_t iMaxSets,
                                                  std::uint32_t iMaxTracks, std::uint32_t iMaxEvents) const
{
    if (iMaxOutputs < _aOutputs.size() || iMaxSets < _aSets.size() || iMaxEvents < _aEvents.size() || iMaxTracks == 0)
        return nullptr;
    for (const SEvent& event : _aEvents)
        if (event._iTrack >= iMaxTracks)
            return nullptr;
    CAnimationController* pClone = new CAnimationController(iMaxOutputs, iMaxSets, iMaxTracks, iMaxEvents);
    pClone->_aOutputs = _aOutputs;
    pClone->_aSets = _aSets;
    for (std::size_t i = 0; i < _aTracks.size() && i < iMaxTracks; ++i)
        pClone->_aTracks[i] = _aTracks[i];
    pClone->_aEvents = _aEvents;
    pClone->_fTime = _fTime;
    return pClone;
}

// Only tracks 0 and 1 take part, swapping roles at each call.
bool CAnimationController::PlayAnimationSet(std::uint32_t iIndex, std::uint32_t& iCurrentTrack)
{
    if (iIndex >= _aSets.size() || _aTracks.size() < 2 || iCurrentTrack > 1)
        return false;
    const std::uint32_t iNewTrack = iCurrentTrack == 0 ? 1 : 0;
    SetTrackAnimationSet(iNewTrack, _aSets[iIndex]);
    // Old events must go before new ones are keyed. If a fade from track 0 to 1 starts at time 0
    // and one back to 0 at time 0.5, the first fade's switch-off of track 0, due at time 1, would
    // otherwise silence the track just brought back.
    UnkeyAllTrackEvents(iCurrentTrack);
    UnkeyAllTrackEvents(iNewTrack);
    KeyTrackEnable(iCurrentTrack, false, _fTime + 1.0);
    KeyTrackSpeed(iCurrentTrack, 0.0f, _fTime, 1.0);
    KeyTrackWeight(iCurrentTrack, 0.0f, _fTime, 1.0);
    SetTrackEnable(iNewTrack, true);
    KeyTrackSpeed(iNewTrack, 1.0f, _fTime, 1.0);
    KeyTrackWeight(iNewTrack, 1.0f, _fTime, 1.0);
    iCurrentTrack = iNewTrack;
    return true;
}

bool CAnimationController::AddAnimationSets(std::unique_ptr<CAnimationController>& pController,
                                            const CAnimationController& other)
{
    if (pController == nullptr)
        return false;
    const std::uint32_t iSets = other.GetNumAnimationSets();
    // The difference cannot wrap below 0, as registration never exceeds the maximum. With 14 of 16
    // sets held and 4 to add, the room of 2 is too small and the clone gets a maximum of 18.
    if (pController->GetMaxNumAnimationSets() - pController->GetNumAnimationSets() < iSets)
    {
        CAnimationController* pClone = pController->Clone(pController->GetMaxNumAnimationOutputs(),
                                                          pController->GetNumAnimationSets() + iSets, 2,
                                                          pController->GetMaxNumEvents());
        if (pClone == nullptr)
            return false;
        // Destroys the old controller, so a raw pointer to it kept elsewhere is stale after this.
        pController.reset(pClone);
    }
    for (std::uint32_t i = 0; i < iSets; ++i)
        if (!pController->RegisterAnimationSet(other.GetAnimationSet(i)))
            return false;
    return true;
}
