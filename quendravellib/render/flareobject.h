// CFlareObject: one flare or smoke effect in the world: its own particle list, emitted in
// one of six kinds with random velocities, moved every draw by the time since the last,
// parked (at (0, -1000, 0), still in the list) or sent back to its origin when it leaves its
// kind's bounds, respawned, and handed to its type to draw.
//
// The kinds: 1 a muzzle flash and 2 a puff of smoke, which run until their particles leave
// and are started again by RespawnDead; 3 a smoke column and 4 a fire, which loop for ever
// (4 shows only its visible share); 5 and 6 flashes that run in cycles of their lifetime
// with a pause of up to 1.5 seconds between cycles. Any other kind emits and moves nothing.
//
// Each object draws from a generator of its own seeded with its creation number, so its
// sequence depends only on the order objects are made in; the other draws come from the
// presentation's generator (CGraphicsRandom). Times are the platform clock's seconds.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/random.h"
#include "render/3dobject.h"
#include "render/flareparticle.h"

class CDeviceTexture;
class CFlareType;
class CTextureHandler;

class CFlareObject : public C3DObject
{
public:
    CFlareObject(CGraphics* pGraphics, CFlareType* pType, CTextureHandler* pTextureHandler);
    ~CFlareObject() override;

    // The particles moved, then drawn by the type; the cycles of kinds 5 and 6 run on.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void Show() override;
    void Hide() override;
    // The override texture's name; true when that texture is loaded already.
    bool SetName(const CString& sName) override;
    // Kinds 1 and 2: every parked particle starts again.
    void RespawnDead() override;

    // Stores the kind and appends count particles of it at the origin; the anchor is not used.
    void Emit(std::uint32_t iKind, std::uint32_t iCount, const CMatrix4& anchor = CMatrix4());
    // The share of a kind-4 list shown (at most 1); newly shown particles start at the origin.
    void SetVisibleFraction(float fFraction);
    // The move of one draw (Render runs it).
    void UpdateParticles();

    const std::vector<CFlareParticle>& GetParticles() const;
    const std::set<std::int32_t>& GetDeadParticles() const;
    std::uint32_t GetKind() const;
    float GetRange() const;
    float GetVisibleFraction() const;
    std::uint32_t GetTextureOffset() const;
    float GetStartTime() const;
    float GetLifetime() const;
    CDeviceTexture* GetOverrideTexture() const;
    std::uint32_t GetInstanceNumber() const;
    // Flare objects made since the program started.
    static std::uint32_t GetInstanceCount();

private:
    CFlareParticle MakeParticle(std::uint32_t iKind);
    void Park(std::size_t iIndex);
    float Now() const;

    float _fVisibleFraction;
    std::uint32_t _iTextureOffset;
    std::uint32_t _iKind;                  // 0 before the first emission
    float _fRange;
    float _fLastUpdate;
    CFlareType* _pFlareType;               // not owned
    CGraphics* _pGraphics;                 // not owned
    CTextureHandler* _pTextureHandler;     // not owned
    CDeviceTexture* _pOverrideTexture;     // the handler's
    std::int32_t _iOverrideTextureId;      // held between Show and Hide; -1 none
    CString _sTextureName;
    std::vector<CFlareParticle> _aParticles;
    float _fStartTime;
    float _fLifetime;
    std::set<std::int32_t> _deadParticles;
    CRandom _random;
    std::uint32_t _iInstanceNumber;

    static std::uint32_t s_iInstanceCount;
};

inline const std::vector<CFlareParticle>& CFlareObject::GetParticles() const { return _aParticles; }
inline const std::set<std::int32_t>& CFlareObject::GetDeadParticles() const { return _deadParticles; }
inline std::uint32_t CFlareObject::GetKind() const { return _iKind; }
inline float CFlareObject::GetRange() const { return _fRange; }
inline float CFlareObject::GetVisibleFraction() const { return _fVisibleFraction; }
inline std::uint32_t CFlareObject::GetTextureOffset() const { return _iTextureOffset; }
inline float CFlareObject::GetStartTime() const { return _fStartTime; }
inline float CFlareObject::GetLifetime() const { return _fLifetime; }
inline CDeviceTexture* CFlareObject::GetOverrideTexture() const { return _pOverrideTexture; }
inline std::uint32_t CFlareObject::GetInstanceNumber() const { return _iInstanceNumber; }
inline std::uint32_t CFlareObject::GetInstanceCount() { return s_iInstanceCount; }
