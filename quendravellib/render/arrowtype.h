// CArrowType: the "arrowType" entry of the objectTypes block: the look of the arched arrows
// over the 3D map (the units' movement arrows among them): the bar texture, the body
// texture, two colours, an effect and the shape (half-width "size", arch "height", "endAt"
// along the arch, head length "heading", middle style "type"). The arrows themselves are
// map overlay objects made by CreateArrowObject; the type is never drawn or picked itself.
// Its two textures are held from Load to Unload whatever the reference count says.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/3dobjecttype.h"
#include "render/color.h"

class CEffect;
class CGraphics;
class CRenderDevice;

class CArrowType : public C3DObjectType
{
public:
    explicit CArrowType(CGraphics* pGraphics);
    ~CArrowType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    // Releases each texture the type holds once; a second call releases nothing.
    void Unload(CGraphics* pGraphics) override;
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iValue) override;
    float Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY,
               float fDirectionZ, CVector3* pHit, std::int32_t iMode) override;
    float GetHeightAt(float fX, float fZ) override;
    // A new arrow from the start to the end (their world matrices); the caller owns it.
    CGraphicsObject* CreateArrowObject(CGraphics* pGraphics, const CMatrix4& start, const CMatrix4& end) override;

    const CColor& GetColour() const;
    const CColor& GetColourTwo() const;
    const CString& GetBodyTextureFile() const;
    const CString& GetTextureFile() const;
    float GetHeading() const;
    float GetSize() const;
    float GetEndAt() const;
    float GetHeight() const;
    std::int32_t GetArrowKind() const;
    CEffect* GetEffect() const;
    std::int32_t GetTextureId() const;
    std::int32_t GetBodyTextureId() const;

private:
    float _Size;
    float _EndAt;
    CString _TextureFile;
    std::int32_t _TextureId;        // while loaded, else -1
    CColor _Colour;
    CColor _ColourTwo;
    CGraphics* _pGraphics;          // owner
    CRenderDevice* _pDevice;        // taken at Load
    float _Height;
    std::int32_t _ArrowKind;        // key type
    float _Heading;
    CString _BodyTextureFile;
    std::int32_t _BodyTextureId;    // while loaded, else -1
    CString _EffectFile;
    CEffect* _pEffect;              // owned by the effect cache
};

inline const CColor& CArrowType::GetColour() const { return _Colour; }
inline const CColor& CArrowType::GetColourTwo() const { return _ColourTwo; }
inline const CString& CArrowType::GetBodyTextureFile() const { return _BodyTextureFile; }
inline const CString& CArrowType::GetTextureFile() const { return _TextureFile; }
inline float CArrowType::GetHeading() const { return _Heading; }
inline float CArrowType::GetSize() const { return _Size; }
inline float CArrowType::GetEndAt() const { return _EndAt; }
inline float CArrowType::GetHeight() const { return _Height; }
inline std::int32_t CArrowType::GetArrowKind() const { return _ArrowKind; }
inline CEffect* CArrowType::GetEffect() const { return _pEffect; }
inline std::int32_t CArrowType::GetTextureId() const { return _TextureId; }
inline std::int32_t CArrowType::GetBodyTextureId() const { return _BodyTextureId; }
