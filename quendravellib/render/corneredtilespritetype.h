// CCorneredTileSpriteType: the interface description entry "corneredTileSpriteType": a frame
// or button background drawn at any size from one texture (nine-slice drawing): the four
// corners keep their natural size, the edges and the middle are tiled, optionally through
// a button effect whose technique follows the button state. Its objects
// (CCorneredTileSpriteObject) write their size and colour into the type right before they
// draw; the geometry is built only when the size or the frame changes, at most _MAX_QUADS_
// quads. A texture no wider or no taller than its two borders has no inner tile: only the
// four corners are built. "noOfFrames" 0 reads as 1.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/buttoneffect.h"
#include "render/color.h"
#include "render/spritetypebase.h"
#include "render/spritevertex.h"

class CDeviceTexture;

class CCorneredTileSpriteType : public CSpriteTypeBase
{
public:
    static constexpr std::uint32_t _SCRATCH_VERTICES_ = 20000;
    static constexpr std::uint32_t _MAX_QUADS_ = (_SCRATCH_VERTICES_ - 1) / 6;

    explicit CCorneredTileSpriteType(CGraphics* pGraphics);
    ~CCorneredTileSpriteType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The effect, the texture, and the geometry of frame 0.
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // Frame 0 draws plainly; with an effect another frame is the button state and the frame.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void Draw(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, std::uint16_t iFrame,
              CDeviceTexture* pTexture);
    // Inside the target rectangle at the origin, edges included; the scale is not used.
    bool IsInside(const CVector2& point, const CVector2& origin, float fScale) override;
    // The texture's natural size.
    CPoint16Value GetSize() override;
    bool IsTransparentAt(const CVector2& point, std::uint16_t iFrame) override;
    std::int32_t GetEffectId() override;
    CGraphicsObject* CreateInstance(const CPoint16Value& screenSize) override;

    // Negative components become 0; a new size makes the next draw build again.
    void SetTargetSize(const CIntPair& size);
    const CIntPair& GetTargetSize() const;
    const CIntPair& GetBorderSize() const;
    void SetColour(const CColor& colour);
    void BuildGeometry(std::uint16_t iFrame);
    const std::vector<CSpriteVertex>& GetVertices() const;
    // Builds since the type was made (each a new set of quads).
    std::uint32_t GetBuildCount() const;
    std::uint32_t GetFrameCount() const;

private:
    CGraphics* _pGraphics;          // owner
    CColor _Colour;                 // tint, set by each object before it draws
    CString _TextureFile;           // key textureFile
    std::uint32_t _FrameCount;      // key noOfFrames, at least 1
    std::int32_t _TextureId;        // -1 none
    CIntPair _TextureSize;          // the image's size, from the texture cache at load
    CIntPair _Size;                 // key size; each object sets its own
    CIntPair _BorderSize;           // key borderSize: left and right (x), top and bottom (y)
    std::vector<CSpriteVertex> _aVertices;   // the built geometry, six per quad
    std::int32_t _BuiltFrame;       // the frame the geometry is for; -1 builds again
    CString _EffectFile;            // key effectFile
    CButtonEffect _Effect;
    CDeviceTexture* _pTexture;      // owned by the texture cache
    std::uint32_t _BuildCount;
};

inline const CIntPair& CCorneredTileSpriteType::GetTargetSize() const { return _Size; }
inline const CIntPair& CCorneredTileSpriteType::GetBorderSize() const { return _BorderSize; }
inline void CCorneredTileSpriteType::SetColour(const CColor& colour) { _Colour = colour; }
inline const std::vector<CSpriteVertex>& CCorneredTileSpriteType::GetVertices() const { return _aVertices; }
inline std::uint32_t CCorneredTileSpriteType::GetBuildCount() const { return _BuildCount; }
inline std::uint32_t CCorneredTileSpriteType::GetFrameCount() const { return _FrameCount; }
