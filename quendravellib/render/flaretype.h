// CFlareType: the "flareType" and "gunSmoke" entries of the "objectTypes" block (one class):
// up to eight textures (key textureFile, a block of names; key nr is read and dropped) and
// one dynamic vertex buffer of point positions, grown when a longer list comes and given up
// when the device is lost. Its objects (CFlareObject) hold and move their own particles and
// hand them to the type, which draws them as point sprites in as many equal groups as it has
// textures (the rest of the division undrawn), each group with its own texture; the blend of
// the next draw adds light, or darkens where the last emission of one of its objects says so.
#pragma once

#include <cstdint>
#include <vector>

#include "render/3dobjecttype.h"
#include "render/flareparticle.h"

class CDeviceBuffer;
class CDeviceTexture;

class CFlareType : public C3DObjectType
{
public:
    static constexpr std::size_t _MAX_TEXTURES_ = 8;
    static constexpr std::size_t _OWN_PARTICLES_ = 100;

    explicit CFlareType(CGraphics* pGraphics);
    ~CFlareType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The first eight textures, each straight from its file; one that cannot be loaded
    // leaves its slot empty.
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // The type's own particles, which no object uses: moved a step, drawn as one.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iValue) override;
    void OnLostDevice() override;
    // A new CFlareObject.
    CGraphicsObject* CreateInstance() override;
    bool IsInView(const CMatrix4& world, CRenderView* pView) override;

    // The positions of the list into the vertex buffer.
    void UploadParticles(const std::vector<CFlareParticle>& aParticles);
    // The uploaded list in texture groups, the groups' textures turned on by the offset.
    void DrawParticles(CRenderDevice* pDevice, const std::vector<CFlareParticle>& aParticles,
                       std::uint32_t iTextureOffset);
    void SetDarkBlend(bool bDark);

    bool IsDarkBlend() const;
    std::int32_t GetTextureCount() const;
    const std::vector<CString>& GetTextureFiles() const;
    CDeviceTexture* GetTexture(std::size_t iIndex) const;
    CDeviceBuffer* GetVertexBuffer() const;
    std::uint32_t GetBufferCapacity() const;
    std::uint32_t GetParticleCount() const;

private:
    void ReleaseBuffer();
    // The textures drawn: at most eight.
    std::uint32_t GetDrawnTextureCount() const;

    CGraphics* _pGraphics;                            // not owned
    std::int32_t _iTextureCount;                      // names read
    std::vector<CString> _asTextureFiles;
    CDeviceTexture* _apTextures[_MAX_TEXTURES_];      // a reference each
    CDeviceBuffer* _pVertexBuffer;                    // a reference
    CFlareParticle _aOwnParticles[_OWN_PARTICLES_];
    std::uint32_t _iParticleCount;                    // in the vertex buffer
    bool _bDarkBlend;
    std::uint32_t _iBufferCapacity;                   // particles the buffer holds
};

inline void CFlareType::SetDarkBlend(bool bDark) { _bDarkBlend = bDark; }
inline bool CFlareType::IsDarkBlend() const { return _bDarkBlend; }
inline std::int32_t CFlareType::GetTextureCount() const { return _iTextureCount; }
inline const std::vector<CString>& CFlareType::GetTextureFiles() const { return _asTextureFiles; }
inline CDeviceBuffer* CFlareType::GetVertexBuffer() const { return _pVertexBuffer; }
inline std::uint32_t CFlareType::GetBufferCapacity() const { return _iBufferCapacity; }
inline std::uint32_t CFlareType::GetParticleCount() const { return _iParticleCount; }
