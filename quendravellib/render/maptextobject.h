// CMapTextObject: a flat label lying in the plane y = 0 of its placement in a 3D scene: a
// short text drawn once into a 128 x 64 texture, on a quad 1.2 x 0.6 times the label's size,
// drawn with neither depth test nor depth writes (so it shows over whatever was drawn
// before it, nearer or not, and hides nothing drawn after it).
//
// Labels of the same text and colour share one texture of the texture cache, named after
// both ("<text>_<AARRGGBB>_MapText"); it stays in the cache when the labels go. The text is
// drawn centred both ways and broken at words, in the serif face at (width x 100) / 512
// pixels, one step smaller (x 100 / 102) for each word of more than 12 characters of a text
// longer than 12.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/3dobject.h"

class CDeviceTexture;
class CEffectHandler;
class CGraphics;
class CMapTextType;
class CRenderDevice;
class CTextureHandler;
struct CPrimitiveBuffer;

class CMapTextObject : public C3DObject
{
public:
    static constexpr std::uint32_t _TEXTURE_WIDTH_ = 128;
    static constexpr std::uint32_t _TEXTURE_HEIGHT_ = 64;

    CMapTextObject(CMapTextType* pType, CGraphics* pGraphics, CRenderDevice* pDevice, CTextureHandler* pTextures,
                   CEffectHandler* pEffects, const CMatrix4& placement, const CString& sText, std::uint32_t iColor,
                   float fSize);
    ~CMapTextObject() override;

    // The quad with its texture, depth test and writes off and back as they were.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;

    // The text into the texture's texels, centred and broken at words.
    static void RenderText(CDeviceTexture& texture, const CString& sText, std::uint32_t iWidth, std::uint32_t iHeight,
                           std::uint32_t iColor);
    // The face's cell height for a text in a texture of that width.
    static std::int32_t GetFontHeight(const CString& sText, std::uint32_t iWidth);
    // The texture cache's name of a label's texture.
    static CString GetTextureKey(const CString& sText, std::uint32_t iColor);

    const CPrimitiveBuffer* GetPrimitive() const;
    CDeviceTexture* GetLabelTexture() const;

private:
    CGraphics* _pGraphics;             // not owned
    CTextureHandler* _pTextures;       // not owned
    CEffectHandler* _pEffects;         // kept; the label uses none
    CPrimitiveBuffer* _pPrimitive;     // owned
    CDeviceTexture* _pLabelTexture;    // the texture cache's
};

inline const CPrimitiveBuffer* CMapTextObject::GetPrimitive() const { return _pPrimitive; }
inline CDeviceTexture* CMapTextObject::GetLabelTexture() const { return _pLabelTexture; }
