// CSpriteTypeBase: the base of the 2D types that container objects are drawn with: their
// size, the hit test of their rectangle and the per-texel transparency test, the button
// effect they draw through, and the object they make. The base has no size, no pixel that
// stops a hit, no effect (-1) and makes no object.
#pragma once

#include "foundation/intpair.h"
#include "render/objecttype.h"
#include "render/vector2.h"

class CDeviceTexture;

class CSpriteTypeBase : public CObjectType
{
public:
    CSpriteTypeBase();
    ~CSpriteTypeBase() override;

    // Whether the point lies in the type's rectangle placed at the origin with the scale.
    virtual bool IsInside(const CVector2& point, const CVector2& origin, float fScale);
    virtual CPoint16Value GetSize();
    // Whether the texel at the point (relative to the frame's top-left corner) of the frame
    // (counted from 1) lets a hit through.
    virtual bool IsTransparentAt(const CVector2& point, std::uint16_t iFrame);
    virtual std::int32_t GetEffectId();
    virtual void SetTransparencyCheck(bool bCheck);
    virtual void SetAlwaysTransparent();

protected:
    // The file's texture from the graphics object's cache into the slot, id, texture and
    // size; a slot held before is given back. A full cache (id -1) keeps what was held.
    static void LoadTypeTexture(CGraphics& graphics, const CString& sFile, std::int32_t& iId,
                                CDeviceTexture*& pTexture, CIntPair& size);
    // The slot given back when one is held; the id becomes -1, the texture null.
    static void ReleaseTypeTexture(CGraphics* pGraphics, std::int32_t& iId, CDeviceTexture*& pTexture);
};
