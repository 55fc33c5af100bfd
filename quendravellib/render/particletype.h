// CParticleType: the "particleType" of the "objectTypes" block (key textureFile): a swarm of
// 100 small textured triangles kept in the type itself. Loading gives every particle a
// random velocity (from the presentation's generator) at the origin; every draw moves each
// particle one step (not scaled by time), sends one that is farther than 10 from the origin
// back to it with its velocity, and draws each triangle with its texture turned a further
// 0.01 radians. Unloading keeps the swarm; loading again starts it anew.
#pragma once

#include <cstdint>

#include "render/3dobjecttype.h"
#include "render/devicetypes.h"
#include "render/flareparticle.h"

class CDeviceTexture;

// One corner of a swarm triangle: position, colour, texture coordinates (24 bytes).
struct CParticleVertex
{
    float _fX = 0.0f;
    float _fY = 0.0f;
    float _fZ = 0.0f;
    std::uint32_t _iColor = 0xFFFFFFFFu;
    float _fU = 0.0f;
    float _fV = 0.0f;
};

static_assert(sizeof(CParticleVertex) == 24, "a swarm vertex is 24 bytes");

// One turning triangle of the swarm.
struct CParticleEmitter
{
    float _fOffsetY = 0.0f;
    float _fOffset = 1.0f;
    CParticleVertex _aVertices[3];
    float _fHalfWidth = 0.0f;
    float _fHalfHeight = 0.0f;
    float _afCentre[3] = {0.0f, 0.0f, 0.0f};
    double _fAngle = 0.0;   // radians
};

class CParticleType : public C3DObjectType
{
public:
    static constexpr std::size_t _COUNT_ = 100;
    static constexpr std::uint32_t _VERTEX_FORMAT_ = _FVF_XYZ_ | _FVF_DIFFUSE_ | _FVF_TEX1_;

    explicit CParticleType(CGraphics* pGraphics);
    ~CParticleType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // One step of the swarm, drawn.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iValue) override;

    const CString& GetTextureFile() const;
    CDeviceTexture* GetTexture() const;
    const CParticleEmitter& GetEmitter(std::size_t iIndex) const;
    const CFlareParticle& GetParticle(std::size_t iIndex) const;

private:
    CGraphics* _pGraphics;        // not owned
    CString _sTextureFile;
    CDeviceTexture* _pTexture;    // a reference
    CParticleEmitter _aEmitters[_COUNT_];
    CFlareParticle _aParticles[_COUNT_];
};

inline const CString& CParticleType::GetTextureFile() const { return _sTextureFile; }
inline CDeviceTexture* CParticleType::GetTexture() const { return _pTexture; }
inline const CParticleEmitter& CParticleType::GetEmitter(std::size_t iIndex) const { return _aEmitters[iIndex]; }
inline const CFlareParticle& CParticleType::GetParticle(std::size_t iIndex) const { return _aParticles[iIndex]; }
