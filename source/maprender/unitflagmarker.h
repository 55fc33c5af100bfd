// CUnitFlagMarker: a flat quad that shows a country's flag from the flag atlas on the 3D map,
// in one of two forms chosen when it is made:
// - the big form, 5 x 3, floating over a unit model that shows its flag instead of itself;
// - the small form, 1.0 x 0.7, turned to the viewer each draw, in a frame 12 % larger just
//   behind it that takes the colour of the atlas near its top-left corner (0.001, 0.005),
//   with the retreat texture "gfx/interface/flag_retreat.tga" scaling the flag's alpha while
//   the unit retreats (the object's state value 2; the province's markers set 1 otherwise).
// The quads lie in the local x-z plane at y 0.5 (the frame at 0.495), so the flag faces up
// the local y axis; the small form turns that axis to the viewer, the camera's right to the
// flag's width and its up to the flag's height.
//
// The frame's second coordinates are the flag's, so the retreat texture scales the frame as
// it scales the flag. A retreat texture the cache could not load draws no overlay. Every
// texture stage state it sets is restored. Main thread only.
#pragma once

#include <cstdint>

#include "database/countrytag.h"
#include "render/3dobject.h"
#include "render/devicetypes.h"

class CFlagAtlas;

class CUnitFlagMarker : public C3DObject
{
public:
    static constexpr const char* _RETREAT_TEXTURE_ = "gfx/interface/flag_retreat.tga";
    static constexpr std::int16_t _STATE_RETREATING_ = 2;
    static constexpr std::uint32_t _FORMAT_ = _FVF_XYZ_ | _FVF_TEX2_;

    // A vertex: position, the atlas cell's coordinates, the retreat texture's coordinates.
    struct SVertex
    {
        float x, y, z;
        float u0, v0;
        float u1, v1;
    };

    CUnitFlagMarker(CGraphics* pGraphics, const CFlagAtlas* pAtlas, bool bSmall);
    ~CUnitFlagMarker() override;

    // The country whose flag the quads show.
    void SetCountry(const CCountryTag& country);
    const CCountryTag& GetCountry() const;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // No type to ask: in view while the map says so.
    bool IsInView(CRenderView* pView) override;

    // The world matrix with its rotation rows turning the flag to the viewer of the view.
    static CMatrix4 FaceViewer(const CMatrix4& world, const CMatrix4& view);
    // Where a pick ray from the view's eye meets the flag's quad, placed by the world matrix:
    // the distance in units of the direction (view space), or -1.0 for a miss (a flag whose
    // country was never set has no quad). The hit point is in the marker's own space.
    float PickQuad(const CMatrix4& world, const CMatrix4& view, const CVector3& direction, CVector3* pHit) const;

    bool IsSmall() const;
    const CFlagAtlas* GetAtlas() const { return _pAtlas; }
    std::int32_t GetRetreatTextureId() const;
    const SVertex* GetFlagQuad() const;
    const SVertex* GetFrameQuad() const;

private:
    CGraphics* _pGraphics;          // not owned
    const CFlagAtlas* _pAtlas;      // not owned
    CCountryTag _Country;           // "---" until set
    bool _bSmall;
    std::int32_t _iRetreatTexture;  // -1 none; the small form only
    SVertex _aFlag[4];
    SVertex _aFrame[4];             // the small form only
};

inline const CCountryTag& CUnitFlagMarker::GetCountry() const { return _Country; }
inline bool CUnitFlagMarker::IsSmall() const { return _bSmall; }
inline std::int32_t CUnitFlagMarker::GetRetreatTextureId() const { return _iRetreatTexture; }
inline const CUnitFlagMarker::SVertex* CUnitFlagMarker::GetFlagQuad() const { return _aFlag; }
inline const CUnitFlagMarker::SVertex* CUnitFlagMarker::GetFrameQuad() const { return _aFrame; }
