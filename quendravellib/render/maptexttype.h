// CMapTextType: the interface description entry "mapTextType": a kind of static text over
// the 3D map. The type only carries the graphics object's caches to the labels it makes
// (CMapTextObject); it reads the common keys alone and holds no device resources.
#pragma once

#include "render/3dobjecttype.h"

class CGraphics;

class CMapTextType : public C3DObjectType
{
public:
    explicit CMapTextType(CGraphics* pGraphics);
    ~CMapTextType() override;

    // Keeps the texture cache for the labels.
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    using C3DObjectType::Render;
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime, std::uint16_t iFrame,
                std::int32_t iValue) override;
    // A label of the text in the packed ARGB colour, the size in world units, at the placement.
    CGraphicsObject* CreateMapText(CGraphics* pGraphics, const CMatrix4& placement, const CString& sText,
                                   std::uint32_t iColor, float fSize) override;

private:
    CGraphics* _pGraphics;   // owner; not owned
};
