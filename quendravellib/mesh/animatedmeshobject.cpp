/*
 * Plays animation sets on the object's own clone of the type's controller and draws through frames
 * shared with the type's other objects. Update and AdvanceBy only note the elapsed time and may
 * start the end blend; Render calls Animate, which applies that time just before the frames are
 * placed and drawn. FadeTo does the cross-fades for SwitchToSet and CheckEndBlend by keying events
 * on tracks 0 and 1 and then swapping _iCurrentTrack. Without a controller these steps do nothing
 * and the frames are drawn as they stand.
 */
#include "mesh/animatedmeshobject.h"

#include "render/animatedmeshtype.h"
#include "render/animationcontroller.h"
#include "render/animationhandler.h"
#include "render/graphics.h"
#include "render/keyframeset.h"
#include "render/texturehandler.h"

CAnimatedMeshObject::CAnimatedMeshObject(CAnimatedMeshType* pType)
    : C3DObject(pType),
      _pMeshType(pType),
      _iTexture(-1),
      _fClock(-1.0f),
      _fPendingDelta(0.0f),
      _iCurrentTrack(0),
      _bEndBlend(false),
      _iPhaseIndex(-1),
      _pLastSource(nullptr),
      _iAddedSources(0)
{
    // With no type there is no instance to count and no controller; the destructor makes the same
    // test, so the count stays balanced.
    if (_pMeshType == nullptr)
        return;
    _pMeshType->AddInstance();
    _pController.reset(_pMeshType->CloneAnimationController());
    if (_pController != nullptr)
        _pController->AdvanceTime(0.0);
}

CAnimatedMeshObject::~CAnimatedMeshObject()
{
    // Members are destroyed only after this body, so the clone is dropped by hand before the type
    // is told that this instance is gone.
    _pController.reset();
    if (_pMeshType != nullptr)
        _pMeshType->ReleaseInstance();
}

void CAnimatedMeshObject::Update(float fTime)
{
    // A negative clock means not started. Taking fTime as the start makes the first step 0:
    // Update(10.0) then Update(10.5) leaves 0 and then 0.5 pending.
    if (_fClock < 0.0f)
        _fClock = fTime;
    AdvanceBy(fTime - _fClock);
    // AdvanceBy has already added the difference; storing the time itself keeps float rounding
    // from building up.
    _fClock = fTime;
}

void CAnimatedMeshObject::AdvanceBy(float fDelta)
{
    if (_fClock < 0.0f)
        _fClock = fDelta;
    // Tested before the new time is applied, so it sees the track position that the last Animate
    // left.
    if (_bEndBlend)
        CheckEndBlend();
    _fPendingDelta = fDelta;
    _fClock += fDelta;
}

void CAnimatedMeshObject::SetPhaseIndex(std::int16_t iPhase) { _iPhaseIndex = iPhase; }

void CAnimatedMeshObject::SetPhase(std::int32_t iQuarters)
{
    // Animate passes _iPhaseIndex here on every call, so the default -1 must leave the track
    // alone.
    if (iQuarters < 0 || _pController == nullptr)
        return;
    const CAnimationController::STrack* pTrack = _pController->GetTrack(_iCurrentTrack);
    if (pTrack == nullptr || pTrack->_pSet == nullptr)
        return;
    // With a period of 2.0 s, one quarter gives 2.0 * 0.25 * 1 - 0.001 = 0.499 s, just short of
    // the quarter mark.
    _pController->SetTrackPosition(_iCurrentTrack, pTrack->_pSet->GetPeriod() * 0.25 * iQuarters - 0.001);
}

void CAnimatedMeshObject::Animate()
{
    // The phase goes in first, so the pending time is added on top of it.
    SetPhase(_iPhaseIndex);
    if (_pController != nullptr)
        _pController->AdvanceTime(_fPendingDelta);
    // The type's frames and text texture are shared: this object's texture goes in just
    // before the type draws it.
    if (_iTexture >= 0 && _pMeshType != nullptr && g_pGraphics != nullptr)
        _pMeshType->SetTextTexture(g_pGraphics->GetTextureHandler().GetTexture(_iTexture));
    // Cleared once used, so a second Render without an Update in between draws the same moment
    // again instead of advancing twice.
    _fPendingDelta = 0.0f;
}

void CAnimatedMeshObject::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                                 std::uint16_t iFrame, std::int32_t iUnused)
{
    if (_pMeshType == nullptr)
        return;
    // The type's frames are shared: this object's pose goes into them just before drawing.
    Animate();
    // Must follow Animate, which sets the pose; without a given matrix the object's own world
    // matrix places the frames.
    _pMeshType->UpdateFrameMatrices(pWorld != nullptr ? *pWorld : *GetWorldMatrix());
    _pMeshType->Render(pGraphics, pDevice, pWorld, fTime, iFrame, iUnused);
}

bool CAnimatedMeshObject::SetTextureByName(const CString& sName)
{
    // Without graphics the texture id keeps its old value, and the answer is still true.
    if (g_pGraphics != nullptr)
        _iTexture = g_pGraphics->GetTextureHandler().LoadTexture(sName, true);
    return true;
}

