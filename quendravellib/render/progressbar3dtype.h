// CProgressBar3dType: the interface description entry "progressbar3dType": a bar placed in
// the 3D world, filled to a percentage by its effect, its size given in units of 0.02 world
// units and centred on the object's origin, with a black frame three units wider on every
// side just behind it (z 0.01). Its objects (CProgressBar3dObject) live in a scene.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/3dobjecttype.h"
#include "render/color.h"
#include "render/progressbareffect.h"
#include "render/spritevertex.h"
#include "render/vector2.h"

class CGraphics;

class CProgressBar3dType : public C3DObjectType
{
public:
    // World units per size unit.
    static constexpr float _SCALE_ = 0.02f;
    // Size units the frame reaches beyond the bar on every side.
    static constexpr float _FRAME_ = 3.0f;

    explicit CProgressBar3dType(CGraphics* pGraphics);
    ~CProgressBar3dType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The effect, the bar's quad and the frame's.
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    CGraphicsObject* CreateInstance() override;
    using C3DObjectType::Render;
    // The bar filled to the value (0 to 100) at the world matrix, through the device's view
    // and projection, then the frame.
    void Render(CGraphics* pGraphics, const CMatrix4* pWorld, std::int32_t iValue);

    const CVector2& GetBarSize() const;
    const CSpriteVertex* GetBarVertices() const;
    const CSpriteVertex* GetFrameVertices() const;
    CEffect* GetEffect() const;

private:
    CGraphics* _pGraphics;              // owner; not owned
    CColor _Colour;                     // key color
    CColor _ColourTwo;                  // key colortwo
    CVector2 _Size;                     // key size
    CString _EffectFile;                // key effectFile
    CProgressBarEffect _Effect;
    CSpriteVertex _aBarVertices[4];
    CSpriteVertex _aFrameVertices[4];
};

inline const CVector2& CProgressBar3dType::GetBarSize() const { return _Size; }
inline const CSpriteVertex* CProgressBar3dType::GetBarVertices() const { return _aBarVertices; }
inline const CSpriteVertex* CProgressBar3dType::GetFrameVertices() const { return _aFrameVertices; }
inline CEffect* CProgressBar3dType::GetEffect() const { return _Effect.GetEffect(); }
