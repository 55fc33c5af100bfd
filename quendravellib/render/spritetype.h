// CSpriteType: the interface description entry "spriteType": a texture that may hold
// several animation frames side by side, drawn one frame at a time, optionally through a
// button effect whose technique follows a button state (1 up, 2 down, 3 over, 4 disable).
// Sprite groups (CSpriteGroup) draw through it: each writes its orientation, crops, alpha
// and colour into the type just before it asks for a draw.
//
// The texture is held while objects use the type (AddRef / Release count the objects; the
// texture cache counts its own references), or from Load to Unload for a "norefcount"
// type. The per-texel hit test reads the texture's copy in memory; its point is clamped
// into the frame, so no point reads outside the texture. "noOfFrames" 0 reads as 1.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/buttoneffect.h"
#include "render/color.h"
#include "render/spritetypebase.h"

class CDeviceTexture;
class CEffect;
struct CSpriteVertex;

class CSpriteType : public CSpriteTypeBase
{
public:
    explicit CSpriteType(CGraphics* pGraphics);
    // A type for a texture file, as the graphics object registers one.
    CSpriteType(CGraphics* pGraphics, const CString& sTextureFile);
    // A type over a texture made elsewhere (not counted here) of the given size.
    CSpriteType(CGraphics* pGraphics, CDeviceTexture* pTexture, std::uint32_t iFrameCount, const CPoint16Value& size);
    ~CSpriteType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    void AddRef() override;
    std::int32_t Release() override;

    bool IsInside(const CVector2& point, const CVector2& origin, float fScale) override;
    CPoint16Value GetSize() override;
    bool IsTransparentAt(const CVector2& point, std::uint16_t iFrame) override;
    std::int32_t GetEffectId() override;
    // Kept only when the file did not say "transparencecheck" itself.
    void SetTransparencyCheck(bool bCheck) override;
    CGraphicsObject* CreateInstance(const CPoint16Value& screenSize) override;
    void SetAlwaysTransparent() override;

    // One frame at the world matrix, whose element (4, 4) is the scale. A frameOrState of 0
    // animates by the time; otherwise it is the frame (counted from 1) or, with an effect,
    // the button state. A frameOverride of 0 or more picks the frame (n > 0: frame n).
    virtual void Draw(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                      std::uint16_t iFrameOrState, CDeviceTexture* pTextureOverride, std::int32_t iFrameOverride);

    // The four corners of the fan Draw draws for a frame index at a scale; false when
    // nothing is to be drawn.
    bool BuildQuad(float fScale, std::uint32_t iIndex, CSpriteVertex aVertices[4]) const;
    // The frame index Draw shows.
    std::uint32_t GetFrameIndex(float fTime, std::uint16_t iFrameOrState, std::int32_t iFrameOverride) const;

    void SetQuarterTurns(float fQuarterTurns);
    float GetQuarterTurns() const;
    std::uint32_t GetFrameCount() const;
    void SetCropRightBottom(std::uint16_t iRight, std::uint16_t iBottom);
    void SetCropLeftTop(std::uint16_t iLeft, std::uint16_t iTop);
    std::uint16_t GetCropRight() const;
    std::uint16_t GetCropBottom() const;
    std::uint16_t GetCropLeft() const;
    std::uint16_t GetCropTop() const;
    void SetColour(const CColor& colour);
    const CColor& GetColour() const;
    std::int32_t GetTextureId() const;
    void SetAlpha(float fAlpha);
    float GetAlpha() const;
    const CString& GetClickSound() const;
    const CString& GetTextureFile() const;
    const CString& GetEffectFile() const;
    float GetAnimationTime() const;
    bool HasTransparencyCheck() const;
    bool IsAlwaysTransparent() const;
    CEffect* GetEffect() const;

private:
    // The texture from the cache: the id on every call, the texture and its size when asked.
    void AcquireTexture(bool bTakeTexture);
    void ReleaseTexture();

    CGraphics* _pGraphics;          // owner: the texture and effect caches
    CString _EffectFile;            // key effectFile
    CString _TextureFile;           // key textureFile
    std::uint32_t _FrameCount;      // key noOfFrames, at least 1
    float _AnimationTime;           // key defaultAnimationTime: seconds for all frames
    float _QuarterTurns;            // 0 to 3; other values turn nothing
    CIntPair _Size;                 // the texture's image size while it is held
    std::uint16_t _CropRight;
    std::uint16_t _CropBottom;
    std::uint16_t _CropTop;
    std::uint16_t _CropLeft;
    CColor _Colour;                 // tint; white draws untinted
    CButtonEffect _Effect;          // none until Load finds the effect file
    CDeviceTexture* _pTexture;      // owned by the texture cache
    std::int32_t _TextureId;        // -1 none
    bool _OwnTexture;               // the texture came from the cache (not from the constructor)
    bool _TransparencyCheck;        // key transparencecheck
    bool _TransparencyCheckGiven;   // the file said it
    float _Alpha;                   // vAlpha while drawing
    bool _AlwaysTransparent;        // key allwaystransparent
    CString _ClickSound;            // key clicksound
};

inline void CSpriteType::SetQuarterTurns(float fQuarterTurns) { _QuarterTurns = fQuarterTurns; }
inline float CSpriteType::GetQuarterTurns() const { return _QuarterTurns; }
inline std::uint32_t CSpriteType::GetFrameCount() const { return _FrameCount; }
inline void CSpriteType::SetCropRightBottom(std::uint16_t iRight, std::uint16_t iBottom)
{
    _CropRight = iRight;
    _CropBottom = iBottom;
}
inline void CSpriteType::SetCropLeftTop(std::uint16_t iLeft, std::uint16_t iTop)
{
    _CropLeft = iLeft;
    _CropTop = iTop;
}
inline std::uint16_t CSpriteType::GetCropRight() const { return _CropRight; }
inline std::uint16_t CSpriteType::GetCropBottom() const { return _CropBottom; }
inline std::uint16_t CSpriteType::GetCropLeft() const { return _CropLeft; }
inline std::uint16_t CSpriteType::GetCropTop() const { return _CropTop; }
inline void CSpriteType::SetColour(const CColor& colour) { _Colour = colour; }
inline const CColor& CSpriteType::GetColour() const { return _Colour; }
inline std::int32_t CSpriteType::GetTextureId() const { return _TextureId; }
inline void CSpriteType::SetAlpha(float fAlpha) { _Alpha = fAlpha; }
inline float CSpriteType::GetAlpha() const { return _Alpha; }
inline const CString& CSpriteType::GetClickSound() const { return _ClickSound; }
inline const CString& CSpriteType::GetTextureFile() const { return _TextureFile; }
inline const CString& CSpriteType::GetEffectFile() const { return _EffectFile; }
inline float CSpriteType::GetAnimationTime() const { return _AnimationTime; }
inline bool CSpriteType::HasTransparencyCheck() const { return _TransparencyCheck; }
inline bool CSpriteType::IsAlwaysTransparent() const { return _AlwaysTransparent; }
inline CEffect* CSpriteType::GetEffect() const { return _Effect.GetEffect(); }
