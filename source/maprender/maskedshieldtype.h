// CMaskedShieldType ("maskedShieldType", a sprite type): a country's flag shown in the
// interface in the outline of a coat of arms. The flag's cell of the flag atlas is cut out
// by the alpha of the mask texture ("textureFile2") through the effect of "effectFile"
// (techniques "tec0", "over", "down", "disable" by the button state), centred in the frame
// texture ("textureFile1"), which is drawn over it and gives the shield its size. Its
// objects are CMaskedShield, of "SWE" until they are given a country.
//
// Hits: strictly inside the frame's rectangle; a point lets clicks through where both the
// mask (where it lies) and the frame are transparent, read from the textures' copies in
// memory. A point off the frame is transparent, and nothing is read outside a texture.
// The textures and the effect are held from Load to Unload; the use count only counts.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "render/devicetypes.h"
#include "render/spritetype.h"
#include "render/vector4.h"

class CFlagAtlas;

class CMaskedShieldType : public CSpriteType
{
public:
    // A vertex of the masked quad: position, the flag's and the mask's coordinates.
    struct SMaskVertex
    {
        float x, y, z;
        float u0, v0;
        float u1, v1;
    };
    static constexpr std::uint32_t _MASK_FORMAT_ = _FVF_XYZ_ | _FVF_TEX2_;

    CMaskedShieldType(CGraphics* pGraphics, const CFlagAtlas* pAtlas);
    ~CMaskedShieldType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    void AddRef() override;
    std::int32_t Release() override;
    // Strictly inside the frame placed at the origin; the scale is not used.
    bool IsInside(const CVector2& point, const CVector2& origin, float fScale) override;
    // The frame's size.
    CPoint16Value GetSize() override;
    // The point relative to the shield's top-left corner.
    bool IsTransparentAt(const CVector2& point, std::uint16_t iFrame) override;
    // A shield of "SWE".
    CGraphicsObject* CreateInstance(const CPoint16Value& screenSize) override;

    // The flag through the mask: the picture with the coordinates (columns, rows, u, v) of
    // its cell, at the world matrix, in the technique of the button state.
    void DrawMasked(CGraphics& graphics, CRenderDevice& device, const CMatrix4& world, CDeviceTexture* pPicture,
                    const CVector4& flagCoords, std::int32_t iState);

    // "down" for 2, "over" for 3, "disable" for 4, "tec0" for anything else.
    static const char* GetTechniqueName(std::int32_t iState);
    // Where the mask lies in the frame: half the difference of the sizes, truncated.
    static CIntPair ComputeMaskOffset(const CIntPair& frameSize, const CIntPair& maskSize);
    // The part of a power-of-two texture an image of that side fills.
    static float TextureFraction(std::int32_t iSide);
    // The fan of the mask at the offset.
    static void BuildMaskQuad(const CIntPair& offset, const CIntPair& maskSize, SMaskVertex aVertices[4]);

    const CFlagAtlas* GetAtlas() const;
    CGraphics* GetGraphics() const;
    const CIntPair& GetMaskSize() const;
    const CIntPair& GetFrameSize() const;
    const CIntPair& GetMaskOffset() const;
    std::int32_t GetFrameTextureId() const;
    CEffect* GetMaskEffect() const;

private:
    // The alpha of a texel of the texture; 0 when the texel is not there.
    std::uint32_t AlphaAt(std::int32_t iTextureId, std::int32_t x, std::int32_t y) const;

    CGraphics* _pGraphics;            // not owned
    CString _MaskFile;                // key textureFile2
    CString _FrameFile;               // key textureFile1
    CIntPair _MaskSize;
    CIntPair _FrameSize;              // the shield's size
    CIntPair _MaskOffset;             // set by every masked draw
    CString _ShieldEffectFile;        // key effectFile
    std::int32_t _MaskTextureId;      // -1 none
    std::int32_t _FrameTextureId;     // -1 none
    std::int32_t _EffectId;           // 0 none
    CEffect* _pEffect;                // owned by the effect cache
    const CFlagAtlas* _pAtlas;        // not owned
};

inline const CFlagAtlas* CMaskedShieldType::GetAtlas() const { return _pAtlas; }
inline CGraphics* CMaskedShieldType::GetGraphics() const { return _pGraphics; }
inline const CIntPair& CMaskedShieldType::GetMaskSize() const { return _MaskSize; }
inline const CIntPair& CMaskedShieldType::GetFrameSize() const { return _FrameSize; }
inline const CIntPair& CMaskedShieldType::GetMaskOffset() const { return _MaskOffset; }
inline std::int32_t CMaskedShieldType::GetFrameTextureId() const { return _FrameTextureId; }
inline CEffect* CMaskedShieldType::GetMaskEffect() const { return _pEffect; }
