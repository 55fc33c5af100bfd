// CResizeableSpriteType: the interface description entry "resizeableSpriteType": one frame
// of a texture repeated in rows and columns to fill a rectangle of any size without
// scaling the image (backgrounds and bars that stretch with their window). Its objects
// (CResizeableSpriteObject) hand their size to the type before each draw; with no frame
// asked for, the type cycles through its frames by the time.
//
// Every draw builds its quads anew (neighbouring quads overlap by one pixel), at most
// _MAX_QUADS_ of them. A type without a texture size (a missing texture) or with frames
// narrower than a pixel would tile forever: it draws nothing and says so once in the log.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/spritetypebase.h"
#include "render/spritevertex.h"

class CDeviceTexture;

class CResizeableSpriteType : public CSpriteTypeBase
{
public:
    static constexpr std::uint32_t _MAX_VERTICES_ = 10000;
    static constexpr std::uint32_t _MAX_QUADS_ = _MAX_VERTICES_ / 6;

    explicit CResizeableSpriteType(CGraphics* pGraphics);
    ~CResizeableSpriteType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // The world matrix is not used: the device's world transform places the quads.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // The same with a texture in place of the type's own (null: its own).
    void Draw(CRenderDevice* pDevice, float fTime, std::uint16_t iFrame, CDeviceTexture* pTexture);
    // Strictly inside the target rectangle at the origin; the scale is not used.
    bool IsInside(const CVector2& point, const CVector2& origin, float fScale) override;
    // The texture's natural size.
    CPoint16Value GetSize() override;
    bool IsTransparentAt(const CVector2& point, std::uint16_t iFrame) override;
    CGraphicsObject* CreateInstance(const CPoint16Value& screenSize) override;

    // Negative components become 0.
    void SetTargetSize(const CIntPair& size);
    const CIntPair& GetTargetSize() const;
    // The quads of one draw, in the order they are drawn (six vertices each).
    void BuildQuads(float fTime, std::uint16_t iFrame, std::vector<CSpriteVertex>& aVertices);
    std::uint32_t GetFrameCount() const;
    std::int32_t GetTextureId() const;

private:
    CGraphics* _pGraphics;          // owner
    CString _TextureFile;           // key textureFile
    std::uint32_t _FrameCount;      // key noOfFrames, at least 1
    float _AnimationTime;           // key defaultAnimationTime
    CIntPair _TextureSize;          // the image's size, from the texture cache at load
    CIntPair _Size;                 // key size; each object sets its own before it draws
    std::int32_t _TextureId;        // -1 none
    CDeviceTexture* _pTexture;      // owned by the texture cache
    std::vector<CSpriteVertex> _aVertices;   // the last draw's quads, kept for its memory
    bool _bLoggedEmpty;             // the endless-tiling case was logged
};

inline const CIntPair& CResizeableSpriteType::GetTargetSize() const { return _Size; }
inline std::uint32_t CResizeableSpriteType::GetFrameCount() const { return _FrameCount; }
inline std::int32_t CResizeableSpriteType::GetTextureId() const { return _TextureId; }
