/*
 * Makes map labels and supplies them with the device and handlers of one graphics object. The type
 * itself draws nothing; its labels do.
 */
#include "render/maptexttype.h"

#include "render/graphics.h"
#include "render/maptextobject.h"

CMapTextType::CMapTextType(CGraphics* pGraphics) : _pGraphics(pGraphics) {}

CMapTextType::~CMapTextType() = default;

void CMapTextType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    // Taken from the graphics object given at construction, not from the argument.
    if (_pGraphics != nullptr)
        _pTextureHandler = &_pGraphics->GetTextureHandler();
}

void CMapTextType::Unload(CGraphics* pGraphics) { C3DObjectType::Unload(pGraphics); }

void CMapTextType::Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t) {}

CGraphicsObject* CMapTextType::CreateMapText(CGraphics* pGraphics, const CMatrix4& placement, const CString& sText,
                                             std::uint32_t iColor, float fSize)
{
    // The caller's graphics object goes first, the type's own is the fallback; with neither, the
    // result is null.
    CGraphics* pOwner = pGraphics != nullptr ? pGraphics : _pGraphics;
    if (pOwner == nullptr)
        return nullptr;
    return new CMapTextObject(this, pOwner, pOwner->GetDevice(), &pOwner->GetTextureHandler(),
                              &pOwner->GetEffectHandler(), placement, sText, iColor, fSize);
}