// Callers must have checked that there is a controller and that iSet is in range; nothing here
// tests them.
void CAnimatedMeshObject::FadeTo(std::uint32_t iSet, double fSpan, bool bFromStart)
{
    // Two tracks take turns: 1 - 0 is 1 and 1 - 1 is 0.
    const std::uint32_t iNew = 1 - _iCurrentTrack;
    const std::uint32_t iOld = _iCurrentTrack;
    _pController->SetTrackAnimationSet(iNew, _pController->GetAnimationSet(iSet));
    // Events left from an earlier fade would still fire and could switch off or slow a track in
    // the middle of this one, so both tracks are cleared before new keys are set.
    _pController->UnkeyAllTrackEvents(iOld);
    _pController->UnkeyAllTrackEvents(iNew);
    const double fNow = _pController->GetTime();
    // The old track is switched off only when the span is over, so it still contributes while its
    // speed and weight fall to 0.
    _pController->KeyTrackEnable(iOld, false, fNow + fSpan);
    _pController->KeyTrackSpeed(iOld, 0.0f, fNow, fSpan);
    _pController->KeyTrackWeight(iOld, 0.0f, fNow, fSpan);
    _pController->SetTrackEnable(iNew, true);
    // The end blend starts the set again at 0; a plain switch leaves the track's position as it
    // was.
    if (bFromStart)
        _pController->SetTrackPosition(iNew, 0.0);
    _pController->KeyTrackSpeed(iNew, 1.0f, fNow, fSpan);
    _pController->KeyTrackWeight(iNew, 1.0f, fNow, fSpan);
    _iCurrentTrack = iNew;
}

void CAnimatedMeshObject::SwitchToSet(std::uint32_t iIndex)
{
    if (_pController == nullptr || iIndex >= _pController->GetNumAnimationSets())
        return;
    FadeTo(iIndex, _SWITCH_BLEND_, false);
}

void CAnimatedMeshObject::CheckEndBlend()
{
    if (_pController == nullptr)
        return;
    const CAnimationController::STrack* pTrack = _pController->GetTrack(_iCurrentTrack);
    if (pTrack == nullptr || pTrack->_pSet == nullptr)
        return;
    const double fPeriod = pTrack->_pSet->GetPeriod();
    // Compares the time left in the period: at 1.85 s of a 2.0 s period 0.15 s are left, which is
    // within 0.2 s, so the blend starts; at 1.7 s it does not.
    if (fPeriod - pTrack->_pSet->GetPeriodicPosition(pTrack->_fPosition) > _END_BLEND_)
        return;
    // FadeTo takes an index while the track holds only the set, so the index is found by comparing
    // pointers. The same set then runs on both tracks, ending on one and beginning on the other.
    for (std::uint32_t i = 0; i < _pController->GetNumAnimationSets(); ++i)
        if (_pController->GetAnimationSet(i) == pTrack->_pSet)
        {
            FadeTo(i, _END_BLEND_, true);
            return;
        }
}

void CAnimatedMeshObject::PlaySet(std::uint32_t iIndex)
{
    if (_pController == nullptr || iIndex >= _pController->GetNumAnimationSets())
        return;
    // Set 0 replaces what the current track plays; the others go on track 0 whichever track is
    // current, and _iCurrentTrack is not changed.
    const std::uint32_t iTrack = iIndex == 0 ? _iCurrentTrack : 0;
    const std::shared_ptr<const CKeyframedAnimationSet> pSet = _pController->GetAnimationSet(iIndex);
    _pController->SetTrackAnimationSet(iTrack, pSet);
    _pController->SetTrackEnable(iTrack, true);
    _pController->SetTrackWeight(iTrack, 1.0f);
    _pController->SetTrackSpeed(iTrack, 1.0f);
    // Old events go before the new ones are keyed, or an earlier switch-off could cut this run
    // short.
    _pController->UnkeyAllTrackEvents(iTrack);
    _pController->SetTrackPosition(iTrack, 0.0);
    const double fNow = _pController->GetTime();
    const double fPeriod = pSet->GetPeriod();
    // Switches the track off one period from now, which makes the set play once at speed 1.
    _pController->KeyTrackEnable(iTrack, false, fNow + fPeriod);
    _pController->KeyTrackSpeed(iTrack, 1.0f, fNow, fPeriod);
    _pController->KeyTrackWeight(iTrack, 1.0f, fNow, fPeriod);
}

bool CAnimatedMeshObject::AddAnimationSets(const CString& sSourceName)
{
    if (g_pGraphics == nullptr || _pController == nullptr)
        return false;
    // The source stays with the animation handler; only its sets are added to this object's
    // controller.
    const CAnimationController* pSource = g_pGraphics->GetAnimationHandler().GetAnimationByKey(sSourceName);
    if (pSource == nullptr)
        return false;
    ++_iAddedSources;
    if (!CAnimationController::AddAnimationSets(_pController, *pSource))
        return false;
    _pLastSource = pSource;
    SwitchToSet(_iAddedSources);
    return true;
}

std::vector<CString> CAnimatedMeshObject::GetAnimationSetNames() const
{
    std::vector<CString> asNames;
    if (_pController == nullptr)
        return asNames;
    // Sets without a name are left out, so a position in the result need not be the set's index in
    // the controller.
    for (std::uint32_t i = 0; i < _pController->GetNumAnimationSets(); ++i)
        if (const auto pSet = _pController->GetAnimationSet(i); pSet != nullptr && !pSet->GetName().IsEmpty())
            asNames.push_back(pSet->GetName());
    return asNames;
}
