/*
 * Builds a label as a textured quad and draws it over the scene. The constructor looks for the
 * label's texture in the cache under a key made of text and colour, and only on a miss creates one
 * and has RenderText fill it. The quad carries the same key as its texture name, which ties it to
 * that cache entry at draw time. Missing graphics, textures or device at construction is
 * tolerated: the label then lacks its quad or perhaps its texture.
 */
#include "render/maptextobject.h"

#include <cstdio>
#include <vector>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/devicetexture.h"
#include "render/fontface.h"
#include "render/graphics.h"
#include "render/maptexttype.h"
#include "render/primitivebuffer.h"
#include "render/primitivedraw.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"

namespace
{
const char* const s_pFamily = "DejaVu Serif";
// Shared by all labels, so a missing face is logged once and not for each text.
bool s_bFaceMissingTold = false;
}

CMapTextObject::CMapTextObject(CMapTextType* pType, CGraphics* pGraphics, CRenderDevice* pDevice,
                               CTextureHandler* pTextures, CEffectHandler* pEffects, const CMatrix4& placement,
                               const CString& sText, std::uint32_t iColor, float fSize)
    : C3DObject(pType),
      _pGraphics(pGraphics),
      _pTextures(pTextures),
      _pEffects(pEffects),
      _pPrimitive(nullptr),
      _pLabelTexture(nullptr)
{
    // The placement is the local matrix as well, so that the scene's update keeps it.
    SetLocalMatrix(placement);
    SetWorldMatrix(placement);
    const CString sKey = GetTextureKey(sText, iColor);
    if (_pTextures != nullptr)
    {
        // A hit means the text was already drawn by an earlier label, and RenderText is not run
        // again.
        _pLabelTexture = _pTextures->FindTexture(sKey);
        if (_pLabelTexture == nullptr && pDevice != nullptr)
        {
            CDeviceTexture* pTexture = pDevice->CreateTexture(_TEXTURE_WIDTH_, _TEXTURE_HEIGHT_, 1, _TEXTURE_2D_,
                                                              _FMT_A8R8G8B8_);
            // A full cache gives the texture back at once.
            if (pTexture != nullptr
                && _pTextures->AddTexture(sKey, pTexture,
                                          CIntPair(static_cast<std::int32_t>(_TEXTURE_WIDTH_),
                                                   static_cast<std::int32_t>(_TEXTURE_HEIGHT_))) >= 0)
            {
                // Kept and drawn into only after the cache has accepted it; after a refusal the
                // pointer must not be used.
                _pLabelTexture = pTexture;
                RenderText(*pTexture, sText, _TEXTURE_WIDTH_, _TEXTURE_HEIGHT_, iColor);
            }
            else
                CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                    << "Map text \"" << sText << "\": no texture could be made; it shows nothing." << std::endl;
        }
    }
    if (_pGraphics == nullptr)
        return;
    // Half extents: a size of 10 gives a quad of 12 by 6, the same 2 to 1 shape as the texture, so
    // letters are not stretched.
    const float w = 0.6f * fSize;
    const float h = 0.3f * fSize;
    const std::vector<CVector3> aPositions = {CVector3(-w, 0.0f, -h), CVector3(-w, 0.0f, h), CVector3(w, 0.0f, -h),
                                              CVector3(w, 0.0f, -h),  CVector3(-w, 0.0f, h), CVector3(w, 0.0f, h)};
    const std::vector<CVector3> aNormals(6, CVector3(0.0f, 1.0f, 0.0f));
    // In step with aPositions: the edge at z = -h takes v = 1, the bottom of the texture, and the
    // edge at z = h takes the top.
    const std::vector<std::vector<float>> aTexCoords = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f},
                                                        {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
    _pPrimitive = _pGraphics->CreatePrimitiveObject(aPositions, aNormals, placement, 0xFFFFFFFFu, sKey, CString(),
                                                    aTexCoords);
}

// The label texture is left alone, since other labels may share it through the cache.
CMapTextObject::~CMapTextObject() { delete _pPrimitive; }

CString CMapTextObject::GetTextureKey(const CString& sText, std::uint32_t iColor)
{
    char aColor[16];
    // Nine characters and the terminator, well within the buffer. The text Hill in 0xFFFF0000
    // gives the key Hill_FFFF0000_MapText.
    std::snprintf(aColor, sizeof(aColor), "_%08X", iColor);
    return sText + aColor + "_MapText";
}

std::int32_t CMapTextObject::GetFontHeight(const CString& sText, std::uint32_t iWidth)
{
    // A width of 128 gives 25. Integer division then drops a whole pixel per long word: 25 becomes
    // 24, and a second one makes it 23.
    std::int32_t iHeight = static_cast<std::int32_t>(iWidth * 100 / 512);
    if (sText.Length() <= 12)
        return iHeight;
    for (const CString& sWord : sText.Split(' '))
        if (sWord.Length() > 12)
            iHeight = iHeight * 100 / 102;
    return iHeight;
}

void CMapTextObject::RenderText(CDeviceTexture& texture, const CString& sText, std::uint32_t iWidth,
                                std::uint32_t iHeight, std::uint32_t iColor)
{
    std::uint32_t* pTexels = texture.Lock();
    const std::size_t iCount = static_cast<std::size_t>(texture.GetWidth()) * texture.GetHeight();
    // Clears to transparent first, so the quad shows nothing around the letters, or nothing at all
    // when the face cannot be opened.
    std::fill(pTexels, pTexels + iCount, 0u);
    CFontFace face;
    if (face.Open(s_pFamily, GetFontHeight(sText, iWidth)))
        face.Draw(pTexels, static_cast<std::int32_t>(texture.GetWidth()), static_cast<std::int32_t>(texture.GetHeight()),
                  0, 0, static_cast<std::int32_t>(iWidth), static_cast<std::int32_t>(iHeight), sText,
                  CFontFace::_CENTRE_ | CFontFace::_VERTICAL_CENTRE_ | CFontFace::_WORD_BREAK_, iColor);
    else if (!s_bFaceMissingTold)
    {
        s_bFaceMissingTold = true;
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Map text: the face for \"" << s_pFamily << "\" cannot be opened; labels show no text." << std::endl;
    }
    // Reached on both paths; an early return above would leave the texture locked.
    texture.Unlock();
}

void CMapTextObject::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    if (pDevice == nullptr || _pPrimitive == nullptr || _pTextures == nullptr)
        return;
    CRenderDevice& device = *pDevice;
    // Read before being changed, so that the caller gets back its own depth settings, whatever
    // they were.
    const std::uint32_t iZEnable = device.GetRenderState(_RS_ZENABLE_);
    const std::uint32_t iZWrite = device.GetRenderState(_RS_ZWRITEENABLE_);
    device.SetRenderState(_RS_ZENABLE_, 0);
    device.SetRenderState(_RS_ZWRITEENABLE_, 0);
    PrimitiveDraw::DrawTexturedList(device, *_pTextures, *_pPrimitive);
    device.SetRenderState(_RS_ZENABLE_, iZEnable);
    device.SetRenderState(_RS_ZWRITEENABLE_, iZWrite);
}
