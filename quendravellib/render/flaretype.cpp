/*
 * Reads texture names, loads the textures and draws point lists for the objects it creates. A draw
 * takes two calls in order: UploadParticles copies the positions into the single vertex buffer,
 * then DrawParticles draws from it, so an upload for another object in between would replace them.
 * A lost device costs only the buffer, which the next upload makes again; the textures stay until
 * Unload.
 */
#include "render/flaretype.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "render/devicebuffer.h"
#include "render/devicetexture.h"
#include "render/flareobject.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/textureloader.h"

CFlareType::CFlareType(CGraphics* pGraphics)
    : _pGraphics(pGraphics),
      _iTextureCount(0),
      _apTextures{},
      _pVertexBuffer(nullptr),
      _iParticleCount(0),
      _bDarkBlend(false),
      _iBufferCapacity(0)
{
}

CFlareType::~CFlareType()
{
    Unload(nullptr);
    // Unload gives back textures only, so the buffer needs its own release.
    ReleaseBuffer();
}

void CFlareType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TEXTUREFILE_:
        // Names are appended, so a second textureFile block adds to the first. The count covers
        // all names, including those past the eight that are drawn.
        reader.ReadBareTokens([&](const CToken& token) { _asTextureFiles.push_back(token.GetText()); });
        _iTextureCount = static_cast<std::int32_t>(_asTextureFiles.size());
        break;
    case _KEYWORD_NR_:
        reader.SkipValue();
        break;
    default:
        C3DObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CFlareType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    // A null argument keeps the graphics given to the constructor.
    if (pGraphics != nullptr)
        _pGraphics = pGraphics;
    CRenderDevice* pDevice = _pGraphics != nullptr ? _pGraphics->GetDevice() : nullptr;
    if (pDevice == nullptr)
        return;
    for (std::uint32_t i = 0; i < GetDrawnTextureCount(); ++i)
    {
        // Slots already filled are kept, so a repeated Load retries just the empty ones and does
        // not overwrite a held reference.
        if (_apTextures[i] != nullptr)
            continue;
        CTextureLoader::SImageInfo info;
        CString sError;
        _apTextures[i] = CTextureLoader::CreateTextureFromFile(*pDevice, _asTextureFiles[i], false, info, sError);
        if (_apTextures[i] == nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Couldn't load texture " << _asTextureFiles[i] << " of " << _Name << ": " << sError << std::endl;
    }
}

void CFlareType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    for (CDeviceTexture*& pTexture : _apTextures)
    {
        if (pTexture != nullptr)
            pTexture->Release();
        // Cleared so that a second Unload, such as the destructor's, releases nothing twice and a
        // later Load fills the slot again.
        pTexture = nullptr;
    }
}

std::uint32_t CFlareType::GetDrawnTextureCount() const
{
    // Counts names, not loaded textures: 10 names give 8, and a texture that failed to load still
    // has its group, drawn with a null texture.
    return static_cast<std::uint32_t>(std::min<std::size_t>(_asTextureFiles.size(), _MAX_TEXTURES_));
}

CDeviceTexture* CFlareType::GetTexture(std::size_t iIndex) const
{
    return iIndex < _MAX_TEXTURES_ ? _apTextures[iIndex] : nullptr;
}

void CFlareType::ReleaseBuffer()
{
    if (_pVertexBuffer != nullptr)
        _pVertexBuffer->Release();
    _pVertexBuffer = nullptr;
    // Pointer and capacity are reset together, because UploadParticles decides by both whether to
    // make a new buffer.
    _iBufferCapacity = 0;
}

void CFlareType::OnLostDevice() { ReleaseBuffer(); }

CGraphicsObject* CFlareType::CreateInstance()
{
    return new CFlareObject(_pGraphics, this, _pGraphics != nullptr ? &_pGraphics->GetTextureHandler() : nullptr);
}

bool CFlareType::IsInView(const CMatrix4&, CRenderView*) { return true; }

void CFlareType::UploadParticles(const std::vector<CFlareParticle>& aParticles)
{
    CRenderDevice* pDevice = _pGraphics != nullptr ? _pGraphics->GetDevice() : nullptr;
    const std::uint32_t iCount = static_cast<std::uint32_t>(aParticles.size());
    // The buffer only grows: after a list of 80, one of 50 reuses it and one of 120 replaces it.
    if (iCount > _iBufferCapacity)
        ReleaseBuffer();
    if (_pVertexBuffer == nullptr && pDevice != nullptr && iCount > 0)
    {
        _pVertexBuffer = pDevice->CreateVertexBuffer(iCount * 12, _USAGE_WRITEONLY_ | _USAGE_POINTS_ | _USAGE_DYNAMIC_,
                                                     _FVF_XYZ_);
        // A failed creation leaves capacity 0 and a null pointer, so the next upload tries again.
        _iBufferCapacity = _pVertexBuffer != nullptr ? iCount : 0;
    }
    _iParticleCount = iCount;
    if (_pVertexBuffer == nullptr)
        return;
    std::uint8_t* pBytes = _pVertexBuffer->Lock(0, iCount * 12);
    if (pBytes == nullptr)
        return;
    // Just the position, 12 of a particle's 52 bytes, is copied. This matches the _FVF_XYZ_ format
    // and the stride of 12 set in DrawParticles.
    for (std::uint32_t i = 0; i < iCount; ++i)
        std::memcpy(pBytes + static_cast<std::size_t>(i) * 12, aParticles[i]._afPosition, 12);
    _pVertexBuffer->Unlock();
}

