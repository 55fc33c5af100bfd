// CProgressBarType: the interface description entry "progressbartype": a flat bar of a size
// in pixels filled to a percentage by its effect, horizontally or (with "horizontal = no")
// from the bottom up. Its objects (CProgressBarObject) live in the screen tree and hand it
// their value and placement to draw.
//
// The vertical quad is drawn in the order (0, 0), (W, 0), (0, H), (W, H) with the texture
// coordinates the corners have, so that the strip covers the whole bar (in the order the
// corners are listed one triangle of the bar would stay undrawn). A point on the bar's edge
// is outside it.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/color.h"
#include "render/progressbareffect.h"
#include "render/spritetypebase.h"
#include "render/spritevertex.h"

class CProgressBarType : public CSpriteTypeBase
{
public:
    explicit CProgressBarType(CGraphics* pGraphics);
    ~CProgressBarType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The effect and the quad.
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // Strictly inside the rectangle of the size at the origin; the scale is not used.
    bool IsInside(const CVector2& point, const CVector2& origin, float fScale) override;
    CPoint16Value GetSize() override;
    bool IsTransparentAt(const CVector2& point, std::uint16_t iFrame) override;
    CGraphicsObject* CreateInstance(const CPoint16Value& screenSize) override;
    using CSpriteTypeBase::Render;
    // The bar filled to the value (0 to 100) at the world matrix, through the screen's
    // orthographic projection.
    void Render(CGraphics* pGraphics, const CMatrix4* pWorld, std::int32_t iValue);

    const CIntPair& GetBarSize() const;
    bool IsHorizontal() const;
    const CColor& GetColour() const;
    const CColor& GetColourTwo() const;
    const CSpriteVertex* GetVertices() const;
    CEffect* GetEffect() const;

private:
    CGraphics* _pGraphics;        // owner; not owned
    CString _EffectFile;          // key effectFile
    CColor _Colour;               // key color: vFirstColor
    CColor _ColourTwo;            // key colortwo: vSecondColor
    CIntPair _Size;               // key size, pixels
    CProgressBarEffect _Effect;
    bool _Horizontal;             // key horizontal
    CSpriteVertex _aVertices[4];  // in drawing order
};

inline const CIntPair& CProgressBarType::GetBarSize() const { return _Size; }
inline bool CProgressBarType::IsHorizontal() const { return _Horizontal; }
inline const CColor& CProgressBarType::GetColour() const { return _Colour; }
inline const CColor& CProgressBarType::GetColourTwo() const { return _ColourTwo; }
inline const CSpriteVertex* CProgressBarType::GetVertices() const { return _aVertices; }
inline CEffect* CProgressBarType::GetEffect() const { return _Effect.GetEffect(); }
