// CAnimatedMeshObject: an object of an "animatedMeshType": the type's skinned frames posed by
// its own clone of the type's animation controller, with cross-fades between two tracks.
//
// Every switch to another set (SwitchToSet, the end blend, AddAnimationSets) puts the set on
// the other track and fades the old track out over the same span: 1.0 s for a switch, 0.2 s
// for the end blend, which starts 0.2 s before the current set's period is over. SetPhase
// puts the current track n quarter periods in, less 0.001 s. Update hands the time to
// AdvanceBy, which the next Animate applies. A controller that could not be cloned leaves the
// object drawing the frames as they stand. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/string.h"
#include "render/3dobject.h"

class CAnimatedMeshType;
class CAnimationController;

class CAnimatedMeshObject : public C3DObject
{
public:
    static constexpr double _SWITCH_BLEND_ = 1.0;
    static constexpr double _END_BLEND_ = 0.2;

    explicit CAnimatedMeshObject(CAnimatedMeshType* pType);
    ~CAnimatedMeshObject() override;

    // Animate, the type's frames placed by the world matrix, then the type draws them.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // The time in seconds; the first call only starts the clock.
    void Update(float fTime);
    float GetClock() const;
    // Applied at every Animate while not negative.
    void SetPhaseIndex(std::int16_t iPhase);
    // The pending time applied, and the texture set by name handed to the type as its text
    // texture (the material that names "text.tga" draws it).
    void Animate();
    void AdvanceBy(float fDelta);
    bool SetTextureByName(const CString& sName);
    // Set i once on the current track (0) or on track 0 (others), then off.
    void PlaySet(std::uint32_t iIndex);
    // The sets of the animation of that name added and cross-faded to; false when there is
    // no such animation or a set cannot be registered.
    bool AddAnimationSets(const CString& sSourceName);
    void SwitchToSet(std::uint32_t iIndex);
    void SetPhase(std::int32_t iQuarters);
    void CheckEndBlend();
    std::vector<CString> GetAnimationSetNames() const;
    void SetEndBlend(bool bOn);

    CAnimationController* GetController() const;
    std::uint32_t GetCurrentTrack() const;
    float GetPendingDelta() const;
    std::uint32_t GetAddedSources() const;
    std::int32_t GetTextureId() const;

private:
    // Cross-fade from the current track to the other with the set, over the span.
    void FadeTo(std::uint32_t iSet, double fSpan, bool bFromStart);

    CAnimatedMeshType* _pMeshType;        // not owned; counts this object
    std::int32_t _iTexture;               // -1 none
    float _fClock;
    float _fPendingDelta;
    std::uint32_t _iCurrentTrack;
    bool _bEndBlend;
    CString _sName;
    std::int32_t _iPhaseIndex;            // -1 none
    std::unique_ptr<CAnimationController> _pController;
    const CAnimationController* _pLastSource;   // not owned
    std::uint32_t _iAddedSources;
};

inline float CAnimatedMeshObject::GetClock() const { return _fClock; }
inline CAnimationController* CAnimatedMeshObject::GetController() const { return _pController.get(); }
inline std::uint32_t CAnimatedMeshObject::GetCurrentTrack() const { return _iCurrentTrack; }
inline float CAnimatedMeshObject::GetPendingDelta() const { return _fPendingDelta; }
inline std::uint32_t CAnimatedMeshObject::GetAddedSources() const { return _iAddedSources; }
inline std::int32_t CAnimatedMeshObject::GetTextureId() const { return _iTexture; }
inline void CAnimatedMeshObject::SetEndBlend(bool bOn) { _bEndBlend = bOn; }