void CFlareType::DrawParticles(CRenderDevice* pDevice, const std::vector<CFlareParticle>& aParticles,
                               std::uint32_t iTextureOffset)
{
    if (_pVertexBuffer == nullptr || pDevice == nullptr)
        return;
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 0);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    // The inverse source colour scales down what is already on the screen, so bright texels darken
    // it; a factor of one keeps it and adds light.
    pDevice->SetRenderState(_RS_DESTBLEND_, _bDarkBlend ? _BLEND_INVSRCCOLOR_ : _BLEND_ONE_);
    pDevice->SetRenderState(_RS_POINTSPRITEENABLE_, 1);
    pDevice->SetRenderState(_RS_POINTSCALEENABLE_, 1);
    // Render states are integers, so floats are passed as their bit pattern. The first particle
    // sets the size for the whole draw.
    pDevice->SetRenderState(_RS_POINTSIZE_, FloatToStateBits(aParticles.empty() ? 3.0f : aParticles.front()._fSize));
    pDevice->SetRenderState(_RS_POINTSIZE_MIN_, FloatToStateBits(0.0f));
    pDevice->SetRenderState(_RS_POINTSCALE_A_, FloatToStateBits(2.0f));
    pDevice->SetRenderState(_RS_POINTSCALE_B_, FloatToStateBits(2.0f));
    pDevice->SetRenderState(_RS_POINTSCALE_C_, FloatToStateBits(2.0f));
    const std::uint32_t iTextures = GetDrawnTextureCount();
    // Never more than the buffer holds.
    const std::uint32_t iDrawn = std::min(static_cast<std::uint32_t>(aParticles.size()), _iParticleCount);
    // 100 particles and 8 textures give groups of 12, so 96 are drawn. With fewer particles than
    // textures this is 0 and nothing is drawn.
    const std::uint32_t iPerTexture = iTextures > 0 ? iDrawn / iTextures : 0;
    pDevice->SetStreamSource(0, _pVertexBuffer, 0, 12);
    pDevice->SetFVF(_FVF_XYZ_);
    for (std::uint32_t i = 0; i < iTextures && iPerTexture > 0; ++i)
    {
        // With 3 textures and offset 4, the groups take textures 1, 2 and 0. Raising the offset
        // over time animates them.
        pDevice->SetTexture(0, _apTextures[(i + iTextureOffset) % iTextures]);
        pDevice->DrawPrimitive(_PT_POINTLIST_, i * iPerTexture, iPerTexture);
    }
    // These four go back to fixed values, not to what was set before the call; the blend factor
    // and point sizes stay as set above.
    pDevice->SetRenderState(_RS_POINTSPRITEENABLE_, 0);
    pDevice->SetRenderState(_RS_POINTSCALEENABLE_, 0);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
}

void CFlareType::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    // The smallest of the three keeps the loops inside both the own array and the buffer. Until an
    // object has uploaded particles it is 0 and nothing moves.
    const std::uint32_t iCount =
        std::min({_iParticleCount, static_cast<std::uint32_t>(_OWN_PARTICLES_), _iBufferCapacity});
    for (std::uint32_t i = 0; i < iCount; ++i)
    {
        CFlareParticle& particle = _aOwnParticles[i];
        float fDistance = 0.0f;
        for (int k = 0; k < 3; ++k)
        {
            // A full velocity per draw, with no elapsed time, so the speed follows the draw rate.
            particle._afPosition[k] += particle._afVelocity[k];
            fDistance += particle._afPosition[k] * particle._afPosition[k];
        }
        particle._fSize = 0.01f;
        // The distance is squared, so 10000 means 100 units from the origin.
        if (fDistance > 10000.0f)
            std::fill(particle._afPosition, particle._afPosition + 3, 0.0f);
    }
    if (_pVertexBuffer == nullptr)
        return;
    if (std::uint8_t* pBytes = _pVertexBuffer->Lock(0, iCount * 12))
    {
        for (std::uint32_t i = 0; i < iCount; ++i)
            std::memcpy(pBytes + static_cast<std::size_t>(i) * 12, _aOwnParticles[i]._afPosition, 12);
        _pVertexBuffer->Unlock();
    }
    // The one-element list supplies the point size and limits the draw to one point at most.
    DrawParticles(pDevice, std::vector<CFlareParticle>(1, _aOwnParticles[0]), 0);
}
