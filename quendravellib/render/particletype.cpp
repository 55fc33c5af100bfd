/*
 * Keeps a swarm of drifting, turning triangles and draws it with additive blending. Load fetches
 * the texture and seeds the particles, Render moves them and copies their positions to the
 * emitters, then builds each triangle from its emitter, and Unload drops the texture. The motion
 * lives in the type, so each call to Render advances the one shared swarm.
 */
#include "render/particletype.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "render/devicetexture.h"
#include "render/graphics.h"
#include "render/graphicsrandom.h"
#include "render/renderdevice.h"
#include "render/textureloader.h"

namespace
{
constexpr double PI = 3.14159265358979323846;
}

CParticleType::CParticleType(CGraphics* pGraphics) : _pGraphics(pGraphics), _pTexture(nullptr) {}

// Releases a texture that is still held; after an earlier Unload the pointer is null and nothing
// is released twice.
CParticleType::~CParticleType() { Unload(nullptr); }

void CParticleType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_TEXTUREFILE_)
        reader.ReadString(_sTextureFile);
    else
        C3DObjectType::HandleToken(reader, iKey);
}

void CParticleType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    if (pGraphics != nullptr)
        _pGraphics = pGraphics;
    CRenderDevice* pDevice = _pGraphics != nullptr ? _pGraphics->GetDevice() : nullptr;
    // A texture already held is kept, so a second Load does not lose a reference. Without a
    // device, or when the file fails to load, the pointer stays null and the swarm is seeded all
    // the same.
    if (pDevice != nullptr && _pTexture == nullptr)
    {
        CTextureLoader::SImageInfo info;
        CString sError;
        _pTexture = CTextureLoader::CreateTextureFromFile(*pDevice, _sTextureFile, false, info, sError);
        if (_pTexture == nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Couldn't load texture " << _sTextureFile << " of " << _Name << ": " << sError << std::endl;
    }
    for (CFlareParticle& particle : _aParticles)
    {
        std::fill(particle._afPosition, particle._afPosition + 3, 0.0f);
        // A random number of 0.75 gives 0.025 here and 0.075 for y. Only x and z are shifted by
        // -0.05 to go both ways. The emitters' angles are not reset.
        particle._afVelocity[0] = CGraphicsRandom::RandFloat() * 0.1f - 0.05f;
        particle._afVelocity[1] = CGraphicsRandom::RandFloat() * 0.1f;
        particle._afVelocity[2] = CGraphicsRandom::RandFloat() * 0.1f - 0.05f;
    }
}

void CParticleType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    if (_pTexture != nullptr)
        _pTexture->Release();
    _pTexture = nullptr;
}

void CParticleType::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    // The step comes before the device check, so the swarm moves even when there is nothing to
    // draw on.
    for (std::size_t k = 0; k < _COUNT_; ++k)
    {
        CParticleEmitter& emitter = _aEmitters[k];
        emitter._fHalfWidth = 10.0f;
        emitter._fHalfHeight = 10.0f;
        CFlareParticle& particle = _aParticles[k];
        float fDistance = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            particle._afPosition[i] += particle._afVelocity[i];
            emitter._afCentre[i] = particle._afPosition[i];
            fDistance += particle._afPosition[i] * particle._afPosition[i];
        }
        // fDistance is the squared distance, so 100 stands for a radius of 10. The emitter has
        // already copied the far position and is drawn there once more; the next step starts from
        // the origin.
        if (fDistance > 100.0f)
            std::fill(particle._afPosition, particle._afPosition + 3, 0.0f);
    }
    if (pDevice == nullptr)
        return;
    pDevice->SetTexture(0, _pTexture);
    // With depth writes off, the overlapping triangles do not hide one another, and the
    // destination factor of one adds them to the picture.
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 0);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetRenderState(_RS_DESTBLEND_, _BLEND_ONE_);
    pDevice->SetRenderState(_RS_POINTSPRITEENABLE_, 1);
    pDevice->SetRenderState(_RS_POINTSCALEENABLE_, 1);
    // Render states are 32-bit integers, so a float has to be passed as its bit pattern.
    pDevice->SetRenderState(_RS_POINTSIZE_, FloatToStateBits(10.08f));
    pDevice->SetRenderState(_RS_POINTSIZE_MIN_, FloatToStateBits(0.0f));
    pDevice->SetRenderState(_RS_POINTSCALE_A_, FloatToStateBits(0.0f));
    pDevice->SetRenderState(_RS_POINTSCALE_B_, FloatToStateBits(0.0f));
    pDevice->SetRenderState(_RS_POINTSCALE_C_, FloatToStateBits(1.0f));
    pDevice->SetFVF(_VERTEX_FORMAT_);
    for (CParticleEmitter& emitter : _aEmitters)
    {
        emitter._fAngle += 0.01;
        // With the default offsets and a centre of (0, 0), cx and cy are 1 and the corners are (1,
        // 11), (11, -9) and (-9, -9).
        const float cx = emitter._afCentre[0] + emitter._fOffset;
        const float cy = emitter._afCentre[1] + emitter._fOffset + emitter._fOffsetY;
        const float afX[3] = {cx, cx + emitter._fHalfWidth, cx - emitter._fHalfWidth};
        const float afY[3] = {cy + emitter._fHalfHeight, cy - emitter._fHalfHeight, cy - emitter._fHalfHeight};
        const double afAngles[3] = {PI / 2.0, 7.0 * PI / 6.0, 11.0 * PI / 6.0};
        for (int i = 0; i < 3; ++i)
        {
            CParticleVertex& vertex = emitter._aVertices[i];
            vertex._fX = afX[i];
            vertex._fY = afY[i];
            vertex._fZ = emitter._afCentre[2];
            vertex._iColor = 0xFFFFFFFFu;
            // The corners sit 120 degrees apart on a circle in the texture. Adding 1 and halving
            // maps -1..1 to 0..1: with no turn yet, the first corner gets (0.5, 1).
            const double fAngle = emitter._fAngle + afAngles[i];
            vertex._fU = static_cast<float>((std::cos(fAngle) + 1.0) * 0.5);
            vertex._fV = static_cast<float>((std::sin(fAngle) + 1.0) * 0.5);
        }
        pDevice->DrawPrimitiveUP(_PT_TRIANGLEFAN_, 1, emitter._aVertices, sizeof(CParticleVertex));
    }
    // These are fixed values, not the ones found on entry; a caller that had alpha blending on
    // must set it again.
    pDevice->SetRenderState(_RS_POINTSPRITEENABLE_, 0);
    pDevice->SetRenderState(_RS_POINTSCALEENABLE_, 0);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
}
